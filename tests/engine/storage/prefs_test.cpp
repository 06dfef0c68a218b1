#include "engine/storage/prefs.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/loop.h"
#include "engine/storage/disk.h"
#include "engine/storage/prefs_file.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using Status = Prefs::OpenResult::Status;
using NoticeKind = Prefs::Notice::Kind;
namespace fs = std::filesystem;

/// Runs `work` over and over in another process, until this object goes and kills it.
class OtherProcess {
public:
    OtherProcess(const std::function<void()>& prepare, const std::function<void()>& work) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        id_ = fork();
        if (id_ == 0) prepare();
        ::close(ready[1]);
        while (id_ == 0) work();
        char unused;
        EXPECT_EQ(read(ready[0], &unused, 1), 0);  // returns once the other process has closed its end
        ::close(ready[0]);
    }
    ~OtherProcess() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

private:
    pid_t id_;
};

/// Runs `game` in another process, which ends as a kill would: nothing is closed that `game` does not close. Returns
/// its exit status.
int play_apart(const std::function<void()>& game) {
    const pid_t process = fork();
    if (process == 0) {
        game();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string bytes_of(const fs::path& path) { return read_small_file(path, 64 << 20).value_or("(none)"); }

/// Names that may not be made while set, as on a disk that has no room for another name; and the calls that a file
/// system without hard links or swaps refuses. The calls of the store and of the library reach these first.
struct DiskShim {
    std::function<bool(std::string_view)> is_name_refused;
    bool is_without_links_or_swaps = false;
    std::vector<std::string> events;  ///< "sync NAME" and "rename NAME", while `is_recording`
    bool is_recording = false;
};
DiskShim shim;

template <class Call>
Call real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

bool is_refused(const char* name) { return shim.is_name_refused && shim.is_name_refused(name); }

std::string name_of(int descriptor) {
    std::error_code error;
    return fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error).filename().string();
}

}  // namespace
}  // namespace engine

extern "C" int link(const char* from, const char* to) noexcept {
    using engine::shim;
    if (engine::is_refused(to) || shim.is_without_links_or_swaps) {
        errno = shim.is_without_links_or_swaps ? EPERM : ENOSPC;
        return -1;
    }
    static const auto call = engine::real<int (*)(const char*, const char*)>("link");
    return call(from, to);
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept {
    using engine::shim;
    if (engine::is_refused(to) || ((flags & RENAME_EXCHANGE) && shim.is_without_links_or_swaps)) {
        errno = engine::is_refused(to) ? ENOSPC : EINVAL;
        return -1;
    }
    static const auto call = engine::real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return call(from_folder, from, to_folder, to, flags);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using engine::shim;
    if (engine::is_refused(to)) {
        errno = ENOSPC;
        return -1;
    }
    if (shim.is_recording)
        shim.events.push_back(fmt::format("rename {}", std::filesystem::path(to).filename().string()));
    static const auto call = engine::real<int (*)(const char*, const char*)>("rename");
    return call(from, to);
}

extern "C" int fsync(int descriptor) {
    using engine::shim;
    if (shim.is_recording) shim.events.push_back("sync " + engine::name_of(descriptor));
    static const auto call = engine::real<int (*)(int)>("fsync");
    return call(descriptor);
}

namespace engine {
namespace {

enum class Moment { file_opened, log_synced };
struct Armed {
    Moment moment = Moment::file_opened;
    std::function<void()> hook;
};

/// Runs `hook` once, at the next moment that the library opens the store's file or syncs its log, as the commits and
/// the store's connection do: something that happens between two of the game's looks at its folder.
class LibraryHook {
    static inline Armed armed_;
    static inline sqlite3_vfs* inner_ = nullptr;

public:
    LibraryHook(Moment moment, std::function<void()> hook) {
        inner_ = sqlite3_vfs_find("unix");
        armed_ = Armed{moment, std::move(hook)};
        wrapper_ = *inner_;
        wrapper_.pNext = nullptr;
        wrapper_.zName = "hooked";
        wrapper_.szOsFile = static_cast<int>(sizeof(Hooked)) + inner_->szOsFile;
        wrapper_.xOpen = open;
        sqlite3_vfs_register(&wrapper_, 1);
    }
    LibraryHook(const LibraryHook&) = delete;
    LibraryHook& operator=(const LibraryHook&) = delete;
    ~LibraryHook() {
        sqlite3_vfs_unregister(&wrapper_);
        sqlite3_vfs_register(inner_, 1);
        armed_ = Armed{};
    }

private:
    struct Hooked {
        sqlite3_file base;
        sqlite3_io_methods methods;
        bool is_store_log;
        sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static void fire(Moment moment) {
        if (!armed_.hook || armed_.moment != moment) return;
        std::exchange(armed_.hook, {})();
    }
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
        auto* hooked = reinterpret_cast<Hooked*>(file);
        const int code = inner_->xOpen(inner_, name, hooked->inner(), flags, out_flags);
        if (code != SQLITE_OK || !hooked->inner()->pMethods) {
            file->pMethods = nullptr;
            return code;
        }
        const std::string_view named = name ? name : "";
        if ((flags & SQLITE_OPEN_MAIN_DB) && named.ends_with("/prefs.db")) fire(Moment::file_opened);
        hooked->is_store_log = (flags & SQLITE_OPEN_WAL) && named.ends_with("/prefs.db-wal");
        hooked->methods = *hooked->inner()->pMethods;
        // Each call goes to the library's own file, which lies behind this one.
        hooked->methods.xClose = [](sqlite3_file* outer) {
            return reinterpret_cast<Hooked*>(outer)->inner()->pMethods->xClose(
                reinterpret_cast<Hooked*>(outer)->inner());
        };
        hooked->methods.xRead = [](sqlite3_file* outer, void* bytes, int size, sqlite3_int64 at) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xRead(inner, bytes, size, at);
        };
        hooked->methods.xWrite = [](sqlite3_file* outer, const void* bytes, int size, sqlite3_int64 at) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xWrite(inner, bytes, size, at);
        };
        hooked->methods.xTruncate = [](sqlite3_file* outer, sqlite3_int64 size) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xTruncate(inner, size);
        };
        hooked->methods.xSync = [](sqlite3_file* outer, int flags) {
            auto* self = reinterpret_cast<Hooked*>(outer);
            const int code = self->inner()->pMethods->xSync(self->inner(), flags);
            if (self->is_store_log) fire(Moment::log_synced);
            return code;
        };
        hooked->methods.xFileSize = [](sqlite3_file* outer, sqlite3_int64* size) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xFileSize(inner, size);
        };
        hooked->methods.xLock = [](sqlite3_file* outer, int level) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xLock(inner, level);
        };
        hooked->methods.xUnlock = [](sqlite3_file* outer, int level) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xUnlock(inner, level);
        };
        hooked->methods.xCheckReservedLock = [](sqlite3_file* outer, int* is_reserved) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xCheckReservedLock(inner, is_reserved);
        };
        hooked->methods.xFileControl = [](sqlite3_file* outer, int operation, void* argument) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xFileControl(inner, operation, argument);
        };
        hooked->methods.xSectorSize = [](sqlite3_file* outer) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xSectorSize(inner);
        };
        hooked->methods.xDeviceCharacteristics = [](sqlite3_file* outer) {
            sqlite3_file* inner = reinterpret_cast<Hooked*>(outer)->inner();
            return inner->pMethods->xDeviceCharacteristics(inner);
        };
        // The store's connections keep the log's index in their own memory, and use no more.
        hooked->methods.iVersion = 1;
        file->pMethods = &hooked->methods;
        return SQLITE_OK;
    }

    sqlite3_vfs wrapper_{};
};

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Prefs::close(); }
    void TearDown() override { Prefs::close(); }

    Status reopen() {
        Prefs::close();
        return Prefs::open(folder.path()).status;
    }
    static std::vector<NoticeKind> take_notices() {
        std::vector<NoticeKind> kinds;
        while (const auto notice = Prefs::take_notice()) kinds.push_back(notice->kind);
        return kinds;
    }
    /// Another copy of this game's save, played on in `elsewhere` as a second machine would from a synced folder: it
    /// sets coins and a key of its own, plays `then` and ends as a kill would, leaving its log. Returns the save that
    /// both began from, which is this game's file.
    std::string play_another_copy(const fs::path& elsewhere, const std::function<void()>& then) {
        EXPECT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", 1);
        Prefs::close();
        std::string ancestor = bytes_of(folder / "prefs.db");
        EXPECT_TRUE(replace_file(elsewhere / "prefs.db", ancestor));
        play_apart([&] {
            Prefs::open(elsewhere);
            Prefs::set_int("coins", 100);
            Prefs::set_int("other", 1);
            then();
        });
        return ancestor;
    }

    TemporaryFolder folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRuns) {
    Prefs::set_int("set before opening", 1);
    ASSERT_TRUE(Prefs::open(folder.path()));
    Prefs::set_int("[a]-1", -2147483647 - 1);
    Prefs::set_float("whole float", 2.f);
    Prefs::set_text("digits", "007");
    Prefs::set_text("odd", std::string("a\0'\xff,", 5));
    Prefs::set_text("empty", "");
    Prefs::set_int("gone", 1);
    Prefs::commit();
    Prefs::erase("gone");
    const Prefs::Values written = Prefs::all();

    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::all(), written);
    EXPECT_EQ(written.size(), 6u);
    EXPECT_EQ(Prefs::get_int("digits", -1), -1);

    Prefs::erase_all();
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_TRUE(Prefs::all().empty());
}

