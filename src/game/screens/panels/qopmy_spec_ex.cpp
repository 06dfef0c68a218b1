/*
 * Shows skill bars in a horizontal row and slides that row in. QopmySpecEx makes its cards in
 * init, and openNow only refreshes those that exist, so init has to come first. A card remembers
 * its type in initCard and uses it in refreshNow to pick the skill whose bar value it displays.
 */
#include "game/screens/panels/qopmy_spec_ex.h"

#include "engine/render/camera.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/motion/spring_panel.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(SpecCardEx)
REGISTER_COMPONENT(QopmySpecEx)

void SpecCardEx::initCard(SpecType type, Ref<Camera> camera) {
    static constexpr std::array icons{"ic_skill_speed_small", "ic_skill_reload_small", "ic_skill_aim_small",
                                      "ic_skill_weapon_small"};
    init(camera);
    _spec_type = type;
    // None is -1 and would be no valid index into the icons, so it leaves before the lookup. Speed
    // is 0 and takes the first name.
    if (type == SpecType::None) return log_unhandled(type, "[NEED] coding: <");
    attach_icon(_icon, icons.at(to_int(type)), pivot_icon, .04f);
}

void SpecCardEx::refreshNow() {
    switch (_spec_type) {
        case SpecType::Speed: return progbar->setProgress(DontDestroyRes::Skill_SPEED->GetBarValue());
        case SpecType::Reload: return progbar->setProgress(DontDestroyRes::Skill_RELOAD->GetBarValue());
        case SpecType::Aim: return progbar->setProgress(DontDestroyRes::Skill_AIM->GetBarValue());
        default: return log_unhandled(_spec_type, "[NEED] coding: <");
    }
}

void QopmySpecEx::init() {
    // Resumes after the cards already made, so a second call adds none. With a WIDTH of .84, card
    // 2 stands at 1.68.
    for (std::size_t i = _arr_card.size(); i < card_order.size(); ++i) {
        _arr_card.push_back(make_part(card_template, object(), {WIDTH * static_cast<float>(i), 0.f, 0.f}));
        _arr_card.back()->initCard(card_order[i], role_camera(EnvInfo::UI));
    }
}

void QopmySpecEx::openNow() {
    object().set_active(true);
    for (const Ref<SpecCardEx> card : _arr_card) card->refreshNow();
    // The panel is sent out first so that the slide below has a way to travel even when the panel
    // was already open.
    if (vib_ui) vib_ui->outNow(.1f, nullptr);
    slide_in(1.5f, 2);
}

}  // namespace vorn
