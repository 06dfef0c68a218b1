#pragma once

#include "game/ui/bars/fill_bar.h"

namespace vorn {

/// The progress bar of the interface, and the hit-point bar over characters and boxes.
class ProgBar : public NumberBar {
    COMPONENT(ProgBar, NumberBar)

    ENUM(TextType, OnlyCurrent, Current_N_Max, None, Custom);
    ENUM(Visible_State, Unknown, Visible, NoLongerVisible);

    Ref<Renderer> m_Renderer;  // optional: for CheckVisible
    TextType tm_type = TextType::OnlyCurrent;
    Ref<TextMesh> tm_num;  // optional
    FIELDS(m_Renderer, tm_type, tm_num)

    void showNum() override;
    /// Turns the bar's forward against the camera's.
    void UpdateCameraToFace(Ref<Object> camera);
    Visible_State CheckVisible() const;
};

}  // namespace vorn