// A kill after the log was deleted by something else loses nothing that a focus loss or a later frame saw.
TEST_F(PrefsTest, ALogDeletedBehindTheGamesBackLosesNoMoreThanTheLastCheckpoint) {
    struct Case {
        const char* name;
        std::function<void()> moment;
        int later_commits;
    };
    const Case cases[] = {
        {"focus lost, then the log deleted",
         [&] {
             set_focus(false);
             std::filesystem::remove(folder / "prefs.db-wal");
         },
         0},
        {"the log deleted, then a commit",
         [&] {
             std::filesystem::remove(folder / "prefs.db-wal");
             Prefs::set_int("later", Prefs::get_int("later") + 1);
             Prefs::commit();
         },
         1},
        {"the log deleted, then a frame that changes nothing",
         [&] {
             std::filesystem::remove(folder / "prefs.db-wal");
             Prefs::commit();
         },
         0},
    };
    for (const auto& [name, moment, later_commits] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(reopen(), Status::ok);
        const int coins = Prefs::get_int("coins"), later = Prefs::get_int("later");
        Prefs::close();
        const pid_t game = fork();
        if (game == 0) {
            Prefs::open(folder.path());
            for (int commit = 0; commit < 20; ++commit) {
                Prefs::set_int("coins", Prefs::get_int("coins") + 1);
                Prefs::commit();
            }
            moment();
            set_focus(true);
            std::_Exit(0);  // as a kill would: nothing is closed
        }
        waitpid(game, nullptr, 0);
        ASSERT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), coins + 20);
        EXPECT_EQ(Prefs::get_int("later"), later + later_commits);
    }
}

TEST_F(PrefsTest, AFileReplacedOrWrittenOverWhileTheGameRunsGetsAllThatWasPlayed) {
    // Another save, on more pages than one commit writes, put in place by a rename or copied over the same file.
    Prefs::Values other{{"coins", 1}};
    for (int key = 0; key < 400; ++key) other.emplace(fmt::format("cheat-{}", key), key);
    const std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>> replacements[] = {
        {"renamed", [](const fs::path& from, const fs::path& to) { fs::rename(from, to); }},
        {"copied", [](const fs::path& from, const fs::path& to) {
             fs::copy_file(from, to, fs::copy_options::overwrite_existing);
         }}};
    for (const auto& [how, replace] : replacements) {
        SCOPED_TRACE(how);
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::erase_all();
        Prefs::set_int("coins", 5);
        Prefs::checkpoint();
        Prefs::set_int("gems", 1);
        Prefs::commit();
        PrefsFile::create(folder / "other.db", other);
        replace(folder / "other.db", folder / "prefs.db");
        Prefs::set_int("gems", 2);
        Prefs::commit();
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::all(), (Prefs::Values{{"coins", 5}, {"gems", 2}}));
    }
}

// An older save put in place between two frames: whatever comes after it, the game ends with all that was played,
// and the older save lies beside it.
TEST_F(PrefsTest, ASaveReplacedWhileTheGameRunsIsKeptBesideAllThatWasPlayed) {
    const std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>> replacements[] = {
        {"renamed", [](const fs::path& from, const fs::path& to) { fs::rename(from, to); }},
        {"copied", [](const fs::path& from, const fs::path& to) {
             fs::copy_file(from, to, fs::copy_options::overwrite_existing);
         }}};
    struct Case {
        const char* name;
        std::function<void()> after;
        bool is_closed;
        int gems;
    };
    const Case cases[] = {
        {"then the game is closed", [] {}, true, 0},
        {"then a frame that changes nothing, and a kill", [] { Prefs::commit(); }, false, 0},
        {"then focus lost, and a kill", [] { set_focus(false); }, false, 0},
        {"then focus lost, a frame that changes something, and the game closed",
         [] {
             set_focus(false);
             set_focus(true);
             Prefs::set_int("gems", 3);
             Prefs::commit();
         },
         true, 3},
        {"then a scene changed, a frame that changes something, and a kill",
         [] {
             Prefs::checkpoint();
             Prefs::set_int("gems", 3);
             Prefs::commit();
         },
         false, 3},
    };
    for (const auto& [how, replace] : replacements) {
        for (const auto& [name, after, is_closed, gems] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", how, name));
            const TemporaryFolder data;
            ASSERT_EQ(Prefs::open(data.path()).status, Status::ok);
            Prefs::set_int("coins", 1);
            Prefs::close();
            fs::copy_file(data / "prefs.db", data / "older.db");
            const std::string older = *read_small_file(data / "older.db");

            const pid_t game = fork();
            if (game == 0) {
                Prefs::open(data.path());
                Prefs::set_int("coins", 7);
                Prefs::checkpoint();  // the file holds more than the older save now
                Prefs::set_int("weapon", 1);
                Prefs::commit();
                replace(data / "older.db", data / "prefs.db");
                after();
                if (is_closed) shut_down();
                std::_Exit(0);  // as a kill would, when the game is not closed: nothing more is written
            }
            waitpid(game, nullptr, 0);
            ASSERT_EQ(Prefs::open(data.path()).status, Status::ok);
            EXPECT_EQ(Prefs::get_int("coins"), 7);
            EXPECT_EQ(Prefs::get_int("weapon"), 1);
            EXPECT_EQ(Prefs::get_int("gems"), gems);
            EXPECT_EQ(read_small_file(data / "prefs.db.replaced-1"), older);
            Prefs::close();
        }
    }
}

// However large the store grows, the file that the game moved its log into stays its own, rather than being kept aside
// as a stranger's at each checkpoint.
TEST_F(PrefsTest, ALargeStoreStaysTheGamesOwnAfterEachCheckpoint) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_text("notes", std::string(5 << 20, 'n'));
    for (int coins = 1; coins <= 3; ++coins) {
        Prefs::set_int("coins", coins);
        Prefs::checkpoint();
    }
    ASSERT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 3);
    EXPECT_FALSE(is_present(folder / "prefs.db.replaced-1"));
}

// A game killed while it wrote a file leaves no draft beside it once the game has started again.
TEST_F(PrefsTest, ADraftOfAKilledGameIsRemovedAtTheNextStart) {
    const auto expect_no_draft = [&](const std::string& when) {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path() << when;
        }
    };
    // Half-written drafts of both files, with logs, beside a save that reads and beside one that does not: a start
    // writes the copy anew only after a sound save, and the store's file only after a damaged one.
    for (const bool is_save_sound : {true, false}) {
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", 5);
        ASSERT_EQ(reopen(), Status::ok);  // and the copy of a sound start
        Prefs::close();
        const std::string half = read_small_file(folder / "prefs.db")->substr(0, 3000);
        for (const char* draft : {"prefs.db.new", "prefs.db.new-wal", "prefs.copy.db.new", "prefs.copy.db.new-wal"}) {
            ASSERT_TRUE(replace_file(folder / draft, half));
        }
        if (!is_save_sound) {
            ASSERT_TRUE(replace_file(folder / "prefs.db", "damaged"));
        }
        EXPECT_EQ(reopen(), is_save_sound ? Status::ok : Status::restored);
        EXPECT_EQ(Prefs::get_int("coins"), 5);
        Prefs::close();
        expect_no_draft(is_save_sound ? " beside a sound save" : " beside a damaged save");
    }

    std::mt19937 random(2);
    for (int round = 0; round < 20; ++round) {
        {
            const OtherProcess writer([&] { Prefs::open(folder.path()); },
                                      [&] {
                                          fs::remove(folder / "prefs.db");  // every commit writes a whole new file
                                          Prefs::set_int("coins", Prefs::get_int("coins") + 1);
                                          Prefs::commit();
                                      });
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        }
        ASSERT_NE(reopen(), Status::refused);
        Prefs::close();
        expect_no_draft(fmt::format(" in round {}", round));
    }
}

