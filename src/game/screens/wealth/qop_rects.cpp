/*
 * Fills three kinds of small rect: an item with its count, a skill with its level, and an icon
 * with a free value. Each Show first prepares the button with the camera, then sets picture and
 * text, and activates the object. Numbers are cut to DIGIT_MAX where the rect has one, while
 * levels come in counted from 0 and are written one higher.
 */
#include "game/screens/wealth/qop_rects.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(QopItemRect)
REGISTER_COMPONENT(QopSkillRect)
REGISTER_COMPONENT(QopSpecRect)

void QopItemRect::Show(Ref<Camera> camera, Ref<VornItem> item, int quantity) {
    init(camera);
    setBalance(quantity);
    show_thumb(_wm_icon, item, object(), tm_num->object().local_position());
    object().set_active(true);
}

void QopItemRect::setBalance(int quantity) { tm_num->text = StringUtil::controlMaxColoum(quantity, DIGIT_MAX); }

void QopItemRect::hideBalance() { tm_num->text.clear(); }

void QopItemRect::Hide() {
    hideBalance();
    object().set_active(false);
}

void QopItemRect::updateIconPos() { place_before_text(_wm_icon, tm_num); }

void QopSkillRect::Show(Ref<Camera> camera, VornSkill::KIND kind, int level) {
    ShowShort(camera, kind, level);
    // ShowShort has already written the bare level, and this replaces it with the requirement
    // text, so it must come second. A level of 4 reads as 5.
    level_text->text = compose(QvDef::NEED_LEVEL, level + 1);
}

void QopSkillRect::ShowShort(Ref<Camera> camera, VornSkill::KIND kind, int level, std::optional<int> alpha) {
    init(camera);
    // The skill is looked up once and kept, so a later call with another kind still shows the
    // first one. CreateIcon reads its sprite name and therefore has to follow.
    if (!_skill) _skill = hub()->searchSkill(kind);
    CreateIcon();
    RefreshLevelText(level, alpha);
    object().set_active(true);
}

void QopSkillRect::RefreshLevelText(int level, std::optional<int> alpha) {
    // The test is whether alpha was given, not whether it is zero: level 2 reads "3" without
    // alpha, "3+2" with 2 and "3+0" with 0.
    level_text->text = alpha ? compose("{0}+{1}", level + 1, *alpha) : std::to_string(level + 1);
}

void QopSkillRect::CreateIcon() { attach_icon(_icon, _skill->sprite_name, pivot_icon, .012f); }

void QopSpecRect::Show(Ref<Camera> camera, const std::string& sprite, int quantity) {
    Show(camera, sprite, StringUtil::controlMaxColoum(quantity, DIGIT_MAX));
}

void QopSpecRect::Show(Ref<Camera> camera, const std::string& sprite, const std::string& text,
                       std::optional<Color> color) {
    init(camera);
    CreateIcon(sprite);
    ShowQuantity(text, color);
}

void QopSpecRect::ShowQuantity(int quantity) { ShowQuantity(StringUtil::controlMaxColoum(quantity, DIGIT_MAX)); }

void QopSpecRect::ShowQuantity(const std::string& text, std::optional<Color> color) {
    tm_info->text = text;
    // Without a colour the text keeps the one it has, including one set by an earlier call.
    if (color) tm_info->color = *color;
    object().set_active(true);
}

void QopSpecRect::Hide() {
    tm_info->text.clear();
    object().set_active(false);
}

void QopSpecRect::CreateIcon(const std::string& sprite) { attach_icon(_icon, sprite, pivot_icon, .025f); }

}  // namespace vorn
