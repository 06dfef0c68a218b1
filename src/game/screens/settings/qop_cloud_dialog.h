#pragma once

#include "game/prelude.h"
#include "game/ui/pops/qop_dialog.h"

namespace vorn {

class QopCloudCard;

/// Asks before a save or load, showing the copy that is about to be written.
class Qop_CloudDialog : public Qop_Dialog {
    COMPONENT(Qop_CloudDialog, Qop_Dialog)

    Ref<Object> pivot_top, pivot_top_info, pivot_bottom, pivot_bottom_info;
    FIELDS(pivot_top, pivot_top_info, pivot_bottom, pivot_bottom_info)

    KIND pop_kind() const override { return KIND::CLOUD_DIALOG; }
    void resetAll() override;

    void setTop(Ref<QopCloudCard> card);
    void setBottom(Ref<QopCloudCard> card);
};

}  // namespace vorn