// Two copies of one save: this game's, and another played on from the same file elsewhere, whose file and log a sync
// tool brings in, apart or together, while the game runs or while it is closed. The game replays only a log begun on
// the very file beside it, keeps aside only what it did not write, and holds what was played wherever that still lies.
TEST_F(PrefsTest, OnlyALogBegunOnTheFileBesideItIsEverReplayed) {
    const TemporaryFolder elsewhere;
    const std::string ancestor = play_another_copy(elsewhere.path(), [] {
        Prefs::checkpoint();
        Prefs::set_int("coins", 200);
        Prefs::commit();  // and killed: its log stays
    });
    const std::string their_file = bytes_of(elsewhere / "prefs.db"), their_log = bytes_of(elsewhere / "prefs.db-wal");
    ASSERT_GT(their_log.size(), 32u);
    const Prefs::Values ours{{"coins", 7}, {"gems", 3}, {"weapon", 1}}, theirs{{"coins", 200}, {"other", 1}};

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> while_running, while_closed;
        bool is_killed;
        Prefs::Values held;
        std::optional<Prefs::Values> kept;  // what the kept copy reads as, with its log
    };
    const auto file_in = [&](const fs::path& data) { ASSERT_TRUE(replace_file(data / "prefs.db", their_file)); };
    const auto log_in = [&](const fs::path& data) { ASSERT_TRUE(replace_file(data / "prefs.db-wal", their_log)); };
    const auto log_over = [&](const fs::path& data) {
        std::ofstream(data / "prefs.db-wal", std::ios::binary | std::ios::in | std::ios::out) << their_log;
    };
    const auto nothing = [](const fs::path&) {};
    const Case cases[] = {
        {"its log renamed in alone, then the game closed", log_in, nothing, false, ours, std::nullopt},
        {"its log renamed in alone, then a kill", log_in, nothing, true, ours, std::nullopt},
        {"its log written over the game's, then a kill", log_over, nothing, true, ours, std::nullopt},
        {"its file renamed in, then its log after the next frame, which joins the copy kept, then a kill",
         [&](const fs::path& data) {
             file_in(data);
             Prefs::commit();
             log_in(data);
         },
         nothing, true, ours, theirs},
        {"its file and then its log renamed in, then the game closed",
         [&](const fs::path& data) {
             file_in(data);
             log_in(data);
         },
         nothing, false, ours, theirs},
        {"its log put beside the game's file while the game is closed", nothing, log_in, false, ours, std::nullopt},
        {"its file and then its log put in while the game is closed", nothing,
         [&](const fs::path& data) {
             file_in(data);
             log_in(data);
         },
         false, theirs, std::nullopt},
    };
    for (const auto& [name, while_running, while_closed, is_killed, held, kept] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        ASSERT_TRUE(replace_file(data / "prefs.db", ancestor));
        play_apart([&] {
            Prefs::open(data.path());
            Prefs::set_int("coins", 7);
            Prefs::checkpoint();
            Prefs::set_int("weapon", 1);
            Prefs::commit();
            while_running(data.path());
            Prefs::set_int("gems", 3);
            Prefs::commit();
            if (!is_killed) Prefs::close();
        });
        if (!is_killed) {
            EXPECT_FALSE(is_present(data / "prefs.db-wal")) << "a quit leaves the file alone";
        }
        while_closed(data.path());
        ASSERT_EQ(Prefs::open(data.path()).status, Status::ok);
        EXPECT_EQ(Prefs::all(), held);
        Prefs::close();
        if (kept) {
            EXPECT_EQ(PrefsFile::read(data / "prefs.db.replaced-1"), *kept);
        } else {
            EXPECT_FALSE(is_present(data / "prefs.db.replaced-1"));
        }
    }
}

// A kill in the frame after another file took the store's name, before the game has seen it: the game's log is not
// replayed onto that file, which is no damage, and it is read as it stands.
TEST_F(PrefsTest, AKillBeforeTheGameSeesAnotherFileLeavesThatFileWhole) {
    ASSERT_EQ(reopen(), Status::ok);
    for (int key = 0; key < 50; ++key) Prefs::set_text(fmt::format("other-{}", key), std::string(300, 'o'));
    Prefs::close();
    fs::rename(folder / "prefs.db", folder / "other.db");
    const Prefs::Values other = PrefsFile::read(folder / "other.db");
    play_apart([&] {
        Prefs::open(folder.path());
        Prefs::set_int("coins", 7);
        Prefs::checkpoint();
        for (int key = 0; key < 50; ++key) Prefs::set_int(fmt::format("mine-{}", key), key);
        Prefs::commit();
        fs::rename(folder / "other.db", folder / "prefs.db");
    });
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::all(), other);
    EXPECT_EQ(take_notices(), std::vector<NoticeKind>{});
}

// What the game wrote itself is never kept aside as another's, however it comes to look different.
TEST_F(PrefsTest, TheGamesOwnFileIsNeverKeptAside) {
    struct Case {
        const char* name;
        std::function<void()> before_start, while_running;
    };
    const auto write_older_form = [&] {
        // As the game wrote its store before its logs named their file: no log at all in the file's header.
        fs::remove(folder / "prefs.db");
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database,
                               "PRAGMA journal_mode = OFF; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT "
                               "ROWID; INSERT INTO prefs VALUES ('coins', 5)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    };
    const Case cases[] = {
        {"a store of the older form", write_older_form, [] {}},
        {"its time of change touched", [] {},
         [&] {
             const auto touched = fs::last_write_time(folder / "prefs.db") - std::chrono::hours(30);
             fs::last_write_time(folder / "prefs.db", touched);
         }},
        {"a copy of its own bytes renamed in", [] {},
         [&] {
             fs::copy_file(folder / "prefs.db", folder / "same.db");
             fs::rename(folder / "same.db", folder / "prefs.db");
         }},
        {"an older file of its own put back, as a backup restores it", [] {},
         [&] {
             Prefs::checkpoint();
             fs::copy_file(folder / "prefs.db", folder / "older.db");
             Prefs::set_int("gems", 7);
             Prefs::commit();
             Prefs::checkpoint();
             fs::rename(folder / "older.db", folder / "prefs.db");
         }},
        {"a checkpoint that the disk stops half way", [] {},
         [&] {
             for (int key = 0; key < 30; ++key) Prefs::set_text(fmt::format("page-{}", key), std::string(3000, 'p'));
             Prefs::commit();
             rlimit before{};
             getrlimit(RLIMIT_FSIZE, &before);
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit a_little{static_cast<rlim_t>(fs::file_size(folder / "prefs.db")) + 8192, before.rlim_max};
             setrlimit(RLIMIT_FSIZE, &a_little);
             Prefs::checkpoint();
             setrlimit(RLIMIT_FSIZE, &before);
             take_notices();
         }},
    };
    for (const auto& [name, before_start, while_running] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::erase_all();
        Prefs::set_int("coins", 5);
        Prefs::close();
        before_start();
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("gems", 1);
        Prefs::commit();
        while_running();
        Prefs::set_int("gems", 2);
        Prefs::commit();
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), 5);
        EXPECT_EQ(Prefs::get_int("gems"), 2);
        Prefs::close();
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().find("replaced") != std::string::npos) kept.push_back(entry.path());
        }
        EXPECT_EQ(kept, std::vector<fs::path>{});
        for (const fs::path& copy : kept) fs::remove(copy);  // so that each case shows its own
    }
}

