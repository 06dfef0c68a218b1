#pragma once

#include "game/services/saves/user_data.h"

namespace vorn {

class VornCostume;
class VornWeapon;

/// The player data in the preference store, each value under a key of its own so that it can be written alone.
class UserDataDisk : public UserData {
public:
    static constexpr std::string_view TAG_VERSION_INFO = "VER";
    static constexpr std::string_view TAG_STAGE_INFO = "STA";
    static constexpr std::string_view TAG_EXP_INFO = "EXP";
    static constexpr std::string_view TAG_SKILL_INFO = "SKI";
    static constexpr std::string_view TAG_BUFF_INFO = "BUF";
    static constexpr std::string_view TAG_COIN_INFO = "COI";
    static constexpr std::string_view TAG_ZAM_INFO = "ZAM";
    static constexpr std::string_view TAG_REWARD_ONE_DAY = "ROG";
    static constexpr std::string_view TAG_HAVE_ITEM_INFO = "ITM";
    static constexpr std::string_view TAG_HAVE_ITEM_UPGRADE_LVL = "ITU";
    static constexpr std::string_view TAG_INVEN_INFO = "INV";
    static constexpr std::string_view TAG_COSTUME_INFO = "CTM";
    static constexpr std::string_view TAG_SYNC_TIME = "SNT";

    /// A new player has no stored count of the first pistol.
    static bool IsNewbie();
    /// Whether the kind has keys of its own.
    static bool IsThis_HaveItem(VornItem::KIND kind);

    /// Into a record that has been reset. A damaged key counts as absent.
    void LoadAll();
    void SaveAll();

    void SaveStageInfo(int sector, int stage, bool quarn_mode);
    void SaveSkillLevel(VornSkill::KIND kind, int level);
    void SaveExp(int xp);
    void SaveBuffMin(VornBuff::KIND kind, int minutes);
    void SaveCoin(int coin);
    void SaveZam(int zam);
    void SaveOneDayReward(double reward_one_day);
    void SaveGunItem(VornItem::KIND kind, int quantity, int upgrade_level);
    void SaveMyInven(std::span<const Ref<VornWeapon>> my_inven, Ref<VornItem> equipped_item);
    void SaveMyCostume(std::span<const Ref<VornCostume>> my_costume);
    /// After an upload: the version moves on by two, one past the uploaded copy.
    void SaveLastVersionInfo();
    void SaveSyncTime(double utc_time);

    /// These write only when `term` seconds have passed since the last write. A skipped value is not queued.
    void SaveExpPerTerm(int xp, float term);
    void SaveCoinPerTerm(int coin, float term);
    /// Writes at once when the stock runs out or the kind changes.
    void SaveGunItemPerTerm(VornItem::KIND kind, int quantity, float term);
    double term_from_last_saved_exp() const { return Time::now() - _last_saved_exp_time; }
    double term_from_last_saved_coin() const { return Time::now() - _last_saved_coin_time; }
    double term_from_last_saved_item() const { return Time::now() - _last_saved_item_time; }

private:
    static std::string getTagSkill(VornSkill::KIND kind);
    static std::string getTagBuff(VornBuff::KIND kind);
    static std::string getTagGunItem(VornItem::KIND kind);
    static std::string getTagGunItem_UpgradeLevel(VornItem::KIND kind);

    void LoadVersionInfo();
    void LoadStageInfo();
    void LoadSkillInfo();
    void LoadBuffInfo();
    void LoadWealthInfo();
    void LoadHaveItemAll();
    void LoadMyInven();
    void LoadMyCostume();
    void LoadSyncTime();

    void SaveVersionInfo() const;
    void SaveStageInfo() const;
    void SaveSkillInfo() const;
    void SaveBuffInfo() const;
    void SaveWealthInfo() const;
    void SaveHaveItemAll() const;
    void SaveMyInven() const;
    void SaveMyCostume() const;
    void SaveSyncTime() const;

    // Seconds of the frame clock, so the throttles start afresh with every run.
    double _last_saved_exp_time = 0.0;
    double _last_saved_coin_time = 0.0;
    double _last_saved_item_time = 0.0;
    VornItem::KIND _last_item_kind = VornItem::KIND::UNKNOWN;
};

}  // namespace vorn
