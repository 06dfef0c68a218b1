// The pages and cards that no shipped screen places, run on small templates of their own.

#include "game/foundation/platform/env_info.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/screens/hud/bullet_cards.h"
#include "game/screens/hud/select_weapon_card.h"
#include "game/screens/lobby/qop_top_view.h"
#include "game/screens/lobby/tool_tip.h"
#include "game/screens/lobby/tool_tip_manager.h"
#include "game/screens/pages/blank_pages.h"
#include "game/screens/panels/inven_card.h"
#include "game/screens/panels/qopmy_spec.h"
#include "game/screens/wealth/qop_wm_pannel.h"
#include "game/ui/widgets/common_frames.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/vorn_thumb.h"
#include "page_helpers.h"
#include "support/lobby_test.h"

namespace vorn {
namespace {

// Each test opens the lobby before it places a template, since camera() and layer() read EnvInfo
// and the weapons come from the shop. A template that others name with "@" is defined before the
// one that names it is placed.
class SpareCards : public WithPages<LobbyTest> {
protected:
    /// On the layer of the interface.
    template <class T>
    static Ref<T> place(const std::string& yaml) {
        // T has to sit on the template's root, as get() is asked of the root itself. The layer is
        // set on the whole tree so that the children are on the interface layer too.
        const Ref<Object> root = make(yaml);
        root->set_layer_recursively(layer());
        return root->get<T>();
    }
    static Ref<Camera> camera() { return EnvInfo::Instance()->GetCamera(EnvInfo::UI); }
    static int layer() { return EnvInfo::Instance()->GetLayer(EnvInfo::UI); }
    /// The dearest weapon on sale, which a new player neither owns nor has the skill for.
    static Ref<VornWeapon> locked_weapon() {
        // The ranking goes by target_level, and the first of several equals wins. std::ranges::max
        // needs at least one weapon in the list.
        return std::ranges::max(shop_weapons(), {}, [](Ref<VornWeapon> each) { return each->target_level; });
    }
};

TEST_F(SpareCards, WealthPanelStretchesAndAlignsItsBar) {
    open_lobby();
    // The middle part's edges stand at -0.5 and 0.5, so it is one unit wide before any stretching.
    define("templates", R"(
bar_of_three:
  CommonBarInst: {PARTS_L: left, PARTS_C: middle, PARTS_R: right, pivot_left: left_edge, pivot_right: right_edge}
  children:
    left: {}
    right: {}
    middle: {children: {left_edge: {position: [-0.5, 0, 0]}, right_edge: {position: [0.5, 0, 0]}}})");
    const auto panel = place<QopWmPannel>(R"(
QopWmPannel: {bar_template: "@bar_of_three", pivot_icon: icon, pivot_base: base}
children: {icon: {}, base: {position: [1, 0, 0]}})");
    panel->init(Item::GEM, 6, ImgNumberEx::ALIGN::RIGHT, 2.f);
    // The second init() takes the place of the first: its width of 3 is what the positions below
    // are reckoned from, and one thumb, not two, is left under the icon pivot.
    panel->init(Item::COIN, 2, ImgNumberEx::ALIGN::LEFT, 3.f);
    panel->ShowQuantity(12345, EnvInfo::POP);
    step();

    const auto bar = panel->object().get_in_children<CommonBarInst>();
    const auto number = bar->PARTS_R->get_in_children<ImgNumberEx>();
    EXPECT_EQ(panel->pivot_icon->get_all_in_children<VornThumb>().size(), 1u);
    EXPECT_EQ(number->cur_string(), "12345");
    // ShowQuantity() puts the number on the layer it is given, although place() had put the whole
    // panel on the UI layer.
    EXPECT_EQ(number->object().layer(), EnvInfo::Instance()->GetLayer(EnvInfo::POP));

    panel->baseImgAlignToLeft();
    // Aligned to the left, the right part stands one full width from the base: with the panel at
    // the origin, 1 + 3 = 4.
    EXPECT_TRUE(is_near(bar->PARTS_R->position(), panel->pivot_base->position() + axis::right * 3.f));
    // Here the given point is the bar's left end. The middle goes half the width on, 5 + 1.5 =
    // 6.5, and the right part the whole width, 5 + 3 = 8, while the height is taken from the
    // point.
    panel->baseImgAlignToRight({5.f, 1.f, 0.f});
    EXPECT_TRUE(is_near(bar->PARTS_C->position(), {6.5f, 1.f, 0.f}));
    EXPECT_TRUE(is_near(bar->PARTS_R->position(), {8.f, 1.f, 0.f}));
}

TEST_F(SpareCards, SelectWeaponCardFollowsItsWeaponFromLockedToEquipped) {
    using State = SelectWeaponCard::State;
    open_lobby();
    // The two faces differ in their text alone, so is_shown() can tell which background is up.
    define("templates", "locked_face: {TextMesh: {text: locked_face}}\nready_face: {TextMesh: {text: ready_face}}");
    const auto card = place<SelectWeaponCard>(R"(
extends: [touch_area, two_looks]
with: {w: 2, h: 2}
SelectWeaponCard:
  {pivot_check_icon: check, name_text: title, img_selector: ., template_etc_bg: ["@locked_face", "@ready_face"],
   pivot_icon: icon, warning_icon: warning, pivot_bullets: row, bullet_card_template: "@ammunition_card"}
children: {check: {}, title: {TextMesh: {}}, icon: {}, warning: {extends: blinking_badge}, row: {}})");
    const auto weapon = locked_weapon();
    // One full round for the card: it takes in the weapon, runs once and steps the scene, so that
    // the state and the shown faces both follow the latest change to the weapon.
    const auto refreshed = [&] {
        card->refreshNow(weapon);
        card->Run();
        step();
        return card->cur_state();
    };
    card->initCard(camera(), layer(), weapon->wk_kind);

    // Two inputs decide the first four states, the quantity owned and the skill still needed. They
    // are walked through as none and locked, one and locked, none and free, one and free.
    EXPECT_EQ(refreshed(), State::NoItem_Locked);
    weapon->setQuantity(1);
    EXPECT_EQ(refreshed(), State::HaveItem_Locked);
    EXPECT_TRUE(is_shown("locked_face"));
    weapon->setQuantity(0);
    // An empty need_skill is what lifts the lock, with no skill being raised.
    weapon->need_skill.clear();
    EXPECT_EQ(refreshed(), State::EnableToOpenButNoItem);
    EXPECT_FALSE(is_shown("locked_face"));
    weapon->setQuantity(1);
    EXPECT_EQ(refreshed(), State::Unselected);
    // An ASSERT, because the state checked next can come about only if the weapon was really
    // changed.
    ASSERT_TRUE(hub().Change_N_Save_CurrentWeaponItem(weapon, false));
    EXPECT_EQ(refreshed(), State::Equiped);
    EXPECT_FALSE(is_shown("ready_face"));
    // After five refreshes there is still one bullet card for each kind of bullet the weapon
    // takes, so a refresh does not pile up cards.
    EXPECT_EQ(card->object().get_all_in_children<BulletCard>().size(), weapon->enable_bullet_item().size());
}

TEST_F(SpareCards, AnEmptyStageCardShowsNoCountAndSortsLast) {
    open_lobby();
    const std::string yaml = R"(
extends: [touch_area, two_looks]
with: {w: 1, h: 1}
InvenCardStage: {tm_bullet_num: rounds, warning_icon: warning, img_selector: .}
children: {rounds: {TextMesh: {text: "9"}}, warning: {extends: blinking_badge}})";
    // Both cards come from the same text, but only `filled` is given initCard() and a weapon.
    const auto empty = place<InvenCardStage>(yaml), filled = place<InvenCardStage>(yaml);
    const auto weapon = locked_weapon();
    // With no rounds of any kind left, the filled card has a reason to warn.
    for (const Ref<VornBullet> bullet : weapon->enable_bullet_item()) bullet->setQuantity(0);
    filled->initCard(weapon->wk_kind, camera());
    filled->refreshNowInStage(weapon);
    // This card learns of a bullet but has no weapon, so it must clear the "9" that its template
    // starts with.
    empty->refreshJustBulletUserSelect(weapon->enable_bullet_item().front()->kind);

