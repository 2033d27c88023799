/*
 * Sets Toby following the reaper at start, keeping what followReaper returns.
 */
#include "run/PetSupport.h"
#include "run/Pets.h"

void Toby::onStart() { zize = followReaper(gameObject()); }
