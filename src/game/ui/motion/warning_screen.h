#pragma once

#include "game/prelude.h"

namespace vorn {

/// Flashes a colour over its pictures.
class WarningScreen : public Component {
    COMPONENT(WarningScreen, Component)

    Color flash_color = colors::white;  // its alpha is the brightest
    FIELDS(flash_color)

    void Init();
    /// False when there is nothing to flash. A flash that has more than half of that time left goes on.
    bool Play(float flash_time);

private:
    void on_update() override;
    void apply_alpha(float fraction);

    std::vector<Ref<Renderer>> _apply_renderer;
    float _remain_time = 0.f;
};

}  // namespace vorn
