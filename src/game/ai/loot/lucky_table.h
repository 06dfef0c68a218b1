#pragma once

#include "game/prelude.h"

namespace vorn {

/// A reel whose entries come up by weight.
class LuckyTable : public Component {
    COMPONENT(LuckyTable, Component)

    struct REEL_DATA {
        int item = 0;
        int rate = 0;
        bool enable = true;
        int accumulate_dice = 0;
        FIELDS(item, rate, enable)
    };

    std::vector<REEL_DATA> reel_data;
    FIELDS(reel_data)

    /// False when no entry can come up.
    bool calculrateTotal();
    void PickReelTable();
    /// The item that was picked last, or -1.
    int GetReelItem();

private:
    int _total_rate = 0;
    int _result_item = 0;
    int _cur_pick = -1;
};

}  // namespace vorn
