#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/disk.h"
#include "engine/storage/prefs.h"

struct sqlite3;

namespace engine {

/// One database file of preferences. Every operation throws `PrefsFile::Error` when it fails.
class PrefsFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool is_damage) : std::runtime_error(reason), is_damage(is_damage) {}
        bool is_damage;  ///< the content is at fault, not the disk or the access rights
    };
    using Keys = std::set<std::string, std::less<>>;

    /// Checks the whole file and reads it, without changing it.
    static Prefs::Values read(const std::filesystem::path& path);
    /// Makes a file that holds exactly these values; it appears whole or not at all. The file that it takes the place
    /// of is kept as `keep_as`, when that is given. Returns the made file as it stands.
    static FileIdentity create(const std::filesystem::path& path, const Prefs::Values& values,
                               const std::filesystem::path& keep_as = {});
    /// Moves the file and its log to a name that is not taken, and returns that name.
    static std::filesystem::path set_aside(const std::filesystem::path& path);
    /// `path` followed by `.KIND-N`, with the first N whose name is not taken.
    static std::filesystem::path free_name(const std::filesystem::path& path, std::string_view kind);
    /// Removes the draft that a process killed inside `create` left.
    static void remove_draft(const std::filesystem::path& path);

    /// Opens an existing file for `update`. Only `checkpoint` writes into the file itself: closing leaves the log.
    explicit PrefsFile(const std::filesystem::path& path);
    /// In one transaction, writes each of the keys that `values` holds and deletes the others. Only the log changes.
    void update(const Keys& keys, const Prefs::Values& values);
    /// Moves what the log holds into the file itself, so that it no longer depends on the log.
    void checkpoint();
    /// The bytes of the file as this connection has written it, once its log is moved into it.
    std::string image() const;
    /// True once the log holds so many pages that it should be moved into the file.
    bool is_log_long() const;
    /// False once something else has deleted the log, which is then written on unseen and lost with the process.
    bool has_log() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::filesystem::path log_;
};

}  // namespace engine
