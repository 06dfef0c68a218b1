#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/platform/device.h"
#include "engine/render/camera.h"

namespace vorn {

/// A window's width and height, in pixels.
using ScreenShape = std::pair<int, int>;

/// Runs a fixture on a screen of the shape that its test is given, and puts the screen back after it.
template <class Fixture>
class OnScreenShape : public Fixture, public testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        kept_ = Screen::size();
        Screen::set_size(GetParam().first, GetParam().second);
        Fixture::SetUp();
    }
    void TearDown() override {
        Fixture::TearDown();
        Screen::set_size(int(kept_.x), int(kept_.y));
    }

private:
    Vec2 kept_;
};

/// Names a test by the shape of its screen, as 720x1480.
inline std::string shape_name(const testing::TestParamInfo<ScreenShape>& shape) {
    return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
}

/// Where a box of the world lies on the screen, in pixels from the lower left, as that camera sees it.
inline Rect seen_by(Ref<Camera> camera, const Bounds& box) {
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f);
        const Vec2 at(camera->world_to_screen(box.center + box.extents() * sign));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Fails unless the rectangle lies within the screen, give or take a hundredth of a pixel.
inline void expect_within_screen(const Rect& seen, const std::string& what) {
    constexpr float rounding = .01f;
    EXPECT_GE(seen.x, -rounding) << what;
    EXPECT_GE(seen.y, -rounding) << what;
    EXPECT_LE(seen.x + seen.width, Screen::size().x + rounding) << what;
    EXPECT_LE(seen.y + seen.height, Screen::size().y + rounding) << what;
}

inline bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace vorn
