/*
 * Opens a row of panels one after another and closes them in reverse order, with step_term seconds
 * between two panels. openNow and closeNow only choose the direction; on_update then moves _cur
 * and starts one panel at a time. _cur is the panel handled last, -1 when closed and the number of
 * panels when opened.
 */
#include "game/ui/motion/panel_group.h"

#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(PanelGroup)
REGISTER_COMPONENT(vibArrayUI)
REGISTER_COMPONENT(rotArrayUI)

void PanelGroup::openNow(openFunc opened) {
    callback_open_finished = std::move(opened);
    _panels = collect_panels();
    if (_panels.empty()) return set_enabled(false);
    if (_act == ACT::OPEN || _act == ACT::OPENED) return;
    // Turning round, it begins with the panel that it handled last.
    if (_act == ACT::CLOSING) --_cur;
    begin(ACT::OPEN);
}

void PanelGroup::closeNow(closeFunc closed) {
    callback_close_finished = std::move(closed);
    // This also holds for an empty list, which thus reports closed at once.
    if (std::ranges::all_of(_panels, [](Ref<SpringPanel> panel) { return panel->act() == SpringPanel::ACT::NONE; })) {
        return setClosed();
    }
    if (_act == ACT::CLOSING) return;
    // close_next() steps down before it acts, so this makes it begin with the panel opened last: 3
    // becomes 4, then 3 again.
    if (_act == ACT::OPEN) ++_cur;
    begin(ACT::CLOSING);
}

void PanelGroup::begin(ACT act) {
    _act = act;
    // The first panel moves on the next update instead of after a full step_term.
    _cur_time = 0.f;
    set_enabled(true);
}

void PanelGroup::on_update() {
    if (_act != ACT::OPEN && _act != ACT::CLOSING) return set_enabled(false);
    _cur_time -= Time::delta();
    if (_cur_time >= 0.f) return;
    _cur_time = step_term;
    _act == ACT::OPEN ? open_next() : close_next();
}

void PanelGroup::open_next() {
    constexpr int swings = 2;
    constexpr float overshoot = .3f;
    // If the closing had already reached the first panel, _cur is below -1 or at it, and the
    // opening must still start from 0.
    _cur = std::max(_cur + 1, 0);
    if (!has_index(_panels, _cur)) return;
    const Ref<SpringPanel> panel = _panels[_cur];
    const bool is_last = panel == _panels.back();
    const openFunc report = is_last ? openFunc(this, &PanelGroup::setOpened) : nullptr;
    // A last panel that the closing never reached will not report again.
    if (!panel->startEnlargeNow(opening_time_per_unit, swings, overshoot, 0.f, report) && is_last) setOpened();
}

void PanelGroup::close_next() {
    // openNow may have collected a shorter list since _cur was set, hence the cap. From opened
    // with 5 panels, 5 becomes 4, the last one.
    _cur = std::min(_cur, static_cast<int>(_panels.size())) - 1;
    if (_cur > 0) {
        _panels[_cur]->outNow(closing_time_per_unit, nullptr);
        return;
    }
    const auto report = [this] {
        // The first panel may report after the group has turned back to opening; that report must
        // not mark it as closed.
        if (_act == ACT::CLOSING) setClosed();
    };
    // The first panel may be on its way out already, from a closing that was interrupted.
    const Ref<SpringPanel> first = _panels.front();
    // While the first panel is still leaving, nothing is reported, and the next step asks again.
    if (!first->outNow(closing_time_per_unit, {this, report}) && first->act() == SpringPanel::ACT::NONE) report();
}

void PanelGroup::setOpened() {
    if (_act != ACT::OPEN) return;
    // The state is settled before the callback runs, so the callback may call closeNow itself.
    _act = ACT::OPENED;
    _cur = static_cast<int>(_panels.size());
    callback_open_finished.take()();
}

void PanelGroup::setClosed() {
    _act = ACT::CLOSED;
    _cur = -1;
    callback_close_finished.take()();
}

}  // namespace vorn
