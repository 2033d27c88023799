#include "desktop/app/TextureMemory.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using desktop::TextureMemory;

constexpr std::size_t kMegabyte = std::size_t(1) << 20;

bool onPageStart(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 4096 == 0; }

TEST(TextureMemory, LargeBlocksWaitForTheNextAndAreCutToSize) {
    const std::size_t lentBefore = TextureMemory::lentBytes();
    void* const block = TextureMemory::allocate(kMegabyte);
    ASSERT_TRUE(block);
    EXPECT_TRUE(onPageStart(block));
    EXPECT_EQ(TextureMemory::lentBytes(), lentBefore + kMegabyte);
    std::memset(block, 0xab, kMegabyte);
    TextureMemory::release(block);
    EXPECT_EQ(TextureMemory::lentBytes(), lentBefore);
    EXPECT_GE(TextureMemory::waitingBytes(), kMegabyte);

    // The next texture takes the pages already touched, cut to its size when much smaller, and zeroed
    // when asked to be.
    const std::size_t smaller = 400 << 10;
    auto* const reused = static_cast<unsigned char*>(TextureMemory::allocateZeroed(smaller, 1));
    EXPECT_EQ(reused, block);
    EXPECT_EQ(TextureMemory::lentBytes(), lentBefore + smaller);
    EXPECT_EQ(reused[0], 0);
    EXPECT_EQ(reused[smaller - 1], 0);
    TextureMemory::release(reused);
}

TEST(TextureMemory, GrowingKeepsTheBytesWhereverTheBlockLives) {
    // From the heap into a block of its own, then grown in place of a copy.
    auto* small = static_cast<unsigned char*>(TextureMemory::allocate(100));
    ASSERT_TRUE(small);
    std::memset(small, 7, 100);
    small = static_cast<unsigned char*>(TextureMemory::reallocate(small, 200));
    EXPECT_EQ(small[199 - 100], 7);
    auto* large = static_cast<unsigned char*>(TextureMemory::reallocate(small, TextureMemory::kLarge));
    ASSERT_TRUE(large);
    EXPECT_TRUE(onPageStart(large));
    EXPECT_EQ(large[0], 7);
    EXPECT_EQ(large[99], 7);
    large[TextureMemory::kLarge - 1] = 9;
    auto* grown = static_cast<unsigned char*>(TextureMemory::reallocate(large, 3 * TextureMemory::kLarge));
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown[0], 7);
    EXPECT_EQ(grown[TextureMemory::kLarge - 1], 9);
    grown[3 * TextureMemory::kLarge - 1] = 1;
    TextureMemory::release(grown);
    TextureMemory::release(nullptr);
    EXPECT_EQ(TextureMemory::allocate(SIZE_MAX), nullptr);
}

TEST(TextureMemory, WhatWaitsStaysWithinTheBudget) {
    std::vector<void*> blocks;
    for (int i = 0; i < 12; ++i)
        blocks.push_back(TextureMemory::allocate(kMegabyte));
    // Freed on the frame's thread, the excess waits a little for the painter to unmap it.
    for (void* b : blocks)
        TextureMemory::release(b);
    EXPECT_LE(TextureMemory::waitingBytes(), 2 * TextureMemory::kWaitingBudget);
    TextureMemory::prepare(kMegabyte);
    EXPECT_LE(TextureMemory::waitingBytes(), TextureMemory::kWaitingBudget);
}

} // namespace
