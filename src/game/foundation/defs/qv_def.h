#pragma once

#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/util/custom_color.h"
#include "game/stage/campaign/sector_kind.h"

namespace vorn {

class NormalPlane;

/// Definitions that the whole game shares.
struct QvDef {
    using NEED = ItemNeed;
    using NEED_SKILL = SkillNeed;
    struct NEED_STAGE_CLEAR {
        bool quarn = false;  // in the second pass of the campaign
        SectorKind kind = SectorKind::UNKNOWN;
        int stage_num = 0;
        FIELDS(quarn, kind, stage_num)
    };

    static constexpr float LOWEST_FRAME_TICK = .06f;
    // Seconds of silence between two tracks.
    static constexpr float BGM_TERM_MIN = 60.f, BGM_TERM_MAX = 120.f;
    static constexpr float BGM_TERM_MIN_TOP = 30.f, BGM_TERM_MAX_TOP = 60.f;
    static constexpr char top_menu_scene[] = "vorn_top_menu";
    static constexpr float STANDARD_Ratio_w = 18.5f, STANDARD_Ratio_h = 9.f;
    static constexpr int ITEM_UID_LOOP_LIMIT = 10;
    static constexpr float NORMAL_PLANE_STANDARD_SCALE = .025f;
    static constexpr float HARVEST_ITEM_SCALE = 2.2f;
    static constexpr float WORLD_SAME_DISTANCE = .01f;
    static constexpr float blood_block_hurt_scale = .3f, block_boom_scale = .5f;
    static constexpr Color color_yellow_font = CustomColor::ConvertToColor(244, 187, 72, 255);
    static constexpr Color color_red_font = CustomColor::ConvertToColor(244, 72, 72, 255);

    static constexpr char warning_icon[] = "caution_triangle";
    static constexpr char heart_icon[] = "ic_heart";
    static constexpr char infinite_icon[] = "ic_unlimit";
    static constexpr char red_alert[] = "red_alert";
    static constexpr char target_bd_icon[] = "ad_wic_building";
    static constexpr char enemy_icon[] = "ic_enemy_small";
    static constexpr char key_icon[] = "ic_key_gold";
    static constexpr char coin_icon[] = "ic_coin_small";
    static constexpr char xp_icon[] = "ic_xp_small";
    static constexpr char achieve_icon[] = "ic_archieve";
    static constexpr char timer_icon[] = "ic_timer";
    static constexpr char unlimit_dungeon_icon[] = "unlimt_icon";
    static constexpr char treasure_dungeon_icon[] = "ad_para_dg";
    static constexpr char shop_icon[] = "ad_shop";
    static constexpr char lock_icon[] = "ic_lock";
    static constexpr char weapon_shop_icon[] = "ic_top_weapon";
    static constexpr char levelup_icon[] = "ic_level_up";

// The common texts, each named like its tag.
#define VORN_COMMON_TEXTS                                                                                              \
    TIP_A, FAIL_AD, GEN_ENEMY, GEN_ENEMY_1, INSERT_INVEN, DROP_THIS, X_ANY_BULLET, ALY_COSTUME, NO_COSTUME_HERE,       \
        NEED_XP, FULL_LEVEL, LEVEL_TO, NEED_LEVEL, ADD_DAMAGE, NEED_HP_LEVEL, NEED_SKILL_LEVEL, Q_UPGRADE, UPGRADE,    \
        NOT_ENOUGH_GEM, NOT_ENOUGH_COIN, NOT_ENOUGH_WEALTH, BUY_WEAPON_SKILL, NEED_WEAPON_SKILL, NOT_ENOUGH_SKILL,     \
        FAIL_NETWORK, UNKNOWN_ERROR, CONFIRM, Q_UNLOCK, Q_BUY, BUY_SUCCESS, S_NO_BUY_BULLET, S_INFINITE_BULLET,        \
        REPLACE_EQUIP, ZERO_BULLET, NO_BULLET, CH_BULLET, W_EQUIPPED, FULL_BULLET, CH_WEAPON, NO_WEAPON, GOT_WEAPON_F, \
        WALK_SPEED, RUN_SPEED, CannotMove, REMAIN_TIME, HOUR, MIN, SEC, WEAPON_R, WEAPON_P, SHORTCUT
    static inline std::string VORN_COMMON_TEXTS;
    /// Fills the common texts, which are empty until then.
    static void getStaticStr();

    /// Hit points and damage are shown a thousandfold: the one rounded up, the other to the nearest.
    static int ConvertVisualHP(float hp) { return ceil_to_int(hp * 1000.f); }
    static int ConvertVisualPower(float power) { return round_to_int(power * 1000.f); }
    static std::string ConvertVisualSec(float seconds);
    /// Hours, whole days counted in them, minutes and seconds with their unit words, leaving out those that are 0.
    static std::string ConverToStringTime(float seconds);

    /// These give `old` back when it shows the right picture. Otherwise they destroy it and make a new, parentless one.
    static Ref<VornThumb> CreateThumb(Ref<VornThumb> old, VornItem::KIND kind);
    static Ref<VornThumb> CreateThumb(Ref<VornThumb> old, Ref<VornThumb> thumb_template);
    static Ref<NormalPlane> CreateIcon(Ref<NormalPlane> old, std::string_view sprite_name,
                                       std::string_view shader_name = {});
    /// It builds itself when it starts, and stays blank when the atlas lacks the sprite.
    static Ref<NormalPlane> CreateNormalPlane(std::string_view sprite_name, std::string_view shader_name = {});

    /// True when the network can be reached; otherwise tells the player.
    static bool CheckNetworkFail_ShowPop();
    static void ShowFailAD_pop();
    static void ShowFailPop(std::string_view tag);
};

}  // namespace vorn
