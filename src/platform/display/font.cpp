#include "platform/display/font.hpp"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/utf8.hpp"

namespace font {
namespace {

// The file opened once for every face made of it. Faces read what they need through it: mapped, the whole
// file would soon be resident, since each read of a glyph brings in the pages around it.
class File {
 public:
  static std::shared_ptr<const File> of(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const File>> opened;
    const std::lock_guard lock(mutex);
    std::shared_ptr<const File> file = opened[path].lock();
    if (!file) opened[path] = file = std::make_shared<const File>(path);
    return file;
  }

  explicit File(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status{};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) size = status.st_size;
  }
  ~File() {
    if (descriptor >= 0) close(descriptor);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  int descriptor;
  size_t size = 0;
};

// What a face read last, a block at a time: FreeType reads a glyph's metrics two bytes at a time, and its
// outline soon after.
struct Block {
  static constexpr size_t bytes = 8192;
  size_t offset = 0, length = 0;
  std::array<unsigned char, bytes> data;
};

size_t readAt(const File& file, unsigned char* to, size_t bytes, size_t offset) {
  const ssize_t length = pread(file.descriptor, to, bytes, static_cast<off_t>(offset));
  return length > 0 ? static_cast<size_t>(length) : 0;
}

// Reads at an offset, so that faces on several threads share the one descriptor. A read of nothing is a seek.
unsigned long readFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  const auto& file = *static_cast<const File*>(stream->descriptor.pointer);
  if (count == 0) return offset > file.size ? 1 : 0;
  if (count > Block::bytes / 2) return readAt(file, buffer, count, offset);
  auto& block = *static_cast<Block*>(stream->pathname.pointer);
  if (offset < block.offset || offset + count > block.offset + block.length) {
    block.offset = offset / 4096 * 4096;
    block.length = readAt(file, block.data.data(), Block::bytes, block.offset);
  }
  const size_t end = block.offset + block.length;
  const size_t length = offset < end ? std::min<size_t>(count, end - offset) : 0;
  std::copy_n(block.data.begin() + static_cast<ptrdiff_t>(offset - block.offset), length, buffer);
  return length;
}

struct Face {
  Face() : Face(storage::locate(file)) {}
  explicit Face(const std::optional<std::string>& located)
      : path(located.value_or("")), source(located ? File::of(*located) : nullptr) {
    if (!source || source->size == 0 || FT_Init_FreeType(&library) != 0) return;
    stream.size = source->size;
    stream.descriptor.pointer = const_cast<File*>(source.get());
    stream.pathname.pointer = &block;
    stream.read = readFile;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    if (FT_Open_Face(library, &arguments, 0, &face) != 0) {
      face = nullptr;
      return;
    }
    ascent = static_cast<double>(face->ascender) / face->units_per_EM;
    descent = -static_cast<double>(face->descender) / face->units_per_EM;
  }
  ~Face() { FT_Done_FreeType(library); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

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
  std::shared_ptr<const File> source;  // outlives the face, which reads from it
  Block block;
  FT_StreamRec stream{};
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  double ascent = 0.9, descent = 0.25;
  std::unordered_map<char32_t, double> advances;
};

void widen(FT_Library library, FT_Glyph& glyph, double pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

Glyph copyOf(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  Glyph glyph{render::Bitmap(coverage.width, coverage.rows), rendered.left, -rendered.top};
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    for (int x = 0; x < glyph.bitmap.width; ++x) {
      const uint8_t level = coverage.buffer[y * coverage.pitch + x];
      glyph.bitmap.at(x, y) = {level, level, level, level};
    }
  }
  return glyph;
}

Glyph rasterizeWith(const Face& face, char32_t character, double pixelSize, double outline) {
  FT_Glyph shape = nullptr;
  if (!face.face || character <= U' ' ||
      FT_Set_Char_Size(face.face, 0, std::lround(pixelSize * 64), 72, 72) != 0 ||
      FT_Load_Char(face.face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face.face->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) widen(face.library, shape, outline);
  Glyph glyph;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    glyph = copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace

bool isAvailable() { return state<Face>().face != nullptr; }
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
    const bool isFull =
        width > 0 && !lines.back().characters.empty() && lines.back().width + step > width + 1e-6;
    if (character == U'\n' || isFull) lines.emplace_back();
    if (character == U'\n') continue;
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
  if (!face || face->path != path) face = std::make_unique<Face>(path);
  return rasterizeWith(*face, character, pixelSize, outline);
}

}  // namespace font