    EXPECT_TRUE(filled->IsWarning());
    EXPECT_EQ(empty->tm_bullet_num->text, "");
    // Both directions are compared, because a sort needs them to agree: a negative result puts the
    // filled card first.
    EXPECT_LT(filled->CompareTo(empty), 0);
    EXPECT_GT(empty->CompareTo(filled), 0);
}

TEST_F(SpareCards, SpecColumnShowsEverySkillAndExplainsOne) {
    open_lobby();
    define("templates", R"(
grade:
  UIImageSelectorEx: {go_arr: [happy, not_bad, bad]}
  children: {happy: {}, not_bad: {}, bad: {}}
skill_value:
  extends: touch_area
  with: {w: 2, h: 0.4}
  SpecCard:
    {tm_info: value, pivot_icon: icon, pivot_walk: walk, pivot_run: run, walk_template: "@grade",
     run_template: "@grade", smile_template: "@grade"}
  children: {value: {TextMesh: {}}, icon: {}, walk: {}, run: {}})");
    // The order listed here is the order of the cards, so below cards[0] is SPEED, cards[1] AIM
    // and cards[3] HP.
    const auto column = place<QopmySpec>(
        R"(QopmySpec: {card_template: "@skill_value", skill_kind_order: [SPEED, AIM, LOAD_MAGAZINE, HP, WEAPON_SKILL]})");
    // Opening twice with a close between must leave five cards and not ten. The close is given no
    // callback.
    column->openNow();
    column->closeNow(nullptr);
    column->openNow();

    const auto cards = column->object().get_all_in_children<SpecCard>();
    ASSERT_EQ(cards.size(), 5u);
    // The speed card shows two grades, although its template names three: walk, run and smile.
    EXPECT_EQ(cards[0]->object().get_all_in_children<UIImageSelectorEx>().size(), 2u);
    EXPECT_EQ(cards[3]->tm_info->text, DontDestroyRes::Skill_HP->GetUserSeeFinalString());
    EXPECT_FALSE(column->Run());
    cards[1]->showInformation();
    run(.5f);
    EXPECT_TRUE(is_shown(DontDestroyRes::Skill_AIM->GetUserSeeShortInfo()));
}

TEST_F(SpareCards, TheAdviceTooltipGivesWayToMoreUrgentAdvice) {
    open_lobby();
    define("templates", R"(
weapon_tip:
  ToolTip: {kind: NewWeapon, tm_info: info}
  children: {info: {TextMesh: {}}}
bullet_tip:
  BulletToolTip: {kind: Bullet, tm_info: info, tm_pistal_bullet: pistol, tm_ar_bullet: rifle, tm_shotgun_bullet: shotgun}
  children: {info: {TextMesh: {}}, pistol: {TextMesh: {}}, rifle: {TextMesh: {}}, shotgun: {TextMesh: {}}})");
    const auto lobby = VornUI::Instance()->cur_page().as<Qop_TopView>();
    // The templates are swapped before the first refresh, so the tooltips that appear are the
    // small ones defined above.
    lobby->tooltip_manager->new_weapon_tooltip_template = find_template("weapon_tip")->get<ToolTip>();
    lobby->tooltip_manager->bullet_tooltip_template = find_template("bullet_tip")->get<ToolTip>();
    // Steps once after the refresh, so that a tooltip put up or taken down is accounted for before
    // they are gathered.
    const auto tips = [&] {
        lobby->refresh_advice_tooltip();
        step();
        return lobby->pivot_tutorial->get_all_in_children<ToolTip>();
    };
    EXPECT_TRUE(tips().empty());

    // The list is kept in a variable, because std::ranges::find gives no usable iterator into a
    // temporary container. The shop must stock an assault rifle, as the result is read at once.
    const auto weapons = shop_weapons();
    const auto rifle = *std::ranges::find(weapons, VornWeapon::WK_KIND::WK_ASSULT_RIFLE,
                                          [](Ref<VornWeapon> each) { return each->wk_kind; });
    rifle->need_skill.clear();
    rifle->setQuantity(1);
    hub().insertMyInven(rifle, false);
    // Emptying every kind first makes the 299 rounds of the front kind the rifle's whole supply,
    // which is the number the tooltip must show.
    for (const Ref<VornBullet> bullet : rifle->enable_bullet_item()) bullet->setQuantity(0);
    rifle->enable_bullet_item().front()->setQuantity(299);
    // at() throws when no tooltip has come up, which fails the test before anything is read from
    // it.
    const auto bullets = tips().at(0).as<BulletToolTip>();
    EXPECT_EQ(bullets->tm_ar_bullet->text, "299");
    EXPECT_FLOAT_EQ(bullets->tm_ar_bullet->object().local_position().x, 1.532f);
    EXPECT_FALSE(bullets->tm_shotgun_bullet->object().is_active_self());

    // The rifle is still short of rounds, so both kinds of advice now apply. A single tooltip of
    // the NewWeapon kind shows that the bullet tip was replaced and not joined.
    locked_weapon()->setQuantity(1);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->kind, ToolTip::KIND::NewWeapon);
}

TEST_F(SpareCards, TheStartPageClosesAtOnceAndTheBulletPageStaysInert) {
    open_lobby();
    for (const auto& [yaml, closes] : {std::pair{"Qop_StartView: {}", true}, std::pair{"Qop_BulletView: {}", false}}) {
        const auto page = place<VornView>(yaml);
        bool is_closed = false;
        page->init();
        page->openNow();
        for (int frame = 0; frame < 3; ++frame) page->Run();
        // The flag is read straight after closeNow() with no frame between, so the start page has
        // to call back before it returns. The bullet page never calls back here.
        page->closeNow({page, [&] { is_closed = true; }});
        EXPECT_EQ(is_closed, closes) << yaml;
    }
}

}  // namespace
}  // namespace vorn
