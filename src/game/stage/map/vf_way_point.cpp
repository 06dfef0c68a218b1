/*
 * Links way points into a lattice whose roads can be opened and closed. Each road is stored twice,
 * once at either end, and connect and setConnectState write both ends together. connect has to
 * come first, since a state can only be set on a link that exists.
 */
#include "game/stage/map/vf_way_point.h"

namespace vorn {

void VFWayPoint::init(int x_index, int z_index, Vec3 local_position) {
    _idx = {x_index, z_index};
    _local_pos = local_position;
}

void VFWayPoint::getIDX(int& x_index, int& z_index) const {
    x_index = _idx[X];
    z_index = _idx[Z];
}

void VFWayPoint::connect(int direction, VFWayPoint& other) {
    // An existing link is kept with its state, so connecting the same pair again from the other
    // side cannot close an open road.
    if (auto& link = node.at(direction); !link) link.emplace(other);
    if (auto& link_back = other.node[TARGET_DIR[direction]]; !link_back) link_back.emplace(*this);
}

void VFWayPoint::setConnectState(int direction, bool opened) {
    const WAY_CONNECT::ST state = opened ? WAY_CONNECT::ST::OPEN : WAY_CONNECT::ST::CLOSED;
    // Throws when there is no link in this direction, as at the edge of the lattice.
    WAY_CONNECT& link = node.at(direction).value();
    link.setState(state);
    link.way_to->node[TARGET_DIR[direction]].value().setState(state);
    checkNoWay();
}

bool VFWayPoint::checkNoWay() {
    _is_no_way_out = true;
    for (int direction = 0; direction < DIR_MAX; ++direction) {
        if (open_neighbour(direction)) _is_no_way_out = false;
    }
    return _is_no_way_out;
}

VFWayPoint::WAY_CONNECT::ST VFWayPoint::GetConnectedState(const VFWayPoint* other) const {
    for (const auto& link : node) {
        if (link && link->way_to == other) return link->state();
    }
    return WAY_CONNECT::ST::None;
}

VFWayPoint* VFWayPoint::open_neighbour(int direction) const {
    const auto& link = node.at(direction);
    return link && link->state() == WAY_CONNECT::ST::OPEN ? link->way_to : nullptr;
}

}  // namespace vorn
