// The library's header needs the standard types declared first.
#include <cstdio>

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <jpeglib.h>
#include <png.h>

#include <array>
#include <cstdlib>
#include <functional>

#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/render/graphics.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {
int drawCallsMade = 0;
}  // namespace

// Counted here on their way to the driver: the renderer's own calls, not its batches.
extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  static const auto driver =
      reinterpret_cast<void (*)(GLenum, GLsizei, GLenum, const void*)>(dlsym(RTLD_NEXT, "glDrawElements"));
  ++drawCallsMade;
  driver(mode, count, type, indices);
}

namespace {

constexpr Color red{1, 0, 0}, blue{0, 0, 1};

class Pixels : public GameTest {
 protected:
  struct Probe {
    int x, y;
    uint32_t rgb;
  };

  static void expectScreen(std::initializer_list<Probe> probes) {
    const render::Bitmap screen = graphics::captureScreen();
    for (const auto& [x, y, rgb] : probes) {
      SCOPED_TRACE(concat("at ", x, ", ", y));
      EXPECT_NEAR(screen.at(x, y).r, rgb >> 16, 2);
      EXPECT_NEAR(screen.at(x, y).g, rgb >> 8 & 0xFF, 2);
      EXPECT_NEAR(screen.at(x, y).b, rgb & 0xFF, 2);
    }
  }

  static Resource square(int index, render::Pixel color, int side = 390) {
    render::Bitmap bitmap(side, side);
    std::ranges::fill(bitmap.pixels, color);
    const std::string name = concat("square", index, ".png");
    bitmap.save(storage::temporaryPath(name));
    return {name, BaseDir::temporary};
  }

  // Each filler takes a fifth of a page row; one page holds 25.
  static void turnAtlasPage(int firstIndex) {
    const graphics::Viewport viewport(_W, _H);
    for (int index = firstIndex; index < firstIndex + 26; ++index) {
      const Node filler = newImage(square(index, {0, 0, 255, 255})).at(500, 700);
      graphics::batchScreen(viewport);
      filler.removeSelf();
    }
  }

  static constexpr int maxDrawCalls = 40;

  static int callsOf(const std::function<void()>& draw) {
    drawCallsMade = 0;
    draw();
    return drawCallsMade;
  }

  // Each too wide for the atlas, so on a texture and in a call of its own.
  static void addStripsUpToTheCap() {
    const auto photograph = [] { graphics::captureScreen(); };
    for (int strip = 0; callsOf(photograph) < maxDrawCalls; ++strip)
      newImage(filled(concat("strip", strip, ".png"), 1030, 4, {0, 255, 0, 255})).at(375, 400 + strip * 10);
    ASSERT_EQ(callsOf(photograph), maxDrawCalls);
  }

  // Over enough frames for what stays to be kept; returns the calls of the last.
  static int moveAndCountCalls(const Node& mover) {
    const graphics::Viewport viewport(_W, _H);
    int calls = 0;
    for (int frame = 0; frame < 6; ++frame) {
      SCOPED_TRACE(concat("frame ", frame));
      mover.at(100 + 10 * frame, 100);
      calls = callsOf([&] { graphics::drawScreen(viewport); });
      EXPECT_LE(calls, maxDrawCalls);
      expectWindowAsPhotographed();
    }
    return calls;
  }

  static Resource filled(const std::string& name, int width, int height, render::Pixel color) {
    render::Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, color);
    bitmap.save(storage::temporaryPath(name));
    return {name, BaseDir::temporary};
  }

  // The window as the last frame left it, as a photograph's rows run: from the top.
  static render::Bitmap window() {
    render::Bitmap bitmap(_W, _H);
    glReadPixels(0, 0, _W, _H, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < _H / 2; ++y) {
      for (int x = 0; x < _W; ++x) std::swap(bitmap.at(x, y), bitmap.at(x, _H - 1 - y));
    }
    return bitmap;
  }

  static void expectWindowAsPhotographed() {
    const render::Bitmap shown = window(), photograph = graphics::captureScreen();
    size_t differing = 0;
    for (size_t at = 0; at < shown.pixels.size(); ++at) {
      const render::Pixel one = shown.pixels[at], other = photograph.pixels[at];
      differing += one.r != other.r || one.g != other.g || one.b != other.b;
    }
    EXPECT_EQ(differing, 0u);
  }

  // 100 by 100: white on the left, black on the right.
  static Resource halfMask() {
    render::Bitmap mask(100, 100);
    for (size_t at = 0; at < mask.pixels.size(); ++at) {
      const uint8_t level = at % 100 < 50 ? 255 : 0;
      mask.pixels[at] = {level, level, level, 255};
    }
    mask.save(storage::temporaryPath("half.png"));
    return {"half.png", BaseDir::temporary};
  }
};

TEST_F(Pixels, AlphaAdditiveAndGrey) {
  newRect(300, 100).at(150, 50).setFillColor(red);
  newRect(100, 100).at(50, 50).setFillColor(blue).setAlpha(0.5);
  newRect(100, 100).at(150, 50).setFillColor(blue).setAdditive();
  newGroup().setGrey(1).add(newRect(100, 100)).at(350, 50).setFillColor(red);
  expectScreen({{50, 50, 0x800080}, {150, 50, 0xFF00FF}, {250, 50, 0xFF0000}, {350, 50, 0x4C4C4C}});
}

// Large enough, a rectangle of one colour is drawn without reading its texture: the same pixels.
TEST_F(Pixels, LargeSolidsBlendAlike) {
  newRect(750, 200).at(375, 300).setFillColor(red);
  newRect(200, 200).at(100, 300).setFillColor(blue).setAlpha(0.5);
  newRect(200, 200).at(300, 300).setFillColor(blue).setAdditive();
  newGroup().setGrey(1).add(newRect(200, 200)).at(500, 300).setFillColor(red);
  expectScreen({{100, 300, 0x800080}, {300, 300, 0xFF00FF}, {500, 300, 0x4C4C4C}, {700, 300, 0xFF0000}});
}

