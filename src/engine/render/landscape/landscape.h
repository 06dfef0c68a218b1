#pragma once

#include "engine/render/landscape/dressing.h"
#include "engine/render/renderer.h"

namespace engine {

/// Ground, walls and props without an edge, grown from a grid of symbols and a theme. The grid has cells of one unit
/// and is centred on the object, whose rotation and scale are ignored. Each part is made when it first comes into
/// view, so the fields must not change after that.
class Landscape : public Renderer {
    COMPONENT(Landscape, Renderer)

    /// A prop of the theme, put by hand.
    struct Extra {
        std::string prop;
        Vec2 at;  // x and z from the object
        float yaw = 0.f;
        FIELDS(prop, at, yaw)
    };

    std::vector<std::string> rows;  // from the highest z to the lowest
    Theme theme;
    std::vector<Extra> extras;
    Vec2 lean{-.744f, .72f};  // see dress_cell
    FIELDS(rows, theme, extras, lean)

    Bounds local_bounds() const override;
    void draw(DrawList& list) const override;

private:
    struct Chunk {
        std::optional<Image> ground;
        Vec3 ground_sun{0.f};  // the way toward the sun whose shadows the ground shows
        std::vector<PlacedProp> props;
    };

    const Terrain& terrain() const;
    Chunk& chunk_at(Vec2i first_cell) const;
    void draw_chunk(DrawList& list, Vec2i first_cell, Vec3 origin) const;
    /// The ground's picture with the shadows of every prop that may reach it.
    Image lit_ground(Vec2i first_cell, const Vec3& toward_sun) const;

    mutable std::optional<Terrain> terrain_;
    mutable std::map<std::pair<int, int>, Chunk> chunks_;
};

}  // namespace engine
