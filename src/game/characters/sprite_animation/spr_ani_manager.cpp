/*
 * Keeps a list of named animation descriptions and builds playable SprAni objects from them. A
 * description is made by createInfo, sized by setMaxFrameCount, filled slot by slot and then
 * listed with add, after which createSprAni finds it by name. The filling methods take a
 * description or fall back on the one made last.
 */
#include "game/characters/sprite_animation/spr_ani_manager.h"

#include "game/characters/sprite_animation/spr_ani.h"
#include "game/foundation/sprites/sprite_manager.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(SprAniManager)

Ref<SprAniManager> SprAniManager::instance() { return scene_instance_or_new<SprAniManager>(); }

SprAniManager::Info SprAniManager::createInfo(std::string name) {
    // The previous description is no longer the current one, and lives on only if it was listed or
    // someone still holds it.
    return _act_ani_info = std::make_shared<SPR_ANI_INFO>(SPR_ANI_INFO{std::move(name)});
}

SprAniManager::SPR_ANI_INFO* SprAniManager::given_or_current(const Info& info) const {
    // The plain pointer is borrowed: it lasts as long as info or _act_ani_info holds the
    // description.
    SPR_ANI_INFO* target = info ? info.get() : _act_ani_info.get();
    if (!target) Log::error("[CHECK THIS] no animation description is being filled: call createInfo first");
    return target;
}

void SprAniManager::setMaxFrameCount(const Info& info, int frame_count) {
    SPR_ANI_INFO* const found = given_or_current(info);
    if (!found) return;
    SPR_ANI_INFO& target = *found;
    target.frame_count = std::max(frame_count, 0);
    // The three arrays are resized together and wiped, so this must come before insertInfoSlot.
    target.img_name_arr.assign(target.frame_count, "");
    target.run_tick_arr.assign(target.frame_count, 0.f);
    target.event_arr.assign(target.frame_count, SprAni::NO_EVENT);
    // Also resets the ending to endless loops without destruction, so insertInfoData must be
    // called after this to have an effect.
    insertInfoData(info, false, -1);
}

void SprAniManager::insertInfoSlot(const Info& info, int slot, std::string sprite_name, float seconds, int event) {
    SPR_ANI_INFO* const found = given_or_current(info);
    if (!found) return;
    SPR_ANI_INFO& target = *found;
    const int frames = static_cast<int>(target.img_name_arr.size());
    // Valid slots run from 0 to frames - 1, so nothing can be filled before setMaxFrameCount.
    if (slot < 0 || slot >= frames)
        return Log::error("[CHECK THIS] {} has no frame {} of {}", target.name, slot, frames);
    target.img_name_arr[slot] = std::move(sprite_name);
    target.run_tick_arr[slot] = seconds;
    target.event_arr[slot] = event;
}

void SprAniManager::insertInfoData(const Info& info, bool finish_destroyed, int run_count) {
    SPR_ANI_INFO* const found = given_or_current(info);
    if (!found) return;
    SPR_ANI_INFO& target = *found;
    target.finish_destroyed = finish_destroyed;
    target.run_count = run_count;
}

int SprAniManager::searchSprAniIndex(std::string_view name) const {
    // add accepts null, so empty entries are stepped over. Of two descriptions with one name, the
    // one added first is found.
    const auto found = std::ranges::find_if(_list, [&](const Info& info) { return info && info->name == name; });
    return name.empty() || found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

SprAniManager::Info SprAniManager::searchSprAni(std::string_view name) const {
    const int index = searchSprAniIndex(name);
    return index < 0 ? nullptr : _list[index];
}

Ref<SprAni> SprAniManager::createSprAni(std::string_view name, Vec3 local_position) const {
    const Info info = searchSprAni(name);
    if (!info) return nullptr;

    const Ref<SprAni> animation = Object::create(info->name)->add<SprAni>();
    animation->setTotalFrame(info->frame_count);
    // Relies on the three arrays having frame_count entries, as setMaxFrameCount leaves them. Each
    // image is named after its slot.
    for (int slot = 0; slot < info->frame_count; ++slot) {
        animation->insertFrame(slot,
                               SpriteManager::instance()->createImage(info->img_name_arr[slot], std::to_string(slot)),
                               info->run_tick_arr[slot], info->event_arr[slot]);
    }
    // The values are copied, so a later change to the description does not reach animations
    // already built.
    animation->total_run_count = info->run_count;
    animation->finish_destroyed = info->finish_destroyed;
    // Needs the filled slots: before this the loop has no length, and each step would count as a
    // whole loop.
    animation->make();
    animation->object().set_local_position(local_position);
    return animation;
}

}  // namespace vorn