TEST_F(Pixels, CirclesRoundedCornersStrokesAndLines) {
  newCircle(50).setStroke(10, blue).setFillColor(red).at(100, 100);
  newRoundedRect(100, 100, 40).setFillColor(red).at(300, 100);
  newLine({{400, 50}, {500, 150}, {600, 50}}).setStroke(8, blue);
  expectScreen({{100, 100, 0xFF0000}, {149, 100, 0x0000FF}, {147, 147, 0}});
  expectScreen({{252, 100, 0xFF0000}, {252, 52, 0}});
  expectScreen({{450, 100, 0x0000FF}, {550, 100, 0x0000FF}, {500, 100, 0}});
}

TEST_F(Pixels, ContainersClipAlsoWhenTurned) {
  newContainer(100, 100).at(100, 100).add(newRect(400, 400));
  newContainer(100, 100).at(400, 100).setRotation(45).add(newRect(400, 400));
  expectScreen({{51, 51, 0xFFFFFF}, {48, 100, 0}, {100, 151, 0}, {465, 100, 0xFFFFFF}, {445, 145, 0}});
}

TEST_F(Pixels, MasksMoveMirrorTurnAndNest) {
  const Resource mask = halfMask();
  newRect(200, 100).at(100, 50).setMask(mask).setMaskPose({.x = 30});
  newRect(100, 100).at(300, 50).setMask(mask).setMaskPose({.xScale = -1});
  newGroup().at(500, 50).setMask(mask).add(newRect(100, 100)).setMask(mask).setMaskPose({.rotation = 90});
  expectScreen({{70, 50, 0},
                {120, 50, 0xFFFFFF},
                {140, 50, 0},
                {280, 50, 0},
                {320, 50, 0xFFFFFF},
                {480, 30, 0xFFFFFF},
                {520, 30, 0},
                {480, 70, 0}});
}

TEST_F(Pixels, NineSliceKeepsItsEdgesAndTrimmedFramesTheirPlace) {
  newRect(_W, 400).at(_MW, 200).setFillColor(red);
  newImage(halfMask()).setEdges({.right = 10, .left = 60}).setSize(400, 100).at(200, 50);
  const Sheet sheet(halfMask(), {{Bounds::at(5, 5, 20, 20), {70, 0}, {100, 100}}});
  newImage(sheet, 1).at(50, 250);
  expectScreen({{45, 50, 0xFFFFFF}, {55, 50, 0}, {395, 50, 0}, {80, 210, 0xFFFFFF}, {50, 250, 0xFF0000}});
}

// The last line of ink of "一", an empty line and "一": 13 of spacing twice puts it 26 lower.
TEST_F(Pixels, LineSpacingIsDrawnAsItIsMeasured) {
  const auto lowestInk = [](const render::Bitmap& screen, int left) {
    for (int y = screen.height - 1; y >= 0; --y)
      for (int x = left; x < left + 100; ++x)
        if (screen.at(x, y).r > 128) return y;
    return -1;
  };
  newText("一\n\n一", {.size = 40}).setAnchor(0, 0).at(100, 100);
  newText("一\n\n一", {.size = 40, .lineSpacing = 13}).setAnchor(0, 0).at(300, 100);
  const render::Bitmap screen = graphics::captureScreen();
  ASSERT_GT(lowestInk(screen, 100), 100);
  EXPECT_EQ(lowestInk(screen, 300) - lowestInk(screen, 100), 26);
}

// A glyph's pixels start where its pen, rounded half away from zero, is: on either side of the screen's edge.
TEST_F(Pixels, GlyphsSnapToTheNearestPixel) {
  const auto firstGlyphLeft = [](double x) {
    Node text = newText("一", {.size = 40}).setAnchor(0, 0).at(x, 100);
    const float left = graphics::batchScreen(graphics::Viewport(_W, _H)).vertices.at(0).x;
    text.removeSelf();
    return left;
  };
  const struct {
    double from, by;
    int moves;
  } cases[] = {{100, 0.5, 1},   {100, -0.5, 0}, {100, 0.499, 0}, {-20, 0.5, 0},
               {-20, -0.5, -1}, {-20, 1.5, 1},  {-20, -0.499, 0}};
  for (const auto& [from, by, moves] : cases) {
    SCOPED_TRACE(concat(from, " + ", by));
    EXPECT_EQ(firstGlyphLeft(from + by) - firstGlyphLeft(from), moves);
  }
}

TEST_F(Pixels, SmallPicturesShapesAndTextsShareADrawCall) {
  for (int at = 0; at < 50; ++at) {
    const Node cell = newContainer(200, 200).at(_MW, 100 + at * 20);
    cell.add(newImage("samples/icon.png"));
    cell.add(newCircle(9));
    cell.add(newText(at, {.strokeColor = red}));
  }
  graphics::captureScreen();
  EXPECT_LE(graphics::stats().batches, 3);
}

// Each new picture fills a fifth of a page row, so the pages turn over three times while the red one stays.
TEST_F(Pixels, FullAtlasPagesMakeRoomWithoutSpoilingWhatIsShown) {
  newImage(square(0, {255, 0, 0, 255})).at(100, 100);
  const graphics::Viewport viewport(_W, _H);
  for (int index = 1; index <= 80; ++index) {
    const Node square = newImage(Pixels::square(index, {0, 0, 255, 255})).at(500, 700);
    graphics::batchScreen(viewport);
    square.removeSelf();
  }
  expectScreen({{100, 100, 0xFF0000}});
  EXPECT_LE(graphics::stats().textures, 3);
}

// Red and its text were packed on a page that has since turned; drawn between green, they move to its page.
TEST_F(Pixels, WhatAnOlderPageHoldsJoinsTheNewestOnItsNextDrawing) {
  const Resource red = square(0, {255, 0, 0, 255}, 40), green = square(100, {0, 255, 0, 255}, 40);
  const Node earlier = newContainer(_W, _H);
  earlier.add(newImage(red));
  earlier.add(newText("衙门"));
  graphics::captureScreen();
  earlier.hide();
  turnAtlasPage(1);
  for (int row = 0; row < 8; ++row) {
    newImage(red).at(100, 100 + row * 100);
    newText("衙门").at(300, 100 + row * 100);
    newImage(green).at(500, 100 + row * 100);
  }
  expectScreen({{100, 100, 0xFF0000}, {500, 100, 0x00FF00}, {100, 800, 0xFF0000}, {500, 800, 0x00FF00}});
  EXPECT_EQ(graphics::stats().batches, 1);
}

