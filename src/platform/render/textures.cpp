#include "platform/render/textures.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "platform/display/font.hpp"
#include "platform/display/object.hpp"
#include "util/logging.hpp"

namespace render {
namespace {

constexpr int pageSide = 2048;
constexpr double unit = 1.0 / pageSide;
constexpr size_t pageBytes = size_t{pageSide} * pageSide * sizeof(Pixel);
// One more may fill during a frame; the oldest is given up at the next.
constexpr size_t maxPages = 2;
constexpr double maxPackedSide = 1020, maxPackedArea = 400 * 400;
constexpr size_t ownBytesBudget = size_t{24} << 20;
// Decoded pictures wait in memory for the end of the frame; past this many pixels (32 MB) they go up sooner.
constexpr double pendingPixelsBudget = 8 << 20;
// Larger than a whole screen: only sheets of many frames are shown late. Backgrounds, which are JPEG, are
// always waited for: a screen without its background would flash.
constexpr double lateFromPixels = 1.5e6;
constexpr double stripPixels = 1 << 20;
constexpr double aheadPixelsBudget = 8 << 20;
constexpr size_t maxGlyphsAhead = 1024;

bool isOwnSize(double width, double height) {
  return std::max(width, height) > maxPackedSide || width * height > maxPackedArea;
}

// The picture's size in whole pixels.
std::optional<std::pair<int, int>> wholeSize(const display::Picture* picture) {
  if (!picture) return std::nullopt;
  const auto [width, height] = picture->size;
  if (width < 1 || height < 1 || width != std::floor(width) || height != std::floor(height))
    return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

Bounds inside(int x, int y, int width, int height) {
  return Bounds::at((x + 1) * unit, (y + 1) * unit, width * unit, height * unit);
}

// The part in whole pixels, when it is one.
std::optional<PixelBox> boxOf(const Bounds& source) {
  const PixelBox box{static_cast<int>(source.xMin), static_cast<int>(source.yMin),
                     static_cast<int>(source.width()), static_cast<int>(source.height())};
  const bool isWhole = box.x == source.xMin && box.y == source.yMin && box.width == source.width() &&
                       box.height == source.height();
  return isWhole && box.width > 0 && box.height > 0 ? std::optional(box) : std::nullopt;
}

Bitmap rowsOf(const Bitmap& bitmap, int first, int count) {
  Bitmap rows;
  rows.width = bitmap.width;
  rows.height = count;
  const Pixel* const from = &bitmap.at(0, first);
  rows.pixels.assign(from, from + static_cast<size_t>(bitmap.width) * count);
  return rows;
}

// What the threads made of the picture, its failure logged once here.
Decoded taken(DecodePool& pool, DecodePool::Ticket ticket, const display::Picture& picture) {
  Decoded decoded = pool.take(ticket);
  if (!decoded.isDecoded) logging::error("Failed to decode image '", picture.name, "'");
  return decoded;
}

Bitmap decode(const display::Picture* picture) {
  Bitmap bitmap = picture ? Bitmap::load(picture->path) : Bitmap();
  if (!bitmap.pixels.empty()) return bitmap;
  if (picture) logging::error("Failed to decode image '", picture->name, "'");
  bitmap = Bitmap(1, 1);
  if (!picture) bitmap.at(0, 0) = {255, 255, 255, 255};
  return bitmap;
}

}  // namespace

void Textures::beginFrame() {
  isInFrame_ = true;
  for (; isPatient_ && !late_.empty(); late_.erase(late_.begin()))
    raise(late_.front(), std::numeric_limits<double>::infinity());
  if (isPatient_) finishCuts();
  if (pages_.size() > maxPages) retireOldestPage();
  makeRoom(0);
  ++frame_;
}

void Textures::endFrame() {
  uploadPending();
  // Those of texts laid out for this frame that it did not draw.
  dropGlyphsAhead(frame_);
  if (isPatient_) finishCuts();
  startCut();
  if (std::exchange(hasTakenAhead_, false)) dropPrefetched();
  isInFrame_ = false;
}

// Making a page costs several milliseconds: the next is made in a turn of its own, before it is needed.
void Textures::makeSpare(int fromRows) {
  const bool isFilling = !pages_.empty() && pages_.back().used > fromRows;
  if (isFilling && sparePages_.empty() && pages_.size() < maxPages + 1)
    sparePages_.push_back(renderer_.createTexture(pageSide, pageSide));
}

void Textures::advance() {
  // A screen opens with many pictures: what it may need is made while its entry request is in flight, which
  // has gone out by this turn, and its pictures are being decoded; before, either would wait for the
  // milliseconds that this takes.
  if (std::exchange(isOpening_, false)) {
    makeAheadTextures();
    makeSpare(pageSide / 2);
  }
  makeSpare(pageSide * 3 / 4);
  if (!cuts_.empty() && cuts_.front().ticket && pool().isDone(cuts_.front().ticket)) {
    finish(cuts_.front());
    cuts_.erase(cuts_.begin());
  }
  startCut();
  if (late_.empty()) return;
  Late& late = late_.front();
  begin(late);
  if (late.bitmap.pixels.empty() && !pool().isDone(late.ticket)) return;
  if (raise(late, stripPixels)) late_.erase(late_.begin());
}

void Textures::setPatient(bool isPatient) { isPatient_ = isPatient; }

std::optional<std::pair<int, int>> Textures::deferredSize(const display::Picture* picture) const {
  return isInFrame_ ? wholeSize(picture) : std::nullopt;
}

Textures::Place Textures::placeFor(int width, int height) {
  Shelf& shelf = *shelfFor(width + 2, height + 2, true);
  return {pages_.back().texture, std::exchange(shelf.used, shelf.used + width + 2), shelf.y};
}

Region Textures::reserve(const display::Picture& picture, int width, int height) {
  const auto [texture, x, y] = placeFor(width, height);
  defer({&picture, texture, x, y, width, height, false});
  return {texture, inside(x, y, width, height)};
}

Region partOf(const Region& whole, Size size, const Bounds& source) {
  const Point from = whole.uv.pointAt({source.xMin / size.width, source.yMin / size.height});
  const Point to = whole.uv.pointAt({source.xMax / size.width, source.yMax / size.height});
  return {whole.texture, {from.x, from.y, to.x, to.y}};
}

Region Textures::part(const display::Picture& picture, const Bounds& source) {
  const auto box = picture.isCutByFrame ? boxOf(source) : std::nullopt;
  if (!box || isOwnSize(box->width, box->height)) {
    return partOf(this->picture(picture), picture.size, source);
  }
  const auto [entry, isNew] = parts_.try_emplace({&picture, box->x, box->y, box->width, box->height});
  Part& part = entry->second;
  part.lastFrame = frame_;
  if (isNew) {
    part.place = placeFor(box->width, box->height);
    part.region = {part.place.texture, inside(part.place.x, part.place.y, box->width, box->height)};
    cutLater(picture, *box, part.place);
  } else if (part.isShown) {
    gather(part.region);
  }
  // A photograph's parts are cut before it is drawn.
  return part.isShown || isPatient_ ? part.region : Region{};
}

void Textures::cutLater(const display::Picture& picture, const PixelBox& box, Place place) {
  auto cut = std::ranges::find_if(
      cuts_, [&picture](const Cut& cut) { return cut.picture == &picture && !cut.ticket; });
  if (cut == cuts_.end()) cut = cuts_.insert(cuts_.end(), {&picture});
  cut->boxes.push_back(box);
  cut->places.push_back(place);
}

// One sheet at a time, as the first in line: each is decoded whole for its parts, and the figure sheets are
// the largest pictures there are. What is asked of a sheet while it waits comes from the same reading; a
// sheet that the last frame no longer drew, as on a screen left, is not decoded at all.
void Textures::startCut() {
  for (; !cuts_.empty() && !cuts_.front().ticket; cuts_.erase(cuts_.begin())) {
    Cut& cut = cuts_.front();
    if (isDrawn(cut)) {
      // After what a screen waits for: its frames show late anyway.
      cut.ticket = pool().add({cut.picture->path, 0, 0, true, cut.boxes}, true);
      return;
    }
    for (size_t at = 0; at < cut.boxes.size(); ++at) {
      const auto found = findPart(cut, at);
      if (found != parts_.end()) parts_.erase(found);
    }
  }
}

// The part of the cut's sheet in that box, unless its page has been given up since and it was placed again.
std::map<Textures::PartKey, Textures::Part>::iterator Textures::findPart(const Cut& cut, size_t at) {
  const auto& [x, y, width, height] = cut.boxes[at];
  const auto found = parts_.find({cut.picture, x, y, width, height});
  return found != parts_.end() && found->second.place == cut.places[at] ? found : parts_.end();
}

bool Textures::isDrawn(const Cut& cut) {
  for (size_t at = 0; at < cut.boxes.size(); ++at) {
    const auto found = findPart(cut, at);
    if (found != parts_.end() && found->second.lastFrame == frame_) return true;
  }
  return false;
}

void Textures::finishCuts() {
  for (startCut(); !cuts_.empty(); startCut()) {
    finish(cuts_.front());
    cuts_.erase(cuts_.begin());
  }
}

void Textures::finish(const Cut& cut) {
  const Decoded decoded = taken(pool(), cut.ticket, *cut.picture);
  const bool isSeen = isDrawn(cut);
  for (size_t at = 0; at < cut.boxes.size() && at < decoded.parts.size(); ++at) {
    const auto found = findPart(cut, at);
    if (found == parts_.end()) continue;
    renderer_.upload(cut.places[at].texture, cut.places[at].x, cut.places[at].y, decoded.parts[at]);
    found->second.isShown = true;
  }
  // A frame drawn for parts no longer on the screen would be drawn for nothing.
  if (isSeen) display::Object::changed();
}

DecodePool& Textures::pool() {
  if (!pool_) pool_ = std::make_unique<DecodePool>(decoder_);
  return *pool_;
}

DecodePool::Ticket Textures::ticketFor(const display::Picture* picture, int width, int height,
                                       bool isBordered) {
  if (const auto found = ahead_.find(picture); found != ahead_.end()) {
    const Ahead ahead = found->second;
    ahead_.erase(found);
    aheadPixels_ -= ahead.pixels;
    hasTakenAhead_ = true;
    if (ahead.texture) renderer_.destroyTexture(ahead.texture);
    if (ahead.isBordered == isBordered) return ahead.ticket;
    pool().cancel(ahead.ticket);
  }
  return pool().add({picture->path, width, height, isBordered});
}

void Textures::defer(Pending pending) {
  pending.ticket = ticketFor(pending.picture, pending.width, pending.height, !pending.isOwn);
  // The frame waits for it; a sheet shown late does not go before what it waits for.
  pool().hasten(pending.ticket);
  pending_.push_back(pending);
  pendingPixels_ += static_cast<double>(pending.width) * pending.height;
  if (pendingPixels_ > pendingPixelsBudget) uploadPending();
}

void Textures::uploadPending() {
  // What is decoded goes up first, while the threads go on with the rest; when nothing is, the last not yet
  // begun is decoded here, or else whichever the threads finish first goes up. Each goes up at once, so that
  // they are not all held together.
  while (!pending_.empty()) {
    std::vector<DecodePool::Ticket> tickets;
    for (const Pending& pending : pending_) tickets.push_back(pending.ticket);
    const auto next =
        pending_.begin() + (std::ranges::find(tickets, pool().firstOf(tickets)) - tickets.begin());
    upload(*next);
    pending_.erase(next);
  }
  pendingPixels_ = 0;
}

void Textures::upload(const Pending& pending) {
  const Decoded decoded = taken(pool(), pending.ticket, *pending.picture);
  if (pending.isOwn) return renderer_.replace(pending.texture, decoded.bitmap, decoded.isOpaque);
  renderer_.upload(pending.texture, pending.x, pending.y, decoded.bitmap);
  if (const auto packed = packed_.find(pending.picture); packed != packed_.end())
    packed->second.outline = decoded.outline;
}

const Region& Textures::picture(const display::Picture& picture) {
  const auto [width, height] = picture.size;
  if (isOwnSize(width, height)) return own(&picture, true);
  const auto [entry, isNew] = packed_.try_emplace(&picture);
  if (!isNew) {
    // Its place holds nothing yet, and so has nothing to copy.
    const auto isPending = [&picture](const Pending& pending) { return pending.picture == &picture; };
    if (std::ranges::none_of(pending_, isPending)) gather(entry->second);
    return entry->second;
  }
  if (const auto size = deferredSize(&picture))
    return entry->second = reserve(picture, size->first, size->second);
  Bitmap bitmap = decode(&picture);
  // The file may have changed since its header was read.
  if (std::max(bitmap.width, bitmap.height) > maxPackedSide) bitmap = Bitmap(1, 1);
  entry->second = pack(bitmap, true);
  entry->second.outline = outlineOf(bitmap);
  return entry->second;
}

TextureId Textures::mask(const display::Picture* picture) { return own(picture, false).texture; }

// Before a texture is made, not after: the last screen's would otherwise stay beside the new one's.
void Textures::makeRoom(size_t bytes) {
  while (!own_.empty() && ownBytes() + bytes > ownBytesBudget) {
    const auto stalest =
        std::ranges::min_element(own_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (stalest->second.lastFrame == frame_) break;
    forgetLate(stalest->first);
    renderer_.destroyTexture(stalest->second.region.texture);
    own_.erase(stalest);
  }
}

const Region& Textures::own(const display::Picture* picture, bool mayBeLate) {
  const auto ahead = ahead_.find(picture);
  const bool hasTexture = ahead != ahead_.end() && ahead->second.texture;
  // One made ahead is counted already.
  if (picture && !own_.contains(picture) && !hasTexture)
    makeRoom(static_cast<size_t>(picture->size.width * picture->size.height) * sizeof(Pixel));
  const auto [entry, isNew] = own_.try_emplace(picture);
  if (const auto size = isNew ? deferredSize(picture) : std::nullopt) {
    const auto [width, height] = *size;
    const size_t bytes = static_cast<size_t>(width) * height * sizeof(Pixel);
    const bool isReady = ahead != ahead_.end() && pool().isDone(ahead->second.ticket);
    const bool isSheet = mayBeLate && picture->path.ends_with(".png");
    if (isSheet && !isPatient_ && !isReady && static_cast<double>(width) * height >= lateFromPixels) {
      entry->second = {{0, {0, 0, 1, 1}}, bytes};
      // Begun now when it was decoded ahead, else when those before it are shown.
      const DecodePool::Ticket ticket = ahead != ahead_.end() ? ticketFor(picture, width, height, false) : 0;
      late_.push_back({picture, 0, ticket});
    } else {
      const TextureId texture =
          hasTexture ? std::exchange(ahead->second.texture, 0) : renderer_.createTexture(0, 0);
      entry->second = {{texture, {0, 0, 1, 1}}, bytes};
      defer({picture, texture, 0, 0, width, height, true});
    }
  } else if (isNew) {
    const Bitmap bitmap = decode(picture);
    entry->second = {{renderer_.createTexture(0, 0), {0, 0, 1, 1}}, bitmap.pixels.size() * sizeof(Pixel)};
    renderer_.replace(entry->second.region.texture, bitmap, isOpaque(bitmap));
  }
  entry->second.lastFrame = frame_;
  return entry->second.region;
}

GlyphSize::GlyphSize(double textSize, double outline, double screenScale)
    : scale(std::min(screenScale, 256 / textSize)),
      quarterPixels(std::lround(textSize * scale * 4)),
      outlineQuarters(std::lround(std::clamp(outline * scale, 0.0, 16.0) * 4)) {}

const GlyphRegion& Textures::glyph(char32_t character, const GlyphSize& size) {
  const auto [entry, isNew] = glyphs_.try_emplace(size.keyOf(character));
  if (!isNew) {
    if (!entry->second.box.isEmpty()) gather(entry->second.region);
    return entry->second;
  }
  const auto [bitmap, left, top] = rasterized(character, size);
  if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > maxPackedSide) return entry->second;
  return entry->second = {pack(bitmap, false), Bounds::at(left, top, bitmap.width, bitmap.height)};
}

font::Glyph Textures::rasterized(char32_t character, const GlyphSize& size) {
  const auto ahead = glyphsAhead_.find(size.keyOf(character));
  if (ahead == glyphsAhead_.end()) {
    const GlyphShape shape = size.shapeOf(character);
    return font::rasterize(character, shape.pixelSize, shape.outline);
  }
  Decoded decoded = pool().take(ahead->second.ticket);
  glyphsAhead_.erase(ahead);
  return {std::move(decoded.bitmap), decoded.left, decoded.top};
}

void Textures::prefetchGlyphs(std::u32string_view characters, const GlyphSize& size) {
  if (font::path().empty()) return;
  for (const char32_t character : characters) {
    const uint64_t key = size.keyOf(character);
    if (character <= U' ' || glyphs_.contains(key) || glyphsAhead_.size() >= maxGlyphsAhead) continue;
    const auto [entry, isNew] = glyphsAhead_.try_emplace(key);
    if (isNew)
      entry->second = {pool().add({font::path(), 0, 0, false, {}, size.shapeOf(character)}, true), frame_};
  }
}

void Textures::dropGlyphsAhead(uint64_t before) {
  std::erase_if(glyphsAhead_, [this, before](const auto& entry) {
    if (entry.second.frame >= before) return false;
    pool().cancel(entry.second.ticket);
    return true;
  });
}

const Region& Textures::white() {
  const auto [entry, isNew] = packed_.try_emplace(nullptr);
  if (isNew) entry->second = pack(decode(nullptr), true);
  gather(entry->second);
  return entry->second;
}

// Scenes share glyphs and buttons with those before them; left on the older pages, these would make a
// screen's quads switch pages again and again.
void Textures::gatherToNewest(Region& region) {
  const auto pixel = [](double at) { return static_cast<int>(std::lround(at * pageSide)); };
  const int x = pixel(region.uv.xMin) - 1, y = pixel(region.uv.yMin) - 1;
  const int width = pixel(region.uv.xMax) + 1 - x, height = pixel(region.uv.yMax) + 1 - y;
  Shelf* shelf = shelfFor(width, height, false);
  if (!shelf) return;
  const int toX = std::exchange(shelf->used, shelf->used + width);
  renderer_.copy(region.texture, x, y, width, height, pages_.back().texture, toX, shelf->y);
  region.texture = pages_.back().texture;
  region.uv = Bounds::at((toX + 1) * unit, (shelf->y + 1) * unit, (width - 2) * unit, (height - 2) * unit);
}

Textures::Shelf* Textures::shelfFor(int width, int height, bool mayOpenPage) {
  if (!pages_.empty()) {
    for (Shelf& shelf : pages_.back().shelves) {
      const bool isSnug = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
      if (isSnug && shelf.used + width <= pageSide) return &shelf;
    }
  }
  height = (height + 7) / 8 * 8;
  if (pages_.empty() || pages_.back().used + height > pageSide) {
    if (!mayOpenPage) return nullptr;
    pages_.push_back({newPage()});
  }
  Page& page = pages_.back();
  page.shelves.push_back({std::exchange(page.used, page.used + height), height, 0});
  return &page.shelves.back();
}

Region Textures::pack(const Bitmap& bitmap, bool isEdgeRepeated) {
  const auto [texture, x, y] = placeFor(bitmap.width, bitmap.height);
  renderer_.upload(texture, x, y, withBorder(bitmap, isEdgeRepeated));
  return {texture, inside(x, y, bitmap.width, bitmap.height)};
}

// One at a time: each holds a bitmap of many megabytes, and its texture beside it while it goes up.
void Textures::begin(Late& late) {
  if (late.ticket) return;
  const auto [width, height] = *wholeSize(late.picture);
  late.ticket = ticketFor(late.picture, width, height, false);
}

// Its texture is made once the bitmap is in hand, not while the file is still being decoded.
bool Textures::raise(Late& late, double pixels) {
  begin(late);
  if (late.bitmap.pixels.empty()) {
    Decoded decoded = taken(pool(), late.ticket, *late.picture);
    late.bitmap = std::move(decoded.bitmap);
    late.texture = renderer_.createTexture(late.bitmap.width, late.bitmap.height);
  }
  const double left = late.bitmap.height - late.nextRow;
  const int rows = static_cast<int>(std::min(std::max(std::floor(pixels / late.bitmap.width), 1.0), left));
  if (rows > 0) renderer_.upload(late.texture, 0, late.nextRow, rowsOf(late.bitmap, late.nextRow, rows));
  late.nextRow += rows;
  if (late.nextRow < late.bitmap.height) return false;
  own_[late.picture].region.texture = late.texture;
  display::Object::changed();
  return true;
}

void Textures::forgetLate(const display::Picture* picture) {
  const auto late = std::ranges::find(late_, picture, &Late::picture);
  if (late == late_.end()) return;
  pool().cancel(late->ticket);
  if (late->texture) renderer_.destroyTexture(late->texture);
  late_.erase(late);
}

void Textures::prefetch(std::vector<const display::Picture*> pictures, bool isAnswerAwaited) {
  // A scene that opens another at once, as the login does the route, hands on what both show half decoded.
  std::erase_if(ahead_, [this, &pictures](const auto& entry) {
    if (std::ranges::find(pictures, entry.first) != pictures.end()) return false;
    forget(entry.second);
    return true;
  });
  // The largest first: the threads take them in turn, and the first frame waits for the slowest.
  std::ranges::sort(pictures, std::greater{}, [](const display::Picture* picture) {
    return picture ? picture->size.width * picture->size.height : 0;
  });
  for (const display::Picture* picture : pictures) {
    const auto size = wholeSize(picture);
    if (!size || picture->isCutByFrame || packed_.contains(picture) || own_.contains(picture) ||
        ahead_.contains(picture))
      continue;
    const auto [width, height] = *size;
    const double pixels = static_cast<double>(width) * height;
    if (aheadPixels_ + pixels > aheadPixelsBudget) continue;
    const bool isBordered = !isOwnSize(width, height);
    ahead_[picture] = {pool().add({picture->path, width, height, isBordered}, true), isBordered, pixels};
    aheadPixels_ += pixels;
  }
  // Those with textures of their own are held decoded beside the textures of screens left earlier, which
  // make room for them now and not only once they go up.
  double ownPixels = 0;
  for (const auto& [picture, ahead] : ahead_) ownPixels += ahead.isBordered ? 0 : ahead.pixels;
  makeRoom(static_cast<size_t>(ownPixels) * sizeof(Pixel));
  // A scene that asks for nothing would wait for what is made ahead.
  isOpening_ = isAnswerAwaited;
}

// Making a texture costs more than filling it: the driver's memory for it is new. The largest first, within
// the budget; sheets that may show late make theirs once they are decoded.
void Textures::makeAheadTextures() {
  std::vector<std::pair<const display::Picture*, Ahead*>> owned;
  for (auto& [picture, ahead] : ahead_) {
    const bool mayBeLate = picture->path.ends_with(".png") && ahead.pixels >= lateFromPixels;
    if (!ahead.isBordered && !ahead.texture && !mayBeLate) owned.emplace_back(picture, &ahead);
  }
  std::ranges::sort(owned, std::greater{}, [](const auto& entry) { return entry.second->pixels; });
  for (const auto& [picture, ahead] : owned) {
    const auto bytes = static_cast<size_t>(ahead->pixels) * sizeof(Pixel);
    makeRoom(bytes);
    if (ownBytes() + bytes > ownBytesBudget) continue;
    const auto [width, height] = *wholeSize(picture);
    ahead->texture = renderer_.createTexture(width, height);
  }
}

void Textures::forget(const Ahead& ahead) {
  pool().cancel(ahead.ticket);
  if (ahead.texture) renderer_.destroyTexture(ahead.texture);
  aheadPixels_ -= ahead.pixels;
}

void Textures::dropPrefetched() {
  for (const auto& [picture, ahead] : std::exchange(ahead_, {})) forget(ahead);
  aheadPixels_ = 0;
  isOpening_ = false;
}

// What is still shown of the oldest page is packed again as it is drawn. Its texture is kept for the next
// page: making one costs several milliseconds.
void Textures::retireOldestPage() {
  const TextureId texture = pages_.front().texture;
  std::erase_if(packed_, [texture](const auto& entry) { return entry.second.texture == texture; });
  std::erase_if(glyphs_, [texture](const auto& entry) { return entry.second.region.texture == texture; });
  std::erase_if(parts_, [texture](const auto& entry) { return entry.second.region.texture == texture; });
  pages_.erase(pages_.begin());
  sparePages_.push_back(texture);
}

TextureId Textures::newPage() {
  if (sparePages_.empty()) return renderer_.createTexture(pageSide, pageSide);
  const TextureId texture = sparePages_.back();
  sparePages_.pop_back();
  return texture;
}

void Textures::clearPages() {
  for (const Page& page : std::exchange(pages_, {})) renderer_.destroyTexture(page.texture);
  for (const TextureId texture : std::exchange(sparePages_, {})) renderer_.destroyTexture(texture);
  packed_.clear();
  glyphs_.clear();
  parts_.clear();
}

void Textures::clear() {
  dropPrefetched();
  dropGlyphsAhead(std::numeric_limits<uint64_t>::max());
  for (const Cut& cut : std::exchange(cuts_, {})) pool().cancel(cut.ticket);
  while (!late_.empty()) forgetLate(late_.front().picture);
  clearPages();
  for (const auto& [picture, texture] : std::exchange(own_, {}))
    renderer_.destroyTexture(texture.region.texture);
  // Its threads finish what they were decoding, which is let go with them.
  pool_.reset();
}

size_t Textures::ownBytes() const {
  size_t total = 0;
  for (const auto& [picture, texture] : own_) total += texture.bytes;
  for (const auto& [picture, ahead] : ahead_)
    total += ahead.texture ? static_cast<size_t>(ahead.pixels) * sizeof(Pixel) : 0;
  return total;
}

int Textures::count() const {
  const auto made =
      std::ranges::count_if(ahead_, [](const auto& entry) { return entry.second.texture != 0; });
  return static_cast<int>(pages_.size() + sparePages_.size() + own_.size()) + static_cast<int>(made);
}

size_t Textures::bytes() const { return (pages_.size() + sparePages_.size()) * pageBytes + ownBytes(); }

}  // namespace render
