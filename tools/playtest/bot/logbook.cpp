/*
 * Adds up what happens in each stage by comparing every watched frame with the one before. A new
 * runner means a new scene: current_row then finds or adds the stage's row and takes fresh
 * starting values, so later tries and further rooms of a stage add to the same row. The table and
 * the counts of tries are read from those rows.
 */
#include "playtest/bot/logbook.h"

#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "playtest/game_state.h"

namespace playtest {

Logbook::Row& Logbook::current_row() {
    // The same runner means the same scene, so the row stays and nothing is reset.
    if (runner_ == VornRunner::Instance()) return rows_[row_index_];

    const Ref<DontDestroyRes> hub = DontDestroyRes::Instance();
    const bool is_dungeon = Scene::name() == VornSectorManager::GetUnlimitDungeonStageName() ||
                            Scene::name() == VornSectorManager::GetTreasureDungeonStageName();
    const std::string stage =
        is_dungeon ? Scene::name() : *read_state("stage") + (VornSectorManager::QUARN_MODE() ? " again" : "");
    row_index_ = std::ranges::find(rows_, stage, &Row::stage) - rows_.begin();
    if (row_index_ == rows_.size()) rows_.push_back({stage, hub->sector_manager->GetStageLevel()});
    rows_[row_index_].hero_level = DontDestroyRes::Skill_HP->cur_level();
    rows_[row_index_].weapon_level = hub->equipped_weapon_item()->GetApplyLevel();
    runner_ = VornRunner::Instance();
    is_defeat_counted_ = false;
    // With the last life at 0 the first frame of a scene can only look like a gain, so no loss is
    // booked for it.
    seconds_in_scene_ = last_life_ = 0.f;
    // Starting from the present purse keeps what was earned or spent between scenes out of the
    // row.
    last_gems_ = DontDestroyRes::MY_GEM->quantity();
    last_coins_ = DontDestroyRes::MY_COIN->quantity();
    last_experience_ = DontDestroyRes::MY_XP->quantity();
    return rows_[row_index_];
}

void Logbook::watch() {
    const Ref<VornRunner> runner = VornRunner::Instance();
    if (!runner || !runner->player_inst) return;
    Row& row = current_row();
    // Counts rises only: coins going 100, 80, 95 add 0 and then 15, since spending still moves the
    // last value.
    const auto gain = [](auto& last, auto now) { return std::max(now - std::exchange(last, now), {}); };
    row.coins += gain(last_coins_, DontDestroyRes::MY_COIN->quantity());
    row.experience += gain(last_experience_, DontDestroyRes::MY_XP->quantity());
    row.gems += gain(last_gems_, DontDestroyRes::MY_GEM->quantity());
    const float life = runner->player_inst->stats->hp().GetRate();
    // Healing is not taken off: a bar going 1, .7, .9, .6 has lost .6, which the table shows as
    // 60%.
    row.lives_lost += std::max(std::exchange(last_life_, life) - life, 0.f);
    // Comes before the return below, which a failed mission would take. The state lasts for many
    // frames, and the flag in count_defeat lets only the first one count.
    if (runner->mission_state() == StageMission::STATE::FAIL) count_defeat();
    if (runner->mission_state() != StageMission::STATE::RUN || GameControl::pause_in_game) return;
    row.seconds += Time::delta();
    seconds_in_scene_ += Time::delta();
}

void Logbook::count_defeat() {
    if (!std::exchange(is_defeat_counted_, true)) ++current_row().defeats;
}

// The try under way adds one to the defeats, so a stage won at once shows one try.
int Logbook::most_tries() const { return rows_.empty() ? 0 : std::ranges::max(rows_, {}, &Row::defeats).defeats + 1; }

std::string Logbook::table() const {
    std::string text =
        "| Stage | Level | Hero level | Weapon level | Tries | Minutes | Hit points lost | Coins | Experience | Gems "
        "|\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Row& row : rows_) {
        text += fmt::format("| {} | {} | {} | {} | {} | {:.1f} | {:.0f}% | {} | {} | {} |\n", row.stage, row.level,
                            row.hero_level, row.weapon_level, row.defeats + 1, row.seconds / 60.f,
                            row.lives_lost * 100.f, row.coins, row.experience, row.gems);
    }
    return text;
}

}  // namespace playtest