// Drawn only as far as it shows anything, a diamond looks as it does drawn whole, in slices.
TEST_F(Pixels, APictureDrawnOnlyWhereItShowsLooksAsDrawnWhole) {
  render::Bitmap diamond(120, 64);
  for (int y = 0; y < diamond.height; ++y)
    for (int x = 0; x < diamond.width; ++x) {
      const double reach = std::abs(x - 59.5) / 60 + std::abs(y - 31.5) / 32;
      const auto level = static_cast<uint8_t>(x * 2);
      if (reach <= 1)
        diamond.at(x, y) = reach > 0.95 ? render::Pixel{static_cast<uint8_t>(level / 2), 0, 40, 120}
                                        : render::Pixel{level, 90, 0, 255};
    }
  diamond.save(storage::temporaryPath("diamond.png"));
  const Resource picture{"diamond.png", BaseDir::temporary};
  newRect(_W, _H).at(_MW, _MH).setFillColor({0.2, 0.4, 0.6});
  newImage(picture).setScale(1.7, 1.3).at(200.3, 300.6);
  newImage(picture).setEdges({1, 1, 1, 1}).setSize(120, 64).setScale(1.7, 1.3).at(200.3, 600.6);
  graphics::batchScreen(graphics::Viewport(_W, _H));
  const render::Bitmap screen = graphics::captureScreen();
  int differing = 0;
  for (int y = 250; y < 350; ++y)
    for (int x = 90; x < 310; ++x) {
      const render::Pixel outlined = screen.at(x, y), whole = screen.at(x, y + 300);
      const int most = std::max(
          {std::abs(outlined.r - whole.r), std::abs(outlined.g - whole.g), std::abs(outlined.b - whole.b)});
      ASSERT_LE(most, 1) << "at " << x << ", " << y;
      differing += most > 0;
    }
  EXPECT_LT(differing, 100);
  // Those above the slices, but for the background.
  const render::DrawList& list = graphics::batchScreen(graphics::Viewport(_W, _H));
  double drawnArea = 0;
  for (size_t quad = 4; quad + 4 <= list.vertices.size(); quad += 4) {
    const render::Vertex* corner = &list.vertices[quad];
    if (corner[0].y > 450) continue;
    double area = 0;
    for (int at = 0; at < 4; ++at)
      area += corner[at].x * corner[(at + 1) % 4].y - corner[(at + 1) % 4].x * corner[at].y;
    drawnArea += std::abs(area) / 2;
  }
  EXPECT_LT(drawnArea, 0.6 * 120 * 1.7 * 64 * 1.3);
}

// Turned, the pieces of a picture with clear corners leave gaps in the box around them: a clip that meets it
// only there is given no draw call, which would have had no quads.
TEST_F(Pixels, ATurnedPictureClippedToItsClearCornerIsNotDrawn) {
  render::Bitmap octagon(120, 64);
  for (int y = 0; y < octagon.height; ++y)
    for (int x = 0; x < octagon.width; ++x)
      if (std::abs(x - 59.5) / 60 + std::abs(y - 31.5) / 32 <= 1.4) octagon.at(x, y) = {0, 0, 255, 255};
  octagon.save(storage::temporaryPath("octagon.png"));
  const Node clip = newContainer(10, 10).setAnchor(0, 0).at(231, 258);
  clip.add(newImage({"octagon.png", BaseDir::temporary}).setRotation(10).at(300 - 236, 300 - 263));
  const graphics::Viewport viewport(_W, _H);
  graphics::batchScreen(viewport);  // decodes it, and so learns its outline
  EXPECT_TRUE(graphics::batchScreen(viewport).batches.empty());
  expectScreen({{236, 263, 0}});
}

// A picture of its own texture between atlas pictures in each row: the rows share two draw calls, and where
// pictures overlap, the one drawn last stays on top.
TEST_F(Pixels, AtlasPicturesMoveToAnEarlierDrawCallOnlyPastWhatTheyDoNotOverlap) {
  const Resource red = square(0, {255, 0, 0, 255}, 40), green = square(1, {0, 255, 0, 255}, 40),
                 large = square(2, {0, 0, 255, 255}, 500);
  for (int row = 0; row < 8; ++row) {
    const double y = 100 + row * 120;
    newImage(red).at(100, y);
    newImage(large).setScale(0.2).at(300, y);
    newImage(red).at(500, y);
  }
  newImage(red).at(600, 1200);
  newImage(large).setScale(0.2).at(620, 1200);
  newImage(green).at(640, 1200);
  expectScreen({{100, 100, 0xFF0000},
                {300, 940, 0x0000FF},
                {500, 940, 0xFF0000},
                {610, 1200, 0x0000FF},
                {640, 1200, 0x00FF00}});
  EXPECT_EQ(graphics::stats().batches, 3);
}

// Each of three draw calls takes a quad after the later ones have begun: each keeps its own quads, in runs
// that follow one another.
TEST_F(Pixels, QuadsThatJoinSeveralEarlierDrawCallsStayWithTheirOwn) {
  const Resource red = square(0, {255, 0, 0, 255}, 40), blue = square(1, {0, 0, 255, 255}, 500),
                 green = square(2, {0, 255, 0, 255}, 500);
  for (const double y : {200, 600}) {
    newImage(red).at(100, y);
    newImage(blue).setScale(0.2).at(300, y);
    newImage(green).setScale(0.2).at(500, y);
  }
  expectScreen({{100, 200, 0xFF0000},
                {100, 600, 0xFF0000},
                {300, 200, 0x0000FF},
                {300, 600, 0x0000FF},
                {500, 200, 0x00FF00},
                {500, 600, 0x00FF00}});
  const render::DrawList& list = graphics::batchScreen(graphics::Viewport(_W, _H));
  ASSERT_EQ(list.batches.size(), 3u);
  int next = 0;
  for (const render::Batch& batch : list.batches) {
    EXPECT_EQ(batch.firstQuad, next);
    EXPECT_EQ(batch.quadCount, 2);
    next += batch.quadCount;
  }
  EXPECT_EQ(list.vertices.size(), static_cast<size_t>(next) * 4);
}

