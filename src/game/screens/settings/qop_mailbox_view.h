#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class GridVerticalScrollView;
struct MailBoxBase;
class NormalPlane;
class ScissorScrollSetting;

class MailCard : public JustBtn {
    COMPONENT(MailCard, JustBtn)

    Ref<Object> pivot_icon;
    Ref<TextMesh> title, content, tm_shortcut;
    FIELDS(pivot_icon, title, content, tm_shortcut)

    const std::shared_ptr<MailBoxBase>& mail_info() const { return _mail_info; }
    void initCard(Ref<Camera> camera, int layer, std::shared_ptr<MailBoxBase> mail);
    void CreateIcon();

private:
    std::shared_ptr<MailBoxBase> _mail_info;  // shared, as the mailbox may replace a mail that is on show
    Ref<NormalPlane> _icon;
};

/// Lists the mails. A tap leads to where a mail's advice can be followed; a mail that leads nowhere is deleted by it.
class Qop_MailboxView : public MenuPage {
    COMPONENT(Qop_MailboxView, MenuPage)

    Ref<MailCard> card_template;
    Ref<GridVerticalScrollView> scroll_view;
    Ref<ScissorScrollSetting> scissor_setting;
    Ref<TextMesh> tm_no_mail;
    FIELDS(card_template, scroll_view, scissor_setting, tm_no_mail)

    TYPE view_type() const override { return TYPE::MAILBOX; }
    /// Rebuilds the list, if the mailbox has changed.
    void refreshMailBox();

private:
    void set_up() override;
    void refresh_on_open() override { refreshMailBox(); }
    void run_opening() override { _act = ACT::OPENED; }
    void runOpened() override;

    Ref<MailCard> createCard(std::shared_ptr<MailBoxBase> mail);
    void thisCardClicked(Ref<MailCard> card);

    std::vector<Ref<MailCard>> _card_list;
};

}  // namespace vorn
