#include "engine/storage/disk.h"

#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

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

}  // namespace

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
    const fs::path draft = fmt::format("{}.{}.new", path.string(), getpid());
    if (write_through(draft, bytes)) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

std::optional<FileLock> FileLock::take(const fs::path& path, std::error_code& error) {
    FileLock lock(std::fopen(path.c_str(), "ae"));
    if (lock.file_ && flock(fileno(lock.file_.get()), LOCK_EX | LOCK_NB) == 0) return lock;
    error.assign(errno, std::generic_category());
    return std::nullopt;
}

}  // namespace engine
