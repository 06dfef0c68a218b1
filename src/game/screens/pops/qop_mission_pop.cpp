/*
 * Presents a mission's outcome: an effect, then either earnings lines that appear one after
 * another or the sum of a key-card mission. The Show methods only prepare parts before opening;
 * on_opened picks the sequence and _sub_act tracks it. While a sequence runs, taps and the back
 * key do not close the pop. Once _sub_act is None again, either of them does.
 */
#include "game/screens/pops/qop_mission_pop.h"

#include "engine/render/renderer.h"
#include "game/effects/labels/punch_effect.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_def.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {
constexpr float line_spacing = .5f;
constexpr float line_icon_scale = .01f;
}  // namespace

REGISTER_COMPONENT(CardNumResult)
REGISTER_COMPONENT(Qop_MissionPop)

void CardNumResult::showNow() {
    tm_division->text = "÷";
    for (const Ref<PunchEffect> effect : effects) {
        if (effect) effect->startNow();
    }
}

bool CardNumResult::Run() const {
    // Null entries count as finished, and so does an empty list, so a sum without effects is done
    // at once.
    return std::ranges::all_of(effects, [](Ref<PunchEffect> effect) { return !effect || effect->is_finished(); });
}

void Qop_MissionPop::runBackKey() {
    if (_sub_act == SUB_ACT::None) closeNow();
}

void Qop_MissionPop::on_opened() {
    // Notice lines take precedence: if there are lines as well as a card sum, only the lines are
    // waited for.
    if (!_notice_list.empty()) {
        _sub_act = SUB_ACT::Show_One_by_One;
        show_line(0);
    } else {
        _sub_act = _card_result ? SUB_ACT::Collect_One_by_One : SUB_ACT::None;
    }
}

void Qop_MissionPop::run_opened() {
    if (_sub_act == SUB_ACT::Collect_One_by_One) {
        // Closing is tested in the other branch, so a tap in the call that ends the effects does
        // not also close the pop.
        if (_card_result->Run()) _sub_act = SUB_ACT::None;
    } else if (_sub_act == SUB_ACT::None && (WInput::IsBackKey() || WInput::is_tapped())) {
        closeNow();
    }
}

void Qop_MissionPop::resetAll() {
    Super::resetAll();
    // add_line places a line by the length of this list, so leftovers would push the next
    // showing's lines down.
    discard_all(_notice_list);
    object().set_local_scale(1.f);
}

void Qop_MissionPop::ShowKill(int count) { add_line("R_KILL_ZOM", count, QvDef::enemy_icon, pivot_etc); }

void Qop_MissionPop::ShowXP(int amount) { add_line("R_XP", amount, QvDef::xp_icon, pivot_etc); }

void Qop_MissionPop::ShowCoin(int amount) { add_line("R_COIN", amount, QvDef::coin_icon, pivot_etc); }

void Qop_MissionPop::ShowBonusXP(int amount) {
    // A bonus of zero gets no line, unlike the plain earnings above, which are listed even at
    // zero.
    if (amount > 0) add_line("B_XP", amount, QvDef::xp_icon, pivot_bonus);
}

void Qop_MissionPop::ShowBonusCoin(int amount) {
    if (amount > 0) add_line("B_COIN", amount, QvDef::coin_icon, pivot_bonus);
}

void Qop_MissionPop::add_line(std::string_view tag, int amount, const std::string& sprite, Ref<Object> pivot) {
    // The count covers both pivots, which show_effect puts at the same height, so bonus lines
    // continue below the others. The fourth line lies at -1.5 whichever pivot holds it.
    const float y = -line_spacing * static_cast<float>(_notice_list.size());
    const Ref<NoticeLine> line = make_part(notice_line_template, pivot, {0.f, y, 0.f});
    line->Set(sprite, line_icon_scale, compose(localized(tag), amount), EnvInfo::POP);
    // Lines wait hidden until show_line reaches them.
    set_shown(line, false);
    _notice_list.push_back(line);
}

// Each line calls for the next once it has arrived. After the kills, experience and coins alternate.
void Qop_MissionPop::show_line(std::size_t index) {
    // Past the last line the sequence is over, and this is what lets the player close the pop.
    if (index >= _notice_list.size()) {
        _sub_act = SUB_ACT::None;
        return;
    }
    _notice_list[index]->ShowNow({this, [this, index] { show_line(index + 1); }}, nullptr);
    // The sound follows the position and not the tag, so the order in which the lines are added
    // matters.
    if (index == 1 || index == 3) play_sound(SoundDef::EFFECT_INDEX::Got_xp);
    if (index == 2 || index == 4) play_sound(SoundDef::EFFECT_INDEX::Got_coin);
}

void Qop_MissionPop::ShowCard(int coin, int blue, int red) {
    // Multiplying first keeps the fraction: 100 coins, blue 3 and red 2 give 150, where 3 / 2
    // taken first would give 100. The product is 64 bits wide because two ints can overflow, and a
    // red of zero pays nothing instead of dividing by it.
    const std::int64_t coins_won = red != 0 ? std::int64_t{coin} * blue / red : 0;
    // From here on result() returns this object instead of null.
    _ret.emplace();
    _ret->coin_result = truncate_to_int(static_cast<double>(coins_won));

    discard(_card_result);
    _card_result = make_part(cardnum_result_template, pivot_etc, {0.f, -.1f, 0.f});
    _card_result->object().set_local_scale(1.2f);
    _card_result->tm_title->text = localized("RESULT_COIN");
    _card_result->tm_coin->text = std::to_string(coin);
    _card_result->tm_blue->text = std::to_string(blue);
    _card_result->tm_red->text = std::to_string(red);
    _card_result->tm_result->text = std::to_string(_ret->coin_result);
    _card_result->showNow();
}

void Qop_MissionPop::showVictoryEff() { show_effect(go_victory_template, 1.2f, .5f); }

void Qop_MissionPop::showDefeatEff() { show_effect(go_defeat_template, 1.f, 0.f); }

void Qop_MissionPop::show_effect(Ref<Object> effect_template, float effect_y, float lines_y) {
    // Only one effect exists at a time, so choosing again replaces the earlier one.
    discard(_cur_eff);
    _cur_eff = make_part(effect_template, pivot_icon);
    pivot_icon->set_local_position({0.f, effect_y, 0.f});
    pivot_etc->set_local_position({0.f, lines_y, 0.f});
    pivot_bonus->set_local_position({0.f, lines_y, 0.f});
}

void Qop_MissionPop::createIcon(const std::string& sprite, float scale) {
    attach_icon(_cur_np_icon, sprite, pivot_icon, scale);
    if (_cur_np_icon) pivot_icon->set_active(true);
}

}  // namespace vorn