// A tool that puts its copy back again and again, beside many copies that an earlier game kept: only the newest few
// are kept, the newest of all among them, each numbered past all those before it, and each is said on stderr.
TEST_F(PrefsTest, OnlyTheNewestCopiesKeptAsideStay) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::copy_file(folder / "prefs.db", folder / "older.db");
    constexpr int earlier = 300;
    for (int number = 1; number <= earlier; ++number) {
        ASSERT_TRUE(replace_file(folder / fmt::format("prefs.db.replaced-{}", number), "kept by an earlier game"));
    }
    const auto count_kept = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            count += entry.path().filename().string().starts_with("prefs.db.replaced");
        }
        return count;
    };
    constexpr int kept_copies = 5;  // as the docs say
    ASSERT_EQ(reopen(), Status::ok);
    EXPECT_EQ(count_kept(), kept_copies) << "thinned as the game starts, not in the frame that keeps the next";
    testing::internal::CaptureStderr();
    constexpr int restores = 12;
    for (int restore = 1; restore <= restores; ++restore) {
        Prefs::set_int("coins", 1 + restore);
        Prefs::checkpoint();
        fs::copy_file(folder / "older.db", folder / "restored.db");
        fs::rename(folder / "restored.db", folder / "prefs.db");
        Prefs::commit();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 1 + restores);
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("prefs.db.replaced")) kept.insert(entry.path().filename());
    }
    std::set<std::string> newest;
    for (int number = earlier + restores - kept_copies + 1; number <= earlier + restores; ++number) {
        newest.insert(fmt::format("prefs.db.replaced-{}", number));
    }
    EXPECT_EQ(kept, newest);
    EXPECT_EQ(PrefsFile::read(folder / *newest.rbegin()), (Prefs::Values{{"coins", 1}}));
    EXPECT_NE(said.find(fmt::format("prefs.db.replaced-{}", earlier + restores)), std::string::npos) << said;
}

// Names left by hand past any number that the game could reach, and names that are no numbers: each copy that the
// game keeps is numbered past the largest, the bound holds, and names that the game never makes are left alone.
TEST_F(PrefsTest, KeptCopiesStayBoundedPastAnyNumberLeftByHand) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::copy_file(folder / "prefs.db", folder / "older.db");
    const std::vector<std::string> odd_names = {"-0", "0", "007", "abc", "-5", "+5", "12x"};
    for (const std::string largest : {"2147483647", "4294967295", "99999999999999999999"}) {
        SCOPED_TRACE(largest);
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.db.replaced")) fs::remove(entry.path());
        }
        for (const std::string& name : odd_names) {
            ASSERT_TRUE(replace_file(folder / ("prefs.db.replaced-" + name), "left by hand"));
        }
        ASSERT_TRUE(replace_file(folder / ("prefs.db.replaced-" + largest), "left by hand"));
        ASSERT_EQ(reopen(), Status::ok);
        testing::internal::CaptureStderr();
        for (int restore = 1; restore <= 8; ++restore) {
            Prefs::set_int("coins", 1 + restore);
            Prefs::checkpoint();
            fs::copy_file(folder / "older.db", folder / "restored.db");
            fs::rename(folder / "restored.db", folder / "prefs.db");
            Prefs::commit();
        }
        testing::internal::GetCapturedStderr();
        std::set<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.replaced-"))
                kept.insert(name.substr(std::string("prefs.db.replaced-").size()));
        }
        for (const std::string& name : odd_names) EXPECT_EQ(kept.erase(name), 1u) << name;
        EXPECT_EQ(kept.size(), 5u) << testing::PrintToString(kept);
        for (const std::string& number : kept) {
            EXPECT_TRUE(number.size() > largest.size() || (number.size() == largest.size() && number > largest))
                << number;
            EXPECT_EQ(PrefsFile::read(folder / ("prefs.db.replaced-" + number)), (Prefs::Values{{"coins", 1}}));
        }
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), 9);
    }
}

// Copies that the player removed leave gaps in the numbers: an older copy still goes only when five newer ones stay.
TEST_F(PrefsTest, AKeptCopyGoesOnlyWhenFiveNewerStay) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    for (const int number : {1, 5, 9}) {
        PrefsFile::create(folder / fmt::format("prefs.db.replaced-{}", number), {{"copy", number}});
    }
    ASSERT_EQ(reopen(), Status::ok);
    testing::internal::CaptureStderr();
    const auto put_theirs_in_place = [&](int coins) {
        PrefsFile::create(folder / "theirs.db", {{"coins", coins}});
        fs::rename(folder / "theirs.db", folder / "prefs.db");
        Prefs::set_int("gems", coins);
        Prefs::commit();
    };
    const auto kept = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.replaced-"))
                names.insert(name.substr(std::string("prefs.db.replaced-").size()));
        }
        return names;
    };
    put_theirs_in_place(40);
    EXPECT_EQ(kept(), (std::set<std::string>{"1", "5", "9", "10"}));
    put_theirs_in_place(41);
    EXPECT_EQ(kept(), (std::set<std::string>{"1", "5", "9", "10", "11"}));
    put_theirs_in_place(42);
    EXPECT_EQ(kept(), (std::set<std::string>{"5", "9", "10", "11", "12"}));
    testing::internal::GetCapturedStderr();
}

// A name that is taken, though by nothing that can be read, is never written over: the copy goes to the next.
TEST_F(PrefsTest, AKeptCopyNeverTakesATakenName) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::copy_file(folder / "prefs.db", folder / "older.db");
    fs::create_symlink("nowhere", folder / "prefs.db.replaced-1");
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 2);
    Prefs::checkpoint();
    fs::rename(folder / "older.db", folder / "prefs.db");
    Prefs::commit();
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db.replaced-1"));
    EXPECT_EQ(PrefsFile::read(folder / "prefs.db.replaced-2"), (Prefs::Values{{"coins", 1}}));
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 2);
}

// A store that is a link into another folder stays one: the game writes, logs and keeps copies beside its target.
TEST_F(PrefsTest, AStoreThatIsALinkStaysOne) {
    const TemporaryFolder synced;
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::rename(folder / "prefs.db", synced / "save.db");
    fs::create_symlink(synced / "save.db", folder / "prefs.db");
    fs::copy_file(synced / "save.db", synced / "older.db");

    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 2);
    Prefs::checkpoint();
    const auto written = identity_of(synced / "save.db");
    for (int gems = 1; gems <= 3; ++gems) {
        Prefs::set_int("gems", gems);
        Prefs::commit();
    }
    EXPECT_EQ(identity_of(synced / "save.db"), written) << "an ordinary commit goes to the log beside the target";
    EXPECT_TRUE(is_present(synced / "save.db-wal"));
    fs::rename(synced / "older.db", synced / "save.db");
    Prefs::commit();
    Prefs::close();

    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db"));
    EXPECT_EQ(PrefsFile::read(synced / "save.db"), (Prefs::Values{{"coins", 2}, {"gems", 3}}));
    EXPECT_EQ(PrefsFile::read(synced / "save.db.replaced-1"), (Prefs::Values{{"coins", 1}}));
    EXPECT_FALSE(is_present(synced / "save.db-wal"));
}

// A folder whose names cannot be read or synced, only written: that is no failed write, and nothing is kept aside.
// Played by another user where the test runs as root, whom no mode stops.
TEST_F(PrefsTest, AFolderThatCannotBeSyncedMakesNoCopies) {
    constexpr uid_t nobody = 65534;
    const bool as_root = getuid() == 0;
    if (as_root) {
        ASSERT_EQ(chown(folder.path().c_str(), nobody, nobody), 0);
    }
    ASSERT_EQ(chmod(folder.path().c_str(), 0300), 0);
    int status = -1;
    const pid_t game = fork();
    if (game == 0) {
        if (as_root && (setgid(nobody) != 0 || setuid(nobody) != 0)) std::_Exit(2);
        int said = 0;
        Log::listen([&](Log::Level, std::string_view line) { said += line.find("cannot be synced") != line.npos; });
        if (!Prefs::open(folder.path())) std::_Exit(3);
        for (int frame = 1; frame <= 30; ++frame) {
            Prefs::set_int("coins", frame);
            frame % 10 == 0 ? Prefs::checkpoint() : Prefs::commit();
        }
        std::_Exit(Prefs::take_notice() ? 4 : said != 1 ? 5 : 0);
    }
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0700), 0);
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("replaced"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 30);
}

TEST_F(PrefsTest, ANumberBeyond32BitsReadsWholeAsTextAndAsAbsentForAWholeNumber) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(database, "UPDATE prefs SET value = 1099511627781; INSERT INTO prefs VALUES ('low', -2147483649)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);
    ASSERT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins", -1), -1);
    EXPECT_EQ(Prefs::find_text("coins"), "1099511627781");
    EXPECT_EQ(Prefs::find_text("low"), "-2147483649");
}

