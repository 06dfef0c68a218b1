#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"
#include "game/stage/events/adv_manager.h"

namespace vorn {

class FantasyNPCAi;
class GunCh;

/// Runs a stage's script: the active events below its object. A list is walked until an event leads on into its
/// children; the talk lines met on the way are then offered to the player.
class VornADVManager : public ADVManager {
    COMPONENT(VornADVManager, ADVManager)

    int start_count() const { return static_cast<int>(_start_list.size()); }

    void init();

    /// The player has come up to a character.
    bool beginADVentRunList(Ref<GunCh> character);
    bool beginADVentRunList(const ADVent::List& events);
    /// The player has chosen the talk line with that uid. False when the talk is over.
    bool beginADVentRunList(int uid);
    /// On into the event's children.
    bool beginADVentRunList(Ref<ADVent> event);
    /// True when the walk of the list stops at this event.
    bool excuteADVent(Ref<ADVent> event);
    void excuteSameTimeADVent(Ref<ADVent> event);
    void runAreaEvent(Ref<ADVentArea> area);
    /// The start list runs once.
    bool runStartEvent();
    /// Offers the talk lines that were gathered.
    void finishADVentRunList();
    void finishTalkEvent() { releaseCharacter(); }

    /// The first area whose linked event checks for an item of that kind.
    Ref<ADVentArea> searchADVentArea(VornItem::KIND kind) const;

private:
    void callbackInit(Ref<ADVent> event);
    // What each kind of event calls in the runner.
    void initADVentTalk(Ref<ADVent> event);
    void initADVentItem(Ref<ADVent> event);
    void initADVentCB(Ref<ADVent> event);
    void initSetAi(Ref<ADVent> event);
    void initADVentCheck(Ref<ADVent> event);
    void initADVentFollow(Ref<ADVent> event);
    void initADVentBridge(Ref<ADVent> event);

    bool runItemADV(Ref<ADVent> event) { return runAction(event); }
    bool runCBADV(Ref<ADVent> event) { return runAction(event); }
    bool runSetAi(Ref<ADVent> event) { return runAction(event); }
    /// An event that acts and then leads on into its children.
    bool runAction(Ref<ADVent> event);
    bool runCheck(Ref<ADVent> event);
    bool runBridge(Ref<ADVent> event);
    bool runList(ADVent::List events);
    void endWithoutOffer();
    void releaseCharacter();

    ADVent::List _start_list;
    FIELDS(_start_list)

    // Whose list is running: one of the two, or neither.
    Ref<ADVentArea> _cur_area;
    Ref<FantasyNPCAi> _cur_advent_npc;
};

}  // namespace vorn
