#include "engine/platform/desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/input/input.h"
#include "engine/loop.h"
#include "engine/platform/device.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

/// By position, so that W A S D sit together on every keyboard layout.
std::optional<Key> key_at(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::back;
        case SDL_SCANCODE_W: return Key::w;
        case SDL_SCANCODE_A: return Key::a;
        case SDL_SCANCODE_S: return Key::s;
        case SDL_SCANCODE_D: return Key::d;
        case SDL_SCANCODE_R: return Key::r;
        case SDL_SCANCODE_C: return Key::c;
        case SDL_SCANCODE_Z: return Key::z;
        case SDL_SCANCODE_SPACE: return Key::space;
        case SDL_SCANCODE_LSHIFT: return Key::left_shift;
        case SDL_SCANCODE_UP: return Key::up;
        case SDL_SCANCODE_DOWN: return Key::down;
        case SDL_SCANCODE_LEFT: return Key::left;
        case SDL_SCANCODE_RIGHT: return Key::right;
        default: return std::nullopt;
    }
}

/// Turns the window's events into the engine's input.
class EventPump {
public:
    explicit EventPump(const Window& window) : window_(window) {}

    /// False once the window was closed.
    bool pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (event.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT: on_window(event.window); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: on_key(event.key); break;
                case SDL_MOUSEMOTION: point_at(event.motion.x, event.motion.y); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: on_button(event.button); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: on_finger(event.tfinger); break;
                default: break;
            }
        }
        return true;
    }

private:
    void on_window(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) set_focus(true);
        if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        set_focus(false);
        fingers_ = {};
    }

    static void on_key(const SDL_KeyboardEvent& event) {
        if (const auto key = key_at(event.keysym.scancode)) Input::set_key(*key, event.state == SDL_PRESSED);
    }

    void point_at(int x, int y) const { Input::set_mouse_position(window_.to_screen({x, y})); }

    void on_button(const SDL_MouseButtonEvent& event) const {
        point_at(event.x, event.y);
        if (event.button == SDL_BUTTON_LEFT) Input::set_key(Key::mouse_left, event.state == SDL_PRESSED);
        if (event.button == SDL_BUTTON_RIGHT) Input::set_key(Key::mouse_right, event.state == SDL_PRESSED);
    }

    void on_finger(const SDL_TouchFingerEvent& event) {
        const bool is_new = event.type == SDL_FINGERDOWN;
        const auto slot = std::ranges::find(fingers_, is_new ? std::nullopt : std::optional(event.fingerId));
        if (slot == fingers_.end() || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const int id = static_cast<int>(slot - fingers_.begin());
        const Vec2 position = window_.to_screen(Vec2(event.x, event.y) * window_.size());
        if (is_new) {
            *slot = event.fingerId;
            Input::finger_down(id, position);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::finger_move(id, position);
        } else {
            slot->reset();
            Input::finger_up(id, position);
        }
    }

    const Window& window_;
    std::array<std::optional<SDL_FingerID>, 10> fingers_;
};

/// SIGTERM or SIGINT, once taken while the game runs in its window.
volatile std::sig_atomic_t signal_taken = 0;

extern "C" void take_signal(int signal_number) { signal_taken = signal_number; }

/// A signal that the game was started to ignore stays ignored.
void handle_signals(std::initializer_list<int> signal_numbers, void (*handler)(int)) {
    for (const int signal_number : signal_numbers) {
        struct sigaction current {};
        if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction handling {};
        handling.sa_handler = handler;
        sigemptyset(&handling.sa_mask);
        sigaction(signal_number, &handling, nullptr);
    }
}

/// Where the kernel lists the processes that the thread showing the box has started: the window library shows the box
/// through one of them, and waits for it.
char box_processes[64];

/// Ends the box's process, then the game as the signal would have without a handler. Only what a signal handler may
/// call.
extern "C" void end_with_the_box(int signal_number) {
    if (const int file = open(box_processes, O_RDONLY | O_CLOEXEC); file >= 0) {
        char text[256];
        const ssize_t length = read(file, text, sizeof text);
        close(file);
        pid_t process = 0;
        for (ssize_t i = 0; i <= length; ++i) {
            if (i < length && text[i] >= '0' && text[i] <= '9') {
                process = process * 10 + (text[i] - '0');
            } else if (process > 0) {
                kill(process, SIGKILL);
                process = 0;
            }
        }
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

/// The window library's own handlers only queue a request to quit, which no one reads while the box waits; SIGHUP would
/// end the game alone and leave its box on the screen. A signal taken in the frame that stopped the game ends it
/// before the box opens.
void end_on_signals_while_shown() {
    std::snprintf(box_processes, sizeof box_processes, "/proc/self/task/%ld/children", syscall(SYS_gettid));
    handle_signals({SIGTERM, SIGINT, SIGHUP}, end_with_the_box);
    if (const int taken = signal_taken) end_with_the_box(taken);
}

}  // namespace

void run_in_window(Window& window) {
    // Or each finger would come twice: as itself and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    EventPump events(window);
    // In place of the window library's handlers, whose request to quit is lost with the window when the frame that
    // took the signal stops the game: the box that says so would then wait for OK.
    handle_signals({SIGTERM, SIGINT}, take_signal);
    float seconds = Time::delta();
    Clock::time_point began = Clock::now(), due = began;
    while (events.pump() && !Device::take_quit_request() && signal_taken == 0) {
        step_frame(seconds);
        window.draw();
        due = std::max(due + std::chrono::microseconds(1'000'000 / Time::target_frame_rate()), Clock::now());
        // A frame that the driver finishes before the next is due is shown at once; a later one after the next
        // frame's game work, which runs while it is shaded.
        window.show(due);
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        seconds = std::chrono::duration<float>(now - std::exchange(began, now)).count();
    }
}

std::filesystem::path user_data_folder(std::string_view application) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && *data_home == '/') return std::filesystem::path(data_home) / application;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share" / application;
    throw std::runtime_error("there is no home folder to keep the save in; give --data-dir");
}

void show_refusal(std::string_view title, std::string_view message) {
    const std::string title_text(title), message_text(message);
    end_on_signals_while_shown();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_text.c_str(), message_text.c_str(), nullptr);
}

std::optional<Vec2i> parse_screen_size(std::string_view text) {
    const auto sides = split(text, 'x');
    const Vec2i size(parse_int(sides.front()).value_or(0), parse_int(sides.back()).value_or(0));
    const bool fits =
        std::min(size.x, size.y) >= Screen::smallest_side && std::max(size.x, size.y) <= Screen::largest_side;
    return sides.size() == 2 && fits ? std::optional(size) : std::nullopt;
}

}  // namespace engine
