#pragma once

#include "game/prelude.h"

namespace vorn {

class SprAni;

/// Named descriptions of frame animations, from which it builds them out of atlas images.
class SprAniManager : public Component {
    COMPONENT(SprAniManager, Component)

    struct SPR_ANI_INFO {
        std::string name;
        int frame_count = 0;
        bool finish_destroyed = false;
        int run_count = -1;
        std::vector<std::string> img_name_arr;  // an atlas image for each frame
        std::vector<float> run_tick_arr;        // seconds
        std::vector<int> event_arr;
    };
    using Info = std::shared_ptr<SPR_ANI_INFO>;

    static Ref<SprAniManager> instance();
    void init() { _list.clear(); }

    /// The new description is the one being filled, but is not listed before it is added.
    Info createInfo(std::string name);
    void add(Info info) { _list.push_back(std::move(info)); }
    int aniCount() const { return static_cast<int>(_list.size()); }

    /// For these three, null means the description being filled.
    void setMaxFrameCount(const Info& info, int frame_count);
    void insertInfoSlot(const Info& info, int slot, std::string sprite_name, float seconds, int event);
    void insertInfoData(const Info& info, bool finish_destroyed, int run_count);

    /// -1 and null for an unknown name.
    int searchSprAniIndex(std::string_view name) const;
    Info searchSprAni(std::string_view name) const;
    Ref<SprAni> createSprAni(std::string_view name, Vec3 local_position) const;

private:
    /// None, logged, when no description is given or being filled.
    SPR_ANI_INFO* given_or_current(const Info& info) const;

    std::vector<Info> _list;
    Info _act_ani_info;
};

}  // namespace vorn
