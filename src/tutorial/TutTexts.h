#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Text.h"

#include <string>

/// One guide text, typed letter by letter with a typing sound. A touch or the space key shows the rest at
/// once. While it is still typing, both guides' CanContinue flags are false, and the steps that wait for
/// the player refuse input; once it is complete they are true.
class TutTexts : public engine::Component {
public:
    ENGINE_COMPONENT(TutTexts)

    /// The words to type (scene value).
    std::string text;
    /// Seconds of scaled time per letter; 0 once a tap has hurried this text.
    float letterInterval = 0.035f;
    /// What is typed so far.
    std::string partialText;
    /// Seconds added up and not yet spent on letters.
    float cumulativeDeltaTime = 0;
    /// The typing sound.
    engine::AudioSource* typeWriter = nullptr;
    /// The text component on the same object that shows partialText.
    engine::Text* textTut = nullptr;

    void awake() override;
    void onStart() override;
    void update() override;

    /// Letters typed so far and the whole text's, in 16-bit text units as a phone counts them.
    int typedLength() const;
    int fullLength() const;

    /// Registers the progress of the text on screen with the script runner.
    static void registerFields();

private:
    void SetCanContinue(bool complete);
};
