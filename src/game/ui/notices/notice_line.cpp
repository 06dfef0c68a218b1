/*
 * Adds a background tint and a blinking title to the text toast. Both start in `on_show`, just
 * before the pop-in, and the blinking then advances only in frames in which the wait goes on.
 */
#include "game/ui/notices/notice_line.h"

#include "engine/render/renderer.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(NoticeLine)

void NoticeLine::ShowNow(std::string_view title, float lifetime, int role, callbackClosed closed) {
    ShowNow(title, role, std::move(closed));
    wait_tick = lifetime;
}

Ref<Object> NoticeLine::background() const { return object_of(title_tint); }

bool NoticeLine::starts_at_right_edge() const { return title_text->alignment == TextMesh::Alignment::right; }

void NoticeLine::on_show() {
    startTint();
    setBlink();
}

void NoticeLine::startTint() {
    if (!title_tint) return;
    if (no_bg) return set_shown(title_tint, false);
    // An endless wait has no time to fade over: the tint's end shows at once.
    title_tint->life_time = wait_tick;
    title_tint->PlayStart();
}

void NoticeLine::setBlink() {
    if (is_blink) _blinker.start(title_text, blink_on_tick, blink_off_tick);
}

bool NoticeLine::runWait() {
    // The base goes first: when it ends the wait, the toast may already be hidden and its closed
    // callback run, so the blinker is then left alone.
    if (ToastPop::runWait()) return true;
    _blinker.run();
    return false;
}

}  // namespace vorn
