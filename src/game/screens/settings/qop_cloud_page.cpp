/*
 * Drives a two-way copy between the progress on this device and the one in the cloud. An opening
 * fills the local card first and then asks for the cloud copy; the answer fills the cloud card,
 * lets the page take taps and sets the look of both buttons. A tap on save or load passes a check
 * and a confirmation dialog before the transfer starts, and the outcome comes back through a
 * callback or a routine. The save manager holds the shared state, the last cloud copy and the last
 * sync result, which the page reads again whenever it needs them.
 */
#include "game/screens/settings/qop_cloud_page.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_wealth.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/settings/qop_cloud_card.h"
#include "game/screens/settings/qop_cloud_dialog.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/saves/user_data.h"
#include "game/services/saves/user_data_manager.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {
namespace {

using Result = UserDataManager::CloudSyncResult;

// Both cards are filled from this one list in the same order, so they can be compared skill by
// skill.
constexpr std::array shown_skills{VornSkill::KIND::AIM, VornSkill::KIND::SPEED, VornSkill::KIND::HP,
                                  VornSkill::KIND::WEAPON_SKILL, VornSkill::KIND::LOAD_MAGAZINE};

/// Empty for a result that has no text. Two of the texts depend on what was tried.
std::string failure_text(Result result, std::string_view no_data_tag, std::string_view failed_tag) {
    // Results without a case, such as Success and None, yield an empty string, which the first
    // read and the load tap test for before they show anything.
    switch (result) {
        case Result::UnknownError: return QvDef::UNKNOWN_ERROR;
        case Result::NoData: return localized(no_data_tag);
        case Result::Failed: return localized(failed_tag);
        case Result::NeedSignIn: return localized("NEED_SIGNIN_GPG");
        default: return {};
    }
}

void confirm_copy(std::string_view info_tag, Ref<QopCloudCard> source, Qop_Dialog::OK_KIND look, Action accepted) {
    const Ref<Qop_CloudDialog> dialog = fresh_pop(Qop_Pop::KIND::CLOUD_DIALOG).as<Qop_CloudDialog>();
    // Without a dialog the accepted action is dropped, so nothing is copied unless the question
    // could be put.
    if (!dialog) return;
    dialog->setInfoText(localized(info_tag));
    dialog->setBottom(source);
    open_dialog(dialog, look, std::move(accepted));
}

}  // namespace

REGISTER_COMPONENT(Qop_CloudPage)

void Qop_CloudPage::set_up() {
    save_to_cloud_btn->init(role_camera(EnvInfo::UI));
    load_from_cloud_btn->init(role_camera(EnvInfo::UI));
    cloud_card->initCard(EnvInfo::UI, "CLOUD_INFO");
    local_card->initCard(EnvInfo::UI, "LOCAL_INFO");
    save_to_cloud_text->text = localized("CLOUD_SAVE");
    load_from_cloud_text->text = localized("CLOUD_LOAD");
}

void Qop_CloudPage::refresh_on_open() {
    // Lowering the flag here is what allows one new read for this opening.
    _is_read_requested = false;
    refreshLocalCard();
}

void Qop_CloudPage::run_opening() {
    // The flag is raised in the same step that tests it: the first call finds false and starts the
    // read, and later calls during the same opening find true and do nothing.
    if (!std::exchange(_is_read_requested, true)) getJustCloudData();
}

void Qop_CloudPage::runBackKey() { change_page(TYPE::OPTION); }

void Qop_CloudPage::run_cards() {
    if (save_to_cloud_btn->isPoped()) {
        cloudSave();
    } else if (load_from_cloud_btn->isPoped()) {
        clickedLoadBtn();
    }
}

void Qop_CloudPage::refreshLocalVersion() {
    local_card->version_text->text = UserDataManager::Instance()->user_data_disk()->GetUserSeeVersionCode();
}

void Qop_CloudPage::refreshLocalCard() {
    // refreshLocalVersion uses the save without a test of its own, so this check has to come
    // before it.
    if (!UserDataManager::Instance()->user_data_disk()) return;
    refreshLocalVersion();
    local_card->scenario_stage_text->text = hub()->sector_manager->GetUserSeeTargetSenarioStage();
    // Wealth, like the stage and the skills, is taken from the running game's objects; only the
    // version comes from the save on disk.
    for (const Ref<VornWealth> wealth : {DontDestroyRes::MY_XP, DontDestroyRes::MY_COIN, DontDestroyRes::MY_GEM}) {
        local_card->createWealth(wealth->kind, wealth->quantity());
    }
    for (const VornSkill::KIND kind : shown_skills)
        local_card->createSkill(kind, hub()->searchSkill(kind)->cur_level());
}

void Qop_CloudPage::refreshCloudCard() {
    const auto copy = UserDataManager::Instance()->last_cloud_copy();
    cloud_card->setActiveOthers(copy.has_value());
    // Nothing below may run without a copy, as each line reads from it.
    if (!copy) return;
    cloud_card->version_text->text = copy->GetUserSeeVersionCode();
    cloud_card->scenario_stage_text->text =
        hub()->sector_manager->GetUserSeeSenarioStage(copy->GetSector(), copy->GetStage(), copy->IsQuarnMode());
    // A copy may hold any value: each shows as loading it would give it.
    cloud_card->createWealth(VornItem::KIND::XP, std::max(copy->GetExp(), 0));
    // A stored count of -20 shows as 0, while 300 stays 300.
    cloud_card->createWealth(VornItem::KIND::COIN, std::max(copy->GetCoin(), 0));
    cloud_card->createWealth(VornItem::KIND::GEM, std::max(copy->GetGem(), 0));
    for (const VornSkill::KIND kind : shown_skills)
        cloud_card->createSkill(kind, std::max(copy->GetSkillLevel(kind), 0));
}

