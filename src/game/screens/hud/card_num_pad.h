#pragma once

#include "game/prelude.h"

namespace vorn {

class PunchEffect;
class QopPriceRectInst_count;

/// The running sum of a collect mission: coins, times the blue cards, divided by the red ones.
class CardNumPad : public Component {
    COMPONENT(CardNumPad, Component)

    Ref<QopPriceRectInst_count> coin_pannel;
    Ref<TextMesh> tm_blue, tm_red, tm_division;
    Ref<Object> pivot_blue, pivot_red;  // where picked-up cards land
    Ref<PunchEffect> blue_eff, red_eff;
    FIELDS(coin_pannel, tm_blue, tm_red, tm_division, pivot_blue, pivot_red, blue_eff, red_eff)

    void init();
    void refreshCardBlue(int count);
    void refreshCardRed(int count);
    void run();

private:
    bool _init_flag = false;
    int Last_show_coin = 0;
};

}  // namespace vorn
