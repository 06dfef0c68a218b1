#pragma once

#include "game/prelude.h"

namespace vorn {

/// A formation: the place and facing of each unit.
class FormatPosition : public Component {
    COMPONENT(FormatPosition, Component)

    std::vector<Ref<Object>> arr_trans;
    FIELDS(arr_trans)
};

/// The formations of one spot: entry k is for k + 1 units.
class GroupFormatPosition : public Component {
    COMPONENT(GroupFormatPosition, Component)

    std::vector<Ref<FormatPosition>> format_pos;
    FIELDS(format_pos)
};

}  // namespace vorn
