#pragma once
#include "progress/SavedFields.h"

#include <cstdint>

/// The saved record: the progress that survives an app restart, one member per saved field in file
/// order. A new record is all zero and false.
struct PlayerData {
    DUSKVALE_SAVED_FIELDS(DUSKVALE_DECLARE_SAVED_FIELD)
};
