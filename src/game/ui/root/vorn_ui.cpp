/*
 * Creates the managers that a scene lacks, sets up its pages, pops and curtain, and then drives
 * them frame by frame. A page change takes two steps: changeCurPage() keeps the target in
 * _open_page and closes the current page, whose closing callback, openPageNow(), opens the target
 * and makes it current. With no current page the second step follows at once.
 */
#include "game/ui/root/vorn_ui.h"

#include "engine/input/key_stick.h"
#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/sprite_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/numbers/img_number_manager.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornUI)

namespace {

constexpr int frame_rate = 60;
constexpr int touch_slots = 10;

/// Empty when the scene has that manager already.
template <class Manager>
Ref<Manager> make_missing(Ref<Manager> source) {
    if (!source || Manager::IsAlreadyExit()) return nullptr;
    const Ref<Manager> manager = instantiate(source);
    // The copy has to run even when its template is kept inactive.
    manager->object().set_active(true);
    return manager;
}

bool has_type(Ref<VornView> page, VornView::TYPE type) { return page && page->view_type() == type; }

}  // namespace

Ref<VornUI> VornUI::Instance() { return scene_instance<VornUI>(); }

void VornUI::on_create() {
    Time::set_target_frame_rate(frame_rate);
    Log::set_enabled(false);
    // Passed as a question rather than a value, because pops come and go long after this call.
    KeyStick::suspend_while([] { return bool(Qop_Pop::TOP_POP()); });
    // Init is called for a newly made manager only; one that exists already keeps its state.
    if (const auto sprites = make_missing(sprite_manager_template)) sprites->Init();
    if (const auto sounds = make_missing(sound_manager_template)) sounds->Init();
    if (const auto numbers = make_missing(img_number_manager_template)) numbers->init();
    if (const auto texts = make_missing(localized_string_template)) texts->Init();
}

void VornUI::init() {
    if (std::exchange(_init_done, true)) return;
    initPages();
    pop_manager->init();
    qd_wall->init();
    WInput::instance()->init(touch_slots);
}

void VornUI::initPages() {
    // Pages may be inactive in the scene, and would be missed without this search option.
    _pages = object().get_all_in_children<VornView>(Search::include_inactive);
    for (const Ref<VornView> page : _pages) page->init();
}

void VornUI::on_update() {
    // Has to come before the pops and pages run, since their buttons read this frame's touches
    // from WInput.
    WInput::instance()->InputUpdate_N_firstState();
    if (!pop_manager->Run() && _cur_page) _cur_page->Run();
}

Ref<VornView> VornUI::SearchPage(VornView::TYPE type) const {
    const Ref<VornView> found = first_where(_pages, [&](Ref<VornView> page) { return has_type(page, type); });
    if (!found) Log::error("[NEED] page : {}", enum_name(type));
    return found;
}

void VornUI::changeCurPage(VornView::TYPE type, int sub_page) {
    // A page may be requested before on_start(), when _pages is still empty and the search would
    // find nothing.
    init();
    _open_sub_page = sub_page;
    if (IsEqualCurOrOpenPage(type)) return;
    _open_page = SearchPage(type);
    _cur_page ? _cur_page->closeNow({this, &VornUI::openPageNow}) : openPageNow();
}

void VornUI::openPageNow() {
    // Empty when SearchPage() found no page of that type; the closed page then stays the current
    // one.
    if (!_open_page) return;
    // The notices of a fight are sent out with the head-up display, so that none lies over the title of a page
    // opened over the stage.
    if (IsEqualCurPage(VornView::TYPE::STAGE) && pop_manager) pop_manager->HideAllNoticeLine();
    // While this runs, _cur_page still names the page being left.
    _open_page->openNow();
    _cur_page = std::exchange(_open_page, nullptr);
    // A sub page is chosen after its page has opened, and -1 means that none was asked for.
    // Resetting it here keeps a request for sub page 2 from carrying over to the next page.
    if (_open_sub_page >= 0) _cur_page->ChangeSubPage(std::exchange(_open_sub_page, -1));
}

// Without a current page the callback is dropped and not called.
void VornUI::closeCurPage(VornView::callbackClosed closed) {
    if (_cur_page) _cur_page->closeNow(std::move(closed));
}

bool VornUI::IsEqualCurPage(VornView::TYPE type) const { return has_type(_cur_page, type); }
bool VornUI::IsEqualCurOrOpenPage(VornView::TYPE type) const {
    return IsEqualCurPage(type) || has_type(_open_page, type);
}

}  // namespace vorn
