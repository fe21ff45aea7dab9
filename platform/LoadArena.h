#pragma once
// Memory for the blocks that reading a large file makes and the model then keeps: the profiles'
// sample arrays and the sites and paths. Taken from the heap one by one, a model of a few hundred
// megabytes costs a page fault for every 4 KiB the first time it is touched, which on a virtual
// machine takes longer than reading the file. While a LoadArena lives, the blocks that the thread
// allocates through ArenaAllocate come one after the other from large chunks mapped in huge pages
// (where the system allows), at a fault per 2 MiB.
//
// Every block carries a short header that names its chunk, or none for a block from the heap, so
// that ArenaFree serves both kinds and any thread may free a block. A chunk goes back to the
// system when its last block is freed; until then a freed block's memory is not used again, so a
// model holds at most the memory that its loading took.
#include <cstddef>
#include <new>

struct ArenaChunk;

class LoadArena {
 public:
  // Takes the thread's allocations from chunks while `active`; a small file gains nothing from
  // it and would occupy a whole huge page.
  explicit LoadArena(bool active = true);
  ~LoadArena();
  LoadArena(const LoadArena&) = delete;
  LoadArena& operator=(const LoadArena&) = delete;

  // Bytes in chunks of this size; a larger block gets a chunk of its own.
  static constexpr std::size_t kChunk = std::size_t(8) << 20;

 private:
  friend void* ArenaAllocate(std::size_t bytes);

  void* allocate(std::size_t bytes);

  LoadArena* _outer = nullptr;  // the arena this one stands in for on the thread
  bool _active = false;
  ArenaChunk* _chunk = nullptr;  // the chunk being filled
  std::size_t _used = 0;         // its bytes handed out
};

// `bytes` aligned like operator new's; throws std::bad_alloc.
void* ArenaAllocate(std::size_t bytes);
// A block from ArenaAllocate, or null.
void ArenaFree(void* block) noexcept;

// A base for the classes whose objects a load makes by the thousand: `new` takes them from the
// load arena while one is open, and from the heap otherwise.
struct ArenaObject {
  static void* operator new(std::size_t bytes) { return ArenaAllocate(bytes); }
  static void operator delete(void* block) noexcept { ArenaFree(block); }
};

// Containers whose elements should share the arena: stateless, so every two are equal.
template <class T>
struct ArenaAllocator {
  using value_type = T;
  ArenaAllocator() noexcept = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::size_t(-1) / 2 / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(ArenaAllocate(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t) noexcept { ArenaFree(block); }

  template <class U>
  bool operator==(const ArenaAllocator<U>&) const noexcept {
    return true;
  }
};
