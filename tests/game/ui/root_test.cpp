/*
 * Checks page changes, button presses, the curtain between scenes and the text tables on a booted
 * interface. A page change is a request: the current page closes first, and its closed callback
 * lets the newest requested page open. Open pops and blocked buttons keep taps away from the
 * pages. The curtain closes, runs its callback, which may load a scene, and the curtain of that
 * scene opens again with the same tip. Text tests set the device language before boot, which the
 * lookups then follow.
 */
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/util/etc_util.h"
#include "game/ui/motion/spring_panel.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/text/localized_string_script.h"
#include "support/interface_test.h"
#include "support/screen_shape.h"

namespace vorn {
namespace {

using enum VornView::TYPE;

/// The least that a page is: it slides, and its button leads to another page.
class SlidingPage : public VornView {
    COMPONENT(SlidingPage, VornView)

    TYPE type = UNKNOWN;
    // Read when the button is pressed; the boot text below sets it to SKILL for all three pages.
    TYPE leads_to = UNKNOWN;
    FIELDS(type, leads_to)
    int sub_page = -1;

    TYPE view_type() const override { return type; }
    // Pages start hidden, and the button needs the interface camera to be hit by a touch.
    void init() override {
        object().set_active(false);
        object().get<JustBtn>()->init(VornUI::Instance()->ui_cam);
    }
    void openNow() override { object().get<vibUI>()->startEnlargeNow(.1f, 1, 0.f, 0.f, nullptr); }
    void runBackKey() override {}
    // The button is polled, so a press takes effect when the page is run, not at the touch itself.
    void Run() override {
        if (object().get<JustBtn>()->isPoped()) VornUI::Instance()->changeCurPage(leads_to);
    }
    void closeNow(callbackClosed closed) override {
        // Kept before the slide starts, because the end of the slide goes to call_N_hideNow and
        // not to the caller's callback.
        _callback_closed_func = std::move(closed);
        object().get<vibUI>()->outNow(.25f, {this, &VornView::call_N_hideNow});
    }
    // Only notes the index, so that a test can see which one arrived; -1 means that none did.
    bool ChangeSubPage(int index) override {
        sub_page = index;
        return true;
    }
};
REGISTER_COMPONENT(SlidingPage)

class Pages : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        boot(
            R"({"${item}": {each: [TOP, SKILL, SHOP], extends: button, vibUI: {}, SlidingPage: {type: $item, leads_to: SKILL}}})");
        ui()->changeCurPage(TOP);
        // Outlasts the opening slide of .1 seconds, so each test starts from a page at rest.
        run(.2f);
    }
};

TEST_F(Pages, TheNextOneOpensWhenTheLastHasClosed) {
    tap(part("TOP"));
    // TOP remains current while it slides out for .25 seconds. SKILL is merely the requested page
    // until then, which is why only the second query knows it.
    EXPECT_TRUE(ui()->IsEqualCurPage(TOP));
    EXPECT_TRUE(ui()->IsEqualCurOrOpenPage(SKILL));
    run(.3f);
    EXPECT_TRUE(ui()->IsEqualCurPage(SKILL));
    EXPECT_FALSE(part("TOP")->is_active());
}

TEST_F(Pages, TheNewestRequestWins) {
    ui()->changeCurPage(SKILL, 1);
    // Comes before TOP has closed and replaces the waiting request together with its sub page, so
    // SKILL is not shown at all.
    ui()->changeCurPage(SHOP, 2);
    run(.3f);
    EXPECT_FALSE(part("SKILL")->is_active());
    EXPECT_EQ(part<SlidingPage>("SHOP")->sub_page, 2);
}

TEST_F(Pages, AMissingOneOnlyClosesTheCurrentOne) {
    // The boot text makes no CLOUD page. The lack is logged, yet TOP still closes.
    ui()->changeCurPage(CLOUD);
    run(.3f);
    EXPECT_TRUE(logged("[NEED] page : CLOUD"));
    EXPECT_FALSE(part("TOP")->is_active());
}

TEST_F(Pages, NoTapGetsThroughAPopOrABlock) {
    const auto waiting = pops()->SearchPop(Qop_Pop::KIND::WAITING);
    waiting->openNow(nullptr);
    tap(part("TOP"));
    // The waiting pop stays on top in spite of the back key; it goes away only through closeNow.
    press_back();
    EXPECT_EQ(Qop_Pop::TOP_POP(), waiting);
    waiting->closeNow();
    step();
    // Blocking has the same effect on taps without a pop, and lasts until it is reverted.
    ui()->cur_page()->BlockAllButtons();
    tap(part("TOP"));
    EXPECT_FALSE(ui()->IsEqualCurOrOpenPage(SKILL));
    ui()->cur_page()->RevertOtherButtons();
    tap(part("TOP"));
    EXPECT_TRUE(ui()->IsEqualCurOrOpenPage(SKILL));
}

class Interface : public InterfaceTest {};

TEST_F(Interface, AButtonReportsOnePressForEachFingerAndGreysOut) {
    boot("{fire: {extends: button}}");
    const auto button = part<JustBtn>("fire");
    button->init(ui()->ui_cam);
    int finger = 0;
    // Finger 2 goes down beside the button and slides onto it, which is no press. Finger 3 goes
    // down on the button itself.
    press({5, 0}, 2);
    drag({0, 0}, 2);
    EXPECT_FALSE(button->CheckInputAll_firstpush(finger)) << "it only slid there";
    press({0, 0}, 3);
    EXPECT_TRUE(button->CheckInputAll_firstpush(finger));
    lift(3);
    // Once lifted there is no new press, but the finger number stays readable until the next step,
    // after which it is -1.
    EXPECT_FALSE(button->CheckInputAll_firstpush(finger));
    EXPECT_EQ(finger, 3);
    step();
    button->CheckInputAll_firstpush(finger);
    EXPECT_EQ(finger, -1);

    const auto face = button->object().get_in_children<Renderer>();
    button->makeGrayShader(true);
    EXPECT_EQ(face->shared_material()->shader->name, "Unlit/Grey");
    button->makeGrayShader(false);
    EXPECT_EQ(face->shared_material()->shader->name, "Unlit/Transparent");
}

