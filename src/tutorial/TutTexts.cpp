/*
 * Turns the time of each frame into whole UTF-8 characters moved from text to partialText, then
 * copies the result to the text component. Every update also publishes whether the text is
 * complete through the class-wide flags of both guides, and sets the typing sound to match.
 */
#include "tutorial/TutTexts.h"

#include "platform/Input.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"

#include <cstddef>

namespace {

constexpr float kDefaultInterval = 0.035f;
constexpr float kSoundVolume = 0.7f;

/// The bytes of the UTF-8 sequence that starts at index.
std::size_t sequenceLength(const std::string& text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    // The lead byte tells the length, tested from the longest form down. A stray continuation byte
    // counts as 1, so callers always move forward.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text is shortened to the bytes that are left.
    return index + length <= text.size() ? length : text.size() - index;
}

/// 16-bit text units of a UTF-8 text: a character beyond the basic plane counts twice.
int unitsOf(const std::string& text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i))
        units += sequenceLength(text, i) == 4 ? 2 : 1;
    return units;
}

} // namespace

void TutTexts::SetCanContinue(bool complete) {
    ZizeR::CanContinue = complete;
    ZizeL::CanContinue = complete;
}

void TutTexts::awake() {
    textTut = gameObject().get<engine::Text>();
    SetCanContinue(false);
}

void TutTexts::onStart() {
    // The flags are class-wide and may still be true from an earlier text.
    SetCanContinue(false);
    cumulativeDeltaTime = 0;
    partialText.clear();
    letterInterval = kDefaultInterval;
    if (typeWriter) typeWriter->play();
}

void TutTexts::update() {
    // With an interval of 0 the loop below no longer runs out of time and types all the rest in
    // this frame.
    if (engine::Input::touchCount() >= 1) letterInterval = 0;
    if (engine::Input::spaceDown()) letterInterval = 0;
    cumulativeDeltaTime += engine::Time::deltaTime;
    // A slow frame types several letters: 0.1 seconds at 0.035 gives two and keeps 0.03 for the
    // next frame.
    while (cumulativeDeltaTime >= letterInterval && partialText.size() < text.size()) {
        partialText.append(text, partialText.size(), sequenceLength(text, partialText.size()));
        cumulativeDeltaTime -= letterInterval;
    }
    if (textTut) textTut->text = partialText;
    const bool complete = partialText.size() == text.size();
    SetCanContinue(complete);
    if (complete && typeWriter) typeWriter->stop();
    const GameController* game = GameController::Instance;
    // Set on every frame, so a change of the music setting takes effect while typing. Without a
    // GameController the sound is silent.
    if (typeWriter) typeWriter->volume = game && game->music ? kSoundVolume : 0;
}

int TutTexts::typedLength() const { return unitsOf(partialText); }

int TutTexts::fullLength() const { return unitsOf(text); }
