/*
 * Checks what the game tells a player who is away or returning: the reminder set when the game
 * loses focus, the mails in the mailbox, and the notice about a damaged store. The tests act
 * through focus changes and manager calls, then compare the notification list, the mailbox slots
 * and the keys in `Prefs`. `Prefs` and `MailBoxManager::Refresh_MailBox` are static state, so the
 * flag is cleared before the calls whose effect on it is checked.
 */
#include "engine/loop.h"
#include "engine/storage/disk.h"
#include "game/services/mail/mail_box_manager.h"
#include "game/services/notifications/vorn_noti.h"
#include "support/lobby_test.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using namespace std::chrono;
using MessagesTest = LobbyTest;

TEST_F(MessagesTest, TheReminderFallsOnAWeekdayEveningOrAtTheWeekend) {
    const auto at = [](int day, minutes time) -> local_seconds { return local_days(2023y / October / day) + time; };
    // From Sunday 09:00 the reminder falls on Tuesday 19:00, but from Wednesday 00:00 it passes
    // over Friday to Saturday 19:00. The Friday rows probe the edges of the weekend hours: 11:59
    // gives 10:00 the next day, 12:30 gives 13:00, 21:59 is kept to the minute, and 22:00 falls
    // back to 21:00.
    const std::pair<local_seconds, local_seconds> cases[] = {// the 1st is a Sunday
                                                             {at(1, 9h), at(3, 19h)},
                                                             {at(3, 23h), at(5, 19h)},
                                                             {at(4, 0h), at(7, 19h)},
                                                             {at(5, 15h), at(7, 10h)},
                                                             {at(6, 11h + 59min), at(7, 10h)},
                                                             {at(6, 12h + 30min), at(7, 13h)},
                                                             {at(6, 21h + 59min), at(7, 21h + 59min)},
                                                             {at(6, 22h), at(7, 21h)},
                                                             {at(7, 13h + 5min), at(8, 13h + 5min)},
                                                             {at(7, 22h + 30min), at(10, 19h)}};
    for (const auto& [now, reminder] : cases) EXPECT_EQ(VornNoti::reminder_time(now), reminder);
}

TEST_F(MessagesTest, LeavingSchedulesOneReminderAndReturningOrMutingTakesItBack) {
    open_lobby();
    // Bound by reference to the live list, so the later checks see what each focus change adds or
    // removes without asking again.
    const auto& schedule = Services::notifications().notifications();
    set_focus(false);
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(schedule[0].delivery_time, local_days(2023y / November / 18) + 19h);
    EXPECT_FALSE(schedule[0].title.empty() || schedule[0].body.empty());
    EXPECT_EQ(Prefs::get_int("vorn_noti_play"), schedule[0].id);
    set_focus(true);
    EXPECT_TRUE(schedule.empty());
    EXPECT_FALSE(Prefs::has("vorn_noti_play"));

    // Leaving schedules a reminder before the mute, so the final check covers both that one being
    // taken back and no new one being made.
    set_focus(false);
    hub().noti_inst->MuteNotice(true);
    set_focus(true);
    set_focus(false);
    EXPECT_TRUE(schedule.empty());
    EXPECT_EQ(Prefs::get_int("[MuteNotice]"), 1);
}

TEST_F(MessagesTest, TheMailboxHoldsOneMailOfEachAdviceFromTheLastSlotDown) {
    const auto mailbox = make<MailBoxManager>("MailBoxManager: {MAX_MAILBOX: 2}");
    mailbox->loadDiskAll();
    const auto post = [&](int uid) {
        const auto mail = mailbox->CreateNewMail_UID(false, uid, "", "", "", 1.f, MAIL_ACTION_UID::None);
        return mail ? mail->_original_idx : -1;
    };
    // A braced list evaluates its calls from left to right, which the expected slots rely on. With
    // two slots, 101 takes slot 1 and 102 slot 0; the second 101 gets slot 1 again instead of a
    // new one, and 103 finds no room and yields null, read here as -1.
    EXPECT_EQ((std::vector{post(101), post(102), post(101), post(103)}), (std::vector{1, 0, 1, -1}));

    MailBoxManager::Refresh_MailBox = false;
    mailbox->DeleteMail_UID(103);
    EXPECT_FALSE(MailBoxManager::Refresh_MailBox);
    mailbox->DeleteMail_UID(101);
    EXPECT_TRUE(MailBoxManager::Refresh_MailBox);
    EXPECT_EQ(mailbox->GetUnreadMail(), 1);
}

TEST_F(MessagesTest, AStoredMailKeepsOnlyItsSlotUntilItIsDeleted) {
    const auto mailbox = make<MailBoxManager>("MailBoxManager: {MAX_MAILBOX: 3}");
    mailbox->loadDiskAll();
    mailbox->CreateNewMail_UID(true, 101, "title", "", "", 1.f, MAIL_ACTION_UID::GOTO_SKILL);
    mailbox->CreateNewMail_UID(false, 102, "title", "", "", 1.f, MAIL_ACTION_UID::GOTO_SKILL);
    EXPECT_EQ(Prefs::all(), (Prefs::Values{{"MailBox-2", ""}}));

    MailBoxManager::Refresh_MailBox = false;
    // Reading the disk again drops mail 102, which was created with `false` and so left no key.
    // Mail 101 comes back in slot 2, the number in its key, but without its `GOTO_SKILL` action.
    mailbox->loadDiskAll();
    EXPECT_TRUE(MailBoxManager::Refresh_MailBox);
    EXPECT_EQ(mailbox->GetUnreadMail(), 1);
    EXPECT_EQ(mailbox->arr_mail_box()[2]->action_uid, MAIL_ACTION_UID::None);
    mailbox->DeleteMail(2);
    EXPECT_TRUE(Prefs::all().empty());
}

TEST_F(MessagesTest, ThePlayerIsToldOfADamagedStore) {
    const TemporaryFolder folder;
    replace_file(folder / "prefs.db", "damaged");
    // The damaged file has to be in place before the store opens, and the store has to be open
    // before the lobby, which shows the notice.
    Prefs::open(folder.path());
    open_lobby();
    EXPECT_TRUE(shows(Qop_Pop::KIND::JUST_NOTICE));
    dismiss_pop();
    EXPECT_FALSE(Qop_Pop::TOP_POP());
    Prefs::close();
}

}  // namespace
}  // namespace vorn
