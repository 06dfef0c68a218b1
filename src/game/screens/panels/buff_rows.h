#pragma once

#include "game/combat/progression/vorn_buff.h"
#include "game/prelude.h"
#include "game/screens/common/sliding_panel.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class UIImageSelector;

/// A buff's icon, lit while the buff runs.
class BuffCard : public JustBtn {
    COMPONENT(BuffCard, JustBtn)

    Ref<Object> pivot_icon;
    Ref<UIImageSelector> icon_selector;  // the card fills its first two entries
    FIELDS(pivot_icon, icon_selector)

    Ref<VornBuff> buff() const { return _buff; }
    void initCard(VornBuff::KIND kind, Ref<Camera> camera);
    void refreshNow();
    void showOffNotice();
    void showInformation();

private:
    Ref<VornBuff> _buff;
};

class BuffRow : public SlidingPanel {
    COMPONENT(BuffRow, SlidingPanel)

    static constexpr float WIDTH = .7f;

    Ref<BuffCard> card_template;
    std::vector<VornBuff::KIND> buf_kind_order;
    FIELDS(card_template, buf_kind_order)

    /// Makes the cards; false when they are already there.
    virtual bool init();
    void openNow();

protected:
    std::vector<Ref<BuffCard>> _arr_card;

private:
    bool _init_flag = false;
};

/// The lobby's row, with the button to the buff page.
class QopmyBuff : public BuffRow {
    COMPONENT(QopmyBuff, BuffRow)

    Ref<JustBtn> buy_btn;  // optional
    FIELDS(buy_btn)

    bool init() override;
    /// Whether the button was tapped.
    bool Run();
    void gotoBuyBuffPage();
};

/// The row of the head-up display. It is what runs the buffs down, so they last only while a stage is being played.
class QopmyBuffStage : public BuffRow {
    COMPONENT(QopmyBuffStage, BuffRow)

    void Run(float seconds);
};

}  // namespace vorn
