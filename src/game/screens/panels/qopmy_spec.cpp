/*
 * Builds the skill column and keeps its cards current. QopmySpec makes one card per entry of
 * skill_kind_order, and openNow refreshes them before it activates the panel. Each card finds its
 * skill through the hub, prints the value and shows either one grade or, for speed, a walk and a
 * run grade. Run turns a released card into a notice about that skill.
 */
#include "game/screens/panels/qopmy_spec.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {

REGISTER_COMPONENT(SpecCard)
REGISTER_COMPONENT(QopmySpec)

void SpecCard::initCard(VornSkill::KIND kind, Ref<Camera> camera) {
    init(camera);
    // The skill is looked up once and then kept, so a card stays with its first kind even if
    // initCard is called again with another.
    if (!skill) skill = hub()->searchSkill(kind);
    attach_icon(icon, skill->sprite_name, pivot_icon, .04f);
    refreshNow();
}

void SpecCard::refreshNow() {
    tm_info->text = skill->GetUserSeeFinalString();
    if (skill->GetKind() == VornSkill::KIND::SPEED) {
        show_speed_grades();
    } else {
        show_grade();
    }
}

void SpecCard::show_speed_grades() {
    // Both grade widgets are made on the first refresh and reused afterwards, so repeated
    // refreshes add no further parts.
    if (!walk_inst) walk_inst = make_part(walk_template, pivot_walk);
    if (!run_inst) run_inst = make_part(run_template, pivot_run);
    walk_inst->Show(to_int(DontDestroyRes::Skill_SPEED->GetWalkSmile()));
    run_inst->Show(to_int(DontDestroyRes::Skill_SPEED->GetRunSmile()));
}

void SpecCard::show_grade() {
    if (!smile_inst) {
        smile_inst = make_part(smile_template, pivot_walk, {.044f, 0.f, 0.f});
        smile_inst->object().set_local_scale(.5f);
    }
    // A skill without a grade hides the widget, and Show is skipped so that None is not passed on
    // as an image index.
    set_shown(smile_inst, skill->smile() != Smile::None);
    if (skill->smile() != Smile::None) smile_inst->Show(to_int(skill->smile()));
}

void SpecCard::showInformation() {
    show_notice({skill->skill_name(), Icon{skill->sprite_name}}, skill->GetUserSeeShortInfo());
}

void QopmySpec::init() {
    constexpr float row_height = .45f;
    // Counting starts at the cards already made, so openNow can call init each time without
    // duplicates. Card 2 sits at -.9.
    for (std::size_t i = _arr_card.size(); i < skill_kind_order.size(); ++i) {
        _arr_card.push_back(make_part(card_template, object(), {0.f, -row_height * static_cast<float>(i), 0.f}));
        _arr_card.back()->initCard(skill_kind_order[i], role_camera(EnvInfo::UI));
    }
}

void QopmySpec::openNow() {
    init();
    for (const Ref<SpecCard> card : _arr_card) card->refreshNow();
    object().set_active(true);
}

bool QopmySpec::Run() {
    const Ref<SpecCard> card = first_released(_arr_card);
    if (card) card->showInformation();
    return static_cast<bool>(card);
}

}  // namespace vorn
