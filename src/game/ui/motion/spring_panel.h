#pragma once

#include "game/effects/shakes/water_vib.h"
#include "game/foundation/util/ticker.h"

namespace vorn {

/// A panel that springs in from its authored, "out" place and eases back there. It runs by itself.
class SpringPanel : public Component {
    COMPONENT(SpringPanel, Component)

    ENUM(ACT, NONE, ENLARGE, VIB, WAIT, OUT);
    using openFunc = Callback<void()>;
    using closeFunc = Callback<void()>;

    /// Reports `wait_tick` seconds after it has come to rest. False when it is already in or on its way.
    bool startEnlargeNow(float total_run, int vib_count, float enlarge_scale, float wait_tick, openFunc opened);
    /// Drops a pending open report. False, and no report, when it is already out or on its way.
    bool outNow(float total_run, closeFunc closed);

    bool IsOpened() const { return _act == ACT::VIB || _act == ACT::WAIT; }
    bool IsAlreadyEnlarged() const { return !IsAlreadyOuted(); }
    bool IsAlreadyOuted() const { return _act == ACT::NONE || _act == ACT::OUT; }
    ACT act() const { return _act; }

protected:
    virtual void remember_out_place() = 0;
    /// From the out place to the open one; asked at each opening.
    virtual Vec3 measure_travel() = 0;
    /// From the out place.
    virtual Vec3 offset() const = 0;
    virtual void set_offset(Vec3 from_out_place) = 0;

private:
    void on_update() override;
    void run_spring();
    void run_out();

    ACT _act = ACT::NONE;
    bool _has_opened = false;
    WaterVib _vib;
    Ticker _ticker;
    float _wait_tick = 0.f;
    Vec3 _delta;  // the offset that the present motion scales
    openFunc _callback_open_finished;
    closeFunc _callback_func_out_finished;
};

/// A spring panel that slides.
class vibUI : public SpringPanel {
    COMPONENT(vibUI, SpringPanel)

    ENUM(TYPE, Delta, UI_CENTER_X);

    TYPE type = TYPE::Delta;
    float width = 0.f;
    float height = 0.f;
    Ref<Object> ui_trans;  // for UI_CENTER_X: the panel slides to its x
    FIELDS(type, width, height, ui_trans)

protected:
    void remember_out_place() override { _start_pos = object().local_position(); }
    Vec3 measure_travel() override;
    Vec3 offset() const override { return object().local_position() - _start_pos; }
    void set_offset(Vec3 from_out_place) override;

private:
    Vec3 _start_pos;
};

/// A spring panel that turns.
class rotUI : public SpringPanel {
    COMPONENT(rotUI, SpringPanel)

    float rot_x = 0.f, rot_y = 0.f, rot_z = 0.f;
    FIELDS(rot_x, rot_y, rot_z)

protected:
    void remember_out_place() override { _start_rot = object().local_euler(); }
    Vec3 measure_travel() override { return {rot_x, rot_y, rot_z}; }
    Vec3 offset() const override;
    void set_offset(Vec3 from_out_place) override { object().set_local_euler(_start_rot + from_out_place); }

private:
    Vec3 _start_rot;
};

}  // namespace vorn
