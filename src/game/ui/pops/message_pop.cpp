/*
 * Fills the title, text and icon of a pop. The icon gets the title's parent and layer, and
 * updateIconPos, which on_scaled calls, sets it left of the title.
 */
#include "game/ui/pops/message_pop.h"

#include "engine/render/renderer.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/widgets/icon.h"

namespace vorn {

REGISTER_COMPONENT(MessagePop)
REGISTER_COMPONENT(IconTitlePop)

void MessagePop::resetAll() {
    Qop_Pop::resetAll();
    set_shown(title_text, false);
    set_shown(info_text, false);
}

void MessagePop::setTitle(std::string_view title) { show_text(title_text, title); }
void MessagePop::setInfoText(std::string_view text) { show_text(info_text, text); }

void IconTitlePop::setTitle(std::string_view sprite_name, float sprite_scale, std::string_view title) {
    MessagePop::setTitle(title);
    createIcon(sprite_name, sprite_scale);
}

void IconTitlePop::createIcon(std::string_view sprite_name, float sprite_scale) {
    // title_text is optional; without it there is no parent or layer for an icon.
    if (!title_text) return;
    const Object& title = title_text->object();
    show_icon(_cur_np_icon, sprite_name, sprite_scale, title.parent(), title.layer());
}

void IconTitlePop::updateIconPos() {
    // createIcon makes no icon without a title, so title_text can be used below.
    if (!_cur_np_icon) return;
    Vec3 position = title_text->object().position();
    position.x = icon_x();
    _cur_np_icon->object().set_position(position);
}

float IconTitlePop::icon_x() const {
    constexpr float gap = .3f;
    // A title whose left edge is at -1.2 puts the icon at -1.5.
    return title_text->bounds().min().x - gap;
}

}  // namespace vorn
