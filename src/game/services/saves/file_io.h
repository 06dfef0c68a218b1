#pragma once

#include "game/prelude.h"

namespace vorn {

/// Typed conveniences over the preference store, for what it cannot hold by itself.
struct FileIO {
    /// These give 0 for a key that is absent or holds no such number.
    static double LoadStringToDouble(std::string_view key);
    static std::int64_t LoadStringToLong(std::string_view key);
    static void SaveDoubleToString(std::string_view key, double value);
    static void SaveLongToString(std::string_view key, std::int64_t value);

    /// Whether the Unix milliseconds lie within the years 1 to 9999.
    static bool is_date(double unix_ms);
    /// LoadStringToDouble for Unix milliseconds: a number that is no date gives 0 as well.
    static double load_time(std::string_view key);
    /// The end time, or `longest_ms` from now when it lies further ahead: no clock that was set back, and no stored
    /// time from a clock that ran ahead, makes a wait longer than its rule allows. With 0, a time yet to come is now.
    static double bounded_end(double end_ms, double longest_ms);

    static int GetInt(std::string_view key, int default_value);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float default_value);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool default_value);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view default_value);
    static void SetString(std::string_view key, std::string_view value);
    /// A date and time is Unix milliseconds.
    static std::optional<double> GetDateTime(std::string_view key);
    /// Nothing deletes the key.
    static void SetDateTime(std::string_view key, std::optional<double> value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Commits ahead of the frame's end, which splits the frame's writes in two.
    static void Save();
    /// Has the frame's commit also write the store's log into its file, for a deed that the player would not like to
    /// lose to a crash or a lost log: a purchase, a claimed reward.
    static void SaveThrough();

    /// Makes the folder part of a path inside the data folder. False when it was there or could not be made.
    static bool CreateLocalDirectory(std::string_view path);
    /// Replaces `file` + ".txt" inside the data folder. False when it could not be written.
    static bool SaveLocalText(std::string_view file, std::string_view text);
};

}  // namespace vorn