TEST_F(PrefsTest, AKilledWriterLeavesWholePairs) {
    const auto write_pair = [&] {
        if (Prefs::all().empty()) Prefs::open(folder.path());
        const int next = Prefs::get_int("price") + 1;
        Prefs::set_int("price", next);
        Prefs::set_text("padding", std::string(next % 7 * 3000, 'x'));  // spreads the pair over several pages
        Prefs::set_int("goods", next);
        Prefs::commit();
    };
    std::mt19937 random(1);
    int reached = 0;
    for (int round = 0; round < 40 || reached == 0; ++round) {
        {
            const OtherProcess writer([] {}, write_pair);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
        }
        ASSERT_EQ(reopen(), Status::ok);
        ASSERT_EQ(Prefs::get_int("price"), Prefs::get_int("goods"));
        ASSERT_GE(Prefs::get_int("price"), reached);
        reached = Prefs::get_int("price");
        Prefs::close();
    }
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheCopyRestored) {
    reopen();
    Prefs::set_int("coins", 5);
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return ""; },
        [](std::string) { return "not a database at all"; },
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(4096, 64, 64, '\xff'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", 6);
        Prefs::close();
        const std::string damaged = damage(*read_small_file(folder / "prefs.db"));
        replace_file(folder / "prefs.db", damaged);

        EXPECT_EQ(reopen(), Status::restored);
        EXPECT_EQ(Prefs::get_int("coins"), 5);
        EXPECT_EQ(take_notices(), std::vector{NoticeKind::restored});
        EXPECT_EQ(read_small_file(folder / ("prefs.db.damaged-" + std::to_string(number))), damaged);
    }
}

TEST_F(PrefsTest, WithoutASoundCopyANewSaveIsBegun) {
    replace_file(folder / "prefs.db", "damaged");
    replace_file(folder / "prefs.copy.db", "damaged too");
    EXPECT_EQ(reopen(), Status::started_afresh);
    EXPECT_EQ(take_notices(), std::vector{NoticeKind::started_afresh});
    Prefs::set_int("coins", 1);
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 1);
}

TEST_F(PrefsTest, WritesToAFullDiskAreReportedOnceAndMadeUpLater) {
    for (int run = 1; run <= 3; ++run) {  // with no file yet, with a new one, with one that has had a log
        Prefs::close();
        Status status;
        {
            const FullDisk full_disk;
            status = reopen();
            Prefs::set_int("coins", Prefs::get_int("coins") + 1);
            Prefs::commit();
            Prefs::commit();
        }
        EXPECT_EQ(status, Status::ok);
        EXPECT_EQ(take_notices(), std::vector{NoticeKind::write_failing});
        // Tried again within a few seconds of frames, not in each.
        std::vector<NoticeKind> later;
        for (int frame = 0; frame < 240 && later.empty(); ++frame) {
            Prefs::commit();
            later = take_notices();
        }
        EXPECT_EQ(later, std::vector{NoticeKind::write_recovered});
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), run);
    }
}

/// Counts the drafts of a whole file made in a folder while it lives.
class DraftCount {
public:
    explicit DraftCount(const fs::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Removals too, or the system would fold the makings that follow one another into one.
        inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_DELETE);
    }
    ~DraftCount() { ::close(watch_); }
    int made() {
        alignas(inotify_event) char events[1 << 14];
        for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->mask & IN_CREATE && std::string_view(event->name) == "prefs.db.new") ++made_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return made_;
    }

private:
    int watch_, made_ = 0;
};

// A disk with room for the log but for no whole file, as a nearly full one: every purchase and every commit stays in
// the game's own log, which the next start replays, whether the game is killed or quits; a whole file is tried now and
// then, and its draft never stays to hold the room.
TEST_F(PrefsTest, WhereNoWholeFileFitsTheCommitsGoOnToTheLog) {
    constexpr int most_bytes =
        96 << 10;  // of any file: less than a whole store, room for the log of a few dozen frames
    for (const bool is_killed : {true, false}) {
        SCOPED_TRACE(is_killed ? "killed" : "quit");
        Prefs::close();
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        ASSERT_EQ(reopen(), Status::ok);
        for (int key = 0; key < 400; ++key) Prefs::set_text(fmt::format("pad{}", key), std::string(300, 'x'));
        Prefs::checkpoint();
        ASSERT_GT(fs::file_size(folder / "prefs.db"), static_cast<std::uintmax_t>(most_bytes));
        Prefs::close();
        const int status = play_apart([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{most_bytes, most_bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            DraftCount drafts(folder.path());
            if (Prefs::open(folder.path()).status != Status::ok) std::_Exit(2);
            for (int frame = 1; frame <= 20; ++frame) {
                Prefs::set_int("coins", frame);
                if (frame % 2 == 0) Prefs::request_checkpoint();  // a purchase
                Prefs::commit();
                if (is_present(folder / "prefs.db.new")) std::_Exit(3);
            }
            if (Prefs::take_notice()) std::_Exit(4);  // nothing was at risk
            if (drafts.made() > 1) std::_Exit(5);
            if (!is_killed) Prefs::close();
            std::_Exit(0);
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), 20);
        EXPECT_EQ(Prefs::get_text("pad399"), std::string(300, 'x'));
        // With room again, the log goes into a whole file, and nothing stays beside it once the game has quit.
        Prefs::set_int("coins", 21);
        Prefs::close();
        EXPECT_FALSE(is_present(folder / "prefs.db-wal"));
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), 21);
    }
}

