#include "platform/LoadArena.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define SD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SD_LEAK_CHECKED 1
#endif
#endif
#ifdef SD_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The leak checker looks for pointers to heap blocks only in memory it knows: the chunks, which
// hold the model's pointers to its strings and lists, are shown to it while they are mapped.
void showToLeakChecker(void* at, std::size_t size) {
#ifdef SD_LEAK_CHECKED
  __lsan_register_root_region(at, size);
#else
  static_cast<void>(at), static_cast<void>(size);
#endif
}

void hideFromLeakChecker(void* at, std::size_t size) {
#ifdef SD_LEAK_CHECKED
  __lsan_unregister_root_region(at, size);
#else
  static_cast<void>(at), static_cast<void>(size);
#endif
}

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// What operator new promises, and so what every block gets.
constexpr std::size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

thread_local LoadArena* tActive = nullptr;

constexpr std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

struct ArenaChunk {
  // The blocks not yet freed, and one more while an arena fills the chunk.
  std::atomic<std::size_t> live{1};
  std::size_t size = 0;  // bytes mapped

  // Null when the system maps no more memory.
  static ArenaChunk* Map(std::size_t size);
  void Release() noexcept {
    if (live.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    hideFromLeakChecker(this, size);
    ::munmap(this, size);
  }
};

namespace {

// Room for the chunk's own fields, keeping the blocks after it aligned.
constexpr std::size_t kChunkHeader = roundUp(sizeof(ArenaChunk), 64);

// Before every block: its chunk, or null for a block from the heap.
struct alignas(kAlign) BlockHeader {
  ArenaChunk* chunk;
};
static_assert(sizeof(BlockHeader) == kAlign);

}  // namespace

ArenaChunk* ArenaChunk::Map(std::size_t size) {
  // One huge page more than needed, so that the chunk can start on a huge-page boundary; the
  // pieces before and after that go back at once.
  void* map = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(map);
  const std::uintptr_t start = roundUp(base, kHugePage);
  if (start > base) ::munmap(map, start - base);
  const std::uintptr_t end = start + size;
  if (base + size + kHugePage > end) ::munmap(reinterpret_cast<void*>(end), base + size + kHugePage - end);
  // Advice only: without huge pages the chunk works all the same.
  ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
  ArenaChunk* chunk = new (reinterpret_cast<void*>(start)) ArenaChunk;
  chunk->size = size;
  showToLeakChecker(chunk, size);
  return chunk;
}

LoadArena::LoadArena(bool active) : _outer(tActive), _active(active) { tActive = this; }

LoadArena::~LoadArena() {
  tActive = _outer;
  if (!_chunk) return;
  // The huge pages past the last block were never touched: they go back now, so that a model
  // keeps less than a huge page of the chunk unused. No other thread reads the size before the
  // release below.
  const std::size_t kept = roundUp(_used, kHugePage);
  if (kept < _chunk->size) {
    hideFromLeakChecker(_chunk, _chunk->size);
    ::munmap(reinterpret_cast<char*>(_chunk) + kept, _chunk->size - kept);
    _chunk->size = kept;
    showToLeakChecker(_chunk, kept);
  }
  _chunk->Release();
}

void* LoadArena::allocate(std::size_t bytes) {
  if (bytes > std::size_t(-1) / 2) return nullptr;
  const std::size_t need = sizeof(BlockHeader) + roundUp(bytes, kAlign);
  if (need > kChunk - kChunkHeader) {
    // A chunk of its own, which the block alone keeps.
    ArenaChunk* own = ArenaChunk::Map(roundUp(kChunkHeader + need, kHugePage));
    if (!own) return nullptr;
    auto* header = reinterpret_cast<BlockHeader*>(reinterpret_cast<char*>(own) + kChunkHeader);
    header->chunk = own;
    return header + 1;
  }
  if (!_chunk || kChunk - _used < need) {
    ArenaChunk* fresh = ArenaChunk::Map(kChunk);
    if (!fresh) return nullptr;
    if (_chunk) _chunk->Release();
    _chunk = fresh;
    _used = kChunkHeader;
  }
  auto* header = reinterpret_cast<BlockHeader*>(reinterpret_cast<char*>(_chunk) + _used);
  header->chunk = _chunk;
  _chunk->live.fetch_add(1, std::memory_order_relaxed);
  _used += need;
  return header + 1;
}

void* ArenaAllocate(std::size_t bytes) {
  if (LoadArena* arena = tActive; arena && arena->_active)
    if (void* block = arena->allocate(bytes)) return block;
  // From the heap: also where the system maps no more chunks.
  if (bytes > std::size_t(-1) - sizeof(BlockHeader)) throw std::bad_alloc();
  auto* header = static_cast<BlockHeader*>(::operator new(sizeof(BlockHeader) + bytes));
  header->chunk = nullptr;
  return header + 1;
}

void ArenaFree(void* block) noexcept {
  if (!block) return;
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  if (header->chunk)
    header->chunk->Release();
  else
    ::operator delete(header);
}
