#pragma once

#include "game/prelude.h"
#include "game/ui/pops/qop_pop.h"

namespace vorn {

class NormalPlane;
class NoticeLine;
class PunchEffect;
struct Qop_Pop_Result;

struct Qop_Mission_Result : Qop_Pop_Result {
    int coin_result = 0;  // what a key-card mission pays
};

/// The sum of a key-card mission: coins, times blue, divided by red.
class CardNumResult : public Component {
    COMPONENT(CardNumResult, Component)

    Ref<TextMesh> tm_title, tm_coin, tm_blue, tm_red, tm_result, tm_division;
    std::vector<Ref<PunchEffect>> effects;
    FIELDS(tm_title, tm_coin, tm_blue, tm_red, tm_result, tm_division, effects)

    void showNow();
    /// Whether every effect has finished.
    bool Run() const;
};

/// Victory or defeat with the stage's earnings. Reset it, add the lines or the card sum, choose the effect, open it.
class Qop_MissionPop : public Qop_Pop {
    COMPONENT(Qop_MissionPop, Qop_Pop)

    ENUM(SUB_ACT, None, Show_One_by_One, Collect_One_by_One);

    Ref<Object> pivot_icon;
    Ref<Object> go_victory_template;
    Ref<Object> go_defeat_template;
    Ref<Object> pivot_etc;
    Ref<NoticeLine> notice_line_template;
    Ref<Object> pivot_bonus;
    Ref<CardNumResult> cardnum_result_template;
    FIELDS(pivot_icon, go_victory_template, go_defeat_template, pivot_etc, notice_line_template, pivot_bonus,
           cardnum_result_template)

    KIND pop_kind() const override { return KIND::MISSION; }
    void runBackKey() override;
    void resetAll() override;

    void ShowKill(int count);
    void ShowXP(int amount);
    void ShowCoin(int amount);
    void ShowBonusXP(int amount);
    void ShowBonusCoin(int amount);
    void ShowCard(int coin, int blue, int red);
    void showVictoryEff();
    void showDefeatEff();
    void createIcon(const std::string& sprite, float scale);

private:
    void on_opened() override;
    void run_opened() override;
    const Qop_Pop_Result* result() const override { return _ret ? &*_ret : nullptr; }

    void add_line(std::string_view tag, int amount, const std::string& sprite, Ref<Object> pivot);
    void show_line(std::size_t index);
    void show_effect(Ref<Object> effect_template, float effect_y, float lines_y);

    SUB_ACT _sub_act = SUB_ACT::None;
    std::optional<Qop_Mission_Result> _ret;  // absent until a card sum was shown
    Ref<CardNumResult> _card_result;
    std::vector<Ref<NoticeLine>> _notice_list;
    Ref<Object> _cur_eff;
    Ref<NormalPlane> _cur_np_icon;
};

}  // namespace vorn
