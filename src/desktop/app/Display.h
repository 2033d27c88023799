#pragma once
#include <SDL.h>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// Where a window stands on the desktop, its size out of full screen, and whether it fills the screen.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
};

/// How the window is made.
struct DisplayOptions {
    /// No screen: SDL's offscreen video driver and the software renderer (scripts, tests, benchmarks).
    bool headless = false;
    int width = 1280;
    int height = 720;
    /// Where it stood last time (brought onto a screen if it lies on none); centred at width x height
    /// when not given.
    std::optional<WindowPlace> place = std::nullopt;
};

/// Whether the process has a screen to show a window on.
bool hasScreen();

/// Whether a GL renderer string names a rasteriser that runs on the CPU (Mesa's llvmpipe and the like).
bool isCpuRasteriser(std::string_view glRenderer);
/// Whether renderer draws through a GL that rasterises on the CPU: SDL calls it accelerated all the same.
bool drawsOnTheCpu(const SDL_Renderer& renderer);

/// The window and its renderer. The renderer's logical size is the engine's screen, so SDL letterboxes
/// the scene to 16:9 and hands mouse positions over in logical pixels.
class Display {
public:
    /// Opens the window; check error() afterwards.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Why the window could not be opened, if it could not.
    const std::optional<std::string>& error() const { return error_; }
    SDL_Window& window() { return *window_; }
    SDL_Renderer& renderer() { return *renderer_; }
    /// Whether presents wait for the screen's refresh (else the loop paces itself).
    bool vsync() const { return vsync_; }
    /// Between a window and the whole screen.
    void toggleFullScreen();
    /// Where the window stands now; in full screen, the place it goes back to.
    WindowPlace place() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    /// The window's place out of full screen, kept while it fills the screen.
    WindowPlace windowed_;
    std::optional<std::string> error_;
};

} // namespace desktop
