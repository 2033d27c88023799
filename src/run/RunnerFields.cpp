/*
 * Publishes the controller's static and tuning fields, and both parts of the soul drift, under
 * dotted names, and puts the static ones back to their first values.
 */
#include "platform/Fields.h"
#include "run/RunnerController.h"
#include "run/Souls.h"

void RunnerController::registerFields() {
    using engine::Fields;
#define DUSKVALE_STATIC(type, field, first) Fields::addStatic("RunnerController." #field, &RunnerController::field);
    DUSKVALE_RUNNER_CLASS_FIELDS(DUSKVALE_STATIC)
#undef DUSKVALE_STATIC
#define DUSKVALE_MEMBER(type, field, first) Fields::addMember("RunnerController." #field, &RunnerController::field);
    DUSKVALE_RUNNER_TUNING_FIELDS(DUSKVALE_MEMBER)
#undef DUSKVALE_MEMBER
    Fields::addStatic("Souls.speed.x", &Souls::speed.x);
    Fields::addStatic("Souls.speed.y", &Souls::speed.y);
}

// Registration and reset expand the same class-field list, so a field added there gets both.
void RunnerController::resetClassFields() {
#define DUSKVALE_RESET(type, field, first) field = first;
    DUSKVALE_RUNNER_CLASS_FIELDS(DUSKVALE_RESET)
#undef DUSKVALE_RESET
}