// All drawn for the first time in one frame: small ones on a page, large ones alone, one whose file grew
// after its header was read, and some that no longer decode and leave what lies below them to show.
TEST_F(Pixels, PicturesFirstDrawnTogetherEachTakeTheirPlace) {
  newImage(square(0, {0, 0, 255, 255}, 700)).at(_MW, 700);
  for (int index = 1; index <= 12; ++index) {
    const uint8_t level = static_cast<uint8_t>(index * 20);
    newImage(square(index, {level, 0, 0, 255}, 40)).at(60 * index, 400);
  }
  newImage(square(20, {0, 255, 0, 255}, 40)).at(200, 600);
  square(20, {255, 255, 0, 255}, 80);
  // Several, so that some fail on the decoding threads too.
  for (int index = 31; index <= 36; ++index) {
    newImage(square(index, {255, 0, 255, 255}, 40)).at(500, 500 + 20 * (index - 31));
    filelib::write(storage::temporaryPath(concat("square", index, ".png")), "no longer a picture");
  }
  expectScreen({{60, 400, 0x140000}, {720, 400, 0xF00000}, {200, 600, 0xFFFF00}, {500, 600, 0x0000FF}});
  for (int index = 31; index <= 36; ++index) EXPECT_TRUE(drive::takeError(concat("square", index, ".png")));
}

// More than a frame keeps in memory at once: they go up in parts, and what comes after them too.
TEST_F(Pixels, AFrameOfManyLargePicturesShowsThemAll) {
  for (int index = 1; index <= 5; ++index) {
    const uint8_t level = static_cast<uint8_t>(index * 40);
    newImage(square(index, {0, level, 0, 255}, 1400)).setScale(0.1).at(100 + 120 * index, 700);
  }
  newImage(square(0, {255, 0, 0, 255}, 40)).at(40, 40);
  expectScreen({{40, 40, 0xFF0000}, {220, 700, 0x002800}, {700, 700, 0x00C800}});
}

// An opaque picture at full alpha goes without blending: nothing beneath may show only where it would have.
TEST_F(Pixels, OnlyWhatHidesItAllIsDrawnWithoutBlending) {
  newRect(700, 200).at(375, 700).setFillColor(red);
  newImage(square(1, {0, 0, 255, 255}, 1400)).setScale(0.1).at(150, 700);
  newImage(square(1, {0, 0, 255, 255}, 1400)).setScale(0.1).at(350, 700).setAlpha(0.5);
  newImage(square(2, {0, 0, 128, 128}, 1400)).setScale(0.1).at(550, 700);
  expectScreen({{150, 700, 0x0000FF}, {350, 700, 0x800080}, {550, 700, 0x7F0080}});
}

// A large quad of a page's opaque texels goes without blending in the midst of its batch: what its filtered
// samples reach that is not opaque still blends, what comes after it still lies over it.
TEST_F(Pixels, APagesOpaquePartHidesOnlyWhatItCovers) {
  render::Bitmap edged(300, 300);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x)
      edged.at(x, y) = x < 299 ? render::Pixel{0, 0, 255, 255} : render::Pixel{0, 0, 128, 128};
  }
  edged.save(storage::temporaryPath("edged.png"));
  newRect(700, 800).at(375, 800).setFillColor(red);
  newImage({"edged.png", BaseDir::temporary}).at(375, 700);
  newImage({"edged.png", BaseDir::temporary}).at(375, 1100).setAlpha(0.5);
  newRect(100, 100).at(300, 750).setFillColor(Color::white().withAlpha(0.5));
  expectScreen({{375, 650, 0x0000FF}, {524, 650, 0x7F0080}, {300, 750, 0x8080FF}, {375, 1000, 0x800080}});
}

// One whose corners are not opaque is drawn as its opaque middle and the frame around it: every pixel once.
TEST_F(Pixels, APictureWithClearCornersIsDrawnWhole) {
  render::Bitmap rounded(300, 300);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) {
      const bool isCorner = std::min(x, 299 - x) < 20 && std::min(y, 299 - y) < 20;
      rounded.at(x, y) = isCorner ? render::Pixel{0, 0, 128, 128} : render::Pixel{0, 0, 255, 255};
    }
  }
  rounded.save(storage::temporaryPath("rounded.png"));
  newRect(750, 400).at(375, 700).setFillColor(red);
  newImage({"rounded.png", BaseDir::temporary}).at(375, 700);
  expectScreen({{226, 551, 0x7F0080},
                {523, 848, 0x7F0080},
                {250, 551, 0x0000FF},
                {375, 551, 0x0000FF},
                {375, 848, 0x0000FF},
                {226, 700, 0x0000FF},
                {523, 700, 0x0000FF},
                {375, 700, 0x0000FF},
                {526, 700, 0xFF0000}});
}

// Drawn a texel to a pixel, a picture reads only its nearest texels; between texels or scaled it is still
// filtered, also when it follows one that was not.
TEST_F(Pixels, OnlyPicturesOnTexelCentresGoUnfiltered) {
  render::Bitmap halves(200, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x)
      halves.at(x, y) = x < 100 ? render::Pixel{255, 0, 0, 255} : render::Pixel{0, 0, 255, 255};
  }
  halves.save(storage::temporaryPath("halves.png"));
  const Resource picture{"halves.png", BaseDir::temporary};
  newImage(picture).at(200, 200);
  newImage(picture).at(200.5, 400);
  newImage(picture).setScale(2).at(375, 700);
  expectScreen({{199, 200, 0xFF0000},
                {200, 200, 0x0000FF},
                {200, 400, 0x800080},
                {374, 700, 0xBF0040},
                {375, 700, 0x4000BF}});
}

