#pragma once
// Every word the tutorial says: the guides' typed texts and the boxes. Each tells the player what to do next.

namespace tutorialtexts {

// The hub guide: the greeting, the return from the first run, the closing words.
inline constexpr const char* HubGreeting = "Evening, reaper!\nTap Reap to begin.";
inline constexpr const char* HubReturn = "Welcome home! Special souls grow\non the farm: tap Farm to go there.";
inline constexpr const char* HubClosing = "That's the whole trade, reaper.\nTap Done, and the night is yours!";
inline constexpr const char* HubDone = "Done";

// The run and farm guide. The graves carry no numbers: the guide points them out by where they lie.
inline constexpr const char* RunDrag = "Touch the screen and drag\nto steer your reaper!";
inline constexpr const char* FarmGrave = "This is your farm.\nTap the grave on the right to dig it.";
inline constexpr const char* FarmPlant = "Now tap the swindler soul\nto plant it in that grave.";
inline constexpr const char* FarmLeave = "It grows as you run further.\nTap the cross to go back in.";

// The boxes: the run's frame, the three run boxes, the last hub box.
inline constexpr const char* RunFrame = "Your first night";
inline constexpr const char* RunSouls = "Souls drift in from the right.\nSweep them up with your scythe!\nTap Next.";
inline constexpr const char* RunHealth =
    "Your strength fades as you run.\nSouls and green flames bring it back;\nred spikes end the night. Tap Next.";
inline constexpr const char* RunPlaying = "Reap all you can, dodge the red,\nand run until your strength is gone!";
inline constexpr const char* HubLastBox = "Well done! Your first soul is planted.\nTap Next for one last word.";
inline constexpr const char* Next = "Next";

} // namespace tutorialtexts
