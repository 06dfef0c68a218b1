/*
 * Keeps a lesson's text apart from the object that shows it: writers set the text and a flag, and
 * the page later calls `refresh` to create, update or discard the line.
 */
#include "game/screens/common/tutorial_line.h"

#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/ui/notices/notice_line.h"

namespace vorn {

void TutorialLine::show(const std::string& text) {
    _str_tutorial = text;
    _refresh_tutorial_now = true;
}

void TutorialLine::withdraw(const std::string& text) {
    // An empty text must not match an empty line, or it would ask for a needless refresh.
    if (!text.empty() && text == _str_tutorial) show({});
}

// Touches only text and flag; a line already on screen stays until the next `refresh`.
void TutorialLine::reset() {
    _str_tutorial.clear();
    _refresh_tutorial_now = false;
}

bool TutorialLine::refresh(Ref<NoticeLine> line_template, Ref<Object> pivot) {
    _refresh_tutorial_now = false;
    if (_str_tutorial.empty()) {
        discard(_tutorial_notice_line);
        return false;
    }
    // One line object is reused from text to text.
    if (!_tutorial_notice_line) _tutorial_notice_line = make_part(line_template, pivot);
    _tutorial_notice_line->object().set_local_position({});
    _tutorial_notice_line->ShowNow(_str_tutorial, EnvInfo::UI, nullptr);
    return true;
}

}  // namespace vorn
