#include "scenes/hub/HubScene.h"

#include "audio/HubMusic.h"
#include "audio/SoundSFX.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "progress/GameController.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/hub/HubAnimations.h"
#include "scenes/hub/HubFarmView.h"
#include "scenes/hub/HubFurnitureView.h"
#include "scenes/hub/HubInterface.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/tutorial/TutorialTemplate.h"
#include "scenes/widgets/Widgets.h"
#include "startup/AdEventListener.h"

#include <cstddef>
#include <string>

namespace scenes {
namespace {

namespace layout = hublayout;
using widgets::look;
using widgets::node;
using widgets::placed;

constexpr int kRoomOrder = -10;
constexpr int kPortalOrder = 5;
constexpr int kReaperOrder = 10;

void camera(engine::Engine& e) {
    engine::GameObject& cam = placed(e, "Main Camera", layout::kCameraPosition);
    cam.setTag("MainCamera");
    cam.add<engine::Camera>().orthographicSize = layout::kOrthographicSize;
}

/// The equipped skin's figure in the hub's working copy, which the wardrobe changes.
const char* reaperSprite(const HubController& hub) {
    const EquippedFlags skins = equippedFlags(hub, ItemFamily::Skin);
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i]) return runsprites::Reapers[i];
    return runsprites::Reapers[0];
}

void room(engine::Engine& e, HubController& hub) {
    look(placed(e, "Room", {}), hubsprites::Room, layout::kRoomSize, kRoomOrder);
    // The furniture stands with its menu (HubFurnitureView.cpp).

    engine::GameObject& portal = placed(e, "Portal", layout::kPortalAt);
    engine::GameObject& ring = node(portal, "Ring");
    engine::Sprite& swirl = look(ring, runsprites::Portal, {layout::kPortalSize, layout::kPortalSize}, kPortalOrder);
    hub.Portal = &portal.add<engine::Animator>();
    hub.Portal->animate = hubanim::portal(swirl);

    engine::GameObject& zize = placed(e, "Zize", layout::kReaperAt);
    engine::Sprite& figure = look(zize, reaperSprite(hub), layout::kReaperSize, kReaperOrder);
    // A skin bought or equipped in the wardrobe shows on him at once, not at the next visit.
    zize.add<engine::Animator>().animate = [&figure, &hub](engine::Animator&, float) {
        figure.sprite = reaperSprite(hub);
    };
}

} // namespace

void buildHubScene(engine::Engine& e) {
    // The sound-effect player starts first, so that its source is there before anything plays.
    engine::GameObject& sfx = e.create("SoundSFX");
    sfx.add<engine::AudioSource>();
    sfx.add<SoundSFX>();
    e.create(AdEventListener::objectName).add<AdEventListener>();
    camera(e);

    engine::GameObject& hubObject = e.create("HubController");
    HubController& hub = hubObject.add<HubController>();
    tutorialscene::Places places;
    hubinterface::placeTutorial(places);
    hubfarm::placeTutorial(places);
    hub.tutCtrl = tutorialscene::tutorialTemplate(places);
    room(e, hub);

    engine::GameObject& canvas = e.create("Canvas");
    canvas.setTag("Canvas");
    canvas.add<engine::Canvas>();
    hubinterface::buildInterface(canvas, hub);
    hubfurniture::buildFurniture(e, hub);
    hubfarm::buildFarm(e, hub);
    addHubMusic(e, hub);
    // The music-on indicator shows as the music stands when the hub opens.
    const GameController* game = GameController::Instance;
    hub.UI[slot(HubSlot::MusicOnNotes)]->setActive(!game || game->music);
}

} // namespace scenes
