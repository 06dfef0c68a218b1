#pragma once

#include "game/services/saves/user_data_disk.h"
#include "game/stage/campaign/sector_kind.h"

namespace vorn {

/// The game's one way to the stored player data and to its cloud copy. Counts and levels never read below 0.
class UserDataManager : public Component {
    COMPONENT(UserDataManager, Component)

    ENUM(CloudSyncResult, None, UnknownError, NoData, Failed, Success, NeedSignIn, Need_iOS_iCloud_iDrive);
    using callbackTryToCloud = Callback<void(CloudSyncResult)>;
    struct ItemData {
        int num = 0;
        int upgrade_level = 0;
    };

    // Seconds between two throttled writes.
    static constexpr float TERM_COIN_SAVE_DISK = 60.f;
    static constexpr float TERM_XP_SAVE_DISK = 80.f;
    static constexpr float TERM_HAVE_ITEM_SAVE_DISK = 100.f;

    /// Made at first use.
    static Ref<UserDataManager> Instance();

    void LoadAllFromDisk();
    /// Absent until the first load.
    const std::optional<UserDataDisk>& user_data_disk() const { return _user_data_disk; }

    SectorKind GetSectorKind() const;
    int GetStageNum() const;
    bool GetQuarnMode() const;
    int GetExp() const;
    int GetSkillLevel(VornSkill::KIND kind) const;
    int GetBuffMin(VornBuff::KIND kind) const;
    int GetCoin() const;
    int GetZam() const;
    double GetRewardOneDay() const;
    ItemData GetItemData(VornItem::KIND kind) const;
    std::vector<int> GetInvenList() const;
    VornItem::KIND GetCurrentWeapon() const;
    std::vector<std::string> GetCostumeList() const;
    double GetSyncTime() const;

    void SaveDiskStageInfo(SectorKind sector_kind, int stage_num, bool quarn_mode);
    void SaveDiskSkillLevel(VornSkill::KIND kind, int level);
    void SaveDiskBuffMin(VornBuff::KIND kind, int minutes);
    void SaveDiskOneDayReward(double one_day_reward);
    void SaveDiskItemRightNow(VornItem::KIND kind, int quantity, int upgrade_level);
    /// For counts that change quickly: most calls write nothing. Gems are always written.
    void SaveDiskItemTerm(VornItem::KIND kind, int quantity);
    void SaveDiskInven();
    void SaveDiskCostume();

    /// Reads the cloud copy into `last_user_json`; the save is not touched. A newer request takes over the callback,
    /// and only its own answer is taken.
    void TryToCloudLoad(callbackTryToCloud callback);
    void TryToCloudSave(callbackTryToCloud callback);
    /// Replaces the save by the cloud copy, if the last result was a success.
    bool OverwriteNow();
    /// Of the last load, or of a later save that succeeded.
    CloudSyncResult last_sync_result() const { return _last_sync_result; }
    const std::optional<UserDataJson>& last_user_json() const { return _last_user_data_json; }
    /// The copy of `last_user_json`, each value as loading it gives it; none without one.
    std::optional<UserData> last_cloud_copy() const;

private:
    /// Logs when there is none.
    bool has_record() const;
    /// The record, or an empty one.
    const UserData& record() const;
    /// What the hub's skills and weapons hold at most; none without a hub.
    static UserData::Tops game_tops();
    /// Gives the request its number.
    int await_cloud(callbackTryToCloud callback, bool is_load);
    void answer(CloudSyncResult result);
    void ResultLoadFromCloud(bool is_success, const std::string& bytes, int code);
    void ResultSaveToCloud(bool is_success, int code);
    CloudSyncResult accept_cloud_copy(const std::string& bytes);

    static inline Ref<UserDataManager> _instance;

    std::optional<UserDataDisk> _user_data_disk;
    callbackTryToCloud _cloud_func_result;
    int _last_cloud_request = 0;
    int _awaited_cloud_request = 0;  // from a request until its answer or its time-out; 0 when none is awaited
    CloudSyncResult _last_sync_result = CloudSyncResult::None;
    std::optional<UserDataJson> _last_user_data_json;
    std::string _user_data_array_to_cloudsave;
};

}  // namespace vorn
