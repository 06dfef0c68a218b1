/*
 * Stands between the game and its stored player record, and exchanges that record with a cloud
 * service. Reads go through record(), which falls back on an empty record, and writes are dropped
 * until LoadAllFromDisk has made one. A cloud request runs from await_cloud, which sets the
 * callback and the time-out, through the service to answer, which ends the wait and calls back. A
 * loaded copy is only checked and held; OverwriteNow is the step that puts it into the record and
 * on disk.
 */
#include "game/services/saves/user_data_manager.h"

#include "game/foundation/flow/vorn_start.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/services/game_service/gamecenter_adapter.h"
#include "game/services/lasting_object.h"

namespace vorn {
namespace {

using Item = VornItem::KIND;
using Result = UserDataManager::CloudSyncResult;

int not_negative(int value) { return std::max(value, 0); }

Result failure_of(int code) {
    constexpr int cloud_drive_is_off = 27;
    return code == cloud_drive_is_off ? Result::Need_iOS_iCloud_iDrive : Result::Failed;
}

}  // namespace

REGISTER_COMPONENT(UserDataManager)

Ref<UserDataManager> UserDataManager::Instance() { return find_or_make_lasting(_instance); }

void UserDataManager::LoadAllFromDisk() {
    // Made only once. A later load resets and refills the same object, so references to the record
    // stay valid.
    if (!_user_data_disk) _user_data_disk.emplace();
    _user_data_disk->DoReset();
    _user_data_disk->LoadAll();
}

bool UserDataManager::has_record() const {
    if (!_user_data_disk) Log::error("[IMPOSSIBLE & CHECK THIS] _user_data_disk == null");
    return _user_data_disk.has_value();
}

const UserData& UserDataManager::record() const {
    // Static, because a reference to it is returned. Reads before the first load therefore give an
    // empty record's values, and each one logs an error through has_record.
    static const UserData empty;
    if (!has_record()) return empty;
    return *_user_data_disk;
}

// ---- Reading ----

SectorKind UserDataManager::GetSectorKind() const {
    return static_cast<SectorKind>(not_negative(record().GetSector()));
}
int UserDataManager::GetStageNum() const { return not_negative(record().GetStage()); }
bool UserDataManager::GetQuarnMode() const { return record().IsQuarnMode(); }
int UserDataManager::GetExp() const { return not_negative(record().GetExp()); }
int UserDataManager::GetSkillLevel(VornSkill::KIND kind) const { return not_negative(record().GetSkillLevel(kind)); }
int UserDataManager::GetBuffMin(VornBuff::KIND kind) const { return not_negative(record().GetBuffMin(kind)); }
int UserDataManager::GetCoin() const { return not_negative(record().GetCoin()); }
int UserDataManager::GetZam() const { return not_negative(record().GetGem()); }
double UserDataManager::GetRewardOneDay() const { return record().GetRewardTimeOneDay(); }
std::vector<int> UserDataManager::GetInvenList() const { return record().GetInvenList(); }
Item UserDataManager::GetCurrentWeapon() const { return record().GetCurrentWeapon(); }
std::vector<std::string> UserDataManager::GetCostumeList() const { return record().GetCostumeList(); }
double UserDataManager::GetSyncTime() const { return record().GetSyncTime(); }

UserDataManager::ItemData UserDataManager::GetItemData(Item kind) const {
    // Coins, gems and experience are not kept in the item list, so they are answered from their
    // own fields and their upgrade level stays 0.
    if (kind == Item::COIN) return {GetCoin()};
    if (kind == Item::GEM) return {GetZam()};
    if (kind == Item::XP) return {GetExp()};
    const UserData::HaveItem item = record().GetHaveCurrentItem(kind);
    // An item without a count can carry a negative number, which is shown as 0.
    return {not_negative(item.num), not_negative(item.upgrade_level)};
}

// ---- Writing ----

void UserDataManager::SaveDiskStageInfo(SectorKind sector_kind, int stage_num, bool quarn_mode) {
    if (has_record()) _user_data_disk->SaveStageInfo(to_int(sector_kind), stage_num, quarn_mode);
}

void UserDataManager::SaveDiskSkillLevel(VornSkill::KIND kind, int level) {
    if (has_record()) _user_data_disk->SaveSkillLevel(kind, level);
}

void UserDataManager::SaveDiskBuffMin(VornBuff::KIND kind, int minutes) {
    if (has_record()) _user_data_disk->SaveBuffMin(kind, minutes);
}

void UserDataManager::SaveDiskOneDayReward(double one_day_reward) {
    if (has_record()) _user_data_disk->SaveOneDayReward(one_day_reward);
}

void UserDataManager::SaveDiskItemRightNow(Item kind, int quantity, int upgrade_level) {
    if (!has_record()) return;
    if (kind == Item::COIN) return _user_data_disk->SaveCoin(quantity);
    if (kind == Item::GEM) return _user_data_disk->SaveZam(quantity);
    if (kind == Item::XP) return _user_data_disk->SaveExp(quantity);
    // The range test relies on the costume kinds standing together in the enum, from COSTUME_Head
    // to COSTUME_back. Costumes are stored through SaveDiskCostume instead.
    if (kind >= Item::COSTUME_Head && kind <= Item::COSTUME_back) return Log::error("[NEED] Dont' use this function! ");
    // A kind that the item list does not hold is dropped without a message.
    if (UserDataDisk::IsThis_HaveItem(kind)) _user_data_disk->SaveGunItem(kind, quantity, upgrade_level);
}

void UserDataManager::SaveDiskItemTerm(Item kind, int quantity) {
    if (!has_record()) return;
    if (kind == Item::COIN) return _user_data_disk->SaveCoinPerTerm(quantity, TERM_COIN_SAVE_DISK);
    // Not throttled, unlike the other kinds: a changed gem count goes straight to SaveZam.
    if (kind == Item::GEM) return _user_data_disk->SaveZam(quantity);
    if (kind == Item::XP) return _user_data_disk->SaveExpPerTerm(quantity, TERM_XP_SAVE_DISK);
    if (UserDataDisk::IsThis_HaveItem(kind)) {
        _user_data_disk->SaveGunItemPerTerm(kind, quantity, TERM_HAVE_ITEM_SAVE_DISK);
    }
}

void UserDataManager::SaveDiskInven() {
    const auto hub = DontDestroyRes::Instance();
    if (has_record()) _user_data_disk->SaveMyInven(hub->my_inven(), hub->equipped_weapon_item());
}

void UserDataManager::SaveDiskCostume() {
    if (has_record()) _user_data_disk->SaveMyCostume(DontDestroyRes::Instance()->my_costume());
}

// ---- The cloud ----

// The player waits behind a pop that takes no input, so a service that never answers counts as one that failed. Each
// request carries its number to the service, and an answer is taken only while its own request is the one awaited: one
// that comes after the player was told of a failure, or after another request began, changes nothing.
int UserDataManager::await_cloud(callbackTryToCloud callback, bool is_load) {
    // Replaces the callback of a request still under way, so that earlier caller is not called any
    // more.
    _cloud_func_result = callback;
    // Counted up before use, so the first request is 1 and 0 stays free to mean that none is
    // awaited. If request 2 starts while 1 is open, a late answer to 1 finds 2 here and is
    // ignored.
    _awaited_cloud_request = ++_last_cloud_request;
    // Must come before the new time-out is set. The time-out does not compare request numbers, so
    // one left over from an earlier request would fail this one too early.
    stop_routines();
    call_after(VornStart::LIMIT_WAITING_TIME, [this, is_load] {
        _awaited_cloud_request = 0;
        _user_data_array_to_cloudsave.clear();
        // Only a load records its failure. A save that times out leaves the result of the last
        // load standing, and with it the permission that OverwriteNow checks.
        if (is_load) _last_sync_result = Result::Failed;
        _cloud_func_result.take()(Result::Failed);
    });
    return _awaited_cloud_request;
}

void UserDataManager::answer(Result result) {
    // The wait is closed before the callback runs, because the callback may start another request.
    // Done afterwards, these two lines would wipe out that request's number and time-out.
    _awaited_cloud_request = 0;
    stop_routines();
    _cloud_func_result(result);
}

void UserDataManager::TryToCloudLoad(callbackTryToCloud callback) {
    // Comes before the sign-in check so that each outcome, an immediate refusal included, reaches
    // the caller through answer and stops the time-out.
    const int request = await_cloud(callback, true);
    const auto service = GamecenterAdapter::Instance();
    if (!service->IsAuthenticated()) {
        _last_sync_result = Result::NeedSignIn;
        return answer(_last_sync_result);
    }
    service->LoadFromCloud({this, [this, request](bool is_success, const std::string& bytes, int code) {
                                if (request == _awaited_cloud_request) ResultLoadFromCloud(is_success, bytes, code);
                            }});
}

void UserDataManager::ResultLoadFromCloud(bool is_success, const std::string& bytes, int code) {
    _last_sync_result = is_success ? accept_cloud_copy(bytes) : failure_of(code);
    answer(_last_sync_result);
}

Result UserDataManager::accept_cloud_copy(const std::string& bytes) {
    // The service succeeded but holds nothing, which is told apart from a copy that can't be read.
    if (bytes.empty()) return Result::NoData;
    // A success lets the player overwrite the save, so the copy is read in full before it is called one.
    const auto json = UserDataJson::from_bytes(bytes);
    // Read into a throwaway record, so a damaged copy changes neither the player's record nor the
    // last good cloud copy.
    UserData trial;
    if (!json || !trial.JsonToMine(*json)) return Result::Failed;
    if (!trial.IsAnyVaildData()) return Result::NoData;
    _last_user_data_json = json;
    return Result::Success;
}

void UserDataManager::TryToCloudSave(callbackTryToCloud callback) {
    const int request = await_cloud(callback, false);
    // These early refusals do not touch _last_sync_result, which keeps speaking of the last load
    // or successful save.
    if (!_user_data_disk) return answer(Result::UnknownError);
    if (!_user_data_disk->IsAnyVaildData()) return answer(Result::NoData);
    const auto service = GamecenterAdapter::Instance();
    if (!service->IsAuthenticated()) return answer(Result::NeedSignIn);

    // Kept in a member until the answer, because ResultSaveToCloud turns exactly these bytes into
    // the last known cloud copy.
    _user_data_array_to_cloudsave = _user_data_disk->GetByteArray_WithNewVersionCode();
    const GameCenter::delegateSaveCloudData answered{this, [this, request](bool is_success, int code) {
                                                         if (request == _awaited_cloud_request) {
                                                             ResultSaveToCloud(is_success, code);
                                                         }
                                                     }};
    // A false return means the request was not taken up. It is answered at once, and the request
    // number is cleared with it.
    if (!service->SaveToCloud(_user_data_array_to_cloudsave, answered)) answer(Result::NeedSignIn);
}

void UserDataManager::ResultSaveToCloud(bool is_success, int code) {
    if (!is_success) return answer(failure_of(code));
    _last_sync_result = Result::Success;
    // What was just uploaded is now the cloud copy, so it is remembered without a new download.
    // The exchange also empties the buffer for the next save.
    _last_user_data_json = UserDataJson::from_bytes(std::exchange(_user_data_array_to_cloudsave, {}));
    // The version and the sync time are written only after the upload succeeded; a failed one
    // leaves both on disk as they were.
    _user_data_disk->SaveLastVersionInfo();
    _user_data_disk->SaveSyncTime(WallClock::now_ms());
    answer(Result::Success);
}

UserData::Tops UserDataManager::game_tops() {
    const auto hub = DontDestroyRes::Instance();
    if (!hub) return {};
    const auto skill_level = [hub](VornSkill::KIND kind) {
        const auto skill = hub->searchSkill(kind);
        // Levels count from 0, so a skill with a MAX_LEVEL of 5 tops out at 4. A skill the hub
        // does not know gets 0.
        return skill ? skill->MAX_LEVEL - 1 : 0;
    };
    const auto upgrade_level = [hub](Item kind) {
        const auto weapon = hub->searchItemInfo(kind).as<VornWeapon>();
        // An item that is not a weapon has no upgrades, so its top is 0.
        return weapon ? weapon->max_upgrade_level : 0;
    };
    return {skill_level, upgrade_level};
}

std::optional<UserData> UserDataManager::last_cloud_copy() const {
    UserData copy;
    // Works on a copy of its own and does not ask for the last result, so after a failed load it
    // can still give the copy from an earlier success.
    if (!_last_user_data_json || !copy.JsonToMine(*_last_user_data_json)) return std::nullopt;
    copy.keep_within(game_tops());
    return copy;
}

// The copy comes from elsewhere: what it holds is stored only as the save's own loader would read it.
bool UserDataManager::OverwriteNow() {
    // The held copy outlives a later failed load, so its presence alone is not enough: the last
    // result must be a success too.
    if (_last_sync_result != Result::Success || !_last_user_data_json || !has_record()) return false;
    // Leaves the record as it was when the copy can't be read.
    if (!_user_data_disk->JsonToMine(*_last_user_data_json)) return false;
    // Levels are cut to the game's limits before the write, so the disk does not receive values
    // above them.
    _user_data_disk->keep_within(game_tops());
    _user_data_disk->SaveAll();
    return true;
}

}  // namespace vorn
