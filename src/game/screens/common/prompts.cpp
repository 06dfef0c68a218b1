/*
 * Fills the scene's shared pops and opens them. A pop for a question, notice or reward is looked
 * up by kind, reset, filled and only then opened, since one object serves many messages in turn.
 * Where the pop is missing, notices and rewards still run their callback, whereas a question is
 * dropped and counts as not accepted. Payment checks the whole price before anything is taken, and
 * names what is lacking in a line instead of a pop.
 */
#include "game/screens/common/prompts.h"

#include "game/combat/items/vorn_item.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_buy_dialog.h"
#include "game/services/saves/file_io.h"
#include "game/ui/pops/message_pop.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/pops/qop_got_pop.h"
#include "game/ui/pops/qop_just_notice_pop.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

// An icon brings its text along even when that is empty; with neither, the title is left
// untouched, so the caller must have cleared it.
void set_heading(Ref<IconTitlePop> pop, const Heading& heading) {
    if (heading.icon) {
        pop->setTitle(heading.icon->sprite, heading.icon->scale, heading.text);
    } else if (!heading.text.empty()) {
        pop->setTitle(heading.text);
    }
}

// Gives an empty reference when the scene has no such pop or when it is not a `Qop_Dialog`;
// callers test for that before they add anything.
Ref<Qop_Dialog> fill_dialog(Qop_Pop::KIND kind, const Heading& heading, const std::string& question) {
    const Ref<Qop_Dialog> dialog = fresh_pop(kind).as<Qop_Dialog>();
    if (!dialog) return nullptr;
    dialog->setTitle("");  // a reset leaves the last question's icon, and this removes it
    set_heading(dialog, heading);
    dialog->setInfoText(question);
    return dialog;
}

// Adapts a plain action to a pop's callback; the result is dropped, so the action runs however the
// pop was closed.
Qop_Pop::callbackClosed when_closed(Action action) {
    return Qop_Pop::callbackClosed::unowned([action](const Qop_Pop_Result*) { action(); });
}

}  // namespace

Ref<Qop_Pop> fresh_pop(Qop_Pop::KIND kind) {
    const Ref<Qop_Pop> pop = pop_manager()->SearchPop(kind);
    // The reset hits the shared pop itself, so whatever an earlier caller had filled in but not
    // yet shown is lost.
    if (pop) pop->resetAll();
    return pop;
}

Ref<Qop_JustNoticePop> fill_notice(const Heading& heading, const std::string& info) {
    const Ref<Qop_JustNoticePop> pop = fresh_pop(Qop_Pop::KIND::JUST_NOTICE).as<Qop_JustNoticePop>();
    if (!pop) return nullptr;
    set_heading(pop, heading);
    // An empty info leaves the text as the reset left it.
    if (!info.empty()) pop->setInfoText(info);
    return pop;
}

void show_notice(const Heading& heading, const std::string& info, Action closed) {
    // A scene without the pop has said so in the log; what waits for the pop goes on.
    const Ref<Qop_JustNoticePop> pop = fill_notice(heading, info);
    if (!pop) return closed();
    pop->openNow(when_closed(std::move(closed)));
}

void refuse_with_notice(const Heading& heading, const std::string& info, Action closed) {
    play_sound(SoundFx::KIND::fail);
    show_notice(heading, info, std::move(closed));
}

void refuse_with_line(const Icon& icon, const std::string& text) {
    pop_manager()->ShowNoticeLine(icon.sprite, icon.scale, text);
    play_sound(SoundFx::KIND::fail);
}

void refuse_as_failed(float icon_scale) { refuse_with_line({QvDef::red_alert, icon_scale}, localized("FAILED")); }