// Beneath a picture drawn without blending, what it covers is left out, but not what reaches past it by a
// fraction of a pixel, nor what lies under the seam between two such pictures.
TEST_F(Pixels, OnlyWhatAnOpaquePictureWhollyCoversIsLeftOut) {
  newRect(250.6, 150).at(275.3, 225).setFillColor(red);
  newRect(100, 100).at(250, 650).setFillColor(red);
  const Resource opaque = filled("opaque.png", 300, 300, {0, 0, 255, 255});
  const Resource half = filled("half.png", 200, 300, {0, 0, 255, 255});
  newImage(opaque).at(250, 250);
  newImage(half).at(150, 650);
  newImage(half).at(351, 650);
  expectScreen({{399, 225, 0x0000FF},
                {400, 225, 0xFF0000},
                {249, 650, 0x0000FF},
                {250, 650, 0xFF0000},
                {251, 650, 0x0000FF}});
}

// Beneath a dialog's opaque panel, the map and the dim over it are drawn only around the panel, to the pixel;
// a map drawn larger than its texels would sample its parts a rounding away from the whole, and stays whole.
TEST_F(Pixels, WhatAnOpaquePanelHidesOfAMapAndItsDimIsLeftOut) {
  render::Bitmap shaded(750, 1334);
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x)
      shaded.at(x, y) = {0, static_cast<uint8_t>(y / 6), static_cast<uint8_t>(x / 3), 255};
  }
  shaded.save(storage::temporaryPath("map.png"));
  const Node map = newImage({"map.png", BaseDir::temporary}).at(375, 667);
  newRect(750, 1334).at(375, 667).setFillColor(Color{0, 0, 0, 0.5});
  newImage(filled("panel.png", 500, 400, {0, 0, 255, 255})).at(375, 667);
  constexpr double window = 750 * 1334, panel = 500 * 400;
  expectScreen({{124, 600, 0x003214},
                {125, 600, 0x0000FF},
                {624, 866, 0x0000FF},
                {625, 866, 0x004868},
                {300, 466, 0x002632},
                {300, 867, 0x004832}});
  EXPECT_EQ(graphics::stats().pixelsFilled, 2 * (window - panel) + panel);
  graphics::drawScreen(graphics::Viewport(_W, _H));
  expectWindowAsPhotographed();
  map.setScale(1.5);
  graphics::captureScreen();
  EXPECT_EQ(graphics::stats().pixelsFilled, window + (window - panel) + panel);
}

// The window's frames, drawn from what was kept of their beginning or again only where quads moved beneath
// the dim, look as a photograph of them does, also once that beginning changes.
TEST_F(Pixels, AKeptBeginningShowsAsDrawnAndGoesWhenItChanges) {
  render::Bitmap shaded(750, 1334);
  for (int y = 0; y < 1334; ++y) {
    for (int x = 0; x < 750; ++x)
      shaded.at(x, y) = {0, static_cast<uint8_t>(y / 6), static_cast<uint8_t>(x / 3), 255};
  }
  shaded.save(storage::temporaryPath("map.png"));
  const Node map = newImage({"map.png", BaseDir::temporary}).at(375, 667);
  newImage(filled("veil.png", 750, 1334, {64, 0, 0, 128})).at(375, 667);
  const Node dim = newRect(750, 1334).at(375, 667).setFillColor(Color{0, 0, 0, 0.5});
  const Node mover = newRect(100, 100).at(100, 100).setFillColor(red);
  const Node far = newRect(60, 60).at(600, 1200).setFillColor(blue);
  const graphics::Viewport viewport(_W, _H);
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(concat("frame ", frame));
    mover.at(100 + 10 * frame, 100);
    far.setScale(1 + 0.1 * frame);
    graphics::drawScreen(viewport);
    expectWindowAsPhotographed();
  }
  map.setTint(blue);
  dim.setAlpha(0.25);
  graphics::drawScreen(viewport);
  expectWindowAsPhotographed();
}

// A frame at the cap of draw calls stays within it while its beginning is kept, also when what changes lies
// in the middle of a call.
TEST_F(Pixels, KeepingABeginningNeverPassesTheCapOfDrawCalls) {
  newImage(filled("map.png", 750, 1334, {0, 40, 80, 255})).at(375, 667);
  newImage(filled("veil.png", 750, 1334, {64, 0, 0, 128})).at(375, 667);
  newRect(750, 1334).at(375, 667).setFillColor(Color{0, 0, 0, 0.5});
  newRect(20, 20).at(300, 300).setFillColor(blue);
  const Node mover = newRect(20, 20).at(100, 100).setFillColor(red);
  addStripsUpToTheCap();
  EXPECT_LT(moveAndCountCalls(mover), maxDrawCalls);  // drawn from the copy
}

// A copy kept of part of the first call, drawn before the whole of that call, is one call more than the
// frame: once the frame grows to the cap, it is drawn without it.
TEST_F(Pixels, AKeptBeginningMakesWayForAFrameThatReachesTheCap) {
  const Resource glass = filled("glass.png", 390, 390, {0, 0, 128, 128});
  newImage(glass).setScale(4).at(375, 667);
  newImage(glass).setScale(4).at(375, 667);
  const Node mover = newRect(20, 20).at(100, 100).setFillColor(red);
  EXPECT_EQ(moveAndCountCalls(mover), 2);  // the copy, then the rest of the one run
  addStripsUpToTheCap();
  EXPECT_LE(callsOf([] { graphics::drawScreen(graphics::Viewport(_W, _H)); }), maxDrawCalls);
  expectWindowAsPhotographed();
}

