#pragma once
#include "synth/Clip.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

/// The music loops, rendered on a worker thread of their own and kept as 16-bit samples for the
/// mixer: a song takes a tenth of a second to make, far too long for a frame. The worker renders the
/// songs it is given to make ahead one after another, in an order the main thread may change while it
/// works, and the others only once asked for (prefer), so that loops a player may never hear take no
/// memory. Lookups from the main thread never wait for a render.
class SongShelf {
public:
    /// Makes one song by resource name; called on the worker thread, so it must not touch anything the
    /// main thread writes. Nothing for a name it cannot make (the song then plays silence).
    using Render = std::function<std::optional<synth::Clip>(const std::string& name)>;

    /// An empty shelf with no worker: every name is foreign to it until start.
    SongShelf() = default;
    /// Lets the worker finish the song in hand, then stops and joins it.
    ~SongShelf() = default;
    SongShelf(const SongShelf&) = delete;
    SongShelf& operator=(const SongShelf&) = delete;

    /// Starts the worker on these songs (a name given twice counts once): the first ahead of them are
    /// made at once, first to last, the rest when preferred. Only once: the set of songs is fixed from
    /// here on, which is what lets lookups go without a lock.
    void start(const std::vector<std::string>& names, Render render, std::size_t ahead);
    /// Moves the songs not yet begun among these to the front of the queue, in the order given, queuing
    /// those not made ahead: the one the game wants now goes next. Names not on the shelf, or begun
    /// already, are passed by.
    void prefer(const std::vector<std::string>& names);

    /// The shelf makes this song (ready or not): the mixer must not make it itself.
    [[nodiscard]] bool holds(const std::string& name) const { return songs_.contains(name); }
    /// The song's samples once they are made, which stay put for as long as the shelf lives; nothing
    /// while the worker has yet to finish it, or for a name the shelf does not hold.
    [[nodiscard]] const std::vector<std::int16_t>* ready(const std::string& name) const;
    /// Bytes of samples made so far.
    [[nodiscard]] std::size_t bytes() const;
    /// Waits until the worker has made every song it was given or asked for so far (for tests and tools,
    /// never for a frame).
    void finish();

private:
    struct Song {
        std::vector<std::int16_t> pcm; ///< Written once by the worker before `made` is set.
        std::atomic<bool> made{false};
        bool asked = false; ///< Queued once, ahead or when preferred; guarded by queueLock_.
    };
    void work(const std::stop_token& stop);

    std::map<std::string, Song, std::less<>> songs_;
    Render render_;
    mutable std::mutex queueLock_;
    std::deque<std::string> queue_;      ///< Songs asked for and not yet begun, next first; guarded by queueLock_.
    bool busy_ = false;                  ///< The worker is making a song; guarded by queueLock_.
    std::condition_variable_any queued_; ///< A song was asked for, or the worker fell idle.
    /// Last, so that it stops and is joined before the songs it writes go.
    std::jthread worker_;
};

} // namespace desktop
