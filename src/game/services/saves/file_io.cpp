/*
 * Typed values go to and from the preference store, and text files go beneath the data folder.
 * Doubles, 64-bit integers and times are stored as text, because the store's numbers used here are
 * int and float. Times are Unix milliseconds, and a stored one outside the range of is_date counts
 * as no date.
 */
#include "game/services/saves/file_io.h"

#include "engine/platform/services/services.h"
#include "engine/storage/disk.h"
#include "engine/storage/prefs.h"

namespace vorn {
namespace {

/// Nothing without a data folder, or for a path that would leave it.
std::optional<std::filesystem::path> inside_data_folder(std::string_view path) {
    // A leading root is dropped and dots are resolved, so "/a/../b" becomes "b", while "a/../../b"
    // becomes "../b" and is refused.
    const auto relative = std::filesystem::path(path).relative_path().lexically_normal();
    // The empty test must come before begin() is read, as an empty path has no first part.
    if (Services::data_folder().empty() || relative.empty() || *relative.begin() == "..") return std::nullopt;
    return Services::data_folder() / relative;
}

}  // namespace

double FileIO::LoadStringToDouble(std::string_view key) { return parse_double(Prefs::get_text(key)).value_or(0.0); }
std::int64_t FileIO::LoadStringToLong(std::string_view key) { return parse_int64(Prefs::get_text(key)).value_or(0); }
void FileIO::SaveDoubleToString(std::string_view key, double value) { Prefs::set_text(key, double_text(value)); }
void FileIO::SaveLongToString(std::string_view key, std::int64_t value) { Prefs::set_text(key, std::to_string(value)); }

// The range runs from the start of year 1 up to, but not including, year 10000. NaN fails both
// comparisons and is no date.
bool FileIO::is_date(double unix_ms) {
    constexpr double year_1 = -62'135'596'800'000.0;
    constexpr double year_10000 = 253'402'300'800'000.0;
    return unix_ms >= year_1 && unix_ms < year_10000;
}

// 0.0 is also the start of 1970, so a caller that must tell "none" apart needs GetDateTime.
double FileIO::load_time(std::string_view key) { return GetDateTime(key).value_or(0.0); }

// An end lies at most `longest_ms` ahead of the clock. With now at 1,000,000 and a longest of
// 60,000, an end of 1,200,000 becomes 1,060,000, while 1,030,000 stays.
double FileIO::bounded_end(double end_ms, double longest_ms) {
    return std::min(end_ms, WallClock::now_ms() + longest_ms);
}

int FileIO::GetInt(std::string_view key, int default_value) { return Prefs::get_int(key, default_value); }
void FileIO::SetInt(std::string_view key, int value) { Prefs::set_int(key, value); }
float FileIO::GetFloat(std::string_view key, float default_value) { return Prefs::get_float(key, default_value); }
void FileIO::SetFloat(std::string_view key, float value) { Prefs::set_float(key, value); }
// Zero and negative numbers read as false.
bool FileIO::GetBool(std::string_view key, bool default_value) { return Prefs::get_int(key, default_value) > 0; }
void FileIO::SetBool(std::string_view key, bool value) { Prefs::set_int(key, value ? 1 : 0); }
std::string FileIO::GetString(std::string_view key, std::string_view default_value) {
    return Prefs::get_text(key, default_value);
}
void FileIO::SetString(std::string_view key, std::string_view value) { Prefs::set_text(key, value); }

std::optional<double> FileIO::GetDateTime(std::string_view key) {
    const auto time = parse_double(Prefs::get_text(key));
    return time && is_date(*time) ? time : std::nullopt;
}

void FileIO::SetDateTime(std::string_view key, std::optional<double> value) {
    // No value removes the key, so HasKey then turns false.
    if (!value) return Prefs::erase(key);
    SaveDoubleToString(key, *value);
}

bool FileIO::HasKey(std::string_view key) { return Prefs::has(key); }
void FileIO::DeleteKey(std::string_view key) { Prefs::erase(key); }
void FileIO::DeleteAll() { Prefs::erase_all(); }
void FileIO::Save() { Prefs::commit(); }
void FileIO::SaveThrough() { Prefs::request_checkpoint(); }

bool FileIO::CreateLocalDirectory(std::string_view path) {
    const auto full_path = inside_data_folder(path);
    std::error_code error;
    // Only the parent folders are made: "a/b/c.txt" creates a and a/b. The result is true only
    // when something new was created, so folders that already exist give false.
    return full_path && std::filesystem::create_directories(full_path->parent_path(), error);
}

bool FileIO::SaveLocalText(std::string_view file, std::string_view text) {
    // The extension is added before the path is checked, so `file` comes without it.
    const auto full_path = inside_data_folder(fmt::format("{}.txt", file));
    return full_path && replace_file(*full_path, text);
}

}  // namespace vorn
