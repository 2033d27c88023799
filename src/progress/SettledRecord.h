#pragma once
#include "progress/PlayerData.h"

/// Puts right, as the saved record is loaded, what a hand-edited file or an older build can leave
/// and the game cannot play with: a float that is not finite becomes 0 (logged, naming the fields);
/// each family of items (skins, scythes, pets, themes, furniture) ends with exactly one item equipped,
/// the highest of several, as the run already chooses scythes, or the first when none is; and
/// `furnitureSet` names the equipped furniture set.
void settleLoadedRecord(PlayerData& record);
