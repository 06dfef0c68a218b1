/*
 * Declares a row of stars that stays built between calls, so that a new count of the same type
 * needs few new objects or none.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

/// A row of grade stars.
class StarMaker : public Component {
    COMPONENT(StarMaker, Component)

    ENUM(STAR_TYPE, Gray, Green, Blue, Epic, Yellow, Red, Max);
    ENUM(StarAnchor, Center, Left, Right);

    std::vector<Ref<Object>> star_templates;  // by STAR_TYPE
    // Its children are taken for stars and destroyed when the type changes, so it should hold
    // nothing else.
    Ref<Object> pivot_star;
    float star_width = .495f;
    StarAnchor alignement = StarAnchor::Center;
    FIELDS(star_templates, pivot_star, star_width, alignement)

    void Create(STAR_TYPE star_type, int count, int layer);
    void Hide() { object().set_active(false); }
    Ref<Object> GetLastStar() const;

private:
    bool add_missing_stars();
    float star_x(int index) const;

    STAR_TYPE _cur_star_type = STAR_TYPE::Max;
    int _cur_star_num = -1;
};

}  // namespace vorn
