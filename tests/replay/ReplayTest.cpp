// A recorded session read back and replayed: what the file keeps, and what a replay notices.
#include "app/App.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayer.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "support/TestReset.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = engine::RawInput::Kind;

// Opened in binary so that no byte is translated on the way in. A file that cannot be opened gives
// an empty vector and no error here, so a missing recording shows up only in what the caller makes
// of the bytes.
std::vector<uint8_t> recordedBytes() {
    std::ifstream in(DUSKVALE_RECORDED_SESSION, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The first play's recording (made by the runner before these tests) replayed on a fresh app in a
/// fresh data directory.
class ReplayTest : public EngineTest {
protected:
    // Gives the test a data directory of its own and points Storage at it before play() creates an
    // App, so that the app starts without the saves of another run.
    ReplayTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-replay-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's in the string's own buffer, so after
        // success the pattern is the real path. On failure it returns null and the path is left
        // empty.
        dataDir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Storage::setPersistentDataPath(dataDir_);
    }
    ~ReplayTest() override {
        // The app goes first, while its data directory still exists. Left to the member's own
        // destructor it would outlive the directory, since members are destroyed after this body
        // has run.
        app_.reset();
        // The overload taking an error code does not throw on a failed removal; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // A fatal assertion cannot be used in a function that returns a value, so an unreadable
    // recording is noted as a failure and an empty Replay returned. Callers then stop at their own
    // ASSERT on the end or on the frames.
    static app::Replay recorded() {
        std::string why;
        std::optional<app::Replay> replay = app::readReplay(recordedBytes(), why);
        EXPECT_TRUE(replay) << why;
        return replay ? std::move(*replay) : app::Replay{};
    }

    /// Plays a replay to its end, or to where it departs.
    app::ReplayVerdict play(app::Replay replay) {
        // The app belongs to the fixture rather than to this call, so it is still there for the
        // final comparison and is taken down in the destructor's order.
        app_ = std::make_unique<app::App>();
        app::ReplayPlayer player(std::move(replay));
        EXPECT_FALSE(player.start(*app_));
        // The player decides how long a frame lasts and hands the seconds to the callback, which
        // runs the app for them. No clock is read here, so a replay does not depend on the
        // machine's speed. The loop ends when playFrame returns false.
        while (player.playFrame(*app_, [this](float seconds) { app_->frame(seconds); })) {
        }
        // Copied out because the player is gone when this method returns.
        departedAt = player.departedAt();
        return app::verdictOf(player, player.checkEnd(*app_));
    }

    // Set by play(): the frame where the replay stopped agreeing with the recording, counted from
    // 1, or empty when it did not depart.
    std::optional<long> departedAt;

private:
    std::string dataDir_;
    std::unique_ptr<app::App> app_;
};

TEST_F(ReplayTest, ARecordedSessionReplaysToTheSameStateSceneAndSaveFile) {
    app::Replay replay = recorded();
    // Fatal, since the next line reads through the end. Both are looked at before the replay is
    // moved into play().
    ASSERT_TRUE(replay.end);
    EXPECT_TRUE(replay.end->saveFile) << "the first play ends with the tutorial saved";
    const app::ReplayVerdict verdict = play(std::move(replay));
    EXPECT_TRUE(verdict.same) << verdict.message;
}

/// The frame of the first tap (a touch down) at or after a frame, and its finger.
std::pair<size_t, int> firstTapFrom(const app::Replay& replay, size_t from) {
    for (size_t i = from; i < replay.frames.size(); ++i)
        for (const app::SessionEvent& event : replay.frames[i].events)
            if (const auto* input = std::get_if<engine::RawInput>(&event); input && input->kind == Kind::TouchDown)
                return {i, input->fingerId};
    // No tap found: an index one past the last frame, which callers must compare with the frame
    // count before using it.
    return {replay.frames.size(), -1};
}

// Changes one finger's positions and leaves everything else as recorded, so the app's state drifts
// from the recording and a checksum has to notice.
TEST_F(ReplayTest, ATapMovedAwayDepartsAtTheFirstCheckAfterIt) {
    app::Replay replay = recorded();
    // A tap a few seconds in: the launch intro's or the guide's, one the session cannot do without.
    const auto [tapped, finger] = firstTapFrom(replay, 300);
    ASSERT_LT(tapped, replay.frames.size());
    // That finger touches the screen's corner from then on, where it reaches nothing of the interface.
    for (size_t i = tapped; i < replay.frames.size(); ++i)
        for (app::SessionEvent& event : replay.frames[i].events)
            if (auto* input = std::get_if<engine::RawInput>(&event); input && input->fingerId == finger)
                input->position = {1, 1};
    const app::ReplayVerdict verdict = play(std::move(replay));
    ASSERT_TRUE(departedAt);
    // An index becomes a frame number by adding one: a tap found at index 300 is in frame 301. The
    // departure may come as early as that frame, and no later than kFramesPerChecksum frames on,
    // because a difference shows only where a checksum is compared.
    const long frame = long(tapped) + 1; // frames count from 1
    EXPECT_GE(*departedAt, frame);
    EXPECT_LE(*departedAt, frame + app::SessionCoder::kFramesPerChecksum);
    EXPECT_FALSE(verdict.same);
    EXPECT_NE(verdict.message.find("at frame " + std::to_string(*departedAt)), std::string::npos) << verdict.message;
}

TEST_F(ReplayTest, AFileCutShortPlaysToWhereItWasCut) {
    std::vector<uint8_t> bytes = recordedBytes();
    // A third of the bytes holds the start and some frames but not the end, and the cut may fall
    // in the middle of a frame. The reader is expected to keep what came before it.
    bytes.resize(bytes.size() / 3);
    std::string why;
    std::optional<app::Replay> replay = app::readReplay(bytes, why);
    ASSERT_TRUE(replay) << why;
    EXPECT_FALSE(replay->end);
    EXPECT_LT(replay->frames.size(), recorded().frames.size());
    const app::ReplayVerdict verdict = play(std::move(*replay));
    // A cut is not a departure: the frames that were kept agree, so the verdict is "same" and only
    // its message tells of the missing rest.
    EXPECT_TRUE(verdict.same) << verdict.message;
    EXPECT_NE(verdict.message.find("cut off"), std::string::npos) << verdict.message;
}

TEST(ReplayFile, EveryKindOfEventReadsBackAsItWasCoded) {
    app::Replay replay;
    // The seed needs more than 32 bits: cut to 32 it would read back as 0. The save bytes include
    // 0 and values above 127, which handling as text or as signed characters could spoil.
    replay.start = {.seed = 1ULL << 60,
                    .day = 31,
                    .scene = 2,
                    .tutorialDone = true,
                    .storedSignIn = false,
                    .saveFile = std::vector<uint8_t>{0, 1, 254, 255}};
    const std::vector<app::SessionEvent> events = {
        engine::RawInput{Kind::TouchDown, 0, {640, 360}},
        engine::RawInput{Kind::TouchMove, 0, {-3, 719}},        // whole pixels, coded by difference
        engine::RawInput{Kind::TouchMove, 1, {12.25f, 0.125f}}, // a touch screen's fractions, exact
        engine::RawInput{Kind::TouchUp, 0, {1279, 0}},
        engine::RawInput{Kind::TouchCancel, 1, {}},
        engine::RawInput{Kind::SpaceKey, 0, {}},
        engine::RawInput::of(Kind::KeyPress, 4),
        engine::RawInput::of(Kind::PadRelease, 6),
        engine::RawInput::of(Kind::PadStick, 0, -0.75f),
        engine::RawInput::of(Kind::FocusLost),
        engine::SdkAnswer{engine::SdkAnswer::Kind::SignInAnswered, false},
        engine::SdkAnswer{engine::SdkAnswer::Kind::StoredSignIn, true},
        app::DayChange{1},
        app::SaveProblemChange{3},
    };
    // Three different shapes of frame: events without a checksum, a checksum without events, and
    // neither but with another length, so that a length or checksum carried over from the frame
    // before would be seen.
    replay.frames = {{events, 0.017f, std::nullopt}, {{}, 0.017f, 42u}, {{}, 0.016f, std::nullopt}};
    replay.end = app::SessionEnd{7, 1, std::nullopt};

    std::string why;
    const std::optional<app::Replay> read = app::readReplay(app::replayFileBytes(replay), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->start.seed, replay.start.seed);
    EXPECT_EQ(read->start.day, 31);
    EXPECT_EQ(read->start.scene, 2);
    EXPECT_TRUE(read->start.tutorialDone);
    // Compared as an optional because "no" and "not known" are different answers: a stored false
    // must not come back empty.
    EXPECT_EQ(read->start.storedSignIn, std::optional<bool>(false));
    EXPECT_EQ(read->start.saveFile, replay.start.saveFile);
    ASSERT_EQ(read->frames.size(), 3u);
    const std::vector<app::SessionEvent>& back = read->frames[0].events;
    ASSERT_EQ(back.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        // Fatal, because std::get below throws when the variant holds another type.
        ASSERT_EQ(back[i].index(), events[i].index()) << "event " << i;
        if (const auto* in = std::get_if<engine::RawInput>(&events[i])) {
            const auto& out = std::get<engine::RawInput>(back[i]);
            EXPECT_EQ(out.kind, in->kind) << "event " << i;
            EXPECT_EQ(out.fingerId, in->fingerId) << "event " << i;
            // Exact equality is meant. The second touch goes from x 640 to -3, a difference of
            // -643, so negative steps and places off the screen must survive, and 12.25 and 0.125
            // have exact float values.
            EXPECT_EQ(out.position.x, in->position.x) << "event " << i;
            EXPECT_EQ(out.position.y, in->position.y) << "event " << i;
            EXPECT_EQ(out.code, in->code) << "event " << i;
            EXPECT_EQ(out.amount, in->amount) << "event " << i;
        } else if (const auto* answer = std::get_if<engine::SdkAnswer>(&events[i])) {
            EXPECT_EQ(std::get<engine::SdkAnswer>(back[i]).kind, answer->kind);
            EXPECT_EQ(std::get<engine::SdkAnswer>(back[i]).yes, answer->yes);
        }
    }
    // The loop compares the contents of inputs and answers only; these two kinds are checked by
    // their places, 12 and 13, so an event added before them in the list shifts both numbers.
    EXPECT_EQ(std::get<app::DayChange>(back[12]).day, 1);
    EXPECT_EQ(std::get<app::SaveProblemChange>(back[13]).problem, 3);
    EXPECT_EQ(read->frames[1].checksum, std::optional<uint32_t>(42));
    EXPECT_EQ(read->frames[2].seconds, 0.016f);
    ASSERT_TRUE(read->end);
    EXPECT_EQ(read->end->checksum, 7u);
    EXPECT_FALSE(read->end->saveFile);
}

// Two refusals that must stay apart: text without the magic is no replay at all, while the right
// magic followed by five meaningless bytes is a replay that is damaged.
TEST(ReplayFile, WhatIsNoReplayIsSaidSo) {
    std::string why;
    const std::string text = "name=value\n";
    EXPECT_FALSE(app::readReplay(std::vector<uint8_t>(text.begin(), text.end()), why));
    EXPECT_EQ(why, "not a Duskvale replay");
    std::vector<uint8_t> damaged(app::kReplayMagic.begin(), app::kReplayMagic.end());
    damaged.insert(damaged.end(), {1, 2, 3, 4, 5});
    EXPECT_FALSE(app::readReplay(damaged, why));
    EXPECT_EQ(why, "the replay is damaged");
}

} // namespace
