/*
 * Works out what the player should do next from the rater's skill and ammunition results, the best
 * weapon in the inventory and whether each dungeon is open. Constructing an Advice makes the rater
 * recompute, so both outputs start from fresh results. post_mails() goes through the topics in
 * order of urgency and ends by deleting the mails of the topics left unclaimed. show_tooltip()
 * keeps a single card, for the first case that applies. The list of free topic ids is used up by
 * post_mails(), so each pass needs a new Advice.
 */
#include "game/screens/lobby/advice.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/dungeon_access.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/lobby/qop_top_r.h"
#include "game/screens/lobby/tool_tip.h"
#include "game/screens/lobby/tool_tip_manager.h"
#include "game/services/mail/mail_box_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

using Result = ToolTipManager::ResultCheckSkill;
using Skill = VornSkill::KIND;

constexpr float small_icon_scale = .017f;
constexpr float dungeon_icon_scale = .008f;

/// Of the title; the content's tag ends in "_C".
std::string level_up_tag(Skill skill) {
    // Indexed by the value of the skill kind, so the order must follow VornSkill::KIND. at()
    // throws for a value past the fifth entry.
    static constexpr std::array tags{"TT_AIM", "TT_RELOAD", "TT_SPEED", "TT_HP", "TT_WEAPON"};
    return tags.at(to_int(skill));
}

std::string new_weapon_title(Ref<VornWeapon> weapon) { return compose(localized("TT_NEW_W"), weapon->item_name()); }

}  // namespace

// The menu's dungeon states are copied here, so the menu must have read them before;
// QopTopR::openNow() does that.
Advice::Advice(Ref<ToolTipManager> rater, Ref<QopTopR> menu, int stage_level)
    : _rater(rater),
      _best_weapon(hub()->searchBestWeapon_fromMyInven()),
      _stage_level(stage_level),
      _is_dark_portal_open(menu->unlimit_state == DungeonState::Enable),
      _is_treasure_open(menu->treasure_state == DungeonState::Enable) {
    rater->UpdateSkillAll(stage_level);
    rater->UpdateBulletAll();
}

// A save with no weapon at all has no best one: nothing is advised for it.
bool Advice::is_weapon_behind() const { return _best_weapon && _best_weapon->GetApplyLevel() < _stage_level; }

// Health goes before the needs of the weapon. Without a weapon, only the health skill can be
// returned.
Ref<VornSkill> Advice::urgent_skill() const {
    if (_rater->result_of(Skill::HP) == Result::HaveTo_LevelUp) return DontDestroyRes::Skill_HP;
    return _best_weapon ? _rater->Check_Smile(_best_weapon) : nullptr;
}

// The first mail on a topic wins, so the order is that of urgency.
void Advice::post_mails() {
    if (const Ref<VornWeapon> weapon = _rater->checkNewWeapon()) post_new_weapon(weapon);
    if (const Ref<VornSkill> skill = urgent_skill()) post_level_up(skill->GetKind());
    if (is_weapon_behind()) post_for_weak_weapon();
    post_for_ammunition();
    if (_rater->any_skill_is(Result::Need_XP)) post_dark_portal();
    if (_rater->any_skill_is(Result::NEED_COIN)) post_treasure();
    // A topic still free got no advice in this pass, so its mail from an earlier pass is
    // withdrawn. If only ammunition was posted, 101, 102 and 103 are deleted.
    for (const int uid : _free_uids) hub()->mailbox_manager->DeleteMail_UID(uid);
}

// Only when nothing holds back the weapon skill does this use the weapon topic. The other results
// go to the skill or dungeon topic and are dropped if that topic is already claimed.
void Advice::post_for_weak_weapon() {
    switch (_rater->result_of(Skill::WEAPON_SKILL)) {
        case Result::Need_OtherSkill: return post_level_up(Skill::HP);
        case Result::Need_XP: return post_dark_portal();
        case Result::NEED_COIN: return post_treasure();
        case Result::HaveTo_LevelUp: return post_level_up(Skill::WEAPON_SKILL);
        case Result::None:
            return post(MAIL_UID_WEAPON, localized("TT_W_TITLE"), localized("TT_W"),
                        {QvDef::weapon_shop_icon, small_icon_scale}, MAIL_ACTION_UID::GOTO_WEAPON);
    }
}

void Advice::post_for_ammunition() {
    // In the order of the rated families.
    static constexpr std::array icons{"ic_bullet_9mm", "ic_bullet_5_56mm", "ic_bullet_birdshot"};
    static constexpr std::array actions{MAIL_ACTION_UID::GOTO_BUY_BULLET_PISTOL,
                                        MAIL_ACTION_UID::GOTO_BUY_BULLET_ASSULT_RIFLE,
                                        MAIL_ACTION_UID::GOTO_BUY_BULLET_SHOTGUN};
    if (!_best_weapon) return;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Only the best weapon's family counts here, while choose_tip() reacts to a shortage in
        // any rated family. The index ties family, icon and action together, so the three lists
        // must keep the same order.
        if (ToolTipManager::rated_families[i] == _best_weapon->wk_kind && _rater->lacks_bullets(i)) {
            post(MAIL_UID_BULLET, localized("TT_B"), localized("TT_B_C"), {icons[i], small_icon_scale}, actions[i]);
        }
    }
}

