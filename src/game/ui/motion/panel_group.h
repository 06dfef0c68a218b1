#pragma once

#include "game/ui/motion/spring_panel.h"

namespace vorn {

/// Opens its panels one after another and closes them in reverse. It can turn round at any time.
class PanelGroup : public Component {
    COMPONENT(PanelGroup, Component)

    ENUM(ACT, NONE, OPEN, OPENED, CLOSING, CLOSED);
    using openFunc = Callback<void()>;
    using closeFunc = Callback<void()>;

    float step_term = .25f;
    float opening_time_per_unit = .75f;
    float closing_time_per_unit = .35f;
    FIELDS(step_term, opening_time_per_unit, closing_time_per_unit)

    void openNow(openFunc opened);
    /// Always reports: inside the call when no panel is open or moving.
    void closeNow(closeFunc closed);
    bool IsOpened() const { return _act == ACT::OPENED; }

protected:
    /// Those that are listed or, without a list, all below the group.
    virtual std::vector<Ref<SpringPanel>> collect_panels() = 0;

    template <class Panel>
    std::vector<Ref<SpringPanel>> listed_or_below(std::vector<Ref<Panel>>& listed) {
        if (listed.empty()) listed = object().get_all_in_children<Panel>(Search::include_inactive);
        if (listed.empty()) Log::warning("[NEED] {} : {}", Panel::static_type().name(), object().name());
        return {listed.begin(), listed.end()};
    }

private:
    void on_update() override;
    void begin(ACT act);
    void open_next();
    void close_next();
    void setOpened();
    void setClosed();

    std::vector<Ref<SpringPanel>> _panels;
    ACT _act = ACT::NONE;
    float _cur_time = 0.f;  // to the next panel
    int _cur = -1;          // the panel handled last
    openFunc callback_open_finished;
    closeFunc callback_close_finished;
};

class vibArrayUI : public PanelGroup {
    COMPONENT(vibArrayUI, PanelGroup)

    std::vector<Ref<vibUI>> array_vib_ui;
    FIELDS(array_vib_ui)

protected:
    std::vector<Ref<SpringPanel>> collect_panels() override { return listed_or_below(array_vib_ui); }
};

class rotArrayUI : public PanelGroup {
    COMPONENT(rotArrayUI, PanelGroup)

    std::vector<Ref<rotUI>> array_rot_ui;
    FIELDS(array_rot_ui)

protected:
    std::vector<Ref<SpringPanel>> collect_panels() override { return listed_or_below(array_rot_ui); }
};

}  // namespace vorn
