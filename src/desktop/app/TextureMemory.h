#pragma once
#include <cstddef>

namespace desktop {

/// Where SDL's large blocks come from; the software renderer's textures are nearly all of them. A frame
/// that makes a texture in fresh memory pays for touching every page of it, about a millisecond a
/// megabyte on these machines, and the heap keeps the holes large blocks leave behind, megabytes that
/// are never given back. Here each large block is mapped on its own: one freed waits, touched, for the
/// next texture (cut to its size), and the painter touches blocks for the textures of its paintings
/// before the frame that uploads them asks. What waits beyond a budget goes back to the system.
///
/// Class-wide: SDL has one allocator. Safe on any thread.
class TextureMemory {
public:
    /// Routes SDL's allocations through here. What SDL allocated before is freed as it was made.
    static void install();
    /// Readies a block for a texture of bytes pixel bytes, touched on the calling thread (the painter's);
    /// what waits beyond the budget goes, the longest waiting first.
    static void prepare(std::size_t bytes);

    /// A block of size bytes: the smallest waiting one large enough, else the largest grown to size, else a
    /// fresh one; small blocks come from the heap.
    [[nodiscard]] static void* allocate(std::size_t size);
    /// As allocate, zeroed.
    [[nodiscard]] static void* allocateZeroed(std::size_t count, std::size_t size);
    /// Block (from allocate or the heap, or none) grown or shrunk to size, its bytes kept.
    [[nodiscard]] static void* reallocate(void* block, std::size_t size);
    /// Lets block (from allocate or the heap, or none) go: a large one waits for the next.
    static void release(void* block);

    /// Bytes of large blocks waiting for a texture.
    [[nodiscard]] static std::size_t waitingBytes();
    /// Bytes of large blocks in use.
    [[nodiscard]] static std::size_t lentBytes();

    /// Blocks from this size on are mapped on their own.
    static constexpr std::size_t kLarge = std::size_t(256) << 10;
    /// Bytes of blocks kept waiting at most: a view's worth of textures just let go, or readied.
    static constexpr std::size_t kWaitingBudget = std::size_t(2) << 20;
};

} // namespace desktop
