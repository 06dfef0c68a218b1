#include "engine/storage/prefs_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

#include "engine/storage/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

fs::path with_suffix(fs::path path, std::string_view suffix) { return path += suffix; }
fs::path log_of(const fs::path& path) { return with_suffix(path, "-wal"); }
fs::path draft_of(const fs::path& path) { return with_suffix(path, ".new"); }

constexpr int page_size = 4096;  // the library's own
constexpr int long_log_pages = 100;

int check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // The statements are fixed, so a plain error means that the file lacks our table.
    const bool is_damage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw PrefsFile::Error(sqlite3_errmsg(database), is_damage);
}

void check(const std::error_code& error) {
    if (error) throw PrefsFile::Error(error.message(), false);
}

void execute(sqlite3* database, const char* sql) {
    check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

Database connect(const fs::path& path, int extra_flags = 0) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | extra_flags, nullptr);
    Database database(handle, sqlite3_close);
    check(handle, code);
    // The folder is ours alone, so the log needs no shared-memory file, which a full disk would refuse.
    execute(handle, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

std::string column_text(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Prefs::Value column_value(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            // The store writes only 32-bit numbers; a larger one, written by something else, keeps all its digits as
            // text, which reads as absent where a 32-bit number is asked for.
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (std::in_range<int>(number)) return static_cast<int>(number);
            return std::to_string(number);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how the library stores a NaN
        default: return column_text(row, column);
    }
}

int bind_value(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
int bind_value(sqlite3_stmt* statement, int place, float value) { return sqlite3_bind_double(statement, place, value); }
int bind_value(sqlite3_stmt* statement, int place, const std::string& value) {
    return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void write_key(sqlite3* database, const std::string& key, const Prefs::Values& values) {
    const auto entry = values.find(key);
    const bool is_present = entry != values.end();
    const Statement statement = prepare(
        database, is_present ? "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)" : "DELETE FROM prefs WHERE key = ?1");
    check(database, bind_value(statement.get(), 1, key));
    if (is_present) {
        const auto bind_second = [&](const auto& value) { return bind_value(statement.get(), 2, value); };
        check(database, std::visit(bind_second, entry->second));
    }
    check(database, sqlite3_step(statement.get()));
}

void check_integrity(sqlite3* database) {
    const Statement verdict = prepare(database, "PRAGMA integrity_check(1)");
    check(database, sqlite3_step(verdict.get()));
    if (column_text(verdict.get(), 0) != "ok") throw PrefsFile::Error("the integrity check failed", true);
}

}  // namespace

Prefs::Values PrefsFile::read(const fs::path& path) {
    // The library would take an empty file for a new database, and delete its log.
    std::error_code error;
    if (fs::file_size(path, error) == 0) throw Error("the file is empty", true);
    check(error);

    const Database database = connect(path);
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    check_integrity(database.get());
    Prefs::Values values;
    const Statement rows = prepare(database.get(), "SELECT key, value FROM prefs");
    while (check(database.get(), sqlite3_step(rows.get())) == SQLITE_ROW) {
        values[column_text(rows.get(), 0)] = column_value(rows.get(), 1);
    }
    return values;
}

FileIdentity PrefsFile::create(const fs::path& path, const Prefs::Values& values, const fs::path& keep_as) {
    const fs::path draft = draft_of(path);
    std::error_code error;
    fs::remove(draft, error);
    {
        const Database database = connect(draft, SQLITE_OPEN_CREATE);
        execute(database.get(),
                "PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        for (const auto& [key, value] : values) write_key(database.get(), key, values);
        // Marked for the log already, so that the first connection to the file writes nothing into it.
        execute(database.get(), "COMMIT; PRAGMA journal_mode = WAL");
    }
    fs::remove(log_of(draft), error);
    // Nothing writes into the draft any more, so the file as it stands is the file as it will be found.
    const auto identity = identity_of(draft);
    if (!identity) throw Error("the new file cannot be found", false);
    // A hard link keeps the old file under its name until the new one takes its place; without one it is moved.
    if (!keep_as.empty() && link(path.c_str(), keep_as.c_str()) != 0 && errno != ENOENT) {
        fs::rename(path, keep_as, error);
        check(error);
    }
    fs::remove(log_of(path), error);  // a log left by an earlier file would be replayed into this one
    fs::rename(draft, path, error);
    check(error);
    if (!sync_folder(path.parent_path())) throw Error("the folder cannot be synced", false);
    return *identity;
}

fs::path PrefsFile::free_name(const fs::path& path, std::string_view kind) {
    std::error_code error;
    fs::path name;
    for (int number = 1; name.empty() || fs::exists(name, error); ++number) {
        name = with_suffix(path, fmt::format(".{}-{}", kind, number));
    }
    return name;
}

fs::path PrefsFile::set_aside(const fs::path& path) {
    const fs::path target = free_name(path, "damaged");
    std::error_code error;
    fs::rename(path, target, error);
    check(error);
    fs::rename(log_of(path), log_of(target), error);  // there need not be a log
    sync_folder(path.parent_path());
    return target;
}

void PrefsFile::remove_draft(const fs::path& path) {
    std::error_code error;
    fs::remove(draft_of(path), error);
    fs::remove(log_of(draft_of(path)), error);
}

PrefsFile::PrefsFile(const fs::path& path) : database_(connect(path)), log_(log_of(path)) {
    // With a log, a commit is whole after any crash; synced, it also outlasts a power cut. The file itself changes
    // only when the store says, so that the store can tell its own writes from those of others.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(database_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0");
}

void PrefsFile::checkpoint() { execute(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)"); }

void PrefsFile::update(const Keys& keys, const Prefs::Values& values) {
    try {
        execute(database_.get(), "BEGIN");
        for (const std::string& key : keys) write_key(database_.get(), key, values);
        execute(database_.get(), "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool PrefsFile::has_log() const { return is_present(log_); }

std::string PrefsFile::image() const {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(database_.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw Error("the file cannot be read back", false);
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

bool PrefsFile::is_log_long() const {
    std::error_code error;
    const auto size = fs::file_size(log_, error);
    return !error && size > long_log_pages * (page_size + 24);  // each page with its frame's header
}

}  // namespace engine
