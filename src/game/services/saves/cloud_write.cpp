/*
 * CloudAdaptor passes each request to one chosen writer, provided that writer's act is NONE, and
 * leaves the caller's callback in the writer beforehand. CloudZentu carries requests out on Prefs
 * and calls back before its own call returns. setUse has to come first, since without a writer
 * each request returns false. Writes can also go to a mirror, while reads ask the chosen writer
 * alone.
 */
#include "game/services/saves/cloud_write.h"

#include "engine/storage/prefs.h"
#include "game/services/lasting_object.h"

namespace vorn {
namespace {

template <class Writer>
Ref<Writer> make_writer() {
    const auto writer = make_lasting<Writer>(Writer::static_type().name());
    // The platform type and kind stay UNKNOWN until init() sets them.
    writer->init();
    return writer;
}

}  // namespace

REGISTER_COMPONENT(CloudWrite)
REGISTER_COMPONENT(CloudZentu)
REGISTER_COMPONENT(CloudSnapshot)
REGISTER_COMPONENT(CloudApple)
REGISTER_COMPONENT(CloudAdaptor)

void CloudWrite::setInfo(PlatformSetting::TYPE platform_type, KIND kind) {
    _platform_type = platform_type;
    _kind = kind;
}

// The tag and result are set before the callback runs, so the callback can read them from the
// writer. The act stays at NONE, because the work is over by the time this returns.
bool CloudZentu::answer_write(const std::string& tag) {
    setCurTag(tag);
    result = RESULT::SUCCESS;
    callback_write_finish(true, tag);
    return true;
}

// A tag that does not exist still gets its callback, with whatever Prefs returned for it, and the
// call still returns true. Only `result`, as NO_EXIST_TAG, tells the two cases apart.
template <class T>
bool CloudZentu::answer_read(const delegateReadFinish<T>& callback, const std::string& tag, T value) {
    setCurTag(tag);
    result = Prefs::has(tag) ? RESULT::SUCCESS : RESULT::NO_EXIST_TAG;
    callback(tag, std::move(value));
    return true;
}

bool CloudZentu::tryWriteItg(const std::string& tag, int value) {
    Prefs::set_int(tag, value);
    return answer_write(tag);
}

bool CloudZentu::tryWriteFlt(const std::string& tag, float value) {
    Prefs::set_float(tag, value);
    return answer_write(tag);
}

bool CloudZentu::tryWriteStr(const std::string& tag, const std::string& value) {
    Prefs::set_text(tag, value);
    return answer_write(tag);
}

bool CloudZentu::tryReadItg(const std::string& tag) {
    return answer_read(callback_read_itg_finish, tag, Prefs::get_int(tag));
}
bool CloudZentu::tryReadFlt(const std::string& tag) {
    return answer_read(callback_read_flt_finish, tag, Prefs::get_float(tag));
}
bool CloudZentu::tryReadStr(const std::string& tag) {
    return answer_read(callback_read_str_finish, tag, Prefs::get_text(tag));
}

Ref<CloudAdaptor> CloudAdaptor::Instance() { return find_or_make_lasting(_instance); }

// Kinds without a case of their own leave the current writers in place.
void CloudAdaptor::setUse(CloudWrite::KIND kind, bool is_use_zentu_player) {
    switch (kind) {
        case CloudWrite::KIND::GOOGLE_SNAP_SHOT:
            cur_player = make_writer<CloudSnapshot>();
            _is_use_zentu_player = is_use_zentu_player;
            // With the mirror switched off, an earlier one may remain in zentu_player, but write()
            // checks the flag and passes it by.
            if (_is_use_zentu_player) zentu_player = make_writer<CloudZentu>();
            break;
        case CloudWrite::KIND::IOS_PLAYER:
        case CloudWrite::KIND::ZENTU_PLAYER:
            cur_player = make_writer<CloudZentu>();
            // The chosen writer already stores to Prefs here, so a mirror would write each value
            // twice. The argument is ignored for these kinds.
            _is_use_zentu_player = false;
            break;
        default: break;
    }
}

bool CloudAdaptor::is_writer_free() {
    if (!cur_player) return false;
    const bool is_free = cur_player->act() == CloudWrite::ACT::NONE;
    // The reason for a refusal is left on the writer, as its `result`. With no writer at all there
    // is only the false.
    if (!is_free) cur_player->result = CloudWrite::RESULT::BUSY;
    return is_free;
}

bool CloudAdaptor::write(CloudWrite::delegateWriteFinish callback, const std::function<bool(CloudWrite&)>& request) {
    // Checking before the mirror is used means that a refused write reaches neither writer.
    if (!is_writer_free()) return false;
    // The mirror is not given the caller's callback and its answer is dropped, so a false from
    // this method does not mean that the mirror kept nothing.
    if (_is_use_zentu_player && zentu_player) request(*zentu_player);
    // This must precede the request, since CloudZentu calls back from inside it.
    cur_player->callback_write_finish = callback;
    return request(*cur_player);
}

bool CloudAdaptor::tryWriteItg(const std::string& tag, int value, CloudWrite::delegateWriteFinish callback) {
    // Capturing by reference works because write() runs the request before it returns and does not
    // keep it.
    return write(callback, [&](CloudWrite& writer) { return writer.tryWriteItg(tag, value); });
}

bool CloudAdaptor::tryWriteFlt(const std::string& tag, float value, CloudWrite::delegateWriteFinish callback) {
    return write(callback, [&](CloudWrite& writer) { return writer.tryWriteFlt(tag, value); });
}

bool CloudAdaptor::tryWriteStr(const std::string& tag, const std::string& value,
                               CloudWrite::delegateWriteFinish callback) {
    return write(callback, [&](CloudWrite& writer) { return writer.tryWriteStr(tag, value); });
}

bool CloudAdaptor::tryGetItg(const std::string& tag, CloudWrite::delegateReadFinish<int> callback) {
    if (!is_writer_free()) return false;
    // Each value type has its own callback slot, so a read of one type leaves the callbacks of the
    // others in place.
    cur_player->callback_read_itg_finish = callback;
    return cur_player->tryReadItg(tag);
}

bool CloudAdaptor::tryGetFlt(const std::string& tag, CloudWrite::delegateReadFinish<float> callback) {
    if (!is_writer_free()) return false;
    cur_player->callback_read_flt_finish = callback;
    return cur_player->tryReadFlt(tag);
}

bool CloudAdaptor::tryGetStr(const std::string& tag, CloudWrite::delegateReadFinish<std::string> callback) {
    if (!is_writer_free()) return false;
    cur_player->callback_read_str_finish = callback;
    return cur_player->tryReadStr(tag);
}

}  // namespace vorn
