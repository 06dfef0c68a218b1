#include "game/characters/sprite_animation/spr_ani_manager.h"

#include "game/characters/sprite_animation/spr_ani.h"
#include "game/foundation/sprites/sprite_manager.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(SprAniManager)

Ref<SprAniManager> SprAniManager::instance() { return scene_instance_or_new<SprAniManager>(); }

SprAniManager::Info SprAniManager::createInfo(std::string name) {
    return _act_ani_info = std::make_shared<SPR_ANI_INFO>(SPR_ANI_INFO{std::move(name)});
}

SprAniManager::SPR_ANI_INFO& SprAniManager::given_or_current(const Info& info) const {
    if (!info && !_act_ani_info) throw Fault("no animation description is being filled: call createInfo first");
    return info ? *info : *_act_ani_info;
}

void SprAniManager::setMaxFrameCount(const Info& info, int frame_count) {
    given_or_current(info).frames.assign(std::max(frame_count, 0), {});
    insertInfoData(info, false, -1);
}

void SprAniManager::insertInfoSlot(const Info& info, int slot, std::string sprite_name, float seconds, int event) {
    given_or_current(info).frames.at(slot) = {std::move(sprite_name), seconds, event};
}

void SprAniManager::insertInfoData(const Info& info, bool finish_destroyed, int run_count) {
    SPR_ANI_INFO& target = given_or_current(info);
    target.finish_destroyed = finish_destroyed;
    target.run_count = run_count;
}

int SprAniManager::searchSprAniIndex(std::string_view name) const {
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
    animation->setTotalFrame(static_cast<int>(info->frames.size()));
    for (int slot = 0; slot < std::ssize(info->frames); ++slot) {
        const auto& [sprite, seconds, event] = info->frames[slot];
        animation->insertFrame(slot, SpriteManager::instance()->createImage(sprite, std::to_string(slot)), seconds,
                               event);
    }
    animation->total_run_count = info->run_count;
    animation->finish_destroyed = info->finish_destroyed;
    animation->make();
    animation->object().set_local_position(local_position);
    return animation;
}

}  // namespace vorn
