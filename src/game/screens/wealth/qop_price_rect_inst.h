#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/foundation/sound/sound_def.h"
#include "game/prelude.h"
#include "game/ui/numbers/count_number_int.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class VornThumb;

/// An item's picture with an amount.
class QopPriceRectInst : public JustBtn {
    COMPONENT(QopPriceRectInst, JustBtn)

    int DIGIT_MAX = -1;  // no limit unless positive
    Ref<TextMesh> tm_num;
    Ref<Object> pivot_icon;
    FIELDS(DIGIT_MAX, tm_num, pivot_icon)

    void Show(VornItem::KIND kind, int quantity);
    void ShowQuantity(int quantity);
    /// False when that kind is already shown.
    bool setItemKind(VornItem::KIND kind);
    void Hide();
    void updateIconPos();

private:
    VornItem::KIND _wm_type = VornItem::KIND::UNKNOWN;
    Ref<VornThumb> _wm_icon;
};

/// A price rect whose number counts to its target. It is enabled only while it counts.
class QopPriceRectInst_count : public QopPriceRectInst {
    COMPONENT(QopPriceRectInst_count, QopPriceRectInst)

    SoundDef::EFFECT_INDEX plus_sound_idx = SoundDef::EFFECT_INDEX::None;
    SoundDef::EFFECT_INDEX minus_sound_idx = SoundDef::EFFECT_INDEX::None;
    FIELDS(plus_sound_idx, minus_sound_idx)

    int target_num() const;
    void ShowQuantity_Count(int quantity, bool immediately);
    /// One frame of keeping up with `amount`. `last_shown` is the target last handed to a counter of this wealth, so a
    /// counter that was out of sight first jumps there.
    void follow(int& last_shown, int amount);

private:
    void on_update() override;

    CountNumberINT count_number;
};

}  // namespace vorn
