#pragma once

#include "game/ui/scroll/scroll_list.h"

namespace vorn {

/// A carousel: a row of entries that one finger flings. The entry nearest the parent's origin is the current one; it
/// is enlarged, glides into the middle, and is chosen there by a tap in the middle band of the screen.
class SnapScroller : public ScrollList {
    COMPONENT(SnapScroller, ScrollList)

    using choiceEttCallback = Callback<void(const ETT&)>;
    /// Null when there is no entry any more.
    using changeEttCallback = Callback<void(const ETT*)>;

    bool is_stop_to_object = false;        // without it the row is free, and nothing can be chosen
    float move_to_target_velocity = 10.f;  // below this speed the glide takes over, at this speed
    float target_scale_up = 1.f;
    FIELDS(is_stop_to_object, move_to_target_velocity, target_scale_up)
    choiceEttCallback choice_ett_callback_func;
    changeEttCallback change_ett_callback_func;

    bool is_draged() const { return _is_draging; }
    const std::optional<ETT>& cur_selected_ett() const { return _selected; }

    /// The entries stay.
    virtual void resetAll();
    void addToTail(std::string tag, float half_length, Ref<Object> entry);
    /// Jumps to that entry; to the last one for an index that it lacks.
    void setCurSelect(int index);

protected:
    /// The screen axis on which the finger is measured. It drags the row only when that is the scroll axis.
    virtual int finger_axis() const { return scroll_axis(); }
    /// How far the current entry counts as being from the middle, for its scale.
    virtual float distance_for_scale(Vec2 offset) const = 0;
    void arrange() override;
    void run();

private:
    void on_start() override { resetAll(); }
    void on_update() override { run(); }
    void read_finger();
    void follow_finger();
    /// True when the row was held to its range and found within it.
    bool move();
    bool keep_in_range();
    Vec2 offset_of(const ETT& entry) const;
    void update_selection();
    void offer_choice();

    DragGauge _drag;
    bool _prv_pushed = false;
    bool _is_draging = false;
    float _velocity = 0.f;
    float _far_end = 0.f;  // where the last entry lies
    std::optional<ETT> _selected;
};

class ScrollView : public SnapScroller {
    COMPONENT(ScrollView, SnapScroller)

    bool is_vertical_scroll = false;  // flung by vertical strokes
    FIELDS(is_vertical_scroll)

    bool do_not_action() const { return _do_not_action; }
    void setDoNotAction(bool paused) { _do_not_action = paused; }
    void resetAll() override;

protected:
    int scroll_axis() const override { return 0; }
    int finger_axis() const override { return is_vertical_scroll ? 1 : 0; }
    float distance_for_scale(Vec2 offset) const override { return offset.x; }

private:
    void on_update() override;

    bool _do_not_action = false;
};

/// Its entries go upward.
class VerticalScrollView : public SnapScroller {
    COMPONENT(VerticalScrollView, SnapScroller)

protected:
    int scroll_axis() const override { return 1; }
    float distance_for_scale(Vec2 offset) const override { return glm::length(offset); }
};

}  // namespace vorn
