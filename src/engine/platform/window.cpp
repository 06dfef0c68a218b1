#include "engine/platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <stdlib.h>

#include "engine/platform/device.h"
#include "engine/render/drawing/scene_painter.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int large_block_size = 128 << 10;  // bytes; the allocator's own first bound
constexpr int kept_free_size = 32 << 20;     // bytes; more than a crowd's triangles take at the height of a frame

Window* current_window = nullptr;

constexpr const char* no_display = "there is no display to open a window on; set DISPLAY or WAYLAND_DISPLAY";

/// Why no video driver started: no display named, none that answers at the one named, or one that answered and then
/// gave no window, for the reason the window library gives. It says "... not available" only where no driver reached
/// its display.
std::string no_display_reached() {
    const char* x_display = std::getenv("DISPLAY");
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    std::string named;
    if (x_display && *x_display) {
        named = fmt::format("DISPLAY={}", x_display);
    } else if (wayland_display && *wayland_display) {
        named = fmt::format("WAYLAND_DISPLAY={}", wayland_display);
    } else {
        return no_display;
    }
    const std::string_view reason = SDL_GetError();
    if (reason.empty() || reason.ends_with(" not available")) return "no display server answers at " + named;
    return fmt::format("the display at {} gives no window ({})", named, reason);
}

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Whether a Wayland compositor could be reached at all. Without one, trying only makes the client library complain.
bool may_reach_wayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("WAYLAND_SOCKET") || std::getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

/// The drivers that show a window, in SDL's order of preference. The ones that show nothing are only for those who name
/// them.
std::string drivers_that_show() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        const bool shows_nothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        if (shows_nothing || (driver == "wayland" && !may_reach_wayland())) continue;
        (drivers += drivers.empty() ? "" : ",") += driver;
    }
    return drivers;
}

/// While it lives, an error that the X server sends back is let pass rather than ending the process from inside Xlib,
/// as one does where GLX cannot draw directly: the window library then goes without the context it asked for.
class XErrorsPassed {
public:
    XErrorsPassed() {
        void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!xlib) return;
        set_handler_ = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"));
        dlclose(xlib);
        if (set_handler_) before_ = set_handler_([](void*, void*) { return 0; });
    }
    XErrorsPassed(const XErrorsPassed&) = delete;
    XErrorsPassed& operator=(const XErrorsPassed&) = delete;
    ~XErrorsPassed() {
        if (set_handler_) set_handler_(before_);
    }

private:
    using Handler = int (*)(void*, void*);
    using SetHandler = Handler (*)(Handler);
    SetHandler set_handler_ = nullptr;
    Handler before_ = nullptr;
};

class VideoSystem {
public:
    explicit VideoSystem(Window::Mode mode) {
        if (mode == Window::Mode::offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            const std::string drivers = drivers_that_show();
            if (drivers.empty()) throw std::runtime_error(no_display);
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        }
        // The same context as offscreen at first: where nothing draws directly, a failing GLX context would end the
        // process from inside Xlib.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Without a driver, the loader's warnings would bury the one line that says what is wrong.
        setenv("EGL_LOG_LEVEL", "fatal", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(no_display_reached());
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// The window library picks between GLX and EGL as it starts.
    void restart(bool with_egl) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, with_egl ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(no_display_reached());
    }
};

/// The part of the first display that a window may take. None when the display cannot say.
std::optional<SDL_Rect> room_on_display() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return std::nullopt;
    return room;
}

/// How much a picture of that size is scaled down to fit the room with the window's frame; 1 where it fits already.
float room_scale(Vec2 size, const SDL_Rect& room) {
    constexpr float frame_width = 32.f, frame_height = 64.f, smallest = Screen::smallest_side;
    const Vec2 free(std::max(room.w - frame_width, smallest), std::max(room.h - frame_height, smallest));
    return std::min({1.f, free.x / size.x, free.y / size.y});
}

/// Shrinks the Screen, in its shape, until it fits the room with the window's frame. A shape that would leave a side
/// shorter than a screen may have is given up for the shape of `otherwise`.
void fit_screen(const SDL_Rect& room, Vec2 otherwise) {
    const auto shortest = [](Vec2 size) { return std::min(size.x, size.y); };
    Vec2 size = Screen::size() * room_scale(Screen::size(), room);
    if (shortest(size) < Screen::smallest_side) {
        // On a display too small even for that, it stays as small as a screen may be, though larger than the room.
        size = otherwise * std::max(room_scale(otherwise, room), Screen::smallest_side / shortest(otherwise));
    }
    Screen::set_size(int(std::lround(size.x)), int(std::lround(size.y)));
}

