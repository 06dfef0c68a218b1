#pragma once

#include "game/prelude.h"

namespace vorn {

/// Shows one look for each state.
class UIImageSelector : public Component {
    COMPONENT(UIImageSelector, Component)

    ENUM(KIND, UNKNOWN = -1, ACTIVE, GREY, IS_LOCKED);

    struct UIImg {
        KIND kind = KIND::UNKNOWN;
        Ref<Object> go_model;
        FIELDS(kind, go_model)
    };

    std::vector<UIImg> img_arr;
    FIELDS(img_arr)

    /// A kind that has no look hides all.
    void setUIImg(KIND kind);
    Ref<Object> searchModel(KIND kind) const;
    const std::optional<UIImg>& cur_img() const { return _cur_img; }
    KIND cur_state() const { return _cur_img ? _cur_img->kind : KIND::UNKNOWN; }

private:
    std::optional<UIImg> _cur_img;
};

/// Shows one object of a row.
class UIImageSelectorEx : public Component {
    COMPONENT(UIImageSelectorEx, Component)

    std::vector<Ref<Object>> go_arr;
    FIELDS(go_arr)

    /// An index outside the row hides all.
    void Show(int index);
    /// -1 when none is shown.
    int GetActive() const;
};

}  // namespace vorn
