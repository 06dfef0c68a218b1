/*
 * Holds mails in a fixed row of slots, where a null slot is free. Posting picks a slot, stamps the
 * mail with its index and the time, and raises Refresh_MailBox so that the page rebuilds its list.
 * Mails flagged for storing also have a key in Prefs, named by slot. loadDiskAll must run first:
 * before it there are no slots, and every post returns null.
 */
#include "game/services/mail/mail_box_manager.h"

#include "engine/storage/prefs.h"

namespace vorn {

REGISTER_COMPONENT(MailBoxManager)

int MailBoxBase::CompareTo(const MailBoxBase* other) const {
    // Null sorts below any mail, and mails with equal times compare as equal.
    if (!other || create_time > other->create_time) return 1;
    return create_time < other->create_time ? -1 : 0;
}

void MailBoxBase::ToParse(std::string_view /*data*/) { Log::error("[NEED] coding!"); }

std::string MailBoxBase::MakeDiskString() const {
    Log::error("[NEED] coding!");
    return {};
}

void MailBoxManager::loadDiskAll() {
    // The limit is an editable field, and a negative one would turn into a huge size in assign.
    // Mails held in memory are dropped here.
    _arr_mail_box.assign(std::max(MAX_MAILBOX, 0), nullptr);
    for (int idx = 0; idx < std::ssize(_arr_mail_box); ++idx) {
        if (!Prefs::has(getKeyMailBox(idx))) continue;
        // Marked as stored, so that deleting it also drops its key.
        _arr_mail_box[idx] = std::make_shared<MailBoxBase>(MailBoxBase{._original_idx = idx, .is_disk_save = true});
        _arr_mail_box[idx]->ToParse(Prefs::get_text(getKeyMailBox(idx)));
        Refresh_MailBox = true;
    }
}

// Slot 3 gives "MailBox-3".
std::string MailBoxManager::getKeyMailBox(int idx) { return fmt::format("{}-{}", TAG_INFO, idx); }

void MailBoxManager::saveDisk(int idx) const {
    if (_arr_mail_box[idx]->is_disk_save) Prefs::set_text(getKeyMailBox(idx), _arr_mail_box[idx]->MakeDiskString());
}

void MailBoxManager::deleteDisk(int idx) const {
    if (_arr_mail_box[idx]->is_disk_save) Prefs::erase(getKeyMailBox(idx));
}

int MailBoxManager::GetUnreadMail() const {
    // Counts occupied slots, as mails carry no read mark: 10 slots with 7 null ones give 3.
    return static_cast<int>(std::ssize(_arr_mail_box) - std::ranges::count(_arr_mail_box, Mail()));
}

MailBoxManager::Mail MailBoxManager::CreateNewMail_UID(bool disk_save, int uid, std::string title, std::string content,
                                                       std::string icon_name, float icon_scale,
                                                       MAIL_ACTION_UID action_uid) {
    return post(GetEmptyIndex_withUID(uid), {.title = std::move(title),
                                             .content = std::move(content),
                                             .icon_name = std::move(icon_name),
                                             .icon_scale = icon_scale,
                                             .uid = uid,
                                             .action_uid = action_uid,
                                             .is_disk_save = disk_save});
}

MailBoxManager::Mail MailBoxManager::CreateNewMail(std::string title) {
    return post(GetEmptyIndex(), {.title = std::move(title)});
}

void MailBoxManager::DeleteMail_UID(int uid) {
    if (const auto idx = find_uid(uid)) DeleteMail(*idx);
}

void MailBoxManager::DeleteMail(const Mail& mail) {
    // A mail that is no longer in the box gives an index equal to the size, and a null one gives
    // the first free slot. The overload below ignores both.
    DeleteMail(static_cast<int>(std::ranges::find(_arr_mail_box, mail) - _arr_mail_box.begin()));
}

void MailBoxManager::DeleteMail(int idx) {
    if (idx < 0 || idx >= std::ssize(_arr_mail_box) || !_arr_mail_box[idx]) return;
    // Must precede the clearing of the slot, since deleteDisk looks at the mail to see whether it
    // has a key.
    deleteDisk(idx);
    _arr_mail_box[idx] = nullptr;
    Refresh_MailBox = true;
}

std::optional<int> MailBoxManager::find_uid(int uid) const {
    for (const Mail& mail : _arr_mail_box) {
        // Every stored mail carries its own slot index, set by post or loadDiskAll, so it can be
        // returned directly. Mails made without a uid have -1, and searching for -1 finds the
        // first of them.
        if (mail && mail->uid == uid) return mail->_original_idx;
    }
    return std::nullopt;
}

std::optional<int> MailBoxManager::GetEmptyIndex_withUID(int uid) const {
    // Reusing the slot is what keeps a single mail for each uid, even when the box is full.
    // Otherwise, with 10 free slots, slot 9 is taken first, while GetEmptyIndex starts at slot 0.
    if (const auto idx = find_uid(uid)) return idx;
    for (int idx = static_cast<int>(_arr_mail_box.size()) - 1; idx >= 0; --idx) {
        if (!_arr_mail_box[idx]) return idx;
    }
    return std::nullopt;
}

std::optional<int> MailBoxManager::GetEmptyIndex() const {
    const auto slot = std::ranges::find(_arr_mail_box, Mail());
    if (slot == _arr_mail_box.end()) return std::nullopt;
    return static_cast<int>(slot - _arr_mail_box.begin());
}

MailBoxManager::Mail MailBoxManager::post(std::optional<int> idx, MailBoxBase mail) {
    if (!idx) return nullptr;
    mail._original_idx = *idx;
    mail.create_time = WallClock::now_ms();
    Refresh_MailBox = true;
    // A new object takes the slot instead of the old one being overwritten, so a card still
    // holding the old mail keeps its text.
    _arr_mail_box[*idx] = std::make_shared<MailBoxBase>(std::move(mail));
    // Has to follow the assignment, because saveDisk reads the mail from its slot.
    saveDisk(*idx);
    return _arr_mail_box[*idx];
}

}  // namespace vorn
