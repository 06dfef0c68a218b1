/*
 * Drives bars, counters, glyph numbers, stars and buttons through the real loop and checks what a
 * player would see: texts, positions, colours and counts. Widgets that need touches or the
 * interface around them are placed with boot and fetched with part; the simpler ones are built
 * alone with make. Time passes in fixed frames of a sixtieth of a second, so the expected figures
 * depend on that length.
 */
#include "engine/render/renderer.h"
#include "game/ui/bars/seek_bar.h"
#include "game/ui/bars/timer_bar.h"
#include "game/ui/numbers/count_number_int.h"
#include "game/ui/numbers/count_text.h"
#include "game/ui/numbers/image_font.h"
#include "game/ui/numbers/img_number_count_down.h"
#include "game/ui/numbers/img_number_manager.h"
#include "game/ui/widgets/check_btn.h"
#include "game/ui/widgets/star_maker.h"
#include "support/interface_test.h"

namespace vorn {
namespace {

class Widgets : public InterfaceTest {};

TEST_F(Widgets, ABarsNumberAndProgressFollowEachOther) {
    const auto bar = make<ProgBar>("{extends: bar, with: {text: Current_N_Max}, ProgBar: {max_num: 50}}");
    int changes = 0;
    bar->change_callback_func = counting(changes);
    // Half of 50 and a bit is 25.5, which the text cuts to 25. Setting the same progress again
    // must not report a second change.
    bar->setProgress(.51f);
    bar->setProgress(.51f);
    EXPECT_EQ(bar->tm_num->text, "25/50");
    EXPECT_EQ(changes, 1);
    bar->SetNum(60);
    EXPECT_EQ(bar->prog_bar->local_scale().x, 1.f);
    // With a maximum of zero there is nothing to divide by: the number is held at 0 and the bar
    // counts as full.
    bar->max_num = 0;
    bar->SetNum(7);
    EXPECT_EQ(std::pair(bar->cur_num(), bar->cur_progress()), std::pair(0, 1.f));
}

TEST_F(Widgets, ASeekBarFollowsOnlyATouchThatBeganOnIt) {
    boot("{seek: {extends: seek_bar, SeekBar: {up_collider: up}}, up: {position: [5, 0, 0], BoxCollider: {}}}");
    const auto bar = part<SeekBar>("seek");
    // This touch begins above the bar and only then slides onto it, so it must change nothing.
    press({0, 2});
    drag({0, 0});
    lift();
    step();
    EXPECT_EQ(bar->cur_num(), 0);
    press({5, 0});
    // Holding the button repeats its step: the press and these 20 frames bring the number to 4,
    // not 1.
    run(.34f);
    lift();
    step();
    EXPECT_EQ(bar->cur_num(), 4);
    press({0, 0});
    EXPECT_NEAR(bar->cur_progress(), .5f, .01f);
    // Once the bar owns the touch, the finger may leave it. Past the right end the number stops at
    // its maximum and the indicator at the bar's end.
    drag({7, 3});
    EXPECT_EQ(bar->cur_num(), 100);
    EXPECT_TRUE(is_near(bar->indicator->position(), bar->size_bar->position()));
}

TEST_F(Widgets, ATimerBarMayBeRestartedFromItsReport) {
    const auto bar = make<TimerBar>("extends: timer_bar");
    // The callback sets a new time while RunTimer is still ending the old one. The ending run must
    // not then hide the bar or wipe the new time.
    bar->finish_callback_func = {bar, [&] { bar->SetTimer(2.5f); }};
    bar->SetTimer(.1f);
    for (int frame = 0; frame < 10; ++frame) bar->RunTimer();
    EXPECT_TRUE(bar->object().is_active());
    EXPECT_EQ(bar->tm_num->text, "2.5");
}

TEST_F(Widgets, CountersArrive) {
    CountNumberINT number;
    number.setTargetNumber(50);
    // Starts at 1 because the call to Run that returns Finish ends the loop without entering its
    // body.
    int frames = 1;
    while (number.Run(frame_time) != CountNumberINT::RESULT_STATE::Finish) ++frames;
    EXPECT_EQ(frames, 79);
    // The distance between these two ends does not fit in an int, so the counter must still arrive
    // without overflowing.
    number.setCurrentNumber(std::numeric_limits<int>::max());
    number.setTargetNumber(std::numeric_limits<int>::min());
    for (frames = 0; frames < 6000; ++frames) number.Run(frame_time);
    EXPECT_EQ(number.cur_num(), number.target_num());

    const auto text = make<CountText>(
        "{TextMesh: {text: '2'}, CountText: {text_mesh: ., target_num: 102, life_time: 1, min_time_per_loop: 0.05}}");
    text->PlayStart();
    step();
    // One second in loops of 0.05 makes 20 loops for a distance of 100, so each adds 5 and the
    // first shows 2 + 5 = 7.
    EXPECT_EQ(text->text_mesh->text, "7");
    run(1.5f);
    EXPECT_EQ(text->text_mesh->text, "102");
    EXPECT_FALSE(text->is_playing());
}

TEST_F(Widgets, ImageNumbersShortenHideAndReuseTheirGlyphs) {
    using enum ImgNumberEx::ShowStringState;
    boot();
    const auto number = ImgNumberManager::Instance()->CreateImageNumber(3, ImgNumberEx::ALIGN::CENTER, part("pages"));
    // The order matters, as each case starts from what the one before left: the second 999 is
    // unchanged only because of the first. Three places hold 1M and -1K, but 123456 would need
    // four even as 123K, so it shows nothing.
    const std::tuple<int, ImgNumberEx::ShowStringState, const char*> cases[] = {{999, Success, "999"},
                                                                                {999, Success_NotChanged, "999"},
                                                                                {123456, LongNumber, ""},
                                                                                {1234567, Success, "1M"},
                                                                                {-1000, Success, "-1K"}};
    for (const auto& [value, state, text] : cases) {
        EXPECT_EQ(number->ShowString(value), state) << value;
        EXPECT_EQ(number->cur_string(), text);
    }
    // The last case was negative, which colours the glyphs red.
    EXPECT_EQ(number->object().get_in_children<Renderer>()->shared_material()->color, colors::red);
    number->ShowString("9 9");
    EXPECT_NEAR(number->pivot_align->child(0)->position().x, -number->pivot_align->child(1)->position().x, 1e-5f);
    // 999 made three 9s, 1M added two glyphs, and -1K reused the 1 and added two more. Of those
    // seven, "9 9" takes back two 9s, which leaves five idle.
    EXPECT_EQ(ImgNumberManager::Instance()->inactive_numbers->child_count(), 5) << "9, 1, M, - and K";
    number->ShowString("?");
    EXPECT_TRUE(logged("[NEED & CHECK THIS]"));
}

TEST_F(Widgets, ACountDownNeverShowsZero) {
    boot("{count: {ImgNumberCountDown: {pivot_align: digits}, children: {digits: {}}}}");
    const auto count = part<ImgNumberCountDown>("count");
    int reports = 0;
    count->CountDownNow(2, counting(reports));
    // A tenth of a second before the end the count still reads 1, as a started second is shown
    // whole.
    run(1.9f);
    EXPECT_EQ(count->cur_string(), "1");
    run(1.5f);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(count->object().is_active());
}

TEST_F(Widgets, AnImageFontIsAnchoredRipplesAndFades) {
    boot();
    define("templates", "one: {scale: 0.01, NormalPlane: {load_sprite_name: glyph_1}}");
    const auto font =
        make<ImageFont>("ImageFont: {infos: [{character: '1', glyph_template: '@one'}], anchor: LowerRight}");
    // The question mark has no template, so it yields no glyph and only two renderers are found.
    font->CreateString("1?1");
    const auto glyphs = font->object().get_all_in_children<Renderer>();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_NEAR(glyphs[1]->bounds().max().x, 0.f, 1e-4f);
    EXPECT_NEAR(font->GetHeadLocalPosX(), glyphs[0]->bounds().min().x, 1e-4f);
    font->VibrateNumber(.2f, .2f, {.6f, .6f, 1.f}, 1);
    // The ripple outlasts its first .2 seconds: it still runs at .3 and is over by .5.
    run(.3f);
    EXPECT_EQ(font->cur_state(), ImageFont::State::Vibrate);
    run(.2f);
    EXPECT_EQ(font->cur_state(), ImageFont::State::Completed);
    font->FadeOut(.2f);
    run(.3f);
    EXPECT_NEAR(glyphs[0]->shared_material()->color.a, 0.f, 1e-3f);
}

TEST_F(Widgets, StarsAreCentredAndReused) {
    const auto stars = make<StarMaker>("{extends: stars, with: {size: 0.5}}");
    stars->Create(StarMaker::STAR_TYPE::Blue, 3, 1);
    // Three stars spaced .5 apart about the middle stand at -.5, 0 and .5.
    EXPECT_TRUE(is_near(stars->GetLastStar()->position(), {.5f, 0, 0}));
    stars->Create(StarMaker::STAR_TYPE::Blue, 1, 1);
    EXPECT_EQ(stars->object().get_all_in_children<Renderer>().size(), 1u);
    stars->Create(StarMaker::STAR_TYPE::Red, 2, 1);
    // Asking for another colour must also take the earlier blue stars out from under the pivot.
    EXPECT_EQ(stars->pivot_star->child_count(), 2);
    EXPECT_EQ(stars->GetLastStar()->layer(), 1);
}

TEST_F(Widgets, OneRadioButtonStaysChecked) {
    boot(R"({radio: {CheckBtnRadioRunner: {check_btns: [b0, b1]}},
             "b${index}": {each: 2, position: ["${index * 2}", 0, 0], CheckBtn: {uid: $index}, BoxCollider: {}}})");
    const auto radio = part<CheckBtnRadioRunner>("radio");
    radio->init(ui()->ui_cam, nullptr);
    // The second tap lands on the button that is already checked, and must not uncheck it as a
    // lone check button might.
    for (int taps = 0; taps < 2; ++taps) {
        tap(part("b1"));
        EXPECT_TRUE(radio->CheckInputAll());
        EXPECT_FALSE(radio->check_btns[0]->is_checked());
        EXPECT_TRUE(radio->check_btns[1]->is_checked());
    }
}

}  // namespace
}  // namespace vorn
