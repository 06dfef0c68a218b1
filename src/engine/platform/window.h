#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// The drawing context and what shows it. The picture has the Screen's size, and is scaled to fit the window.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };
    using Clock = std::chrono::steady_clock;

    /// The graphics memory that a shown window reports when it draws in software, in MiB.
    static constexpr int software_memory_size = 256;

    /// That the Screen takes the size of a window opened smaller. `otherwise` is the shape that it takes where its own
    /// would leave it a side shorter than a screen may have.
    struct FitScreen {
        Vec2i otherwise;
    };

    /// Throws std::runtime_error, with one clear line, when there is no display or no OpenGL ES 3.0. A window larger
    /// than the room on the display is opened smaller, in the Screen's shape. With `fit`, the Screen takes its size;
    /// without, the Screen keeps its own, and its picture is shown scaled down.
    Window(const std::string& title, Mode mode, std::optional<FitScreen> fit = std::nullopt);
    ~Window();

    /// Draws the scene as it stands and hands it to the driver, which may still be shading it on return. The frame
    /// drawn before is shown in it, unless offscreen, once this one's lists and maps are made.
    void draw();
    /// Shows the last frame drawn once the driver is done with it, unless that is after `deadline`: then the next
    /// draw() shows it.
    void show(Clock::time_point deadline = Clock::time_point::max());
    /// Draws the scene into a PNG file. Throws std::runtime_error when it cannot be written.
    void save_picture(const std::string& path);
    /// The scene as the open window would draw it now. Null without one.
    static std::shared_ptr<const Texture> capture();
    /// Of the last frame drawn.
    int draw_calls() const;
    int triangles() const;

    /// From a point of the window, in its units from the upper left, to Screen pixels.
    Vec2 to_screen(Vec2 window_point) const;
    Vec2 size() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
