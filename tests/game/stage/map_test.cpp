/*
 * Checks the arena's cell map and the road graph on the corners of its cells, both held by the
 * running stage's VoxelField. The tests start an arena, put buildings on cells, and read back cell
 * ids, footprints and roads. Cells and way points are numbered separately: cell (x, z) has its low
 * corner at way point (x, z), so a row of 11 cells has 12 way points. The last tests drive the
 * player, a gate and static buildings through the same map.
 */
#include "engine/input/input.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/stage/map/voxel_field.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Code = GMap::RET::CODE;
using Way = GMap::SETTLE_WAY;

/// The arena's grid is 11 by 11, so cell (5, 5) lies at the origin.
class Map : public StageTest {
protected:
    static Ref<VoxelField> field() { return runner()->field; }
    // The map tells buildings apart by uid, so houses that share a test need different numbers
    // before they are settled.
    static Ref<GunBD> make_house(int uid) {
        const auto house = make<GunBD>("GBDJustBd: {_kind: JUST_BD}");
        house->setUID(uid);
        return house;
    }
    static bool is_road(Vec2i from, Vec2i to) {
        return field()->way_point(from.x, from.y)->GetConnectedState(field()->way_point(to.x, to.y)) ==
               VFWayPoint::WAY_CONNECT::ST::OPEN;
    }
    // Accepts any cell of the footprint, not just its low corner. The order is low x and z, high
    // x, high z, then both high; the y of each result holds a z index.
    static std::array<Vec2i, 4> corners(int uid, int x, int z) {
        std::array<Vec2i, 4> indices;
        const auto points = field()->getWayPointConner(uid, x, z);
        for (std::size_t i = 0; i < points.size(); ++i) points[i]->getIDX(indices[i].x, indices[i].y);
        return indices;
    }
};

TEST_F(Map, PositionsTruncateToCells) {
    start_arena();
    // The cell is x + 5.5 with its fraction cut off: 4.49 gives 9, 4.5 gives the wall cell 10, and
    // 5.5 gives 11, which is off the map. Cutting goes toward zero, so -6.4 becomes -0.9 and still
    // lands in cell 0. 1e30 does not fit an int and must still read as OUT.
    const struct {
        float x;
        int id;
    } cases[] = {{0.f, GMap::EMPTY},      {4.49f, GMap::EMPTY}, {4.5f, GMap::NOT_MOVE}, {5.5f, GMap::OUT},
                 {-6.4f, GMap::NOT_MOVE}, {-6.5f, GMap::OUT},   {1e30f, GMap::OUT}};
    for (const auto& [x, id] : cases) EXPECT_EQ(field()->represent_id_at({x, 0.f, 0.f}), id) << x;
    EXPECT_TRUE(is_near(field()->convertToGridUnit({1.4f, 3.f, -2.4f}), {1.f, 0.f, -2.f}));
    EXPECT_TRUE(is_near(field()->GetWaypointLocalPos(5, 6), {-.5f, 0.f, .5f}));
}

TEST_F(Map, TheSearchForAPlaceAvoidsWallsAndTheGoal) {
    start_arena(R"(with: {mission: IN_AREA_2D, targets: [low, high]}
children: {low: {position: [2.5, 0, -1]}, high: {position: [4.5, 0, 1]}})");
    Vec3 place;
    ASSERT_TRUE(field()->SearchValidGrid(place, {5.2f, 0.f, 0.f}, {}));
    // The search moves by whole cells and keeps the .2: 5.2 is in the wall, 4.2 and 3.2 lie
    // between the two targets, and 2.2 is the first free place.
    EXPECT_TRUE(is_near(place, {2.2f, 0.f, 0.f}));
    EXPECT_FALSE(field()->SearchValidGrid(place, {5.f, 0.f, 0.f}, {5.1f, 0.f, 0.f}));
    EXPECT_FALSE(field()->SearchValidGridAround(place, {}, 20.f));
}

TEST_F(Map, AFingerPicksTheCellUnderIt) {
    start_arena("children: {place: {position: [-1, 0, 0]}}");
    field()->object().set_active(true);
    // Input is read during a step, so nothing is picked until a finger is down and a frame has
    // passed.
    EXPECT_FALSE(field()->getInput());
    const Vec2 pixel = screen_position(Scene::find_object("place"));
    Input::finger_down(0, pixel);
    step();
    ASSERT_TRUE(field()->getInput());
    EXPECT_EQ(field()->input_info().cur_gtile, field()->getGTile(4, 0, 5));
    const Vec2 fraction = pixel / Screen::size();
    EXPECT_EQ(field()->searchMapIdxInScreen(fraction.x, fraction.y), Vec3i(4, 0, 5));
}

