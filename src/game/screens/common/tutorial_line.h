#pragma once

#include "game/prelude.h"

namespace vorn {

class NoticeLine;

/// The line in which a lesson tells the player what to do. Lessons write the text at any time; the page that holds the
/// line shows it in its next frame.
class TutorialLine {
public:
    void show(const std::string& text);
    /// Leaves a newer text alone.
    void withdraw(const std::string& text);
    void reset();

    bool needs_refresh() const { return _refresh_tutorial_now; }
    /// Whether a line is shown afterwards.
    bool refresh(Ref<NoticeLine> line_template, Ref<Object> pivot);

private:
    std::string _str_tutorial;
    bool _refresh_tutorial_now = false;
    Ref<NoticeLine> _tutorial_notice_line;
};

}  // namespace vorn
