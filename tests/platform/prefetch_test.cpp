#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <span>
#include <thread>

#include "platform/display/font.hpp"
#include "platform/render/textures.hpp"
#include "support/gameTest.hpp"

namespace {

using render::DecodeJob, render::DecodePool, render::Decoded;

// Counts decodes; each waits until `release` is opened.
struct SlowDecoder {
  std::atomic<int> count = 0, begun = 0;
  std::latch release{1};

  DecodePool::Decoder decoder() {
    return [this](const DecodeJob& job) {
      ++begun;
      release.wait();
      ++count;
      return Decoded{render::Bitmap(job.width, job.height), true};
    };
  }
};

void waitFor(const std::function<bool()>& isReached) {
  for (int tries = 0; tries < 5000 && !isReached(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(DecodePool, AJobTakenWhileItIsDecodedIsDecodedOnce) {
  SlowDecoder slow;
  DecodePool pool(slow.decoder());
  const DecodePool::Ticket ticket = pool.add({"sheet.png", 3, 2, false}, true);
  waitFor([&] { return slow.begun == 1; });
  std::thread opener([&] { slow.release.count_down(); });
  const Decoded decoded = pool.take(ticket);
  opener.join();
  EXPECT_EQ(slow.count, 1);
  EXPECT_EQ(decoded.bitmap.width, 3);
  EXPECT_EQ(pool.size(), 0u);
}

TEST(DecodePool, CancelledJobsAreNotDecodedOrAreDropped) {
  SlowDecoder slow;
  {
    DecodePool pool(slow.decoder());
    std::vector<DecodePool::Ticket> tickets;
    for (int index = 0; index < 8; ++index) tickets.push_back(pool.add({"a.png", 1, 1, false}, true));
    waitFor([&] { return slow.begun > 0; });
    for (const DecodePool::Ticket ticket : tickets) pool.cancel(ticket);
    EXPECT_EQ(pool.size(), 0u);
    slow.release.count_down();
    EXPECT_EQ(pool.take(pool.add({"b.png", 2, 2, false})).bitmap.width, 2);
    EXPECT_FALSE(pool.take(tickets.back()).isDecoded);
  }
  // Only what the threads had begun ran, beside the last job: at most one a thread.
  EXPECT_EQ(slow.count, slow.begun);
  EXPECT_LE(slow.count, 4);
}

// A frame waits for its slowest picture, so that one is begun first, whatever order the frame met them in and
// though it was first asked for ahead of need.
TEST(DecodePool, TheLargestJobNeededNowIsBegunFirst) {
  std::mutex mutex;
  std::vector<int> begun;
  std::latch releases[] = {std::latch{1}, std::latch{1}, std::latch{1}};
  DecodePool pool([&](const DecodeJob& job) {
    {
      const std::lock_guard lock(mutex);
      begun.push_back(job.width);
    }
    if (job.width == 1) releases[job.height - 1].wait();
    return Decoded{render::Bitmap(job.width, job.height), true};
  });
  // One for each thread there may be, so that the others queue up behind them.
  std::vector<DecodePool::Ticket> tickets;
  for (int thread = 1; thread <= 3; ++thread) tickets.push_back(pool.add({"busy.png", 1, thread, false}));
  const auto hasBegun = [&](size_t count) {
    const std::lock_guard lock(mutex);
    return begun.size() >= count;
  };
  waitFor([&] { return hasBegun(std::min(3u, std::max(std::thread::hardware_concurrency(), 2u) - 1)); });
  tickets.push_back(pool.add({"small.png", 20, 20, false}));
  // Decoded ahead of need, it is now drawn.
  tickets.push_back(pool.add({"large.png", 400, 400, false}, true));
  pool.hasten(tickets.back());
  tickets.push_back(pool.add({"middle.png", 60, 60, false}));
  // One thread is let go, and chooses alone.
  const size_t before = [&] {
    const std::lock_guard lock(mutex);
    return begun.size();
  }();
  releases[0].count_down();
  waitFor([&] { return hasBegun(before + 1); });
  for (std::latch& release : std::span(releases).subspan(1)) release.count_down();
  for (const DecodePool::Ticket ticket : tickets) pool.take(ticket);
  std::erase(begun, 1);
  EXPECT_EQ(begun.front(), 400);
}

// A frame puts up whichever of its pictures is decoded first, not the one it happened to meet last; one not
// yet begun it decodes itself.
TEST(DecodePool, TheFirstOfSeveralIsTheOneDoneFirst) {
  std::latch release{1};
  std::atomic<bool> isSlowBegun = false;
  DecodePool pool([&](const DecodeJob& job) {
    isSlowBegun = isSlowBegun || job.path == "slow.png";
    if (job.width == 1) release.wait();
    return Decoded{render::Bitmap(job.width, job.height), true};
  });
  const DecodePool::Ticket slow = pool.add({"slow.png", 1, 1, false});
  waitFor([&] { return isSlowBegun.load(); });
  const DecodePool::Ticket quick = pool.add({"quick.png", 2, 2, false});
  EXPECT_EQ(pool.firstOf({slow, quick}), quick);
  EXPECT_EQ(pool.take(quick).bitmap.width, 2);
  // The slow one holds its thread; those behind it that no thread has begun are the caller's to decode.
  std::vector<DecodePool::Ticket> waiting;
  for (int index = 0; index < 8; ++index) waiting.push_back(pool.add({"busy.png", 1, 1, false}));
  waiting.push_back(slow);
  const DecodePool::Ticket first = pool.firstOf(waiting);
  EXPECT_NE(first, slow);
  release.count_down();
  for (const DecodePool::Ticket ticket : waiting) EXPECT_TRUE(pool.take(ticket).isDecoded);
}

// The text of a glyph asked for ahead is laid out, and the next frame draws it, rasterizing it itself if no
// thread has: it goes before the pictures decoded ahead, which that frame may not draw.
TEST(DecodePool, AGlyphGoesBeforeThePicturesDecodedAhead) {
  std::mutex mutex;
  std::vector<std::string> begun;
  std::latch releases[] = {std::latch{1}, std::latch{1}, std::latch{1}};
  DecodePool pool([&](const DecodeJob& job) {
    {
      const std::lock_guard lock(mutex);
      begun.push_back(job.path);
    }
    if (job.path == "busy.png") releases[job.height - 1].wait();
    return Decoded{render::Bitmap(1, 1), true};
  });
  const auto begunCount = [&] {
    const std::lock_guard lock(mutex);
    return begun.size();
  };
  std::vector<DecodePool::Ticket> tickets;
  for (int thread = 1; thread <= 3; ++thread) tickets.push_back(pool.add({"busy.png", 1, thread, false}));
  const size_t threads = std::min(3u, std::max(std::thread::hardware_concurrency(), 2u) - 1);
  waitFor([&] { return begunCount() >= threads; });
  tickets.push_back(pool.add({"back.png", 750, 1334, false}, true));
  tickets.push_back(pool.add({"font.ttf", 0, 0, false, {}, render::GlyphShape{U'天', 24, 2}}, true));
  tickets.push_back(pool.add({"icon.png", 60, 60, false}, true));
  // One thread is let go, and chooses alone.
  releases[0].count_down();
  waitFor([&] { return begunCount() > threads; });
  for (std::latch& release : std::span(releases).subspan(1)) release.count_down();
  for (const DecodePool::Ticket ticket : tickets) pool.take(ticket);
  std::erase(begun, "busy.png");
  ASSERT_FALSE(begun.empty());
  EXPECT_EQ(begun.front(), "font.ttf");
}

// Records what goes to the graphics card.
class FakeRenderer final : public render::Renderer {
 public:
  struct Upload {
    render::TextureId texture;
    int y, width, height;
  };

  render::TextureId createTexture(int width, int height) override {
    sizes.emplace_back(width, height);
    return ++last_;
  }
  void upload(render::TextureId texture, int, int y, const render::Bitmap& bitmap) override {
    uploads.push_back({texture, y, bitmap.width, bitmap.height});
  }
  void replace(render::TextureId texture, const render::Bitmap& bitmap, bool) override {
    uploads.push_back({texture, 0, bitmap.width, bitmap.height});
  }
  void copy(render::TextureId, int, int, int, int, render::TextureId, int, int) override {}
  void destroyTexture(render::TextureId texture) override { destroyed.push_back(texture); }
  void drawToWindow(const render::DrawList&) override {}
  render::Bitmap drawToBitmap(const render::DrawList&) override { return {}; }

  bool isFilled(render::TextureId texture) const {
    return std::ranges::any_of(uploads,
                               [texture](const Upload& upload) { return upload.texture == texture; });
  }

  std::vector<std::pair<int, int>> sizes;  // by texture, from 1
  std::vector<Upload> uploads;
  std::vector<render::TextureId> destroyed;

 private:
  render::TextureId last_ = 0;
};

class Prefetch : public GameTest {
 protected:
  static display::Picture picture(const std::string& name, int width, int height) {
    render::Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, render::Pixel{0, 0, 255, 255});
    const std::string path = storage::temporaryPath(name);
    bitmap.save(path);
    return {name, path, {static_cast<double>(width), static_cast<double>(height)}};
  }

  // Draws the two frames of a sheet cut by frame, as a figure screen does.
  render::Region drawFrames(const display::Picture& sheet) {
    textures.beginFrame();
    textures.part(sheet, Bounds::at(1, 1, 216, 600));
    const render::Region second = textures.part(sheet, Bounds::at(219, 603, 216, 600));
    textures.endFrame();
    return second;
  }

  const render::Region& draw(const display::Picture& shown) {
    textures.beginFrame();
    const render::Region& region = textures.picture(shown);
    textures.endFrame();
    return region;
  }

  // Five too large for the atlas, of which four nearly fill the budget for textures of their own.
  static std::vector<display::Picture> largePictures() {
    std::vector<display::Picture> large;
    for (int index = 0; index < 5; ++index)
      large.push_back(picture(concat("large", index, ".png"), 1100, 1300));
    return large;
  }

  void drawFirstFour(const std::vector<display::Picture>& large) {
    textures.beginFrame();
    for (int index = 0; index < 4; ++index) textures.picture(large[index]);
    textures.endFrame();
  }

  FakeRenderer renderer;
  render::Textures textures{renderer};
  display::Picture back = picture("back.png", 750, 600), icon = picture("icon.png", 60, 50),
                   other = picture("other.png", 700, 500);
};

TEST_F(Prefetch, TheFirstFrameTakesWhatItDrawsAndDropsTheRest) {
  textures.prefetch({&back, &icon, &other}, true);
  EXPECT_EQ(textures.prefetchedCount(), 3u);
  EXPECT_NE(draw(back).texture, 0u);
  ASSERT_EQ(renderer.uploads.size(), 1u);
  EXPECT_EQ(renderer.uploads[0].width, 750);
  EXPECT_EQ(textures.prefetchedCount(), 0u);
}

// Making a texture costs more than filling it: one of its own is made at its size while the request is in
// flight, and filled by the frame that draws it; that of one it leaves is given up.
TEST_F(Prefetch, TexturesOfTheirOwnAreMadeAheadAndFilledOnce) {
  textures.prefetch({&icon, &back, &other}, true);
  // In the next turn, when the request has gone out.
  EXPECT_TRUE(renderer.sizes.empty());
  textures.advance();
  ASSERT_EQ(renderer.sizes, (std::vector<std::pair<int, int>>{{750, 600}, {700, 500}}));
  EXPECT_EQ(draw(back).texture, 1u);
  EXPECT_EQ(renderer.sizes.size(), 2u);
  ASSERT_EQ(renderer.uploads.size(), 1u);
  EXPECT_EQ(renderer.uploads[0].texture, 1u);
  EXPECT_EQ(renderer.destroyed, (std::vector<render::TextureId>{2}));
  EXPECT_EQ(textures.count(), 1);
}

// Those the last screen drew are still shown while the request is in flight: none is given up for a texture
// made ahead, which would pass the budget.
TEST_F(Prefetch, TexturesMadeAheadKeepToTheBudget) {
  const std::vector<display::Picture> large = largePictures();
  drawFirstFour(large);
  textures.prefetch({&large[4]}, true);
  textures.advance();
  EXPECT_EQ(renderer.sizes.size(), 4u);
  EXPECT_TRUE(renderer.destroyed.empty());
  EXPECT_NE(draw(large[4]).texture, 0u);
  EXPECT_LE(textures.bytes(), size_t{24} << 20);
}

TEST_F(Prefetch, AScenesLeftEarlyFreesWhatItPrefetched) {
  textures.prefetch({&back, &icon}, true);
  textures.advance();
  textures.prefetch({&other}, true);  // the next scene's
  textures.advance();
  EXPECT_EQ(textures.prefetchedCount(), 1u);
  textures.dropPrefetched();
  EXPECT_EQ(textures.prefetchedCount(), 0u);
  EXPECT_TRUE(renderer.uploads.empty());
  EXPECT_EQ(renderer.destroyed.size(), renderer.sizes.size());
  // What is already shown is not decoded ahead again.
  draw(icon);
  textures.prefetch({&icon}, true);
  EXPECT_EQ(textures.prefetchedCount(), 0u);
}

// The login opens the route at once, on the same title screen: what its decoding had begun is not begun
// again.
TEST_F(Prefetch, WhatTheNextSceneAlsoOpensOnGoesOnDecoding) {
  SlowDecoder slow;
  render::Textures slowTextures{renderer, slow.decoder()};
  slowTextures.prefetch({&back, &icon}, true);
  waitFor([&] { return slow.begun == 2; });
  slowTextures.prefetch({&back, &other}, true);
  EXPECT_EQ(slowTextures.prefetchedCount(), 2u);
  slow.release.count_down();
  slowTextures.beginFrame();
  slowTextures.picture(back);
  slowTextures.endFrame();
  waitFor([&] { return slow.count == 3; });
  EXPECT_EQ(slow.begun, 3);  // back once, the icon dropped while running, the other
  ASSERT_EQ(renderer.uploads.size(), 1u);
  EXPECT_EQ(renderer.uploads[0].width, 750);
}

// A page costs several milliseconds to make: a screen about to open makes the one it may fill while its
// answer is awaited, and one that awaits none does not wait for a page.
TEST_F(Prefetch, AScreenAboutToOpenMakesTheNextPageOnceTheNewestIsHalfFull) {
  const auto pages = [this] { return std::ranges::count(renderer.sizes, std::pair{2048, 2048}); };
  draw(picture("tall.png", 100, 1000));
  textures.prefetch({}, true);
  textures.advance();
  EXPECT_EQ(pages(), 1);
  draw(icon);
  textures.prefetch({}, false);
  textures.advance();
  EXPECT_EQ(pages(), 1);  // a scene that asks for nothing would wait for it
  textures.prefetch({}, true);
  EXPECT_EQ(pages(), 1);  // not before the request has gone out
  textures.advance();
  EXPECT_EQ(pages(), 2);
  textures.prefetch({}, true);
  textures.advance();
  EXPECT_EQ(pages(), 2);
}

TEST_F(Prefetch, ALargeSheetShowsLateAndGoesUpInStrips) {
  const display::Picture sheet = picture("sheet.png", 1100, 3000);
  EXPECT_EQ(draw(sheet).texture, 0u);
  EXPECT_TRUE(renderer.uploads.empty());
  const render::Region* shown = nullptr;
  waitFor([&] {
    textures.advance();
    // Its texture comes with its first strip, so it never sits empty beside a decoding.
    const auto made = std::ranges::find(renderer.sizes, std::pair{1100, 3000});
    if (made != renderer.sizes.end())
      EXPECT_TRUE(renderer.isFilled(static_cast<render::TextureId>(made - renderer.sizes.begin() + 1)));
    shown = &draw(sheet);
    return shown->texture != 0;
  });
  ASSERT_NE(shown->texture, 0u);
  int rows = 0;
  for (const FakeRenderer::Upload& upload : renderer.uploads) {
    EXPECT_EQ(upload.y, rows);
    EXPECT_LE(upload.width * upload.height, 1 << 20);
    rows += upload.height;
  }
  EXPECT_EQ(rows, 3000);
  EXPECT_GT(renderer.uploads.size(), 1u);
}

TEST_F(Prefetch, APhotographWaitsForALateSheet) {
  const display::Picture sheet = picture("sheet.png", 1100, 3000);
  draw(sheet);
  textures.setPatient(true);
  EXPECT_NE(draw(sheet).texture, 0u);
  textures.setPatient(false);
  const display::Picture another = picture("another.png", 1100, 2000);
  textures.setPatient(true);
  EXPECT_NE(draw(another).texture, 0u);
}

// The last screen's textures make room for the next one's as these are made, not a frame later.
TEST_F(Prefetch, TexturesOfTheirOwnKeepToTheirBudgetAsTheyAreMade) {
  const std::vector<display::Picture> large = largePictures();
  drawFirstFour(large);
  EXPECT_NE(draw(large[4]).texture, 0u);
  EXPECT_LE(textures.bytes(), size_t{24} << 20);
  EXPECT_EQ(renderer.destroyed.size(), 1u);
}

// Decoded ahead, a screen's backgrounds wait beside the textures of those left earlier: these make room for
// them at once, unless the last frame drew them.
TEST_F(Prefetch, PicturesDecodedAheadMakeRoomFromTexturesNotDrawnLately) {
  const std::vector<display::Picture> large = largePictures();
  drawFirstFour(large);
  textures.prefetch({&large[4]}, true);
  EXPECT_TRUE(renderer.destroyed.empty());  // still shown
  textures.dropPrefetched();
  draw(icon);
  textures.prefetch({&large[4]}, true);
  EXPECT_EQ(renderer.destroyed.size(), 1u);
}

// Of a sheet of many figures only the two drawn reach the card, each in its place on a page with a border,
// and the sheet never has a texture of its own.
TEST_F(Prefetch, ASheetCutByFrameSendsOnlyTheFramesDrawn) {
  display::Picture sheet = picture("figures.png", 1526, 4214);
  sheet.isCutByFrame = true;
  EXPECT_EQ(drawFrames(sheet).texture, 0u);
  render::Region shown;
  waitFor([&] {
    textures.advance();
    shown = drawFrames(sheet);
    return shown.texture != 0;
  });
  ASSERT_NE(shown.texture, 0u);
  EXPECT_NEAR(shown.uv.width() * 2048, 216, 1e-9);
  EXPECT_NEAR(shown.uv.height() * 2048, 600, 1e-9);
  ASSERT_EQ(renderer.uploads.size(), 2u);
  for (const FakeRenderer::Upload& upload : renderer.uploads) {
    EXPECT_EQ(upload.texture, shown.texture);
    EXPECT_EQ(upload.width, 218);
    EXPECT_EQ(upload.height, 602);
  }
  EXPECT_EQ(std::ranges::count(renderer.sizes, std::pair{1526, 4214}), 0);
  // Drawn again, nothing more is cut.
  drawFrames(sheet);
  textures.advance();
  EXPECT_EQ(renderer.uploads.size(), 2u);
}

// Sheets are cut one at a time; one that the screen no longer draws when its turn comes, as on a screen
// left, is not decoded, and is cut afresh when it is drawn again.
TEST_F(Prefetch, ASheetNoLongerDrawnIsNotCut) {
  display::Picture first = picture("figures.png", 1090, 3010), second = picture("more.png", 1090, 3010);
  first.isCutByFrame = second.isCutByFrame = true;
  const auto draw = [this](const std::vector<const display::Picture*>& sheets) {
    textures.beginFrame();
    bool isShown = true;
    for (const display::Picture* sheet : sheets)
      isShown = textures.part(*sheet, Bounds::at(1, 1, 216, 600)).texture != 0 && isShown;
    textures.endFrame();
    return isShown;
  };
  draw({&first, &second});
  waitFor([&] {
    textures.advance();
    return draw({&first});
  });
  for (int turn = 0; turn < 300; ++turn) {
    textures.advance();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(renderer.uploads.size(), 1u);
  waitFor([&] {
    textures.advance();
    return draw({&second});
  });
  EXPECT_EQ(renderer.uploads.size(), 2u);
}

// Outlined glyphs are rasterized on the threads as their text is laid out, each thread with a face of its
// own, and the frame that draws them takes them as the main thread would have made them.
TEST_F(Prefetch, AGlyphRasterizedAheadIsTheOneTheFrameWouldHaveMade) {
  ASSERT_TRUE(font::isAvailable());
  const std::u32string text = U"城门A";
  textures.prefetchGlyphs(text, {24, 2, 1});
  textures.beginFrame();
  for (const char32_t character : text) {
    const font::Glyph made = font::rasterize(character, 24, 2);
    const render::GlyphRegion& drawn = textures.glyph(character, {24, 2, 1});
    EXPECT_EQ(drawn.box, Bounds::at(made.left, made.top, made.bitmap.width, made.bitmap.height));
    font::Glyph apart;
    std::thread([&, path = font::path()] { apart = font::rasterizeApart(path, character, 24, 2); }).join();
    EXPECT_TRUE(std::ranges::equal(apart.bitmap.pixels, made.bitmap.pixels, {}, &render::Pixel::a,
                                   &render::Pixel::a));
    EXPECT_EQ(apart.bitmap.width, made.bitmap.width);
  }
  textures.endFrame();
  EXPECT_EQ(renderer.uploads.size(), text.size());
}

TEST_F(Prefetch, APhotographWaitsForTheFramesItCuts) {
  display::Picture sheet = picture("figures.png", 1090, 3010);
  sheet.isCutByFrame = true;
  drawFrames(sheet);  // begun, not yet in
  const display::Picture other = [] {
    display::Picture copy = picture("more.png", 1090, 3010);
    copy.isCutByFrame = true;
    return copy;
  }();
  textures.setPatient(true);
  EXPECT_NE(drawFrames(sheet).texture, 0u);
  EXPECT_NE(drawFrames(other).texture, 0u);
  EXPECT_EQ(renderer.uploads.size(), 4u);
}

}  // namespace