TEST_F(Map, ASettleTakesAllOfItsFootprintOrNothing) {
    start_arena();
    const Ref<GunBD> first = make_house(7), second = make_house(8);
    ASSERT_EQ(field()->settleTo(7, Way::IF_EMPTY, 4, 5, first, 1, 1).ret_code, Code::SUCCESS);

    // The footprint covers x 3 to 4 and z 3 to 5, so it meets house 7 in its last row. The result
    // names the cell in the way, and the free cells before it must stay untouched.
    const GMap::RET blocked = field()->settleTo(8, Way::IF_EMPTY, 3, 3, second, 2, 3);
    EXPECT_EQ(blocked.ret_code, Code::FAIL);
    EXPECT_EQ(blocked.idx, Vec3i(4, 0, 5));
    EXPECT_EQ(field()->getMapRepresentId(3, 0, 3), GMap::EMPTY);
    EXPECT_EQ(field()->getGTile(3, 0, 3)->current_objs_count(), 0);

    EXPECT_EQ(field()->settleTo(Way::EXIST_OR_EMPTY, 4, 5, first, 1, 1).ret_code, Code::SUCCESS);
    EXPECT_EQ(field()->settleTo(Way::ADD, 4, 5, second, 1, 1).ret_code, Code::OVERFLOW);
    EXPECT_EQ(field()->settleTo(Way::IF_EMPTY, 10, 1, second, 2, 1).ret_code, Code::OUT_OF_AREA);
    EXPECT_EQ(field()->settleTo(Way::IF_EMPTY, 1, 1, second, 0, 1).ret_code, Code::FAIL);

    // Clears x 0 to 4 in row 5. The wall at x 0 survives, while house 7 is removed.
    field()->emptyTo(0, 5, 5, 1);
    EXPECT_EQ(field()->getMapRepresentId(0, 0, 5), GMap::NOT_MOVE);
    EXPECT_EQ(field()->getMapRepresentId(4, 0, 5), GMap::EMPTY);
    EXPECT_FALSE(field()->getGTile(4, 0, 5)->objsByUID(7));
}

TEST_F(Map, RoadsFollowOutlines) {
    start_arena();
    field()->settleTo(7, Way::IF_EMPTY, 3, 5, make_house(7), 2, 2);
    field()->setWayPointConnectByMapWallStyle(3, 5, 2, 2);
    // The house spans way points 3 to 5 in x and 5 to 7 in z. Its sides and the inside of the
    // arena's wall are roads; a line through the house or across open floor is not.
    EXPECT_TRUE(is_road({3, 5}, {4, 5}));
    EXPECT_TRUE(is_road({1, 1}, {1, 2}));
    EXPECT_FALSE(is_road({4, 5}, {4, 6}));
    EXPECT_FALSE(is_road({7, 7}, {7, 8}));
    EXPECT_EQ(corners(7, 4, 5), (std::array<Vec2i, 4>{{{3, 5}, {5, 5}, {3, 7}, {5, 7}}}));

    // From the building's low right corner the roads lead toward -x and +z.
    const VFWayPoint* corner = field()->way_point(5, 5);
    // Both roads lead away from (3, -3), so there is no next point.
    EXPECT_EQ(GMap::searchNextWayPoint(corner, 3.f, -3.f), nullptr);
    EXPECT_EQ(GMap::searchNextWayPointNoDist(corner, -4.f, -.5f), field()->way_point(4, 5));
    EXPECT_EQ(GMap::searchNextWayPointNoDist(corner, axis::right, -4.f, -.5f), field()->way_point(5, 6));
}

TEST_F(Map, TheCornersOfABuildingAtTheEdgeLieOnTheEdge) {
    start_arena();
    field()->settleTo(7, Way::IF_EMPTY, 0, 9, make_house(7), 2, 2);
    EXPECT_EQ(corners(7, 1, 9), (std::array<Vec2i, 4>{{{0, 9}, {2, 9}, {0, 11}, {2, 11}}}));
}

TEST_F(Map, ThePlayerSlidesAlongWallsAndPassesOnlyAnOpenGate) {
    start_arena("children: {events/buildings/gate: {extends: gate, position: [2, 0, 0]}}");
    // 4.52 is just inside the wall, which begins at 4.5. The move is refused, yet x is kept and z
    // stops at the wall.
    EXPECT_FALSE(runner()->callbackPlayerEnableMoveCoord({.2f, 0.f, 4.52f}));
    EXPECT_TRUE(is_near(runner()->player_position(), {.2f, 0.f, 4.5f}, .01f));
    EXPECT_FALSE(runner()->callbackPlayerEnableMoveCoord({2.f, 0.f, 0.f}));

    named<VornDoor>("gate")->setDoorState(GBDoorBD::DOOR_ST::OPENING);
    // The gate has to finish opening even while play is paused. Once open, it has no road along
    // its side until it closes again.
    GameControl::pause_in_game = true;
    run(1.f);
    EXPECT_TRUE(runner()->callbackPlayerEnableMoveCoord({2.f, 0.f, 0.f}));
    EXPECT_FALSE(is_road({7, 5}, {7, 6}));
    named<VornDoor>("gate")->closeNow();
    EXPECT_TRUE(is_road({7, 5}, {7, 6}));
}

TEST_F(Map, AStaticBuildingWithoutAPlaceCostsTheOthersNothing) {
    start_arena(R"(children:
  static_buildings/first: &house {position: [2, 0, 2], GBDJustBd: {_kind: JUST_BD, grid_size: [1, 1]}}
  static_buildings/on_top_of_it: *house
  static_buildings/last: {<<: *house, position: [-2.3, 0, 2]})");
    // The second house shares the first one's cell and is refused with a log entry. The third must
    // still be snapped from -2.3 to its cell's centre at -2 and get its roads.
    EXPECT_TRUE(logged("buildingSettleNow : <on_top_of_it>"));
    EXPECT_TRUE(is_near(Scene::find_object("last")->position(), {-2.f, 0.f, 2.f}));
    EXPECT_TRUE(is_road({3, 7}, {4, 7}));
}

}  // namespace
}  // namespace vorn
