/*
 * Writes files through to the disk, and reads, hashes and identifies them. replace_file goes
 * through a draft beside the target: write_through fills and syncs it, a rename puts it in place,
 * and sync_folder secures the new name. write_synced writes to the target itself, so a failure can
 * leave it cut short. Draft names carry the writer's process id, by which remove_stale_drafts
 * tells leftovers from drafts in use.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool write_through(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    const bool is_written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                            std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && is_written;
}

constexpr std::string_view draft_suffix = ".new";

fs::path draft_of(const fs::path& path) { return fmt::format("{}.{}{}", path.string(), getpid(), draft_suffix); }

/// The process that wrote a draft, when the name is one that `draft_of` makes.
std::optional<pid_t> writer_of(const fs::path& draft) {
    const std::string name = draft.filename().string();
    if (!name.ends_with(draft_suffix)) return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - draft_suffix.size());
    const auto dot = stem.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    pid_t writer = 0;
    // From save.dat.4711.new the stem is save.dat.4711 and the digits are 4711. For save.12x.new
    // the parse stops at the x, and the name yields no writer.
    const std::string_view digits = stem.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0) return std::nullopt;
    return writer;
}

// Signal 0 delivers nothing and just tests for the process; an error other than ESRCH means that
// it exists. This process's own id counts as not running, so remove_stale_drafts also takes drafts
// with that id and must not overlap a replace_file here.
bool is_running(pid_t process) { return process != getpid() && (kill(process, 0) == 0 || errno != ESRCH); }

}  // namespace

bool write_synced(const fs::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    bool is_written = true;
    for (std::string_view rest = bytes; is_written && !rest.empty();) {
        const ssize_t written = ::write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;  // a disk that takes nothing more
        is_written = written > 0;
        if (is_written) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    is_written = is_written && fsync(descriptor) == 0;
    // Closing may overwrite errno, so the code of the earlier failure is kept and put back for the
    // caller.
    const int error = errno;
    const bool is_closed = ::close(descriptor) == 0;
    if (!is_written) errno = error;
    return is_written && is_closed;
}

bool sync_file(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool is_synced = fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && is_synced;
}

bool sync_folder(const fs::path& folder) {
    // The parent path of a bare file name is empty and stands for the current folder.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // Some file systems cannot sync a folder, and keep its names by themselves.
    const bool is_synced = fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    return ::close(descriptor) == 0 && is_synced;
}

void remove_stale_drafts(const fs::path& folder) {
    std::error_code error;
    // Collected first and removed after the walk, so that the folder does not change under the
    // iterator.
    std::vector<fs::path> stale;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const auto writer = writer_of(entry->path());
        if (writer && !is_running(*writer) && entry->is_regular_file(error)) stale.push_back(entry->path());
    }
    for (const fs::path& draft : stale) fs::remove(draft, error);
}

namespace {

FileIdentity identity_in(const struct stat& status) {
    return FileIdentity{status.st_dev, status.st_ino, status.st_size,
                        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileIdentity> identity_of(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return identity_in(status);
}

std::optional<FileIdentity> identity_of(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return identity_in(status);
}

namespace {

constexpr std::uint64_t empty_hash = 0xcbf29ce484222325;

std::uint64_t fold(std::uint64_t hash, std::string_view bytes) {
    // The cast keeps a byte of 0xff at 255; a signed char would widen to all ones and alter the
    // upper bits too. The hash is the whole state, so folding piece by piece equals folding at
    // once.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace

std::uint64_t hash_of(std::string_view bytes) { return fold(empty_hash, bytes); }

std::optional<std::uint64_t> hash_of_file(int descriptor, std::uint64_t size) {
    std::uint64_t hash = empty_hash;
    std::vector<char> piece(64 << 10);
    for (std::uint64_t offset = 0; offset < size;) {
        const std::size_t wanted = std::min<std::uint64_t>(piece.size(), size - offset);
        // Reads at a given offset and leaves the descriptor's own position alone. With full reads,
        // 100000 bytes take one piece of 65536 and one of 34464.
        const ssize_t got = pread(descriptor, piece.data(), wanted, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // A file that ends before `size` bytes gives no hash.
        if (got <= 0) return std::nullopt;
        hash = fold(hash, {piece.data(), static_cast<std::size_t>(got)});
        offset += static_cast<std::uint64_t>(got);
    }
    return hash;
}

fs::path resolve_links(const fs::path& path) {
    fs::path target = path;
    std::error_code error;
    // The hop limit ends a circle of links.
    for (int hop = 0; hop < 40 && fs::is_symlink(target, error); ++hop) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        // A relative link counts from the folder that holds it: /a/b pointing to ../c becomes
        // /a/../c, and /c after normalizing.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.lexically_normal();
}

bool is_present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> read_small_file(const fs::path& path, std::size_t size_limit) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > size_limit) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool replace_file(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Two games may share one cloud folder, so each writes a draft of its own.
    const fs::path draft = draft_of(path);
    if (write_through(draft, bytes)) {
        fs::rename(draft, path, error);
        // The new bytes are in place by now, so false from here means that the rename may not
        // survive a power loss, not that the old file remains.
        if (!error) return sync_folder(path.parent_path());
    }
    fs::remove(draft, error);
    return false;
}

std::optional<FileLock> FileLock::take(const fs::path& path, std::error_code& error) {
    // Append mode creates a missing file and leaves the content of an existing one alone.
    FileLock lock(std::fopen(path.c_str(), "ae"));
    if (lock.file_ && flock(fileno(lock.file_.get()), LOCK_EX | LOCK_NB) == 0) return lock;
    error.assign(errno, std::generic_category());
    return std::nullopt;
}

}  // namespace engine
