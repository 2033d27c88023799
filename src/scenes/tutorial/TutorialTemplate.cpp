/*
 * Builds the tutorial's object tree and wires it to the components that run it. tutorialTemplate
 * wraps build, which adds the controller to the root and hangs everything visible under one
 * "Content" node. The helpers create panels, boxes, guides and hands inactive and store pointers
 * to them in the controller's vectors, indexed by slot() of the matching enum, so the controller
 * can show a piece by its step. Positions of the guides and boxes come from TutorialLayout.h,
 * while those of the hands and panels come from the scene's Places.
 */
#include "scenes/tutorial/TutorialTemplate.h"

#include "hub/CameraTransition.h"
#include "hub/HubController.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "run/RunnerController.h"
#include "scenes/art/RunSprites.h"
#include "scenes/art/TutorialSprites.h"
#include "scenes/sounds/TutorialClips.h"
#include "scenes/tutorial/TutorialAnimations.h"
#include "scenes/tutorial/TutorialLayout.h"
#include "scenes/tutorial/TutorialTexts.h"
#include "scenes/widgets/Widgets.h"
#include "tutorial/TutHand.h"
#include "tutorial/TutTexts.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSlots.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tutorialscene {
namespace {

namespace layout = tutoriallayout;
namespace sprites = tutorialsprites;
namespace texts = tutorialtexts;

using widgets::button;
using widgets::image;
using widgets::inactive;
using widgets::node;
using widgets::role;
using widgets::words;

constexpr engine::Color kGold{1.0f, 0.78f, 0.28f, 1};
/// The blocking panels dim what they cover without hiding it.
constexpr engine::Color kVeil{1, 1, 1, 0.5f};
constexpr float kBoxFont = 40;
// Smaller than the box font because the frame is low: its panel of 560 x 76 leaves 480 x 36 for
// the words once box has taken off its margin.
constexpr float kFrameFont = 34;
constexpr float kButtonFont = 44;
/// How far beside its place a guide starts its walk in.
constexpr float kWalkIn = 700;

/// One typed text in its bubble; hidden until its guide shows it.
engine::GameObject& speech(engine::GameObject& parent, const std::string& name, engine::Vec3 at, const char* said,
                           engine::AudioSource& typing) {
    // The picture and the words sit on the same object, so switching the bubble switches both. The
    // words get 900 - 90 = 810 by 190 - 40 = 150 units inside the picture.
    engine::GameObject& bubble = inactive(node(parent, name, at));
    image(bubble, sprites::Bubble, layout::kBubbleSize);
    // Left-aligned, so that the letters already typed stay where they are.
    engine::Text& shown = words(bubble, "", layout::kSpeechFont, layout::kBubbleSize - engine::Vec2{90, 40});
    shown.align = engine::TextAlign::Left;
    // The Text starts empty and the full line goes to TutTexts instead, along with the guide's
    // typing sound. Putting the line in the Text as well would show it before it is typed.
    TutTexts& typed = bubble.add<TutTexts>();
    typed.text = said;
    typed.typeWriter = &typing;
    return bubble;
}

// One looping source for each guide, shared by the guide's component and all its bubbles. It loops
// because the clip has to last as long as the text being typed, whatever its length.
engine::AudioSource& typingSound(engine::GameObject& guide) {
    engine::AudioSource& typing = guide.add<engine::AudioSource>();
    typing.clip = engine::Resources::loadClip(tutorialclips::Typing);
    typing.loop = true;
    return typing;
}

/// Slot 0: the hub guide at the right, its three texts, the prompt and its own button.
engine::GameObject& hubGuide(engine::GameObject& content, TutorialController& controller) {
    engine::GameObject& guide = inactive(node(content, "ZizeR", layout::kHubGuideAt));
    engine::AudioSource& typing = typingSound(guide);
    ZizeR& zize = guide.add<ZizeR>();
    zize.typeWriter = &typing;
    // Takes the controller's links as they stand at this moment, so build has to fill them before
    // it calls this function.
    zize.links = controller.links;
    engine::GameObject& body = node(guide, "Body");
    image(node(body, "Figure"), sprites::GuideRight, layout::kGuideSize);
    // Sized first because the lines below write by index: each HubText slot used here must be
    // below 3. The slots go by name, so the order of these assignments doesn't matter.
    zize.TextsHub.assign(3, nullptr);
    zize.TextsHub[slot(HubText::Greeting)] =
        &speech(body, "Greeting", layout::kHubBubbleAt, texts::HubGreeting, typing);
    zize.TextsHub[slot(HubText::Return)] = &speech(body, "Return", layout::kHubBubbleAt, texts::HubReturn, typing);
    zize.TextsHub[slot(HubText::Closing)] = &speech(body, "Closing", layout::kHubBubbleAt, texts::HubClosing, typing);
    // In the lower right corner of the bubble, which reaches 450 to the side and 95 down from its
    // centre. Relative to the guide that is (-500 + 400, 50 - 70) = (-100, -20), so moving the
    // bubble moves the prompt with it.
    engine::GameObject& prompt = node(body, "ButtonText", layout::kHubBubbleAt + engine::Vec3{400, -70, 0});
    engine::GameObject& chevron = node(prompt, "Chevron");
    image(chevron, sprites::Prompt, {60, 60});
    prompt.add<engine::Animator>().animate = tutorialanim::pulse(chevron);
    zize.ButtonText = &prompt;
    // The tap goes to this guide's own "Next", not to the controller's "NextBox". role and
    // inactive each hand back the object that button made, which is why the calls can be nested
    // and the address taken at the end.
    zize.Button = &inactive(role(button(body, "GuideButton", layout::kHubGuideButtonAt, layout::kContinueSize, zize,
                                        "Next", runsprites::Button, texts::HubDone, kButtonFont),
                                 engine::ButtonRole::Main));
    // Only the body is handed to the animation, so figure, speech and button walk together while
    // the guide object keeps its place. Starting 700 to the right puts the figure's centre at 440
    // + 700 = 1140 and its left edge at 1040, past the screen's edge at 960.
    guide.add<engine::Animator>().animate = tutorialanim::guide(body, kWalkIn);
    return guide;
}

/// Slot 1: the run and farm guide at the left: its speech holds the run's text and the three farm texts.
engine::GameObject& leftGuide(engine::GameObject& content, TutorialController& controller) {
    engine::GameObject& guide = inactive(node(content, "ZizeL", layout::kLeftGuideAt));
    engine::AudioSource& typing = typingSound(guide);
    ZizeL& zize = guide.add<ZizeL>();
    zize.typeWriter = &typing;
    zize.links = controller.links;
    engine::GameObject& body = node(guide, "Body");
    image(node(body, "Figure"), sprites::GuideLeft, layout::kGuideSize);
    // A holder for all the left guide's lines, hidden as a whole until the guide's text is due.
    engine::GameObject& said = inactive(node(body, "TextsGame"));
    zize.TextsGame = &said;
    engine::GameObject& run = speech(said, "RunText", layout::kLeftBubbleAt, texts::RunDrag, typing);
    // Undoes the hiding done by speech: the run's line depends on its holder alone and appears
    // with it, while the farm lines stay inactive until one is chosen.
    run.setActive(true);
    // The controller gets its own pointer to the run's line, besides the holder that the guide
    // component has.
    controller.ZizeLtext = &run;
    zize.TextsFarm.assign(3, nullptr);
    zize.TextsFarm[slot(FarmText::Grave)] = &speech(said, "FarmGrave", layout::kLeftBubbleAt, texts::FarmGrave, typing);
    zize.TextsFarm[slot(FarmText::Plant)] = &speech(said, "FarmPlant", layout::kLeftBubbleAt, texts::FarmPlant, typing);
    zize.TextsFarm[slot(FarmText::Leave)] = &speech(said, "FarmLeave", layout::kLeftBubbleAt, texts::FarmLeave, typing);
    engine::GameObject& dots = node(said, "Typing", layout::kLeftBubbleAt + engine::Vec3{380, -70, 0});
    image(dots, sprites::Typing, {90, 30});
    // Here the field holds the typing dots, a plain picture with no Button component: unlike the
    // hub guide's, it has no operation to call.
    zize.Button = &dots;
    // The sign is the side: the negative distance brings this guide in from the left, from -800 -
    // 700 = -1500.
    guide.add<engine::Animator>().animate = tutorialanim::guide(body, -kWalkIn);
    return guide;
}

// Makes a hidden panel with its words on a child, inset by 80 in width and 40 in height: a box of
// 1100 x 330 has 1020 x 290 for its text. The panel is returned, not the text, so a caller reaches
// the words through the children.
engine::GameObject& box(engine::GameObject& content, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                        const char* said, float font) {
    engine::GameObject& b = inactive(node(content, name, at));
    image(b, runsprites::Panel, size);
    words(node(b, "Words"), said, font, size - engine::Vec2{80, 40});
    return b;
}

void boxes(engine::GameObject& content, TutorialController& controller) {
    engine::GameObject& frame =
        box(content, "RunFrame", layout::kFrameAt, layout::kFrameSize, texts::RunFrame, kFrameFont);
    // The text is on the child that box made, so get on the frame itself would not find it.
    frame.getInChildren<engine::Text>()->color = kGold;
    engine::GameObject& playing =
        box(content, "RunPlaying", layout::kPlayingBoxAt, layout::kPlayingBoxSize, texts::RunPlaying, kBoxFont);
    // The two that stay up while the reaper runs are read, not tapped: a finger that comes down on
    // one steers the reaper.
    frame.get<engine::Image>()->decoration = true;
    playing.get<engine::Image>()->decoration = true;
    std::vector<engine::GameObject*>& shown = controller.TutBoxes;
    // One entry for each TutBox used below. A new box needs a larger count here as well as its own
    // line, since the writes go by index.
    shown.assign(5, nullptr);
    shown[slot(TutBox::RunFrame)] = &frame;
    shown[slot(TutBox::RunSouls)] =
        &box(content, "RunSouls", layout::kBoxAt, layout::kBoxSize, texts::RunSouls, kBoxFont);
    shown[slot(TutBox::RunHealth)] =
        &box(content, "RunHealth", layout::kBoxAt, layout::kBoxSize, texts::RunHealth, kBoxFont);
    shown[slot(TutBox::RunPlaying)] = &playing;
    shown[slot(TutBox::LastBox)] =
        &box(content, "LastBox", layout::kBoxAt, layout::kBoxSize, texts::HubLastBox, kBoxFont);
    // One continue button serves the boxes, so it stands apart from them in content. A box at
    // kBoxAt ends at 70 - 165 = -95 and the button starts at -170 + 55 = -115, which leaves 20
    // units between them.
    controller.Button = &inactive(role(button(content, "Continue", layout::kContinueAt, layout::kContinueSize,
                                              controller, "NextBox", runsprites::Button, texts::Next, kButtonFont),
                                       engine::ButtonRole::Main));
}

// The object's origin is the fingertip, so the ring needs no offset. The ring is created before
// the look to be drawn under the hand.
engine::GameObject& hand(engine::GameObject& content, HandSlot which, engine::Vec3 fingertip) {
    engine::GameObject& h = inactive(node(content, "Hand" + std::to_string(slot(which)), fingertip));
    // The hand points at what to tap and must not be in its way.
    engine::Image& ring = image(node(h, "Ring"), sprites::TapRing, {60, 60});
    ring.decoration = true;
    engine::GameObject& look = node(h, "Look");
    // The sprite's fingertip is its top middle: the picture hangs below the hand's place.
    image(node(look, "Picture", {0, -70, 0}), sprites::Hand, {100, 140}).decoration = true;
    engine::Animator& anim = h.add<engine::Animator>();
    // The animation gets the look, not the picture inside it, so the picture's offset of -70 holds
    // whatever the animation does to the look.
    anim.animate = tutorialanim::hand(look, ring);
    h.add<TutHand>();
    return h;
}

void hands(engine::GameObject& content, TutorialController& controller, const Places& at) {
    // Each fingertip a little below and right of the middle of what it means, so that the hand hides
    // none of its words.
    const engine::Vec3 below{30, -40, 0};
    // The drag hand has no offset, as it marks a place to stroke and covers no words. Keep one row
    // for each hand: with fewer rows than kHands the rest would be zero-filled pairs at the
    // origin, and their slot would be written again.
    const std::pair<HandSlot, engine::Vec3> fingertips[kHands] = {
        {HandSlot::Reap, at.reap + below},
        {HandSlot::FirstTheme, at.firstThemePlay + below},
        {HandSlot::Drag, at.drag},
        {HandSlot::ReturnToHub, at.returnToHub + below},
        {HandSlot::FarmDoor, at.farmDoor + below},
        {HandSlot::Grave1, at.grave1 + below},
        {HandSlot::SwindlerSeed, at.swindlerSeed + below},
        {HandSlot::FarmBack, at.farmBack + below},
    };
    controller.Hand.assign(kHands, nullptr);
    for (const auto& [which, fingertip] : fingertips)
        controller.Hand[slot(which)] = &hand(content, which, fingertip);
}

// Adds one panel for each entry, even one the scene left at its default, because the position in
// HomeUIBlock has to stay equal to the TutBlock index. That also needs the vector to be empty on
// entry.
void panels(engine::GameObject& content, TutorialController& controller, const Places& at) {
    for (std::size_t panel = 0; panel < at.panels.size(); ++panel) {
        const Area& area = at.panels[panel];
        engine::GameObject& p = inactive(node(content, "Block" + std::to_string(panel), area.centre));
        // A plain image takes the taps it covers: nothing under it acts, and it answers no tap itself.
        image(p, sprites::Veil, area.size, kVeil);
        controller.HomeUIBlock.push_back(&p);
    }
}

void build(engine::GameObject& root, const Places& at) {
    root.add<engine::AudioSource>();
    TutorialController& controller = root.add<TutorialController>();
    // The initialiser goes by position, so it must follow the order of the fields in links. It
    // stands before the guides are built because they take links from the controller.
    controller.links = {&RunnerController::tutDeac, &RunnerController::PlayerDead, &RunnerController::canStart,
                        &CameraTransition::goFarm, &HubController::tutComp};
    // grave1plant belongs to one hub object, so it has to be looked up, and the hub must already
    // exist when the tutorial is built. With no hub found the link stays as the initialiser left
    // it. The pointer holds only as long as that hub does.
    if (const HubController* hub = root.engine().findComponent<HubController>())
        controller.links.grave1plant = &hub->grave1plant;
    engine::GameObject& content = node(root, "Content");
    // The animation works on a child because the root's scale is set from outside: with the root
    // at a half, the content needs a scale of 2 to come out at 0.5 x 2 = 1.
    root.add<engine::Animator>().animate = tutorialanim::screenSized(root, content);
    // In drawing order: the panels under the boxes and guides, the hands over everything.
    panels(content, controller, at);
    boxes(content, controller);
    controller.ZizeTuts.assign(2, nullptr);
    controller.ZizeTuts[slot(TutGuide::Hub)] = &hubGuide(content, controller);
    controller.ZizeTuts[slot(TutGuide::Left)] = &leftGuide(content, controller);
    hands(content, controller, at);
}

} // namespace

// The places are captured by value, since the function may run long after the caller's Places is
// gone.
engine::Template tutorialTemplate(const Places& places) {
    return {"Tutorial", [places](engine::GameObject& root) { build(root, places); }};
}

} // namespace tutorialscene
