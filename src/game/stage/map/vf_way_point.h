#pragma once

#include "game/prelude.h"

namespace vorn {

/// A cell corner, linked to its four neighbours. An open link is a road along the outline of an obstacle.
/// The map owns its way points and never moves them: a pointer to one is good for as long as the map lives.
class VFWayPoint {
public:
    static constexpr int X = 0, Z = 1;
    static constexpr int DIR_POSITIVE_X = 0, DIR_NEGATIVE_X = 1, DIR_POSITIVE_Z = 2, DIR_NEGATIVE_Z = 3, DIR_MAX = 4;
    static constexpr std::array<int, DIR_MAX> TARGET_DIR{1, 0, 3, 2};  // the opposite of each direction

    class WAY_CONNECT {
    public:
        ENUM(ST, None = -1, OPEN = 0, CLOSED = 1);

        explicit WAY_CONNECT(VFWayPoint& neighbour) : way_to(&neighbour) {}

        VFWayPoint* way_to;

        ST state() const { return _state; }
        void setState(ST state) { _state = state; }

    private:
        ST _state = ST::CLOSED;
    };

    std::array<std::optional<WAY_CONNECT>, DIR_MAX> node;  // by direction; none at the edge of the lattice

    void init(int x_index, int z_index, Vec3 local_position);
    void getIDX(int& x_index, int& z_index) const;
    Vec3 local_pos() const { return _local_pos; }
    /// As of the last change that was made through this way point; a neighbour's change does not refresh it.
    bool is_no_way_out() const { return _is_no_way_out; }

    void connect(int direction, VFWayPoint& other);
    void setConnectState(int direction, bool opened);
    bool checkNoWay();
    WAY_CONNECT::ST GetConnectedState(const VFWayPoint* other) const;
    /// The neighbour when the link to it is open, else null.
    VFWayPoint* open_neighbour(int direction) const;

private:
    std::array<int, 2> _idx{};
    Vec3 _local_pos;
    bool _is_no_way_out = true;
};

}  // namespace vorn
