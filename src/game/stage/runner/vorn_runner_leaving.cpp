/*
 * Takes the runner from a cleared stage to the next scene: a possible silver box, the choice of
 * destination, a possible advert, then the departure. The destination is never passed along as an
 * argument. checkNextRandomRoom stores it as the runner's state, and LetsMoveSceneNow reads that
 * state back once the advert step is over, so nothing may change the state in between. The four
 * moves end in leaveBy, which loads the scene only after the wall has closed and the page is gone.
 */
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/services/adverts/morvath_ad.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/analytics/rating.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_got_pop.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

namespace {

struct BoxContents {
    SoundFx::KIND sound;
    std::string title;
    std::string info;
    std::string sprite;
    float sprite_scale = .012f;
};

// The same GOT pop serves the coin, buff and bullet rewards, so it is reset before it is filled.
// An empty title is not set at all.
void show_silver_box(const BoxContents& contents, Qop_Pop::callbackClosed closed) {
    const auto pop = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::GOT).as<Qop_GotPop>();
    pop->resetAll();
    pop->createSilverBox();
    pop->setSoundEff(contents.sound);
    if (!contents.title.empty()) pop->setTitle(contents.title);
    pop->setInfoText(contents.info);
    pop->createIcon(contents.sprite, contents.sprite_scale);
    pop->openNow(std::move(closed));
}

}  // namespace

// ---- The silver box after a room. Each reward answers whether it could be given. ----

bool VornRunner::checkSilverBoxDrop() {
    // The order of the tests decides the type: a coin reward never has its buff_kind looked at,
    // and whatever is neither coin nor buff is tried as a bullet. False means that no box was
    // opened, and setToMissionSuccess then shows the ordinary result pop.
    const auto reward = sector_man->GetReward_RandomStageClear();
    if (!reward) return false;
    if (reward->item_kind == VornItem::KIND::COIN) return Get_random_coin(reward->GetQuantity());
    if (reward->buff_kind != VornBuff::KIND::UNKNOWN) return Get_buff(reward->buff_kind, reward->add_time);
    return Get_bullet_item(reward->item_kind, reward->GetQuantity());
}

bool VornRunner::Get_random_coin(int quantity) {
    // The coins are saved before the box opens, so the box only reports them and closing it pays
    // nothing more.
    DontDestroyRes::MY_COIN->increase_n_save_Quantity(quantity);
    show_silver_box({.sound = SoundFx::KIND::Reward_coin,
                     .info = compose(localized("EARN_COIN"), quantity),
                     .sprite = DontDestroyRes::MY_COIN->sprite_large},
                    {this, &VornRunner::got_pop_finished});
    return true;
}

bool VornRunner::Get_buff(VornBuff::KIND kind, float seconds) {
    const Ref<VornBuff> buff = dont_destory_res->searchBuff(kind);
    if (!buff) Log::error("What's this? {}", enum_name(kind));
    // AddRandomTypeNow is reached only with a buff in hand, and it already applies the time.
    // FULL_TIME counts as not given, so no box opens for it.
    if (!buff || buff->AddRandomTypeNow(seconds) == VornBuff::RET::FULL_TIME) return false;
    dont_destory_res->setPlayerSpecToMax();
    show_silver_box({.sound = SoundFx::KIND::Get_random_buff,
                     .title = buff->buff_name(),
                     .info = buff->GetUserSeeReward(seconds),
                     .sprite = buff->sprite_large},
                    {this, &VornRunner::got_pop_finished});
    return true;
}

bool VornRunner::Get_bullet_item(VornItem::KIND kind, int quantity) {
    const Ref<VornItem> item = dont_destory_res->searchItemInfo(kind);
    if (!item || item->item_type() != VornItem::TYPE::BULLET) return false;
    item->increase_n_save_Quantity(quantity);
    show_silver_box({.sound = SoundFx::KIND::Get_add_time,
                     .info = compose(localized("EARN_BULLET"), item->item_name(), quantity),
                     .sprite = item->thumb_sprite_name(),
                     .sprite_scale = .03f},
                    {this, &VornRunner::got_pop_finished});
    return true;
}

// ---- Where to go ----

void VornRunner::checkNextRandomRoom() {
    // When another scene follows, the stage is not over yet: the rating and clearStageAndSetToNext
    // are both skipped.
    if (_next_to_scene_after_clear) return ChangeState(State::MoveToNextScene);
    if (sector_man->IsRatingPop()) Rating::CheckRating();
    const bool has_next_stage = sector_man->clearStageAndSetToNext() == VornSectorManager::ClearResult::Next_Stage;
    ChangeState(has_next_stage ? State::MoveToSerialScenario : State::MoveToTopScene);
}

void VornRunner::checkForceAD() {
    set_enabled(false);
    const Ref<MorvathAD> adverts = dont_destory_res->qv_AD;
    // With no advert due, the move starts within this same call. Otherwise it waits for one of the
    // two callbacks below.
    if (!adverts->IsForceShowTime()) return LetsMoveSceneNow();
    FireBase_Analytics::TryAD("try_force_AD");
    adverts->TryToShowADvideo({this, &VornRunner::random_reward_success}, {this, &VornRunner::LetsMoveSceneNow});
}

void VornRunner::random_reward_success() {
    dont_destory_res->ad_reward_info->pay_random_reward({this, &VornRunner::ad_got_pop_finished});
}

// A state other than these four does nothing, and the stage stays where it is.
void VornRunner::LetsMoveSceneNow() {
    switch (_cur_state) {
        case State::MoveToNextScene: return moveToNextScene();
        case State::MoveToSerialScenario: return moveToSerialScenario();
        case State::MoveToTopScene: return moveToTopScene();
        case State::MoveToTopDungeonScene: return moveToTopDungeonScene();
        default: return;
    }
}

void VornRunner::moveToNextScene() { leaveBy(&DontDestroyRes::load_next_scene); }

void VornRunner::moveToSerialScenario() { leaveBy(&DontDestroyRes::load_stage_scene_ForScenario_WithRandomRoom); }

void VornRunner::moveToTopScene() {
    // Both menu exits use the same loader, so this value is what tells them apart and has to be
    // set before leaving.
    GameControl::Where_am_i = GameControl::Where::Top;
    leaveBy(&DontDestroyRes::load_top_scene);
}

void VornRunner::moveToTopDungeonScene() {
    GameControl::Where_am_i = GameControl::Where::TopDungeon;
    leaveBy(&DontDestroyRes::load_top_scene);
}

void VornRunner::leaveBy(void (DontDestroyRes::*load_scene)()) {
    set_enabled(false);
    detachCamera();
    // The callbacks below run after leaveBy has returned, so the loader is captured by value.
    const VornView::callbackClosed load{dont_destory_res, load_scene};
    ui_stage_inst->qd_wall->closeDownWall({this, [this, load] { ui_stage_inst->closeCurPage(load); }});
}

}  // namespace vorn
