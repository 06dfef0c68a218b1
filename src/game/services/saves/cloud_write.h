#pragma once

#include "game/foundation/platform/platform_setting.h"
#include "game/prelude.h"

namespace vorn {

/// Keeps single values under tags. It is a second way to a cloud, which the game does not take: its save travels as
/// one text (UserDataManager). By itself a writer refuses every request.
class CloudWrite : public Component {
    COMPONENT(CloudWrite, Component)

    ENUM(KIND, UNKNOWN, GOOGLE_SNAP_SHOT, IOS_PLAYER, ZENTU_PLAYER, OTHER);
    ENUM(ACT, NONE, TRYING_WRITE, TRYING_READ);
    ENUM(RESULT, SUCCESS, UNKNOWN_ERROR, BUSY, NO_EXIST_TAG);
    using delegateWriteFinish = Callback<void(bool is_success, const std::string& tag)>;
    template <class T>
    using delegateReadFinish = Callback<void(const std::string& tag, T value)>;

    delegateWriteFinish callback_write_finish;
    delegateReadFinish<int> callback_read_itg_finish;
    delegateReadFinish<float> callback_read_flt_finish;
    delegateReadFinish<std::string> callback_read_str_finish;
    RESULT result = RESULT::SUCCESS;

    virtual void init() = 0;
    virtual bool tryWriteItg(const std::string& /*tag*/, int) { return false; }
    virtual bool tryWriteFlt(const std::string& /*tag*/, float) { return false; }
    virtual bool tryWriteStr(const std::string& /*tag*/, const std::string&) { return false; }
    virtual bool tryReadItg(const std::string& /*tag*/) { return false; }
    virtual bool tryReadFlt(const std::string& /*tag*/) { return false; }
    virtual bool tryReadStr(const std::string& /*tag*/) { return false; }

    PlatformSetting::TYPE platform_type() const { return _platform_type; }
    KIND kind() const { return _kind; }
    ACT act() const { return _act; }
    const std::string& cur_tag() const { return _cur_tag; }
    void setInfo(PlatformSetting::TYPE platform_type, KIND kind);
    void setAct(ACT act) { _act = act; }
    void setCurTag(std::string tag) { _cur_tag = std::move(tag); }
    void resetAll() { _act = ACT::NONE; }

private:
    PlatformSetting::TYPE _platform_type = PlatformSetting::TYPE::UNKNOWN;
    KIND _kind = KIND::UNKNOWN;
    ACT _act = ACT::NONE;
    std::string _cur_tag;
};

/// Uses the preference store, and answers at once.
class CloudZentu : public CloudWrite {
    COMPONENT(CloudZentu, CloudWrite)

    void init() override { setInfo(PlatformSetting::TYPE::EDITOR, KIND::ZENTU_PLAYER); }
    bool tryWriteItg(const std::string& tag, int value) override;
    bool tryWriteFlt(const std::string& tag, float value) override;
    bool tryWriteStr(const std::string& tag, const std::string& value) override;
    bool tryReadItg(const std::string& tag) override;
    bool tryReadFlt(const std::string& tag) override;
    bool tryReadStr(const std::string& tag) override;

private:
    bool answer_write(const std::string& tag);
    template <class T>
    bool answer_read(const delegateReadFinish<T>& callback, const std::string& tag, T value);
};

class CloudSnapshot : public CloudWrite {
    COMPONENT(CloudSnapshot, CloudWrite)

    void init() override { setInfo(PlatformSetting::TYPE::ANDROID, KIND::GOOGLE_SNAP_SHOT); }
};

class CloudApple : public CloudWrite {
    COMPONENT(CloudApple, CloudWrite)

    void init() override { setInfo(PlatformSetting::TYPE::IOS, KIND::IOS_PLAYER); }
};

/// Hands requests to the chosen writer, one at a time, and can mirror the writes on the device.
class CloudAdaptor : public Component {
    COMPONENT(CloudAdaptor, Component)

    static constexpr std::string_view TAG = "CloudAdaptor";

    Ref<CloudWrite> cur_player;
    Ref<CloudZentu> zentu_player;  // the mirror

    /// Made at first use.
    static Ref<CloudAdaptor> Instance();

    void setUse(CloudWrite::KIND kind, bool is_use_zentu_player);
    bool tryWriteItg(const std::string& tag, int value, CloudWrite::delegateWriteFinish callback);
    bool tryWriteFlt(const std::string& tag, float value, CloudWrite::delegateWriteFinish callback);
    bool tryWriteStr(const std::string& tag, const std::string& value, CloudWrite::delegateWriteFinish callback);
    bool tryGetItg(const std::string& tag, CloudWrite::delegateReadFinish<int> callback);
    bool tryGetFlt(const std::string& tag, CloudWrite::delegateReadFinish<float> callback);
    bool tryGetStr(const std::string& tag, CloudWrite::delegateReadFinish<std::string> callback);

private:
    /// Marks a writer that is at work as BUSY.
    bool is_writer_free();
    bool write(CloudWrite::delegateWriteFinish callback, const std::function<bool(CloudWrite&)>& request);

    static inline Ref<CloudAdaptor> _instance;

    bool _is_use_zentu_player = true;
};

}  // namespace vorn
