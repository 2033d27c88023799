// Renders the interface look scene with the game's art and writes it as a PNG, for judging the look:
//   art_ui_look <output.png>
#include "LookScene.h"
#include "desktop/app/CatalogArt.h"
#include "desktop/app/PaintWorker.h"
#include "desktop/app/SceneRenderer.h"
#include "desktop/app/Screenshot.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Starts as failure, and only a save that returns no error turns it into 0; wrong arguments
    // have already returned 2.
    int status = 1;
    {
        // The inner scope destroys the text cache and the scene renderer, both built on the SDL
        // renderer, before that renderer is destroyed below.
        desktop::CatalogArt art;
        desktop::PaintWorker painter(art);
        desktop::TextCache texts(*renderer);
        desktop::SceneRenderer scene(*renderer, texts, painter);
        engine::Engine engine;
        artlook::buildLookScene(engine);
        scene.drawWhole(engine);
        if (const auto error = desktop::saveScreenshot(*renderer, argv[1]))
            std::fprintf(stderr, "%s\n", error->c_str());
        else
            status = 0;
    }
    // The software renderer draws into the surface, so it goes first and the surface is freed
    // after it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return status;
}
