/*
 * One worker thread takes names off a queue, renders each with the mutex released, and publishes
 * the samples by setting an atomic flag that lookups test without locking. The mutex covers only
 * the queue, busy_ and asked. The map's keys must all be in place before the worker starts,
 * because nothing guards the map itself.
 */
#include "desktop/mixer/SongShelf.h"

#include <algorithm>

namespace desktop {

void SongShelf::start(const std::vector<std::string>& names, Render render, std::size_t ahead) {
    if (worker_.joinable() || names.empty()) return;
    for (const std::string& name : names) {
        const auto [song, added] = songs_.try_emplace(name);
        // With ahead 2, the names a, a, b, c queue a and b; c is held with asked still false until
        // prefer names it.
        if (added && queue_.size() < ahead) {
            song->second.asked = true;
            queue_.push_back(name);
        }
    }
    render_ = std::move(render);
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void SongShelf::prefer(const std::vector<std::string>& names) {
    {
        const std::scoped_lock hold(queueLock_);
        // Each goes to the front in turn, so the last to go there, the first named, ends up first.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            const auto song = songs_.find(*name);
            if (song == songs_.end()) continue;
            if (!song->second.asked) {
                song->second.asked = true;
                queue_.push_front(*name);
                continue;
            }
            const auto it = std::find(queue_.begin(), queue_.end(), *name);
            // Asked for but no longer queued means begun or made; queuing it again would overwrite
            // samples that ready may have handed out.
            if (it == queue_.end()) continue;
            queue_.erase(it);
            queue_.push_front(*name);
        }
    }
    queued_.notify_all();
}

const std::vector<std::int16_t>* SongShelf::ready(const std::string& name) const {
    const auto it = songs_.find(name);
    // The acquire pairs with the release in work, so whoever sees true also sees the finished
    // samples.
    if (it == songs_.end() || !it->second.made.load(std::memory_order_acquire)) return nullptr;
    return &it->second.pcm;
}

std::size_t SongShelf::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, song] : songs_) {
        if (song.made.load(std::memory_order_acquire)) total += song.pcm.size() * sizeof(std::int16_t);
    }
    return total;
}

void SongShelf::finish() {
    std::unique_lock hold(queueLock_);
    // An empty queue is not enough: the last song leaves it before it is rendered.
    queued_.wait(hold, [this] { return queue_.empty() && !busy_; });
}

void SongShelf::work(const std::stop_token& stop) {
    while (true) {
        std::string name;
        {
            std::unique_lock hold(queueLock_);
            busy_ = false;
            queued_.notify_all();
            // A stop request ends the worker even with songs still queued.
            if (!queued_.wait(hold, stop, [this] { return !queue_.empty(); }) || stop.stop_requested()) return;
            name = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        Song& song = songs_.find(name)->second;
        // The float samples live only as long as the conversion: the shelf keeps half their size.
        if (const std::optional<synth::Clip> clip = render_(name)) song.pcm = synth::toPcm16(*clip);
        // Set even when the render gave nothing, so that ready returns an empty vector and nobody
        // waits for that song forever.
        song.made.store(true, std::memory_order_release);
    }
}

} // namespace desktop
