#pragma once

#include "game/foundation/flow/vorn_top.h"
#include "game/prelude.h"
#include "game/ui/root/vorn_view.h"

namespace vorn {

class DontDestroyRes;
class Qop_PopManager;

// Short ways to what every screen needs: the hub, the pages and the cameras.

Ref<DontDestroyRes> hub();
Ref<Qop_PopManager> pop_manager();
void change_page(VornView::TYPE page);
/// The same, with the sound of a menu opening.
void open_toolbox(VornView::TYPE page, int sub_page = -1);
/// Closes the page and hands over to the controller of the top scene.
void leave_page_for(VornTop::State state);

Ref<Camera> role_camera(int role);
int role_layer(int role);
/// Where a point seen by the UI camera lies for the pop camera.
Vec3 ui_to_pop(Vec3 position);
/// Where a point of the stage lies for the UI camera.
Vec3 world_to_ui(Vec3 position, float z);
/// Shrinks a panel on screens narrower than the reference.
void scale_to_screen(Ref<Object> panel, float standard_scale = 1.f);

bool is_korean();

template <NamedEnum E>
void log_unhandled(E value, std::string_view lead = "[NEED] coding: ") {
    Log::warning("{}{}", lead, enum_name(value));
}

}  // namespace vorn
