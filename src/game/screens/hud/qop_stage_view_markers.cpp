#include "game/screens/hud/qop_stage_view.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/effects/labels/damage_effect.h"
#include "game/effects/labels/damage_effect_ex.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/ui/bars/prog_bar.h"

namespace vorn {
namespace {

// Column widths.
constexpr int DAMAGE_DIGIT_MAX = 4;
constexpr int HURT_DIGIT_MAX = 4;
constexpr int ENEMY_BAR_DIGIT_MAX = 5;

Vec3 marker_position(Vec3 world_position) { return world_to_ui(world_position, Qop_StageView::EFF_2D_GAME_UI_Z); }

}  // namespace

void Qop_StageView::ShowDamageEffect(Vec3 world_position, int damage, bool is_critical) {
    _damage_effect.show(marker_position(world_position), StringUtil::controlMaxColoum(damage, DAMAGE_DIGIT_MAX),
                        is_critical);
}

void Qop_StageView::ShowHurtEffect(Vec3 world_position, int damage, bool is_critical) {
    ShowHurtEffect(world_position, StringUtil::controlMaxColoum(damage, HURT_DIGIT_MAX), is_critical);
}

void Qop_StageView::ShowHurtEffect(Vec3 world_position, const std::string& text, bool is_critical) {
    if (!_attacked_effect.is_filled()) _attacked_effect.fill(hurt_effect_template, hurt_num, object());
    const bool may_take_over = is_critical;
    _attacked_effect.show(marker_position(world_position), text, is_critical, may_take_over);
}

void Qop_StageView::ShowMissEffect(Vec3 world_position, const std::string& text, bool is_critical) {
    if (!_miss_effect_inst.is_filled()) _miss_effect_inst.fill(miss_effect_template, miss_num, object());
    _miss_effect_inst.show(marker_position(world_position), text, is_critical);
}

void Qop_StageView::ShowGotEffect(const std::string& sprite, float sprite_scale, Vec3 world_position,
                                  const std::string& text) {
    const Ref<DamageEffectEx> message = take_got_message();
    message->object().set_position(marker_position(world_position));
    message->justSet(sprite, sprite_scale, text, EnvInfo::UI);
    move_clear_of_other_messages(message);
    _got_msg_list.insert(_got_msg_list.begin(), message);
    message->justStart({this, &Qop_StageView::retire_got_message});
}

Ref<DamageEffectEx> Qop_StageView::take_got_message() {
    Ref<DamageEffectEx> message;
    if (!_got_msg_inactive_list.empty()) {
        message = _got_msg_inactive_list.front();
        _got_msg_inactive_list.erase(_got_msg_inactive_list.begin());
    } else if (_got_msg_list.size() >= GOT_EFF_MAX) {
        message = _got_msg_list.back();
        _got_msg_list.pop_back();
    } else {
        message = make_part(got_effect_template, object());
        message->init();
    }
    return message;
}

// The first message in the way decides whether the new one stacks above or below.
void Qop_StageView::move_clear_of_other_messages(Ref<DamageEffectEx> message) {
    constexpr float rounding_slack = 1e-4f;  // a stacked neighbour is one gap away, give or take the last digit
    Vec3 position = message->object().position();
    std::optional<float> step;
    for (const Ref<DamageEffectEx> other : _got_msg_list) {
        if (other->IsOut()) break;
        const float other_y = other->object().position().y;
        if (std::abs(position.y - other_y) > GOT_EFF_Y_GAP + rounding_slack) continue;
        if (other->GetMaxX() < message->GetMinX() || other->GetMinX() > message->GetMaxX()) continue;
        if (!step) {
            step = position.y < other_y ? -GOT_EFF_Y_GAP : GOT_EFF_Y_GAP;
            position.y = other_y;
        }
        position.y += *step;
    }
    message->object().set_position(position);
}

void Qop_StageView::retire_got_message(Ref<DamageEffectEx> message) {
    if (std::erase(_got_msg_list, message) == 0) Log::warning("[CHEKC THIS] Where is this in '_got_msg_list'?");
    _got_msg_inactive_list.push_back(message);
}

void Qop_StageView::ShowEnemyHPbar(Ref<Object> owner, float hp, float max_hp) { _enemy = {owner, hp, max_hp}; }

void Qop_StageView::ShowNamedEnemyHPbar(Ref<Object> owner, float hp, float max_hp) {
    _named_enemy = {owner, hp, max_hp};
}

void Qop_StageView::Check_n_Hide_EnemyHPbar(Ref<Object> owner) { _enemy.release(owner, enemy_bar); }

void Qop_StageView::Check_n_Hide_NamedEnemyHPbar(Ref<Object> owner) { _named_enemy.release(owner, named_enemy_bar); }

float Qop_StageView::top_panel_floor() const {
    const auto bounds = top_ui->hp_bar ? EtcUtil::GetBigBounds(top_ui->hp_bar->object()) : std::nullopt;
    return bounds ? bounds->min().y : std::numeric_limits<float>::infinity();
}

void Qop_StageView::BarTarget::place(Ref<ProgBar> bar, float ceiling) const {
    // Held below the top panel, the bar of a foe beyond the screen's top edge would float over nothing.
    const bool in_view = owner && Camera::main()->world_to_screen(owner->position()).y <= Screen::size().y;
    set_shown(bar, in_view);
    if (!in_view) return;
    const Vec3 over_owner = marker_position(owner->position());
    bar->object().set_position(over_owner);
    bar->tm_num->text = StringUtil::controlMaxColoum(QvDef::ConvertVisualHP(hp), ENEMY_BAR_DIGIT_MAX);
    bar->setProgress(max_hp > 0.f ? hp / max_hp : 0.f);
    const auto bounds = EtcUtil::GetBigBounds(bar->object());
    if (bounds && bounds->max().y > ceiling)
        bar->object().set_position(over_owner - axis::up * (bounds->max().y - ceiling));
}

void Qop_StageView::BarTarget::release(Ref<Object> gone, Ref<ProgBar> bar) {
    if (gone != owner) return;
    owner = nullptr;
    set_shown(bar, false);
}

}  // namespace vorn
