#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class VornBullet;
class VornThumb;

/// A pack of ammunition, with the rounds held.
class KitCard : public JustBtn {
    COMPONENT(KitCard, JustBtn)

    Ref<TextMesh> name_text;
    int DIGIT_MAX = 4;
    Ref<TextMesh> tm_num;
    FIELDS(name_text, DIGIT_MAX, tm_num)

    Ref<VornBullet> bullet_item() const { return _bullet_item; }
    void initCard(Ref<Camera> camera, Ref<VornBullet> bullet);
    void refreshNow();
    void setBalance(int quantity);
    void hideBalance();
    void hideInfiniteIcon();

private:
    Ref<VornBullet> _bullet_item;
    Ref<VornThumb> _thumb;
    Ref<NormalPlane> _infinite_np;
};

/// The ammunition on sale for one weapon family. The row grows to the left.
class QopBuyKit : public Component {
    COMPONENT(QopBuyKit, Component)

    static constexpr float WIDTH = 1.4f;

    Ref<KitCard> card_template;
    FIELDS(card_template)

    /// False when it is already set up.
    bool init(VornWeapon::WK_KIND family);
    void openNow();
    void refreshAll();
    void closeNow();
    /// Whether a card was tapped.
    bool Run();
    Ref<Object> SearchButton(std::string_view name) const;

private:
    void addKits(VornWeapon::WK_KIND family);
    void tap(Ref<VornBullet> bullet);
    void buy(Ref<VornBullet> bullet);

    std::vector<Ref<KitCard>> _card_list;
    bool _init_flag = false;
};

}  // namespace vorn
