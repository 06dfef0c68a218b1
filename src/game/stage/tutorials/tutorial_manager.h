#pragma once

#include "game/prelude.h"

namespace vorn {

class Tutorial;

/// Knows which lessons are done and hands out the next. Each list is a strict sequence: a lesson whose time has not
/// come holds back all that follow it.
class TutorialManager : public Component {
    COMPONENT(TutorialManager, Component)

    struct Info {
        Ref<Tutorial> tutorial_template;
        SceneName need_scene_name;  // stage lessons: the only scene in which it runs; empty for any
        bool is_completed = false;
        FIELDS(tutorial_template, need_scene_name)
    };

    std::vector<Info> arTopTutorial;
    std::vector<Info> arSceneTutorial;
    std::vector<Info> arStageTutorial;
    FIELDS(arTopTutorial, arSceneTutorial, arStageTutorial)

    void LoadDiskAll();
    bool IsCompleted(std::string_view tutorial_tag);
    void SaveDisk(std::string_view tutorial_tag);

    Ref<Tutorial> GetTopTutorialTemplate();
    Ref<Tutorial> GetSceneTutorialTemplate();
    Ref<Tutorial> GetStageTutorialTemplate(std::string_view scene_name);

private:
    Info* search(std::string_view tutorial_tag);

    std::size_t _cur_top_tutorial = 0;
    std::size_t _cur_scene_tutorial = 0;
    std::size_t _cur_stage_tutorial = 0;
};

}  // namespace vorn
