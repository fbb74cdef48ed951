/*
 * Measures, wraps and rasterizes text through one FreeType typeface read from a memory-mapped
 * file. Advances are cached in ems and multiplied by the clamped size, so `advance`, `textWidth`
 * and `wrap` agree with one another. `rasterize` draws with the face that `state<Face>()` holds
 * and `rasterizeApart` with one of the calling thread's own; both end in `rasterizeWith`. Faces
 * made from the same path share a `Mapping`. Without a usable file, advances are 0, glyphs are
 * empty and line heights come from the default ascent and descent.
 */
#include "platform/display/font.hpp"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/utf8.hpp"

namespace font {
namespace {

// The file mapped once for every face made of it: each mapping of its own would bring in most of its pages
// again, as glyphs are read from all over it.
class Mapping {
 public:
  // The table holds weak pointers, so the file is unmapped once its last face is gone and mapped
  // again on the next request. The lock spans both lookup and creation, so two threads asking for
  // the same path at once get one mapping.
  static std::shared_ptr<const Mapping> of(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const Mapping>> mapped;
    const std::lock_guard lock(mutex);
    std::shared_ptr<const Mapping> mapping = mapped[path].lock();
    if (!mapping) mapped[path] = mapping = std::make_shared<const Mapping>(path);
    return mapping;
  }

  // A file that can't be opened, is empty or can't be mapped leaves `bytes` empty, which `Face`
  // checks before it reads.
  explicit Mapping(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (descriptor < 0) return;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
      void* base = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (base != MAP_FAILED)
        bytes = {static_cast<const FT_Byte*>(base), static_cast<size_t>(status.st_size)};
    }
    // The mapping stays valid after its descriptor is closed.
    close(descriptor);
  }
  ~Mapping() {
    if (!bytes.empty()) munmap(const_cast<FT_Byte*>(bytes.data()), bytes.size());
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  std::span<const FT_Byte> bytes;
};

// If a loading step fails, `face` stays null and the measures keep their defaults; the path is
// kept all the same, so `rasterizeApart` doesn't retry a bad file for each glyph.
struct Face {
  Face() : Face(storage::locate(file)) {}
  explicit Face(const std::optional<std::string>& located)
      : path(located.value_or("")), mapping(located ? Mapping::of(*located) : nullptr) {
    if (!mapping || mapping->bytes.empty() || FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, mapping->bytes.data(), static_cast<FT_Long>(mapping->bytes.size()), 0,
                           &face) != 0)
      return;
    // Font units become ems: an ascender of 880 in an em of 1000 gives 0.88. FreeType's descender
    // is negative below the baseline, hence the sign change.
    ascent = static_cast<double>(face->ascender) / face->units_per_EM;
    descent = -static_cast<double>(face->descender) / face->units_per_EM;
  }
  // Closing the library also frees the face made from it. This runs before the members are
  // destroyed, so the mapped bytes are still there.
  ~Face() { FT_Done_FreeType(library); }

  // Gives 0 for control characters, "\n" among them. A new cache entry starts at 0, so a failed
  // lookup is remembered as 0 and not tried again. As the cache is written here, even measuring
  // needs the face to itself.
  double advanceInEms(char32_t character) {
    if (!face || character < U' ') return 0;
    const auto [entry, isNew] = advances.try_emplace(character);
    FT_Fixed units = 0;
    if (isNew && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0) {
      entry->second = static_cast<double>(units) / face->units_per_EM;
    }
    return entry->second;
  }

