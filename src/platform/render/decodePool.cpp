#include "platform/render/decodePool.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <ranges>

#include "platform/display/font.hpp"

namespace render {

namespace {

Decoded cutFile(const DecodeJob& job) {
  std::vector<Bitmap> parts = loadParts(job.path, job.parts);
  const bool isDecoded = !parts.empty();
  if (!isDecoded) {
    for (const PixelBox& box : job.parts) parts.emplace_back(box.width, box.height);
  }
  for (Bitmap& part : parts) part = withBorder(part, true);
  return {{}, isDecoded, {}, std::move(parts)};
}

}  // namespace

Decoded decodeFile(const DecodeJob& job) {
  if (job.glyph) {
    auto [bitmap, left, top] =
        font::rasterizeApart(job.path, job.glyph->character, job.glyph->pixelSize, job.glyph->outline);
    return {std::move(bitmap), true, {}, {}, left, top};
  }
  if (!job.parts.empty()) return cutFile(job);
  Bitmap bitmap = Bitmap::load(job.path);
  const bool isDecoded = !bitmap.pixels.empty();
  bitmap = isDecoded ? fitted(std::move(bitmap), job.width, job.height) : Bitmap(job.width, job.height);
  if (!job.isBordered) {
    const bool isWhollyOpaque = isOpaque(bitmap);
    return {.bitmap = std::move(bitmap), .isDecoded = isDecoded, .isOpaque = isWhollyOpaque};
  }
  return {withBorder(bitmap, true), isDecoded, outlineOf(bitmap)};
}

DecodePool::DecodePool(Decoder decode) : decoder_(std::move(decode)) {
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

DecodePool::Ticket DecodePool::add(DecodeJob job, bool isAhead) {
  const std::lock_guard lock(mutex_);
  const Ticket ticket = ++last_;
  const bool isGlyph = job.glyph.has_value();
  slots_.emplace(ticket, Slot{std::move(job)});
  (isAhead ? (isGlyph ? glyphs_ : ahead_) : now_).push_back(ticket);
  wake_.notify_one();
  return ticket;
}

void DecodePool::hasten(Ticket ticket) {
  const std::lock_guard lock(mutex_);
  if (std::erase(ahead_, ticket) > 0) now_.push_back(ticket);
}

bool DecodePool::isDone(Ticket ticket) {
  const std::lock_guard lock(mutex_);
  const auto found = slots_.find(ticket);
  return found != slots_.end() && found->second.stage == Stage::done;
}

DecodePool::Ticket DecodePool::firstOf(const std::vector<Ticket>& tickets) {
  std::unique_lock lock(mutex_);
  while (true) {
    const auto stageOf = [this](Ticket ticket) {
      const auto found = slots_.find(ticket);
      return found == slots_.end() ? Stage::done : found->second.stage;
    };
    const auto done = std::ranges::find(tickets, Stage::done, stageOf);
    if (done != tickets.end()) return *done;
    const auto queued = std::ranges::find(tickets | std::views::reverse, Stage::queued, stageOf);
    if (queued != std::ranges::rend(tickets)) return *queued;
    done_.wait(lock);
  }
}

Decoded DecodePool::take(Ticket ticket) {
  std::unique_lock lock(mutex_);
  const auto found = slots_.find(ticket);
  if (found == slots_.end()) return {};
  Slot& slot = found->second;
  if (slot.isCancelled) return {};
  if (slot.stage == Stage::queued) decode(lock, ticket, slot);
  done_.wait(lock, [&slot] { return slot.stage == Stage::done; });
  Decoded result = std::move(slot.result);
  slots_.erase(ticket);
  return result;
}

void DecodePool::cancel(Ticket ticket) {
  const std::lock_guard lock(mutex_);
  const auto found = slots_.find(ticket);
  if (found == slots_.end()) return;
  // A thread decoding it drops it when it is through.
  if (found->second.stage == Stage::running) {
    found->second.isCancelled = true;
  } else {
    slots_.erase(found);
  }
}

size_t DecodePool::size() {
  const std::lock_guard lock(mutex_);
  return static_cast<size_t>(
      std::ranges::count(slots_, false, [](const auto& entry) { return entry.second.isCancelled; }));
}

void DecodePool::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return isStopping_ || !now_.empty() || !glyphs_.empty() || !ahead_.empty(); });
    if (isStopping_) return;
    // A glyph's text is laid out, and the next frame draws it: it goes before the pictures decoded ahead,
    // which that frame may not draw. Taken while still queued, it would cost the loop its rasterizing.
    std::deque<Ticket>& queue = !now_.empty() ? now_ : !glyphs_.empty() ? glyphs_ : ahead_;
    const Ticket ticket = &queue == &now_ ? largestNow() : queue.front();
    std::erase(queue, ticket);
    // Taken or cancelled since it was queued.
    const auto found = slots_.find(ticket);
    if (found != slots_.end() && found->second.stage == Stage::queued) decode(lock, ticket, found->second);
  }
}

// A frame waits for the slowest of its pictures: begun first, it is done by the time the small ones are.
DecodePool::Ticket DecodePool::largestNow() const {
  const auto pixels = [this](Ticket ticket) {
    const auto found = slots_.find(ticket);
    return found == slots_.end() ? 0.0
                                 : static_cast<double>(found->second.job.width) * found->second.job.height;
  };
  return *std::ranges::max_element(now_, {}, pixels);
}

void DecodePool::decode(std::unique_lock<std::mutex>& lock, Ticket ticket, Slot& slot) {
  slot.stage = Stage::running;
  const DecodeJob job = slot.job;
  lock.unlock();
  Decoded decoded = decoder_(job);
  lock.lock();
  if (slot.isCancelled) {
    slots_.erase(ticket);
    // Gone, it counts as done to whoever waits for the first of several.
    done_.notify_all();
    return;
  }
  slot.result = std::move(decoded);
  slot.stage = Stage::done;
  done_.notify_all();
}

}  // namespace render
