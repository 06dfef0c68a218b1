/*
 * Declares a skill card and the column that owns such cards. The column has to give each card its
 * kind through initCard before refreshNow, which reads the skill found there.
 */
#pragma once

#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"
#include "game/screens/common/sliding_panel.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class UIImageSelectorEx;

/// A skill's value and its grade.
class SpecCard : public JustBtn {
    COMPONENT(SpecCard, JustBtn)

    Ref<TextMesh> tm_info;
    Ref<Object> pivot_icon, pivot_walk, pivot_run;
    Ref<UIImageSelectorEx> walk_template, run_template, smile_template;
    FIELDS(tm_info, pivot_icon, pivot_walk, pivot_run, walk_template, run_template, smile_template)

    void initCard(VornSkill::KIND kind, Ref<Camera> camera);
    void refreshNow();
    void showInformation();

private:
    void show_speed_grades();
    void show_grade();

    // Null until initCard; the other methods use it without a check.
    Ref<VornSkill> skill;
    Ref<NormalPlane> icon;
    // Made from the templates on first need. The speed skill uses the first two, the other skills
    // the last.
    Ref<UIImageSelectorEx> walk_inst, run_inst, smile_inst;
};

/// A column of skill values that explain themselves when tapped.
class QopmySpec : public SlidingPanel {
    COMPONENT(QopmySpec, SlidingPanel)

    Ref<SpecCard> card_template;
    // Decides both which skills appear and their order from the top down.
    std::vector<VornSkill::KIND> skill_kind_order;
    FIELDS(card_template, skill_kind_order)

    void init();
    void openNow();
    /// Whether a card was tapped.
    bool Run();

private:
    std::vector<Ref<SpecCard>> _arr_card;
};

}  // namespace vorn
