#include "desktop/app/Desktop.h"

#include "desktop/app/Screenshot.h"

namespace desktop {

Desktop::Desktop(const DisplayOptions& options) : display_(options) {
    // A machine without a sound device plays silent; the game does not notice.
    if (mixer_.ok()) engine::Audio::setBackend(&mixer_);
    if (display_.error()) return;
    SDL_Renderer& renderer = display_.renderer();
    texts_.emplace(renderer);
    scene_.emplace(renderer, art_, *texts_);
    overlays_.emplace(renderer, *texts_, app_.sdks());
    events_.emplace(display_, *overlays_, app_.sdks());
}

Desktop::~Desktop() { engine::Audio::setBackend(nullptr); }

bool Desktop::frame(float realSeconds) {
    const bool open = events_->pump();
    app_.frame(realSeconds);
    draw();
    present();
    return open;
}

void Desktop::draw() {
    SDL_Renderer& renderer = display_.renderer();
    // The letterbox bars: black, outside the logical screen.
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    scene_->draw(app_.engine());
    overlays_->draw();
}

void Desktop::present() { SDL_RenderPresent(&display_.renderer()); }

std::optional<std::string> Desktop::screenshot(const std::string& path) {
    draw();
    const auto error = saveScreenshot(display_.renderer(), path);
    present();
    return error;
}

} // namespace desktop
