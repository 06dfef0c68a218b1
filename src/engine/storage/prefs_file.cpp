#include "engine/storage/prefs_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

fs::path with_suffix(fs::path path, std::string_view suffix) { return path += suffix; }
fs::path draft_of(const fs::path& path) { return with_suffix(path, ".new"); }
/// Where a copy of an earlier file is written before it is kept.
fs::path earlier_draft_of(const fs::path& path) { return with_suffix(path, ".earlier.new"); }

constexpr int page_size = 4096;  // the library's own
constexpr int long_log_pages = 100;
constexpr std::size_t log_header_size = 32;  // it holds the numbers that each new log draws afresh
constexpr std::size_t any_size = std::numeric_limits<std::size_t>::max();
// Room on the disk that a copy kept for another game's log leaves free for this game's own log.
constexpr std::uintmax_t room_for_commits = 256 << 10;

int check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // The statements are fixed, so a plain error means that the file lacks our table.
    const bool is_damage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw PrefsFile::Error(sqlite3_errmsg(database), is_damage);
}

void check(const std::error_code& error, const fs::path& path) {
    if (error) throw PrefsFile::Error(fmt::format("{}: {}", path.string(), error.message()), false);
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
    // The folder is ours alone, so the log needs no shared-memory file, which a full disk would refuse; and what the
    // library keeps aside within a transaction stays in memory, not in a temporary folder.
    execute(handle, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA temp_store = MEMORY");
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

/// The values of a file, checked whole, and the hash of the file that its log was begun on: none when the file is of
/// the older form that has no place for it, 0 when no log has named one.
struct Reading {
    Prefs::Values values;
    std::optional<std::uint64_t> log_base;
};

Reading read_database(sqlite3* database) {
    check_integrity(database);
    Reading reading;
    const Statement rows = prepare(database, "SELECT key, value FROM prefs");
    while (check(database, sqlite3_step(rows.get())) == SQLITE_ROW) {
        reading.values[column_text(rows.get(), 0)] = column_value(rows.get(), 1);
    }
    const Statement table = prepare(database, "SELECT 1 FROM sqlite_schema WHERE name = 'log_base'");
    if (check(database, sqlite3_step(table.get())) != SQLITE_ROW) return reading;
    reading.log_base = 0;
    const Statement base = prepare(database, "SELECT file_hash FROM log_base");
    if (check(database, sqlite3_step(base.get())) == SQLITE_ROW) {
        reading.log_base = static_cast<std::uint64_t>(sqlite3_column_int64(base.get(), 0));
    }
    return reading;
}

/// A file that the library reads through the reading access below: it may read, and nothing else.
struct ReadFile {
    sqlite3_file base;
    int descriptor;  ///< -1 for a log that is left out, which reads as empty
};

/// The file and the log that the reading access serves, opened by the caller; -1 for no log.
struct ReadPair {
    int file = -1, log = -1;
};
thread_local const ReadPair* pair_in_reading = nullptr;

ReadFile& read_file(sqlite3_file* file) { return *reinterpret_cast<ReadFile*>(file); }

int close_read(sqlite3_file* file) {
    if (read_file(file).descriptor >= 0) ::close(read_file(file).descriptor);
    return SQLITE_OK;
}

int read_at(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    auto* bytes = static_cast<char*>(buffer);
    int done = 0;
    while (read_file(file).descriptor >= 0 && done < amount) {
        const ssize_t got = pread(read_file(file).descriptor, bytes + done, amount - done, offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return SQLITE_IOERR_READ;
        if (got == 0) break;
        done += static_cast<int>(got);
    }
    if (done == amount) return SQLITE_OK;
    std::fill(bytes + done, bytes + amount, 0);  // as the library asks of a read past the end
    return SQLITE_IOERR_SHORT_READ;
}

int size_of(sqlite3_file* file, sqlite3_int64* size) {
    struct stat status {};
    if (read_file(file).descriptor < 0) {
        *size = 0;
    } else if (fstat(read_file(file).descriptor, &status) == 0) {
        *size = status.st_size;
    } else {
        return SQLITE_IOERR_FSTAT;
    }
    return SQLITE_OK;
}

/// The folder's lock keeps every other game away, so none is taken on the file itself.
int no_lock(sqlite3_file*, int) { return SQLITE_OK; }
int none_reserved(sqlite3_file*, int* is_reserved) {
    *is_reserved = 0;
    return SQLITE_OK;
}

const sqlite3_io_methods read_methods = {
    1,
    close_read,
    read_at,
    [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; },
    [](sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; },
    [](sqlite3_file*, int) { return SQLITE_OK; },
    size_of,
    no_lock,
    no_lock,
    none_reserved,
    [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; },
    [](sqlite3_file*) { return page_size; },
    [](sqlite3_file*) { return 0; },
};

int open_read(sqlite3_vfs*, const char*, sqlite3_file* file, int flags, int* out_flags) {
    file->pMethods = nullptr;
    const ReadPair* pair = pair_in_reading;
    // Reading needs no journal and no file of its own: anything but the file and its log is refused.
    if (!pair || !(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL))) return SQLITE_CANTOPEN;
    const int source = flags & SQLITE_OPEN_MAIN_DB ? pair->file : pair->log;
    read_file(file).descriptor = source < 0 ? -1 : fcntl(source, F_DUPFD_CLOEXEC, 0);
    if (source >= 0 && read_file(file).descriptor < 0) return SQLITE_CANTOPEN;
    file->pMethods = &read_methods;
    if (out_flags) *out_flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int access_read(sqlite3_vfs*, const char* name, int, int* is_there) {
    *is_there = pair_in_reading && pair_in_reading->log >= 0 && std::string_view(name).ends_with("-wal");
    return SQLITE_OK;
}

int full_name_read(sqlite3_vfs*, const char* name, int room, char* full) {
    const std::string_view given(name);
    if (given.size() >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
    std::copy(given.begin(), given.end(), full);
    full[given.size()] = '\0';
    return SQLITE_OK;
}

/// The library's access to the files while the store reads them: the file and the log that the caller opened, read
/// only. Nothing is written, truncated, deleted or made, in the data folder or anywhere else.
const char* reading_access() {
    static sqlite3_vfs access = [] {
        sqlite3_vfs made = *sqlite3_vfs_find(nullptr);
        made.pNext = nullptr;
        made.szOsFile = sizeof(ReadFile);
        made.zName = "vorn-read";
        made.pAppData = nullptr;
        made.xOpen = open_read;
        made.xDelete = [](sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; };
        made.xAccess = access_read;
        made.xFullPathname = full_name_read;
        return made;
    }();
    // The library keeps the address, so the access is registered where it stays.
    static const bool is_registered = sqlite3_vfs_register(&access, 0) == SQLITE_OK;
    return is_registered ? access.zName : nullptr;
}

/// A file opened to be read, closed with this.
class Source {
public:
    explicit Source(const fs::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), error_(errno) {}
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    bool is_missing() const { return descriptor_ < 0 && error_ == ENOENT; }
    /// Throws, naming the file, when it is not open or is no plain file.
    std::uint64_t size(const fs::path& path) const {
        struct stat status {};
        const int error = descriptor_ < 0 ? error_ : fstat(descriptor_, &status) != 0 ? errno : 0;
        if (error != 0) {
            throw PrefsFile::Error(fmt::format("{} cannot be read: {}", path.string(), std::strerror(error)), false);
        }
        if (!S_ISREG(status.st_mode)) throw PrefsFile::Error(fmt::format("{} is no plain file", path.string()), false);
        return static_cast<std::uint64_t>(status.st_size);
    }

private:
    int descriptor_;
    int error_;
};

/// The hash of a file as the store writes every file: whole, of exactly the size that its header gives. Empty for any
/// other, whose hash no file of the store's can have: a file that is not the library's, or has more bytes than its
/// header names (as a file grown sparse to any size), costs no more than its header.
std::optional<std::uint64_t> hash_of_store(int descriptor, std::uint64_t size) {
    unsigned char header[100];
    if (size < sizeof(header) || pread(descriptor, header, sizeof(header), 0) != sizeof(header)) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(header), 16) != std::string_view("SQLite format 3", 16)) {
        return std::nullopt;
    }
    const auto number = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    const std::uint64_t page = header[16] << 8 | header[17], pages = number(28);
    // The library reads the size in the header only where it is marked as up to date, and the file's size otherwise.
    if (pages != 0 && number(24) == number(92) && (page == 1 ? 65536 : page) * pages != size) return std::nullopt;
    return hash_of_file(descriptor, size);
}

/// Reads a file, and with it the log given, through the reading access, with `read` on the open database.
template <class Read>
auto read_pair(const fs::path& path, int file, int log, const Read& read) {
    const ReadPair pair{file, log};
    pair_in_reading = &pair;
    struct Done {
        ~Done() { pair_in_reading = nullptr; }
    } done;
    try {
        sqlite3* handle = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, reading_access());
        const Database database(handle, sqlite3_close);
        check(handle, code);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The log's index is kept in memory, and so is any scratch space that a check needs.
        execute(handle, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA temp_store = MEMORY");
        return read(handle);
    } catch (const PrefsFile::Error& error) {
        if (error.is_damage) throw;
        throw PrefsFile::Error(fmt::format("{} cannot be read: {}", path.string(), error.what()), false);
    }
}

Reading read_pair(const fs::path& path, int file, int log) { return read_pair(path, file, log, read_database); }

/// Whether `log` holds commits that were begun on exactly the file open as `file`, of `size` bytes, and reads with it.
bool reads_with(const fs::path& name, int file, std::uint64_t size, const fs::path& log) {
    try {
        const Source commits(log);
        if (commits.size(log) == 0) return false;
        const auto hash = hash_of_store(file, size);
        const Reading alone = read_pair(name, file, -1);
        const Reading with_log = read_pair(name, file, commits.get());
        // An older file's log names no file: it reads with this one where it holds a commit that changes something.
        return alone.log_base ? hash && with_log.log_base == *hash : with_log.values != alone.values;
    } catch (const PrefsFile::Error&) {
        return false;
    }
}

bool reads_with(const fs::path& file, const fs::path& log) {
    try {
        const Source bytes(file);
        return reads_with(file, bytes.get(), bytes.size(file), log);
    } catch (const PrefsFile::Error&) {
        return false;
    }
}

/// A file of these bytes, held in memory only: nothing is written to the disk.
class FileInMemory {
public:
    explicit FileInMemory(std::string_view bytes) : descriptor_(memfd_create("vorn-earlier-file", MFD_CLOEXEC)) {
        for (std::string_view rest = bytes; descriptor_ >= 0 && !rest.empty();) {
            const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) throw PrefsFile::Error("no memory to read a file in", false);
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        if (descriptor_ < 0) throw PrefsFile::Error("no memory to read a file in", false);
    }
    FileInMemory(const FileInMemory&) = delete;
    FileInMemory& operator=(const FileInMemory&) = delete;
    ~FileInMemory() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// The hash of the file that the log open as `log` names as the one that it was begun on, read over a file of the
/// store's own making, `bytes`: every such file lays out its tables alike, and the log's pages stand over the file's.
/// Empty where it names none.
std::optional<std::uint64_t> base_of_log(const fs::path& path, std::string_view bytes, int log) {
    const FileInMemory file(bytes);
    return read_pair(path, file.get(), log, [](sqlite3* database) -> std::optional<std::uint64_t> {
        const Statement base = prepare(database, "SELECT file_hash FROM log_base");
        if (check(database, sqlite3_step(base.get())) != SQLITE_ROW) return std::nullopt;
        return static_cast<std::uint64_t>(sqlite3_column_int64(base.get(), 0));
    });
}

std::string read_log_header(const fs::path& log) {
    std::string header(log_header_size, '\0');
    std::ifstream file(log, std::ios::binary);
    if (!file.read(header.data(), static_cast<std::streamsize>(header.size()))) return {};
    return header;
}

/// The number of a kept copy, as its decimal digits: a name left by hand may hold any number of them, and the next
/// number must still lie past it. Ordered as the numbers are.
using Number = std::string;
struct ByValue {
    bool operator()(const Number& a, const Number& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};
using Numbers = std::set<Number, ByValue>;

Number successor(Number number) {
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return number;
        }
        *digit = '0';
    }
    return '1' + number;
}

/// Empty below 1.
Number predecessor(Number number) {
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != '0') {
            --*digit;
            break;
        }
        *digit = '9';
    }
    if (number.starts_with('0')) number.erase(0, 1);
    return number;
}

