/*
 * Passes a grave's number on to this plant's tag; other tags change nothing.
 */
#include "hub/Harvest.h"

#include "platform/GameObject.h"

void Harvest::onTriggerEnter(engine::GameObject& other) {
    if (other.compareTag("Grave1")) gameObject().setTag("Plant1");
    if (other.compareTag("Grave2")) gameObject().setTag("Plant2");
    if (other.compareTag("Grave3")) gameObject().setTag("Plant3");
}
