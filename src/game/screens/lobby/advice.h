#pragma once

#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"
#include "game/services/mail/mail_box_manager.h"

namespace vorn {

struct Icon;
class QopTopR;
class ToolTip;
class ToolTipManager;
class VornWeapon;

/// Turns the rater's results into advice, for a player whose next stage has the given level.
class Advice {
public:
    static constexpr int MAIL_UID_WEAPON = 101;
    static constexpr int MAIL_UID_SKILL = 102;
    static constexpr int MAIL_UID_DUNGEON = 103;
    static constexpr int MAIL_UID_BULLET = 104;

    Advice(Ref<ToolTipManager> rater, Ref<QopTopR> menu, int stage_level);

    /// Posts one mail for each topic on which there is advice, and withdraws the others.
    void post_mails();
    /// Replaces, updates or removes `tooltip`.
    void show_tooltip(Ref<ToolTip>& tooltip, Ref<Object> pivot) const;

private:
    struct Tip {
        Ref<ToolTip> card_template;
        std::string text;
    };

    bool is_weapon_behind() const;
    Ref<VornSkill> urgent_skill() const;
    void post_for_weak_weapon();
    void post_for_ammunition();
    void post_new_weapon(Ref<VornWeapon> weapon);
    void post_level_up(VornSkill::KIND skill);
    void post_dark_portal();
    void post_treasure();
    /// Nothing happens when the topic already has its mail.
    void post(int uid, const std::string& title, const std::string& content, const Icon& icon, MAIL_ACTION_UID action);

    std::optional<Tip> choose_tip() const;
    Tip tip_for_weak_weapon() const;
    Tip skill_tip(VornSkill::KIND skill) const;
    Tip dark_portal_tip() const;
    Tip treasure_tip() const;

    Ref<ToolTipManager> _rater;
    Ref<VornWeapon> _best_weapon;
    int _stage_level;
    bool _is_dark_portal_open;
    bool _is_treasure_open;
    std::vector<int> _free_uids{MAIL_UID_WEAPON, MAIL_UID_SKILL, MAIL_UID_DUNGEON, MAIL_UID_BULLET};
};

}  // namespace vorn
