/*
 * Fills a card that describes a save, either with its version, stage, wealth and skills or with a
 * single message. setActiveOthers switches between these two views. The create methods make a
 * rectangle on first use and update it later, but they do not switch the view themselves.
 */
#include "game/screens/settings/qop_cloud_card.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/screens/wealth/qop_rects.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(QopCloudCard)

void QopCloudCard::initCard(int camera_role, std::string_view title_tag) {
    object().set_layer_recursively(role_layer(camera_role));
    init(role_camera(camera_role));
    setTitle(localized(title_tag));
}

void QopCloudCard::setTitle(const std::string& title) { title_text->text = title; }

void QopCloudCard::setInfoText(const std::string& info) {
    info_text->text = info;
    // A message replaces the details, so they stay hidden until setActiveOthers(true).
    setActiveOthers(false);
}

void QopCloudCard::setActiveOthers(bool is_active) {
    set_shown(version_text, is_active);
    set_shown(scenario_stage_text, is_active);
    pivot_wealth_info->set_active(is_active);
    pivot_skill_info->set_active(is_active);
    set_shown(info_text, !is_active);
}

void QopCloudCard::createWealth(VornItem::KIND kind, int quantity) {
    static constexpr std::array slots{VornItem::KIND::XP, VornItem::KIND::COIN, VornItem::KIND::GEM};
    // The position in the list serves as both storage index and place in the row: COIN is slot 1.
    // Kinds outside the list are ignored.
    const std::size_t slot = std::ranges::find(slots, kind) - slots.begin();
    if (slot == slots.size()) return;
    // Taken by reference, so that the new rectangle is stored in the array and found again by the
    // next call.
    Ref<QopPriceRectInst>& rect = _wealth_arr[slot];
    if (!rect) {
        rect = make_part(price_rect_templates, pivot_wealth_info, {centred_x(slot, slots.size(), 2.f), 0.f, 0.f});
        rect->DIGIT_MAX = 6;
    }
    rect->Show(kind, quantity);
}

void QopCloudCard::createSkill(VornSkill::KIND kind, int level) {
    const std::size_t slot = to_int(kind);
    // The kind's value is the slot, and at() throws for one beyond the array.
    Ref<QopSkillRect>& rect = _skill_arr.at(slot);
    if (!rect) {
        rect = make_part(skill_rect_template, pivot_skill_info, {centred_x(slot, _skill_arr.size(), 1.2f), 0.f, 0.f});
    }
    rect->ShowShort(collider_cam(), kind, level);
}

}  // namespace vorn
