#pragma once

#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/screens/wealth/price_column.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class QopPriceRectInst;
class UIImageSelector;

/// A skill with its level and the price of the next.
class QopSkillCard : public JustBtn {
    COMPONENT(QopSkillCard, JustBtn)

    Ref<TextMesh> title_text;
    Ref<TextMesh> tm_level;
    Ref<Object> pivot_icon;
    Ref<Object> pivot_need;
    Ref<QopPriceRectInst> price_rect_templates;
    Ref<TextMesh> tm_btn;
    Ref<UIImageSelector> confirm_select;  // its object is hidden at the last level
    FIELDS(title_text, tm_level, pivot_icon, pivot_need, price_rect_templates, tm_btn, confirm_select)

    Ref<VornSkill> skill() const { return _skill; }
    void initCard(int camera_role, VornSkill::KIND kind);
    void refreshNow();
    void setTitle(const std::string& title);
    std::string getTitle() const;
    void setLevel(int level);

private:
    Ref<VornSkill> _skill;
    Ref<NormalPlane> _icon;
    PriceColumn _prices;
};

/// Raises skills for experience and coins or gems.
class Qop_SkillPage : public MenuPage {
    COMPONENT(Qop_SkillPage, MenuPage)

    static constexpr float horizontal_tab = 2.f;

    Ref<QopSkillCard> hp_skill_card;
    Ref<QopSkillCard> template_skill_card;
    std::array<VornSkill::KIND, 4> skill_kind_order{};  // all but the hit points
    FIELDS(hp_skill_card, template_skill_card, skill_kind_order)

    TYPE view_type() const override { return TYPE::SKILL; }
    void refreshAll();

private:
    void set_up() override;
    void refresh_on_open() override { refreshAll(); }
    void run_cards() override;

    void tryLevelUp(Ref<VornSkill> skill);
    void levelup_success(Ref<VornSkill> skill);

    std::vector<Ref<QopSkillCard>> _arr_card;  // the hit points first
};

}  // namespace vorn
