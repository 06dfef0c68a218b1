/*
 * Fills the shared texts and turns values into what screens show: times as words, thumbnails and
 * icons as scene objects. One macro supplies both the text tags and the variables, so the two
 * lists stay in step. The time texts use those variables, so getStaticStr must run first.
 */
#include "game/foundation/defs/qv_def.h"

#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

namespace {

#define VORN_QUOTE(...) #__VA_ARGS__
// The extra level expands the list before it is quoted; VORN_QUOTE alone would yield the list
// macro's own name.
#define VORN_QUOTE_EXPANDED(...) VORN_QUOTE(__VA_ARGS__)

// The comma fold runs left to right, so the first tag fills the first variable and so on. Trimming
// drops the spaces that follow the commas in the quoted list.
template <class... Texts>
void load_texts(std::string_view tag_list, Texts&... texts) {
    const auto tags = split(tag_list, ',');
    auto tag = tags.begin();
    ((texts = localized(trim(*tag++))), ...);
}

bool shows_same_picture(const VornThumb& one, const VornThumb& other) {
    return one.thumb_img && other.thumb_img && one.thumb_img->load_sprite_name == other.thumb_img->load_sprite_name &&
           one.thumb_img->object().name() == other.thumb_img->object().name();
}

}  // namespace

void QvDef::getStaticStr() { load_texts(VORN_QUOTE_EXPANDED(VORN_COMMON_TEXTS), VORN_COMMON_TEXTS); }

std::string QvDef::ConvertVisualSec(float seconds) { return compose("{0:0.##} {1}", seconds, SEC); }

std::string QvDef::ConverToStringTime(float seconds) {
    const ClockParts time(seconds);
    std::string text;
    const auto append = [&](int amount, const std::string& unit) {
        if (amount != 0) text += fmt::format("{}{}{}", text.empty() ? "" : " ", amount, unit);
    };
    // A wait may be longer than a day: one and a half days is not half a day.
    append(time.days * 24 + time.hours, HOUR);
    append(time.minutes, MIN);
    append(time.seconds, SEC);
    // When all three parts are 0 nothing was appended, so the result is a zero with the seconds
    // unit.
    return text.empty() ? "0" + SEC : text;
}

// A null template destroys the old thumb and gives null back.
Ref<VornThumb> QvDef::CreateThumb(Ref<VornThumb> old, Ref<VornThumb> thumb_template) {
    if (old && thumb_template && shows_same_picture(*old, *thumb_template)) return old;
    discard(old);
    return thumb_template ? instantiate(thumb_template) : nullptr;
}

// The sprite name alone decides reuse; the shader name matters just for a new plane.
Ref<NormalPlane> QvDef::CreateIcon(Ref<NormalPlane> old, std::string_view sprite_name, std::string_view shader_name) {
    if (old && old->load_sprite_name == sprite_name) return old;
    discard(old);
    return CreateNormalPlane(sprite_name, shader_name);
}

Ref<NormalPlane> QvDef::CreateNormalPlane(std::string_view sprite_name, std::string_view shader_name) {
    const Ref<NormalPlane> plane = Object::create(std::string(sprite_name))->add<NormalPlane>();
    plane->load_sprite_name = std::string(sprite_name);
    if (!shader_name.empty()) plane->shader_name = shader_name;
    return plane;
}

}  // namespace vorn