// Another copy's log that comes in while no whole file fits makes way for the game's own: it is kept aside where it
// reads with the file in place, which takes no room, and every commit of the game's reaches its own log.
TEST_F(PrefsTest, WhereNoWholeFileFitsAnotherCopysLogMakesWayForTheGamesOwn) {
    constexpr int most_bytes = 96 << 10;
    ASSERT_EQ(reopen(), Status::ok);
    for (int key = 0; key < 400; ++key) Prefs::set_text(fmt::format("pad{}", key), std::string(300, 'x'));
    Prefs::close();
    const TemporaryFolder elsewhere;
    play_another_copy(elsewhere.path(), [] { Prefs::commit(); });
    const std::string their_log = bytes_of(elsewhere / "prefs.db-wal");
    ASSERT_GT(fs::file_size(folder / "prefs.db"), static_cast<std::uintmax_t>(most_bytes));
    const int status = play_apart([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{most_bytes, most_bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (Prefs::open(folder.path()).status != Status::ok) std::_Exit(2);
        for (int frame = 1; frame <= 20; ++frame) {
            Prefs::set_int("coins", frame);
            if (frame == 8 && !replace_file(folder / "prefs.db-wal", their_log)) std::_Exit(3);
            Prefs::commit();
        }
        std::_Exit(Prefs::take_notice() ? 4 : 0);  // and killed
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 20);
    EXPECT_EQ(Prefs::get_text("pad399"), std::string(300, 'x'));
    EXPECT_TRUE(is_present(folder / "prefs.db.replaced-1-wal"));
    if (is_present(folder / "prefs.db.replaced-1")) {
        EXPECT_EQ(PrefsFile::read(folder / "prefs.db.replaced-1").at("coins"), Prefs::Value(100));
    } else {
        ADD_FAILURE() << "nothing was kept";
    }
}

// A folder that a backup tool leaves read-only while the game runs, its files still writable: no new name can be made
// in it, so no whole file, yet every commit reaches the log and the next start holds it. Played as a user who is not
// root, whom the folder's mode binds.
TEST_F(PrefsTest, AFolderMadeReadOnlyWhileTheGameRunsKeepsEveryCommit) {
    constexpr uid_t nobody = 65534;
    const bool is_root = geteuid() == 0;
    if (is_root) {
        ASSERT_EQ(chown(folder.path().c_str(), nobody, nobody), 0);
    }
    const int status = play_apart([&] {
        if (is_root && (setgid(nobody) != 0 || setuid(nobody) != 0)) std::_Exit(2);
        if (Prefs::open(folder.path()).status != Status::ok) std::_Exit(3);
        for (int frame = 1; frame <= 3; ++frame) {
            Prefs::set_int("coins", frame);
            Prefs::checkpoint();  // a purchase, or a scene change
        }
        if (chmod(folder.path().c_str(), 0500) != 0) std::_Exit(4);
        for (int frame = 4; frame <= 9; ++frame) {
            Prefs::set_int("coins", frame);
            if (frame % 3 == 0) Prefs::request_checkpoint();
            Prefs::commit();
        }
        if (Prefs::take_notice()) std::_Exit(5);
        Prefs::close();
        std::_Exit(chmod(folder.path().c_str(), 0700) == 0 ? 0 : 6);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 9);
}

/// The calls that strace sees this process make while it lives, once it has attached; empty where it cannot attach.
class OwnCalls {
public:
    explicit OwnCalls(const char* calls) {
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        const std::string self = std::to_string(getpid()), output = (trace_ / "calls").string();
        tracer_ = fork();
        if (tracer_ == 0) {
            execlp("strace", "strace", "-y", "-qq", "-e", calls, "-o", output.c_str(), "-p", self.c_str(), nullptr);
            std::_Exit(127);
        }
        for (int wait = 0; wait < 500 && !is_traced(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~OwnCalls() { end(); }
    static bool is_traced() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("TracerPid:")) return std::stoi(line.substr(10)) != 0;
        }
        return false;
    }
    /// Detaches, and gives the calls seen, one a line.
    std::vector<std::string> end() {
        if (tracer_ > 0) {
            kill(tracer_, SIGINT);
            waitpid(tracer_, nullptr, 0);
            tracer_ = 0;
        }
        std::vector<std::string> lines;
        std::ifstream file(trace_ / "calls");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

private:
    TemporaryFolder trace_;
    pid_t tracer_ = 0;
};

// A power cut at any moment leaves the old file or the new one whole, and the name where the game last put it: the new
// file is on the disk before it takes the store's name, and the folder's names are after.
TEST_F(PrefsTest, ANewFileIsOnTheDiskBeforeItTakesTheNameAndTheFolderAfter) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::commit();
    std::vector<std::string> calls;
    {
        OwnCalls seen("trace=fsync,fdatasync,rename,renameat,renameat2");
        if (!OwnCalls::is_traced()) GTEST_SKIP() << "strace cannot follow this process here";
        Prefs::set_int("coins", 2);
        Prefs::checkpoint();
        calls = seen.end();
    }
    const std::string draft = (folder / "prefs.db.new").string(), name = (folder / "prefs.db").string();
    const auto swap = std::ranges::find_if(calls, [&](const std::string& call) {
        return call.starts_with("rename") && call.find('"' + draft + '"') != call.npos &&
               call.find('"' + name + '"') != call.npos;
    });
    ASSERT_NE(swap, calls.end()) << testing::PrintToString(calls);
    const auto syncs_of = [](const std::string& path) {
        return [=](const std::string& call) {
            return (call.starts_with("fsync(") || call.starts_with("fdatasync(")) &&
                   call.find('<' + path + ">)") != call.npos && call.ends_with("= 0");
        };
    };
    EXPECT_TRUE(std::any_of(calls.begin(), swap, syncs_of(draft))) << testing::PrintToString(calls);
    EXPECT_TRUE(std::any_of(swap, calls.end(), syncs_of(folder.path().string()))) << testing::PrintToString(calls);
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 2);
}

TEST_F(PrefsTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const OtherProcess first([&] { Prefs::open(folder.path()); }, [] { pause(); });
        const auto result = Prefs::open(folder.path());
        EXPECT_EQ(result.status, Status::refused);
        EXPECT_NE(result.message.find("already running"), std::string::npos);
    }
    EXPECT_EQ(reopen(), Status::ok);
}

// A link at the store's name that a tool replaces by a plain file, or points at another file, while the game runs:
// what lies there now is a file put in place of the store, kept aside, and the next start holds all that was played.
TEST_F(PrefsTest, ALinkReplacedOrPointedElsewhereWhileTheGameRunsLosesNothing) {
    enum class Change { replaced_by_a_file, pointed_elsewhere, pointed_into_a_missing_folder };
    for (const Change change :
         {Change::replaced_by_a_file, Change::pointed_elsewhere, Change::pointed_into_a_missing_folder}) {
        SCOPED_TRACE(static_cast<int>(change));
        const bool is_pointed_elsewhere = change == Change::pointed_elsewhere;
        const TemporaryFolder synced, stranger;
        Prefs::close();
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", 1);
        Prefs::close();
        fs::rename(folder / "prefs.db", synced / "save.db");
        fs::create_symlink(synced / "save.db", folder / "prefs.db");
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", 2);
        Prefs::commit();
        {
            Prefs::Values theirs{{"coins", 40}};
            PrefsFile::create(stranger / "save.db", theirs);
        }
        fs::remove(folder / "prefs.db");
        if (is_pointed_elsewhere) {
            fs::create_symlink(stranger / "save.db", folder / "prefs.db");
        } else if (change == Change::pointed_into_a_missing_folder) {
            fs::create_symlink(stranger / "unmounted" / "save.db", folder / "prefs.db");
        } else {
            fs::copy_file(stranger / "save.db", folder / "prefs.db");
        }
        testing::internal::CaptureStderr();
        Prefs::set_int("gems", 3);
        Prefs::commit();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), 2);
        EXPECT_EQ(Prefs::get_int("gems"), 3);
        // The numbers go on from those that this process took before.
        const auto only_kept = [](const fs::path& beside) {
            std::vector<fs::path> kept;
            for (const auto& entry : fs::directory_iterator(beside.parent_path())) {
                if (entry.path().filename().string().starts_with(beside.filename().string() + ".replaced-"))
                    kept.push_back(entry.path());
            }
            EXPECT_EQ(kept.size(), 1u);
            return kept.empty() ? fs::path() : kept.front();
        };
        const fs::path kept = only_kept(is_pointed_elsewhere ? stranger / "save.db" : folder / "prefs.db");
        if (change == Change::pointed_into_a_missing_folder) {
            EXPECT_TRUE(fs::is_symlink(kept)) << "the link itself is kept";
        } else {
            EXPECT_EQ(PrefsFile::read(kept), (Prefs::Values{{"coins", 40}}));
        }
        EXPECT_EQ(fs::is_symlink(folder / "prefs.db"), is_pointed_elsewhere);
        EXPECT_FALSE(is_present(synced / "save.db-wal")) << "the file left behind keeps no log of the game's";
    }
}

// A save that may not be written, as a backup restores it, in a folder that may: the game is not stopped from saving,
// for it never writes the file in place. Played by another user where the test runs as root, whom no mode stops.
TEST_F(PrefsTest, ASaveThatMayNotBeWrittenIsWrittenAnew) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::permissions(folder / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    constexpr uid_t someone_else = 65534;
    if (getuid() == 0) {
        for (const auto& entry : fs::directory_iterator(folder.path()))
            ASSERT_EQ(chown(entry.path().c_str(), someone_else, someone_else), 0);
        ASSERT_EQ(chown(folder.path().c_str(), someone_else, someone_else), 0);
    }
    EXPECT_EQ(play_apart([&] {
                  if (getuid() == 0 && (setresgid(someone_else, someone_else, someone_else) != 0 ||
                                        setresuid(someone_else, someone_else, someone_else) != 0)) {
                      std::_Exit(1);
                  }
                  Prefs::open(folder.path());
                  Prefs::set_int("coins", 2);
                  Prefs::commit();
                  Prefs::set_int("gems", 3);
                  Prefs::commit();
                  std::_Exit(take_notices().empty() ? 0 : 2);  // killed, with no word of a failed write
              }),
              0);
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 2);
    EXPECT_EQ(Prefs::get_int("gems"), 3);
}

// Two data folders whose stores link to one file: the second game is refused, as on one folder.
TEST_F(PrefsTest, ASecondCopyOnAFolderLinkedToTheSameFileIsRefused) {
    const TemporaryFolder other;
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::close();
    fs::create_symlink(folder / "prefs.db", other / "prefs.db");
    {
        const OtherProcess first([&] { Prefs::open(folder.path()); }, [] { pause(); });
        const auto result = Prefs::open(other.path());
        EXPECT_EQ(result.status, Status::refused);
        EXPECT_NE(result.message.find("already running"), std::string::npos) << result.message;
    }
    EXPECT_EQ(Prefs::open(other.path()).status, Status::ok);
    Prefs::close();
    {
        const OtherProcess first([&] { Prefs::open(other.path()); }, [] { pause(); });
        EXPECT_EQ(reopen(), Status::refused);
    }
    fs::remove(folder / "prefs.db");
    fs::create_symlink("prefs.copy.db", folder / "prefs.db");
    EXPECT_EQ(reopen(), Status::ok) << "a link within the folder takes no second lock on it";
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeIsRefusedByName) {
    replace_file(folder / "file", "");
    const auto result = Prefs::open(folder / "file/data");
    EXPECT_EQ(result.status, Status::refused);
    EXPECT_NE(result.message.find("file/data"), std::string::npos);
}

