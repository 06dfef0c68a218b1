#pragma once

#include "game/prelude.h"
#include "game/stage/events/ad_vent.h"
#include "game/stage/events/ad_vent_area.h"

namespace vorn {

/// Keeps a script's events, its trigger areas and the run list: the talk lines that are on offer now.
class ADVManager : public Component {
    COMPONENT(ADVManager, Component)

    static constexpr int MAX_GET_UID_TRY_COUNT = 10000;

    const std::vector<Ref<ADVentArea>>& areas() const { return _area_list; }
    const ADVent::List& run_list() const { return _run_list; }
    int advent_count() const { return static_cast<int>(_list.size()); }
    int run_count() const { return static_cast<int>(_run_list.size()); }
    int area_count() const { return static_cast<int>(_area_list.size()); }

    void initFirst();
    void initAreaAutoSet();
    void initSetUIDAndChild() { setUIDToADV(); }
    void setUIDToADV();

    Ref<ADVent> searchEvent(int uid) const { return ADVent::find(_list, uid); }
    Ref<ADVent> searchEvent(std::string_view event_tag) const;
    Ref<ADVent> searchCurRunEvent(int uid) const { return ADVent::find(_run_list, uid); }
    Ref<ADVent> searchCurRunEvent(std::string_view event_tag) const;
    void insertChildToEven(Ref<ADVent> event, std::string_view child_event_tag);

    void resetCurADV() { _run_list.clear(); }
    void resetAndSetCurADV(Ref<ADVent> event) { _run_list = {event}; }
    Ref<ADVent> getCurRunADV(int idx) const;
    /// False when its uid is there already.
    bool addToCurRunADV(Ref<ADVent> event);
    bool setCurADVtoChild(Ref<ADVent> event);
    bool pickCurRunADV(int uid);
    int setCurRunToChildADV(Ref<ADVent> event);

    void setCurADVentArea(Ref<ADVentArea> area) { _cur_advent_area = area; }
    void setCurADventAreaAct(ADVentArea::AREA_ACT act);
    /// The first active area that fires for this position.
    Ref<ADVentArea> runArea2D(Vec3 position);

protected:
    ADVent::List _list;

private:
    std::vector<Ref<ADVentArea>> _area_list;
    FIELDS(_area_list)

    ADVent::List _run_list;
    Ref<ADVentArea> _cur_advent_area;
};

}  // namespace vorn
