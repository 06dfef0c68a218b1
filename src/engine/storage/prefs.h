#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Typed values by key, read from memory and kept in one file of the data folder. All writes between two commits reach
/// the file together or not at all. Until it is opened the store works in memory only.
struct Prefs {
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static bool has(std::string_view key);
    /// A key that holds another type gives the fallback, like an absent one.
    static int get_int(std::string_view key, int fallback = 0);
    static float get_float(std::string_view key, float fallback = 0.f);
    static std::string get_text(std::string_view key, std::string_view fallback = {});
    /// Empty when the key is absent or holds another type.
    static std::optional<int> find_int(std::string_view key);
    static std::optional<std::string> find_text(std::string_view key);

    static void set_int(std::string_view key, int value);
    static void set_float(std::string_view key, float value);
    static void set_text(std::string_view key, std::string_view value);
    static void erase(std::string_view key);
    static void erase_all();
    static const Values& all();

    struct OpenResult {
        enum class Status {
            ok,
            restored,        ///< the file was damaged; the copy of the last sound start took its place
            started_afresh,  ///< the file was damaged and there was no sound copy
            refused,         ///< the store stays closed
        };
        Status status = Status::ok;
        std::string message;  ///< one line for the player; empty when all is well

        explicit operator bool() const { return status != Status::refused; }
    };

    /// Something that the player should be told.
    struct Notice {
        enum class Kind { restored, started_afresh, write_failing, write_recovered };
        Kind kind;
        std::string text;  ///< in English, with the details
    };

    /// Takes the folder (made when missing) for this process alone. Values set earlier are laid over the stored ones.
    static OpenResult open(const std::filesystem::path& folder);
    /// Writes what changed as one transaction. Changes that cannot be written are tried again at the next call. A file
    /// that something else deleted, put in place or wrote over gets all that the memory holds, and one put in place or
    /// written over is kept beside it.
    static void commit();
    /// Commits, and writes all that is committed into the file itself, so that it outlasts a log deleted by others.
    static void checkpoint();
    /// Makes the next commit a checkpoint: for a moment that the player would not like to lose, such as a purchase.
    static void request_checkpoint();
    /// Checkpoints, leaving the file alone in the folder: for a moment from which the game may be closed, killed or
    /// copied, such as a lost focus. The next commit begins a new log.
    static void rest();
    /// Rests, releases the folder and empties the memory.
    static void close();
    /// The oldest notice that nobody has taken yet.
    static std::optional<Notice> take_notice();
};

}  // namespace engine
