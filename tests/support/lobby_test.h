#pragma once

#include "engine/platform/services/services.h"
#include "engine/storage/prefs.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/services/game_service/game_center_manager.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/pops/qop_pop.h"
#include "support/engine_test.h"

namespace vorn {

/// The shipped top scene and hub, without lessons, over whatever save the test has stored.
class LobbyTest : public EngineTest {
protected:
    using Item = VornItem::KIND;

    static constexpr double noon = 1'700'049'600'000.0;  // a Wednesday, 12:00 UTC

    void SetUp() override {
        EngineTest::SetUp();
        WallClock::simulate(noon);
    }

    static void store(const Prefs::Values& values) {
        for (const auto& [key, value] : values) {
            if (const int* number = std::get_if<int>(&value)) Prefs::set_int(key, *number);
            if (const std::string* text = std::get_if<std::string>(&value)) Prefs::set_text(key, *text);
        }
    }
    /// Boots the hub; the curtain is still shut.
    static void boot(const Prefs::Values& save = {}) {
        store(save);
        load_scene("vorn_top_menu");
        hub().tutorial_manager->arTopTutorial.clear();
    }
    /// Boots, and runs until the lobby is idle or shows a pop.
    static void open_lobby(const Prefs::Values& save = {}) {
        boot(save);
        ASSERT_TRUE(run_until([] { return is_lobby_idle() || Qop_Pop::TOP_POP(); }, 10.f));
        run(1.f);
    }
    static void sign_in() {
        GameCenterManager::Init();
        GameCenterManager::TryToConnect(nullptr);
        step(10);
    }

    static DontDestroyRes& hub() { return *DontDestroyRes::Instance(); }
    static Ref<VornWeapon> weapon(Item kind) { return hub().searchItemInfo(kind).as<VornWeapon>(); }
    static int count(Item kind) { return hub().quantityWMType(kind); }
    static std::string stage_uid(int sector, int stage) {
        return find_template("sector_manager")->get<VornSectorManager>()->GetStageStringUID(sector, stage);
    }
    static bool is_lobby_idle() {
        return VornTop::Instance() && VornTop::Instance()->cur_state() == VornTop::State::InTopPage;
    }
    static bool shows(Qop_Pop::KIND kind) { return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == kind; }
    /// Closes the top pop with a tap, and gives the next one time to open.
    static void dismiss_pop() {
        run(0.5f);
        tap(Vec2(5.f, 300.f));
        run(0.5f);
    }
};

}  // namespace vorn