/// The number of a kept file's name, `path.KIND-N` or its log, when `name` is one: N has no sign and no leading zero.
std::optional<Number> kept_number(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    if (name.ends_with("-wal")) name.remove_suffix(4);
    const bool is_number =
        !name.empty() && name.front() != '0' && name.find_first_not_of("0123456789") == std::string_view::npos;
    if (!is_number) return std::nullopt;
    return Number(name);
}

/// The copies of one kind kept beside a file, `path.KIND-N`, by their numbers.
class KeptCopies {
public:
    KeptCopies(const fs::path& path, std::string_view kind)
        : folder_(path.parent_path()), prefix_(fmt::format("{}.{}-", path.filename().string(), kind)) {}

    /// The numbers in the folder, read once; none where it cannot be read.
    Numbers numbers() const {
        Numbers kept;
        std::error_code error;
        for (auto entry = fs::directory_iterator(folder_, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            if (auto number = kept_number(entry->path().filename().string(), prefix_)) kept.insert(std::move(*number));
        }
        return kept;
    }
    /// Removes those of `numbers` below `oldest_kept`, with their logs.
    void remove_below(const Numbers& numbers, const Number& oldest_kept) const {
        std::error_code error;
        for (const Number& number : numbers) {
            if (!ByValue()(number, oldest_kept)) break;
            fs::remove(name(number), error);
            fs::remove(PrefsFile::log_of(name(number)), error);
        }
    }
    fs::path name(const Number& number) const { return folder_ / (prefix_ + number); }

private:
    fs::path folder_;
    std::string prefix_;
};

constexpr std::string_view kept_kinds[] = {"replaced", "damaged"};

/// The number for the next copy to keep, past every one kept so far; the older ones beyond the bound are removed. The
/// folder is read once; where it cannot be, the numbers tried start past the last that this process took.
Number next_kept_number(const fs::path& path, std::string_view kind) {
    static std::map<std::string, Number> last_taken;
    const KeptCopies copies(path, kind);
    Number& last = last_taken[copies.name("0").string()];
    const Numbers kept = copies.numbers();
    Number next =
        successor(std::max(kept.empty() ? Number("0") : *kept.rbegin(), last.empty() ? "0" : last, ByValue()));
    while (is_present(copies.name(next)) || is_present(PrefsFile::log_of(copies.name(next)))) next = successor(next);
    if (kept.size() >= static_cast<std::size_t>(PrefsFile::kept_copies)) {
        // The newest before this one stay, as many as leave room for it, however far apart their numbers lie.
        copies.remove_below(kept, *std::next(kept.rbegin(), PrefsFile::kept_copies - 2));
    } else if (kept.empty()) {
        // Where the folder cannot be read, the copy that this one pushes out of the bound is removed by name.
        Number pushed_out = next;
        for (int step = 0; step < PrefsFile::kept_copies && !pushed_out.empty(); ++step) {
            pushed_out = predecessor(pushed_out);
        }
        if (!pushed_out.empty()) copies.remove_below({pushed_out}, next);
    }
    last = next;
    return next;
}

/// A failed sync of the folder leaves every write whole; only a power cut could still undo a rename. Said once.
void sync_folder_of(const fs::path& path) {
    static bool is_said = false;
    if (sync_folder(path.parent_path()) || std::exchange(is_said, true)) return;
    Log::warning("The folder {} cannot be synced: a power cut may undo the save's last rename",
                 path.parent_path().string());
}

/// Renames `from` to `to` unless that name is taken. 0, or what kept it from being done.
int move_to_free_name(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (is_present(to)) return EEXIST;
    // Where renames that refuse a taken name are not known.
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// Copies `from` to `to`, a name not taken, and waits until the copy is on the disk. 0, or what kept it from being
/// done; then nothing is left at `to` that this made.
int copy_synced(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::copy_file(from, to, fs::copy_options::none, error) && sync_file(to)) return 0;
    const int failure = error ? error.value() : EIO;
    if (failure != EEXIST) fs::remove(to, error);
    return failure;
}

/// Keeps `from` as `path.KIND-N`, never over a name that is taken: moved when `is_moved`, else linked or, without
/// hard links, copied, so that it stays in place too. A `log` that holds something goes beside it. Returns the kept
/// name. Throws when the names cannot be made, and leaves `from` and the log where they were.
fs::path keep_aside(const fs::path& path, std::string_view kind, const fs::path& from, bool is_moved,
                    const fs::path& log) {
    std::error_code error;
    fs::path kept;
    bool is_linked = false;
    for (Number number = next_kept_number(path, kind);; number = successor(number)) {
        kept = with_suffix(path, fmt::format(".{}-{}", kind, number));
        int failure = link(from.c_str(), kept.c_str()) == 0 ? 0 : errno;
        is_linked = failure == 0;
        if (failure != 0 && failure != EEXIST) {
            failure = is_moved ? move_to_free_name(from, kept) : is_present(kept) ? EEXIST : copy_synced(from, kept);
        }
        if (failure == EEXIST) continue;
        if (failure != 0)
            throw PrefsFile::Error(fmt::format("{} cannot be made: {}", kept.string(), std::strerror(failure)), false);
        break;
    }
    const bool with_log = !log.empty() && fs::file_size(log, error) > 0 && !error;
    if (with_log) {
        if (const int failure = move_to_free_name(log, PrefsFile::log_of(kept))) {
            // The two stay together: the file goes back as it was.
            if (is_moved && !is_linked) {
                rename(kept.c_str(), from.c_str());
            } else {
                fs::remove(kept, error);
            }
            throw PrefsFile::Error(
                fmt::format("{} cannot be made: {}", PrefsFile::log_of(kept).string(), std::strerror(failure)), false);
        }
    }
    if (is_moved && is_linked) fs::remove(from, error);
    sync_folder_of(path);
    return kept;
}

/// `keep_aside`, said on stderr.
void keep_put_in_place(const fs::path& path, const fs::path& from, bool is_moved, const fs::path& log) {
    const bool with_log = !log.empty() && !PrefsFile::is_log_empty(path);
    const fs::path kept = keep_aside(path, "replaced", from, is_moved, log);
    fmt::print(stderr,
               "vorn: {} that something else put in place of the save is kept as {} (only the {} newest are "
               "kept)\n",
               with_log ? "a file and its log" : "a file", kept.string(), PrefsFile::kept_copies);
}

/// The bytes of a file that holds exactly these values, built in memory with one statement for all the keys.
std::string image_of(const Prefs::Values& values) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr);
    const Database database(handle, sqlite3_close);
    check(handle, code);
    execute(handle,
            "BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TABLE log_base (file_hash "
            "INTEGER)");
    const Statement insert = prepare(handle, "INSERT INTO prefs VALUES (?1, ?2)");
    for (const auto& [key, value] : values) {
        check(handle, bind_value(insert.get(), 1, key));
        const auto bind_second = [&](const auto& held) { return bind_value(insert.get(), 2, held); };
        check(handle, std::visit(bind_second, value));
        check(handle, sqlite3_step(insert.get()));
        check(handle, sqlite3_reset(insert.get()));
    }
    execute(handle, "COMMIT");
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> image(sqlite3_serialize(handle, "main", &size, 0),
                                                                sqlite3_free);
    if (!image || size < 100) throw PrefsFile::Error("no memory to write the save in", false);
    std::string bytes(reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size));
    // Marked for the log already, so that the first connection to the file writes nothing into it.
    bytes[18] = bytes[19] = 2;
    return bytes;
}

