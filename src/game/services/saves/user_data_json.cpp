/*
 * Turns the eight texts of a UserDataJson into a JSON object and back. Reading and writing both
 * loop over one table of names and members, so a part added there is handled in both directions,
 * and the table's order is the order written.
 */
#include "game/services/saves/user_data_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vorn {
namespace {

constexpr std::pair<const char*, std::string UserDataJson::*> members[] = {
    {"E", &UserDataJson::E}, {"S", &UserDataJson::S}, {"W", &UserDataJson::W}, {"K", &UserDataJson::K},
    {"B", &UserDataJson::B}, {"I", &UserDataJson::I}, {"V", &UserDataJson::V}, {"C", &UserDataJson::C}};

bool is_ascii(char byte) { return (byte & 0x80) == 0; }
bool continues_character(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<UserDataJson> UserDataJson::from_bytes(std::string_view bytes) {
    std::string text(bytes);
    // Replaced byte by byte, so text that is not valid UTF-8 can't make the parse fail. A two-byte
    // character becomes two marks here, but one in to_ascii, which skips continuation bytes.
    std::ranges::replace_if(text, std::not_fn(is_ascii), '?');
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;

    UserDataJson record;
    for (const auto& [name, member] : members) {
        const auto value = document.find(name);
        if (value == document.end() || value->is_null()) continue;
        if (!value->is_string()) return std::nullopt;
        record.*member = value->get<std::string>();
    }
    return record;
}

std::string UserDataJson::to_ascii(std::string_view utf8) {
    std::string ascii;
    for (const char byte : utf8) {
        if (!continues_character(byte)) ascii += is_ascii(byte) ? byte : '?';
    }
    return ascii;
}

std::string UserDataJson::ConvertToJson() const {
    nlohmann::ordered_json document;
    for (const auto& [name, member] : members) document[name] = this->*member;
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string UserDataJson::ConvertToJsonWithTimeStamp() const {
    std::string text = ConvertToJson();
    // Drops the closing brace; the appended text brings it back after the new member. The leading
    // comma is valid because ConvertToJson writes all eight members, even empty ones.
    text.pop_back();
    return text + R"( , "T":{".sv" : "timestamp"}})";
}

}  // namespace vorn
