#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

/// The cloud copy of the player data: one short text for each part, empty for a part that is absent.
struct UserDataJson {
    std::string E;  // version
    std::string S;  // stage
    std::string W;  // wealth
    std::string K;  // skills
    std::string B;  // buffs
    std::string I;  // items
    std::string V;  // inventory
    std::string C;  // costumes

    /// Nothing unless the bytes are a JSON object in which each of the eight members is a text, null or missing.
    static std::optional<UserDataJson> from_bytes(std::string_view bytes);
    /// Each character outside ASCII becomes a question mark.
    static std::string to_ascii(std::string_view utf8);

    void SetVersionInfo(std::string text) { E = std::move(text); }
    void SetStageInfo(std::string text) { S = std::move(text); }
    void SetWealthInfo(std::string text) { W = std::move(text); }
    void SetSkillInfo(std::string text) { K = std::move(text); }
    void SetBuffInfo(std::string text) { B = std::move(text); }
    void SetItemInfo(std::string text) { I = std::move(text); }
    void SetInvenInfo(std::string text) { V = std::move(text); }
    void SetCostumeInfo(std::string text) { C = std::move(text); }

    std::string ConvertToJson() const;
    /// With one more member, which asks a server for its time.
    std::string ConvertToJsonWithTimeStamp() const;
};

}  // namespace vorn
