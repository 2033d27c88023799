#pragma once
#include "app/App.h"
#include "desktop/app/CatalogArt.h"
#include "desktop/app/Display.h"
#include "desktop/app/EventPump.h"
#include "desktop/app/FrameSignature.h"
#include "desktop/app/PaintWorker.h"
#include "desktop/app/SceneRenderer.h"
#include "desktop/app/SdkOverlays.h"
#include "desktop/app/TextCache.h"
#include "desktop/mixer/MixerBackend.h"
#include "desktop/mixer/SongShelf.h"
#include "scenes/sounds/ClipStore.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// The game in a window: the app, its display, the renderers and the event pump, wired together.
class Desktop {
public:
    /// Opens the window and starts nothing yet; check error() before use.
    explicit Desktop(const DisplayOptions& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Why the window could not be opened, if it could not.
    const std::optional<std::string>& error() const { return display_.error(); }

    /// Starts the app at a scene (see App::start) and the making of the music, what its progress equips
    /// first. Starting the app alone leaves the mixer to make each loop as it first plays it.
    void start(int scene, bool tutorialDone);
    /// Handles the window's events, runs one frame of realSeconds and shows it, unless it would look as
    /// the frame shown last does; false once closed.
    bool frame(float realSeconds);
    /// Whether the last frame was drawn and presented (else the screen still shows the one before).
    bool presentedLast() const { return presentedLast_; }
    /// Frames presented so far.
    long framesPresented() const { return framesPresented_; }
    /// Every frame is drawn, alike or not: for timing what a frame costs to draw.
    void drawEveryFrame() { drawEveryFrame_ = true; }
    /// The process ends when this desktop goes: it goes without waiting for the sound to drain.
    void endWithTheProcess() { mixer_.leaveDeviceToTheProcess(); }
    /// Draws the current state of the game, without presenting it.
    void draw();
    /// Shows what was drawn.
    void present();
    /// Draws the current state and writes it as a PNG file; an error message on failure.
    std::optional<std::string> screenshot(const std::string& path);

    /// A notice over the top of every frame, above the game and its overlays, one line per entry (the
    /// first in bold); none when empty. It takes no taps.
    void setNotice(std::vector<std::string> lines) { notice_ = std::move(lines); }
    /// Draws a mark where each finger touches, over everything: a replay shows what the player did.
    void showTouches() { showTouches_ = true; }

    app::App& app() { return app_; }
    Display& display() { return display_; }
    EventPump& events() { return *events_; }

private:
    /// Draws the current state; whole waits for every picture it shows to be painted.
    void drawFrame(bool whole);
    void drawNotice();
    void drawTouches();
    /// Notes what this frame would show; whether that differs from what the frame presented last showed,
    /// or the window needs drawing again all the same.
    bool changed();

    Display display_;
    /// The game's sound effects for the mixer, made as it first plays each: they must sound at once,
    /// and each takes no longer to make than a fraction of a frame.
    sounds::ClipStore clips_;
    /// The music, made on a worker from the start: a loop takes too long to make within a frame.
    SongShelf songs_;
    MixerBackend mixer_{clips_, &songs_};
    app::App app_;
    CatalogArt art_;
    /// Paints the pictures off the frame: a view's first showing would otherwise stall it.
    PaintWorker painter_{art_};
    std::optional<TextCache> texts_;
    std::optional<SceneRenderer> scene_;
    std::optional<SdkOverlays> overlays_;
    std::optional<EventPump> events_;
    std::vector<std::string> notice_;
    /// What the frame presented last showed.
    std::optional<FrameSignature> shown_;
    /// Frames drawn in a row alike, with no picture on order: the cache may still have been laying
    /// them out.
    int drawnAlike_ = 0;
    bool presentedLast_ = false;
    long framesPresented_ = 0;
    bool drawEveryFrame_ = false;
    bool showTouches_ = false;
};

} // namespace desktop
