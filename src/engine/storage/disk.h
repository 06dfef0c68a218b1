#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

bool is_present(const std::filesystem::path& path);

/// Empty when the file cannot be read or is larger than `size_limit` bytes.
std::optional<std::string> read_small_file(const std::filesystem::path& path, std::size_t size_limit = 4 << 20);

/// A short digest of the bytes, the same on every machine and in every build.
std::uint64_t hash_of(std::string_view bytes);
/// The digest of the first `size` bytes of an open file, as `hash_of` gives it for them, read a piece at a time so that
/// a file of any size takes no more memory than a small one. Empty when they cannot all be read.
std::optional<std::uint64_t> hash_of_file(int descriptor, std::uint64_t size);

/// The file that a chain of symbolic links ends at, or `path` itself when it is no link. The target need not exist.
std::filesystem::path resolve_links(const std::filesystem::path& path);

/// Replaces the file, making its folder when missing. After a failure, a crash or a power cut the old content or the
/// new is whole.
bool replace_file(const std::filesystem::path& path, std::string_view bytes);

/// Writes the file whole, in place of any at its name, and waits until its content is on the disk. On failure `errno`
/// says why, and a part of the file may be left.
bool write_synced(const std::filesystem::path& path, std::string_view bytes);

/// Waits until the file's content is on the disk.
bool sync_file(const std::filesystem::path& path);

/// Makes the names in the folder, as renames left them, last through a power cut.
bool sync_folder(const std::filesystem::path& folder);

/// Removes the drafts that `replace_file` left in the folder and those below it when a process died before renaming
/// them. Those of processes that still run are theirs.
void remove_stale_drafts(const std::filesystem::path& folder);

/// What tells one file from another that later takes its name.
/// A file as it stands: which one, and what was last written into it. A file replaced by a rename, or written over
/// in place, has another.
struct FileIdentity {
    std::uintmax_t device = 0, node = 0;
    std::intmax_t size = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const FileIdentity&) const = default;
};
/// Empty when there is no such file.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);
/// Of an open file; empty when it cannot be told.
std::optional<FileIdentity> identity_of(int descriptor);

/// Keeps other processes from taking the same lock. The system releases it when the process dies.
class FileLock {
public:
    /// Empty on failure; `error` is `operation_would_block` when another process holds the lock.
    static std::optional<FileLock> take(const std::filesystem::path& path, std::error_code& error);

private:
    explicit FileLock(std::FILE* file) : file_(file, std::fclose) {}

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace engine
