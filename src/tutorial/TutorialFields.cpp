/*
 * Publishes the tutorial's state to scripts under dotted names. The class-wide flags are
 * registered by address, while values of a live component go through addReading, which finds the
 * component anew on each read. TutorialController::registerFields ends by calling the one of
 * TutTexts, so a single call registers both sets.
 */
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "tutorial/TutTexts.h"
#include "tutorial/TutorialController.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"

#include <optional>

namespace {

/// A read-only number of the one live component of class C, for scripts.
template <class C, class F> void addReading(const char* name, engine::Fields::Kind kind, F read) {
    // The entry holds a reader and a writer. The writer changes nothing and returns false, which
    // makes the field read-only.
    engine::Fields::add({name, kind,
                         [read]() -> std::optional<double> {
                             // Looked up on every read instead of being kept, because components
                             // come and go with their scenes. The engine is tested first, so a
                             // read before it exists is harmless.
                             const C* c =
                                 engine::Engine::exists() ? engine::Engine::current().findComponent<C>() : nullptr;
                             // An empty result tells a script that there is no such component,
                             // which a 0 could not.
                             if (!c) return std::nullopt;
                             return double(read(*c));
                         },
                         [](double) { return false; }});
}

} // namespace

void TutorialController::registerFields() {
    using engine::Fields;
    // Static members have one address for the whole run of the program, so these fields need no
    // live tutorial object.
    Fields::addStatic("TutorialController.InSr", &TutorialController::InSr);
    Fields::addStatic("TutorialController.inFarm", &TutorialController::inFarm);
    Fields::addStatic("TutorialController.goStore", &TutorialController::goStore);
    Fields::addStatic("TutorialController.box", &TutorialController::box);
    // The live copy's scale: 0.5 in a run, 1 in the hub and on the farm.
    addReading<TutorialController>("TutorialController.scale", Fields::Kind::Float,
                                   [](const TutorialController& t) { return t.gameObject().localScale.x; });

    Fields::addStatic("ZizeR.CanContinue", &ZizeR::CanContinue);
    Fields::addStatic("ZizeR.handHub", &ZizeR::handHub);
    Fields::addStatic("ZizeR.handHubReturn", &ZizeR::handHubReturn);
    Fields::addStatic("ZizeR.textHub", &ZizeR::textHub);

    Fields::addStatic("ZizeL.CanContinue", &ZizeL::CanContinue);
    Fields::addStatic("ZizeL.Drag", &ZizeL::Drag);
    Fields::addStatic("ZizeL.FarmGrave", &ZizeL::FarmGrave);
    Fields::addStatic("ZizeL.planted", &ZizeL::planted);
    Fields::addStatic("ZizeL.FarmBack", &ZizeL::FarmBack);

    // Callers of this function must not register the text fields a second time.
    TutTexts::registerFields();
}

void TutTexts::registerFields() {
    using engine::Fields;
    // The text on screen: the first live one; the tutorial shows one guide text at a time.
    addReading<TutTexts>("TutTexts.typed", Fields::Kind::Int, [](const TutTexts& t) { return t.typedLength(); });
    // Counted in the same units as typed, so a script can compare the two to see how far the
    // typing is.
    addReading<TutTexts>("TutTexts.length", Fields::Kind::Int, [](const TutTexts& t) { return t.fullLength(); });
    // These two are plain data members and go in by member pointer; the two above are computed by
    // methods and need addReading.
    Fields::addMember("TutTexts.letterInterval", &TutTexts::letterInterval);
    Fields::addMember("TutTexts.cumulativeDeltaTime", &TutTexts::cumulativeDeltaTime);
}
