#include "platform/render/decodePool.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace render {
namespace {

Decoded run(const DecodeJob& job) {
  Bitmap bitmap = Bitmap::load(job.path);
  const bool isDecoded = !bitmap.pixels.empty();
  bitmap = isDecoded ? fitted(std::move(bitmap), job.width, job.height) : Bitmap(job.width, job.height);
  return {job.isBordered ? withBorder(bitmap, true) : std::move(bitmap), isDecoded};
}

}  // namespace

DecodePool::DecodePool() {
  // Once, here, and not by whichever thread first meets a kind of file.
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
  // The error text of a file that failed is kept per thread, and freed only when asked.
  for (int index = 0; index < workers; ++index)
    threads_.emplace_back([this] {
      work();
      SDL_TLSCleanup();
    });
}

DecodePool::~DecodePool() {
  {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void DecodePool::add(DecodeJob job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  results_.emplace_back();
  wake_.notify_one();
}

std::vector<Decoded> DecodePool::finish() {
  std::unique_lock lock(mutex_);
  while (decodeNext(lock)) {
  }
  finished_.wait(lock, [this] { return busy_ == 0; });
  std::vector<Decoded> results(std::make_move_iterator(results_.begin()),
                               std::make_move_iterator(results_.end()));
  jobs_.clear();
  results_.clear();
  next_ = 0;
  return results;
}

void DecodePool::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return isStopping_ || next_ < jobs_.size(); });
    if (isStopping_) return;
    while (decodeNext(lock)) {
    }
  }
}

bool DecodePool::decodeNext(std::unique_lock<std::mutex>& lock) {
  if (next_ >= jobs_.size()) return false;
  const size_t index = next_++;
  ++busy_;
  const DecodeJob job = jobs_[index];
  lock.unlock();
  Decoded decoded = run(job);
  lock.lock();
  results_[index] = std::move(decoded);
  if (--busy_ == 0) finished_.notify_all();
  return true;
}

}  // namespace render
