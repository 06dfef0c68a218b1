#pragma once

#include "game/prelude.h"

namespace vorn {

/// The pop of a loot drop: carries items while they burst up and bounce, lets each go when it has bounced enough,
/// and destroys itself when it carries none. Items never drift over an occupied cell.
class EffVxDestroyEx : public Component {
    COMPONENT(EffVxDestroyEx, Component)

    Vec3 particle_gap{.4f};  // between the cells that items start in
    float velocity = 3.f;
    float gravity = 9.f;
    Vec3 center_position{0.f, 3.f, 0.f};
    int max_glance = 3;  // bounces; the next floor contact releases the item
    float floor_h = 0.f;
    float reduce_ny = .55f;  // the share of the vertical speed that a bounce keeps
    FIELDS(particle_gap, velocity, gravity, center_position, max_glance, floor_h, reduce_ny)

    void init() { object().set_active(false); }
    void add_Inst(Ref<Object> item);
    void startNow();
    /// For an item that is collected in the air.
    void RemoveThis(Ref<Object> item);
    void finishNow() { destroy(object()); }

protected:
    virtual void release(Object& item) const { item.set_parent(nullptr); }

private:
    struct ETT {
        Ref<Object> inst;
        Vec3 dir;
        int glance_counter = 0;
    };

    void on_update() override;
    Vec3 start_point(int index) const;
    /// Empties the record of an item that it releases.
    void carry(ETT& item, float seconds) const;

    std::vector<ETT> _moving_list;
};

/// The same pop with pieces of its own, such as cubes or coins, which vanish when they have bounced enough.
class EffVxDestroy : public EffVxDestroyEx {
    COMPONENT(EffVxDestroy, EffVxDestroyEx)

    std::vector<Ref<Object>> piece_templates;
    FIELDS(piece_templates)

    void burst(int pieces);

private:
    void release(Object& piece) const override { destroy(piece); }
};

}  // namespace vorn
