#pragma once

#include "game/prelude.h"
#include "game/stage/tutorials/stick_thumb.h"
#include "game/stage/tutorials/tutorial.h"

namespace vorn {

/// Walk to a place with the left stick. It shows only its first step, as a line at the bottom, and pauses nothing.
class VornMoveTutorial : public Tutorial {
    COMPONENT(VornMoveTutorial, Tutorial)

    Vec3 target_world_pos;
    float target_radius = .5f;
    Ref<Object> target_template;  // optional: marks the place
    Ref<ThumbHint> thumb_hit_template;
    FIELDS(target_world_pos, target_radius, target_template, thumb_hit_template)

    std::optional<Vec3> destination() const override { return target_world_pos; }

private:
    void showTutorialDlg(const Info& step) override;
    void startNextStep() override;
    bool runToCheckClear() override;
    void DestroyTimer() override;

    Ref<Object> _inst_moving_target;
    StickThumb _left_thumb_inst_2d{StickThumb::Stick::left};
};

/// Destroy the box or the enemy that `search_type` found near the player.
class VornFieldShotTutorial : public Tutorial {
    COMPONENT(VornFieldShotTutorial, Tutorial)

    Ref<ThumbHint> right_thumb_hit_template;
    FIELDS(right_thumb_hit_template)

protected:
    void DestroyTimer() override;
    /// Points the thumb at the target, frees the right stick and starts the clear check.
    void askForShots();

private:
    void startNextStep() override;
    bool runToCheckClear() override;
    Routine introduceTarget();

    StickThumb _right_thumb_inst_2d{StickThumb::Stick::right};
};

/// The same with only its first step, as a line at the bottom, and without a pause.
class VornShotTutorial : public VornFieldShotTutorial {
    COMPONENT(VornShotTutorial, VornFieldShotTutorial)

private:
    void showTutorialDlg(const Info& step) override;
    void startNextStep() override { askForShots(); }
    void DestroyTimer() override;
};

/// Walk to a marker and defeat the enemies that the lesson brings.
class VornMoveShotTutorial : public Tutorial {
    COMPONENT(VornMoveShotTutorial, Tutorial)

    struct MovingTargetInfo {
        Vec3 relative_world_pos;  // from the player
        float target_radius = .5f;
        Ref<Object> target_template;  // without one there is no place to reach
        FIELDS(relative_world_pos, target_radius, target_template)
    };
    struct TargetInfo {
        Vec3 relative_world_pos;
        Ref<Object> target_template;  // a box or a skeleton
        FIELDS(relative_world_pos, target_template)
    };

    MovingTargetInfo moving_target_info;
    std::vector<TargetInfo> arTargetInfo;
    Ref<ThumbHint> left_thumb_hit_template;
    Ref<ThumbHint> right_thumb_hit_template;
    FIELDS(moving_target_info, arTargetInfo, left_thumb_hit_template, right_thumb_hit_template)

    Ref<Object> shot_target() const override;
    std::optional<Vec3> destination() const override;

private:
    void startNextStep() override;
    bool runToCheckClear() override;
    void DestroyTimer() override;
    Routine introduceTargets();
    Ref<Object> makeNearPlayer(Ref<Object> source, Vec3 offset) const;
    bool makeTarget(const TargetInfo& info);

    std::vector<Ref<Object>> _inst_target_list;
    Ref<Object> _inst_moving_target;
    StickThumb _left_thumb_inst_2d{StickThumb::Stick::left};
    StickThumb _right_thumb_inst_2d{StickThumb::Stick::right};
};

/// Press the hinted reload button; done when a reload ends.
class VornReloadTutorial : public Tutorial {
    COMPONENT(VornReloadTutorial, Tutorial)

    Ref<ThumbHint> right_thumb_hit_template;
    FIELDS(right_thumb_hit_template)

private:
    bool DoesExecuteNow() override;
    void startNextStep() override;
    bool runToCheckClear() override;
    void DestroyTimer() override;
    Routine waitForReload();
    void askToFireFirst();

    StickThumb _right_thumb_inst_2d{StickThumb::Stick::right};
};

}  // namespace vorn
