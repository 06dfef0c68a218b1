#pragma once

#include "engine/render/mesh.h"

// What a Landscape is made of. docs/stage-plans.md shows how a theme is written.
namespace engine {

struct PropLamp {
    Color color{1.f, .66f, .31f};
    float intensity = 2.4f;
    float range = 1.f;  // of the pool on the ground; 0 for none
    float glow = .3f;   // the halo's radius
    Vec3 offset;        // from the prop's foot, turned and scaled with it
    float drift = 0.f;  // how far it wanders, as a firefly does
    FIELDS(color, intensity, range, glow, offset, drift)
};

struct Prop {
    std::vector<Asset<Mesh>> meshes;  // one is picked; none for a bare lamp
    Vec2 scale{1.f};                  // a range
    float turn = 180.f;               // how far it may turn either way, in degrees
    bool small = false;               // throws no shadow, and is left out at the lowest quality
    bool see_through = false;         // thin enough to stand in front of open ground
    std::optional<PropLamp> lamp;
    FIELDS(meshes, scale, turn, small, see_through, lamp)
};

/// Props by name, each with its chance of being picked. What the chances leave of 1 picks none.
using PropChances = std::map<std::string, float>;

struct Surface {
    ENUM(Pattern, patches, flagstones, tiles, liquid);

    Pattern pattern = Pattern::patches;
    std::vector<Color> colors;
    std::array<Color, 2> joints;  // between stones; the second shows in patches
    std::optional<Color> edge;    // a sunken seam where another surface begins
    bool glows = false;           // of a liquid; of stones, their second joint colour
    PropChances litter;           // tried 16 times a cell
    bool ragged = true;           // false: it ends exactly at its cells' borders
    FIELDS(pattern, colors, joints, edge, glows, litter, ragged)
};

/// What one symbol of the grid stands for.
struct CellKind {
    std::string surface;
    bool open = false;   // can be walked on, and so must stay in sight
    bool wall = false;   // carries a wall toward each neighbour that does
    PropChances centre;  // one for the cell
    float stray = 0.f;   // how far that may stand from the middle
    PropChances low;     // replaces a centre prop that would hide open ground
    PropChances filler;  // one for each quarter of a cell with an empty centre
    PropChances edging;  // three along each side that meets an open cell, facing it
    PropChances beacon;  // the middle one of those, in every other cell
    FIELDS(surface, open, wall, centre, stray, low, filler, edging, beacon)
};

struct Theme {
    std::map<std::string, Surface> surfaces;
    std::map<std::string, Prop> props;
    std::map<std::string, CellKind> cells;  // by symbol; "_" also lies all around the grid
    PropChances walls;                      // half a cell long, along x
    PropChances posts;                      // at a wall's ends and corners, and now and then along it
    FIELDS(surfaces, props, cells, walls, posts)
};

}  // namespace engine
