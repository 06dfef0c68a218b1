#pragma once

#include "game/ai/loot/stage_clear_reward_info.h"
#include "game/foundation/defs/qv_def.h"
#include "game/prelude.h"
#include "game/stage/campaign/vorn_sector.h"

namespace vorn {

class VornEnding;

/// The campaign's tables, and the player's place in them. The place is static: it outlasts every scene, and any
/// manager over the same tables reads it alike.
class VornSectorManager : public Component {
    COMPONENT(VornSectorManager, Component)

    using STAGE_INFO = VornSector::STAGE_INFO;
    using Sectors = std::vector<Ref<VornSector>>;

    ENUM(ClearResult, IsNot_Scenario = 0, Next_Ending = 1, Next_Sector = 2, Next_Stage = 3);

    /// Themed stages take the place of a random room now and then.
    struct THEME_INFO {
        int _min_term = -1;  // how many rooms lie between two of them; a negative bound means never
        int _max_term = -1;
        Sectors sector_info;
        FIELDS(_min_term, _max_term, sector_info)

        int GetRandomTerm() const;
    };

    static constexpr const char* TAG_INFO = "VornEnding";

    Sectors sector_info;  // the sector of kind k is at index k
    Sectors unlimit_info;
    THEME_INFO theme_info;
    Ref<VornEnding> ending_info;
    Sectors tutorial_info;
    FIELDS(sector_info, unlimit_info, theme_info, ending_info, tutorial_info)

    // A text that cannot be given is empty, a number -1, a record null.

    // ---- The scenario position: the next stage that the player has to clear ----
    static bool QUARN_MODE() { return _QUARN_Mode; }
    static int GetQuarnModeLevel(int target_level);
    static VornSector::KIND scenario_sector_kind();
    static int scenario_stage_idx() { return _scenario_stage_idx; }
    bool IsValidSenarioStage(int sector, int stage) const { return scenarioStage(sector, stage).info() != nullptr; }
    bool IsValidTargetSenarioStage() const { return scenario().info() != nullptr; }
    const STAGE_INFO* GetTargetSenarioStageInfo() const { return scenario().info(); }
    std::string GetTargetSenarioStageName() const;
    int GetScenarioStageLevel() const;
    std::string GetFirstScenario() const;
    bool IsClear(bool quarn, VornSector::KIND kind, int stage) const;
    bool IsClear(const QvDef::NEED_STAGE_CLEAR& need) const;
    bool IsCurrentStage(const QvDef::NEED_STAGE_CLEAR& need) const;
    std::string GetUserSeeTargetSenarioStage() const;
    std::string GetUserSeeSenarioStage(int sector, int stage, bool quarn) const;
    std::string GetStageStringUID(int sector, int stage) const;
    int GetStageNumber(int sector, std::string_view str_uid) const;

    /// Restores the position from the stored progress.
    void setCurrentStage();
    /// Of the first sector, when the position has none. The save is left as it is until a stage is cleared.
    void move_to_start_of_sector();
    ClearResult clearStageAndSetToNext();
    /// Starts the second pass.
    void saveQuarnModeNow();

    // ---- What is being played ----
    int GetStageLevel() const;
    std::string GetTitleTag() const;
    std::string GetSceneName() const;
    bool IsRatingPop() const;
    bool IsCurrent_ScenarioStage() const { return _cur_stage_info.info() == scenario().info() && scenario().info(); }
    static std::string GetUnlimitDungeonStageName() { return "unlimit_dravik_00"; }
    static std::string GetTreasureDungeonStageName() { return "drop_treasure_00"; }

    /// Also moves the scenario position there.
    void setCurrentStageBySceneName(std::string_view scene_name);
    bool setStageInfoBySceneName_ForUnlimit(std::string_view scene_name);
    bool setStageInfoBySceneName_ForTutorial(std::string_view scene_name);

    // ---- Random rooms and themed stages ----
    /// -1 while a stage's own scene is played.
    int sub_stage_idx() const { return _sub_stage_idx; }
    bool is_first_sub_stage() const { return _sub_stage_idx == 0; }
    Ref<RandomStageMaker> GetCurrentSubStage() const;
    Ref<RandomStageMaker> GetNextSubStage(int& next_idx) const;
    std::optional<StageClearRewardInfo::DICE_INFO> GetReward_RandomStageClear() const;
    int GetLastRoomIndex() const;
    bool IsRunningTheme() const { return _run_theme_info.info() != nullptr; }
    std::string GetTargetThemeStageName() const;
    /// Rooms still to pass before a themed stage takes the place of one; -1 while none is drawn.
    static int result_term() { return _result_term; }
    /// The room played last at each sub-stage, for the stage whose rooms were played last.
    static const std::vector<int>& last_room_idx() { return _last_room_idx; }

    void SetCurrentSubStage(int idx);
    void RememberLastRoomIndex(int room_info_idx);
    /// Counts one room down to the next themed stage; true when this room is replaced.
    bool CheckTurn_N_Set_Theme();

    // ---- The ending is pending from the last clear until its pop closes ----
    static bool LoadEndingShow();
    static void saveEndingShow();
    static void deleteEndingShow();

private:
    /// Names a stage record without pointing into its table.
    struct StageRef {
        Ref<VornSector> sector;
        int index;

        const STAGE_INFO* info() const { return sector ? sector->stage(index) : nullptr; }
    };

    static StageRef searchScene(const Sectors& sectors, std::string_view scene_name);
    static bool enter(StageRef stage, int sub_stage_idx = -1);
    /// Of the stage whose room is being played; 0 outside the rooms.
    static std::size_t roomCount();
    static void savePosition();
    static void reportPosition();
    StageRef scenarioStage(int sector, int stage) const;
    StageRef GetRandomStage() const;

    static StageRef scenario() { return {_scenario_sector, _scenario_stage_idx}; }
    static void set_scenario(StageRef stage) {
        _scenario_sector = stage.sector;
        _scenario_stage_idx = stage.index;
    }

    static inline Ref<VornSector> _scenario_sector;
    static inline int _scenario_stage_idx = 0;
    static inline bool _QUARN_Mode = false;
    static inline StageRef _cur_stage_info{};
    static inline int _sub_stage_idx = -1;
    static inline std::vector<int> _last_room_idx;
    static inline StageRef _run_theme_info{};
    static inline int _result_term = -1;  // rooms until the next themed stage; -1 when not drawn yet
};

}  // namespace vorn
