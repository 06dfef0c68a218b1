#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class QopPriceRectInst;
class QopSkillRect;

/// The summary of one copy of the player's progress, or a message in its place.
class QopCloudCard : public JustBtn {
    COMPONENT(QopCloudCard, JustBtn)

    Ref<TextMesh> title_text, info_text, version_text, scenario_stage_text;
    Ref<Object> pivot_wealth_info, pivot_skill_info;
    Ref<QopPriceRectInst> price_rect_templates;
    Ref<QopSkillRect> skill_rect_template;
    FIELDS(title_text, info_text, version_text, scenario_stage_text, pivot_wealth_info, pivot_skill_info,
           price_rect_templates, skill_rect_template)

    void initCard(int camera_role, std::string_view title_tag);
    void setTitle(const std::string& title);
    /// Shows the message instead of the summary.
    void setInfoText(const std::string& info);
    void setActiveOthers(bool is_active);
    void createWealth(VornItem::KIND kind, int quantity);
    void createSkill(VornSkill::KIND kind, int level);

private:
    std::array<Ref<QopPriceRectInst>, 3> _wealth_arr;
    std::array<Ref<QopSkillRect>, 5> _skill_arr;
};

}  // namespace vorn
