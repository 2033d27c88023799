#include "daily/DailyCtrl.h"
#include "hub/Farm.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"
#include "platform/Fields.h"

void HubController::registerFields() {
    using engine::Fields;
#define DUSKVALE_MEMBER(field) Fields::addMember("HubController." #field, &HubController::field);
    // The working copy through the saved table, under its hub names; then the hub's own fields.
#define DUSKVALE_REGISTER_HUB(type, name, hubName) DUSKVALE_MEMBER(hubName)
    DUSKVALE_SAVED_FIELDS(DUSKVALE_REGISTER_HUB)
#undef DUSKVALE_REGISTER_HUB
    DUSKVALE_MEMBER(graveselected1)
    DUSKVALE_MEMBER(graveselected2)
    DUSKVALE_MEMBER(graveselected3)
    DUSKVALE_MEMBER(timeNow)
    DUSKVALE_MEMBER(timeDif)
    DUSKVALE_MEMBER(InCredits)
    DUSKVALE_MEMBER(JustPressedTab)
    DUSKVALE_MEMBER(showDaily)
    DUSKVALE_MEMBER(inSR)
#undef DUSKVALE_MEMBER
    Fields::addStatic("HubController.tutComp", &HubController::tutComp);
    Fields::addStatic("HubController.inShop", &HubController::inShop);
    // The class-wide flags of the hub's later views that the hub reads.
    Fields::addStatic("Furniture.InMenu", &Furniture::InMenu);
    DailyCtrl::registerFields();
    Farm::registerFields();
}
