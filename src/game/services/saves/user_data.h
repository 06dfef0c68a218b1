#pragma once

#include "game/combat/progression/vorn_buff.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/services/saves/user_data_json.h"

namespace vorn {

class VornSectorManager;

/// All that is kept about the player between runs. A part is absent until it is set, and its getters then give -1.
/// Each part converts to and from a short text (docs/save-formats.md). A writer gives the empty text for a part that is
/// not valid; a reader answers false for a text that is damaged, and the part is then not to be used.
class UserData {
public:
    struct VersionInfo {
        int version_code = -1;

        bool IsValidData() const { return version_code >= 0; }
        std::string ConvertToHexa() const;
        std::string ConvertToHexa_NewVersionCode() const;
        bool SetWithHexa(std::string_view text);
    };
    struct StageInfo {
        int sector = 0;
        int stage = 0;  // -1 for a uid that the sector does not have
        bool quarn_on = false;

        bool IsValidData() const { return sector >= 0 || stage >= 0 || quarn_on; }
        std::string ConvertToHexa() const;
        bool SetWithHexa(std::string_view text);
        bool SetWithHexa_0_1_0(std::span<const std::string_view> fields);
        bool SetWithHexa_0_0_4(std::string_view text);
    };
    struct WealthInfo {
        int coin = 0;
        int zam = 0;                       // gems
        double reward_time_one_day = 0.0;  // Unix milliseconds of the last daily gift

        bool IsValidData() const { return coin >= 0 || zam >= 0 || reward_time_one_day > 0.0; }
        std::string ConvertToHexa() const;
        bool SetWithHexa(std::string_view text);
    };
    struct SkillInfo {
        int exp = 0;
        std::array<int, to_int(VornSkill::KIND::Max)> level{};

        bool IsValidData() const;
        std::string ConvertToHexa() const;
        bool SetWithHexa(std::string_view text);
    };
    struct BuffInfo {
        std::array<int, to_int(VornBuff::KIND::Max)> data{-1, -1, -1, -1};  // minutes left

        bool IsValidData() const;
        std::string ConvertToHexa() const;
        bool SetWithHexa(std::string_view text);
    };
    struct HaveItem {
        int kind = -1;
        int num = -1;
        int upgrade_level = -1;

        bool IsValidData() const { return kind >= 0 || num >= 0 || upgrade_level > 0; }
        std::string ConvertToHexa() const;
        bool SetWithHexa(std::string_view text);
    };

    /// The highest levels that the game's skills and weapons hold; by default, none.
    struct Tops {
        std::function<int(VornSkill::KIND)> skill_level = [](VornSkill::KIND) { return INT_MAX; };
        std::function<int(VornItem::KIND)> upgrade_level = [](VornItem::KIND) { return INT_MAX; };  // 0 for no upgrades
    };

    /// Stage texts hold uids, which these tables turn into places. The hub hands them over before it loads.
    static void use_sectors(Ref<VornSectorManager> sectors);

    int GetVersionCode() const { return _version_info ? _version_info->version_code : -1; }
    std::string GetUserSeeVersionCode() const;
    int GetSector() const { return _stage_info ? _stage_info->sector : -1; }
    int GetStage() const { return _stage_info ? _stage_info->stage : -1; }
    bool IsQuarnMode() const { return _stage_info && _stage_info->quarn_on; }
    int GetExp() const { return _skill_info ? _skill_info->exp : -1; }
    int GetSkillLevel(VornSkill::KIND kind) const { return _skill_info ? _skill_info->level.at(to_int(kind)) : -1; }
    int GetBuffMin(VornBuff::KIND kind) const { return _buff_info ? _buff_info->data.at(to_int(kind)) : -1; }
    int GetCoin() const { return _wealth_info ? _wealth_info->coin : -1; }
    int GetGem() const { return _wealth_info ? _wealth_info->zam : -1; }
    double GetRewardTimeOneDay() const { return _wealth_info ? _wealth_info->reward_time_one_day : 0.0; }
    /// Weapon kinds, the equipped one first.
    const std::vector<int>& GetInvenList() const { return _inven_list; }
    VornItem::KIND GetCurrentWeapon() const;
    const std::vector<std::string>& GetCostumeList() const { return _costume_list; }
    /// Its count and upgrade level are -1 when there is no entry.
    HaveItem GetHaveCurrentItem(VornItem::KIND kind) const;
    /// Unix milliseconds of the last upload; 0 is never.
    double GetSyncTime() const { return _cloud_sync_time; }
    bool IsAnyVaildData() const;

    void SetVersionInfo(int version_code) { _version_info = VersionInfo{version_code}; }
    void SetSyncTime(double utc) { _cloud_sync_time = utc; }
    /// Drops all but the sync time.
    void DoReset();

    /// The cloud text, one version ahead. Missing version, stage, wealth and skill parts are made first.
    std::string GetJson_NewVersionCode(bool is_except_timeStamp);
    std::string GetByteArray_WithNewVersionCode();
    /// Replaces all but the sync time. A damaged copy answers false and changes nothing.
    bool JsonToMine(const UserDataJson& json);
    /// Holds each value as the store's loader reads it: wealth, experience and an upgrade level below 0 as 0, a skill's
    /// level or a buff's minutes below 0 as none, each beyond its top as the top, and a stage that the sector lacks as
    /// its first. For a copy from elsewhere, before it is shown or stored.
    void keep_within(const Tops& tops);

protected:
    void SetStageInfo(int sector, int stage, bool quarn_mode) { _stage_info = StageInfo{sector, stage, quarn_mode}; }
    void SetExp(int exp);
    void SetSkillLevel(VornSkill::KIND kind, int level);
    void SetBuffMin(VornBuff::KIND kind, int minutes);
    void SetCoin(int coin);
    void SetZam(int zam);
    void SetRewardTimeOneDay(double reward_time_one_day);
    void SetGunItem(VornItem::KIND kind, int quantity, int upgrade_level);

    void costumeList_FromHexa(std::string_view text);
    /// The empty text leaves the part absent, and so does a damaged one, for which the answer is false.
    template <class Part>
    static bool read_part(std::optional<Part>& part, std::string_view text) {
        if (text.empty()) return true;
        if (!part.emplace(Part()).SetWithHexa(text)) part.reset();
        return part.has_value();
    }

    std::optional<VersionInfo> _version_info;
    std::optional<StageInfo> _stage_info;
    std::optional<WealthInfo> _wealth_info;
    std::optional<SkillInfo> _skill_info;
    std::optional<BuffInfo> _buff_info;
    std::vector<HaveItem> _have_item_list;
    std::vector<int> _inven_list;
    std::vector<std::string> _costume_list;
    double _cloud_sync_time = 0.0;

private:
    template <class Part>
    static Part& made(std::optional<Part>& part) {
        return part ? *part : part.emplace(Part());
    }
    bool read_cloud_copy(const UserDataJson& json);
    /// The entry's place in the list.
    std::optional<std::size_t> searchHaveItem(int kind) const;

    std::string haveItemList_ConvertToHexa() const;
    std::string invenList_ConvertToHexa() const;
    std::string costumeList_ConvertToHexa() const;
    bool haveItemList_FromHexa(std::string_view text);
    bool invenList_FromHexa(std::string_view text);
};

}  // namespace vorn
