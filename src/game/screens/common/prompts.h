#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/pops/qop_pop.h"

namespace vorn {

struct ItemNeed;
class Qop_JustNoticePop;

// The questions, offers and refusals that the screens put to the player, each in one place.

struct Icon {
    std::string sprite;
    float scale = .01f;
};

/// The heading of a pop. Without text and icon the pop has none.
struct Heading {
    std::string text = {};
    std::optional<Icon> icon = {};
};

/// What a price buys, where that is a number of items.
struct Goods {
    Ref<VornItem> item = {};
    int quantity = 0;
};

using Action = Callback<void()>;

/// The scene's pop of that kind, reset for a new filling; empty when the scene has none.
Ref<Qop_Pop> fresh_pop(Qop_Pop::KIND kind);

/// Ready to be opened, for a caller that has more to add.
Ref<Qop_JustNoticePop> fill_notice(const Heading& heading, const std::string& info);
void show_notice(const Heading& heading, const std::string& info, Action closed = {});

// Each refusal plays the sound of failure.
void refuse_with_notice(const Heading& heading, const std::string& info, Action closed = {});
void refuse_with_line(const Icon& icon, const std::string& text);
void refuse_as_failed(float icon_scale = .005f);
void refuse_for_lack_of(VornItem::KIND wealth);

/// Pays the whole price, or says what is short and pays nothing.
bool try_to_pay(const std::vector<ItemNeed>& price);

/// Nothing happens without a dialog.
void open_dialog(Ref<Qop_Dialog> dialog, Qop_Dialog::OK_KIND look, Action accepted);
void ask(const Heading& heading, const std::string& question, Action accepted,
         Qop_Dialog::OK_KIND look = Qop_Dialog::OK_KIND::Check);
void ask_to_pay(const Heading& heading, const std::string& question, const std::vector<ItemNeed>& price,
                Action accepted, const Goods& goods = {});

/// `level` arms the level-up effect.
void show_reward(const std::string& title, const std::string& info, const Icon& icon, Action closed = {},
                 std::optional<int> level = {});

void open_waiting_pop();
void close_waiting_pop();

}  // namespace vorn
