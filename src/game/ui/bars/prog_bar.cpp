/*
 * Writes a NumberBar's current value as text, turns the bar towards a camera and reports whether
 * its renderer is visible.
 */
#include "game/ui/bars/prog_bar.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(ProgBar)

void ProgBar::showNum() {
    if (!tm_num) return;
    switch (tm_type) {
        case TextType::OnlyCurrent: tm_num->text = std::to_string(cur_num()); break;
        case TextType::Current_N_Max: tm_num->text = compose("{0}/{1}", cur_num(), max_num); break;
        case TextType::None: tm_num->text.clear(); break;
        // Custom has no format here, so it ends in this log unless a derived class overrides
        // showNum.
        default: Log::error("[NEED] coding: {} , {}", enum_name(tm_type), object().name());
    }
}

void ProgBar::UpdateCameraToFace(Ref<Object> camera) { object().set_forward(-camera->forward()); }

ProgBar::Visible_State ProgBar::CheckVisible() const {
    if (!m_Renderer) return Visible_State::Unknown;
    return m_Renderer->is_visible() ? Visible_State::Visible : Visible_State::NoLongerVisible;
}

}  // namespace vorn
