#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display/font.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/decodePool.hpp"
#include "platform/render/renderer.hpp"

namespace render {

// Where a bitmap lies on the graphics card.
struct Region {
  TextureId texture = 0;
  Bounds uv;
  Outline outline;  // that of a picture on a page once it is decoded; others are drawn whole
};

// The `source` part, in the pixels of a picture of that size, of the picture's whole region.
Region partOf(const Region& whole, Size size, const Bounds& source);

// A glyph's size and outline as the atlas tells them apart, in quarter pixels: found once for a line. Text of
// `textSize` points at `screenScale` pixels a point is rasterized at most 256 pixels tall, its outline at
// most 16.
struct GlyphSize {
  GlyphSize(double textSize, double outline, double screenScale);
  uint64_t keyOf(char32_t character) const { return character | quarterPixels << 32 | outlineQuarters << 48; }
  GlyphShape shapeOf(char32_t character) const {
    return {character, static_cast<double>(quarterPixels) / 4, static_cast<double>(outlineQuarters) / 4};
  }
  double scale;  // the pixels a point that the glyphs are rasterized at
  uint64_t quarterPixels, outlineQuarters;
};

struct GlyphRegion {
  Region region;
  Bounds box;  // in pixels from the pen; empty for a blank
};

// Decodes on first use. Glyphs and small pictures share atlas pages, so that a screen takes few draw calls;
// what is drawn from an older page is copied to the newest while it has room, and when the pages are full
// the oldest is emptied. A large picture has a texture of its own; those not drawn lately are given up, the
// stalest first, before a new one would pass a budget. Between `beginFrame` and `endFrame` a picture drawn
// for the first time takes its place from its header at once, and is decoded with the others of the frame, on
// other threads; it is on the graphics card when `endFrame` returns. A sheet larger than that is not waited
// for: it shows once it is decoded and has gone up a strip a turn, so that no one frame pays for all of it.
// Of a sheet cut by frame only the frames drawn are kept, each on an atlas page alone; they are cut from its
// file on other threads, a sheet at a time, and show once they are in.
class Textures {
 public:
  explicit Textures(Renderer& renderer, DecodePool::Decoder decoder = decodeFile)
      : renderer_(renderer), decoder_(std::move(decoder)) {}

  void beginFrame();
  void endFrame();
  // Each turn of the loop, drawn or not.
  void advance();
  // Its texture is 0 while it is not yet shown.
  const Region& picture(const display::Picture& picture);
  // Where the `source` part of the picture lies, in its pixels; texture 0 while it is not yet shown.
  Region part(const display::Picture& picture, const Bounds& source);
  // Starts decoding pictures about to be shown and makes room in the budget for those of their own; while an
  // answer is awaited, the next turn makes the textures of their own that the budget has room for, and the
  // next atlas page if the newest is half full. What the first frame that draws one of them leaves is dropped
  // then, or at the next `prefetch` unless it names them again, or at `dropPrefetched`; so are those past a
  // budget.
  void prefetch(std::vector<const display::Picture*> pictures, bool isAnswerAwaited);
  void dropPrefetched();
  size_t prefetchedCount() const { return ahead_.size(); }
  // A photograph waits for every picture.
  void setPatient(bool isPatient);
  // A mask needs a texture of its own; null gives one that shows everything.
  TextureId mask(const display::Picture* picture);
  const GlyphRegion& glyph(char32_t character, const GlyphSize& size);
  // Starts rasterizing the glyphs of a text about to be drawn, as `glyph` will ask for them. What the next
  // frame does not draw is dropped then.
  void prefetchGlyphs(std::u32string_view characters, const GlyphSize& size);
  const Region& white();
  // Drops everything, decodings under way too; what is still needed comes back as it is drawn.
  void clear();
  int count() const;
  size_t bytes() const;

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    TextureId texture;
    std::vector<Shelf> shelves;
    int used = 0;
  };
  struct OwnTexture {
    Region region;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };
  // Where a picture being decoded goes: the corner of its bordered place on a page, or its own texture.
  struct Pending {
    const display::Picture* picture;
    TextureId texture;
    int x, y, width, height;
    bool isOwn;
    DecodePool::Ticket ticket = 0;
  };
  // A sheet that goes up a strip a turn once it is decoded.
  struct Late {
    const display::Picture* picture;
    TextureId texture;          // made once it is decoded
    DecodePool::Ticket ticket;  // 0 until its decoding begins, unless it was decoded ahead
    Bitmap bitmap;
    int nextRow = 0;
  };
  // A place on an atlas page, for a picture with its border.
  struct Place {
    TextureId texture;
    int x, y;
    bool operator==(const Place&) const = default;
  };
  struct Part {
    Region region;
    Place place;
    bool isShown = false;
    uint64_t lastFrame = 0;  // asked for
  };
  using PartKey = std::tuple<const display::Picture*, int, int, int, int>;
  // The parts of one sheet cut in one reading of its file.
  struct Cut {
    const display::Picture* picture;
    std::vector<PixelBox> boxes;
    std::vector<Place> places;
    DecodePool::Ticket ticket = 0;  // 0 until its turn
  };
  struct Ahead {
    DecodePool::Ticket ticket;
    bool isBordered;
    double pixels;
    TextureId texture = 0;  // of its own, made at its size while the request is in flight
  };
  struct GlyphAhead {
    DecodePool::Ticket ticket;
    uint64_t frame;  // the last drawn before it was asked for
  };