/// A killed game's log beside the save, whatever the temporary folder is: the start replays it where the save lies, and
/// puts nothing anywhere else.
TEST_F(PrefsTest, AStartReplaysTheLogWithoutATemporaryFolder) {
    const TemporaryFolder elsewhere;
    ASSERT_TRUE(replace_file(elsewhere / "a file", "not a folder"));
    const std::pair<const char*, fs::path> temporary_folders[] = {
        {"missing", elsewhere / "gone"}, {"a file", elsewhere / "a file"}, {"empty", elsewhere / "empty"}};
    fs::create_directory(elsewhere / "empty");
    const std::string before = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    for (const auto& [name, temporary] : temporary_folders) {
        SCOPED_TRACE(name);
        ASSERT_EQ(reopen(), Status::ok);
        const int coins = Prefs::get_int("coins");
        Prefs::close();
        play_apart([&] {
            Prefs::open(folder.path());
            Prefs::set_int("coins", coins + 1);
            Prefs::commit();  // and killed: only the log holds it
        });
        ASSERT_FALSE(PrefsFile::is_log_empty(folder / "prefs.db"));
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, (elsewhere / "empty").c_str(), IN_CREATE | IN_MOVED_TO);
        setenv("TMPDIR", temporary.c_str(), 1);
        const auto result = Prefs::open(folder.path());
        before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", before.c_str(), 1);
        EXPECT_EQ(result.status, Status::ok) << result.message;
        EXPECT_EQ(Prefs::get_int("coins"), coins + 1);
        char event[4096];
        EXPECT_LT(read(watch, event, sizeof(event)), 0) << "something was made outside the data folder";
        ::close(watch);
    }
}

// A file far larger than any save, sparse: at the start and in play, the store reads no more of it than its header,
// sets it aside or keeps it as any other, and plays on.
TEST_F(PrefsTest, AFileOfATerabyteIsNeverReadWhole) {
    constexpr off_t terabyte = off_t{1} << 40;
    const auto grow = [](const fs::path& path) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_EQ(ftruncate(descriptor, terabyte), 0);
        ::close(descriptor);
    };
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    ASSERT_EQ(reopen(), Status::ok);  // and the copy of a sound start
    Prefs::close();
    fs::copy_file(folder / "prefs.db", folder / "grown.db");
    grow(folder / "grown.db");
    // Nothing but zeros: no save at all.
    grow(folder / "prefs.db.zeros");
    fs::rename(folder / "prefs.db.zeros", folder / "prefs.db");
    EXPECT_EQ(reopen(), Status::restored);
    EXPECT_EQ(Prefs::get_int("coins"), 1);
    EXPECT_EQ(fs::file_size(folder / "prefs.db.damaged-1"), static_cast<std::uintmax_t>(terabyte));
    // A save grown to a terabyte: it reads as it stands, and is written anew.
    Prefs::close();
    fs::copy_file(folder / "prefs.db", folder / "grown.db", fs::copy_options::overwrite_existing);
    grow(folder / "grown.db");
    fs::rename(folder / "grown.db", folder / "prefs.db");
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 1);
    Prefs::set_int("coins", 2);
    Prefs::commit();
    EXPECT_LT(fs::file_size(folder / "prefs.db"), 1u << 20);
    // Both put in place while the game runs.
    testing::internal::CaptureStderr();
    for (const int coins : {3, 4}) {
        grow(folder / "incoming.db");
        if (coins == 4) {
            fs::copy_file(folder / "prefs.db", folder / "incoming.db", fs::copy_options::overwrite_existing);
            grow(folder / "incoming.db");
        }
        fs::rename(folder / "incoming.db", folder / "prefs.db");
        Prefs::set_int("coins", coins);
        Prefs::commit();
        EXPECT_EQ(take_notices(), std::vector<NoticeKind>{});
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::get_int("coins"), 4);
    EXPECT_EQ(fs::file_size(folder / "prefs.db.replaced-2"), static_cast<std::uintmax_t>(terabyte));
}

// Two machines began from one synced save: both logs name the same file. Whenever the other's log comes in beside the
// game's own bytes, alone or with its file, even in the moment as the game opens its log or within a checkpoint's
// frame, and also once the game has written its file anew since, it is kept with a copy of the file that it reads
// with, and the game holds all that it played.
TEST_F(PrefsTest, AnotherCopysLogIsKeptWithTheFileThatItReadsWith) {
    const TemporaryFolder elsewhere, other_start;
    // Killed after its commit: its log stays, begun on the same file as the game's.
    const std::string ancestor = play_another_copy(elsewhere.path(), [] { Prefs::commit(); });
    const std::string their_log = bytes_of(elsewhere / "prefs.db-wal");
    const Prefs::Values theirs{{"coins", 100}, {"other", 1}};
    PrefsFile::create(other_start / "prefs.db", {{"coins", 5}});
    const std::string another_save = bytes_of(other_start / "prefs.db");

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> play;  // with the coins set, up to the commit of the gems
        const std::string* start = nullptr;         // the save that the game starts from, when not the one both had
    };
    const auto log_in = [&](const fs::path& data) { ASSERT_TRUE(replace_file(data / "prefs.db-wal", their_log)); };
    // The game writes the file that both had, as the same play on both machines does, and then twenty more, as a long
    // while of play does.
    const auto write_theirs_and_more = [] {
        Prefs::checkpoint();
        Prefs::set_int("coins", 1);
        Prefs::checkpoint();
        for (int coins = 7; coins < 27; ++coins) {
            Prefs::set_int("coins", coins);
            Prefs::checkpoint();
        }
        Prefs::set_int("coins", 7);
        Prefs::commit();
    };
    const Case cases[] = {
        {"its log renamed in",
         [&](const fs::path& data) {
             Prefs::commit();
             log_in(data);
         }},
        {"its file and its log renamed in",
         [&](const fs::path& data) {
             Prefs::commit();
             ASSERT_TRUE(replace_file(data / "prefs.db", ancestor));
             log_in(data);
         }},
        {"its log renamed in as the game opens its own",
         [&](const fs::path& data) {
             const LibraryHook hook(Moment::file_opened, [&] { log_in(data); });
             Prefs::commit();
         }},
        {"its log renamed in within the frame that writes a long log whole",
         [&](const fs::path& data) {
             const auto page = [](int key) { return fmt::format("page-{}", key); };
             for (int key = 0; key < 120; ++key) Prefs::set_text(page(key), std::string(4000, 'p'));
             {
                 const LibraryHook hook(Moment::log_synced, [&] { log_in(data); });
                 Prefs::commit();
             }
             for (int key = 0; key < 120; ++key) Prefs::erase(page(key));
         }},
        {"its log renamed in after the game wrote its file anew",
         [&](const fs::path& data) {
             Prefs::checkpoint();
             log_in(data);
         }},
        {"its log renamed in after the game wrote that file, and many since",
         [&](const fs::path& data) {
             write_theirs_and_more();
             log_in(data);
         },
         &another_save},
        {"its file renamed in after the game wrote that file, and many since; then its log",
         [&](const fs::path& data) {
             write_theirs_and_more();
             ASSERT_TRUE(replace_file(data / "prefs.db", ancestor));  // the game's own bytes, which it writes over
             Prefs::commit();
             log_in(data);
         },
         &another_save},
    };
    for (const auto& [name, play, start] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        ASSERT_TRUE(replace_file(data / "prefs.db", start ? *start : ancestor));
        ASSERT_EQ(Prefs::open(data.path()).status, Status::ok);
        testing::internal::CaptureStderr();
        Prefs::set_int("coins", 7);
        play(data.path());
        Prefs::set_int("gems", 3);
        Prefs::commit();
        Prefs::close();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(take_notices(), std::vector<NoticeKind>{});
        ASSERT_EQ(Prefs::open(data.path()).status, Status::ok);
        EXPECT_EQ(Prefs::all(), (Prefs::Values{{"coins", 7}, {"gems", 3}}));
        Prefs::close();
        EXPECT_TRUE(is_present(data / "prefs.db.replaced-1-wal"));
        if (is_present(data / "prefs.db.replaced-1")) {
            EXPECT_EQ(PrefsFile::read(data / "prefs.db.replaced-1"), theirs);
        } else {
            ADD_FAILURE() << "nothing was kept";
        }
        EXPECT_FALSE(is_present(data / "prefs.db.replaced-2"));
        for (const auto& entry : fs::directory_iterator(data.path())) {
            EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
        }
    }
}

