/*
 * Checks how the hub turns a save into a playable hero: which weapon and rounds are equipped, what
 * the inventory holds, and how skills, buffs and costumes change the player's numbers. Tests boot
 * with a set of stored values, act on the hub, and then read either the live objects or the prefs
 * written back. restart_with repeats the loading within a running game, so that one test can go
 * through several saves.
 */
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/bullets/bullet.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/weapons/weapon.h"
#include "game/services/saves/user_data_manager.h"
#include "support/lobby_test.h"

namespace vorn {
namespace {

using Hub = DontDestroyRes;

class HubTest : public LobbyTest {
protected:
    static int equipped() { return to_int(hub().equipped_weapon_item()->kind); }
    static std::vector<int> inventory() {
        std::vector<int> kinds;
        for (const auto weapon : hub().my_inven()) kinds.push_back(to_int(weapon->kind));
        return kinds;
    }
    /// As after the cloud copy has replaced the save.
    static void restart_with(const Prefs::Values& save) {
        // The order matters: the old keys go before the new save is stored, and the hub restarts
        // last, once everything it relies on is loaded. player_select_info is replaced by a fresh
        // one first, so that a key absent from the save cannot leave the previous choice standing.
        Prefs::erase_all();
        store(save);
        UserDataManager::Instance()->LoadAllFromDisk();
        hub().player_select_info = {};
        hub().player_select_info.LoadDisk();
        hub().RestartNow();
    }
    static float projectile_damage() {
        return hub().equipped_bullet_item()->bullet_def->getPower(GPT::POWER::HP).value().flt;
    }
};

TEST_F(HubTest, TheFirstPistolIsGrantedAndStoredOnlyForANewPlayer) {
    boot();
    EXPECT_EQ(Prefs::all(), (Prefs::Values{{"COI", 0}, {"INV", "500"}, {"ITM-500", 1}}));
    // Any stored value, here just the coins, makes the player an old one. The pistol still counts
    // as owned, but it is not written to the save.
    restart_with({{"COI", 5}});
    EXPECT_EQ(count(Item::PISTOL_STD_00), 1);
    EXPECT_FALSE(Prefs::has("ITM-500"));
}

TEST_F(HubTest, TheWeaponAtBootIsTheBestGuessThatIsOwned) {
    struct Case {
        Prefs::Values save;
        int equipped;
        const char* stored_inventory;
    };
    // The equipped weapon comes first in the stored inventory. Row one moves the chosen 800 ahead
    // of 400; row two falls back to 400, as 800 is not owned. In row three 502 takes the place of
    // 500, a weapon of the same family, while 600 stays. Row four drops the numbers that are no
    // weapon, the repeated 500, and 501 as a second of the pistol's family.
    const Case cases[] = {
        {{{"VornSel_W", 800}, {"ITM-800", 1}, {"ITM-400", 1}, {"INV", "400,800"}}, 800, "800,400"},
        {{{"VornSel_W", 800}, {"ITM-400", 1}, {"INV", "400,500"}}, 400, "400,500"},
        {{{"ITM-502", 1}, {"ITM-410", 1}, {"INV", "600,500"}}, 502, "502,600"},
        {{{"VornSel_W", 0}, {"INV", "0,101,7,9000,500,500,501"}}, 500, "500"},
    };
    boot();
    for (const Case& test : cases) {
        restart_with(test.save);
        EXPECT_EQ(equipped(), test.equipped);
        EXPECT_EQ(Prefs::get_text("INV"), test.stored_inventory);
    }
}

TEST_F(HubTest, NumbersOutOfRangeStillGiveAPlayableHero) {
    constexpr int huge = 2147483647;
    open_lobby({{"ITM-500", 1},
                {"ITM-400", huge},
                {"ITU-400", huge},
                {"VornSel_W", 400},
                {"VornSel_2", 0},
                {"SKI-3", huge},
                {"SKI-0", -huge},
                {"BUF-2", huge},
                {"COI", -5},
                {"EXP", huge},
                {"CTM", "nothing,,"},
                {"ROG", "NaN"},
                {"VornUnlimit", "1e308"},
                {"ADreward", "x,3e38"},
                {"ADreward_no", huge},
                {"[K_Z_Num]", huge}});
    EXPECT_TRUE(is_lobby_idle());
    // Stored numbers are brought into range on loading: levels stop at their maximum, a negative
    // coin count becomes 0, and an unusable time leaves none remaining.
    EXPECT_EQ(hub().equipped_weapon_item()->upgrade_level(), hub().equipped_weapon_item()->max_upgrade_level);
    EXPECT_EQ(hub().equipped_bullet_item()->enable_wk_kind, VornWeapon::WK_KIND::WK_ASSULT_RIFLE);
    EXPECT_TRUE(Hub::Skill_HP->IsFull());
    EXPECT_TRUE(std::isfinite(hub().player_inst->stats->max_hp()));
    EXPECT_EQ(count(Item::COIN), 0);
    EXPECT_EQ(BasePlayerInfo::getRemainTime(), 0.f);
    // One more on top of the largest int has to stay there instead of overflowing.
    GameCenterManager::AddKillZombies(1);
    EXPECT_EQ(Prefs::get_int("[K_Z_Num]"), huge);
}

TEST_F(HubTest, TheInventoryHoldsOneWeaponOfEachFamily) {
    boot({{"ITM-500", 1}, {"INV", "500,600,401"}});
    EXPECT_FALSE(hub().insertMyInven(weapon(Item::ASSULT_RF_00), true));
    EXPECT_TRUE(hub().insertMyInven(weapon(Item::PISTOL_STD_00), true));
    EXPECT_TRUE(hub().insertMyInven(weapon(Item::SHOTGUN_01), true));
    // ASSULT_RF_00 could not displace the 401 of its family, and the pistol was in already.
    // SHOTGUN_01 replaced 600 but was added at the end, so a replacement does not keep the old
    // position.
    EXPECT_EQ(inventory(), (std::vector{500, 401, 601}));

    weapon(Item::ASSULT_RF_01)->target_level = weapon(Item::SHOTGUN_01)->target_level;
    EXPECT_EQ(hub().searchBestWeapon_fromMyInven(), weapon(Item::SHOTGUN_01));
    // No rounds are stored for the rifle or the shotgun; the pistol never runs out.
    EXPECT_EQ(hub().searchHaveBulletWeapon_fromMyInven(), weapon(Item::PISTOL_STD_00));
}

TEST_F(HubTest, UsedUpAmmunitionIsPassedOverOnlyWhenRoundsAreNeeded) {
    boot({{"VornSel_3", 108}, {"ITM-106", 5}, {"ITM-107", 5}});
    // The flag says whether rounds are needed. With false the remembered slug shot stays chosen
    // although none are left; with true it is passed over for buckshot, of which there are 5.
    hub().Change_N_Save_CurrentWeaponItem(weapon(Item::SHOTGUN_00), false);
    EXPECT_EQ(hub().equipped_bullet_item()->kind, Item::BULLET_SLUG_SHOT);
    hub().Change_N_Save_CurrentWeaponItem(weapon(Item::SHOTGUN_00), true);
    EXPECT_EQ(hub().equipped_bullet_item()->kind, Item::BULLET_BUCK_SHOT);
    EXPECT_FALSE(hub().tryToChangeCurrentBulletItemInfo(hub().searchItemInfo(Item::BULLET_9MM).as<VornBullet>()));
}

TEST_F(HubTest, SkillsBuffsAndUpgradesReachThePlayersNumbers) {
    boot({{"ITM-600", 1}, {"INV", "600"}, {"ITM-106", 5}, {"SKI-3", 9}});
    const auto gun = hub().equipped_weapon_item();
    const auto player = hub().player_inst;
    const float pellets = static_cast<float>(hub().equipped_bullet_item()->detail->num_in_one_bullet);
    gun->upgrade_n_save();
    Hub::Buff_ROMAN->AddRandomTypeNow();
    // The damage of a round is shared among its pellets, so it has to be multiplied back before it
    // is compared with the gun's figure and the buff's tenth on top.
    EXPECT_FLOAT_EQ(projectile_damage() * pellets, gun->damage_per_one_bullet() * 1.1f);

    const float plain_hp = player->stats->max_hp();
    Hub::Buff_FLACK->AddRandomTypeNow();
    hub().setPlayerSpecToMax();
    EXPECT_FLOAT_EQ(player->stats->hp().getCurFLT(), plain_hp + 0.4f);
    // When the buff runs out, the current health drops along with the maximum and does not stay
    // above it.
    Hub::Buff_FLACK->decrease_remain_Time(601.f);
    EXPECT_FLOAT_EQ(player->stats->hp().getCurFLT(), plain_hp);

    hub().applyWeaponSpec();
    const float plain_speed = player->move(PlayerKespChAI::MOVE::TYPE::RUN).velocity;
    Hub::Buff_CHEETAH->AddRandomTypeNow();
    EXPECT_FLOAT_EQ(player->move(PlayerKespChAI::MOVE::TYPE::RUN).velocity, plain_speed + 3 * gun->spec_speed_A);

    Hub::Skill_RELOAD->setCurLevel(90);
    hub().applyWeaponSpec();
    // However high the skill level, the reload time goes no lower than the gun's own minimum.
    EXPECT_EQ(player->cur_weapon()->NEXT_ROUND_TICK, gun->spec_reload_Min);
    EXPECT_EQ(Hub::Skill_RELOAD->smile(), Smile::Happy);
    hub().ChangeCurrentWeaponItem(weapon(Item::ASSULT_RF_10));
    // The skill's final value belongs to the weapon in hand, so it follows the change of gun.
    EXPECT_EQ(Hub::Skill_AIM->GetSpecFinalValue(), weapon(Item::ASSULT_RF_10)->spec_aim_Min);
}

TEST_F(HubTest, AFoundCostumeIsListedUntilItIsSwappedInAndThenOutlastsARestart) {
    boot();
    const auto& costumes = hub().costume_manager->costume_infos;
    const auto found = *std::ranges::find_if(costumes, [](auto costume) { return costume->added_hp() > 0.f; });
    const float plain_hp = hub().player_inst->stats->max_hp();
    ASSERT_EQ(hub().InsertMyCostume(found), ResultCostume::Success);
    EXPECT_EQ(hub().InsertMyCostume(found), ResultCostume::Already);
    EXPECT_EQ(hub().InsertMyCostume(Hub::MY_COIN), ResultCostume::NotCostume);

    const auto [new_costume, old_costume] = hub().GetNew_n_old_Costume();
    hub().SwapCostume(new_costume, old_costume);
    // The copy is needed because restart_with begins by erasing the very prefs it is to put back.
    restart_with(Prefs::Values(Prefs::all()));
    EXPECT_TRUE(hub().IsAlreadyTriedOn(found));
    EXPECT_FALSE(hub().IsAlreadyTriedOn(old_costume));
    EXPECT_FLOAT_EQ(hub().player_inst->stats->max_hp(), plain_hp + found->added_hp() - old_costume->added_hp());
}

TEST_F(HubTest, TheShippedItemTableIsWhole) {
    boot();
    for (const Item kind : enum_members<Item>()) {
        if (kind == Item::UNKNOWN || (kind >= Item::COSTUME_Head && kind <= Item::COSTUME_back)) continue;
        SCOPED_TRACE(enum_name(kind));
        const auto item = hub().searchItemInfo(kind);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->item_name().empty() || item->item_got_str().empty() || item->thumb_sprite_name().empty());
        const auto gun = item.as<VornWeapon>();
        if (!gun) continue;
        // projectile_damage reads the equipped rounds, so each gun has to be in hand before its
        // damage is checked.
        EXPECT_TRUE(hub().ChangeCurrentWeaponItem(gun));
        EXPECT_GT(projectile_damage(), 0.f);
        EXPECT_EQ(gun->is_infinite_bullet(), gun->wk_kind == VornWeapon::WK_KIND::WK_STD_PISTOL);

        // Fully upgraded, with skills no higher than buying it needs, the hero must still be able to walk.
        gun->setUpgradeLevel(gun->max_upgrade_level);
        Hub::Skill_SPEED->setCurLevel(std::max(gun->target_level - VornSkill::LIMIT_SKILL_GAP, 0));
        EXPECT_TRUE(Hub::Skill_SPEED->is_enable_walk());
    }
    EXPECT_FALSE(logged("[NEED]"));
}

}  // namespace
}  // namespace vorn
