#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"
#include "game/ui/numbers/img_number_ex.h"

namespace vorn {

class CommonBarInst;
class VornThumb;

/// An amount of wealth in picture glyphs, on a stretched bar beside the wealth's picture.
class QopWmPannel : public Component {
    COMPONENT(QopWmPannel, Component)

    VornItem::KIND wm_type = VornItem::KIND::UNKNOWN;
    Ref<CommonBarInst> bar_template;
    Ref<Object> pivot_icon;
    Ref<Object> pivot_base;  // holds the bar
    FIELDS(wm_type, bar_template, pivot_icon, pivot_base)

    /// The number keeps the limit and the alignment of the first call.
    void init(int digit_max, ImgNumberEx::ALIGN align, float center_width);
    void init(VornItem::KIND kind, int digit_max, ImgNumberEx::ALIGN align, float center_width);
    void ShowQuantity(int quantity, int camera_role);

    /// Shifts the bar so that its left end sits at the pivot.
    void baseImgAlignToLeft();
    /// Moves the bar's three parts so that the left end sits at the point.
    void baseImgAlignToRight(Vec3 world_point);

private:
    Ref<VornThumb> _wm_icon;
    Ref<CommonBarInst> _bar;
    Ref<ImgNumberEx> _img_numbers;
};

}  // namespace vorn
