#pragma once

#include "game/characters/rig/ani_manager.h"
#include "game/foundation/objects/w_go_ex.h"
#include "game/prelude.h"

namespace vorn {

class WGoParts;
class WGoPivot;

/// A flat character: joints and quads read from a rig file, and turned each frame by a looping animation.
class WGoNormalCh : public WGoEx {
    COMPONENT(WGoNormalCh, WGoEx)

    int id() const { return _id; }
    void set_id(int id) { _id = id; }
    const std::string& info_file() const { return _info_file; }
    void set_info_file(std::string resource) { _info_file = std::move(resource); }
    const std::string& ase_file() const { return _ase_file; }
    void set_ase_file(std::string resource) { _ase_file = std::move(resource); }
    const std::string& ani_map_name() const { return _ani_map_name; }
    void set_ani_map_name(std::string name) { _ani_map_name = std::move(name); }

    void init();
    void init(std::string name, std::string rig_resource, std::string animation_resource);
    /// Builds the rig of the info file. False when that is missing; malformed lines are logged and skipped.
    bool loadInfo();

    /// Changing the animation does not restart the loop's clock.
    bool loadAniAse(std::string_view resource);
    void setAni(const WGoLoadAniAse& animation);
    /// False when the animation manager has no such map.
    bool setAniMap(std::string name);
    /// An unknown tag is logged and changes nothing.
    void setAniInMap(std::string_view tag);

    Ref<WGoPivot> searchPivot(std::string_view name) const;
    Ref<WGoPivot> searchWGoPivotByChildPivotName(std::string_view name) const;

private:
    int _id = -1;
    std::string _info_file;  // both are text resources
    std::string _ase_file;
    std::string _ani_map_name;
    FIELDS(_id, _info_file, _ase_file, _ani_map_name)

    static constexpr int _max_pivot = 30;
    static constexpr int _max_part = 30;

    void on_update() override;
    // Each is false for a malformed line.
    bool read_line(const RigLine& line);
    bool read_pivot_line(const RigLine& line);
    bool read_part_line(const RigLine& line);
    void add_pivot(const std::string& name);
    void add_part(const std::string& name);
    void link_pivots();

    std::vector<Ref<WGoPivot>> _pivot;
    std::vector<Ref<WGoParts>> _part;
    Ref<WGoPivot> cur_pivot;
    Ref<WGoParts> cur_part;
    AniManager::Map _ani_map;
    std::optional<double> ani_start_tick;
};

}  // namespace vorn
