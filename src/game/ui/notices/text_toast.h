#pragma once

#include "game/ui/notices/toast_pop.h"

namespace vorn {

class NormalPlane;

/// A toast of one text, with an optional icon and a background that is fitted to them. A `role` is one of EnvInfo's.
class TextToast : public ToastPop {
    COMPONENT(TextToast, ToastPop)

    Ref<Object> pivot;       // carries text and icon, and is moved to the background's edge
    Ref<Object> go_pannel;   // scales the background
    Ref<Object> pivot_icon;  // optional
    Ref<TextMesh> title_text;
    bool no_bg = false;
    FIELDS(pivot, go_pannel, pivot_icon, title_text, no_bg)

    void ShowNow(std::string_view title, int role, callbackClosed closed);
    void ShowNow(std::string_view sprite_name, float sprite_scale, std::string_view title, int role,
                 callbackClosed closed);
    /// The two halves of a delayed show.
    void Set(std::string_view sprite_name, float sprite_scale, std::string_view title, int role);
    void ShowNow(callbackWait waiting, callbackClosed closed);
    void createIcon(std::string_view sprite_name, float sprite_scale);

    /// Shrinks the title where it must, so that the line at its full size, background included, is at most this wide
    /// in the world.
    void FitWithin(float width);

    /// In the world, as of the last fit.
    float GetMinX() const { return _bound_min_x; }
    float GetMaxX() const { return _bound_max_x; }
    float GetHalfHeight() const { return _full_height / 2.f; }

protected:
    /// Empty for a line that is not fitted.
    virtual Ref<Object> background() const = 0;
    virtual bool starts_at_right_edge() const { return false; }
    /// Just before the line pops in.
    virtual void on_show() {}

private:
    void set_title(std::string_view title);
    void changeScaleTitleBG();
    void stretch_background(Ref<Renderer> picture, Vec2 factor);

    int _env_info_id = 0;
    Ref<NormalPlane> _cur_icon;
    float _bound_min_x = 0.f;
    float _bound_max_x = 0.f;
    float _full_height = 0.f;
};

/// A notice line without tint and blink.
class SolidNoticeLine : public TextToast {
    COMPONENT(SolidNoticeLine, TextToast)

    Ref<Object> go_bg;
    FIELDS(go_bg)

protected:
    Ref<Object> background() const override { return go_bg; }
};

}  // namespace vorn