void Advice::post_new_weapon(Ref<VornWeapon> weapon) {
    const bool is_long_gun =
        weapon->wk_kind == VornWeapon::WK_KIND::WK_ASSULT_RIFLE || weapon->wk_kind == VornWeapon::WK_KIND::WK_SHOTGUN;
    // The needed level is shown one higher than stored: 4 is written as 5. As this runs first, it
    // claims the weapon topic and the weapon shop mail is dropped.
    post(MAIL_UID_WEAPON, new_weapon_title(weapon), compose(localized("TT_NEW_W_C"), weapon->need_skill[0].level + 1),
         {weapon->thumb_sprite_name(), is_long_gun ? .005f : .01f}, MAIL_ACTION_UID::GOTO_ACQUIRE_WEAPON);
}

void Advice::post_level_up(Skill skill) {
    post(MAIL_UID_SKILL, localized(level_up_tag(skill)), localized(level_up_tag(skill) + "_C"),
         {QvDef::levelup_icon, small_icon_scale}, MAIL_ACTION_UID::GOTO_SKILL);
}

void Advice::post_dark_portal() {
    // Leaving before post() keeps the dungeon topic free, so post_treasure() can still claim it.
    if (!_is_dark_portal_open) return;
    post(MAIL_UID_DUNGEON, localized("TT_XP_T"), localized("TT_XP"), {QvDef::unlimit_dungeon_icon, dungeon_icon_scale},
         MAIL_ACTION_UID::GOTO_DARK_PORTAL);
}

void Advice::post_treasure() {
    if (!_is_treasure_open) return;
    post(MAIL_UID_DUNGEON, localized("TT_COIN_T"), localized("TT_COIN"),
         {QvDef::treasure_dungeon_icon, dungeon_icon_scale}, MAIL_ACTION_UID::GOTO_TREASURE_DG);
}

void Advice::post(int uid, const std::string& title, const std::string& content, const Icon& icon,
                  MAIL_ACTION_UID action) {
    // std::erase() returns the number of entries removed: 1 claims the topic, 0 means that a more
    // urgent mail already has it.
    if (std::erase(_free_uids, uid) == 0) return;
    hub()->mailbox_manager->CreateNewMail_UID(/*disk_save=*/false, uid, title, content, icon.sprite, icon.scale,
                                              action);
}

void Advice::show_tooltip(Ref<ToolTip>& tooltip, Ref<Object> pivot) const {
    const std::optional<Tip> tip = choose_tip();
    // A card of the same kind stays and only gets new text. One of another kind has to go, because
    // each kind has its own template. The reference must be empty after discard() for make_part()
    // to run below.
    if (!tip || (tooltip && tooltip->kind != tip->card_template->kind)) discard(tooltip);
    if (!tip) return;
    if (!tooltip) tooltip = make_part(tip->card_template, pivot);
    tooltip->tm_info->text = tip->text;

    // Null for the other kinds of card, which need no more than their text. The labels are set
    // before updateReposition(), which places only the active ones.
    const Ref<BulletToolTip> bullets = tooltip.as<BulletToolTip>();
    if (!bullets) return;
    for (std::size_t i = 0; i < ToolTipManager::rated_families.size(); ++i) {
        bullets->SetBullet(ToolTipManager::rated_families[i], _rater->lacks_bullets(i), _rater->total_bullet[i]);
    }
    bullets->updateReposition();
}

std::optional<Advice::Tip> Advice::choose_tip() const {
    if (const Ref<VornWeapon> weapon = _rater->checkNewWeapon()) {
        return Tip{_rater->new_weapon_tooltip_template, new_weapon_title(weapon)};
    }
    if (const Ref<VornSkill> skill = urgent_skill()) return skill_tip(skill->GetKind());
    if (is_weapon_behind()) return tip_for_weak_weapon();
    if (std::ranges::count(_rater->need_bullet_result, ToolTipManager::ResultCheckBullet::Need) > 0) {
        return Tip{_rater->bullet_tooltip_template, localized("TT_B")};
    }
    // The open flag is part of the condition, so a closed portal still lets the treasure tip have
    // its turn.
    if (_is_dark_portal_open && _rater->any_skill_is(Result::Need_XP)) return dark_portal_tip();
    if (_is_treasure_open && _rater->any_skill_is(Result::NEED_COIN)) return treasure_tip();
    return std::nullopt;
}

// When the dungeon that would help is closed, the result falls through to the equip tip, so a weak
// weapon gets a tip in every case. post_for_weak_weapon() posts nothing then.
Advice::Tip Advice::tip_for_weak_weapon() const {
    const Result result = _rater->result_of(Skill::WEAPON_SKILL);
    if (result == Result::HaveTo_LevelUp) return skill_tip(Skill::WEAPON_SKILL);
    if (result == Result::Need_OtherSkill) return skill_tip(Skill::HP);
    if (result == Result::Need_XP && _is_dark_portal_open) return dark_portal_tip();
    if (result == Result::NEED_COIN && _is_treasure_open) return treasure_tip();
    return {_rater->equip_w_tooltip_template, localized("TT_W")};
}

Advice::Tip Advice::skill_tip(Skill skill) const {
    return {_rater->skill_tooltip_template, localized(level_up_tag(skill))};
}

Advice::Tip Advice::dark_portal_tip() const { return {_rater->darkportal_tooltip_template, localized("TT_XP")}; }

Advice::Tip Advice::treasure_tip() const { return {_rater->treasure_tooltip_template, localized("TT_COIN")}; }

}  // namespace vorn