// Redrawing only where small things moved takes, for each place, every call that reaches it: beneath many
// veils over the whole screen, four places would pass the cap, and the frame is drawn whole instead.
TEST_F(Pixels, RedrawingWhereThingsMovedKeepsToTheCapOfDrawCalls) {
  std::vector<Node> movers;
  for (const int y : {150, 450, 750, 1050}) movers.push_back(newRect(20, 20).at(100, y).setFillColor(red));
  const auto photograph = [] { graphics::captureScreen(); };
  for (int veil = 0; callsOf(photograph) < maxDrawCalls; ++veil) {
    // Too wide for the atlas, so each on a texture and in a call of its own.
    newImage(filled(concat("veil", veil, ".png"), 1030, 4, {0, 16, 0, 16})).setScale(1, 340).at(375, 667);
  }
  const graphics::Viewport viewport(_W, _H);
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(concat("frame ", frame));
    for (size_t at = 0; at < movers.size(); ++at) movers[at].at(100 + 10 * frame + 150 * at, 150 + 300 * at);
    EXPECT_LE(callsOf([&] { graphics::drawScreen(viewport); }), maxDrawCalls);
    expectWindowAsPhotographed();
  }
}

// Two places near each other beneath the veils are redrawn as one, which keeps to the cap, and the window
// shows each frame as drawn whole.
TEST_F(Pixels, PlacesRedrawnTogetherShowWhatMovedThere) {
  std::vector<Node> movers;
  for (const auto& [x, y] : {std::pair{100, 150}, {160, 150}, {100, 1000}, {600, 1200}})
    movers.push_back(newRect(20, 20).at(x, y).setFillColor(red));
  for (int veil = 0; veil < 20; ++veil)
    newImage(filled(concat("halfVeil", veil, ".png"), 1030, 4, {0, 16, 0, 16})).setScale(1, 150).at(375, 300);
  const graphics::Viewport viewport(_W, _H);
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(concat("frame ", frame));
    for (const Node& mover : movers) mover.at(mover.x() + 3, mover.y());
    EXPECT_LE(callsOf([&] { graphics::drawScreen(viewport); }), maxDrawCalls);
    expectWindowAsPhotographed();
  }
}

// Straight alpha in the file, premultiplied in memory; a round trip through a file keeps every level.
TEST_F(Pixels, PremultipliedLevelsSurviveAFile) {
  render::Bitmap bitmap(256, 4);
  const uint8_t alphas[] = {1, 128, 254, 255};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 256; ++x) {
      const auto level = static_cast<uint8_t>(x * alphas[y] / 255);
      const auto rest = static_cast<uint8_t>(alphas[y] - level);
      bitmap.at(x, y) = {level, rest, static_cast<uint8_t>(rest / 2), alphas[y]};
    }
  }
  const std::string path = storage::temporaryPath("levels.png");
  ASSERT_TRUE(bitmap.save(path));
  const render::Bitmap loaded = render::Bitmap::load(path);
  ASSERT_EQ(loaded.pixels.size(), bitmap.pixels.size());
  for (size_t at = 0; at < bitmap.pixels.size(); ++at) {
    SCOPED_TRACE(concat("pixel ", at));
    EXPECT_EQ(loaded.pixels[at].r, bitmap.pixels[at].r);
    EXPECT_EQ(loaded.pixels[at].g, bitmap.pixels[at].g);
    EXPECT_EQ(loaded.pixels[at].b, bitmap.pixels[at].b);
    EXPECT_EQ(loaded.pixels[at].a, bitmap.pixels[at].a);
  }
}

// Every pair of a level and an alpha becomes round(level * alpha / 255), in each of the three channels, as
// pixels are taken several at a time.
TEST_F(Pixels, EveryLevelTimesEveryAlphaIsRoundedToTheNearest) {
  std::vector<uint8_t> straight;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int level = 0; level < 256; ++level) {
      const auto byte = [](int value) { return static_cast<uint8_t>(value); };
      straight.insert(straight.end(), {byte(level), byte(255 - level), byte(level ^ 0x5A), byte(alpha)});
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = 256;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, straight.data(), 0, nullptr));
  std::string file(size, '\0');
  ASSERT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr));
  const std::string path = storage::temporaryPath("products.png");
  ASSERT_TRUE(filelib::write(path, file.substr(0, size)));
  const render::Bitmap loaded = render::Bitmap::load(path);
  ASSERT_EQ(loaded.pixels.size(), 65536u);
  int wrong = 0;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int level = 0; level < 256; ++level) {
      const auto times = [alpha](int level) { return std::lround(level * alpha / 255.0); };
      const render::Pixel got = loaded.at(level, alpha);
      const bool isRight = got.r == times(level) && got.g == times(255 - level) &&
                           got.b == times(level ^ 0x5A) && got.a == alpha;
      if (!isRight && ++wrong <= 5) ADD_FAILURE() << "level " << level << ", alpha " << alpha;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Frames are cut from a file's rows as they pass: each is what the whole picture holds there, premultiplied,
// and clear where it reaches past the picture's edge.
TEST_F(Pixels, FramesCutFromAFileMatchTheWholePicture) {
  render::Bitmap sheet(300, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x)
      sheet.at(x, y) = {static_cast<uint8_t>(x * 200 / 300), static_cast<uint8_t>(y), 0, 200};
  }
  const std::string path = storage::temporaryPath("sheet.png");
  ASSERT_TRUE(sheet.save(path));
  const render::Bitmap whole = render::Bitmap::load(path);
  const std::vector<render::PixelBox> boxes{{0, 0, 10, 10}, {120, 60, 50, 70}, {280, 190, 40, 30}};
  const std::vector<render::Bitmap> parts = render::loadParts(path, boxes);
  ASSERT_EQ(parts.size(), boxes.size());
  for (size_t at = 0; at < boxes.size(); ++at) {
    const auto& [left, top, width, height] = boxes[at];
    ASSERT_EQ(parts[at].width, width);
    ASSERT_EQ(parts[at].height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool isInside = left + x < whole.width && top + y < whole.height;
        const render::Pixel expected = isInside ? whole.at(left + x, top + y) : render::Pixel{};
        const render::Pixel got = parts[at].at(x, y);
        ASSERT_TRUE(got.r == expected.r && got.g == expected.g && got.a == expected.a)
            << "part " << at << " at " << x << ", " << y;
      }
    }
  }
  filelib::write(path, filelib::read(path)->substr(0, 400));
  EXPECT_TRUE(render::loadParts(path, boxes).empty());
}

