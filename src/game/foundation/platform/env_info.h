#pragma once

#include "game/prelude.h"

namespace vorn {

/// The scene's cameras and their drawing layers, by role.
class EnvInfo : public Component {
    COMPONENT(EnvInfo, Component)

    static constexpr int MAIN = 0, UI = 1, POP = 2, SCROLL = 3;

    struct CameraInfo {
        Ref<Camera> cam;  // optional: found by its layer when empty
        std::string layer_name;
        FIELDS(cam, layer_name)
        int layer = 0;

        void Init();
        bool checkColliderEnable(Ref<Collider> collider, Vec2 screen_position) const;
    };

    std::vector<CameraInfo> camera_infoes;  // in role order
    FIELDS(camera_infoes)

    static Ref<EnvInfo> Instance();

    void init();
    /// A role that the scene lacks gives no camera, no name and layer 0.
    Ref<Camera> GetCamera(int role);
    std::string GetLayerName(int role);
    int GetLayer(int role);

private:
    CameraInfo info(int role);

    bool _init_done = false;
};

}  // namespace vorn
