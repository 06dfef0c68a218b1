#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/storage/disk.h"
#include "engine/storage/prefs.h"

struct sqlite3;
struct sqlite3_file;

namespace engine {

/// One database file of preferences and the log beside it. Every operation throws `PrefsFile::Error` when it fails.
///
/// The file is never written in place: it is written whole as a draft and renamed in. Commits go to the log, and the
/// first commit of each log names the file that it was begun on by the hash of its bytes, so that a log is replayed
/// only onto that very file.
class PrefsFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool is_damage) : std::runtime_error(reason), is_damage(is_damage) {}
        bool is_damage;  ///< the content is at fault, not the disk or the access rights
    };
    using Keys = std::set<std::string, std::less<>>;

    /// What a file holds, with the log beside it when that log was begun on exactly this file.
    struct Contents {
        enum class Log {
            none,      ///< no log, or an empty one
            replayed,  ///< the log was begun on this file, and what it holds is in `values`
            refused,   ///< the log was begun on another file, or cannot be read with this one: it is left out
        };
        Prefs::Values values;
        std::uint64_t hash = 0;  ///< of the file's bytes, without the log
        Log log = Log::none;
        bool is_older_form = false;  ///< written before logs named their file: its log is replayed unchecked
        bool is_whole = true;        ///< of exactly the size that its header gives, as the store writes every file
    };
    /// The bytes of a file, and their hash.
    struct HeldFile {
        std::uint64_t hash = 0;
        std::string bytes;
    };
    /// A file as `create` left it.
    struct Made {
        FileIdentity identity;
        std::uint64_t hash = 0;
        std::string bytes;  ///< all of the file, as written
    };

    /// Checks the whole file, and the log beside it, and reads them, without changing either.
    static Contents read_with_log(const std::filesystem::path& path);
    static Prefs::Values read(const std::filesystem::path& path) { return read_with_log(path).values; }
    /// The hash of the file's bytes, read a piece at a time. Empty when it cannot be read, or is not whole as the store
    /// writes every file (see `Contents::is_whole`), so that no file makes the store read more than its header says.
    static std::optional<std::uint64_t> hash_of_whole(const std::filesystem::path& path);
    /// The game's own file, as it last left it, for `create` to tell it from one that something else put in place.
    struct Replacing {
        std::optional<FileIdentity> identity;
        std::uint64_t hash = 0;   ///< of its bytes
        bool is_log_ours = true;  ///< the log beside it is the game's own
        /// Of the log when `is_log_ours` was judged: one that has changed since was put in place by something else.
        std::optional<FileIdentity> log_seen;
        /// Of every earlier file that this game wrote whole: one of them put back, as by a backup, holds only what the
        /// game has, and is no other file to keep.
        std::span<const std::uint64_t> earlier_hashes;
        /// Some of the files that this game wrote whole or found at the start: another copy played on from one of
        /// them leaves a log that reads with that file alone.
        std::span<const HeldFile> earlier_files;
    };
    /// Makes a file that holds exactly these values, with no log; it appears whole or not at all. The file that it
    /// takes the place of is kept as `path.replaced-N` when it is not the game's own, with the log beside it when that
    /// is not the game's own either. A log that is not the game's and reads with none of the files in place, but with
    /// the new one or one of `earlier_files`, is kept as `path.replaced-N-wal` beside a copy of that file. The log that
    /// remains is emptied once the new file is in place. Without
    /// `replacing`, nothing is kept and the log is removed. A draft that cannot be written whole is removed at once.
    static Made create(const std::filesystem::path& path, const Prefs::Values& values,
                       const Replacing* replacing = nullptr);
    /// Of each kind of kept copies, as many of the newest stay.
    static constexpr int kept_copies = 5;
    /// Moves the file and its log aside as `path.damaged-N`, and returns that name.
    static std::filesystem::path set_aside(const std::filesystem::path& path);
    /// Removes the oldest copies of each kind beyond the bound, such as an earlier game may have left in any number.
    static void thin_kept_copies(const std::filesystem::path& path);
    /// Removes the draft that a process killed inside `create` left.
    static void remove_draft(const std::filesystem::path& path);
    static std::filesystem::path log_of(const std::filesystem::path& path);
    /// A log that holds no commit: none, or an empty file.
    static bool is_log_empty(const std::filesystem::path& path);
    /// Leaves an empty log beside the file where there is none, for a connection to write without making a name in the
    /// folder.
    static void keep_log_ready(const std::filesystem::path& path);
    /// Where no whole file can be made, and the log beside the game's own file is not the game's: keeps that log aside
    /// with the file that it reads with, as `create` would, where the disk allows (the file in place by a link, or a
    /// copy of one of `held`), and then empties it, so that the game's own commits can go on to a log of its own.
    static void clear_log_for_own(const std::filesystem::path& path, std::span<const HeldFile> held);

    /// Opens a file that `create` made, whose bytes have `file_hash`, for `update`. Refuses when a log already lies
    /// beside it: that one was not begun by this connection. Only `create` writes the file itself. With
    /// `continued_log`, the `log_header` of a log that the caller has found begun on this very file, the commits
    /// follow on from that log, and any other log beside it is refused.
    PrefsFile(const std::filesystem::path& path, std::uint64_t file_hash, std::string_view continued_log = {});
    /// In one transaction, writes each of the keys that `values` holds and deletes the others. Only the log changes.
    void update(const Keys& keys, const Prefs::Values& values);
    /// True while the log at the file's name is the very one that this connection writes, as it last left it: not
    /// deleted, renamed over nor written over by something else.
    bool is_log_ours() const;
    /// True once the log holds so many pages that the file should be written anew.
    bool is_log_long() const;
    /// Moves the log into the file itself, in place, and begins the log anew on the file as it then stands; returns
    /// the hash of the file's bytes. Only for a disk that has room neither for a whole file nor for more log.
    std::uint64_t move_log_into_file();
    /// The first bytes of the log that this connection began, which no other log begins with; empty before.
    const std::string& log_header() const { return header_; }
    /// The first bytes of the log beside the file at `path`, as `log_header` gives them.
    static std::string log_header_of(const std::filesystem::path& path);

private:
    sqlite3_file* log_file() const;
    std::int64_t log_size() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::filesystem::path path_, log_;
    std::uint64_t file_hash_;
    std::int64_t written_size_ = 0;             ///< of the log, after this connection's last commit
    std::string header_;                        ///< of the log, once this connection has begun it
    mutable std::optional<FileIdentity> seen_;  ///< of the log in place, as last found to be this connection's
};

}  // namespace engine
