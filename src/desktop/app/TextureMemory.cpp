#include "desktop/app/TextureMemory.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unordered_map>
#include <vector>

namespace desktop {
namespace {

constexpr std::size_t kPage = 4096;
// A waiting block taken for less than this share of it gives back its tail, so that a small texture keeps
// no large one's pages; closer sizes keep the whole block, as the software renderer's scratch pictures,
// made and freed a few a frame at sizes that wander, would otherwise cut and grow blocks every frame.
constexpr std::size_t kTailKeptShare = 2;
// What SDL adds to a surface's pixels when it asks: room to align them for its vector code.
constexpr std::size_t kSdlSlack = 128;

std::size_t pagesFor(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

struct Block {
    char* base = nullptr;
    std::size_t length = 0;
};

struct State {
    std::mutex lock;
    /// Oldest first.
    std::deque<Block> waiting;
    std::size_t waitingBytes = 0;
    /// Lengths of the blocks lent out, by their start.
    std::unordered_map<const void*, std::size_t> lent;
    std::size_t lentBytes = 0;
};

// Never destroyed: SDL may free a block as the program ends, after every static has gone.
State& state() {
    static State* const s = new State;
    return *s;
}

char* map(std::size_t length, bool touch) {
    // Touched, it is populated by the kernel in one go: cheaper than a fault a page, and on the thread
    // that maps.
    void* const p =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (touch ? MAP_POPULATE : 0), -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
}

void unmap(const std::vector<Block>& blocks) {
    for (const Block& b : blocks)
        munmap(b.base, b.length);
}

/// Takes the oldest waiting blocks beyond limit out of s, for the caller to unmap outside the lock.
std::vector<Block> overBudget(State& s, std::size_t limit) {
    std::vector<Block> gone;
    while (s.waitingBytes > limit) {
        gone.push_back(s.waiting.front());
        s.waitingBytes -= s.waiting.front().length;
        s.waiting.pop_front();
    }
    return gone;
}

/// The smallest waiting block of length or more, else the largest one, taken out of s; none when nothing
/// waits.
Block takeWaiting(State& s, std::size_t length) {
    auto best = s.waiting.end();
    for (auto it = s.waiting.begin(); it != s.waiting.end(); ++it) {
        if (best == s.waiting.end()) {
            best = it;
            continue;
        }
        const bool fits = it->length >= length, bestFits = best->length >= length;
        if (fits ? !bestFits || it->length < best->length : !bestFits && it->length > best->length) best = it;
    }
    if (best == s.waiting.end()) return {};
    const Block b = *best;
    s.waiting.erase(best);
    s.waitingBytes -= b.length;
    return b;
}

/// The length of block when it is one of ours, else 0.
std::size_t lentLength(const void* block) {
    if (!block) return 0;
    // The heap's blocks are seldom on a page's start: most frees never take the lock.
    if (reinterpret_cast<std::uintptr_t>(block) % kPage != 0) return 0;
    State& s = state();
    const std::scoped_lock hold(s.lock);
    const auto it = s.lent.find(block);
    return it == s.lent.end() ? 0 : it->second;
}

void* sdlCalloc(std::size_t count, std::size_t size) { return TextureMemory::allocateZeroed(count, size); }

} // namespace

void TextureMemory::install() {
    // The painter's pictures are the heap's large blocks: mapped on their own, they go back to the system
    // as they are uploaded instead of leaving holes, and the painter touches their pages, not the frame.
    mallopt(M_MMAP_THRESHOLD, int(kLarge));
    SDL_SetMemoryFunctions(&TextureMemory::allocate, &sdlCalloc, &TextureMemory::reallocate, &TextureMemory::release);
}

void TextureMemory::prepare(std::size_t bytes) {
    const std::size_t length = pagesFor(bytes + kSdlSlack);
    if (length < kLarge) return;
    char* const base = map(length, true);
    if (!base) return;
    State& s = state();
    std::vector<Block> gone;
    {
        const std::scoped_lock hold(s.lock);
        s.waiting.push_back({base, length});
        s.waitingBytes += length;
        // What was freed longest ago is the least likely to be asked for next.
        gone = overBudget(s, kWaitingBudget);
    }
    unmap(gone);
}

void* TextureMemory::allocate(std::size_t size) {
    if (size < kLarge) return std::malloc(size);
    // Rounded up to whole pages, a size this large would wrap round to a small one.
    if (size > SIZE_MAX - kPage) return nullptr;
    const std::size_t length = pagesFor(size);
    State& s = state();
    Block b;
    {
        const std::scoped_lock hold(s.lock);
        b = takeWaiting(s, length);
    }
    if (b.base && b.length > length * kTailKeptShare) {
        munmap(b.base + length, b.length - length);
        b.length = length;
    } else if (b.base && b.length < length) {
        // A scratch picture a little larger each frame (a piece growing) touches only what it grew by.
        void* const grown = mremap(b.base, b.length, length, MREMAP_MAYMOVE);
        if (grown == MAP_FAILED) munmap(b.base, b.length);
        b = grown == MAP_FAILED ? Block{} : Block{static_cast<char*>(grown), length};
    }
    if (!b.base) b = {map(length, false), length};
    if (!b.base) return nullptr;
    const std::scoped_lock hold(s.lock);
    s.lent.emplace(b.base, b.length);
    s.lentBytes += b.length;
    return b.base;
}

void* TextureMemory::allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const std::size_t bytes = count * size;
    if (bytes < kLarge) return std::calloc(count, size);
    void* const block = allocate(bytes);
    // A waiting block holds what its last texture left.
    if (block) std::memset(block, 0, bytes);
    return block;
}

void* TextureMemory::reallocate(void* block, std::size_t size) {
    if (!block) return allocate(size);
    if (size > SIZE_MAX - kPage) return nullptr;
    const std::size_t length = lentLength(block);
    if (length == 0) {
        if (size < kLarge) return std::realloc(block, size);
        // Leaving the heap: copied once into a block of its own.
        void* const moved = allocate(size);
        if (!moved) return nullptr;
        std::memcpy(moved, block, std::min(malloc_usable_size(block), size));
        std::free(block);
        return moved;
    }
    if (length >= size) return block;
    // A buffer grown a little at a time (a sound read in) moves its pages rather than copying them.
    const std::size_t grown = pagesFor(size);
    void* const moved = mremap(block, length, grown, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) return nullptr;
    State& s = state();
    const std::scoped_lock hold(s.lock);
    s.lent.erase(block);
    s.lent.emplace(moved, grown);
    s.lentBytes += grown - length;
    return moved;
}

void TextureMemory::release(void* block) {
    if (lentLength(block) == 0) {
        std::free(block);
        return;
    }
    State& s = state();
    std::vector<Block> gone;
    {
        const std::scoped_lock hold(s.lock);
        const auto it = s.lent.find(block);
        s.waiting.push_back({static_cast<char*>(block), it->second});
        s.waitingBytes += it->second;
        s.lentBytes -= it->second;
        s.lent.erase(it);
        // Unmapping costs the frame; up to twice the budget it waits for the painter's next block.
        gone = overBudget(s, 2 * kWaitingBudget);
    }
    unmap(gone);
}

std::size_t TextureMemory::waitingBytes() {
    State& s = state();
    const std::scoped_lock hold(s.lock);
    return s.waitingBytes;
}

std::size_t TextureMemory::lentBytes() {
    State& s = state();
    const std::scoped_lock hold(s.lock);
    return s.lentBytes;
}

} // namespace desktop