TEST_F(Interface, TheCurtainCarriesItsTipIntoTheNextScene) {
    boot();
    run(5.f);
    const Ref<Qd_Wall> old_curtain = ui()->qd_wall;
    // The callback loads the scene when the curtain has closed, which destroys the curtain that
    // called it. The reference turning null below is the sign that this has happened.
    old_curtain->closeDownWall(Callback<void()>::unowned([] { Scene::load("interface"); }));
    const std::string tip = old_curtain->tm_tip->text;
    EXPECT_NE(tip, "");
    ASSERT_TRUE(run_until([&] { return !old_curtain; }, .6f));

    int openings = 0;
    const Ref<Qd_Wall> curtain = ui()->qd_wall;
    curtain->openUpWall(counting(openings));
    // The new curtain stays shut for a while with the tip of the old one. A y of 0 is the closed
    // position of its upper half.
    run(2.3f);
    EXPECT_EQ(curtain->tm_tip->text, tip);
    EXPECT_EQ(curtain->go_up->local_position().y, 0.f);
    run(.9f);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(curtain->object().is_active());
}

// On every shape of window the closed curtain covers the screen, and what is written on it lies within the screen.
TEST_F(Interface, TheClosedCurtainCoversTheScreenAndShowsAllThatIsOnIt) {
    for (const auto& [width, height] : {std::pair(720, 1480), std::pair(1024, 768), std::pair(2400, 1080)}) {
        // The size is set before boot, so the interface is laid out for this shape from the start.
        Screen::set_size(width, height);
        boot();
        const Ref<Qd_Wall> curtain = ui()->qd_wall;
        curtain->closeDownWall(Callback<void()>::unowned([] {}));
        run(1.f);
        ASSERT_EQ(curtain->act(), Qd_Wall::ACT::CLOSED);
        const Ref<Camera> camera = EtcUtil::GetEnableCamera(curtain->object().layer());
        // Gives the screen rectangle, in pixels, that a named part covers as seen by the curtain's
        // own camera.
        const auto seen = [&](Ref<Object> under, std::string_view name) {
            return seen_by(camera, under->find_descendant(name)->get<Renderer>()->bounds());
        };
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        for (const std::string_view name : {"logo", "board", "tip", "loading"})
            expect_within_screen(seen(&curtain->object(), name), std::string(name) + " at " + shape);
        const Rect upper = seen(curtain->go_up, "wall"), lower = seen(curtain->go_down, "wall");
        EXPECT_LE(std::min(upper.x, lower.x), 0.f) << shape;
        EXPECT_GE(std::min(upper.x + upper.width, lower.x + lower.width), float(width)) << shape;
        // Screen y grows upwards, so the upper half has to reach the window height and the lower
        // half 0.
        EXPECT_GE(upper.y + upper.height, float(height)) << shape;
        EXPECT_LE(lower.y, 0.f) << shape;
    }
}

TEST_F(Interface, ATextTableTakesWhatItCan) {
    Content::add_text("table",
                      "TITLE=Hello = World\r  KEY  =  one\\ntwo  \r\n=x\nno entry\n =blank\nA=1\nA=2\nOF={0} of {1}");
    const auto table = make<StringScript>("StringScript: {}");
    // A missing table must not keep the next one from loading.
    table->LoadTextFile("gone");
    table->LoadTextFile("table");
    table->inputItg(3);
    // Only the first equals sign separates key and text. Spaces around both are trimmed, a written
    // \n becomes a line break, and lines without a key or an equals sign are passed over.
    EXPECT_EQ(table->returnString("TITLE"), "Hello = World");
    EXPECT_EQ(table->returnString("KEY"), "one\ntwo");
    EXPECT_EQ(table->returnString(""), "");
    // The first of two equal keys is kept and the second logged.
    EXPECT_EQ(table->returnString("A"), "1");
    // The one number put in fills {0}; {1} has no value and stays as written.
    EXPECT_EQ(table->returnVarString("OF"), "3 of {1}");
    EXPECT_EQ(table->returnString("NONE"), "");
    EXPECT_TRUE(logged("An element with Key = A already exists. 2"));
    EXPECT_TRUE(logged("[NEED] text : NONE"));
}

TEST_F(Interface, CommonTextsComeInTheDevicesLanguage) {
    Device::set_language(Device::Language::korean);
    boot();
    QvDef::getStaticStr();
    EXPECT_FALSE(logged("[NEED] text"));
    // 3605 = 3600 + 5, and the empty minutes are left out. Hours do not turn into days: two days
    // and five seconds read as 48 hours and 5 seconds.
    EXPECT_EQ(QvDef::ConverToStringTime(3605.f), "1시간 5초");
    EXPECT_EQ(QvDef::ConverToStringTime(.4f), "0초");
    EXPECT_EQ(QvDef::ConverToStringTime(2 * 86'400.f + 5), "48시간 5초");
    EXPECT_EQ(QvDef::ConvertVisualSec(1.5f), "1.5 초");
}

TEST_F(Interface, ALanguageWithoutATableReadsEnglish) {
    Device::set_language(Device::Language::french);
    boot();
    EXPECT_EQ(localized("LOADING"), "Loading...");
}

}  // namespace
}  // namespace vorn
