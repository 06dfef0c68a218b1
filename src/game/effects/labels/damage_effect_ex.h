#pragma once

#include "game/effects/labels/floating_label.h"
#include "game/prelude.h"

namespace vorn {

class NormalPlane;
class TintedAlphaBlend;

/// The message for something that was picked up: an icon and a title on a background that fits them.
class DamageEffectEx : public FloatingLabel {
    COMPONENT(DamageEffectEx, FloatingLabel)

    using callbackClosed = Callback<void(Ref<DamageEffectEx>)>;

    DamageEffectEx();

    Ref<Object> pivot;      // holds the content
    Ref<Object> go_pannel;  // the background's frame
    Ref<Object> pivot_icon;
    Ref<TextMesh> title_text;
    Ref<TintedAlphaBlend> title_tint;  // on the background; fades over `wait_tick`
    bool no_bg = false;
    float wait_tick = 5.f;
    FIELDS(pivot, go_pannel, pivot_icon, title_text, title_tint, no_bg, wait_tick)

    /// Place the message first. `env_info_id` is the camera role whose layer the icon takes.
    void justSet(const std::string& sprite_name, float sprite_scale, const std::string& title, int env_info_id);
    /// `on_closed` fires once, when the message hides.
    void justStart(callbackClosed on_closed);

    /// Idle or leaving: others need not make room for it.
    bool IsOut() const { return act() == ACT::NONE || act() == ACT::UP; }
    /// Of the fitted background, in the world.
    float GetMinX() const { return _bound_min_x; }
    float GetMaxX() const { return _bound_max_x; }
    float GetHalfHeight() const { return _full_height / 2.f; }

private:
    void on_risen() override { _callback_closed_func.take()(this); }
    void fit_background();

    callbackClosed _callback_closed_func;
    Ref<NormalPlane> _cur_np;
    float _bound_min_x = 0.f;
    float _bound_max_x = 0.f;
    float _full_height = 0.f;
};

}  // namespace vorn
