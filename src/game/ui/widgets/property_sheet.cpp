/*
 * Switches between sheets, on a tab press or from code. A press comes through the button runner's
 * callback and switches by uid, as the button runner looks after the tabs; passing a sheet sets
 * the tabs as well. Both ways hide the old sheet before the new one is shown.
 */
#include "game/ui/widgets/property_sheet.h"

#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(PropertySheet)
REGISTER_COMPONENT(PropertySheetRunner)

namespace {

void check_tab(Ref<PropertySheet> sheet, bool checked) {
    if (sheet && sheet->sheet_btn) sheet->sheet_btn->setToCheck(checked);
}

}  // namespace

void PropertySheetRunner::Init(Ref<Camera> camera) {
    for (const Ref<PropertySheet> sheet : sheets) sheet->init();
    if (!btn_runner) return;
    const auto follow_tab = [this](int uid, bool) {
        // Pressing the tab of the open sheet does not hide and show it again.
        if (!_active_sheet || _active_sheet->uid() != uid) setToSheet(uid);
    };
    btn_runner->init(camera, {this, follow_tab});
}

bool PropertySheetRunner::run() {
    // A tab press uses up the frame, so the newly shown sheet runs from the next call on.
    return (btn_runner && btn_runner->CheckInputAll()) || (_active_sheet && _active_sheet->run());
}

void PropertySheetRunner::allHidden() {
    for (const Ref<PropertySheet> sheet : sheets) sheet->hidden();
}

void PropertySheetRunner::setToSheet(Ref<PropertySheet> sheet) {
    check_tab(_active_sheet, false);
    check_tab(sheet, true);
    switch_to(sheet);
}

Ref<PropertySheet> PropertySheetRunner::searchSheet(int uid) const {
    return first_where(sheets, [&](Ref<PropertySheet> sheet) { return sheet->uid() == uid; });
}

void PropertySheetRunner::switch_to(Ref<PropertySheet> sheet) {
    _old_sheet = std::exchange(_active_sheet, sheet);
    if (_old_sheet) _old_sheet->hidden();
    if (sheet) sheet->shown();
    changePage(sheet ? sheet->uid() : -1);
}

}  // namespace vorn
