#pragma once

#include "game/ui/pops/qop_pop.h"

namespace vorn {

class JustBtn;

/// One choice of a list.
class VornSelectPrefabs : public Component {
    COMPONENT(VornSelectPrefabs, Component)

    int uid = -1;
    Ref<TextMesh> text_mesh;
    Ref<JustBtn> btn;
    Vec2 smallest_size;  // of the button, where its picture is larger than a short text
    FIELDS(uid, text_mesh, btn, smallest_size)

    /// Fits the button to the text.
    void setData(int choice_uid, std::string_view text, Ref<Camera> camera);
};

/// The choices of a conversation. It reports one pick for each filling, and is closed by its caller.
class Qop_SelectPop : public Qop_Pop {
    COMPONENT(Qop_SelectPop, Qop_Pop)

    using callbackSelected = Callback<void(int uid)>;

    float _start_y = 0.f;
    float _gap_y = .5f;
    Ref<VornSelectPrefabs> entry_template;
    FIELDS(_start_y, _gap_y, entry_template)

    KIND pop_kind() const override { return KIND::SELECT; }
    void resetAll() override;
    void callFinishAndReset(const Qop_Pop_Result* answer) override;

    void setNew(callbackSelected selected);
    bool addItem(int uid, std::string_view text);

protected:
    void run_opened() override;

private:
    Ref<VornSelectPrefabs> picked_entry() const;
    void destroy_entries();

    callbackSelected _callback_selected_func;
    std::vector<Ref<VornSelectPrefabs>> _item_list;
};

}  // namespace vorn
