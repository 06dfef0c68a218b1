#pragma once

#include "game/prelude.h"

namespace vorn {

class WGoLoadAniAse;
struct RigLine;

/// Named sets of rig animations, shared by the characters that use them.
class AniManager : public Component {
    COMPONENT(AniManager, Component)

    using Animation = std::shared_ptr<const WGoLoadAniAse>;

    struct ANI_INFO {
        std::string tag;
        Animation ani;
    };
    struct ANI_MAP {
        std::string tag;
        int capacity = 0;
        std::vector<ANI_INFO> ani;
    };
    using Map = std::shared_ptr<ANI_MAP>;

    static Ref<AniManager> instance();
    void init() { _map_list.clear(); }

    /// Reads lines of `<MAP>tag,`, `<MAX>slots,` and `<ANI>tag:resource,`. False when the resource is missing.
    bool loadAniMapInfo(std::string_view resource);

    /// The new map is the current one, but is not listed before it is inserted.
    Map createAniMap(std::string tag = {}, int capacity = 0);
    bool insertAniMap(Map map);
    /// These two empty the current map.
    void setMapArrCount(int capacity);
    void clearAniMapArr();

    /// Null when the resource is missing.
    static Animation loadAni(std::string_view resource);
    /// The slot, or -1 when the map is missing or full.
    static int insertAniToMap(const Map& map, std::string tag, Animation animation);
    int insertAniToMap(std::string tag, Animation animation);
    /// Under the resource's name.
    bool loadAniToMap(std::string_view map_tag, const std::string& resource) const;

    /// The first of that tag, or null.
    Map searchAniMap(std::string_view tag) const;
    static Animation searchAniInMap(const Map& map, std::string_view tag);

private:
    bool read_line(const RigLine& line);

    std::vector<Map> _map_list;
    Map _cur_map;
};

}  // namespace vorn
