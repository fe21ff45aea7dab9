// The phases of a whole-project run on several threads. Each path's steps write only that path's
// results and read the project's parameters, the sites and the name index, which nothing changes
// while the paths are calculated; each link's steps write only that link's results and read its
// paths, all calculated before. What else a step would change goes through the engine (messages,
// failures, the project's geoclimatic coefficients) and is kept per batch, to be handed on in list
// order once every path or link of the phase is done.
#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#include "calc/MwCalculation.h"
#include "objects/MwNameIndex.h"

namespace {

// Batches per thread: enough that a thread which meets slow paths (long profiles under the
// reflection analysis) does not leave the others idle at the end, few enough to cost nothing.
constexpr std::size_t kBatchesPerThread = 8;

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
                                        Item* MwCalculation::*current, void (MwCalculation::*calculate)()) {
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
  auto work = [&](unsigned i) {
    MwCalculation& worker = *workers[i];
    try {
      for (std::size_t b;
           !stop.load(std::memory_order_relaxed) && (b = next.fetch_add(1)) < batches.size();) {
        worker.batch = &batches[b];
        for (std::size_t i = batches[b].begin; i < batches[b].end; ++i) {
          worker.*current = items[i];
          (worker.*calculate)();
        }
      }
    } catch (...) {
      // Only what the engine's own guard lets through, such as memory running out.
      failures[i] = std::current_exception();
      stop = true;
    }
    worker.batch = nullptr;
    worker.*current = nullptr;
  };
  {
    std::vector<std::jthread> pool;
    for (unsigned i = 1; i < threads; ++i) {
      try {
        pool.emplace_back(work, i);
      } catch (const std::system_error&) {
        break;  // no more threads to be had: the threads there are take every batch
      }
    }
    work(0);
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);

  // The messages and coefficients in the order of the items, as one thread would have met them.
  for (const Batch& done : batches) {
    for (const auto& [isError, message] : done.messages) list(message, isError);
    if (done.coefficients) storeCoefficients(done.coefficients->first, done.coefficients->second);
  }
  for (const auto& worker : workers) _failed.merge(worker->_failed);
}

template void MwCalculation::calculateInParallel(const std::vector<MwPath*>&, unsigned,
                                                 MwPath* MwCalculation::*, void (MwCalculation::*)());
template void MwCalculation::calculateInParallel(const std::vector<MwLink*>&, unsigned,
                                                 MwLink* MwCalculation::*, void (MwCalculation::*)());
