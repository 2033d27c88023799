#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <vector>

/// The camera's move between the hub's room and its farm: the farm's camera rig, canvas and way back
/// come up, the room's pieces make way one after another, and the music follows the view. Its object
/// must stay active for the moves to finish: the routines end with it.
class CameraTransition : public engine::Component {
public:
    ENGINE_COMPONENT(CameraTransition)

    /// Makes the farm's door and its way back callable by name.
    CameraTransition();

    /// The hub's main canvas, hidden while the farm is shown.
    engine::GameObject* canvas = nullptr;
    /// The hub room's interface, shown again only once the camera is back.
    engine::GameObject* homeUI = nullptr;
    /// The farm's interface.
    engine::GameObject* FarmCanvas = nullptr;
    /// The farm's camera rig; its animator's "Move" carries the camera out and back.
    engine::GameObject* camera = nullptr;
    /// Room objects hidden while the farm is shown: cloth as the move begins, furniture midway.
    engine::GameObject* cloth = nullptr;
    engine::GameObject* furniture = nullptr;
    /// Two objects shown only in the farm: its way back among them.
    std::vector<engine::GameObject*> back;

    /// The farm view is entered: the hub's main menu stays hidden and the furniture menu buys and
    /// equips nothing meanwhile.
    static inline bool Farm = false;
    /// The camera is on its way back to the room: the rig's "Move" is held false meanwhile, and the
    /// tutorial holds its last box until the camera is home.
    static inline bool goFarm = false;

    /// A fresh hub is never in the farm.
    void onStart() override;

    /// The farm's door: starts `GoFarm`.
    void cameramove();
    /// The farm's way back: starts `GoHub`.
    void camerareturn();

    /// Timed routine: the move to the farm, one second of scaled time; the farm's music at its end, and
    /// its taps only then.
    engine::Routine GoFarm();
    /// Timed routine: the move back to the room, one second of scaled time; the equipped furniture's
    /// music at its start, the room's taps only at its end. During the tutorial only a guide that allows it
    /// brings the hub's canvas back.
    engine::Routine GoHub();

private:
    static void Show(engine::GameObject* object, bool shown);
    static void TakeTaps(engine::GameObject* object, bool takes);
    /// Neither view acts on a tap while the camera moves: not the one it leaves, not the one it nears.
    void HoldBothViews() const;
    void ShowBack(bool shown) const;
};