  // Gives up the stalest textures of their own not drawn in this frame while these bytes would pass the
  // budget.
  void makeRoom(size_t bytes);
  // Once the newest page has more rows than that.
  void makeSpare(int fromRows);
  const Region& own(const display::Picture* picture, bool mayBeLate);
  // The picture's size in whole pixels, when it may be decoded later.
  std::optional<std::pair<int, int>> deferredSize(const display::Picture* picture) const;
  Place placeFor(int width, int height);
  Region reserve(const display::Picture& picture, int width, int height);
  void cutLater(const display::Picture& picture, const PixelBox& box, Place place);
  void startCut();
  void finishCuts();
  std::map<PartKey, Part>::iterator findPart(const Cut& cut, size_t at);
  // Whether the last frame drew any of its parts.
  bool isDrawn(const Cut& cut);
  void finish(const Cut& cut);
  DecodePool& pool();
  DecodePool::Ticket ticketFor(const display::Picture* picture, int width, int height, bool isBordered);
  // Makes the textures of their own of pictures decoded ahead, within their budget.
  void makeAheadTextures();
  void forget(const Ahead& ahead);
  void defer(Pending pending);
  void uploadPending();
  void upload(const Pending& pending);
  void begin(Late& late);
  // Puts up about so many more pixels of the sheet, decoded here if need be; true once it is all shown.
  bool raise(Late& late, double pixels);
  void forgetLate(const display::Picture* picture);
  font::Glyph rasterized(char32_t character, const GlyphSize& size);
  void dropGlyphsAhead(uint64_t before);
  Region pack(const Bitmap& bitmap, bool isEdgeRepeated);
  void gather(Region& region) {
    if (region.texture != pages_.back().texture) gatherToNewest(region);
  }
  void gatherToNewest(Region& region);
  Shelf* shelfFor(int width, int height, bool mayOpenPage);
  void retireOldestPage();
  TextureId newPage();
  void clearPages();
  size_t ownBytes() const;

  Renderer& renderer_;
  uint64_t frame_ = 0;
  std::vector<Page> pages_;
  std::vector<TextureId> sparePages_;
  std::unordered_map<const display::Picture*, Region> packed_;
  std::unordered_map<const display::Picture*, OwnTexture> own_;
  std::unordered_map<uint64_t, GlyphRegion> glyphs_;
  std::map<PartKey, Part> parts_;
  std::vector<Cut> cuts_;
  bool isInFrame_ = false;
  DecodePool::Decoder decoder_;
  std::unique_ptr<DecodePool> pool_;  // made when first needed
  std::vector<Pending> pending_;
  double pendingPixels_ = 0;
  std::vector<Late> late_;
  std::unordered_map<const display::Picture*, Ahead> ahead_;
  double aheadPixels_ = 0;
  std::unordered_map<uint64_t, GlyphAhead> glyphsAhead_;
  bool hasTakenAhead_ = false, isPatient_ = false, isOpening_ = false;
};

}  // namespace render
