/*
 * Looks up item thumbnails in the hub and tells the player about failures through the scene's
 * notice pop. The failure calls differ in their text and share one helper, which needs VornUI to
 * exist.
 */
#include "engine/platform/services/services.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/ui/pops/qop_just_notice_pop.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

// The definitions that need the running game: the hub's item table and the scene's pops.

namespace {

// The sound plays even when the scene has no notice pop; the text is then dropped.
void show_failure(std::string_view text) {
    play_sound(SoundFx::KIND::fail);
    const auto pop = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::JUST_NOTICE).as<Qop_JustNoticePop>();
    if (!pop) return;
    pop->resetAll();
    pop->setInfoText(text);
    pop->openNow(nullptr);
}

}  // namespace

Ref<VornThumb> QvDef::CreateThumb(Ref<VornThumb> old, VornItem::KIND kind) {
    const Ref<VornItem> item = DontDestroyRes::Instance()->searchItemInfo(kind);
    // An unknown kind passes on a null template, so the old thumb is destroyed and null returned.
    return CreateThumb(old, item ? item->thumb_templates : nullptr);
}

bool QvDef::CheckNetworkFail_ShowPop() {
    if (Services::is_network_reachable()) return true;
    show_failure(FAIL_NETWORK);
    return false;
}

void QvDef::ShowFailAD_pop() { show_failure(FAIL_AD); }
void QvDef::ShowFailPop(std::string_view tag) { show_failure(localized(tag)); }

}  // namespace vorn
