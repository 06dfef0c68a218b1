#include "engine/storage/prefs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/prefs_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = Prefs::OpenResult::Status;
using NoticeKind = Prefs::Notice::Kind;

constexpr std::string_view file_name = "prefs.db";
constexpr std::string_view copy_name = "prefs.copy.db";
constexpr std::string_view lock_name = "prefs.lock";
constexpr std::size_t earlier_files_known = 256;
// The bytes of the newest of those files are held: at most this many files, and this many bytes in all.
constexpr std::size_t earlier_files_held = earlier_files_known, earlier_bytes_held = 16 << 20;
// After a whole file that could not be written, as on a full disk, the commits until the next try: about two seconds.
constexpr int commits_between_whole_tries = 120;

struct Store {
    Prefs::Values values;
    PrefsFile::Keys changed_keys;
    std::deque<Prefs::Notice> notices;
    fs::path name;                        // of the store in the data folder
    fs::path path;                        // of the file itself, where a link stands at the store's name
    std::optional<FileLock> lock;         // held exactly while the store is open
    std::optional<FileLock> target_lock;  // beside a linked store's file, in a folder that another game may use
    std::optional<PrefsFile> file;
    std::optional<FileIdentity> identity;         // of the file as this game last left it
    std::uint64_t file_hash = 0;                  // of its bytes
    bool is_file_written = false;                 // by this game, rather than found at the start
    std::vector<std::uint64_t> written;           // the hashes of the files that this game wrote whole before that one
    std::vector<PrefsFile::HeldFile> held_files;  // the newest files that it wrote or found at the start, whole
    bool is_write_failing = false;
    bool is_checkpoint_due = false;
    bool is_rewrite_due = false;  // the file is the game's own, but of an older form or with a log that is done with
    std::optional<FileIdentity> replayed_log;  // begun on the file found at the start, and replayed: it may go on
    std::string replayed_header;               // its `log_header`
    int whole_file_wait = 0;                   // commits until a whole file is tried again after one failed
    std::string whole_file_failure;            // why the last one failed
    std::optional<FileIdentity> started_log;   // the log that the start replayed, of either form: the game's own
    std::deque<std::string> log_headers;       // of the logs that this game began
};

Store& store() {
    static Store instance;
    return instance;
}

