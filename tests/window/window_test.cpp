#include <cstdlib>
#include <filesystem>

#include "engine/platform/desktop.h"
#include "engine/render/graphics.h"
#include "game/combat/weapons/weapon.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

/// Ends the real-time loop when `done` holds, or after half a minute.
Routine quit_when(std::function<bool()> done) {
    for (const double end = Time::now() + 30.; !done() && Time::now() < end;) co_await next_frame();
    Device::quit();
}

/// Needs a display: CTest runs it under Xvfb.
class RealWindow : public StageTest {
protected:
    static void send(const std::string& events) { ASSERT_EQ(std::system(("xdotool " + events).c_str()), 0) << events; }

    static bool play_until(Window& window, const std::function<bool()>& done) {
        runner()->start_routine(quit_when(done));
        run_in_window(window);
        return done();
    }
};

/// Run by hand with no display, the test runs itself again under a virtual one.
bool has_display() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

TEST_F(RealWindow, KeysAndMouseMoveAimAndFireAtOnce) {
    if (!has_display()) {
        if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "needs a display, or xvfb-run";
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_EQ(std::system(("xvfb-run --auto-servernum '--server-args=-screen 0 1600x900x24' '" + self +
                               "' --gtest_filter=RealWindow." + test)
                                  .c_str()),
                  0);
        return;
    }
    Screen::set_size(740, 360);
    Graphics::pin_quality(0);
    start_arena();
    Window window("Vorn test", Window::Mode::windowed);
    send(
        "search --sync --name 'Vorn test' windowsize --sync 1110 540 windowfocus --sync mousemove --window %1 900 280");
    const double shown_at = Time::now();
    play_until(window, [&] { return Time::now() > shown_at + .5; });

    const Vec3 screen_up = from_euler({0, -45, 0}) * axis::forward, screen_right = glm::cross(axis::up, screen_up);
    send("keydown w mousedown 1");
    EXPECT_TRUE(play_until(window, [&] {
        return glm::dot(player()->object().position(), screen_up) > .5f && player()->state() == GunCh::STATE::MOVE &&
               angle_between(player()->gun_body->forward(), screen_right) < 20.f &&
               !player()->cur_weapon()->is_bullet_full();
    }));

    send("keyup w mouseup 1 keydown Left");
    EXPECT_TRUE(play_until(window, [&] {
        return player()->state() == GunCh::STATE::IDLE &&
               angle_between(player()->gun_body->forward(), -screen_right) < 3.f;
    }));

    send("keyup Left key Escape");
    EXPECT_TRUE(play_until(window, [] { return Qop_Pop::TOP_POP() || GameControl::pause_in_game; }));
}

}  // namespace
}  // namespace vorn
