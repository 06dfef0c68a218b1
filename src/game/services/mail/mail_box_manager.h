#pragma once

#include "game/prelude.h"

namespace vorn {

/// What tapping a mail does.
NAMESPACE_ENUM(MAIL_ACTION_UID, None = -1, GOTO_SKILL = 100, GOTO_BUY_BULLET_PISTOL = 1000,
               GOTO_BUY_BULLET_ASSULT_RIFLE, GOTO_BUY_BULLET_SHOTGUN, GOTO_WEAPON = 2000, GOTO_ACQUIRE_WEAPON,
               GOTO_DARK_PORTAL = 3000, GOTO_TREASURE_DG);

/// One mail of advice. A card may still show one that the mailbox has replaced, so it is shared.
struct MailBoxBase {
    ENUM(OK_STYLE, JustRead, Shortcut);
    using callbackOK = Callback<void()>;

    int _original_idx = -1;    // its slot
    double create_time = 0.0;  // Unix milliseconds
    std::string title;         // localized, like the content
    std::string content;
    std::string icon_name;
    float icon_scale = 1.f;
    int uid = -1;  // the kind of advice; the mailbox holds one mail of each
    MAIL_ACTION_UID action_uid = MAIL_ACTION_UID::None;
    bool is_disk_save = false;
    OK_STYLE ok_style = OK_STYLE::JustRead;
    callbackOK callback_ok_func;

    /// The later mail is the greater, and any mail is greater than none.
    int CompareTo(const MailBoxBase* other) const;
    /// A stored mail has no text form yet: one read back keeps only its slot.
    void ToParse(std::string_view data);
    std::string MakeDiskString() const;
};

/// The mailbox. Mails live in memory: the lobby posts them again at every start, and none asks to be stored.
class MailBoxManager : public Component {
    COMPONENT(MailBoxManager, Component)

    using Mail = std::shared_ptr<MailBoxBase>;

    static constexpr std::string_view TAG_INFO = "MailBox";

    /// Set by every change, and cleared by the mailbox page when it has rebuilt its list.
    static inline bool Refresh_MailBox = true;

    int MAX_MAILBOX = 10;
    FIELDS(MAX_MAILBOX)

    /// Makes the slots, and fills those that hold a stored mail.
    void loadDiskAll();
    /// An empty slot is null. New advice fills them from the last one down.
    const std::vector<Mail>& arr_mail_box() const { return _arr_mail_box; }
    int GetUnreadMail() const;

    /// Replaces the mail of the same uid. Null when no slot is free.
    Mail CreateNewMail_UID(bool disk_save, int uid, std::string title, std::string content, std::string icon_name,
                           float icon_scale, MAIL_ACTION_UID action_uid);
    Mail CreateNewMail(std::string title);
    void DeleteMail_UID(int uid);
    void DeleteMail(const Mail& mail);
    void DeleteMail(int idx);

private:
    std::optional<int> find_uid(int uid) const;
    std::optional<int> GetEmptyIndex_withUID(int uid) const;
    std::optional<int> GetEmptyIndex() const;
    Mail post(std::optional<int> idx, MailBoxBase mail);
    static std::string getKeyMailBox(int idx);
    void saveDisk(int idx) const;
    void deleteDisk(int idx) const;

    std::vector<Mail> _arr_mail_box;
};

}  // namespace vorn
