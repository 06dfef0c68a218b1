#pragma once

#include "game/prelude.h"
#include "game/screens/common/sliding_panel.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class ProgBar;

/// A bar for how well one skill handles the equipped weapon.
class SpecCardEx : public JustBtn {
    COMPONENT(SpecCardEx, JustBtn)

    ENUM(SpecType, None = -1, Speed, Reload, Aim, Power);

    Ref<Object> pivot_icon;
    Ref<ProgBar> progbar;
    FIELDS(pivot_icon, progbar)

    void initCard(SpecType type, Ref<Camera> camera);
    void refreshNow();

private:
    SpecType _spec_type = SpecType::None;
    Ref<NormalPlane> _icon;
};

class QopmySpecEx : public SlidingPanel {
    COMPONENT(QopmySpecEx, SlidingPanel)

    static constexpr float WIDTH = .84f;

    Ref<SpecCardEx> card_template;
    std::vector<SpecCardEx::SpecType> card_order;
    FIELDS(card_template, card_order)

    void init();
    /// An open panel replays its slide.
    void openNow();

private:
    std::vector<Ref<SpecCardEx>> _arr_card;
};

}  // namespace vorn
