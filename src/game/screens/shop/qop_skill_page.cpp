/*
 * Shows the skills as cards and raises their levels. `run_cards` turns a released card into a
 * payment question, and its acceptance leads to `tryLevelUp`, where the skill itself decides
 * whether it can rise. Each refusal gets its own notice, while a success goes to
 * `levelup_success`, which updates the player, may equip a weapon and shows the reward. Cards read
 * the level and the price from their skill on each refresh, so they must be refreshed after a
 * change.
 */
#include "game/screens/shop/qop_skill_page.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_wealth.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/ui/pops/qop_just_notice_pop.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {
namespace {

constexpr float skill_icon_scale = .012f;

// Shows the experience owned against the amount that the current level asks for, the same figure
// that `QopSkillCard::refreshNow` adds to the card's price.
void show_missing_xp(Ref<VornSkill> skill) {
    play_sound(SoundFx::KIND::fail);
    const Ref<Qop_JustNoticePop> pop = fill_notice({QvDef::NEED_XP, Icon{QvDef::xp_icon}}, "");
    pop->setProgress(DontDestroyRes::MY_XP->quantity(), VornXP::Auto_Spec(skill->cur_level()));
    pop->openNow(nullptr);
}

/// A higher weapon skill may have made an owned weapon usable: one such weapon takes its family's empty slot.
void checkNewWeapon_emptyInventory() {
    using enum VornWeapon::WK_KIND;
    constexpr std::array slots{WK_PISTOL, WK_ASSULT_RIFLE, WK_SHOTGUN};
    for (const Ref<VornWeapon> weapon : shop_weapons()) {
        if (std::ranges::count(slots, weapon->wk_kind) == 0) continue;
        // A weapon passes only if it can be selected and `CheckNeedSkill` returns false.
        if (!weapon->IsEnableToSelect() || weapon->CheckNeedSkill()) continue;
        // A family that already has a weapon in the inventory is passed over, so nothing the
        // player carries is replaced.
        if (hub()->searchWeapon_fromMyInven(weapon->wk_kind)) continue;
        hub()->insertMyInven(weapon, /*need_high_level=*/false);
        // Stopping here limits one level-up to a single new weapon; the order of `shop_weapons`
        // decides which.
        return;
    }
}

}  // namespace

REGISTER_COMPONENT(QopSkillCard)
REGISTER_COMPONENT(Qop_SkillPage)

void QopSkillCard::initCard(int camera_role, VornSkill::KIND kind) {
    object().set_name("skill_" + enum_name(kind));
    object().set_layer_recursively(role_layer(camera_role));
    init(role_camera(camera_role));
    // Looked up once, so the card keeps its first skill.
    if (!_skill) _skill = hub()->searchSkill(kind);
    setTitle(_skill->skill_name());
    attach_icon(_icon, _skill->sprite_large, pivot_icon, .01f);
    tm_btn->text = QvDef::UPGRADE;
    refreshNow();
}

void QopSkillCard::refreshNow() {
    setLevel(_skill->cur_level());
    // Hidden, not destroyed: a cloud copy can bring a lower level back.
    set_shown(confirm_select, !_skill->IsFull());
    // A full skill has no next price. Should its level drop later, `show` makes the rects again.
    if (_skill->IsFull()) return _prices.destroy_rects();

    std::vector<ItemNeed> price = _skill->GetNeedToLevelUp();
    // `GetNeedToLevelUp` leaves experience to be added here, as the last entry and so the topmost
    // in the column.
    price.push_back({VornItem::KIND::XP, VornXP::Auto_Spec(_skill->cur_level())});
    _prices.show(price, price_rect_templates, pivot_need);
    show_active_look(confirm_select, _skill->IsOpenLevelUpButton());
}

void QopSkillCard::setTitle(const std::string& title) { title_text->text = title; }

std::string QopSkillCard::getTitle() const { return title_text->text; }

// Levels count from 0 inside and from 1 on screen: level 0 reads "1".
void QopSkillCard::setLevel(int level) { tm_level->text = std::to_string(level + 1); }

void Qop_SkillPage::set_up() {
    hp_skill_card->initCard(EnvInfo::UI, VornSkill::KIND::HP);
    // The hit-point card already exists and keeps its place, while the others are made from the
    // template and spread in a row.
    _arr_card = {hp_skill_card};
    for (std::size_t i = 0; i < skill_kind_order.size(); ++i) {
        const float x = centred_x(i, skill_kind_order.size(), horizontal_tab);
        _arr_card.push_back(make_part(template_skill_card, object(), {x, -1.42f, 0.f}));
        _arr_card.back()->initCard(EnvInfo::UI, skill_kind_order[i]);
    }
}

void Qop_SkillPage::refreshAll() {
    for (const Ref<QopSkillCard> card : _arr_card) card->refreshNow();
}

void Qop_SkillPage::run_cards() {
    const Ref<QopSkillCard> card = first_released(_arr_card);
    if (!card) return;
    const Ref<VornSkill> skill = card->skill();
    play_sound(SoundFx::KIND::Open_pop);
    // The skill is captured rather than the card, as the level-up needs nothing else. The price
    // shown here lacks the experience entry that the card adds; a shortage of it surfaces in
    // `tryLevelUp` as `XP_LESS`.
    ask_to_pay({skill->skill_name(), Icon{skill->sprite_name, skill_icon_scale}}, skill->GetUserSeeLevelUpInfo(),
               skill->GetNeedToLevelUp(), {this, [this, skill] { tryLevelUp(skill); }});
}

void Qop_SkillPage::tryLevelUp(Ref<VornSkill> skill) {
    switch (skill->tryToLevelUp()) {
        case VornSkill::RET::SUCCESS: return levelup_success(skill);
        case VornSkill::RET::FAIL: return refuse_as_failed(.006f);
        case VornSkill::RET::MAX_LEVEL: return refuse_with_notice({}, QvDef::FULL_LEVEL);
        case VornSkill::RET::XP_LESS: return show_missing_xp(skill);
        case VornSkill::RET::NEED_COIN: return refuse_for_lack_of(VornItem::KIND::COIN);
        case VornSkill::RET::NEED_GEM: return refuse_for_lack_of(VornItem::KIND::GEM);
        // Both of these depend on another level, and the skill words the requirement itself.
        case VornSkill::RET::NEED_SKILL_LEVEL:
        case VornSkill::RET::NEED_HP_LEVEL: return refuse_with_notice({}, skill->GetStringNeed());
    }
}

void Qop_SkillPage::levelup_success(Ref<VornSkill> skill) {
    hub()->setPlayerSpecToMax();
    // Only a rise of the weapon skill leads to a search for a weapon to equip.
    if (skill->GetKind() == VornSkill::KIND::WEAPON_SKILL) checkNewWeapon_emptyInventory();
    FireBase_Analytics::SkillLevelUp(enum_name(skill->GetKind()), skill->cur_level());
    play_sound(SoundFx::KIND::Get_New_buff);
    show_reward(skill->skill_name(), skill->GetUserSeeLevelUpSuccess(), {skill->sprite_large, skill_icon_scale},
                {this, &Qop_SkillPage::refreshAll}, skill->cur_level());
}

}  // namespace vorn
