#pragma once

#include "engine/render/renderer.h"
#include "game/ui/root/vorn_ui.h"
#include "support/engine_test.h"

namespace vorn {

/// Adds the ways to get about the pages to a fixture that has booted a scene.
template <class Fixture>
class WithPages : public Fixture {
protected:
    using Page = VornView::TYPE;

    template <class T = VornView>
    static Ref<T> open(Page page, int sub_page = -1) {
        VornUI::Instance()->changeCurPage(page, sub_page);
        Fixture::run(1.f);
        return VornUI::Instance()->cur_page().as<T>();
    }

    /// Taps the shown object of that name, and waits for what that opens or closes.
    static void press(std::string_view name) {
        const Ref<Object> button = Scene::find_object(name);
        ASSERT_TRUE(button) << name << " is not shown";
        Fixture::tap(button);
        Fixture::run(.6f);
    }

    static bool is_shown(std::string_view text) {
        return std::ranges::any_of(Scene::find_all<TextMesh>(),
                                   [&](Ref<TextMesh> label) { return label->text == text; });
    }
};

}  // namespace vorn