// Where no copy of the file that another copy's log reads with can be made, the game's own commits come first: the log
// is dropped, and every commit of the game's is saved.
TEST_F(PrefsTest, AnotherCopysLogThatCannotBeKeptLeavesTheGamesCommitsSaved) {
    const TemporaryFolder elsewhere;
    const std::string ancestor = play_another_copy(elsewhere.path(), [] { Prefs::commit(); });
    const std::string their_log = bytes_of(elsewhere / "prefs.db-wal");
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 7);
    Prefs::checkpoint();
    // The name that the copy is written at first cannot be made.
    fs::create_directories(folder / "prefs.db.earlier.new" / "in the way");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(replace_file(folder / "prefs.db-wal", their_log));
    Prefs::set_int("gems", 3);
    Prefs::commit();
    Prefs::set_int("gems", 4);
    Prefs::commit();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is dropped"), std::string::npos) << said;
    EXPECT_EQ(take_notices(), std::vector<NoticeKind>{});
    fs::remove_all(folder / "prefs.db.earlier.new");
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_EQ(Prefs::all(), (Prefs::Values{{"coins", 7}, {"gems", 4}}));
    EXPECT_FALSE(is_present(folder / "prefs.db.replaced-1"));
}

// An older save's log is the only record of its last commits: one that its file cannot be read with makes the save
// damaged, rather than being left out as a log begun on another file is.
TEST_F(PrefsTest, AnOlderSaveWithADamagedLogIsDamaged) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 5);
    ASSERT_EQ(reopen(), Status::ok);  // and the copy of a sound start
    Prefs::close();
    fs::remove(folder / "prefs.db");
    // As an older game, killed, left it: a file whose logs named nothing, and a log whose last commit broke it.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &database), SQLITE_OK);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database,
                           "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT "
                           "PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO prefs VALUES ('coins', 6); PRAGMA "
                           "wal_checkpoint(TRUNCATE); UPDATE prefs SET value = 7; PRAGMA writable_schema = ON; UPDATE "
                           "sqlite_schema SET sql = 'CREATE TABLE prefs (' WHERE name = 'prefs'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    ASSERT_FALSE(PrefsFile::is_log_empty(folder / "prefs.db"));
    EXPECT_EQ(reopen(), Status::restored);
    EXPECT_EQ(Prefs::get_int("coins"), 5);
    EXPECT_TRUE(is_present(folder / "prefs.db.damaged-1-wal"));
}

// No room in the folder for another name when a file put in place is to be kept: that file stays at the store's name,
// never at the draft's that the next write removes, and is kept once there is room. Where the file system can neither
// swap nor link, the copy kept is on the disk before the new file takes the name.
TEST_F(PrefsTest, AFileThatCannotBeKeptYetIsNeverRemoved) {
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::copy_file(folder / "prefs.db", folder / "older.db");
    const auto kept_newest = [&] {
        fs::path newest;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.replaced-") && !name.ends_with("-wal") && name > newest.filename().string())
                newest = entry.path();
        }
        return newest;
    };
    for (const bool is_without_links_or_swaps : {false, true}) {
        SCOPED_TRACE(is_without_links_or_swaps ? "without links or swaps" : "with both");
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", Prefs::get_int("coins") + 1);
        Prefs::checkpoint();
        fs::copy_file(folder / "older.db", folder / "theirs.db", fs::copy_options::overwrite_existing);
        fs::rename(folder / "theirs.db", folder / "prefs.db");
        const std::string theirs = bytes_of(folder / "prefs.db");
        testing::internal::CaptureStderr();
        shim.is_without_links_or_swaps = is_without_links_or_swaps;
        if (!is_without_links_or_swaps) {
            shim.is_name_refused = [](std::string_view name) { return name.find(".replaced-") != name.npos; };
            Prefs::set_int("gems", 1);
            Prefs::commit();
            Prefs::commit();  // a second try makes its draft anew
            shim.is_name_refused = {};
            EXPECT_EQ(take_notices(), std::vector{NoticeKind::write_failing});
            EXPECT_EQ(bytes_of(folder / "prefs.db"), theirs);
        }
        Prefs::set_int("gems", 2);
        shim.is_recording = true;
        // A whole file that failed is tried again some frames later.
        const fs::path kept_before = kept_newest();
        for (int frame = 0; frame < 1000 && kept_newest() == kept_before; ++frame) Prefs::commit();
        shim.is_recording = false;
        shim.is_without_links_or_swaps = false;
        testing::internal::GetCapturedStderr();
        take_notices();
        const fs::path kept = kept_newest();
        EXPECT_EQ(bytes_of(kept), theirs);
        if (is_without_links_or_swaps) {
            const auto at = [&](const std::string& event) {
                return std::ranges::find(shim.events, event) - shim.events.begin();
            };
            EXPECT_LT(at("sync " + kept.filename().string()), at("rename prefs.db"))
                << testing::PrintToString(shim.events);
        }
        shim.events.clear();
        const int coins = Prefs::get_int("coins");
        EXPECT_EQ(reopen(), Status::ok);
        EXPECT_EQ(Prefs::get_int("coins"), coins);
        EXPECT_EQ(Prefs::get_int("gems"), 2);
    }
}

// A store's link pointed, while the game runs, into a folder that another running game holds: the file there is that
// game's store and is left alone, and all that was played goes to the store's name. One pointed into a folder that no
// game holds is held by this one from then on.
TEST_F(PrefsTest, ALinkPointedIntoAFolderThatAnotherGameHoldsLeavesItsStoreAlone) {
    const TemporaryFolder synced, held, free;
    ASSERT_EQ(reopen(), Status::ok);
    Prefs::set_int("coins", 1);
    Prefs::close();
    fs::rename(folder / "prefs.db", synced / "save.db");
    fs::create_symlink(synced / "save.db", folder / "prefs.db");
    PrefsFile::create(held / "prefs.db", {{"coins", 40}});
    PrefsFile::create(free / "prefs.db", {{"coins", 50}});
    const std::string others = bytes_of(held / "prefs.db");
    {
        const OtherProcess other([&] { Prefs::open(held.path()); }, [] { pause(); });
        ASSERT_EQ(reopen(), Status::ok);
        Prefs::set_int("coins", 2);
        Prefs::commit();
        fs::remove(folder / "prefs.db");
        fs::create_symlink(held / "prefs.db", folder / "prefs.db");
        testing::internal::CaptureStderr();
        Prefs::set_int("gems", 3);
        Prefs::commit();
        Prefs::checkpoint();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(bytes_of(held / "prefs.db"), others);
        EXPECT_TRUE(PrefsFile::is_log_empty(held / "prefs.db")) << "the other game's log holds nothing of this one's";
        Prefs::close();
    }
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db.replaced-1"));
    EXPECT_EQ(reopen(), Status::ok);
    EXPECT_FALSE(fs::is_symlink(folder / "prefs.db"));
    EXPECT_EQ(Prefs::get_int("coins"), 2);
    EXPECT_EQ(Prefs::get_int("gems"), 3);

    fs::rename(folder / "prefs.db", folder / "mine.db");
    fs::create_symlink(folder / "mine.db", folder / "prefs.db");
    ASSERT_EQ(reopen(), Status::ok);
    fs::remove(folder / "prefs.db");
    fs::create_symlink(free / "prefs.db", folder / "prefs.db");
    testing::internal::CaptureStderr();
    Prefs::set_int("gems", 4);
    Prefs::commit();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(play_apart([&] { std::_Exit(Prefs::open(free.path()).status == Status::refused ? 0 : 1); }), 0)
        << "a second game on the folder that the link now leads into is refused";
}

}  // namespace
}  // namespace engine
