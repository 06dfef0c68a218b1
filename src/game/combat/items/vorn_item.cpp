/*
 * Fills in an item's localized texts and writes its count to the save.
 */
#include "game/combat/items/vorn_item.h"

#include "game/foundation/sprites/normal_plane.h"
#include "game/services/saves/user_data_manager.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(VornItem)

void VornItem::init() {
    // name_tag is virtual: a costume is looked up by its own tag, other items by the name of their
    // kind.
    _item_name = localized(name_tag());
    _item_got_str = localized(got_text_tag);
}

std::string VornItem::thumb_sprite_name() const {
    if (!thumb_templates || !thumb_templates->thumb_img) return {};
    return thumb_templates->thumb_img->load_sprite_name;
}

void VornItem::set_and_store_quantity(int quantity) {
    _quantity = quantity;
    UserDataManager::Instance()->SaveDiskItemRightNow(kind, quantity, -1);
}

}  // namespace vorn