std::string bigEndian(uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : type + data) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return bigEndian(data.size()) + type + data + bigEndian(~crc);
}

// A PNG of one row in eight-bit channels, stored without compression. Interlaced, the row of two pixels is
// two scanlines of one, in the first pass and the sixth.
std::string pngOf(uint8_t colorType, const std::string& row, const std::string& chunks = "",
                  uint32_t width = 2, bool isInterlaced = false) {
  const size_t half = row.size() / 2;
  const std::string scanline =
      isInterlaced ? '\0' + row.substr(0, half) + '\0' + row.substr(half) : '\0' + row;  // unfiltered
  uint32_t sum = 1, sums = 0;
  for (const char byte : scanline) {
    sum = (sum + static_cast<uint8_t>(byte)) % 65521;
    sums = (sums + sum) % 65521;
  }
  const auto size = static_cast<uint16_t>(scanline.size());
  const std::string zlib = std::string{'\x78',
                                       '\x01',
                                       '\x01',
                                       static_cast<char>(size),
                                       static_cast<char>(size >> 8),
                                       static_cast<char>(~size),
                                       static_cast<char>(~size >> 8)} +
                           scanline + bigEndian(sums << 16 | sum);
  const std::string header =
      bigEndian(width) + bigEndian(1) + std::string{8, static_cast<char>(colorType), 0, 0, isInterlaced};
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + chunks + pngChunk("IDAT", zlib) +
         pngChunk("IEND", "");
}

// PNGs without alpha, grey ones and those of a palette with a half-clear entry all come out as premultiplied
// red, green, blue and alpha; the one colour that a PNG without alpha names as clear is clear. A frame cut
// from the file as its rows pass is the same, interlaced or not.
TEST_F(Pixels, PngsOfEveryKindDecodeToPremultipliedPixels) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string file;
    render::Pixel first, second;
  };
  const Case cases[] = {
      {"red, green and blue", pngOf(2, "\x0a\x14\x1e\xc8\x64\x00"s), {10, 20, 30, 255}, {200, 100, 0, 255}},
      {"grey", pngOf(0, "\x28\xff"s), {40, 40, 40, 255}, {255, 255, 255, 255}},
      {"grey and alpha", pngOf(4, "\xc8\x80\xff\x00"s), {100, 100, 100, 128}, {0, 0, 0, 0}},
      {"a palette",
       pngOf(3, "\x01\x00"s, pngChunk("PLTE", "\xc8\x64\x32\x00\x00\xff"s) + pngChunk("tRNS", "\xff\x80"s)),
       {0, 0, 128, 128},
       {200, 100, 50, 255}},
      {"a palette with one clear entry",
       pngOf(3, "\x01\x00"s, pngChunk("PLTE", "\xc8\x64\x32\x00\x00\xff"s) + pngChunk("tRNS", "\x00"s)),
       {0, 0, 255, 255},
       {0, 0, 0, 0}},
      {"red, green and blue with one clear colour",
       pngOf(2, "\x0a\x14\x1e\xc8\x64\x00"s, pngChunk("tRNS", "\x00\xc8\x00\x64\x00\x00"s)),
       {10, 20, 30, 255},
       {0, 0, 0, 0}},
      {"grey with one clear level",
       pngOf(0, "\x28\xff"s, pngChunk("tRNS", "\x00\x28"s)),
       {},
       {255, 255, 255, 255}},
      {"interlaced",
       pngOf(6, "\xc8\x64\x00\x80\x0a\x14\x1e\xff"s, "", 2, true),
       {100, 50, 0, 128},
       {10, 20, 30, 255}}};
  const std::string path = storage::temporaryPath("kind.png");
  for (const auto& [what, file, first, second] : cases) {
    ASSERT_TRUE(filelib::write(path, file));
    const render::Bitmap loaded = render::Bitmap::load(path);
    ASSERT_EQ(loaded.width, 2) << what;
    const std::vector<render::Bitmap> parts = render::loadParts(path, {{1, 0, 1, 1}});
    ASSERT_EQ(parts.size(), 1u) << what;
    for (const auto& [got, expected] :
         {std::pair{loaded.at(0, 0), first}, {loaded.at(1, 0), second}, {parts[0].at(0, 0), second}}) {
      EXPECT_EQ(got.r, expected.r) << what;
      EXPECT_EQ(got.g, expected.g) << what;
      EXPECT_EQ(got.b, expected.b) << what;
      EXPECT_EQ(got.a, expected.a) << what;
    }
  }
}

// No picture is shown larger than 8192 pixels a side: a header that claims more is refused before anything is
// made for it.
TEST_F(Pixels, APngWiderThanAnyPictureIsRefused) {
  const std::string path = storage::temporaryPath("wide.png");
  for (const uint32_t width : {8192u, 8193u}) {
    ASSERT_TRUE(filelib::write(path, pngOf(2, std::string(3 * width, '\x40'), "", width)));
    EXPECT_EQ(render::Bitmap::load(path).width, width == 8192 ? 8192 : 0) << width;
    EXPECT_EQ(render::loadParts(path, {{0, 0, 2, 1}}).size(), width == 8192 ? 1u : 0u) << width;
  }
}