/// Centred in the room, or at its corner on an axis where the window is larger.
Vec2i window_position(const std::optional<SDL_Rect>& room, Vec2i size) {
    if (!room) return Vec2i(SDL_WINDOWPOS_CENTERED);
    return Vec2i(room->x, room->y) + glm::max(Vec2i(room->w, room->h) - size, 0) / 2;
}

/// Without a depth and a stencil of its own a window still shows the frames, copied into it.
void ask_for_no_depth() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SDL_Window* open_window(const std::string& title, Window::Mode mode, const std::optional<Window::FitScreen>& fit,
                        bool hidden = false) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A window of the Screen's size is drawn into straight away, so it has a depth and a stencil of its own.
    const bool holds_depth = mode == Window::Mode::windowed;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, holds_depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, holds_depth ? 8 : 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const std::optional<SDL_Rect> room = mode == Window::Mode::windowed ? room_on_display() : std::nullopt;
    if (fit && room) fit_screen(*room, Vec2(fit->otherwise));
    Vec2i size = mode == Window::Mode::offscreen ? Vec2i(16) : Vec2i(Screen::size());
    if (room) size = glm::max(Vec2i(glm::round(Vec2(size) * room_scale(Vec2(size), *room))), 1);
    const Vec2i position = window_position(room, size);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                         (mode == Window::Mode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                         (hidden ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), position.x, position.y, size.x, size.y, flags);
    if (!window && holds_depth) {
        ask_for_no_depth();
        window = SDL_CreateWindow(title.c_str(), position.x, position.y, size.x, size.y, flags);
    }
    if (!window) fail("no window with OpenGL ES 3.0 can be opened");
    return window;
}

SDL_GLContext open_context(SDL_Window* window, Window::Mode mode) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context && mode == Window::Mode::windowed) {
        ask_for_no_depth();
        context = SDL_GL_CreateContext(window);
    }
    if (!context) fail("OpenGL ES 3.0 is not available");
    return context;
}

/// The driver keeps memory for the life of the process; were it unloaded, a leak check would count that as lost.
void keep_driver_loaded() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths) {
        if (path.ends_with("_dri.so") || path.find("_mesa.so") != path.npos)
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

bool draws_in_software() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* name) { return driver.find(name) != driver.npos; });
}

/// The largest rectangle (x, y, width, height) of the Screen's shape in the middle of `room`.
Vec4 fit_picture(Vec2 room) {
    const Vec2 scale = room / Screen::size(), size = Screen::size() * std::min(scale.x, scale.y);
    return {(room - size) / 2.f, size};
}

}  // namespace

struct Window::State {
    State(const std::string& title, Mode window_mode, const std::optional<FitScreen>& fit)
        : mode(window_mode),
          video(mode),
          window(open_window(title, mode, fit, mode != Mode::offscreen), SDL_DestroyWindow),
          context(open_shown_context(title, fit), SDL_GL_DeleteContext),
          device(Vec2i(Screen::size())),
          holds_depth(mode != Mode::offscreen && window_holds_depth()) {}

    static bool window_holds_depth() {
        // The window library asks about the framebuffer bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        int depth = 0, stencil = 0;
        SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
        SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
        return depth >= 24 && stencil >= 8;
    }

    /// A frame the size of the window is drawn into it, rather than copied there once drawn.
    bool fills_window() const {
        if (!holds_depth) return false;
        Vec2i room;
        SDL_GL_GetDrawableSize(window.get(), &room.x, &room.y);
        return glm::ivec2(room) == device.screen_size();
    }

