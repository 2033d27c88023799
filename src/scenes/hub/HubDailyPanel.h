#pragma once
#include "platform/GameObject.h"

class HubController;

namespace hubdaily {

/// Builds the daily challenge panel under canvas and gives it to hub: `dailyCtrl` (the panel, with its
/// `DailyCtrl` and one text per kind, each with its reward line), `dailyMenu` (its "Out" animation) and
/// the hub's notice `noti`. Both start hidden; the hub opens them.
void buildDailyPanel(engine::GameObject& canvas, HubController& hub);

} // namespace hubdaily
