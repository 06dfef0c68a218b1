/*
 * Tests what the player gains from field items, by two routes. Some tests place an item in the
 * arena and walk the player onto it, which covers the touch, the reward and the item's removal.
 * Others build the item, call init and then UserGotThis directly, which covers the reward alone.
 * Results are read from the hub's stock, the equipped weapon, the hit points or the runner's card
 * number.
 */
#include "game/combat/pickups/text_field_item.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

using KIND = VornItem::KIND;

class PickupTest : public CombatTest {
protected:
    /// Starts with the pick-up a few steps from the player.
    Ref<FieldItem> start_with(const std::string& body) {
        // The body is pasted into a YAML flow map, so it must be comma-separated pairs without
        // outer braces.
        start_arena("children: {items/find: {position: [2, 0, 0], " + body + "}}");
        return named<FieldItem>("find");
    }

    static void walk_onto_it() {
        move_player({2.f, 0.f, 0.f});
        step(2);
    }

    // The looked-up entry is dereferenced at once, so the kind must be in the item table.
    static int stock(KIND kind) { return hub()->searchItemInfo(kind)->quantity(); }
};

TEST_F(PickupTest, AGemIsCreditedAtOnce) {
    const auto gem = start_with("extends: pickup_gem, FieldItem: {quantity: 3}");
    const int before = stock(KIND::GEM);
    walk_onto_it();
    // The reference turns empty when the gem's object is gone, which is how these tests see that
    // an item was taken.
    EXPECT_FALSE(gem);
    EXPECT_EQ(stock(KIND::GEM), before + 3);
}

TEST_F(PickupTest, AKindThatTheItemTableLacksGivesNothingAndCountsAsTaken) {
    start_arena();
    // With the table empty each item must still report itself as taken, leave a log line and add
    // nothing to the runner.
    hub()->item_infos.clear();
    for (const std::string source : {"pickup_coin", "pickup_gem", "pickup_hp", "pickup_key_0", "pickup_weapon_1000"}) {
        const auto item = instantiate(find_template(source)->get<FieldItem>());
        item->init();
        EXPECT_TRUE(item->UserGotThis({})) << source;
        EXPECT_TRUE(logged("[NEED] coding: " + source)) << source;
    }
    EXPECT_TRUE(runner()->has_items().empty());
}

TEST_F(PickupTest, AKitHealsItsShareOfItsLevel) {
    start_with("extends: pickup_hp, with: {level: 9}");
    player()->stats->hp().setStats(GunChStats::CUR, .1f);
    walk_onto_it();
    EXPECT_FLOAT_EQ(hit_points(player()), .1f + 2.f * .3f);
}

TEST_F(PickupTest, AnAmmunitionCrateWaitsForAWeaponThatCanUseIt) {
    const auto crate = start_with("extends: pickup_ammo");
    walk_onto_it();
    ASSERT_TRUE(crate) << "a revolver needs none";

    const auto gun = make<FieldItem>("extends: pickup_weapon_1000");
    gun->init();
    EXPECT_TRUE(gun->UserGotThis({}));
    EXPECT_EQ(hub()->equipped_weapon_item()->kind, KIND::MG_00);
    EXPECT_EQ(stock(KIND::BULLET_762MM), 240);

    // The player still stands on the crate, so no new move is needed once a fitting gun is
    // equipped.
    step(2);
    EXPECT_FALSE(crate);
    EXPECT_EQ(stock(KIND::BULLET_762MM), 240 + 120);
}

TEST_F(PickupTest, AWeakerWeaponIsPackedAwayAndNotEquipped) {
    start_arena();
    // The weakest gun of its family comes last, so it meets a better one already held.
    for (const std::string source : {"pickup_weapon_1001", "pickup_weapon_1100", "pickup_weapon_1000"}) {
        const auto gun = make<FieldItem>("extends: " + source);
        gun->init();
        gun->UserGotThis({});
    }
    EXPECT_EQ(hub()->equipped_weapon_item()->kind, KIND::MG_01);
    EXPECT_TRUE(hub()->searchWeapon_fromMyInven(KIND::RK_00));
    EXPECT_FALSE(hub()->searchWeapon_fromMyInven(KIND::MG_00)) << "its family's place holds a better one";
}

TEST_F(PickupTest, ACardFliesToTheDisplayAndThenSetsItsNumber) {
    start_arena(
        "with: {mission: COLLECT}\n"
        "children: {items/find: {extends: pickup_card_red, with: {number: 4}, position: [2, 0, 0]}}");
    const auto card = named<TextFieldItem>("find");
    walk_onto_it();
    // The card is still in flight here: it is on the UI layer, but the number has not changed yet.
    run(.4f);
    EXPECT_EQ(card->pivot_inner_rot->layer(), layer_named("UI"));
    EXPECT_EQ(runner()->red_card_num(), VornRunner::START_RED_CARD);
    ASSERT_TRUE(run_until([card] { return !card; }, 1.f));
    EXPECT_EQ(runner()->red_card_num(), 4);
}

TEST_F(PickupTest, ACostumeIsListedOnlyOnce) {
    start_arena();
    // The list may already hold costumes, so growth is measured: the first find adds one and the
    // second adds none.
    const std::size_t before = hub()->my_costume().size();
    for (int find = 0; find < 2; ++find) {
        const auto costume = make<FieldItem>("extends: costume_pickup_knight_helmet");
        costume->init();
        EXPECT_TRUE(costume->UserGotThis({}));
        EXPECT_EQ(hub()->my_costume().size(), before + 1);
    }
}

}  // namespace
}  // namespace vorn
