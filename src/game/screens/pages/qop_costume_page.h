#pragma once

#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class QopSpecRect;
class VornCostume;
class VornThumb;

/// A costume and the hit points that it adds.
class CostumeCard : public JustBtn {
    COMPONENT(CostumeCard, JustBtn)

    Ref<TextMesh> name_text;
    Ref<Object> pivot_spec_rect;
    Ref<QopSpecRect> spec_rect_template;
    FIELDS(name_text, pivot_spec_rect, spec_rect_template)

    Ref<VornCostume> costume_info() const { return _costume_info; }
    int visual_hp() const { return _visual_hp; }
    /// Without a costume the card says that the slot is empty.
    void setCostume(int camera_role, Ref<VornCostume> costume);
    void showSpec(VornSkill::KIND kind, float hp);

private:
    Ref<VornCostume> _costume_info;
    int _visual_hp = 0;
    int _env_info_id = 0;
    std::vector<Ref<QopSpecRect>> _spec_rect_list;
    Ref<VornThumb> _thumb;
};

/// Shows a found costume beside the one that it would replace, and asks whether to wear it.
class Qop_CostumePage : public MenuPage {
    COMPONENT(Qop_CostumePage, MenuPage)

    Ref<TextMesh> tm_title;
    Ref<Object> pivot_spec_rect;
    Ref<QopSpecRect> spec_rect_template;
    Ref<CostumeCard> template_costume_card;
    FIELDS(tm_title, pivot_spec_rect, spec_rect_template, template_costume_card)

    TYPE view_type() const override { return TYPE::COSTUME; }
    void runBackKey() override;
    void closeNow(callbackClosed closed) override;

private:
    void set_up() override;
    void refresh_on_open() override;
    void run_cards() override;
    void show_difference();
    void wear_new_costume();

    Ref<CostumeCard> cur_card;
    Ref<CostumeCard> new_card;
    bool _swap_costumes_done = false;
    Ref<QopSpecRect> _difference_rect;
};

}  // namespace vorn
