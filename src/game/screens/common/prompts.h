#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"

namespace vorn {

// The questions, offers and refusals that the screens put to the player, each in one place.

inline constexpr float wealth_icon_scale = .01f;

struct Icon {
    std::string sprite;
    float scale = .01f;
};

/// The heading of a pop. Without text and icon the pop has none.
struct Heading {
    std::string text = {};
    std::optional<Icon> icon = {};
};

using Action = Callback<void()>;

/// The scene's pop of that kind, reset for a new filling; empty when the scene has none.
Ref<Qop_Pop> fresh_pop(Qop_Pop::KIND kind);

void show_notice(const Heading& heading, const std::string& info, Action closed = {});
/// A notice with the sound of failure.
void refuse_with_notice(const Heading& heading, const std::string& info, Action closed = {});
/// A toast line with the sound of failure.
void refuse_with_line(const Icon& icon, const std::string& text);
/// Says that coins, gems or experience are short.
void refuse_for_lack_of(VornItem::KIND wealth);
/// Whether the player holds the whole price; if not, says what is short.
bool check_price(const std::vector<QvDef::NEED>& price);

void open_dialog(Ref<Qop_Dialog> dialog, Qop_Dialog::OK_KIND look, Action accepted);
void ask(const Heading& heading, const std::string& question, Action accepted,
         Qop_Dialog::OK_KIND look = Qop_Dialog::OK_KIND::Check);
void ask_to_pay(const Heading& heading, const std::string& question, const std::vector<QvDef::NEED>& price,
                Action accepted);

/// `level` arms the level-up effect.
void show_reward(const std::string& title, const std::string& info, const Icon& icon, Action closed = {},
                 std::optional<int> level = {});

void open_waiting_pop();
void close_waiting_pop();

}  // namespace vorn
