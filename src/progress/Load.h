#pragma once
#include "platform/Component.h"

/// Copies the saved record, settled (see settleLoadedRecord), into the progress state when its object
/// is created at app start, while the intro has not played yet. GameController must exist already.
class Load : public engine::Component {
public:
    ENGINE_COMPONENT(Load)

    void awake() override;
};
