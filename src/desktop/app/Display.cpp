#include "desktop/app/Display.h"

#include "desktop/app/TextureMemory.h"
#include "desktop/app/WindowSettings.h"
#include "platform/Camera.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace desktop {

bool hasScreen() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

namespace {

/// The GL's own name for what draws, read from the renderer's current context; empty when the renderer
/// draws through no GL.
std::string glRendererName(const SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(const_cast<SDL_Renderer*>(&renderer), &info) != 0 || !info.name) return {};
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string rendererName(const SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(const_cast<SDL_Renderer*>(&renderer), &info);
    const std::string gl = glRendererName(renderer);
    return std::string(info.name ? info.name : "?") + (gl.empty() ? "" : " (" + gl + ")");
}

} // namespace

bool isCpuRasteriser(std::string_view glRenderer) {
    // Mesa's software rasterisers, by the names they give.
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

bool drawsOnTheCpu(const SDL_Renderer& renderer) { return isCpuRasteriser(glRendererName(renderer)); }

namespace {

/// The remembered place, on a screen that is there now; else the middle of the first screen.
WindowPlace startingPlace(const DisplayOptions& options) {
    WindowPlace centred{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width, options.height};
    if (!options.place) return centred;
    std::vector<SDL_Rect> screens(size_t(std::max(SDL_GetNumVideoDisplays(), 0)));
    for (size_t i = 0; i < screens.size(); ++i)
        SDL_GetDisplayBounds(int(i), &screens[i]);
    return onAScreen(*options.place, screens);
}

} // namespace

Display::Display(const DisplayOptions& options) {
    TextureMemory::install();
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Otherwise SDL backs the window's surface with a GL context, which offscreen means Mesa's
        // software GL: a hundred megabytes of driver to copy pixels the software renderer drew anyway.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Nobody is listening to a game without a screen; the dummy driver mixes into nothing.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const WindowPlace place = startingPlace(options);
    window_ = SDL_CreateWindow("Duskvale", place.x, place.y, place.width, place.height, flags);
    if (!window_) {
        error_ = std::string("cannot open the window: ") + SDL_GetError();
        return;
    }
    windowed_ = place;
    if (place.fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!options.headless) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        vsync_ = renderer_ != nullptr;
        if (renderer_ && drawsOnTheCpu(*renderer_)) {
            // A GL that rasterises on the CPU costs a core and a half to show the frames the software
            // renderer draws in a few milliseconds; the window surface then goes to the window system
            // directly, not through that GL again.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            vsync_ = false;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot make a renderer: ") + SDL_GetError();
        return;
    }
    if (!options.headless) std::cerr << "duskvale: renderer: " << rendererName(*renderer_) << "\n";
    SDL_RenderSetLogicalSize(renderer_, engine::Screen::width, engine::Screen::height);
}

Display::~Display() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) windowed_ = place();
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowPlace Display::place() const {
    if (!window_) return windowed_;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        WindowPlace kept = windowed_;
        kept.fullScreen = true;
        return kept;
    }
    WindowPlace now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

} // namespace desktop
