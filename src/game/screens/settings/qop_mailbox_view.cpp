/*
 * Shows the mailbox as a scrolling list of cards and turns a tap on a card into a jump to a menu
 * page, the start of a run or the removal of its mail. The static Refresh_MailBox flag controls
 * the rebuilding: while it is down, the list stays as it is. The cards on show are kept in one
 * list, which serves both the search for a tapped card and the clean-up before the next rebuild.
 */
#include "game/screens/settings/qop_mailbox_view.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/services/mail/mail_box_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/scroll/grid_scroll_view.h"
#include "game/ui/scroll/scissor.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(MailCard)
REGISTER_COMPONENT(Qop_MailboxView)

void MailCard::initCard(Ref<Camera> camera, int layer, std::shared_ptr<MailBoxBase> mail) {
    object().set_layer_recursively(layer);
    init(camera);
    // The mail has to be stored before the texts and CreateIcon, which read it from the member.
    _mail_info = std::move(mail);
    title->text = _mail_info->title;
    content->text = _mail_info->content;
    tm_shortcut->text = QvDef::SHORTCUT;
    CreateIcon();
}

void MailCard::CreateIcon() { attach_icon(_icon, _mail_info->icon_name, pivot_icon, _mail_info->icon_scale); }

void Qop_MailboxView::set_up() {
    scissor_setting->SetSissorScrollView();
    scroll_view->mother_control = true;
    scroll_view->ChageLimitHeight(scissor_setting->GetLimitBottom_scroll_view(),
                                  scissor_setting->GetLimitTop_scroll_view());
    // The flag outlives the scene, and the cards do not.
    MailBoxManager::Refresh_MailBox = true;
}

void Qop_MailboxView::refreshMailBox() {
    if (!std::exchange(MailBoxManager::Refresh_MailBox, false)) return;
    // The old cards and the scroll view's state go first, as the new rows are added to the tail.
    discard_all(_card_list);
    scroll_view->resetAll();

    const std::vector<MailBoxManager::Mail>& slots = hub()->mailbox_manager->arr_mail_box();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Empty slots get no card, but the others keep their slot number as row name: with slots 0
        // and 2 filled, the rows are "0" and "2".
        if (!slots[slot]) continue;
        _card_list.push_back(createCard(slots[slot]));
        scroll_view->addToTail(std::to_string(slot), _card_list.back()->object());
    }
    tm_no_mail->text = _card_list.empty() ? localized("NO_MAIL") : "";
}

Ref<MailCard> Qop_MailboxView::createCard(std::shared_ptr<MailBoxBase> mail) {
    const Ref<MailCard> card = make_part(card_template, scroll_view->object());
    // The name must be taken before initCard, because the mail pointer is moved away there and is
    // null afterwards.
    card->object().set_name("mail_" + enum_name(mail->action_uid));
    card->initCard(scissor_setting->scroll_view_cam, role_layer(EnvInfo::SCROLL), std::move(mail));
    return card;
}

void Qop_MailboxView::runOpened() {
    scroll_view->run();
    // During a drag neither the cards nor the base class get a turn, so scrolling does not open a
    // mail.
    if (scroll_view->is_dragging()) return;
    // A tap ends the step here, since handling it may discard the cards or leave the page.
    if (const Ref<MailCard> card = first_released(_card_list)) return thisCardClicked(card);
    Super::runOpened();
}

void Qop_MailboxView::thisCardClicked(Ref<MailCard> card) {
    // The ammunition mails open the same page as GOTO_WEAPON but pass the weapon family along as a
    // number.
    const auto open_ammunition = [](VornWeapon::WK_KIND family) { open_toolbox(TYPE::WEAPON_TOP, to_int(family)); };
    const auto start_run = [](VornTop::State run) {
        play_sound(SoundFx::KIND::Toolbox_open);
        leave_page_for(run);
    };
    switch (card->mail_info()->action_uid) {
        case MAIL_ACTION_UID::GOTO_SKILL:
        case MAIL_ACTION_UID::GOTO_ACQUIRE_WEAPON: return open_toolbox(TYPE::SKILL);
        case MAIL_ACTION_UID::GOTO_BUY_BULLET_PISTOL: return open_ammunition(VornWeapon::WK_KIND::WK_PISTOL);
        case MAIL_ACTION_UID::GOTO_BUY_BULLET_ASSULT_RIFLE:
            return open_ammunition(VornWeapon::WK_KIND::WK_ASSULT_RIFLE);
        case MAIL_ACTION_UID::GOTO_BUY_BULLET_SHOTGUN: return open_ammunition(VornWeapon::WK_KIND::WK_SHOTGUN);
        case MAIL_ACTION_UID::GOTO_WEAPON: return open_toolbox(TYPE::WEAPON_TOP);
        case MAIL_ACTION_UID::GOTO_DARK_PORTAL: return start_run(VornTop::State::READY_Unlimit);
        case MAIL_ACTION_UID::GOTO_TREASURE_DG: return start_run(VornTop::State::READY_Treasure);
        // The rebuild after the deletion still depends on Refresh_MailBox being up.
        case MAIL_ACTION_UID::None: hub()->mailbox_manager->DeleteMail(card->mail_info()); return refreshMailBox();
    }
    // Each case above returns, so only an action without a case gets here.
    log_unhandled(card->mail_info()->action_uid, "[NEED] coding : ");
}

}  // namespace vorn
