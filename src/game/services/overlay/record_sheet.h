#pragma once

#include "game/ui/pops/qop_pop.h"

namespace vorn {

/// One line of a RecordSheet.
class RecordRow : public Component {
    COMPONENT(RecordRow, Component)

    Ref<TextMesh> label, value;
    Ref<Object> reached_mark, open_mark;  // one of the two shows
    FIELDS(label, value, reached_mark, open_mark)

    void show(std::string_view label_text, std::string_view value_text, bool is_reached);
};

/// The achievements or the best score of the local game service. Any tap closes it; it is made for one showing.
class RecordSheet : public Qop_Pop {
    COMPONENT(RecordSheet, Qop_Pop)

    Ref<TextMesh> title;
    FIELDS(title)

    /// `completed_ids` are the service's.
    void show_achievements(std::span<const std::string> completed_ids);
    void show_best_score(std::optional<int> score);

private:
    void run_input() override;
    void open_as(std::string_view title_tag);
};

}  // namespace vorn
