#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "support/engine_test.h"

namespace vorn {

/// A scene of nothing but the shipped interface root.
class InterfaceTest : public EngineTest {
protected:
    /// `pages` is the YAML map of what goes under the root's pages. The scene is named "interface".
    static void boot(const std::string& pages = "{}") {
        define("scenes",
               "interface: {children: {root: {extends: ui_root, children: {pages: {children: " + pages + "}}}}}");
        load_scene("interface");
        step();
    }

    static Ref<VornUI> ui() { return VornUI::Instance(); }
    static Ref<Qop_PopManager> pops() { return ui()->pop_manager; }
    static Ref<Object> part(std::string_view name) { return ui()->object().find_descendant(name); }
    template <class T>
    static Ref<T> part(std::string_view name) {
        return part(name)->get<T>();
    }

    /// The pixel of a point in interface units.
    static Vec2 pixel(Vec2 point) { return ui()->ui_cam->world_to_screen(Vec3(point, 0.f)); }
    // Each of these runs the frame that shows it.
    static void press(Vec2 point, int finger = 0) {
        Input::finger_down(finger, pixel(point));
        step();
    }
    static void drag(Vec2 point, int finger = 0) {
        Input::finger_move(finger, pixel(point));
        step();
    }
    static void lift(int finger = 0) {
        Input::finger_up(finger);
        step();
    }
    static void press_back() {
        Input::set_key(Key::back, true);
        step();
        Input::set_key(Key::back, false);
        step();
    }

    static Callback<void()> counting(int& calls) {
        return Callback<void()>::unowned([&calls] { ++calls; });
    }
};

}  // namespace vorn
