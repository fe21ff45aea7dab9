#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/LoadArena.h"

namespace {

// Whether the page holding `at` is mapped in this process.
bool Mapped(const void* at) {
  const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
  unsigned char resident = 0;
  void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(at) & ~(page - 1));
  return ::mincore(start, 1, &resident) == 0 || errno != ENOMEM;
}

struct Block {
  unsigned char* at;
  std::size_t size;
};

// Blocks of many sizes, from a byte up to beyond a chunk, each filled with its own pattern.
std::vector<Block> AllocateBlocks() {
  std::vector<Block> blocks;
  for (const std::size_t size :
       {std::size_t(1), std::size_t(15), std::size_t(16), std::size_t(24 * 500), std::size_t(100000),
        LoadArena::kChunk - 100, LoadArena::kChunk + 1, std::size_t(3), std::size_t(2712)}) {
    auto* at = static_cast<unsigned char*>(ArenaAllocate(size));
    std::memset(at, int(blocks.size() + 1), size);
    blocks.push_back({at, size});
  }
  return blocks;
}

void ExpectIntact(const std::vector<Block>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.at) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << "block " << i;
    EXPECT_TRUE(std::all_of(b.at, b.at + b.size, [&](unsigned char c) { return c == i + 1; }))
        << "block " << i << " of " << b.size << " bytes was overwritten";
  }
}

}  // namespace

// Blocks never overlap, whether they come from the heap or from chunks, and stay whole after the
// arena has ended.
TEST(LoadArena, BlocksAreSeparateAndOutliveTheArena) {
  for (const bool active : {false, true}) {
    std::vector<Block> blocks;
    {
      const LoadArena arena(active);
      blocks = AllocateBlocks();
      ExpectIntact(blocks);
    }
    ExpectIntact(blocks);
    for (const Block& b : blocks) ArenaFree(b.at);
  }
  ArenaFree(nullptr);
}

// A chunk goes back to the system with its last block, not before; any thread may free it.
TEST(LoadArena, AChunkIsReturnedWhenItsLastBlockIsFreed) {
  std::vector<void*> blocks;
  {
    const LoadArena arena;
    for (int i = 0; i < 100; ++i) blocks.push_back(ArenaAllocate(12000));
  }
  void* first = blocks.front();
  ASSERT_TRUE(Mapped(first));
  std::thread([&] {
    for (std::size_t i = 1; i < blocks.size(); ++i) ArenaFree(blocks[i]);
  }).join();
  EXPECT_TRUE(Mapped(first)) << "the chunk went back while a block was in use";
  ArenaFree(first);
  EXPECT_FALSE(Mapped(first)) << "the chunk stayed after its last block was freed";

  // A block larger than a chunk has one of its own.
  void* large = nullptr;
  {
    const LoadArena arena;
    large = ArenaAllocate(LoadArena::kChunk * 2);
  }
  ASSERT_TRUE(Mapped(large));
  ArenaFree(large);
  EXPECT_FALSE(Mapped(large));
}

// Only the thread that opened the arena takes blocks from it, and an inactive arena opened inside
// another one takes its blocks from the heap again.
TEST(LoadArena, OnlyTheOpeningThreadAndTheInnermostArenaCount) {
  void* fromArena = nullptr;
  void* fromOtherThread = nullptr;
  void* fromInner = nullptr;
  {
    const LoadArena arena;
    fromArena = ArenaAllocate(64);
    std::thread([&] { fromOtherThread = ArenaAllocate(64); }).join();
    const LoadArena inner(false);
    fromInner = ArenaAllocate(64);
  }
  // Chunks are aligned to huge pages and the first block follows the chunk's own fields.
  const auto chunkOf = [](void* block) {
    return reinterpret_cast<std::uintptr_t>(block) & ~((std::uintptr_t(2) << 20) - 1);
  };
  EXPECT_LT(reinterpret_cast<std::uintptr_t>(fromArena) - chunkOf(fromArena), 256u);
  EXPECT_NE(chunkOf(fromOtherThread), chunkOf(fromArena));
  EXPECT_NE(chunkOf(fromInner), chunkOf(fromArena));
  ArenaFree(fromInner);
  ArenaFree(fromOtherThread);
  EXPECT_TRUE(Mapped(fromArena));
  ArenaFree(fromArena);
  EXPECT_FALSE(Mapped(fromArena));
}

// A container filled during a load grows and shrinks afterwards like any other.
TEST(LoadArena, ContainersKeepWorkingAfterTheLoad) {
  std::vector<double, ArenaAllocator<double>> values;
  {
    const LoadArena arena;
    values.reserve(1000);
    for (int i = 0; i < 1000; ++i) values.push_back(i);
  }
  for (int i = 1000; i < 5000; ++i) values.push_back(i);
  std::vector<double, ArenaAllocator<double>> copy(values.begin() + 10, values.end());
  values.shrink_to_fit();
  ASSERT_EQ(values.size(), 5000u);
  ASSERT_EQ(copy.size(), 4990u);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(values[std::size_t(i)], i);
  EXPECT_EQ(copy.front(), 10.0);
}

namespace {

struct Listed : ArenaObject {
  virtual ~Listed() = default;
  int number = 1;
};
struct LargeListed : Listed {
  char payload[3000] = {};
};

}  // namespace

// Objects of such classes made with new during a load come from the arena and go back through a
// pointer to their base; outside a load they come from the heap.
TEST(LoadArena, ObjectsMadeDuringALoadComeFromTheArena) {
  std::unique_ptr<Listed> object;
  {
    const LoadArena arena;
    object = std::make_unique<LargeListed>();
  }
  const void* at = object.get();
  EXPECT_TRUE(Mapped(at));
  object.reset();
  EXPECT_FALSE(Mapped(at));
  std::unique_ptr<Listed> fromHeap = std::make_unique<LargeListed>();
  EXPECT_EQ(fromHeap->number, 1);
}
