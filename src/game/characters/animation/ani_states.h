#pragma once

#include <array>
#include <string_view>

/// The names that the controllers and the animator graphs agree on, by kind.
namespace vorn::ani_states {

inline constexpr auto idle =
    std::to_array<std::string_view>({"IDLE_NORMAL", "Idle_spear", "warrior_Idle", "Knight_Idle", "hammer_Idle",
                                     "Sorceress_Idle", "Archery_idle", "Idle Armed", "Wizard Idle", "Zombie_Idle_2"});

inline constexpr auto walk =
    std::to_array<std::string_view>({"Man Walk", "Strafe Walk", "Zb Walk", "HammerWalk", "Knight Walk", "Warrior Walk",
                                     "Sorcer Fly", "Archer Walk", "Armed Walk", "Wizard Walk", "Zombie_Chase_1"});

inline constexpr auto run =
    std::to_array<std::string_view>({"Run Normal", "Run Fat", "spear_Run", "hammer_Run", "Knight_Run", "warrior_Run",
                                     "Sorcer RFly", "archer_Run", "Armed Run", "Cast Run", "Zombie_HyperChase_1_IP"});

struct Attack {
    std::string_view state;
    std::string_view timing_clip;  // part of the name of the clip that times it; empty for an untimed attack
};
inline constexpr auto attack = std::to_array<Attack>({
    {"Attack", "zombie_free_attack"},
    {"Double_attack", "zombie_free_double_scratch_attack"},
    {"Archer A2", "2Hand-Bow-Attack2"},
    {"Spear Attack", "spear_Attack1"},
    {"Knight Att", "kight_Attack1"},
    {"Hammer_Att", "hammer_Attack1"},
    {"Sorcer_Att", "Sorceress_smash"},
    {"Archer A3", "2Hand-Bow-Attack3"},
    {"Archer A6", "2Hand-Bow-Attack6"},
    {"WIZZARD A0", "wizard-Attack-R1"},
    {"Armed DA0", "Armed-Attack-Dual1"},
    {"Cast Start", ""},
    {"Real_Attack_short", ""},
});

/// A kind without a row of its own, or beyond the `last` that the controller knows, takes the first row.
template <class Row, std::size_t rows>
constexpr const Row& of_kind(const std::array<Row, rows>& table, int kind, int last = rows - 1) {
    return table[kind >= 0 && kind <= last ? kind : 0];
}

}  // namespace vorn::ani_states