template <class T>
std::optional<T> find(std::string_view key) {
    const auto entry = store().values.find(key);
    if (entry == store().values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

void set(std::string_view key, Prefs::Value value) {
    const auto [entry, is_new] = store().values.try_emplace(std::string(key));
    if (!is_new && entry->second == value) return;
    entry->second = std::move(value);
    store().changed_keys.emplace(key);
}

void mark_all_changed() {
    for (const auto& [key, value] : store().values) store().changed_keys.insert(key);
}

/// Empty when the file is missing or damaged. A damaged one is set aside, and `damage` says so.
std::optional<PrefsFile::Contents> read_if_sound(const fs::path& path, std::string& damage) {
    if (!is_present(path)) return std::nullopt;
    try {
        return PrefsFile::read_with_log(path);
    } catch (const PrefsFile::Error& error) {
        if (!error.is_damage) throw;
        damage += fmt::format(" The damaged file is kept as {}.", PrefsFile::set_aside(path).string());
        return std::nullopt;
    }
}

void refresh_copy(const fs::path& path, const Prefs::Values& values) {
    try {
        PrefsFile::create(path, values);
    } catch (const PrefsFile::Error&) {
        // The older copy stays. A full disk is reported by the first commit that it stops.
    }
}

/// Holds the bytes of a file that the game wrote or found, so that another copy's log begun on that file can be kept
/// with a copy of it.
void hold_file(std::uint64_t hash, std::string bytes) {
    auto& held = store().held_files;
    held.push_back({hash, std::move(bytes)});
    std::size_t size = 0;
    for (const PrefsFile::HeldFile& file : held) size += file.bytes.size();
    while (held.size() > earlier_files_held || size > earlier_bytes_held) {
        size -= held.front().bytes.size();
        held.erase(held.begin());
    }
}

Prefs::OpenResult load(const fs::path& folder) {
    Store& state = store();
    std::string damage;
    if (auto contents = read_if_sound(state.path, damage)) {
        using LogState = PrefsFile::Contents::Log;
        if (contents->log == LogState::refused) {
            Log::warning("The log beside {} was not begun on that file, so it is left out", state.path.string());
        }
        state.file_hash = contents->hash;
        // A log is done with once its file has been written anew, and an older file gets the present form, as does
        // one with more bytes than its own. Until then the game's own log goes on taking commits, as where no whole
        // file can be made.
        state.is_rewrite_due = contents->log != LogState::none || contents->is_older_form || !contents->is_whole;
        if (contents->log == LogState::replayed && !contents->is_older_form) {
            state.replayed_log = identity_of(PrefsFile::log_of(state.path));
            state.replayed_header = PrefsFile::log_header_of(state.path);
        }
        if (contents->log == LogState::replayed) state.started_log = identity_of(PrefsFile::log_of(state.path));
        // Read once more, and held only where these are the bytes that were read.
        if (auto bytes = read_small_file(state.path, earlier_bytes_held); bytes && hash_of(*bytes) == contents->hash) {
            hold_file(contents->hash, std::move(*bytes));
        }
        refresh_copy(folder / copy_name, contents->values);
        state.values.merge(contents->values);
        return {};
    }
    if (auto contents = read_if_sound(folder / copy_name, damage)) {
        state.values.merge(contents->values);
        mark_all_changed();
        return {Status::restored, "The save could not be read; the copy from the last start was restored." + damage};
    }
    if (damage.empty()) return {};
    return {Status::started_afresh, "The save could not be read and there is no copy; a new one was begun." + damage};
}

/// Whether the file in place is the one that this game last left there. One deleted, or put in place or written over
/// by something else, holds none of what was played since; one that only looks touched holds the same bytes.
bool is_file_ours() {
    Store& state = store();
    const auto identity = identity_of(state.path);
    if (!identity || !state.identity) return false;
    if (identity == state.identity) return true;
    // Of another size, it holds other bytes: only one of the same size is read.
    if (identity->size != state.identity->size || PrefsFile::hash_of_whole(state.path) != state.file_hash ||
        identity_of(state.path) != identity) {
        return false;
    }
    state.identity = identity;
    return true;
}

/// Whether the log at the file's name is the one that this game writes. Before the game has begun one, any log that
/// holds a commit, but the one that the start replayed, was put there by something else.
bool is_log_ours() {
    const Store& state = store();
    if (state.file) return state.file->is_log_ours();
    return PrefsFile::is_log_empty(state.path) ||
           (state.replayed_log && identity_of(PrefsFile::log_of(state.path)) == state.replayed_log);
}

/// Whether the log at the file's name holds only what this game wrote, kept or not: its own, the one that the start
/// replayed, or one that it began and whose connection is gone. Such a log is never kept aside.
bool is_log_the_games() {
    const Store& state = store();
    return is_log_ours() || (state.started_log && identity_of(PrefsFile::log_of(state.path)) == state.started_log) ||
           std::ranges::find(state.log_headers, PrefsFile::log_header_of(state.path)) != state.log_headers.end();
}

/// The file written anew with all that the game holds, in one piece: this game's memory holds all that was played.
/// A file and a log that are not this game's are kept beside it, never overwritten; a log that came alone names a file
/// that is not here: it is kept with a copy of that file where the game holds its bytes, and dropped otherwise.
void write_all_anew(bool is_log_ours) {
    Store& state = store();
    const auto log_seen = identity_of(PrefsFile::log_of(state.path));
    const PrefsFile::Replacing own{state.identity, state.file_hash, is_log_ours || is_log_the_games(),
                                   log_seen,       state.written,   state.held_files};
    PrefsFile::Made made;
    try {
        made = PrefsFile::create(state.path, state.values, &own);
    } catch (const PrefsFile::Error& error) {
        // Tried again later rather than in every frame: a whole file that does not fit would take the disk's time and
        // room in each. Meanwhile the connection stays, and with it the game's own log.
        if (state.whole_file_failure.empty()) {
            Log::warning(
                "A whole file cannot be made in place of {} ({}); it is tried again shortly, and meanwhile "
                "the commits go on to the game's own log where there is one",
                state.path.string(), error.what());
        }
        state.whole_file_failure = error.what();
        state.whole_file_wait = commits_between_whole_tries;
        throw;
    }
    // The connection wrote into the file before, whose log this was.
    state.file.reset();
    state.replayed_log.reset();
    state.replayed_header.clear();
    state.started_log.reset();
    state.whole_file_failure.clear();
    state.whole_file_wait = 0;
    // An older one put back, as a backup may, holds nothing that the game lacks: it is the game's own, not kept.
    if (std::exchange(state.is_file_written, true)) state.written.push_back(state.file_hash);
    if (state.written.size() > earlier_files_known) state.written.erase(state.written.begin());
    state.identity = made.identity;
    state.file_hash = made.hash;
    hold_file(made.hash, std::move(made.bytes));
    state.is_rewrite_due = false;
    state.replayed_log.reset();
    state.replayed_header.clear();
}

fs::path folder_of(const fs::path& path) { return path.parent_path().empty() ? "." : path.parent_path(); }

/// A link at the store's name that was replaced by a file, or pointed elsewhere, while the game ran: what lies there
/// now was put in place of the store, and the file that the link led to is no longer the one that a start reads.
void follow_name() {
    Store& state = store();
    fs::path target = resolve_links(state.name);
    // A link into a folder that is not there, as a drive that is not mounted, can hold no store: all that was played
    // goes to the store's name, and the link is kept aside like any other file put there.
    std::error_code error;
    if (target != state.name && !fs::is_directory(folder_of(target), error)) target = state.name;
    if (target == state.path) return;
    // A new target's folder is held as at the start. Where another game holds it, the file there is that game's
    // store, and all that was played goes to the store's name in the same way.
    std::optional<FileLock> target_lock;
    const bool is_apart = !fs::equivalent(folder_of(state.name), folder_of(target), error);
    if (is_apart && state.target_lock && fs::equivalent(folder_of(state.path), folder_of(target), error)) {
        target_lock = std::move(state.target_lock);
    } else if (is_apart) {
        target_lock = FileLock::take(folder_of(target) / lock_name, error);
        if (error == std::errc::operation_would_block) target = state.name;
        if (target == state.path) return;
    }
    // The game's own log belongs to the file that is left, which no start reads any more: all that it holds is written
    // at the store's name now, and no stray log stays beside the name.
    const bool is_log_ours = state.file && state.file->is_log_ours();
    state.file.reset();
    if (is_log_ours) fs::remove(PrefsFile::log_of(state.path), error);
    state.path = std::move(target);
    state.target_lock = std::move(target_lock);
    state.is_rewrite_due = true;
}

/// Whether a whole file may be tried in this commit: not again soon after one failed, unless `is_due` says that the
/// game may be closed or killed from here on.
bool may_try_whole_file(bool is_due) {
    Store& state = store();
    if (is_due) state.whole_file_wait = 0;
    return state.whole_file_wait <= 0;
}

/// A whole file that must be written, the log being no place for the commits: while none can be, nothing is saved.
void must_write_all_anew(bool is_log_ours) {
    Store& state = store();
    if (!may_try_whole_file(false)) throw PrefsFile::Error(state.whole_file_failure, false);
    write_all_anew(is_log_ours);
}

/// After a commit that the log had no room for: all goes into a whole file where one can be made; where none can, as
/// on a disk that is nearly full, the log moves into the file in place, as a last resort, which frees its room.
void make_room_and_update() {
    Store& state = store();
    try {
        return write_all_anew(true);
    } catch (const PrefsFile::Error&) {
        // Neither a whole file nor more log: the file is written in place rather than the commit lost.
    }
    const std::uint64_t before = state.file_hash;
    state.file_hash = state.file->move_log_into_file();
    state.identity = identity_of(state.path);
    if (state.is_file_written) state.written.push_back(before);
    state.is_file_written = true;
    if (state.written.size() > earlier_files_known) state.written.erase(state.written.begin());
    Log::warning("The log of {} was moved into the file in place, since the disk has room for no whole file",
                 state.path.string());
    state.file->update(state.changed_keys, state.values);
}

/// Where no whole file can be made, and another's log lies beside the game's own file: that log is kept aside as the
/// disk allows, or else dropped, and all that the file lacks goes on to a log of the game's own.
void clear_log_for_own() {
    Store& state = store();
    state.file.reset();
    state.replayed_log.reset();
    state.replayed_header.clear();
    PrefsFile::clear_log_for_own(state.path, state.held_files);
    const Prefs::Values in_file = PrefsFile::read(state.path);
    for (const auto& [key, value] : in_file) {
        if (!state.values.contains(key)) state.changed_keys.insert(key);
    }
    for (const auto& [key, value] : state.values) {
        const auto entry = in_file.find(key);
        if (entry == in_file.end() || entry->second != value) state.changed_keys.insert(key);
    }
}

void write_changes() {
    Store& state = store();
    follow_name();
    const bool is_file = is_file_ours(), is_log = is_log_ours();
    if (!is_file || !state.identity) return must_write_all_anew(is_log);
    if (!is_log) {
        try {
            return must_write_all_anew(false);
        } catch (const PrefsFile::Error&) {
            // The game's commits come first: they go on to a log of its own.
            if (is_log_the_games()) throw;
            clear_log_for_own();
        }
    }
    // A checkpoint with something that the file lacks writes the whole file at once, without the log in between.
    const bool is_checkpoint_due = state.is_checkpoint_due && (state.file || !state.changed_keys.empty());
    if ((state.is_rewrite_due || is_checkpoint_due) && may_try_whole_file(false)) {
        try {
            return write_all_anew(is_log);
        } catch (const PrefsFile::Error&) {
            // The file and the log are the game's own, so the changes go on to the log.
        }
    }
    if (state.changed_keys.empty()) return;
    // Opened after the looks, so that a log put in place meanwhile is found by the connection itself: that is no
    // failed write, but a log that is not the game's.
    if (!state.file) {
        // The file is never written in place, so one that may not be written, as a backup may restore it, keeps
        // nothing from being saved: it is written anew, as the folder allows.
        if (access(state.path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
            return must_write_all_anew(true);
        }
        // A log that holds commits may only be the one that the start replayed: the connection makes sure.
        const bool continues_log = !PrefsFile::is_log_empty(state.path);
        try {
            state.file.emplace(state.path, state.file_hash, continues_log ? state.replayed_header : std::string());
        } catch (const PrefsFile::Error&) {
            if (!continues_log && PrefsFile::is_log_empty(state.path)) throw;
            return must_write_all_anew(false);
        }
    }
    try {
        state.file->update(state.changed_keys, state.values);
    } catch (const PrefsFile::Error& error) {
        if (error.is_damage) throw;
        make_room_and_update();
    }
    if (state.log_headers.empty() || state.log_headers.back() != state.file->log_header()) {
        state.log_headers.push_back(state.file->log_header());
        if (state.log_headers.size() > earlier_files_known) state.log_headers.pop_front();
    }
}

/// Removes the game's own log while it holds no commit, so that the file stands alone in the folder. Where the folder
/// takes no new names, the empty log stays for the commits to come.
void put_log_away() {
    Store& state = store();
    if (!state.lock || !PrefsFile::is_log_empty(state.path)) return;
    state.file.reset();
    const fs::path folder = state.path.parent_path().empty() ? "." : state.path.parent_path();
    if (access(folder.c_str(), W_OK) != 0) return;
    std::error_code error;
    fs::remove(PrefsFile::log_of(state.path), error);
}

Prefs::OpenResult refuse(const fs::path& folder, std::string_view reason) {
    store().target_lock.reset();
    store().lock.reset();
    return {Status::refused, fmt::format("The data folder {} cannot be used: {}.", folder.string(), reason)};
}

}  // namespace

bool Prefs::has(std::string_view key) { return store().values.contains(key); }
int Prefs::get_int(std::string_view key, int fallback) { return find<int>(key).value_or(fallback); }
float Prefs::get_float(std::string_view key, float fallback) { return find<float>(key).value_or(fallback); }
std::string Prefs::get_text(std::string_view key, std::string_view fallback) {
    return find<std::string>(key).value_or(std::string(fallback));
}
std::optional<int> Prefs::find_int(std::string_view key) { return find<int>(key); }
std::optional<std::string> Prefs::find_text(std::string_view key) { return find<std::string>(key); }

void Prefs::set_int(std::string_view key, int value) { set(key, value); }
void Prefs::set_float(std::string_view key, float value) { set(key, value); }
void Prefs::set_text(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Prefs::erase(std::string_view key) {
    const auto entry = store().values.find(key);
    if (entry == store().values.end()) return;
    store().changed_keys.emplace(key);
    store().values.erase(entry);
}

void Prefs::erase_all() {
    mark_all_changed();
    store().values.clear();
}

const Prefs::Values& Prefs::all() { return store().values; }

Prefs::OpenResult Prefs::open(const fs::path& folder) {
    Store& state = store();
    if (state.lock) close();

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) state.lock = FileLock::take(folder / lock_name, error);
    if (error == std::errc::operation_would_block) {
        return refuse(folder, "another copy of the game is already running on it; close that one first");
    }
    if (error) return refuse(folder, error.message());

    try {
        // A store linked into another folder stays linked: the game works beside the file itself, and holds that
        // folder too, so that a game on another data folder that is linked to the same file is refused as well.
        state.name = folder / file_name;
        state.path = resolve_links(state.name);
        const fs::path target_folder = state.path.parent_path();
        if (!fs::equivalent(folder, target_folder.empty() ? "." : target_folder, error)) {
            state.target_lock = FileLock::take(target_folder / lock_name, error);
            if (error == std::errc::operation_would_block) {
                return refuse(folder, fmt::format("another copy of the game is already running on {}; close that one "
                                                  "first",
                                                  state.path.string()));
            }
        }
        // The folder is this game's now, so no other process is writing these drafts.
        PrefsFile::remove_draft(state.path);
        PrefsFile::remove_draft(folder / copy_name);
        // At the start rather than in a frame that keeps a copy, however many an earlier game left.
        PrefsFile::thin_kept_copies(state.path);
        PrefsFile::thin_kept_copies(folder / copy_name);
        // Taken before the file is read, so that a file put in its place meanwhile is found a stranger.
        state.identity = identity_of(state.path);
        const OpenResult result = load(folder);
        if (result.status == Status::restored) state.notices.push_back({NoticeKind::restored, result.message});
        if (result.status == Status::started_afresh) {
            state.notices.push_back({NoticeKind::started_afresh, result.message});
        }
        commit();
        // Made now, so that a folder that stops taking new names while the game runs still takes its commits.
        if (state.identity) PrefsFile::keep_log_ready(state.path);
        return result;
    } catch (const PrefsFile::Error& failure) {
        return refuse(folder, failure.what());
    } catch (const fs::filesystem_error& failure) {
        return refuse(folder, failure.what());  // it names the file
    }
}

void Prefs::commit() {
    Store& state = store();
    if (!state.lock) return;
    if (state.whole_file_wait > 0) --state.whole_file_wait;
    try {
        write_changes();
        state.changed_keys.clear();
        if (std::exchange(state.is_write_failing, false)) {
            state.notices.push_back({NoticeKind::write_recovered, "Progress is being saved again."});
        }
    } catch (const std::runtime_error& error) {  // the store's own errors, and those of the file system
        if (!std::exchange(state.is_write_failing, true)) {
            state.notices.push_back({NoticeKind::write_failing, fmt::format("Progress cannot be saved to {}: {}.",
                                                                            state.path.string(), error.what())});
        }
        return;
    }
    // The log moves into the file as the file is written anew.
    if (!state.file) {
        state.is_checkpoint_due = false;  // all is in the file already
        return;
    }
    if (!(state.is_checkpoint_due || state.file->is_log_long()) || !may_try_whole_file(false)) return;
    try {
        // Looked at again: another's log may have come in since the commit.
        write_all_anew(is_log_ours());
        state.is_checkpoint_due = false;
    } catch (const std::runtime_error&) {
        // The log still holds it all; tried again later.
    }
}

void Prefs::checkpoint() {
    request_checkpoint();
    commit();
}

void Prefs::request_checkpoint() { store().is_checkpoint_due = true; }

void Prefs::rest() {
    may_try_whole_file(true);
    checkpoint();
    // Nothing is left beside the file then, so a copy of the folder, file by file, is whole. A file that could not be
    // written whole stays with the game's own log, which the next start replays.
    put_log_away();
}

void Prefs::close() {
    rest();
    store().file.reset();  // before the lock goes
    store() = {};
}

std::optional<Prefs::Notice> Prefs::take_notice() {
    if (store().notices.empty()) return std::nullopt;
    Notice notice = std::move(store().notices.front());
    store().notices.pop_front();
    return notice;
}

}  // namespace engine
