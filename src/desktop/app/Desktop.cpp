#include "desktop/app/Desktop.h"

#include "audio/MusicOrder.h"
#include "desktop/app/FocusRing.h"
#include "desktop/app/Screenshot.h"
#include "desktop/app/Shapes.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "progress/GameController.h"
#include "scenes/GameScenes.h"
#include "scenes/sounds/ClipCatalog.h"

#include <algorithm>

namespace desktop {
namespace {

/// The loops made as the app starts: the equipped hub set's, the equipped theme's and the farm's. The
/// others wait until a player switches to them; their first notes then come a moment late.
constexpr std::size_t kSongsAhead = 3;

/// Every music loop of the catalogue, the ones the progress makes likely first.
std::vector<std::string> musicToMake(int scene) {
    std::vector<std::string> names = musicByLikelyNeed(GameController::Instance, scene == scenes::kRun);
    for (const sounds::ClipRecipe& recipe : sounds::clipRecipes())
        if (recipe.kind == sounds::ClipKind::Music) names.emplace_back(recipe.resourceName);
    return names;
}

/// Makes a loop on the shelf's worker: the catalogue's recipes are constant and make it alone.
std::optional<synth::Clip> makeSong(const std::string& name) { return sounds::makeClip(name); }

} // namespace

Desktop::Desktop(const DisplayOptions& options) : display_(options) {
    // A machine without a sound device plays silent; the game does not notice.
    if (mixer_.ok()) engine::Audio::setBackend(&mixer_);
    if (display_.error()) return;
    SDL_Renderer& renderer = display_.renderer();
    texts_.emplace(renderer);
    scene_.emplace(renderer, *texts_, painter_);
    overlays_.emplace(renderer, *texts_, app_.sdks());
    events_.emplace(display_, *overlays_, app_.sdks());
}

Desktop::~Desktop() { engine::Audio::setBackend(nullptr); }

void Desktop::start(int scene, bool tutorialDone) {
    app_.start(scene, tutorialDone);
    // The scene's music plays from its first frame: the worker begins as soon as the progress tells
    // what is equipped. Without sound nothing is made.
    if (mixer_.ok()) songs_.start(musicToMake(scene), makeSong, kSongsAhead);
}

bool Desktop::frame(float realSeconds) {
    const bool open = events_->pump(!scene_->drewWhole());
    app_.frame(realSeconds);
    mixer_.update();
    presentedLast_ = changed();
    if (presentedLast_) {
        draw();
        presentedLast_ = scene_->drewWhole();
    }
    // A scene waiting for its pictures drew nothing: the screen keeps the frame before, and the next
    // frame is drawn whatever it shows.
    if (presentedLast_)
        present();
    else if (!scene_->drewWhole())
        shown_.reset();
    return open;
}

bool Desktop::changed() {
    // Pictures painted or laid out after a change arrive over the frames that follow, unseen by the
    // signature; those frames are drawn until the cache has had time to settle.
    constexpr int kSettleFrames = 4;
    FrameSignature now = FrameSignature::of(app_.engine(), scene_->coversLast());
    for (const std::string& line : notice_)
        now.addText(line);
    if (const auto ring = focusRing(app_.engine())) now.addFrame(*ring);
    const bool alike = shown_ && now == *shown_;
    // An overlay's countdown and fading veil are not in the signature; overlays are seldom up.
    const bool overlay = !app_.sdks().overlayShown().empty();
    const bool exposed = events_->takeExposed();
    if (alike && drawnAlike_ >= kSettleFrames && !overlay && !exposed && !drawEveryFrame_) return false;
    drawnAlike_ = alike && !painter_.busy() ? drawnAlike_ + 1 : 0;
    shown_ = now;
    return true;
}

void Desktop::draw() { drawFrame(false); }

void Desktop::drawFrame(bool whole) {
    SDL_Renderer& renderer = display_.renderer();
    // The letterbox bars: black, outside the logical screen.
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    // Under a full-screen advertisement the scene would be drawn for nothing, every frame it is up.
    if (!overlays_->hidesScene()) {
        if (whole)
            scene_->drawWhole(app_.engine());
        else
            scene_->draw(app_.engine());
        if (const auto ring = focusRing(app_.engine())) drawFocusRing(renderer, *ring);
    }
    if (whole)
        overlays_->drawWhole();
    else
        overlays_->draw();
    drawTouches();
    drawNotice();
    texts_->endFrame();
}

void Desktop::drawNotice() {
    if (notice_.empty()) return;
    SDL_Renderer& renderer = display_.renderer();
    const float width = float(engine::Screen::width);
    const float height = float(engine::Screen::height);
    // Laid out for a 720-pixel-high screen, as the overlays are, and scaled to the real one. It lies
    // along the bottom edge: the purse and the run's counts are at the top.
    const float unit = height / 720.0f;
    const float margin = 5 * unit;
    const float lineHeight = 21 * unit;
    const float bandHeight = lineHeight * float(notice_.size()) + 2 * margin;
    const float top = height - bandHeight;
    fillBox(renderer, {width / 2, top + bandHeight / 2, width, bandHeight}, {24, 10, 30, 225});
    for (std::size_t i = 0; i < notice_.size(); ++i) {
        const TextTexture text =
            texts_->line(notice_[i], int(16 * unit), i == 0, engine::FontStyle::Normal, {255, 232, 190, 255});
        if (!text.texture) continue;
        // A long path shrinks its line rather than run off the screen.
        const float scale = std::min(1.0f, (width - 2 * margin) / float(text.width));
        const float w = float(text.width) * scale;
        const float h = float(text.height) * scale;
        const SDL_FRect r{(width - w) / 2, top + margin + lineHeight * float(i) + (lineHeight - h) / 2, w, h};
        SDL_RenderCopyF(&renderer, text.texture, nullptr, &r);
    }
}

void Desktop::drawTouches() {
    if (!showTouches_) return;
    SDL_Renderer& renderer = display_.renderer();
    const float unit = float(engine::Screen::height) / 720.0f;
    for (const engine::Touch& touch : engine::Input::touches()) {
        fillDisc(renderer, touch.position.x, touch.position.y, 18 * unit, {255, 255, 255, 110});
        fillDisc(renderer, touch.position.x, touch.position.y, 7 * unit, {255, 232, 190, 230});
    }
}

void Desktop::present() {
    SDL_RenderPresent(&display_.renderer());
    ++framesPresented_;
}

std::optional<std::string> Desktop::screenshot(const std::string& path) {
    // A screenshot shows the view whole, as a player sees it a frame or two after it opens.
    drawFrame(true);
    const auto error = saveScreenshot(display_.renderer(), path);
    present();
    return error;
}

} // namespace desktop
