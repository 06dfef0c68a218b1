/*
 * Decides what to buy between stages and taps through the menus to buy it. Each call of shop
 * judges the purse, skills and weapons afresh and takes at most one step, such as opening a page,
 * changing a tab, dragging the list or pressing a card. No plan is kept between calls: a purchase
 * shows up as a changed state, which leads the next call to something else. is_trip_due judges by
 * the same helpers, so both agree on which weapon to carry.
 */
#include "playtest/bot/shopper.h"

#include "engine/input/pointing.h"
#include "engine/platform/device.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/armoury/qop_weapon_top_view.h"
#include "game/screens/armoury/weapon_card.h"
#include "game/screens/shop/qop_skill_page.h"
#include "game/ui/root/vorn_ui.h"
#include "playtest/bot/arsenal.h"

namespace playtest {

namespace {

/// A visit that takes more has gone wrong; the bot then goes back to fighting.
constexpr int most_steps_a_visit = 600;
constexpr int levels_behind_for_a_trip = 3;
// A trip falls due below the first figure, but buying goes on up to the second, so one trip lasts
// for a while.
constexpr float magazines_for_a_stage = 30.f, magazines_to_stock = 110.f;
constexpr float gain_worth_a_new_weapon = 1.15f;

int coins_in(const std::vector<ItemNeed>& price) {
    const auto coins = std::ranges::find(price, VornItem::KIND::COIN, &ItemNeed::kind);
    return coins == price.end() ? 0 : coins->quantity;
}

bool can_pay(const std::vector<ItemNeed>& price, int coins_to_keep = 0) {
    // UNKNOWN stands for nothing lacking. The coins are then checked again with the reserve on
    // top: a price of 500 with 200 to keep needs 700.
    return DontDestroyRes::Instance()->DoYouHaveNeed(price) == VornItem::KIND::UNKNOWN &&
           DontDestroyRes::IsEnoughCoin(coins_in(price) + coins_to_keep);
}

/// The plain kind, which is sold for coins.
Ref<VornBullet> ammunition_of(const VornWeapon& weapon) { return weapon.enable_bullet_item().front(); }

/// Of unlocking the weapon, and of enough ammunition to set out with it.
int coins_to_field(const VornWeapon& weapon) {
    const bool is_short = magazines_for(weapon) < magazines_for_a_stage;
    // An unlocked weapon with enough magazines costs nothing, so it stays within reach of an empty
    // purse.
    return (weapon.IsEnableToSelect() ? 0 : coins_in(weapon.buy_price)) +
           (is_short ? coins_in(ammunition_of(weapon)->buy_price) : 0);
}

/// The best weapon of any family that the hero's skill and purse allow.
Ref<VornWeapon> weapon_to_carry() {
    const auto appeal = [](const VornWeapon& weapon) {
        // A locked weapon has to be more than 15% better than an unlocked one. Against a worth of
        // 100, 114 counts as about 99 and loses, while 116 counts as about 101 and wins.
        return worth_of(weapon) / (weapon.IsEnableToSelect() ? 1.f : gain_worth_a_new_weapon);
    };
    Ref<VornWeapon> best;
    for (const Ref<VornItem> item : DontDestroyRes::Instance()->item_infos) {
        const Ref<VornWeapon> weapon = item.as<VornWeapon>();
        if (!weapon || weapon->is_just_field() || weapon->CheckNeedSkill()) continue;
        if (!DontDestroyRes::IsEnoughCoin(coins_to_field(*weapon))) continue;
        // On a tie the earlier item stays, so the choice does not flip from one call to the next.
        if (!best || appeal(*weapon) > appeal(*best)) best = weapon;
    }
    return best ? best : DontDestroyRes::Instance()->equipped_weapon_item();
}

bool should_restock(const VornWeapon& weapon, float magazines) {
    return magazines_for(weapon) < magazines && can_pay(ammunition_of(weapon)->buy_price);
}

/// A new weapon costs less than two upgrades, so they are for one that the skill has left well behind.
bool should_upgrade(const VornWeapon& weapon) {
    constexpr int levels_behind = 3;
    // A weapon that applies at level 5 is upgraded once the weapon skill has reached 8.
    return weapon.upgrade_level() < weapon.max_upgrade_level && can_pay(weapon.GetCostToUpgrade()) &&
           weapon.GetApplyLevel() + levels_behind <= DontDestroyRes::Skill_WEAPON->cur_level();
}

Ref<VornSkill> skill_to_raise(int coins_to_keep) {
    // A copy, so that sorting leaves the game's own order alone.
    std::vector<Ref<VornSkill>> skills = DontDestroyRes::Instance()->skill_arrs;
    // Hit points and the weapon skill lead the others by a level.
    std::ranges::stable_sort(skills, {}, [](Ref<VornSkill> skill) {
        const bool leads = skill == DontDestroyRes::Skill_HP || skill == DontDestroyRes::Skill_WEAPON;
        // With all skills at 5 the two leaders count as 4 and come first. At 6 they tie with the
        // rest, and the stable sort falls back on the game's order.
        return skill->cur_level() - (leads ? 1 : 0);
    });
    for (const Ref<VornSkill> skill : skills) {
        // Takes the first that can be paid for, so a dear skill does not hold up the cheaper ones
        // behind it.
        if (skill->IsOpenLevelUpButton() && can_pay(skill->GetNeedToLevelUp(), coins_to_keep)) return skill;
    }
    return nullptr;
}

/// True when that page is open; otherwise it takes a step toward it.
bool is_on_page(VornView::TYPE page, std::string_view lobby_button, Hands& hands) {
    if (VornUI::Instance()->IsEqualCurPage(page)) return true;
    // The lobby buttons are on the top page, so from any other page the way leads back first. The
    // cast gives both branches the same type.
    VornUI::Instance()->IsEqualCurPage(VornView::TYPE::TOP) ? void(hands.tap(lobby_button)) : hands.press_back();
    return false;
}

void tap_skill(Ref<VornSkill> skill, Hands& hands) {
    // Getting to the page uses up this step; the card is pressed on a later one.
    if (!is_on_page(VornView::TYPE::SKILL, "skills", hands)) return;
    for (const Ref<QopSkillCard> card : Scene::find_all<QopSkillCard>()) {
        if (card->skill() == skill) hands.tap(card->object());
    }
}

/// The same for the armoury's tab of that weapon's family.
bool is_on_tab_of(const VornWeapon& weapon, Hands& hands) {
    if (!is_on_page(VornView::TYPE::WEAPON_TOP, "weapons", hands)) return false;
    const auto page = VornUI::Instance()->cur_page().as<Qop_WeaponTopView>();
    const int tab = page->getIndexSlot(weapon.wk_kind);
    if (tab != page->selected_tab()) hands.tap(fmt::format("wp_type_card{}", tab));
    // The tap above is only stored and has not reached the game yet, so this is still false on the
    // step that changes the tab.
    return tab == page->selected_tab();
}

void tap_weapon(Ref<VornWeapon> weapon, bool to_upgrade, Hands& hands) {
    if (!is_on_tab_of(*weapon, hands)) return;
    for (const Ref<WeaponCard> card : Scene::find_all<WeaponCard>()) {
        if (card->weapon_item() != weapon) continue;
        // The upgrade button is taken to be the last one inside the card; to choose the weapon,
        // the card itself is the button.
        const Ref<JustBtn> button =
            to_upgrade ? card->object().get_all_in_children<JustBtn>().back() : Ref<JustBtn>(card);
        // Fails while the button cannot be pressed, as when the card is scrolled out of view; the
        // drag below then brings it nearer.
        if (hands.tap(button->object())) return;
        const Ref<Camera> camera = camera_showing(card->object());
        const Vec2 place = camera->world_to_screen(card->object().position());
        const float middle = camera->pixel_rect().x + camera->pixel_rect().width / 2.f;
        // Drags against the side the card is on: on a screen 1000 wide, a card right of the middle
        // moves the finger 150 to the left. Later steps repeat this until the tap succeeds.
        return hands.swipe({middle, place.y}, (place.x > middle ? -.15f : .15f) * Screen::size().x);
    }
}

}  // namespace

bool Shopper::is_trip_due(int stage_level) {
    const Ref<VornWeapon> weapon = weapon_to_carry();
    // For a stage of level 7, hit points at level 4 are behind and at 5 are not.
    const bool is_behind = DontDestroyRes::Skill_HP->cur_level() + levels_behind_for_a_trip <= stage_level;
    // Being behind is no reason for a trip unless some skill can be paid for with the weapon's
    // coins set aside.
    return (is_behind && skill_to_raise(coins_to_field(*weapon))) || should_restock(*weapon, magazines_for_a_stage);
}

bool Shopper::shop(Hands& hands) {
    // Steps count even when a tap finds no button, so a menu that does not respond cannot hold the
    // bot here for good.
    if (++steps_taken_ > most_steps_a_visit) return false;
    const Ref<VornWeapon> weapon = weapon_to_carry();
    const bool is_held = weapon == DontDestroyRes::Instance()->equipped_weapon_item();
    // Only the weapon in hand is stocked here; another one has to be chosen first, further down.
    if (is_held && should_restock(*weapon, magazines_to_stock)) {
        // The first card, as ammunition_of takes the first kind.
        if (is_on_tab_of(*weapon, hands)) hands.tap("bullet_card0");
    } else if (const Ref<VornSkill> skill = skill_to_raise(coins_to_field(*weapon))) {
        tap_skill(skill, hands);
    } else if (!is_held) {
        tap_weapon(weapon, false, hands);
    } else if (should_upgrade(*weapon)) {
        tap_weapon(weapon, true, hands);
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest
