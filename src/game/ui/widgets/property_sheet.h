#pragma once

#include "game/ui/widgets/check_btn.h"

namespace vorn {

/// One tab's sheet.
class PropertySheet : public Component {
    COMPONENT(PropertySheet, Component)

    Ref<CheckBtn> sheet_btn;
    FIELDS(sheet_btn)

    int uid() const { return sheet_btn ? sheet_btn->uid : -1; }

    virtual void init() = 0;
    virtual void shown() = 0;
    virtual void hidden() = 0;
    virtual bool run() = 0;
};

/// Shows the sheet whose tab was pressed last.
class PropertySheetRunner : public Component {
    COMPONENT(PropertySheetRunner, Component)

    std::vector<Ref<PropertySheet>> sheets;
    Ref<CheckBtnRadioRunner> btn_runner;  // optional
    FIELDS(sheets, btn_runner)

    /// After each switch; -1 for no sheet.
    virtual void changePage(int uid) = 0;
    virtual void Init(Ref<Camera> camera);
    /// One frame. True when a tab or the sheet took the input.
    bool run();
    void allHidden();
    void setToSheet(Ref<PropertySheet> sheet);
    /// Leaves the tabs as they are.
    void setToSheet(int uid) { switch_to(searchSheet(uid)); }
    Ref<PropertySheet> searchSheet(int uid) const;

protected:
    Ref<PropertySheet> _active_sheet;
    Ref<PropertySheet> _old_sheet;

private:
    void switch_to(Ref<PropertySheet> sheet);
};

}  // namespace vorn
