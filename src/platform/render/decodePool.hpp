#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.hpp"

namespace render {

struct GlyphShape {
  char32_t character;
  double pixelSize, outline;
};

// A file, and the place it must fill; or only parts of it, each bordered for an atlas page; or a glyph of the
// typeface in the file.
struct DecodeJob {
  std::string path;
  int width, height;
  bool isBordered;  // for an atlas page
  std::vector<PixelBox> parts = {};
  std::optional<GlyphShape> glyph = {};
};

struct Decoded {
  Bitmap bitmap;  // clear where the file could not be decoded
  bool isDecoded = false;
  Outline outline = {};  // of a bordered one, without its border
  std::vector<Bitmap> parts = {};
  int left = 0, top = 0;  // of a glyph, from the pen
  bool isOpaque = false;  // of one not bordered, found here so that the loop need not look at every pixel
};

Decoded decodeFile(const DecodeJob& job);

// Decodes files on a few threads of its own from the moment they are added, while the caller goes on; a
// caller that takes one not yet begun decodes it itself. A screen that opens with fifty pictures so waits
// for the largest, not for their sum. Jobs needed now go before those added ahead of need, the largest of
// them first. Decoding touches nothing but the file and the bitmap it makes.
class DecodePool {
 public:
  using Ticket = uint64_t;
  using Decoder = std::function<Decoded(const DecodeJob&)>;

  explicit DecodePool(Decoder decode = decodeFile);
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  Ticket add(DecodeJob job, bool isAhead = false);
  // A job added ahead of need that is needed now.
  void hasten(Ticket ticket);
  bool isDone(Ticket ticket);
  // The first of them that is done, else the last not yet begun, which the caller may decode itself by
  // taking it; while all of them are being decoded, waits for the first to be done.
  Ticket firstOf(const std::vector<Ticket>& tickets);
  // Waits for the job, or decodes it here; the ticket is then spent.
  Decoded take(Ticket ticket);
  // Not decoded unless it was begun; what it makes is dropped.
  void cancel(Ticket ticket);
  // Jobs neither taken nor cancelled.
  size_t size();

 private:
  enum class Stage { queued, running, done };
  struct Slot {
    DecodeJob job;
    Stage stage = Stage::queued;
    bool isCancelled = false;
    Decoded result;
  };

  void work();
  // With the lock held.
  Ticket largestNow() const;
  // With the lock held, and given back before it returns.
  void decode(std::unique_lock<std::mutex>& lock, Ticket ticket, Slot& slot);

  Decoder decoder_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::unordered_map<Ticket, Slot> slots_;   // a slot stays in place while others come and go
  std::deque<Ticket> now_, glyphs_, ahead_;  // of those ahead of need, the glyphs go first
  Ticket last_ = 0;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace render
