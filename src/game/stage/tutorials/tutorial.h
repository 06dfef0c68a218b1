#pragma once

#include "game/characters/base/gun_go.h"
#include "game/foundation/defs/qv_def.h"
#include "game/prelude.h"
#include "game/services/game_service/user_achieve.h"
#include "game/stage/tutorials/tutorial_step.h"

namespace vorn {

class JustBtn;
class Qop_PopManager;
class VornRunner;

/// A lesson that runs once for each player. A copy of its template waits for its moment, shows its steps, waits for
/// the player to do what they ask, and then hands the lead back to the scene's controller and destroys itself.
class Tutorial : public Component {
    COMPONENT(Tutorial, Component)

    using Info = TutorialStep;
    ENUM(ACT, None = 0, CheckExecute = 1, CheckClear = 2);
    ENUM(STYLE, Normal = 0, Item = 1);

    struct Precondition {
        QvDef::NEED_STAGE_CLEAR only_stage;        // runs only while this is the next stage; UNKNOWN for any
        QvDef::NEED_STAGE_CLEAR limit_stage;       // counts as done once this is cleared; UNKNOWN always is
        QvDef::NEED_STAGE_CLEAR need_stage_clear;  // must be cleared first
        std::vector<Ref<Tutorial>> pre_tutorials;
        UserAchieve::IDX link_achieve = UserAchieve::IDX::None;  // paid when the lesson ends
        FIELDS(only_stage, limit_stage, need_stage_clear, pre_tutorials, link_achieve)
    };

    std::string tutorial_tag;  // the preference key that says it is done
    TextTag short_tag;         // optional: floats while it waits for the player
    TextTag sucess_tag;        // optional
    Precondition precondition;
    VornView::TYPE execute_view_type = VornView::TYPE::UNKNOWN;  // the page on which it starts
    GunGo::GO_TYPE search_type = GunGo::GO_TYPE::UNKNOWN;        // it starts only with such a target near the player
    float search_range = 1.f;
    Ref<Object> template_here_point;  // optional: a marker above that target
    std::vector<Info> infoes;
    bool need_resume = false;  // the game goes on while it waits for the player
    FIELDS(tutorial_tag, short_tag, sucess_tag, precondition, execute_view_type, search_type, search_range,
           template_here_point, infoes, need_resume)

    ACT act() const { return _act; }
    /// It has ended, and goes at the end of the frame.
    bool is_over() const { return _is_over; }
    /// What the lesson asks the player to press, to shoot and to walk to.
    Ref<JustBtn> hinted_button() const { return _last_btn; }
    virtual Ref<Object> shot_target() const { return _search_inst; }
    virtual std::optional<Vec3> destination() const { return std::nullopt; }

    // These three are also asked of templates.
    virtual STYLE style() const { return STYLE::Normal; }
    /// Whether the runner holds it back until an item is picked up.
    virtual bool IsNeedTrigger() const { return false; }
    virtual bool HaveMetPrecondition() const;

    /// Stores the lesson as done, and ends it.
    void showSuccess();

protected:
    virtual bool DoesExecuteNow();
    virtual void showTutorialDlg(const Info& step);
    /// What follows the last step.
    virtual void startNextStep();
    /// True when the player has done it.
    virtual bool runToCheckClear();
    /// Clears up and destroys the lesson. An override removes what it made and then calls this.
    virtual void DestroyTimer();

    static constexpr float reading_time = 1.2f;  // seconds for the floating line
    static constexpr float looking_time = 1.f;   // for each thing that the lesson points out

    static Ref<Qop_PopManager> pop_manager();
    void startToCheckClear();
    /// Starts the clear check, with the hinted button open to touches.
    void waitForButton();
    /// Shows a step as one line at the bottom, with no pop and no pause.
    void showBottomLine(const Info& step);
    /// False when the lesson has no such line.
    bool showShortFloating();

    Ref<VornRunner> gun_runner;  // empty in the lobby
    Ref<VornView> _block_view;   // gets its buttons back when the lesson ends

private:
    void on_start() override;
    void on_update() override;
    void on_destroy() override;
    void runToCheckExecute();
    bool searchTarget();
    /// The stage's display is open and takes input, with no other page over it.
    bool is_play_on_screen() const;
    void showCurrentStep();
    void blockPageOf(const Info& step);
    void showNoticePop(const Info& step);
    void nextNow();
    void destroyShortFloating();
    void recheckTutorial();
    static void PauseInGame();

    ACT _act = ACT::None;
    std::size_t _cur_tut = 0;
    bool _is_over = false;
    Ref<Object> _search_inst;
    Ref<JustBtn> _last_btn;
};

/// A lobby lesson that also waits until the player has the experience for the next level of hit points.
class VornSkillTutorial : public Tutorial {
    COMPONENT(VornSkillTutorial, Tutorial)

    bool HaveMetPrecondition() const override;
};

class VornBuyTutorial : public Tutorial {
    COMPONENT(VornBuyTutorial, Tutorial)
};

}  // namespace vorn