// Opaque, and near the colours it was saved with: a JPEG loses a little. One damaged in its header is not
// shown at all.
TEST_F(Pixels, AJpegDecodesOpaqueNearItsColours) {
  render::Bitmap bitmap(64, 48);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x)
      bitmap.at(x, y) = x < 32 ? render::Pixel{200, 100, 50, 255} : render::Pixel{20, 160, 240, 255};
  }
  const std::string path = storage::temporaryPath("back.jpg");
  ASSERT_TRUE(bitmap.save(path));
  const render::Bitmap loaded = render::Bitmap::load(path);
  ASSERT_EQ(loaded.width, 64);
  ASSERT_EQ(loaded.height, 48);
  for (const auto& [x, expected] : {std::pair{8, bitmap.at(8, 0)}, {56, bitmap.at(56, 0)}}) {
    const render::Pixel got = loaded.at(x, 20);
    EXPECT_NEAR(got.r, expected.r, 4) << x;
    EXPECT_NEAR(got.g, expected.g, 4) << x;
    EXPECT_NEAR(got.b, expected.b, 4) << x;
    EXPECT_EQ(got.a, 255) << x;
  }
  std::string file = *filelib::read(path);
  file.replace(2, 40, 40, '\x55');
  ASSERT_TRUE(filelib::write(path, file));
  EXPECT_EQ(render::Bitmap::load(path).width, 0);
}

// A JPEG of inks, stored inverted as those who write them do, of one colour.
std::string inkJpeg(const std::array<uint8_t, 4>& inks) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = 16;
  info.image_height = 8;
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < 16; ++x) row.insert(row.end(), inks.begin(), inks.end());
  JSAMPROW line = row.data();
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, &line, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

// Printed colours come out as the light they leave: full cyan ink over paper is turquoise, full black ink
// black whatever lies under it.
TEST_F(Pixels, AJpegOfInksDecodesToItsColours) {
  struct Case {
    std::array<uint8_t, 4> inks;  // inverted: 255 is no ink
    render::Pixel expected;
  };
  const Case cases[] = {{{0, 255, 255, 255}, {0, 255, 255, 255}},
                        {{255, 255, 255, 255}, {255, 255, 255, 255}},
                        {{255, 0, 255, 0}, {0, 0, 0, 255}},
                        {{255, 255, 255, 128}, {128, 128, 128, 255}}};
  const std::string path = storage::temporaryPath("inks.jpg");
  for (const auto& [inks, expected] : cases) {
    ASSERT_TRUE(filelib::write(path, inkJpeg(inks)));
    const render::Bitmap loaded = render::Bitmap::load(path);
    ASSERT_EQ(loaded.width, 16);
    const render::Pixel got = loaded.at(8, 4);
    EXPECT_NEAR(got.r, expected.r, 3) << int{inks[0]} << " " << int{inks[3]};
    EXPECT_NEAR(got.g, expected.g, 3) << int{inks[1]} << " " << int{inks[3]};
    EXPECT_NEAR(got.b, expected.b, 3) << int{inks[2]} << " " << int{inks[3]};
    EXPECT_EQ(got.a, 255);
  }
}

// A restart marker has no length: read as if it had, it leads past the frame that the decoder meets into a
// comment holding another. Whatever the header seems to say, a JPEG wider than any picture is refused, as it
// would ask for gigabytes.
TEST_F(Pixels, AJpegWhoseFrameHidesBehindAMarkerIsRefused) {
  const std::string path = storage::temporaryPath("hidden.jpg");
  ASSERT_TRUE(render::Bitmap(16, 8).save(path));
  const std::string file = *filelib::read(path);
  const size_t frameAt = file.find("\xff\xc0");
  ASSERT_NE(frameAt, std::string::npos);
  const size_t frameBytes =
      2 + (static_cast<uint8_t>(file[frameAt + 2]) << 8 | static_cast<uint8_t>(file[frameAt + 3]));
  const std::string frame = file.substr(frameAt, frameBytes);
  std::string wide = frame;
  wide.replace(7, 2, bigEndian(20000).substr(2));
  const auto twoBytes = [](size_t number) { return bigEndian(static_cast<uint32_t>(number)).substr(2); };
  const std::string hidden = file.substr(0, 2) + "\xff\xd0" + twoBytes(wide.size() + 6) + wide + "\xff\xfe" +
                             twoBytes(2 + frame.size()) + frame + file.substr(2, frameAt - 2) +
                             file.substr(frameAt + frame.size());
  ASSERT_TRUE(filelib::write(path, hidden));
  EXPECT_EQ(render::Bitmap::load(path).width, 0);
  EXPECT_TRUE(render::loadParts(path, {{0, 0, 2, 2}}).empty());
}

// A downloaded picture may be cut anywhere. Read past its end, a PNG's last chunk came back forever: one
// whose length runs past the end once stalled the decoder, and so the frame that waited for it.
TEST_F(Pixels, APngIsDecodedOnlyWhenEveryChunkIsWhole) {
  const std::string path = storage::temporaryPath("cut.png");
  ASSERT_TRUE(render::Bitmap(3, 2).save(path));
  const std::string whole = *filelib::read(path);
  const std::string header = whole.substr(0, 33);  // the signature and the image header
  struct Case {
    const char* what;
    std::string bytes;
    int width;
  };
  const Case cases[] = {
      {"whole", whole, 3},
      {"a chunk longer than the rest", header + std::string("\0\0\x80\x06bKGD\0\xff", 10), 0},
      {"cut after the header", header, 0},
      {"no end chunk", whole.substr(0, whole.size() - 12), 0},
      {"cut inside the end chunk", whole.substr(0, whole.size() - 2), 0}};
  for (const auto& [what, bytes, width] : cases) {
    ASSERT_TRUE(filelib::write(path, bytes));
    EXPECT_EQ(render::Bitmap::load(path).width, width) << what;
  }
}

TEST_F(Pixels, AGroupIsSavedWholeEvenOffTheScreen) {
  const Node group = newGroup().at(-500, 0);
  group.add(newRect(40, 20)).setFillColor(red);
  group.add(newRect(40, 20)).at(40, 20).setFillColor(blue);
  ASSERT_TRUE(graphics::savePicture(group, storage::temporaryPath("group.png")));
  const auto saved = render::Bitmap::load(storage::temporaryPath("group.png"));
  ASSERT_EQ(saved.width, 80);
  EXPECT_EQ(saved.at(5, 5).r, 255);
  EXPECT_EQ(saved.at(75, 35).b, 255);
  EXPECT_EQ(saved.at(75, 5).a, 0);
}

}  // namespace
