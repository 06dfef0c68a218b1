/*
 * Defines the node from which a stage's script is built: an event with a type, links to the events
 * that follow it or act along with it, and hooks through which it reaches the game. A manager
 * gives the node a uid, then calls init with a binder that fills the hooks for its type, and later
 * calls run when a walk reaches the node. Derived kinds supply own_type and run.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

/// A node of a stage's script. Links between nodes own nothing and may form cycles.
class ADVent : public Component {
    COMPONENT(ADVent, Component)

    ENUM(TYPE, UNKNOWN = -1, TALK = 0, ITEM = 1, CALLBACK = 2, SET_AI = 3, CHECK = 4, BRIDGE = 5, FOLLOW = 6);

    using List = std::vector<Ref<ADVent>>;
    using callbackInit = Callback<void(Ref<ADVent>)>;
    using callbackOnOff = Callback<bool()>;
    using callbackExecute = Callback<void(Ref<ADVent>)>;
    using callbackRun = Callback<bool(float tick)>;
    using callbackFinish = Callback<void()>;

    struct RETV {
        ENUM(ST, UNKNOWN = -1, SUCCESS = 0, FAIL = 1, ALREADY_EXIST = 2);

        ST state = ST::UNKNOWN;
    };

    struct Wisper {
        TextTag line_tag;
        int sub_type = -1;
        float maintain_tick = 2.f;  // seconds on screen
        FIELDS(line_tag, sub_type, maintain_tick)
    };

    bool is_no_added_in_list = false;  // executing the event runs only its same-time events

    // Empty until bound. The item, callback, AI and check kinds add hooks of their own beside
    // these, while FOLLOW acts through callback_excute_func.
    callbackOnOff callback_on_off_func;
    callbackExecute callback_excute_func;
    callbackRun callback_run_func;
    callbackFinish callback_finish_func;

    // Hands out 0, 1, 2 and so on from one counter shared by all events, so a uid depends on the
    // order of the calls and is no stable name for stored data.
    static int tryGetUID() { return UID_COUNTER++; }

    /// The class's own type unless content sets another.
    TYPE type() const { return _type == TYPE::UNKNOWN ? own_type() : _type; }
    void check_content(ContentCheck& check) const override;
    int sub_type() const { return _sub_type; }
    const std::string& event_tag() const { return _event_tag; }
    int uid() const { return _uid; }
    Ref<ADVent> parent() const { return _parent; }
    const List& childs() const { return _childs; }
    int child_count() const { return static_cast<int>(_childs.size()); }
    const List& sametime_events() const { return _sametime_events; }
    int sametime_event_count() const { return static_cast<int>(_sametime_events.size()); }
    bool is_finished() const { return _is_finished; }

    void setUID(int uid) { _uid = uid; }
    void setSubType(int sub_type) { _sub_type = sub_type; }
    void setIsFinished(bool is_finished) { _is_finished = is_finished; }
    // Changes this side of the link only; addToChild also enters the child in the parent's list.
    void setParent(Ref<ADVent> parent) { _parent = parent; }
    void setCallback(callbackOnOff on_off, callbackExecute execute, callbackRun run, callbackFinish finish);

    /// Refuses a second child whose object has the same tag.
    RETV addToChild(Ref<ADVent> child);
    Ref<ADVent> searchInChild(std::string_view object_tag) const;
    Ref<ADVent> searchInChild(int uid) const { return find(_childs, uid); }
    Ref<ADVent> searchInSameTimeEvent(std::string_view object_tag) const;
    Ref<ADVent> searchInSameTimeEvent(int uid) const { return find(_sametime_events, uid); }
    static Ref<ADVent> find(const List& events, int uid);

    void initFirst() {}
    // The event passes itself to the binder, which can then choose the hooks by type().
    virtual void init(const callbackInit& bind) { bind(this); }
    virtual void run() = 0;
    virtual void finish() {}

protected:
    virtual TYPE own_type() const = 0;

    // For a CHECK, setChildListToCheckState replaces this list with the success or the fail list,
    // so children added earlier are dropped.
    List _childs;  // what follows this event

private:
    static inline int UID_COUNTER = 0;

    // UNKNOWN lets own_type decide. A type set here can disagree with the class, so code that goes
    // by type() has to test the class before using it as that kind.
    TYPE _type = TYPE::UNKNOWN;
    int _sub_type = -1;
    std::string _event_tag;
    List _sametime_events;
    FIELDS(_type, _sub_type, _event_tag, _childs, _sametime_events, is_no_added_in_list)

    int _uid = -1;
    Ref<ADVent> _parent;
    bool _is_finished = false;
};

}  // namespace vorn
