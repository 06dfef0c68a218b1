/*
 * Builds a bar with a wealth picture and image digits, and lines it up by its left end. One of the
 * init calls must come before showing or aligning, because it makes the bar and the number they
 * use. Repeated calls renew the picture and the bar's width but keep the bar and the number.
 */
#include "game/screens/wealth/qop_wm_pannel.h"

#include "game/foundation/defs/qv_def.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/ui/numbers/img_number_manager.h"
#include "game/ui/widgets/common_frames.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(QopWmPannel)

void QopWmPannel::init(VornItem::KIND kind, int digit_max, ImgNumberEx::ALIGN align, float center_width) {
    wm_type = kind;
    init(digit_max, align, center_width);
}

void QopWmPannel::init(int digit_max, ImgNumberEx::ALIGN align, float center_width) {
    constexpr float number_scale = .8f;
    _wm_icon = QvDef::CreateThumb(_wm_icon, wm_type);
    if (_wm_icon) attach(_wm_icon->object(), pivot_icon);

    if (!_bar) _bar = make_part(bar_template, pivot_base);
    _bar->setBar(center_width);

    if (_img_numbers) return;
    // The digits hang on the bar's right part, so the bar has to exist first.
    _img_numbers = ImgNumberManager::Instance()->CreateImageNumber(digit_max, align, _bar->PARTS_R);
    _img_numbers->object().set_local_scale(number_scale);
}

void QopWmPannel::ShowQuantity(int quantity, int camera_role) {
    if (_img_numbers->ShowString(quantity) == ImgNumberEx::ShowStringState::Success) {
        _img_numbers->object().set_layer_recursively(role_layer(camera_role));
    }
}

void QopWmPannel::baseImgAlignToLeft() {
    Object& bar = _bar->object();
    // Moving the whole bar by the gap carries its left end along: with the pivot at x 2 and the
    // left end at 1.5, the bar moves by 0.5.
    bar.set_position(bar.position() + pivot_base->position() - _bar->PARTS_L->position());
}

void QopWmPannel::baseImgAlignToRight(Vec3 world_point) {
    // The shift is taken before the loop because the left part is itself moved there.
    const Vec3 shift = world_point - _bar->PARTS_L->position();
    for (const Ref<Object> part : {_bar->PARTS_L, _bar->PARTS_C, _bar->PARTS_R}) {
        part->set_position(part->position() + shift);
    }
}

}  // namespace vorn