void refuse_for_lack_of(VornItem::KIND wealth) {
    // The picture comes from the item table, so the line shows the same sprite as the item's
    // thumb, at the default scale of `Icon`.
    const auto refuse = [wealth](const std::string& text) {
        refuse_with_line({hub()->searchItemInfo(wealth)->thumb_sprite_name()}, text);
    };
    switch (wealth) {
        case VornItem::KIND::COIN: return refuse(QvDef::NOT_ENOUGH_COIN);
        case VornItem::KIND::GEM: return refuse(QvDef::NOT_ENOUGH_GEM);
        case VornItem::KIND::XP: return refuse(QvDef::NEED_XP);
        // Other kinds only leave a warning in the log: the player gets neither a line nor a sound.
        default: return log_unhandled(wealth);
    }
}

bool try_to_pay(const std::vector<ItemNeed>& price) {
    // UNKNOWN means that nothing is lacking. Only the one kind returned here is named to the
    // player, even if more are short.
    const VornItem::KIND lacking = hub()->DoYouHaveNeed(price);
    if (lacking != VornItem::KIND::UNKNOWN) {
        refuse_for_lack_of(lacking);
        return false;
    }
    // The answer of the payment itself is passed on, so a caller should hand over goods only on
    // true.
    return DontDestroyRes::PayNow(price);
}

void open_dialog(Ref<Qop_Dialog> dialog, Qop_Dialog::OK_KIND look, Action accepted) {
    // Unlike `show_notice`, this does not run the action when there is no dialog, as that would
    // count as a consent the player never gave.
    if (!dialog) return;
    dialog->show_ok(look);
    dialog->openNow(Qop_Pop::callbackClosed::unowned([accepted](const Qop_Pop_Result* result) {
        // Closing the dialog in another way than by accepting it runs nothing; callers are not
        // told of a refusal.
        if (Qop_Dialog_Result::accepted(result)) accepted();
    }));
}

void ask(const Heading& heading, const std::string& question, Action accepted, Qop_Dialog::OK_KIND look) {
    open_dialog(fill_dialog(Qop_Pop::KIND::DIALOG, heading, question), look, std::move(accepted));
}

void ask_to_pay(const Heading& heading, const std::string& question, const std::vector<ItemNeed>& price,
                Action accepted, const Goods& goods) {
    // Two casts must succeed, to the dialog and then to the buying dialog; if either fails, no
    // question is put and nothing is accepted.
    const Ref<Qop_BuyDialog> dialog = fill_dialog(Qop_Pop::KIND::BUY_DIALOG, heading, question).as<Qop_BuyDialog>();
    if (!dialog) return;
    // With an item, the price is set beside what it buys and how many; without one, `quantity` is
    // ignored and the price stands alone.
    if (goods.item) {
        dialog->setPriceHorizontal(price, goods.item, goods.quantity);
    } else {
        dialog->setPriceVertical(price);
    }
    open_dialog(dialog, Qop_Dialog::OK_KIND::Check, std::move(accepted));
}

void show_reward(const std::string& title, const std::string& info, const Icon& icon, Action closed,
                 std::optional<int> level) {
    // Saved before the pop is looked up, so the reward is written even in a scene that cannot show
    // it.
    FileIO::SaveThrough();  // what the player is shown as got
    const Ref<Qop_GotPop> pop = fresh_pop(Qop_Pop::KIND::GOT).as<Qop_GotPop>();
    if (!pop) return closed();
    if (!title.empty()) pop->setTitle(title);
    pop->setInfoText(info);
    pop->createIcon(icon.sprite, icon.scale);
    // Level 0 would also arm the effect, as the test is for a value being present and not for its
    // size.
    if (level) pop->showLevelUpEff(*level);
    pop->openNow(when_closed(std::move(closed)));
}

void open_waiting_pop() {
    // Opened without a reset and without a callback; a scene that has no such pop is passed over.
    if (const Ref<Qop_Pop> pop = pop_manager()->SearchPop(Qop_Pop::KIND::WAITING)) pop->openNow(nullptr);
}

void close_waiting_pop() {
    if (const Ref<Qop_Pop> pop = pop_manager()->SearchPop(Qop_Pop::KIND::WAITING)) pop->closeNow();
}

}  // namespace vorn
