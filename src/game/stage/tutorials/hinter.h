#pragma once

#include "game/prelude.h"
#include "game/stage/tutorials/tutorial_step.h"

namespace vorn {

class BlinkEx;
class Hinter_hand_control;
class SpreadEx;

/// Darkens the screen but for a hole around one button, which a hand taps. It follows the button as its page moves.
class Hinter : public Component {
    COMPONENT(Hinter, Component)

    ENUM(ACT, INVISIBLE = 0, VISIBLE = 1);

    Ref<Hinter_hand_control> hand_point;
    Ref<SpreadEx> spread_ex;  // the ring where the hand taps
    Ref<BlinkEx> rect_line;   // optional
    Ref<Renderer> hole_renderer;
    FIELDS(hand_point, spread_ex, rect_line, hole_renderer)

    ACT act() const { return _act; }
    /// The button that it follows; empty when it points at a fixed place.
    Ref<Object> update_hand_trans() const { return _update_hand_trans; }
    Vec3 GetPoint_Position() const;

    void Show(const TutorialStep& step);
    void Hide();
    void HideHole();

private:
    void on_create() override;
    void on_update() override;
    /// The hand's place below the pop manager; nothing when the button cannot be found or is hidden.
    std::optional<Vec3> getHandPos(const TutorialStep& step);
    static std::optional<Vec3> getHandPos(Ref<Object> button);
    void showHand(const TutorialStep& step, Vec3 position);
    void showPointer(bool is_shown);
    /// Hides what the step shows until its page is current again.
    void waitForPage();
    void followButton(bool is_just_shown);
    void updateHandPos(Vec3 position);
    void updateRectPos(Vec3 position);
    void updateHole();
    void createText(const TutorialStep& step);

    ACT _act = ACT::INVISIBLE;
    VornView::TYPE _view_type = VornView::TYPE::UNKNOWN;
    int _sub_page = -1;
    bool _has_hand = false;
    bool _has_hole = false;
    bool _has_frame = false;
    Vec3 _delta_rect_pos;
    Ref<VornView> _hinter_page;
    Ref<NoticeLine> _notice_line;
    Vec3 _notice_delta_pos;
    Ref<Object> _update_hand_trans;
};

}  // namespace vorn