  std::string path;
  std::shared_ptr<const Mapping> mapping;  // outlives the face, which reads from it
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  double ascent = 0.9, descent = 0.25;
  std::unordered_map<char32_t, double> advances;
};

// FreeType takes the radius in 64ths of a pixel, so 2 pixels become 128. The `true` lets the
// stroked glyph replace the old one and frees that; if no stroker can be made, the glyph stays as
// it was.
void widen(FT_Library library, FT_Glyph& glyph, double pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

Glyph copyOf(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  // FreeType counts `top` upwards from the baseline, while rows here run downwards: 20 above
  // becomes -20.
  Glyph glyph{render::Bitmap(coverage.width, coverage.rows), rendered.left, -rendered.top};
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    for (int x = 0; x < glyph.bitmap.width; ++x) {
      // Rows are `pitch` bytes apart, which can be more than the width.
      const uint8_t level = coverage.buffer[y * coverage.pitch + x];
      glyph.bitmap.at(x, y) = {level, level, level, level};
    }
  }
  return glyph;
}

Glyph rasterizeWith(const Face& face, char32_t character, double pixelSize, double outline) {
  FT_Glyph shape = nullptr;
  // The order matters: the size must be set before the character is loaded, and the glyph is taken
  // from the slot that loading fills. At 72 dpi a point is a pixel, so 24 pixels are passed as
  // 1536 64ths. Embedded bitmaps are refused because the stroker needs an outline.
  if (!face.face || character <= U' ' ||
      FT_Set_Char_Size(face.face, 0, std::lround(pixelSize * 64), 72, 72) != 0 ||
      FT_Load_Char(face.face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face.face->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) widen(face.library, shape, outline);
  Glyph glyph;
  // On success the bitmap glyph takes the place of `shape` and the outline is freed; on failure
  // `shape` is left alone. Either way one `FT_Done_Glyph` below releases what it holds.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    glyph = copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace

bool isAvailable() { return state<Face>().face != nullptr; }
// NaN fails the comparison and gives 1, as does 0.5; 500 gives 200.
double usableSize(double size) { return size >= 1 ? std::min(size, 200.0) : 1; }
double advance(char32_t character, double size) {
  return state<Face>().advanceInEms(character) * usableSize(size);
}
double textWidth(std::string_view text, double size) {
  double width = 0;
  for (const char32_t character : utf8::decode(text)) width += advance(character, size);
  return width;
}

double lineHeight(double size) {
  const Face& face = state<Face>();
  return std::round((face.ascent + face.descent) * usableSize(size));
}
double ascent(double size) { return state<Face>().ascent * usableSize(size); }

static bool isClosingMark(char32_t character) {
  return std::u32string_view(U"，。！？；：、）》”").find(character) != std::u32string_view::npos;
}

// No line begins with a closing mark: the character before it comes along.
static void carryLast(Line& from, Line& to) {
  // A line of one or two characters gives none away, so there the closing mark does begin the next
  // line.
  if (from.characters.size() < 3) return;
  to.characters = from.characters.back();
  to.advances = {from.advances.back()};
  to.width = to.advances.back();
  from.characters.pop_back();
  from.advances.pop_back();
  from.width -= to.width;
}

std::vector<Line> wrap(std::u32string_view text, double size, double width) {
  std::vector<Line> lines(1);
  for (const char32_t character : text) {
    const double step = advance(character, size);
    // An empty line takes its first character however wide, so a narrow width can't produce
    // endless empty lines. The small margin absorbs rounding in the sum. With steps of 30 and a
    // width of 100, three characters fit (90) and the fourth (120) starts a new line.
    const bool isFull =
        width > 0 && !lines.back().characters.empty() && lines.back().width + step > width + 1e-6;
    if (character == U'\n' || isFull) lines.emplace_back();
    if (character == U'\n') continue;
    // `isFull` has just added a line, so there are at least two here.
    if (isFull && isClosingMark(character)) carryLast(lines[lines.size() - 2], lines.back());
    lines.back().characters += character;
    lines.back().advances.push_back(step);
    lines.back().width += step;
  }
  return lines;
}

Glyph rasterize(char32_t character, double pixelSize, double outline) {
  return rasterizeWith(state<Face>(), character, pixelSize, outline);
}

const std::string& path() { return state<Face>().path; }

Glyph rasterizeApart(const std::string& path, char32_t character, double pixelSize, double outline) {
  // A face serves one thread at a time.
  thread_local std::unique_ptr<Face> face;
  // The face is kept for the thread's next call and rebuilt only when the path changes.
  if (!face || face->path != path) face = std::make_unique<Face>(path);
  return rasterizeWith(*face, character, pixelSize, outline);
}

}  // namespace font
