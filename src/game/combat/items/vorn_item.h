#pragma once

#include "game/prelude.h"

namespace vorn {

class VornThumb;

/// The record of something that the player can own, spend or carry. There is one for each kind, shared by reference.
class VornItem : public Component {
    COMPONENT(VornItem, Component)

    ENUM(TYPE, UNKNOWN = -1, WEAPON, BULLET_MAGAZINE, BULLET, HP_KIT, CLEAR_KEY, WEALTH, COSTUME, NUM_CARD);

    // The numbers are written into saves, and each name is the tag of the item's localized name.
    // clang-format off
    ENUM(KIND, UNKNOWN = -1, COIN, GEM, XP,
         BULLET_89MM = 100, BULLET_9MM, BULLET_556MM, BULLET_556MM_APBC, BULLET_762MM, BULLET_BAZOOKA, BULLET_BIRD_SHOT,
         BULLET_BUCK_SHOT, BULLET_SLUG_SHOT, BULLET_GASOLINE, BULLET_RPG,
         ASSULT_RF_00 = 400, ASSULT_RF_01, ASSULT_RF_02, ASSULT_RF_03, ASSULT_RF_04, ASSULT_RF_05, ASSULT_RF_06,
         ASSULT_RF_07, ASSULT_RF_08, ASSULT_RF_09, ASSULT_RF_10,
         PISTOL_STD_00 = 500, PISTOL_STD_01, PISTOL_STD_02, PISTOL_STD_03, PISTOL_STD_04,
         SHOTGUN_00 = 600, SHOTGUN_01, SHOTGUN_02, SHOTGUN_03, SHOTGUN_04, SHOTGUN_05,
         PISTOL_00 = 800, PISTOL_01, PISTOL_02, PISTOL_03, PISTOL_04, PISTOL_05, PISTOL_06,
         COSTUME_Head = 993, COSTUME_Helmet, COSTUME_Chest, COSTUME_Gloves, COSTUME_Pants, COSTUME_Shoes, COSTUME_back,
         MG_00 = 1000, MG_01, MG_02, MG_03,
         RK_00 = 1100, RK_01,
         FW_00 = 1200, FW_01,
         HP_BOX_00 = 9000,
         CARD_BLUE = 9100, CARD_RED,
         CLEAR_KEY = 10000, CLEAR_KEY_BLUE, CLEAR_KEY_RED, CLEAR_KEY_GREY);
    // clang-format on

    /// Only kinds strictly between these two are stored one by one.
    static constexpr int UNDER_WEALTH_SAVE = 10;
    static constexpr int OVER_HAVE_ITEM = 993;

    KIND kind = KIND::UNKNOWN;
    Ref<VornThumb> thumb_templates;
    TextTag got_text_tag;  // the format shown at a pick-up
    FIELDS(kind, thumb_templates, got_text_tag)

    virtual TYPE item_type() const { return TYPE::UNKNOWN; }
    /// Looks up the localized texts.
    virtual void init();
    virtual void increase_n_save_Quantity(int amount) = 0;
    virtual void decrease_n_save_Quantity(int amount) = 0;

    const std::string& item_name() const { return _item_name; }
    const std::string& item_got_str() const { return _item_got_str; }
    int quantity() const { return _quantity; }
    /// For the loader: nothing is stored.
    void setQuantity(int quantity) { _quantity = quantity; }
    /// The sprite that the thumbnail shows.
    std::string thumb_sprite_name() const;

protected:
    virtual std::string name_tag() const { return enum_name(kind); }
    void set_and_store_quantity(int quantity);

private:
    std::string _item_name;
    std::string _item_got_str;
    int _quantity = 0;
};

/// One cost of a price. The rest of the game knows it as QvDef::NEED.
struct ItemNeed {
    VornItem::KIND kind = VornItem::KIND::UNKNOWN;
    int quantity = 0;
    FIELDS(kind, quantity)

    bool operator==(const ItemNeed&) const = default;
};

}  // namespace vorn
