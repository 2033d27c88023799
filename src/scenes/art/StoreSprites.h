#pragma once
// The wardrobe's own sprite ids; the catalogue draws each under the same id. The store also shows the
// run's reapers, scythes, pets and coin by their ids.

namespace storesprites {

/// The buy/equip button's two looks: a gold face with a coin (buy) and a violet one with a tick (equip).
inline constexpr const char* Buy = "hub/ui/store-buy";
inline constexpr const char* Equip = "hub/ui/store-equip";
/// The glow behind the selected page's tab.
inline constexpr const char* TabMark = "hub/ui/store-tab-mark";
/// The lit round dais the three previews stand on.
inline constexpr const char* Stage = "hub/ui/store-stage";

} // namespace storesprites
