/*
 * Offers a list of text entries and hands the uid of the picked one to a callback. A use goes
 * through resetAll, setNew, addItem for each entry and then openNow; setNew has to come before
 * addItem because it destroys the entries.
 */
#include "game/ui/pops/qop_select_pop.h"

#include "engine/render/renderer.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(VornSelectPrefabs)
REGISTER_COMPONENT(Qop_SelectPop)

void VornSelectPrefabs::setData(int choice_uid, std::string_view text, Ref<Camera> camera) {
    constexpr float padding = .1f;
    uid = choice_uid;
    text_mesh->text = text;
    btn->init(camera);
    // Its own size, since a closed pop has none in the world.
    Bounds bounds = text_mesh->local_bounds();
    bounds.size *= text_mesh->object().local_scale();
    // The minimum is reduced by the padding, which is passed separately to the collider below.
    bounds.size = glm::max(bounds.size, Vec3(smallest_size - padding, 0.f));
    btn->ChangeSizeBoxCollider(bounds, padding, padding);
}

void Qop_SelectPop::resetAll() {
    Qop_Pop::resetAll();
    setNew(nullptr);
}

void Qop_SelectPop::callFinishAndReset(const Qop_Pop_Result* answer) {
    // Done before the base call, whose callback may already add entries for the next use.
    destroy_entries();
    Qop_Pop::callFinishAndReset(answer);
}

void Qop_SelectPop::setNew(callbackSelected selected) {
    _callback_selected_func = std::move(selected);
    destroy_entries();
}

bool Qop_SelectPop::addItem(int uid, std::string_view text) {
    // The third entry lies two gaps below _start_y; the z puts it just in front of the pop.
    const auto entry = copy_under(entry_template, object(), {0.f, _start_y - _gap_y * _item_list.size(), -.1f});
    entry->setData(uid, text, _cam);
    EtcUtil::ChangeLayersRecursively(entry->object(), EnvInfo::Instance()->GetLayerName(EnvInfo::POP));
    _item_list.push_back(entry);
    return true;
}

void Qop_SelectPop::run_opened() {
    // Replaces the base's handling, so neither run_input nor the back key is served here, and a
    // pick reports without closing the pop.
    const Ref<VornSelectPrefabs> entry = picked_entry();
    if (!entry) return;
    play_sound(SoundFx::KIND::button_click);
    _callback_selected_func.take()(entry->uid);
}

Ref<VornSelectPrefabs> Qop_SelectPop::picked_entry() const {
    // A single entry needs no aim: a tap anywhere picks it.
    if (_item_list.size() == 1) return WInput::is_tapped() ? _item_list.front() : nullptr;
    return first_where(_item_list, [](Ref<VornSelectPrefabs> entry) { return entry->btn->isPoped(); });
}

void Qop_SelectPop::destroy_entries() {
    for (; !_item_list.empty(); _item_list.pop_back()) discard(_item_list.back());
}

}  // namespace vorn
