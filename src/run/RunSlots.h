#pragma once
// The slots of the run's scene lists, by what each holds. The scene fills the lists and the run's
// components show, hide and spawn their objects by these names; the numbers are the lists' fixed order.
#include <cstddef>

/// The run controller's `ui`.
enum class RunUi : std::size_t { StartPrompt = 0, Results = 1, ReviveOffer = 2 };
/// How long `ui` is.
inline constexpr std::size_t kRunUiSlots = 3;

/// The run controller's `notifications`: the banner and the messages it carries one at a time.
enum class RunNotice : std::size_t {
    Banner = 0,
    /// Hidden by every notice.
    Idle = 1,
    ChallengeDone = 2,
    ThemeUnlocked = 3,
};
/// How long `notifications` is.
inline constexpr std::size_t kRunNoticeSlots = 4;

/// The run controller's `BuffEffects`.
enum class BuffEffect : std::size_t {
    ClearScreen = 0,
    /// A template, copied onto the reaper.
    Shield = 1,
    DoubleSouls = 2,
};
/// How long `BuffEffects` is.
inline constexpr std::size_t kBuffEffectSlots = 3;

/// The random object spawner's `Objects` that it treats apart: the jester, the one hazard it rations,
/// and what stands in for a jester that may not come. The scene fills the others; the curve draws them.
enum class SpawnSlot : int { Fallback = 0, Jester = 2 };
/// How long the spawner's `Objects` is.
inline constexpr int kSpawnSlots = 6;

/// A slot's place in its list.
constexpr std::size_t slot(RunUi s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(RunNotice s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(BuffEffect s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(SpawnSlot s) { return static_cast<std::size_t>(s); }
