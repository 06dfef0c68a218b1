/*
 * Builds rows of buff cards and keeps their icons in step with the hub's buffs. BuffRow makes the
 * cards once and refreshes them on each opening; one subclass adds a button to the buff page, the
 * other counts the buffs down. The cards refer to the hub's buffs instead of keeping their own
 * state, so a refresh is enough to show a change.
 */
#include "game/screens/panels/buff_rows.h"

#include "engine/render/camera.h"
#include "game/combat/progression/vorn_buff.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/vorn_view.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {

REGISTER_COMPONENT(BuffCard)
REGISTER_COMPONENT(BuffRow)
REGISTER_COMPONENT(QopmyBuff)
REGISTER_COMPONENT(QopmyBuffStage)

void BuffCard::initCard(VornBuff::KIND kind, Ref<Camera> camera) {
    // Each call starts from an empty Ref, so the two sprites get separate icons.
    const auto make_icon = [this](const std::string& sprite) {
        Ref<NormalPlane> icon;
        attach_icon(icon, sprite, pivot_icon, .025f);
        return Ref<Object>(icon->object());
    };
    init(camera);
    if (!_buff) _buff = hub()->searchBuff(kind);
    if (!_buff) return;  // the hub's table lacks it, and has said so
    icon_selector->img_arr = {{UIImageSelector::KIND::ACTIVE, make_icon(_buff->sprite_name)},
                              {UIImageSelector::KIND::GREY, make_icon(_buff->sprite_gray)}};
    refreshNow();
}

void BuffCard::refreshNow() {
    // A card whose kind the hub lacks has no buff; it keeps its place in the row and is passed
    // over here.
    if (_buff) show_active_look(icon_selector, _buff->is_active());
}

void BuffCard::showOffNotice() {
    pop_manager()->ShowNoticeLineNoBG(_buff->sprite_name, .008f, localized("OFF_" + enum_name(_buff->GetKind())));
    play_sound(SoundFx::KIND::Disapper_buff);
}

void BuffCard::showInformation() {
    show_notice({_buff->buff_name(), Icon{_buff->sprite_name}}, _buff->GetUserSeeDescription());
}

bool BuffRow::init() {
    if (std::exchange(_init_flag, true)) return false;
    for (const VornBuff::KIND kind : buf_kind_order) {
        // The size before the push gives the place: 0, .7, 1.4 and so on.
        const float x = WIDTH * static_cast<float>(_arr_card.size());
        _arr_card.push_back(make_part(card_template, object(), {x, 0.f, 0.f}));
        _arr_card.back()->initCard(kind, role_camera(EnvInfo::UI));
    }
    return true;
}

void BuffRow::openNow() {
    // The call is virtual, so a QopmyBuff also sets up its buy button here, on each opening, while
    // the cards are made only the first time.
    init();
    for (const Ref<BuffCard> card : _arr_card) card->refreshNow();
    object().set_active(true);
}

bool QopmyBuff::init() {
    if (buy_btn) buy_btn->init(role_camera(EnvInfo::UI));
    return Super::init();
}

bool QopmyBuff::Run() {
    if (!buy_btn || !buy_btn->isPoped()) return false;
    gotoBuyBuffPage();
    return true;
}

void QopmyBuff::gotoBuyBuffPage() { open_toolbox(VornView::TYPE::BUFF); }

void QopmyBuffStage::Run(float seconds) {
    for (const Ref<BuffCard> card : _arr_card) {
        // Every card's buff is counted down, but only an OffNow result touches the icon and shows
        // the notice.
        if (card->buff()->decrease_remain_Time(seconds) != VornBuff::DecreaseResult::OffNow) continue;
        card->refreshNow();
        card->showOffNotice();
    }
}

}  // namespace vorn
