#pragma once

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

/// Replaces the file, making its folder when missing. After a failure or a crash the old content is still whole.
bool replace_file(const std::filesystem::path& path, std::string_view bytes);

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
