#pragma once

#include "game/prelude.h"

namespace vorn {

class ThumbHint;
class VornNewPad;

/// A lesson's thumb over one of the player's sticks. It is made when first pointed; without a template it does nothing.
class StickThumb {
public:
    enum class Stick { left, right };

    explicit StickThumb(Stick stick) : stick_(stick) {}

    void point_at(Ref<ThumbHint> thumb_template, Ref<Object> target);
    void point_at(Ref<ThumbHint> thumb_template, Vec3 world_position);
    void point_on_screen(Ref<ThumbHint> thumb_template, Vec3 direction);
    /// Hides the thumb while the stick is held. True when the stick is free and the thumb hidden.
    bool give_way_to_finger();
    /// The same, and shows it again when the stick is let go.
    void follow_stick();
    void remove();

private:
    Ref<VornNewPad> pad() const;
    bool make(Ref<ThumbHint> thumb_template);

    Stick stick_;
    Ref<ThumbHint> thumb_;
};

}  // namespace vorn
