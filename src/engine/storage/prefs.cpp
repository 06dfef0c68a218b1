#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <deque>
#include <utility>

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

struct Store {
    Prefs::Values values;
    PrefsFile::Keys changed_keys;
    std::deque<Prefs::Notice> notices;
    fs::path path;
    std::optional<FileLock> lock;  // held exactly while the store is open
    std::optional<PrefsFile> file;
    std::optional<FileIdentity> identity;  // of the file as this game last left it
    bool is_write_failing = false;
    bool is_checkpoint_due = false;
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
std::optional<Prefs::Values> read_if_sound(const fs::path& path, std::string& damage) {
    if (!is_present(path)) return std::nullopt;
    try {
        return PrefsFile::read(path);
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

Prefs::OpenResult load(const fs::path& folder) {
    std::string damage;
    if (auto values = read_if_sound(folder / file_name, damage)) {
        refresh_copy(folder / copy_name, *values);
        store().values.merge(*values);
        return {};
    }
    if (auto values = read_if_sound(folder / copy_name, damage)) {
        store().values.merge(*values);
        mark_all_changed();
        return {Status::restored, "The save could not be read; the copy from the last start was restored." + damage};
    }
    if (damage.empty()) return {};
    return {Status::started_afresh, "The save could not be read and there is no copy; a new one was begun." + damage};
}

/// Whether the file in place is the one that this game last left there. One deleted, put in place by a rename or
/// written over by something else holds none of what was played since.
bool is_file_ours() { return identity_of(store().path) == store().identity; }

/// After this game moved its log into the file. A file that has taken its name since, or that something else wrote
/// over in the meantime, stays a stranger: the file must hold exactly what this game wrote.
void note_own_write() {
    Store& state = store();
    const auto identity = identity_of(state.path);
    if (!identity || !state.identity || identity->device != state.identity->device ||
        identity->node != state.identity->node) {
        return;
    }
    // Read up to the size of what was written, however large: a longer file is not the same anyway.
    const std::string image = state.file->image();
    if (read_small_file(state.path, image.size()) == image && identity_of(state.path) == identity) {
        state.identity = identity;
    }
}

/// In place of a file that is not this game's, one of all that the game holds: this game's memory holds all that was
/// played. The other file is kept beside it, never overwritten.
void write_all_anew() {
    Store& state = store();
    state.file.reset();  // its log goes with the file that it was written for
    const fs::path keep_as = is_present(state.path) ? PrefsFile::free_name(state.path, "replaced") : fs::path();
    state.identity = PrefsFile::create(state.path, state.values, keep_as);
}

void write_changes() {
    Store& state = store();
    const bool is_ours = is_file_ours();
    if (is_ours && state.changed_keys.empty()) return;
    if (!is_ours || !state.identity) return write_all_anew();  // also the first file of a new player
    // Opened after the look, so that a file put in place meanwhile is the one that it writes, and the next look finds
    // it a stranger.
    if (!state.file) state.file.emplace(state.path);
    state.file->update(state.changed_keys, state.values);
}

/// Moves the log into the file, when the file is still this game's.
void move_log_into_file() {
    Store& state = store();
    if (!state.file || !is_file_ours()) return;
    try {
        state.file->checkpoint();
        note_own_write();
    } catch (const PrefsFile::Error&) {
        // The log still holds it all; the next commit reports a disk that fails.
    }
}

/// A log deleted by something else still holds commits that the file lacks: they go into the file, and the next
/// commit begins a new log.
void save_a_deleted_log() {
    Store& state = store();
    if (!state.file || state.file->has_log() || !is_file_ours()) return;
    try {
        state.file->checkpoint();
        note_own_write();
        state.file.reset();
    } catch (const PrefsFile::Error&) {
        // Kept open, the connection still holds the log; the next frame tries again.
    }
}

Prefs::OpenResult refuse(const fs::path& folder, std::string_view reason) {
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
        state.path = folder / file_name;
        // The folder is this game's now, so no other process is writing these drafts.
        PrefsFile::remove_draft(state.path);
        PrefsFile::remove_draft(folder / copy_name);
        // Taken before the file is read, so that a file put in its place meanwhile is found a stranger.
        state.identity = identity_of(state.path);
        const OpenResult result = load(folder);
        if (result.status == Status::restored) state.notices.push_back({NoticeKind::restored, result.message});
        if (result.status == Status::started_afresh) {
            state.notices.push_back({NoticeKind::started_afresh, result.message});
        }
        commit();
        return result;
    } catch (const PrefsFile::Error& failure) {
        return refuse(folder, failure.what());
    }
}

void Prefs::commit() {
    Store& state = store();
    if (!state.lock) return;
    save_a_deleted_log();
    try {
        write_changes();
        state.changed_keys.clear();
        if (std::exchange(state.is_write_failing, false)) {
            state.notices.push_back({NoticeKind::write_recovered, "Progress is being saved again."});
        }
    } catch (const PrefsFile::Error& error) {
        if (!std::exchange(state.is_write_failing, true)) {
            state.notices.push_back({NoticeKind::write_failing, fmt::format("Progress cannot be saved to {}: {}.",
                                                                            state.path.string(), error.what())});
        }
        return;
    }
    if (std::exchange(state.is_checkpoint_due, false) || (state.file && state.file->is_log_long())) {
        move_log_into_file();
    }
}

void Prefs::checkpoint() {
    request_checkpoint();
    commit();
}

void Prefs::request_checkpoint() { store().is_checkpoint_due = true; }

void Prefs::close() {
    checkpoint();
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
