#pragma once

#include "game/prelude.h"

namespace vorn {

class GunCh;
class VFWayPoint;
class VoxelField;

/// A small rectangle in which characters that stand still are nudged apart. The areas come from a fixed pool.
class VFSpreadOut {
public:
    ENUM(SPREAD_TYPE, ONLY_X, ONLY_Z, ALL);
    ENUM(RCODE, SUCCESS, FAIL, EXIST, OUT_OF_AREA);

    static void initSpreadOut(int max_areas, Ref<VoxelField> field);
    static void clearAllListAndNothing() { area_list.clear(); }
    /// The first active area around the point.
    static std::shared_ptr<VFSpreadOut> searchArea(float x, float z);
    /// Puts the character into the area where it stands, claiming a free one if need be. Null when that fails.
    static std::shared_ptr<VFSpreadOut> searchAreaForJoin(Ref<GunCh> character);
    static void runAreaAll();

    explicit VFSpreadOut(int uid) : _uid(uid) {}

    int uid() const { return _uid; }
    bool is_active() const { return _is_active; }
    bool isInside(float x, float z) const;

    void activeNow(float sx, float sz, float ex, float ez);
    void setAreaWayPoints(std::vector<VFWayPoint*> points) { _aera_way_points = std::move(points); }
    RCODE checkIsInsideAndInsert(Ref<GunCh> character);
    void pickAi(int uid);
    int returnIndexOfGunCh(int uid) const;
    /// One frame of pushing, by the raw frame time.
    void run();

private:
    /// Shapes a free area around a point; false when no way point is near an obstacle.
    bool claim(Vec3 position);
    void active_around(Vec3 center);
    void push_apart();
    /// Pushes one member away from those after it; true when that took it out of the area.
    bool push(std::size_t member, float step);
    /// Leaves an empty entry, which `close_ranks` removes.
    static void release(Ref<GunCh>& member);
    void close_ranks();

    static inline std::vector<std::shared_ptr<VFSpreadOut>> area_list;
    static inline Vec3 AREA_SIZE{1.f};  // of one cell
    static inline Ref<VoxelField> _vf;
    static inline float SPREAD_V = 1.f;  // units a second
    static inline float SPREAD_R = 1.f;  // members nearer than this push apart

    int _uid;
    bool _is_active = false;
    std::vector<Ref<GunCh>> _list;
    std::vector<Vec3> _places;  // of the members, gathered once a frame so that the pair tests are cheap
    Vec3 _start_coord;
    Vec3 _end_coord;
    Vec3 _n_vec;  // from the middle toward the start corner
    std::vector<VFWayPoint*> _aera_way_points;
    SPREAD_TYPE _spred_type = SPREAD_TYPE::ONLY_X;
};

}  // namespace vorn
