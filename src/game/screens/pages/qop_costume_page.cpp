/*
 * Compares a found costume with the worn one and settles whether the player keeps it. set_up makes
 * the two cards, refresh_on_open fills them from the hub, and a tap opens the question whose
 * confirmation swaps the costumes. Both outcomes leave through runBackKey, which removes the found
 * costume unless _swap_costumes_done is set, so that flag is reset on each opening.
 */
#include "game/screens/pages/qop_costume_page.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_rects.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {
namespace {
constexpr float spec_spacing = .3f;
constexpr float card_x = 2.34f;
}  // namespace

REGISTER_COMPONENT(CostumeCard)
REGISTER_COMPONENT(Qop_CostumePage)

void CostumeCard::setCostume(int camera_role, Ref<VornCostume> costume) {
    _env_info_id = camera_role;
    _costume_info = costume;
    // Clearing comes before the check for a costume, so an empty slot keeps no rows from the last
    // one and counts as 0 in the comparison.
    _visual_hp = 0;
    discard_all(_spec_rect_list);
    if (!costume) {
        name_text->text = QvDef::NO_COSTUME_HERE;
        return discard(_thumb);
    }
    name_text->text = costume->item_name();
    show_thumb(_thumb, costume, object(), {0.f, 0.f, -.01f});
    showSpec(VornSkill::KIND::HP, costume->added_hp());
}

void CostumeCard::showSpec(VornSkill::KIND kind, float hp) {
    if (kind != VornSkill::KIND::HP) return log_unhandled(kind);
    _visual_hp = QvDef::ConvertVisualHP(hp);
    // The size is read before the new row is added, so the first row sits at 0 and a second would
    // sit at .3.
    const float y = spec_spacing * static_cast<float>(_spec_rect_list.size());
    _spec_rect_list.push_back(make_part(spec_rect_template, pivot_spec_rect, {0.f, y, 0.f}));
    _spec_rect_list.back()->Show(role_camera(_env_info_id), QvDef::heart_icon, _visual_hp);
}

void Qop_CostumePage::set_up() {
    const auto make_card = [this](const char* name, float x) {
        const Ref<CostumeCard> card = make_part(template_costume_card, object(), {x, 0.f, 0.f});
        card->object().set_name(name);
        card->init(role_camera(EnvInfo::UI));
        return card;
    };
    tm_title->text = localized("T_COSTUME");
    cur_card = make_card("worn_costume", -card_x);
    new_card = make_card("new_costume", card_x);
}

void Qop_CostumePage::refresh_on_open() {
    const DontDestroyRes::CostumeChoice choice = hub()->GetNew_n_old_Costume();
    new_card->setCostume(EnvInfo::UI, choice.new_costume);
    cur_card->setCostume(EnvInfo::UI, choice.cur_costume);
    // Both cards must be filled first, because the difference is taken from the values that
    // setCostume stored.
    show_difference();
    _swap_costumes_done = false;
}

void Qop_CostumePage::show_difference() {
    // Uses the converted values, so the result agrees with the numbers on the cards. 12 against 10
    // shows "+ 2" in yellow, 10 against 12 shows "-2" in red with the number's own sign, and equal
    // values show nothing.
    const int gain = new_card->visual_hp() - cur_card->visual_hp();
    if (gain == 0) return;
    _difference_rect = make_part(spec_rect_template, pivot_spec_rect);
    _difference_rect->Show(role_camera(EnvInfo::UI), QvDef::heart_icon, compose(gain > 0 ? "+ {0}" : "{0}", gain),
                           gain > 0 ? QvDef::color_yellow_font : QvDef::color_red_font);
}

void Qop_CostumePage::run_cards() {
    // The tap is read from the input itself, not from a card, so its place is not checked here.
    if (!WInput::instance()->is_poped()) return;
    ask({}, compose(localized("Q_TRYON"), new_card->costume_info()->item_name()),
        {this, &Qop_CostumePage::wear_new_costume});
}

void Qop_CostumePage::wear_new_costume() {
    hub()->SwapCostume(new_card->costume_info(), cur_card->costume_info());
    // Must be set before runBackKey, which would otherwise remove the costume just put on.
    _swap_costumes_done = true;
    runBackKey();
}

void Qop_CostumePage::runBackKey() {
    if (!_swap_costumes_done) hub()->RemoveMyCostume(new_card->costume_info());
    change_page(TYPE::STAGE);
}

void Qop_CostumePage::closeNow(callbackClosed closed) {
    // An opening without a difference makes no new rect, so an old one left here would show a
    // stale number.
    discard(_difference_rect);
    Super::closeNow(std::move(closed));
}

}  // namespace vorn
