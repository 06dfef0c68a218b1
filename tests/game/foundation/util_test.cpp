/*
 * Checks the small helpers for timing, geometry, slots, texts, dates, network time, view range and
 * graphics quality, mostly with plain calls and exact results. The network test runs a little UDP
 * server of its own on a thread, and the tests of slots and time also step the engine. Several
 * cases sit right on a limit, such as a tangent line or the last second of a day.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <thread>

#include "engine/platform/services/services.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/platform/graphic_quality_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/math_util.h"
#include "game/foundation/util/string_util.h"
#include "game/foundation/util/ticker.h"
#include "game/foundation/util/time_util.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

class Utilities : public EngineTest {};

// A ticker that was not started never finishes. One second of four gives a quarter, so sin_f is
// sin(pi / 4), and five more seconds stop at 1 instead of 1.5. A length of zero is complete at the
// first tick, even when no time has passed.
TEST_F(Utilities, TickerEasesAndNeverOvershoots) {
    Ticker ticker;
    EXPECT_FALSE(ticker.runTick(1.f));
    ticker.setInfoAndStart(4.f, 1.f, false);
    EXPECT_FALSE(ticker.runTick(1.f));
    EXPECT_FLOAT_EQ(ticker.sin_f, std::sin(pi / 4.f));
    EXPECT_TRUE(ticker.runTick(5.f));
    EXPECT_EQ(ticker.f, 1.f);
    EXPECT_EQ(ticker.remain_tick(), 0.f);
    ticker.setInfoAndStart(0.f);
    EXPECT_TRUE(ticker.runTick(0.f));
    EXPECT_EQ(ticker.f, 1.f);
}

TEST_F(Utilities, PlaneGeometry) {
    Vec2 first, second;
    // The crossing nearer to the line's end is returned first. At height 1 the line touches the
    // circle in one point, and at height 2 it misses.
    EXPECT_EQ(MathUtil::BetweenLineAndCircle({}, 1.f, {-2, 0}, {2, 0}, first, second), 2);
    EXPECT_EQ(first, Vec2(1, 0));
    EXPECT_EQ(second, Vec2(-1, 0));
    EXPECT_EQ(MathUtil::BetweenLineAndCircle({}, 1.f, {-2, 1}, {2, 1}, first, second), 1);
    EXPECT_EQ(first, Vec2(0, 1));
    EXPECT_EQ(MathUtil::BetweenLineAndCircle({}, 1.f, {-2, 2}, {2, 2}, first, second), 0);
    // The point lies beyond the segment's end, so the result is that end and not (9, 0).
    EXPECT_EQ(MathUtil::ProjectPointLine(Vec2(9, 1), Vec2(0, 0), Vec2(2, 0)), Vec2(2, 0));
    // The target's height of 5 is ignored, since the turn is about the upright axis alone.
    EXPECT_NEAR(MathUtil::GetRotateYAngleToTarget({}, axis::forward, {1, 5, 0}), 90.f, .01f);
    // 370 is a turn of 10 degrees, and 10 - 360 = -350.
    EXPECT_EQ(MathUtil::getNegativeAngle(370.f), -350.f);
}

TEST_F(Utilities, SlotsFreeThemselvesWhenTheirObjectGoes) {
    ArrayUtil::ObjectSlots slots{Object::create(), nullptr, Object::create(), Object::create()};
    // Slot 1 is empty, so two filled slots come before index 3.
    EXPECT_EQ(ArrayUtil::IndexToCount(slots, 3), 2);
    destroy(slots[0]);
    // The slot is seen as empty after the step that follows destroy(). Slots 0 and 1 are then
    // free, and asking for a third free one, counted from 0, gives -1.
    step();
    EXPECT_EQ(ArrayUtil::GetEmptyIdx(slots), 0);
    EXPECT_EQ(ArrayUtil::GetEmptyIdxByCouning(slots, 1), 1);
    EXPECT_EQ(ArrayUtil::GetEmptyIdxByCouning(slots, 2), -1);
}

TEST_F(Utilities, NumberTexts) {
    // The second argument is the number of digits that may stay. 1234567 becomes 1234K, as four
    // fit, but 123456789 would need six before the K and so goes on to 123M. Below a thousand
    // there is nothing to shorten, and 0 means no limit. The short time form drops whole hours,
    // and the long one drops whole days: 90061 seconds are 25:01:01, shown as 01:01:01.
    const std::pair<std::string, std::string> cases[] = {
        {StringUtil::controlMaxColoum(123456, 4), "123K"},
        {StringUtil::controlMaxColoum(1234567, 4), "1234K"},
        {StringUtil::controlMaxColoum(123456789, 4), "123M"},
        {StringUtil::controlMaxColoum(-1000, 3), "-1K"},
        {StringUtil::controlMaxColoum(999, 2), "999"},
        {StringUtil::controlMaxColoum(123456, 0), "123456"},
        {StringUtil::ConvertTimeToStingMS(3661.f), "01:01"},
        {StringUtil::ConvertTimeToStingMS(59.9996f), "01:00"},
        {StringUtil::ConvertTimeToStingHMS(90061.f), "01:01:01"},
        {StringUtil::convertToCommaString(-1000050), "-1,000,050"},
        {StringUtil::ConvertToKoreanMoney(0), "영"},
        {StringUtil::ConvertToKoreanMoney(110000), "십일만"},
        {StringUtil::ConvertToKoreanMoney(101000), "십만천"},
        {StringUtil::ConvertToKoreanMoney(200000021), "이억이십일"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // 1 + .062 is not exact as a float, and the tiny excess must not lift the result to 1063. A
    // real remainder does count: 1.1 becomes 2 for health, but 1 for power.
    EXPECT_EQ(QvDef::ConvertVisualHP(1.f + .062f), 1062);
    EXPECT_EQ(QvDef::ConvertVisualHP(.0011f), 2);
    EXPECT_EQ(QvDef::ConvertVisualPower(.0011f), 1);
}

// The token lies between two separators, and end_offset() is the index of its last letter, 5 for
// the E of IMAGE. An empty token differs from a missing one, which gives nullopt. With a third
// argument, the closing separators differ from the opening ones.
TEST_F(Utilities, Tokens) {
    EXPECT_EQ(StringUtil::parseString("<IMAGE:hero>", "<:>"), "IMAGE");
    EXPECT_EQ(StringUtil::end_offset(), 5);
    EXPECT_EQ(StringUtil::parseString("<>", "<:>"), "");
    EXPECT_EQ(StringUtil::parseString("a<b", "<:>"), std::nullopt);
    EXPECT_EQ(StringUtil::parseString("  *NODE x", "*", "* "), "NODE");
    EXPECT_EQ(StringUtil::getStringArr("\t1600\t0.5  x", "* \t"), 3);
    EXPECT_EQ(StringUtil::str_arr()[2], "x");
    // Twelve words are given, but the count stops at ten.
    EXPECT_EQ(StringUtil::getStringArr("a b c d e f g h i j k l", " "), 10);
}

TEST_F(Utilities, DatesGoThereAndBack) {
    // The time is in milliseconds and falls on the last second of 29 February 2024 in UTC, a
    // Thursday. The way back keeps whole seconds, so the 900 milliseconds are lost.
    const LocalTime date = TimeUtil::FromUnixTime(1'709'251'199'900.);
    EXPECT_EQ(std::tuple(date.year, date.month, date.day, date.weekday, date.hour), std::tuple(2024, 2, 29, 4, 23));
    EXPECT_EQ(TimeUtil::ToUnixTimeNow(date), 1'709'251'199'000.);
}

TEST_F(Utilities, NetworkTimeComesFromTheServerOfTheSettings) {
    EXPECT_FALSE(TimeUtil::GetNtpTimeAtStartUp());

    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    // The port is left at zero, so the system picks a free one at bind(). getsockname() then reads
    // it back for the settings.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(server, generic, size), 0);
    getsockname(server, generic, &size);
    Services::settings().set("time_server", "127.0.0.1");
    Services::settings().set("time_server_port", std::to_string(ntohs(address.sin_port)));

    // The stand-in server waits a while for each question, not for ever: where the loopback network is down, none
    // comes, and the test fails rather than hangs.
    std::thread responder([&] {
        // The first answer is cut to 20 bytes and must be refused, while the second is a whole
        // packet of 48.
        for (const std::size_t answer_size : {20, 48}) {
            pollfd question{.fd = server, .events = POLLIN};
            if (poll(&question, 1, 10'000) != 1) {
                ADD_FAILURE() << "no question came over the loopback network";
                return;
            }
            std::array<unsigned char, 48> packet{};
            EXPECT_EQ(recvfrom(server, packet.data(), packet.size(), 0, generic, &size), 48);
            EXPECT_EQ(packet[0], 0x1B);
            packet[40] = 0xE0;
            packet[44] = 0x80;
            sendto(server, packet.data(), answer_size, 0, generic, size);
        }
    });
    EXPECT_FALSE(TimeUtil::GetNtpTimeAtStartUp()) << "a cut answer";
    // Byte 40 is the top byte of the seconds, which gives 0xE0000000. Byte 44 is the top byte of
    // the fraction, where 0x80 means one half, or 500 milliseconds.
    const double sent = 0xE0000000 * 1000. + 500.;
    EXPECT_EQ(TimeUtil::GetNtpTimeAtStartUp(), sent);
    // The thread uses the socket and the locals above, so it is joined before close(). Nothing
    // between its start and this line may leave the test early, because destroying a thread that
    // was not joined ends the program.
    responder.join();
    close(server);
    // The server is gone by now, so the later time has to come from the earlier answer plus the
    // two seconds that have run.
    run(2.f);
    const auto later = TimeUtil::GetNtpTimeAtStartUp();
    ASSERT_TRUE(later);
    EXPECT_NEAR(*later, sent + 2000., 1.);
}

TEST_F(Utilities, SpawnRangeNeedsTheGroundInView) {
    const auto camera = make<Camera>("{position: [0, 5, 0], rotation: [90, 0, 0], Camera: {field_of_view: 90}}");
    // From a height of 5 with a view of 90 degrees, the ground is seen 5 units up and down and 5
    // times the aspect to the sides. The range reaches the corner, hence the hypotenuse. A view
    // that does not meet the ground from above gives -1.
    EXPECT_NEAR(EtcUtil::GetRange_forOutofScreen(camera), 5.f * std::hypot(1.f, camera->aspect()), .01f);
    camera->object().set_euler({0, 0, 0});
    EXPECT_EQ(EtcUtil::GetRange_forOutofScreen(camera), -1.f);
    camera->object().set_position({0, -5, 0});
    camera->object().set_euler({-90, 0, 0});
    EXPECT_EQ(EtcUtil::GetRange_forOutofScreen(camera), -1.f) << "from below the ground";
}

TEST_F(Utilities, ThePlayersQualityOutlastsTheDevices) {
    Graphics::set_memory_size(1500);
    GraphicQualityManager first_run;
    EXPECT_EQ(Graphics::quality(), GraphicQualityManager::MEDIUM);
    first_run.Change_N_SaveDisk_GraphicQuality(GraphicQualityManager::LOW);
    // Setting HIGH stands for a quality that did not come from the player. The second manager must
    // put the saved LOW back when it is made.
    Graphics::set_quality(GraphicQualityManager::HIGH);
    GraphicQualityManager second_run;
    EXPECT_EQ(Graphics::quality(), GraphicQualityManager::LOW);
}

}  // namespace
}  // namespace vorn
