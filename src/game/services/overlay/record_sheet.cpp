/*
 * A sheet is filled first and opened afterwards, under a title that tells achievements from the
 * best score. The rows are RecordRow children already present in the sheet, and closing the pop
 * destroys the whole object.
 */
#include "game/services/overlay/record_sheet.h"

#include "engine/render/renderer.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/services/game_service/user_achieve.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

// Each reward adds a leading space, its name and its amount, as in " A +5 B +10". No rewards give
// an empty text.
std::string reward_text(UserAchieve::IDX achievement) {
    std::string text;
    for (const auto& [kind, quantity] : UserAchieve::GetUserReward(achievement)) {
        text += fmt::format(" {} +{}", DontDestroyRes::Instance()->searchItemInfo(kind)->item_name(), quantity);
    }
    return text;
}

}  // namespace

REGISTER_COMPONENT(RecordRow)
REGISTER_COMPONENT(RecordSheet)

void RecordRow::show(std::string_view label_text, std::string_view value_text, bool is_reached) {
    set_text(label, label_text);
    set_text(value, value_text);
    set_shown(reached_mark, is_reached);
    set_shown(open_mark, !is_reached);
}

void RecordSheet::show_achievements(std::span<const std::string> completed_ids) {
    const auto rows = object().get_all_in_children<RecordRow>();
    for (int index = 0; index < to_int(UserAchieve::IDX::Max); ++index) {
        const auto achievement = static_cast<UserAchieve::IDX>(index);
        // Each id is turned into its achievement before the comparison, and a repeated id changes
        // nothing because only a count above zero matters.
        const bool is_completed = std::ranges::count(completed_ids, achievement, UserAchieve::searchIndex) > 0;
        // Rows are matched by position, so the sheet needs at least IDX::Max of them, in the order
        // of the enum.
        rows.at(index)->show(UserAchieve::GetUserSeeString(achievement), reward_text(achievement), is_completed);
    }
    open_as("SHEET_ACHIEVEMENTS");
}

void RecordSheet::show_best_score(std::optional<int> score) {
    // A missing score is shown as 0, and the row carries the reached mark either way.
    object().get_in_children<RecordRow>()->show(localized("SHEET_KILLS"), std::to_string(score.value_or(0)), true);
    open_as("SHEET_SCORES");
}

void RecordSheet::open_as(std::string_view title_tag) {
    set_text(title, localized(title_tag));
    init(EnvInfo::Instance()->GetCamera(EnvInfo::POP));
    // The object goes when the pop reports its result, so `this` must not be used after that.
    openNow({this, [this](const Qop_Pop_Result*) { destroy(object()); }});
}

void RecordSheet::run_input() {
    if (WInput::is_tapped()) closeNow();
}

}  // namespace vorn
