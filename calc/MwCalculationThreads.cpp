// The phases of a whole-project run on several threads. Each path's steps write only that path's
// results and read the project's parameters, the sites and the name index, which nothing changes
// while the paths are calculated; each link's steps write only that link's results and read its
// paths, all calculated before. What else a step would change goes through the engine (messages,
// failures, the project's geoclimatic coefficients) and is kept per batch, to be handed on in list
// order once every path or link of the phase is done.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "calc/MwCalculation.h"
#include "objects/MwNameIndex.h"

namespace {

// Batches per thread: enough that a thread which meets slow paths (long profiles under the
// reflection analysis) does not leave the others idle at the end, few enough to cost nothing.
constexpr std::size_t kBatchesPerThread = 8;

// Threads kept for the runs of the process. A run hands a job to them and works on it itself;
// it waits for the helpers that took the job to finish it, never for a helper to wake up: on a
// loaded machine a wake-up can take a whole scheduler tick, longer than a small project's run.
// One run at a time uses the crew; a run that finds it busy works alone.
class Crew {
 public:
  static Crew& Get() {
    // Never destroyed: its threads wait for work until the process ends.
    static Crew* crew = new Crew;
    return *crew;
  }

  // Calls job(0) on the calling thread and job(1) ... job(helpers) on kept threads, each at
  // most once, and returns once every call that began has returned. A call that a helper would
  // begin after job(0) returned is not made: the job must not need it (job(0) takes whatever is
  // left). The job must not throw.
  void Run(unsigned helpers, const std::function<void(unsigned)>& job) {
    std::unique_lock<std::mutex> alone(running, std::try_to_lock);
    if (!alone) {
      job(0);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      hire(helpers);
      current = &job;
      slotsLeft = helpers;
      nextSlot = 1;
      ++generation;
    }
    wake.notify_all();
    job(0);
    {
      std::lock_guard<std::mutex> lock(mutex);
      current = nullptr;  // from here no helper begins the job
    }
    // The helpers at work are in the middle of their last share, about to return.
    while (busy.load(std::memory_order_acquire) != 0) std::this_thread::yield();
  }

 private:
  Crew() = default;

  // Enough threads for `helpers`; fewer when the system gives no more.
  void hire(unsigned helpers) {
    while (threads.size() < helpers) {
      try {
        threads.emplace_back([this] { serve(); });
      } catch (const std::system_error&) {
        break;
      }
    }
  }

  void serve() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return current && slotsLeft != 0 && generation != seen; });
      seen = generation;
      const std::function<void(unsigned)>* job = current;
      const unsigned slot = nextSlot++;
      --slotsLeft;
      busy.fetch_add(1, std::memory_order_relaxed);
      lock.unlock();
      (*job)(slot);
      busy.fetch_sub(1, std::memory_order_release);
      lock.lock();
    }
  }

  std::mutex running;  // held by the run that uses the crew
  std::mutex mutex;    // guards what follows, up to busy
  std::condition_variable wake;
  const std::function<void(unsigned)>* current = nullptr;
  unsigned slotsLeft = 0;
  unsigned nextSlot = 1;
  std::uint64_t generation = 0;
  std::vector<std::thread> threads;
  std::atomic<unsigned> busy{0};  // helpers inside a job
};

}  // namespace

MwCalculation::MwCalculation(WorkerOf worker)
    : errorList_(nullptr),
      projectData(worker.parent->projectData),
      project(worker.parent->project),
      path(nullptr),
      link(nullptr),
      observer(&silent),
      names(worker.parent->names) {}

unsigned MwCalculation::ThreadsFor(std::size_t paths) const {
  if (path || link || observer != &silent) return 1;
  unsigned threads = threadsWanted;
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  return unsigned(std::clamp<std::size_t>(paths / std::max<std::size_t>(1, leastPathsPerThread), 1, threads));
}

template <class Item>
void MwCalculation::calculateInParallel(const std::vector<Item*>& items, unsigned threads,
                                        void (MwCalculation::*calculate)(Item*)) {
  const std::size_t size = std::max<std::size_t>(1, items.size() / (threads * kBatchesPerThread));
  std::vector<Batch> batches;
  for (std::size_t begin = 0; begin < items.size(); begin += size)
    batches.push_back({begin, std::min(begin + size, items.size()), {}, {}});

  std::vector<std::unique_ptr<MwCalculation>> workers;
  for (unsigned i = 0; i < threads; ++i)
    workers.push_back(std::unique_ptr<MwCalculation>(new MwCalculation(WorkerOf{this})));
  std::vector<std::exception_ptr> failures(threads);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  const std::function<void(unsigned)> work = [&](unsigned slot) {
    MwCalculation& worker = *workers[slot];
    try {
      for (std::size_t b;
           !stop.load(std::memory_order_relaxed) && (b = next.fetch_add(1)) < batches.size();) {
        worker.batch = &batches[b];
        for (std::size_t i = batches[b].begin; i < batches[b].end; ++i) (worker.*calculate)(items[i]);
      }
    } catch (...) {
      // Only what the engine's own guard lets through, such as memory running out.
      failures[slot] = std::current_exception();
      stop = true;
    }
    worker.batch = nullptr;
    worker.path = nullptr;
    worker.link = nullptr;
  };
  Crew::Get().Run(threads - 1, work);
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);

  // The messages and coefficients in the order of the items, as one thread would have met them.
  for (const Batch& done : batches) {
    for (const auto& [isError, message] : done.messages) list(message, isError);
    if (done.coefficients) storeCoefficients(done.coefficients->first, done.coefficients->second);
  }
  for (const auto& worker : workers) _failed.merge(worker->_failed);
}

template void MwCalculation::calculateInParallel(const std::vector<MwMwo*>&, unsigned,
                                                 void (MwCalculation::*)(MwMwo*));
template void MwCalculation::calculateInParallel(const std::vector<MwPath*>&, unsigned,
                                                 void (MwCalculation::*)(MwPath*));
template void MwCalculation::calculateInParallel(const std::vector<MwLink*>&, unsigned,
                                                 void (MwCalculation::*)(MwLink*));