// Only a look: grey buttons still answer, to say what is wrong.
void Qop_CloudPage::refreshBtnStates() {
    // NoData and Failed leave both buttons lit; only the three results named below grey them.
    const Result last = UserDataManager::Instance()->last_sync_result();
    const bool is_reachable =
        last != Result::None && last != Result::NeedSignIn && last != Result::Need_iOS_iCloud_iDrive;
    show_active_look(save_to_cloud_img_selector, is_reachable);
    show_active_look(load_from_cloud_img_selector, is_reachable);
}

void Qop_CloudPage::getJustCloudData() {
    // The pop goes up before the request, so even an answer that comes at once finds it open.
    open_waiting_pop();
    UserDataManager::Instance()->TryToCloudLoad({this, &Qop_CloudPage::resultGetJustCloudData});
}

void Qop_CloudPage::resultGetJustCloudData(Result result) {
    if (result == Result::Success) {
        refreshCloudCard();
    } else if (const std::string text = failure_text(result, "NO_LOAD_DATA", "D_GET_FAILED"); !text.empty()) {
        cloud_card->setInfoText(text);
    } else {
        log_unhandled(result);
    }
    // Reached after a failure as well, so the page leaves its opening phase and takes taps even
    // when no copy could be read.
    _act = ACT::CHECK_VALID_INPUT;
    refreshBtnStates();
    start_routine(closeDelayWaitingPop());
}

Routine Qop_CloudPage::closeDelayWaitingPop() {
    // Holds the pop for one more second after the answer, so a quick reply does not make it flash.
    // The page state has already moved on by then.
    co_await wait_seconds(1.f);
    close_waiting_pop();
}

void Qop_CloudPage::cloudSave() {
    // Despite the name of the check, true is the answer that lets the save go on.
    if (QvDef::CheckNetworkFail_ShowPop()) showReallyCloudSavePop("CLOUD_SAVE_I");
}

void Qop_CloudPage::showReallyCloudSavePop(std::string_view info_tag) {
    // The local card is the source here, as its progress is what will be written to the cloud.
    confirm_copy(info_tag, local_card, Qop_Dialog::OK_KIND::Upload, {this, &Qop_CloudPage::cloudSaveNow});
}

void Qop_CloudPage::cloudSaveNow() {
    FireBase_Analytics::Log(FireBase_Analytics::cloud_save);
    open_waiting_pop();
    UserDataManager::Instance()->TryToCloudSave({this, &Qop_CloudPage::resultTryToCloudSave});
}

void Qop_CloudPage::resultTryToCloudSave(Result result) {
    // Unlike after the first read, the pop closes without delay, before a notice opens.
    close_waiting_pop();
    const Heading heading{localized("CLOUD_SAVE")};
    if (result == Result::Success) {
        show_notice(heading, localized("SUCCEEDED"), {this, &Qop_CloudPage::gotoTopPage});
    } else if (result == Result::None) {
        log_unhandled(result);
    } else {
        if (result == Result::Need_iOS_iCloud_iDrive) Log::warning("this code is Just For IOS");
        refuse_with_notice(heading, failure_text(result, "NO_SAVE_DATA", "FAILED"));
    }
    // Runs after every outcome, since the look depends on the result the manager now holds.
    refreshBtnStates();
}

void Qop_CloudPage::gotoTopPage() { change_page(TYPE::TOP); }

void Qop_CloudPage::clickedLoadBtn() {
    FireBase_Analytics::Log(FireBase_Analytics::cloud_load);
    // The tap does not ask the cloud again. The last sync result decides: Success leads to the
    // question, and a failure that has a text is explained in a notice.
    const Result last = UserDataManager::Instance()->last_sync_result();
    if (last == Result::Success) {
        showReallyCloudLoadPop("CLOUD_LOAD_I");
    } else if (const std::string text = failure_text(last, "NO_SAVE_DATA", "D_GET_FAILED"); !text.empty()) {
        refuse_with_notice({localized("CLOUD_LOAD")}, text);
    }
}

void Qop_CloudPage::showReallyCloudLoadPop(std::string_view info_tag) {
    confirm_copy(info_tag, cloud_card, Qop_Dialog::OK_KIND::Download, {this, &Qop_CloudPage::cloudLoadNow});
}

void Qop_CloudPage::cloudLoadNow() { start_routine(overwriteNow()); }

Routine Qop_CloudPage::overwriteNow() {
    open_waiting_pop();
    // The overwrite is a plain call that holds up the frame until it returns, so one frame passes
    // first to let the waiting pop be drawn.
    co_await next_frame();
    const bool is_overwritten = UserDataManager::Instance()->OverwriteNow();
    co_await wait_seconds(1.f);
    // No tap may leave the page now: that would end this routine with the save replaced and the game not.
    if (is_overwritten) _act = ACT::NONE;
    close_waiting_pop();
    // Gives the closing of the pop a frame of its own before the restart or the failure notice.
    co_await next_frame();
    if (is_overwritten) {
        hub()->RestartNow();
    } else {
        refuse_with_notice({localized("CLOUD_LOAD")}, localized("FAILED"));
    }
}

}  // namespace vorn
