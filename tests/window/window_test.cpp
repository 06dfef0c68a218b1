#include <stb_image.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/content.h"
#include "engine/platform/desktop.h"
#include "engine/render/graphics.h"
#include "game/combat/weapons/weapon.h"
#include "support/stage_test.h"
#include "support/temporary_folder.h"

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

bool runs_under_a_display() {
    if (has_display()) {
        // On a busy machine, the server just started, or the one of the test before, may not yet be ready or gone.
        for (int tries = 0; tries < 100 && std::system("xdotool getdisplaygeometry >/dev/null 2>&1") != 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
    }
    if (std::system("command -v xvfb-run >/dev/null") != 0) {
        ADD_FAILURE() << "needs a display, or xvfb-run";
        return false;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_EQ(std::system(("xvfb-run --auto-servernum '--server-args=-screen 0 1600x900x24' '" + self +
                           "' --gtest_filter=RealWindow." + test)
                              .c_str()),
              0);
    return false;
}

/// On a virtual display of its own, of a known size, where no other test's windows open. Under it, true. The server
/// picks a free display number itself: two servers started at once by number could pick the same one. It does not
/// reset when a test's window closes, for a server that resets can refuse the next window for a moment.
bool runs_on_a_display_of_its_own(Vec2i size) {
    const std::string screen = fmt::format("{}x{}", size.x, size.y);
    if (const char* own = std::getenv("VORN_TEST_DISPLAY"); own && own == screen) return true;
    const TemporaryFolder folder;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string number = (folder.path() / "display").string();
    EXPECT_EQ(
        std::system(
            fmt::format("Xvfb -displayfd 3 -screen 0 {0}x24 -nolisten tcp -noreset 3>'{1}' 2>/dev/null & server=$!; "
                        "while [ ! -s '{1}' ] && kill -0 $server; do sleep 0.05; done; "
                        "DISPLAY=:$(cat '{1}') VORN_TEST_DISPLAY={0} '{2}' --gtest_filter=RealWindow.{3}; "
                        "status=$?; kill $server; wait $server; exit $status",
                        screen, number, self, test)
                .c_str()),
        0);
    return false;
}

/// The frame as the window or the picture of the screen holds it, read back: red, green and blue from the top row.
std::vector<stbi_uc> picture_in(Window::Mode mode) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "picture.png";
    Window window("Vorn test", mode);
    window.save_picture(path);
    Vec2i size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> texels(
        stbi_load(path.c_str(), &size.x, &size.y, nullptr, 3), stbi_image_free);
    if (!texels || size != Vec2i(Screen::size())) return {};
    return {texels.get(), texels.get() + size.x * size.y * 3};
}

/// Takes SIGTERM in a frame that then stops the game, as damaged content does.
Routine stop_after_a_signal() {
    co_await next_frame();
    std::raise(SIGTERM);
    throw ContentError("documents.pack is damaged");
}

// The signal ends the game as it would have without a handler, rather than waiting behind the box that says why it
// stopped, which a request to quit that came with the window no longer reaches.
TEST_F(RealWindow, ASignalTakenInTheFrameThatStopsTheGameEndsItWithoutTheBox) {
    // Where its window and box take no other test's keys.
    if (!runs_on_a_display_of_its_own({1280, 720})) return;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A box that waits is closed after a while, for it holds open what the test reads.
            std::thread([main_thread = getpid()] {
                std::this_thread::sleep_for(std::chrono::seconds(10));
                std::ifstream started(fmt::format("/proc/self/task/{}/children", main_thread));
                for (pid_t process; started >> process;) kill(process, SIGKILL);
                std::_Exit(2);
            }).detach();
            try {
                Screen::set_size(740, 360);
                Graphics::pin_quality(0);
                start_arena();
                Window window("Vorn test", Window::Mode::windowed);
                runner()->start_routine(stop_after_a_signal());
                run_in_window(window);
            } catch (const std::exception& error) {
                show_refusal("Vorn has stopped", error.what());
            }
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST_F(RealWindow, KeysAndMouseMoveAimAndFireAtOnce) {
    if (!runs_under_a_display()) return;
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

/// A window too large for the display opens within it, in the Screen's shape. Without being told to fit the Screen, it
/// keeps the Screen's size and shows the picture scaled down; told to, the Screen takes the window's size, unless its
/// shape would then leave it a side shorter than a screen may have: then it takes the shape given for that.
TEST_F(RealWindow, AWindowTooLargeForTheDisplayOpensWithinItInItsShape) {
    const Vec2i display(1920, 1200);
    if (!runs_on_a_display_of_its_own(display)) return;
    const Vec2i first(1480, 720);
    struct Case {
        Vec2i screen;
        bool fit;
        Vec2 shape;  // of the Screen once the window is open
    };
    for (const auto& [asked, fit, shape] : {
             Case{{720, 1480}, false, {720, 1480}},
             Case{{8192, 240}, false, {8192, 240}},
             Case{{4000, 2000}, true, {2, 1}},
             Case{{8192, 240}, true, first},
             Case{{240, 8192}, true, first},
         }) {
        SCOPED_TRACE(fmt::format("{}x{}{} on {}x{}", asked.x, asked.y, fit ? ", fitted" : "", display.x, display.y));
        Screen::set_size(asked.x, asked.y);
        const Window window("Vorn test", Window::Mode::windowed,
                            fit ? std::optional(Window::FitScreen{first}) : std::nullopt);
        const Vec2 shown = window.size(), screen = Screen::size();
        EXPECT_LE(shown.x, float(display.x));
        EXPECT_LE(shown.y, float(display.y));
        // Each side is rounded to a pixel.
        EXPECT_NEAR(shown.x / screen.x, shown.y / screen.y, .5f / screen.x + .5f / screen.y);
        EXPECT_NEAR(screen.x / screen.y, shape.x / shape.y, .5f / screen.y + .5f * screen.x / (screen.y * screen.y));
        if (fit) {
            EXPECT_EQ(screen, shown);
            EXPECT_GE(std::min(screen.x, screen.y), Screen::smallest_side);
        } else {
            EXPECT_EQ(screen, Vec2(asked));
        }
    }
}

/// A window the Screen's size is drawn into straight away, with the depth and stencil of its own: what it shows is
/// the frame that the picture of the screen holds offscreen. A window keeps its top row first, so a pixel whose centre
/// lies on the very edge between two faces may fall to the other face: a few such pixels may differ, and no more.
TEST_F(RealWindow, AFrameDrawnStraightIntoTheWindowIsTheOneDrawnOffscreen) {
    if (!runs_under_a_display()) return;
    Screen::set_size(480, 270);
    for (const int level : {0, 1, 2, 3}) {
        Graphics::pin_quality(level);
        start_arena("children: {runner/enemy: {extends: skeleton, position: [1.5, 0, -1]}}");
        const std::vector<stbi_uc> offscreen = picture_in(Window::Mode::offscreen),
                                   shown = picture_in(Window::Mode::windowed);
        ASSERT_EQ(offscreen.size(), 480u * 270u * 3u);
        ASSERT_EQ(shown.size(), offscreen.size());
        int differing = 0;
        for (std::size_t texel = 0; texel < shown.size(); texel += 3) {
            differing += !std::equal(shown.begin() + texel, shown.begin() + texel + 3, offscreen.begin() + texel,
                                     [](int a, int b) { return std::abs(a - b) <= 1; });
        }
        EXPECT_LE(differing, 480 * 270 / 2000) << "pixels differ at level " << level;
    }
}

}  // namespace
}  // namespace vorn
