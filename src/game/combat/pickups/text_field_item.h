#pragma once

#include "game/combat/pickups/field_item.h"
#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

class AutoDestructor;

/// A numbered card. Once taken it flies to its pad on the display and then destroys itself.
class TextFieldItem : public SingleFieldItem {
    COMPONENT(TextFieldItem, SingleFieldItem)

    ENUM(ACT, OnField, Enlarge_2D, MOVE_TO);

    int number = 0;
    Ref<Object> pivot_inner_rot;  // the part that spins

    using FieldItem::UserGotThis;
    bool UserGotThis(Vec3 position) override;
    void UpdateCameraToFace(Ref<Object> camera) { object().set_forward(-camera->forward()); }

private:
    static constexpr float enlarge_tick = .1f;
    static constexpr float move_tick = .15f;

    void on_update() override;
    /// Logs when it is not.
    bool is_card() const;
    void setEnlarge();
    void leave_field();
    void jump_to_pad();
    void enlarge();
    void start_slide();
    void slide();

    Ref<AutoDestructor> _auto_destructor;
    FIELDS(number, pivot_inner_rot, _auto_destructor)

    ACT _act = ACT::OnField;
    Ticker _ticker;
    Vec3 _start_coord;
    Vec3 _last_coord;
};

}  // namespace vorn
