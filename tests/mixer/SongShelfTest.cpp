#include "desktop/mixer/SongShelf.h"

#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

/// Makes ten samples at half level for every name but "Broken", and holds the worker inside the
/// first song until let go, so that a test can act while the worker is busy.
class HeldRender {
public:
    std::optional<synth::Clip> operator()(const std::string& name) {
        bool first = false;
        {
            const std::scoped_lock hold(lock_);
            first = made_.empty();
            made_.push_back(name);
        }
        if (first) {
            begun_.set_value();
            goOn_.wait();
        }
        if (name == "Broken") return std::nullopt;
        return synth::Clip{synth::kSampleRate, std::vector<float>(10, 0.5f)};
    }
    /// Waits until the worker is inside its first song.
    void waitForFirst() { begunSeen_.wait(); }
    void letGo() { release_.set_value(); }
    std::vector<std::string> made() {
        const std::scoped_lock hold(lock_);
        return made_;
    }

private:
    std::mutex lock_;
    std::vector<std::string> made_;
    std::promise<void> begun_;
    std::future<void> begunSeen_ = begun_.get_future();
    std::promise<void> release_;
    std::shared_future<void> goOn_ = release_.get_future().share();
};

TEST(SongShelf, MakesEachSongOnceInOrderWithTheWantedOnesMovedUp) {
    HeldRender render;
    desktop::SongShelf shelf;
    shelf.start(
        {"A", "B", "Broken", "C", "A"}, [&render](const std::string& name) { return render(name); }, 4);
    render.waitForFirst();
    EXPECT_TRUE(shelf.holds("C"));
    EXPECT_FALSE(shelf.holds("Elsewhere"));
    EXPECT_EQ(shelf.ready("A"), nullptr) << "not yet made";
    EXPECT_EQ(shelf.ready("Elsewhere"), nullptr);
    // "A" is in hand and "Elsewhere" is not the shelf's: both are passed by.
    shelf.prefer({"C", "A", "Elsewhere", "Broken"});
    render.letGo();
    shelf.finish();

    EXPECT_EQ(render.made(), (std::vector<std::string>{"A", "C", "Broken", "B"}));
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t>* pcm = shelf.ready(name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(*pcm, std::vector<std::int16_t>(10, 16384)) << "kept as 16-bit samples";
    }
    ASSERT_NE(shelf.ready("Broken"), nullptr) << "a song that cannot be made is ready as silence";
    EXPECT_TRUE(shelf.ready("Broken")->empty());
    EXPECT_EQ(shelf.bytes(), 3 * 10 * sizeof(std::int16_t));
}

TEST(SongShelf, MakesTheSongsBeyondThoseAheadOnlyWhenAskedFor) {
    HeldRender render;
    desktop::SongShelf shelf;
    shelf.start(
        {"A", "B", "C"}, [&render](const std::string& name) { return render(name); }, 1);
    render.waitForFirst();
    render.letGo();
    shelf.finish();
    EXPECT_EQ(render.made(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(shelf.holds("C")) << "held, though not made";
    EXPECT_EQ(shelf.ready("C"), nullptr);
    shelf.prefer({"C"});
    shelf.finish();
    EXPECT_EQ(render.made(), (std::vector<std::string>{"A", "C"}));
    ASSERT_NE(shelf.ready("C"), nullptr);
    shelf.prefer({"C"});
    shelf.finish();
    EXPECT_EQ(render.made().size(), 2u) << "a song is made once";
}

// A player who quits at once must not wait for every song, nor leave the worker writing freed songs.
TEST(SongShelf, AShelfLeftWhileTheWorkerIsBusyJoinsItSafely) {
    HeldRender render;
    {
        desktop::SongShelf shelf;
        shelf.start(
            {"A", "B", "C"}, [&render](const std::string& name) { return render(name); }, 3);
        render.waitForFirst();
        render.letGo();
    }
    EXPECT_LE(render.made().size(), 3u);
    EXPECT_EQ(render.made().front(), "A");
}

} // namespace