/// Opens the log beside the file, made empty where there is none, for a connection to write without making a name in
/// the folder.
void open_log(const fs::path& path, int flags) {
    const int descriptor = open(PrefsFile::log_of(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (descriptor >= 0) ::close(descriptor);
}

/// Empties the log beside the file where it is still the one found as `found`, and leaves an empty one where there is
/// none. Another that something put in place since is left alone, for the next look to find.
void empty_log_found_as(const fs::path& path, const std::optional<FileIdentity>& found) {
    const int descriptor = open(PrefsFile::log_of(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    const auto identity = identity_of(descriptor);
    if (identity && identity->size > 0 && identity == found && ftruncate(descriptor, 0) != 0) {
        Log::warning("The log beside {} cannot be emptied: {}", path.string(), std::strerror(errno));
    }
    ::close(descriptor);
}

/// Puts `log` beside the newest copy kept without a log that it reads with, as the log of a file that was kept before
/// its log came in. False where there is none.
bool join_kept_copy(const fs::path& path, const fs::path& log) {
    const KeptCopies copies(path, "replaced");
    const Numbers kept = copies.numbers();
    for (auto number = kept.rbegin(); number != kept.rend(); ++number) {
        const fs::path copy = copies.name(*number);
        if (is_present(PrefsFile::log_of(copy)) || !reads_with(copy, log)) continue;
        if (const int failure = move_to_free_name(log, PrefsFile::log_of(copy))) {
            throw PrefsFile::Error(
                fmt::format("{} cannot be made: {}", PrefsFile::log_of(copy).string(), std::strerror(failure)), false);
        }
        sync_folder_of(path);
        fmt::print(stderr, "vorn: the log of {}, which something else put in place of the save's, is kept beside it\n",
                   copy.string());
        return true;
    }
    return false;
}

/// Keeps `log`, another copy's that reads with none of the files in place, beside a copy of the one of `files` that it
/// reads with: that copy played on from a file that this game wrote or found too. False where it reads with none.
/// Throws when the copy cannot be kept, and leaves the log where it was.
void tell_log_kept(const fs::path& kept) {
    fmt::print(stderr,
               "vorn: a log that something else put beside the save is kept as {}, with a copy of the file that it "
               "was begun on (only the {} newest are kept)\n",
               PrefsFile::log_of(kept).string(), PrefsFile::kept_copies);
}

struct FileBytes {
    std::uint64_t hash;
    std::string_view bytes;
};
bool keep_with_earlier_file(const fs::path& path, const fs::path& log, const std::vector<FileBytes>& files) {
    if (files.empty()) return false;
    std::optional<std::uint64_t> base;
    try {
        const Source commits(log);
        if (commits.size(log) == 0) return false;
        base = base_of_log(path, files.front().bytes, commits.get());
    } catch (const PrefsFile::Error&) {
        return false;  // it can be read with no file of the store's
    }
    const auto file = std::ranges::find(files, base, &FileBytes::hash);
    if (!base || file == files.end()) return false;
    const FileInMemory held(file->bytes);
    if (!reads_with(path, held.get(), file->bytes.size(), log)) return false;
    // The copy takes room that the game's own commits may need: it is made only where the disk keeps room beside it
    // for two more whole files of its size and for a log.
    std::error_code error;
    const auto room = fs::space(path.parent_path().empty() ? "." : path.parent_path(), error);
    if (!error && room.available < 3 * file->bytes.size() + room_for_commits) {
        throw PrefsFile::Error("the disk has no room to keep a copy of the file that it was begun on", false);
    }
    const fs::path draft = earlier_draft_of(path);
    fs::remove(draft, error);  // whatever lies there, which is never written through
    if (!write_synced(draft, file->bytes)) {
        const std::string reason = std::strerror(errno);
        fs::remove(draft, error);
        throw PrefsFile::Error(fmt::format("{} cannot be written: {}", draft.string(), reason), false);
    }
    try {
        tell_log_kept(keep_aside(path, "replaced", draft, true, log));
    } catch (const PrefsFile::Error&) {
        fs::remove(draft, error);
        throw;
    }
    return true;
}

bool is_own(const fs::path& file, const PrefsFile::Replacing& own) {
    const auto identity = identity_of(file);
    if (!identity || !own.identity) return false;
    if (identity == own.identity) return true;
    const auto hash = PrefsFile::hash_of_whole(file);
    return hash && (*hash == own.hash || std::ranges::find(own.earlier_hashes, *hash) != own.earlier_hashes.end());
}

}  // namespace

fs::path PrefsFile::log_of(const fs::path& path) { return with_suffix(path, "-wal"); }

bool PrefsFile::is_log_empty(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(log_of(path), error);
    return error ? !is_present(log_of(path)) : size == 0;
}

void PrefsFile::keep_log_ready(const fs::path& path) { open_log(path, 0); }

void PrefsFile::clear_log_for_own(const fs::path& path, std::span<const HeldFile> held) {
    const fs::path log = log_of(path);
    const auto found = identity_of(log);
    try {
        if (reads_with(path, log)) {
            tell_log_kept(keep_aside(path, "replaced", path, false, log));
        } else {
            std::vector<FileBytes> files;
            for (const HeldFile& file : held) files.push_back({file.hash, file.bytes});
            keep_with_earlier_file(path, log, files);
        }
    } catch (const Error& failure) {
        Log::warning("The log that something else put beside {} is dropped, since {}", path.string(), failure.what());
    }
    empty_log_found_as(path, found);
}

PrefsFile::Contents PrefsFile::read_with_log(const fs::path& path) {
    // Opened once, so that the bytes hashed are those that the library reads.
    const Source file(path);
    const std::uint64_t size = file.size(path);
    // The library would take an empty file for a new database.
    if (size == 0) throw Error("the file is empty", true);
    const auto hash = hash_of_store(file.get(), size);
    Reading alone = read_pair(path, file.get(), -1);
    Contents contents{std::move(alone.values), hash.value_or(0)};
    contents.is_older_form = !alone.log_base;
    contents.is_whole = hash.has_value();
    const Source log(log_of(path));
    if (log.is_missing() || log.size(log_of(path)) == 0) return contents;
    try {
        Reading with_log = read_pair(path, file.get(), log.get());
        if (contents.is_older_form || (hash && with_log.log_base == *hash)) {
            contents.values = std::move(with_log.values);
            contents.log = Contents::Log::replayed;
            return contents;
        }
    } catch (const Error& error) {
        // An older file's log is the only record of its last commits: damaged, the file counts as damaged.
        if (!error.is_damage || contents.is_older_form) throw;
    }
    contents.log = Contents::Log::refused;
    return contents;
}

std::optional<std::uint64_t> PrefsFile::hash_of_whole(const fs::path& path) {
    try {
        const Source file(path);
        return hash_of_store(file.get(), file.size(path));
    } catch (const Error&) {
        return std::nullopt;
    }
}

PrefsFile::Made PrefsFile::create(const fs::path& path, const Prefs::Values& values, const Replacing* replacing) {
    const fs::path draft = draft_of(path);
    remove_draft(path);
    std::string bytes = image_of(values);
    const std::uint64_t hash = hash_of(bytes);
    // On the disk before it takes the store's name, so that a power cut leaves the old file or the new one whole.
    if (!write_synced(draft, bytes)) {
        const std::string reason = std::strerror(errno);
        // A draft left behind would hold the room that the next one needs.
        remove_draft(path);
        throw Error(fmt::format("the new file cannot be written: {}", reason), false);
    }
    const auto identity = identity_of(draft);
    if (!identity) throw Error("the new file cannot be found", false);

    std::error_code error;
    fs::path log;  // the log beside the file, where it is not the game's own: judged once the new file is in place
    // Kept unless it is the game's own, and then too where a log that is not the game's reads with it, as the log of
    // another copy played on from the same save does: the two together are not the game's to drop.
    const auto is_kept = [&](const fs::path& file) {
        if (!is_own(file, *replacing)) return true;
        if (log.empty() || is_log_empty(path)) return false;
        // One that came after its file was kept goes beside that copy, rather than with a second copy of those bytes.
        return !join_kept_copy(path, log) && reads_with(file, log);
    };
    // Another copy's log that reads with no file in place may have been played on from a file that this game wrote
    // too, and still holds: the new one, or one of those before it. Where no copy of it can be made, the game's own
    // commits come first, and the log is dropped as one that reads with no file here.
    const auto keep_log_alone = [&] {
        if (log.empty() || is_log_empty(path)) return;
        std::vector<FileBytes> files{{hash, bytes}};
        for (const HeldFile& file : replacing->earlier_files) files.push_back({file.hash, file.bytes});
        try {
            keep_with_earlier_file(path, log, files);
        } catch (const Error& failure) {
            Log::warning("The log that something else put beside {} is dropped, since {}", path.string(),
                         failure.what());
        }
    };
    // Swapped in one step, so that what is kept is exactly the file that the new one took the place of.
    const bool is_swapped = renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0;
    const int swap_failure = errno;
    const auto log_found = identity_of(log_of(path));
    if (replacing && (!replacing->is_log_ours || log_found != replacing->log_seen)) log = log_of(path);
    if (is_swapped) {
        bool is_other = false;
        try {
            is_other = replacing && is_kept(draft);
            if (is_other) keep_put_in_place(path, draft, true, log);
        } catch (const Error&) {
            // Back at the store's name, the other file is never taken for a draft and removed.
            if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
                rename(draft.c_str(), path.c_str());
            }
            throw;
        }
        if (!is_other) {
            // The game's own file before goes first, so that its room is free for a copy that a log is kept with.
            fs::remove(draft, error);
            if (replacing) keep_log_alone();
        }
    } else {
        // No file in place, or a file system that cannot swap: the file is kept first, and stays in place meanwhile.
        try {
            if (swap_failure != ENOENT && replacing && is_present(path) && is_kept(path)) {
                keep_put_in_place(path, path, false, log);
            } else if (replacing) {
                keep_log_alone();
            }
        } catch (const Error&) {
            remove_draft(path);
            throw;
        }
        fs::rename(draft, path, error);
        if (error) remove_draft(path);
        check(error, path);
    }
    // Only now: until the new file was in place, the log still belonged to the file before it. Left by a kill, it
    // names that file, so it is not replayed into this one. The store's log is emptied rather than removed, so that a
    // folder that takes no new names, as a backup tool may leave it, still takes the commits that follow.
    if (replacing) {
        empty_log_found_as(path, log_found);
    } else {
        fs::remove(log_of(path), error);
    }
    sync_folder_of(path);
    return {*identity, hash, std::move(bytes)};
}

fs::path PrefsFile::set_aside(const fs::path& path) {
    const fs::path target = with_suffix(path, fmt::format(".damaged-{}", next_kept_number(path, "damaged")));
    std::error_code error;
    fs::rename(path, target, error);
    check(error, target);
    fs::rename(log_of(path), log_of(target), error);  // there need not be a log
    sync_folder_of(path);
    return target;
}

void PrefsFile::thin_kept_copies(const fs::path& path) {
    for (const std::string_view kind : kept_kinds) {
        const KeptCopies copies(path, kind);
        const Numbers kept = copies.numbers();
        if (kept.size() > static_cast<std::size_t>(kept_copies))
            copies.remove_below(kept, *std::next(kept.rbegin(), kept_copies - 1));
    }
}

void PrefsFile::remove_draft(const fs::path& path) {
    std::error_code error;
    fs::remove(draft_of(path), error);
    fs::remove(log_of(draft_of(path)), error);
    fs::remove(earlier_draft_of(path), error);
}

PrefsFile::PrefsFile(const fs::path& path, std::uint64_t file_hash, std::string_view continued_log)
    : database_(connect(path)), path_(path), log_(log_of(path)), file_hash_(file_hash) {
    // With a log, a commit is whole after any crash; synced, it also outlasts a power cut. The file itself is never
    // written through the connection: the library's own checkpoints are off.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(database_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0");
    const Error not_ours("a log that this game did not begin lies beside the file", false);
    if (continued_log.empty()) {
        // The log that the connection opened must be one that it begins itself.
        if (log_size() != 0) throw not_ours;
        return;
    }
    // Read through once, so that the connection holds the log's commits before it adds to them. What it opened is the
    // log that the caller found, begun on this very file, and not another put in its place since.
    const Statement base = prepare(database_.get(), "SELECT file_hash FROM log_base");
    if (check(database_.get(), sqlite3_step(base.get())) != SQLITE_ROW ||
        static_cast<std::uint64_t>(sqlite3_column_int64(base.get(), 0)) != file_hash) {
        throw not_ours;
    }
    written_size_ = log_size();
    sqlite3_file* log = log_file();
    std::string header(log_header_size, '\0');
    if (written_size_ <= 0 || !log ||
        log->pMethods->xRead(log, header.data(), static_cast<int>(header.size()), 0) != SQLITE_OK) {
        throw Error("the log beside the file cannot be read", false);
    }
    if (header != continued_log) throw not_ours;
    header_ = std::move(header);
}

sqlite3_file* PrefsFile::log_file() const {
    sqlite3_file* log = nullptr;
    sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    return log && log->pMethods ? log : nullptr;
}

std::int64_t PrefsFile::log_size() const {
    sqlite3_file* log = log_file();
    sqlite3_int64 size = -1;
    if (!log || log->pMethods->xFileSize(log, &size) != SQLITE_OK) return -1;
    return size;
}

void PrefsFile::update(const Keys& keys, const Prefs::Values& values) {
    try {
        execute(database_.get(), "BEGIN");
        if (header_.empty()) {
            // The first commit of the log names the file that it is begun on.
            execute(database_.get(), "DELETE FROM log_base");
            const Statement base = prepare(database_.get(), "INSERT INTO log_base VALUES (?1)");
            check(database_.get(), sqlite3_bind_int64(base.get(), 1, static_cast<sqlite3_int64>(file_hash_)));
            check(database_.get(), sqlite3_step(base.get()));
        }
        for (const std::string& key : keys) write_key(database_.get(), key, values);
        execute(database_.get(), "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    written_size_ = log_size();
    seen_.reset();
    if (header_.empty()) {
        sqlite3_file* log = log_file();
        std::string header(log_header_size, '\0');
        if (!log || log->pMethods->xRead(log, header.data(), static_cast<int>(header.size()), 0) != SQLITE_OK) {
            throw Error("the log cannot be read back", false);
        }
        header_ = std::move(header);
    }
}

bool PrefsFile::is_log_ours() const {
    const std::int64_t size = log_size();
    std::error_code error;
    const auto size_in_place = fs::file_size(log_, error);
    if (error || size != written_size_ || static_cast<std::int64_t>(size_in_place) != size) return false;
    if (size == 0) return true;
    // Looked at closely once after each commit, and again only when the log in place has changed since.
    const auto identity = identity_of(log_);
    if (identity && identity == seen_) return true;
    // What this connection writes to, and what lies at the log's name, both begun as this connection began it.
    std::string header(log_header_size, '\0');
    sqlite3_file* log = log_file();
    if (log->pMethods->xRead(log, header.data(), static_cast<int>(header.size()), 0) != SQLITE_OK ||
        header != header_ || read_log_header(log_) != header_ || identity_of(log_) != identity) {
        return false;
    }
    seen_ = identity;
    return true;
}

std::uint64_t PrefsFile::move_log_into_file() {
    const Statement moved = prepare(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    check(database_.get(), sqlite3_step(moved.get()));
    if (sqlite3_column_int(moved.get(), 0) != 0) throw Error("the log cannot be moved into the file", false);
    const auto bytes = read_small_file(path_, any_size);
    if (!bytes) throw Error("the file cannot be read back", false);
    file_hash_ = hash_of(*bytes);
    header_.clear();
    written_size_ = log_size();
    seen_.reset();
    return file_hash_;
}

std::string PrefsFile::log_header_of(const fs::path& path) { return read_log_header(log_of(path)); }

bool PrefsFile::is_log_long() const { return written_size_ > long_log_pages * (page_size + 24); }

}  // namespace engine