    /// A window on an X display that draws in software opens again, through GLX: the X server then shares each frame's
    /// memory, where through EGL each is sent down the socket (a millisecond of the main thread in a stage's frame, and
    /// as much of the server's). Where GLX refuses, it opens through EGL as before. The window is shown once it is the
    /// one kept.
    SDL_GLContext open_shown_context(const std::string& title, const std::optional<FitScreen>& fit) {
        SDL_GLContext context = open_context(window.get(), mode);
        if (mode == Mode::offscreen) return context;
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && draws_in_software()) {
            // What the EGL driver keeps for the process stays reachable once the window library lets go of it.
            keep_driver_loaded();
            SDL_GL_DeleteContext(context);
            window.reset();
            try {
                video.restart(false);
                const XErrorsPassed passed;
                window.reset(open_window(title, mode, fit, true));
                context = open_context(window.get(), mode);
                // Whatever the server refused has come back by the time the context draws.
                glFinish();
                if (!draws_in_software()) fail("GLX does not draw here");
            } catch (const std::runtime_error&) {
                if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
                window.reset();
                video.restart(true);
                window.reset(open_window(title, mode, fit, true));
                context = open_context(window.get(), mode);
            }
        }
        SDL_ShowWindow(window.get());
        return context;
    }

    /// The frame before is shown, or offscreen finished, only once this one's lists and maps are made: the driver
    /// shades it meanwhile.
    void draw_scene() {
        const std::span<const DrawList> lists = painter.paint();
        device.begin_frame(Graphics::quality(), fills_window());
        const auto world = std::ranges::find_if(lists, [](const DrawList& list) { return list.view().shows_world; });
        if (world != lists.end()) device.prepare(*world);
        show_drawn();
        for (const DrawList& list : lists) device.draw(list);
        device.end_frame();
        drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        if (drawn_scene != Scene::name()) return leave_last_scene();
        // The compiler's own tables take some 3 MiB once anything is compiled. A program first drawn later in a
        // scene, such as the hurt glow's, would build them again and keep them to the scene's end.
        if (programs_linked != gl::programs_linked()) {
            release_shader_compiler();
            malloc_trim(0);
        }
    }

    /// Waits until the last frame drawn is done or `deadline` has come, and shows it if it is done.
    void show_drawn(Clock::time_point deadline = Clock::time_point::max()) {
        if (!drawn) return;
        GLuint64 timeout = GL_TIMEOUT_IGNORED;
        if (deadline != Clock::time_point::max()) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
            timeout = static_cast<GLuint64>(std::max<std::int64_t>(left, 0));
        }
        if (glClientWaitSync(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, timeout) == GL_TIMEOUT_EXPIRED) return;
        glDeleteSync(std::exchange(drawn, nullptr));
        if (mode == Mode::offscreen) return;
        Vec2i room;
        SDL_GL_GetDrawableSize(window.get(), &room.x, &room.y);
        device.present(glm::ivec4(glm::round(fit_picture(room))));
        SDL_GL_SwapWindow(window.get());
    }

    /// In software drawing the device's copies are the process's own memory, and the allocator would hold on to them.
    void leave_last_scene() {
        drawn_scene = Scene::name();
        device.release_unused();
        glFinish();
        release_shader_compiler();
        malloc_trim(0);
    }

    void release_shader_compiler() {
        programs_linked = gl::programs_linked();
        glReleaseShaderCompiler();
    }

    Mode mode;
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    gl::Device device;
    bool holds_depth;  // the window's own framebuffer, as a frame drawn into it needs
    ScenePainter painter;
    std::string drawn_scene;
    int programs_linked = 0;  // when the shader compiler was last released
    GLsync drawn = nullptr;   // the last frame drawn, until it is shown
};

Window::Window(const std::string& title, Mode mode, std::optional<FitScreen> fit)
    : state_(std::make_unique<State>(title, mode, fit)) {
    current_window = this;
    // Pictures and the driver's copies of them are large. Once one of them is freed the allocator would otherwise
    // raise this bound to its size and keep every later one in a heap that it seldom gives back.
    mallopt(M_MMAP_THRESHOLD, large_block_size);
    // The software driver sorts each frame's triangles into blocks of the heap and frees them as the frame ends. Handed
    // back to the system at once, they would be faulted in again the next frame, page by page: 4 ms of the main
    // thread's 18 in a frame of 120 enemies. A change of scene still gives back all that is free.
    mallopt(M_TRIM_THRESHOLD, kept_free_size);
    keep_driver_loaded();
    if (mode == Mode::offscreen) return;
    SDL_GL_SetSwapInterval(1);
    if (draws_in_software()) Graphics::set_memory_size(software_memory_size);
}

Window::~Window() {
    current_window = nullptr;
    if (state_->drawn) glDeleteSync(state_->drawn);
}

void Window::draw() { state_->draw_scene(); }

void Window::show(Clock::time_point deadline) { state_->show_drawn(deadline); }

void Window::save_picture(const std::string& path) {
    state_->draw_scene();
    if (!state_->device.read_picture().save_png(path)) throw std::runtime_error(path + " cannot be written");
}

std::shared_ptr<const Texture> Window::capture() {
    if (!current_window) return nullptr;
    current_window->state_->draw_scene();
    const auto image = std::make_shared<Image>(current_window->state_->device.read_picture());
    return std::make_shared<Texture>(Texture{"screen", image->width, image->height, image});
}

int Window::draw_calls() const { return state_->device.statistics().draw_calls; }

int Window::triangles() const { return state_->device.statistics().triangles; }

Vec2 Window::to_screen(Vec2 window_point) const {
    const Vec4 picture = fit_picture(size());
    return (Vec2(window_point.x, size().y - window_point.y) - Vec2(picture)) * Screen::size() /
           Vec2(picture.z, picture.w);
}

Vec2 Window::size() const {
    Vec2i size;
    SDL_GetWindowSize(state_->window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// The sanitized build looks for leaks as a program ends. The desktop bus library, which the window library loads, keeps
// a buffer of about a kilobyte that it never frees: that one library's leaks are not ours, and only they are let pass.
// Nor does the sanitizer list what it let pass, which would bury the one line that a refused start prints.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
