/*
 * Decides which lesson of each of three ordered lists may run next. LoadDiskAll reads the stored
 * completions and sets one cursor for each list; from then on a getter moves its list's cursor
 * past finished lessons and answers with a template or nullptr. SaveDisk marks a lesson as done
 * without touching the cursors, which pass it at the next request.
 */
#include "game/stage/tutorials/tutorial_manager.h"

#include "engine/storage/prefs.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/tutorials/tutorial.h"

namespace vorn {

REGISTER_COMPONENT(TutorialManager)

namespace {

using Info = TutorialManager::Info;

// Sets the flag for this session and the key for later ones; load() tests only that the key
// exists, not its value.
void complete(Info& entry) {
    entry.is_completed = true;
    Prefs::set_int(entry.tutorial_template->tutorial_tag, 1);
}

bool is_outgrown(const Tutorial& lesson) {
    return DontDestroyRes::Instance()->sector_manager->IsClear(lesson.precondition.limit_stage);
}

bool is_rewarded(const Tutorial& lesson) {
    const UserAchieve::IDX achievement = lesson.precondition.link_achieve;
    return achievement != UserAchieve::IDX::None &&
           UserAchieve::GetRewardState(achievement) == UserAchieve::RewardState::AlreadyReward;
}

/// Gives the index of the first lesson that is still to do.
std::size_t load(std::vector<Info>& entries) {
    for (Info& entry : entries) {
        const Tutorial& lesson = *entry.tutorial_template;
        entry.is_completed = Prefs::has(lesson.tutorial_tag);
        // A lesson that its limit stage or its paid achievement has overtaken is stored as done,
        // so the next load finds its key and skips both checks.
        if (!entry.is_completed && (is_outgrown(lesson) || is_rewarded(lesson))) complete(entry);
    }
    // When all are done this is the size of the list, and next_due() then gives nullptr at once.
    return std::ranges::find(entries, false, &Info::is_completed) - entries.begin();
}

// The cursor belongs to the caller and moves only past finished lessons. With entries done, done,
// open it goes from 0 to 2 and stays there, whether or not the third may run yet.
Ref<Tutorial> next_due(std::vector<Info>& entries, std::size_t& cursor, std::optional<std::string_view> scene = {}) {
    for (; cursor < entries.size(); ++cursor) {
        Info& entry = entries[cursor];
        if (entry.is_completed) continue;
        // This comes before the limit check, so a lesson bound to another scene is neither
        // completed nor passed here.
        if (scene && !entry.need_scene_name.empty() && entry.need_scene_name != *scene) return nullptr;
        // Asked again after load(), because the limit stage may have been cleared in the meantime.
        if (is_outgrown(*entry.tutorial_template)) {
            complete(entry);
            continue;
        }
        return entry.tutorial_template->HaveMetPrecondition() ? entry.tutorial_template : nullptr;
    }
    return nullptr;
}

}  // namespace

void TutorialManager::LoadDiskAll() {
    _cur_top_tutorial = load(arTopTutorial);
    _cur_scene_tutorial = load(arSceneTutorial);
    _cur_stage_tutorial = load(arStageTutorial);
}

TutorialManager::Info* TutorialManager::search(std::string_view tutorial_tag) {
    for (std::vector<Info>* entries : {&arTopTutorial, &arSceneTutorial, &arStageTutorial}) {
        for (Info& entry : *entries) {
            if (entry.tutorial_template && entry.tutorial_template->tutorial_tag == tutorial_tag) return &entry;
        }
    }
    return nullptr;
}

bool TutorialManager::IsCompleted(std::string_view tutorial_tag) {
    const Info* entry = search(tutorial_tag);
    return entry && entry->is_completed;
}

void TutorialManager::SaveDisk(std::string_view tutorial_tag) {
    if (Info* entry = search(tutorial_tag)) return complete(*entry);
    Log::error("Where is This tutorial! <{}>", tutorial_tag);
}

Ref<Tutorial> TutorialManager::GetTopTutorialTemplate() { return next_due(arTopTutorial, _cur_top_tutorial); }
Ref<Tutorial> TutorialManager::GetSceneTutorialTemplate() { return next_due(arSceneTutorial, _cur_scene_tutorial); }

Ref<Tutorial> TutorialManager::GetStageTutorialTemplate(std::string_view scene_name) {
    return next_due(arStageTutorial, _cur_stage_tutorial, scene_name);
}

}  // namespace vorn
