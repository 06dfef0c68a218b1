#pragma once

#include "game/foundation/sound/sound_fx.h"
#include "game/ui/pops/message_pop.h"

namespace vorn {

class Box2d_drop;
class CircleEx;

/// Presents what the player got, optionally out of a box and followed by a level-up.
class Qop_GotPop : public MessagePop {
    COMPONENT(Qop_GotPop, MessagePop)

    Ref<Box2d_drop> box_template;  // optional
    Ref<Object> pivot_enlarge;
    Ref<Object> pivot_icon;
    Ref<CircleEx> circle_eff;
    Ref<Object> levelup_eff;
    Ref<TextMesh> tm_level;
    FIELDS(box_template, pivot_enlarge, pivot_icon, circle_eff, levelup_eff, tm_level)

    KIND pop_kind() const override { return KIND::GOT; }
    void resetAll() override;
    void run() override;

    void createIcon(std::string_view sprite_name, float sprite_scale);
    /// The next opening drops a box that the player taps open.
    void createSilverBox();
    /// For the moment that the box opens.
    void setSoundEff(SoundFx::KIND sound) { _sound_fx = sound; }
    /// The first tap shows the level, which counts from 0, in place of closing.
    void showLevelUpEff(int level);
    /// In the world.
    float title_left_edge() const;

protected:
    void begin_opening() override;
    void run_input() override;

private:
    void reveal_contents();

    Ref<Box2d_drop> _silver_box_inst;
    bool _show_silver_box = false;
    SoundFx::KIND _sound_fx = SoundFx::KIND::None;
    bool show_level_up_eff = false;
};

}  // namespace vorn
