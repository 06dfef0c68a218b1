#pragma once

#include "game/prelude.h"

namespace vorn {

/// Cameras, the screen and object trees.
struct EtcUtil {
    /// The first running camera that draws the layer.
    static Ref<Camera> GetEnableCamera(int layer);
    static Ref<Camera> GetEnableCamera(std::string_view layer_name);
    static Ref<Camera> SearchCamera(std::string_view camera_name);
    /// Where `target_camera` shows what `org_camera` shows at the world point.
    static Vec3 ConvertWorldPointByCamera(Vec3 world_point, Ref<Camera> org_camera, Ref<Camera> target_camera,
                                          std::optional<float> screen_depth = {});
    /// Whether the screen position lies in the camera's viewport, edges included. True without a camera.
    static bool IsInScissorTest(Ref<Camera> camera, Vec2 screen_position);
    /// Width and height in world units.
    static Vec2 GetOrthoCameraSize(Ref<Camera> camera);
    static Vec2 GetOrthoCameraHalfSize(Ref<Camera> camera);
    /// On the ground, from the middle of the picture to its lower left corner; -1 when either is not on the ground.
    static float GetRange_forOutofScreen(Ref<Camera> camera);
    /// `standard_scale` on a screen of the standard ratio, less on a narrower one.
    static float getNewScale_UI(float standard_ratio_w, float standard_ratio_h, float standard_scale);
    /// How much larger than the width alone would allow the interface's panels are drawn on a window taller than
    /// wide, so that a thumb can still take their buttons: 1 on a window of any other shape.
    static float TallScreenGrowth();

    static int GetChildActiveCount(Ref<Object> parent);
    /// Layer 0 changes nothing.
    static void ChangeLayersRecursively(Ref<Object> root, int layer);
    static void ChangeLayersRecursively(Ref<Object> root, std::string_view layer_name);
    /// The children are detached at once, so that the parent can be filled again in the same frame.
    static void DestroyChildren(Ref<Object> parent);
    static bool CompareObjectToTemplate(Ref<Object> copy, Ref<Object> source);
    static bool CompareObjectToCopy(Ref<Object> one, Ref<Object> other);
    /// The first active descendant of that name, depth first.
    static Ref<Object> FindChild(std::string_view child_name, Ref<Object> parent);
    static int GetInstanceID(Ref<Object> object) { return static_cast<int>(object.handle().slot); }
    /// The descendants by their instance ids.
    static std::map<int, Ref<Object>> CreateMapIDtoGO(Ref<Object> parent);
    /// Around all renderers below the object; nothing for fewer than two.
    static std::optional<Bounds> GetBigBounds(Ref<Object> root);

    static void GamePauseNow();
    static void GameResumeNow();
};

/// Where the camera's ray through a screen position meets the collider, within the camera's clip range. Nothing
/// without either of the two.
std::optional<Vec3> screen_hit(Ref<Camera> camera, Ref<Collider> collider, Vec2 screen_position);
/// Far clip minus near clip.
float ray_length(Ref<Camera> camera);

}  // namespace vorn
