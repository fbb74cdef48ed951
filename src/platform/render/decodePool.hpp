#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/bitmap.hpp"

namespace render {

// A file, and the place it must fill.
struct DecodeJob {
  std::string path;
  int width, height;
  bool isBordered;  // for an atlas page
};

struct Decoded {
  Bitmap bitmap;  // clear where the file could not be decoded
  bool isDecoded = false;
};

// Decodes files on a few threads of its own from the moment they are added, while the caller goes on; at
// `finish` the caller decodes what is left too. A screen that opens with fifty pictures so waits for the
// largest, not for their sum. Decoding touches nothing but the file and the bitmap it makes.
class DecodePool {
 public:
  DecodePool();
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  void add(DecodeJob job);
  // In the order added; the pool is then empty again.
  std::vector<Decoded> finish();

 private:
  void work();
  bool decodeNext(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<DecodeJob> jobs_;
  std::deque<Decoded> results_;  // stays in place as it grows
  size_t next_ = 0, busy_ = 0;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace render
