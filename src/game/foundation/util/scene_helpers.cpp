/*
 * Writes to optional text labels; show_text sets the text before it activates the label's object.
 */
#include "game/foundation/util/scene_helpers.h"

#include "engine/render/renderer.h"

namespace vorn {

void set_text(Ref<TextMesh> label, std::string_view text) {
    if (label) label->text = text;
}

void show_text(Ref<TextMesh> label, std::string_view text) {
    set_text(label, text);
    set_shown(label, true);
}

}  // namespace vorn
