#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/render/quadCut.hpp"
#include "platform/render/renderer.hpp"
#include "util/text.hpp"

namespace render {
namespace {

constexpr const char* vertexShader = R"(
attribute vec4 place;
attribute vec4 color;
attribute float grey;
uniform vec4 view;
varying vec3 uvGrey;
varying vec4 tint;
#if MASKS
uniform mat3 toMask[MASKS];
varying vec2 maskUv[MASKS];
#endif
void main() {
  uvGrey = vec3(place.zw, grey);
  tint = color;
#if MASKS
  for (int i = 0; i < MASKS; ++i) maskUv[i] = (toMask[i] * vec3(place.xy, 1.0)).xy;
#endif
  gl_Position = vec4(place.xy * view.xy + view.zw, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D picture, mask0, mask1, mask2;
varying vec3 uvGrey;
varying vec4 tint;
#if MASKS
varying vec2 maskUv[MASKS];
float shown(sampler2D mask, vec2 uv) {
  vec2 inside = step(0.0, uv) * step(uv, vec2(1.0));
  return texture2D(mask, uv).r * inside.x * inside.y;
}
#endif
void main() {
#if SOLID
  vec4 color = tint;
#else
  vec4 color = texture2D(picture, uvGrey.xy) * tint;
#endif
#if GREY
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), uvGrey.z);
#endif
#if MASKS > 0
  color *= shown(mask0, maskUv[0]);
#endif
#if MASKS > 1
  color *= shown(mask1, maskUv[1]);
#endif
#if MASKS > 2
  color *= shown(mask2, maskUv[2]);
#endif
  gl_FragColor = color;
})";

enum Attribute : GLuint { place, color, grey };

struct Variant {
  int maskCount;
  bool isGreyed, isSolid;
};

void attach(GLuint program, GLenum kind, const char* source, Variant variant) {
  const std::string text =
      concat("#define MASKS ", variant.maskCount, "\n#define GREY ", int{variant.isGreyed},
             "\n#define SOLID ", int{variant.isSolid}, "\n", source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// A quad whose every pixel is opaque takes the same pixels without blending, and then the driver can leave
// out what it covers instead of shading that first. Masks and tints below full alpha would let it show.
bool isOpaque(const DrawList& list, const Batch& batch) {
  if (batch.masks.count > 0) return false;
  const auto first = list.vertices.begin() + static_cast<ptrdiff_t>(batch.firstQuad) * 4;
  return std::all_of(first, first + static_cast<ptrdiff_t>(batch.quadCount) * 4,
                     [](const Vertex& vertex) { return vertex.color.a == 255; });
}

// A beginning of the window's frame drawn alike twice is kept once it covers so many windows: drawing it
// from the picture kept costs a window's pixels, read without filtering or blending.
constexpr double leastKeptScreens = 2;
// And once it has been drawn alike in so many frames after the one it is measured from.
constexpr int leastAlikeFrames = 3;
// A frame that differs from the last only in quads over at most this share of the window is drawn again only
// there.
constexpr double maxRedrawnShare = 0.25;
// In no more than so many boxes, each of which takes the frame's draw calls again.
constexpr size_t maxRedrawnBoxes = 4;
// Quads drawn without blending that a frame looks under for what they hide: there are seldom more.
constexpr size_t maxCovers = 16;
// A quad is drawn as its parts around what a later quad hides of it once that spares so many of its pixels,
// and so large a share: each part costs the driver a quad more.
constexpr double leastCutArea = 64 * 64;
constexpr double leastCutShare = 0.125;
// Splitting draw calls stops at so many: each costs the driver a setup of its own.
constexpr int maxDrawCalls = 40;
// A quad over at least this many pixels is worth a call of its own: one of one colour that reads no texture,
// as a dim over the screen then costs a tenth as much, or one that reads the nearest texel.
constexpr double leastCallArea = 128 * 128;

// What is known of texels read back: whether they are opaque, and if not, how far in from the box's edges
// the last that is not opaque lies.
struct Read {
  bool isWhite = true;
  int opaqueInset = 0;
  bool isOpaque() const { return opaqueInset == 0; }
};

// Pixels by their centres, inclusive.
struct Span {
  // The driver snaps corners to a grid finer than this, which may bring a centre on an edge to either side.
  static constexpr double snap = 0.01;

  int xMin = 0, yMin = 0, xMax = -1, yMax = -1;
  // Those whose centres lie inside the box, and so are written when a rectangle of it is drawn.
  static Span within(const Bounds& box) {
    const auto after = [](double at) { return static_cast<int>(std::floor(at - 0.5 + snap)) + 1; };
    const auto before = [](double at) { return static_cast<int>(std::ceil(at - 0.5 - snap)) - 1; };
    return {after(box.xMin), after(box.yMin), before(box.xMax), before(box.yMax)};
  }
  // Those whose centres lie inside it or on its edges, which is as far as a quad within it may write.
  static Span reaching(const Bounds& box) {
    const auto from = [](double at) { return static_cast<int>(std::ceil(at - 0.5 - snap)); };
    const auto to = [](double at) { return static_cast<int>(std::floor(at - 0.5 + snap)); };
    return {from(box.xMin), from(box.yMin), to(box.xMax), to(box.yMax)};
  }
  // What a scissor of that box lets through, as it is set.
  static Span scissoring(const Bounds& box) {
    return {static_cast<int>(std::lround(box.xMin)), static_cast<int>(std::lround(box.yMin)),
            static_cast<int>(std::lround(box.xMax)) - 1, static_cast<int>(std::lround(box.yMax)) - 1};
  }
  double area() const {
    return xMin > xMax || yMin > yMax ? 0 : static_cast<double>(xMax - xMin + 1) * (yMax - yMin + 1);
  }
  Span intersection(const Span& other) const {
    return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
            std::min(yMax, other.yMax)};
  }
  bool contains(const Span& other) const {
    return other.xMin > other.xMax || other.yMin > other.yMax ||
           (xMin <= other.xMin && other.xMax <= xMax && yMin <= other.yMin && other.yMax <= yMax);
  }
};

// Upright, with its corners at its box's: from the top left clockwise, or from any corner round.
bool isRectangle(const Vertex* c) {
  return (c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x) ||
         (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
}

// Joins the two boxes whose box together adds the least to what they cover apart.
template <typename Box, typename Join, typename Area>
void joinNearest(std::vector<Box>& boxes, const Join& join, const Area& area) {
  size_t first = 0, second = 1;
  double least = std::numeric_limits<double>::max();
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      const double added = area(join(boxes[a], boxes[b])) - area(boxes[a]) - area(boxes[b]);
      if (added < least) std::tie(least, first, second) = std::tuple(added, a, b);
    }
  boxes[first] = join(boxes[first], boxes[second]);
  boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(second));
}

bool overlaps(const TexelBox& box, int x, int y, int width, int height) {
  return box.xMin < x + width && x <= box.xMax && box.yMin < y + height && y <= box.yMax;
}

GLuint buildProgram(Variant variant) {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertexShader, variant);
  attach(program, GL_FRAGMENT_SHADER, fragmentShader, variant);
  glBindAttribLocation(program, place, "place");
  glBindAttribLocation(program, color, "color");
  glBindAttribLocation(program, grey, "grey");
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw std::runtime_error("The graphics driver refused the shaders");
  glUseProgram(program);
  for (int at = 0; at < variant.maskCount; ++at)
    glUniform1i(glGetUniformLocation(program, concat("mask", at).c_str()), at + 1);
  return program;
}

// Its buffers and programs go with the OpenGL context.
class GlRenderer final : public Renderer {
 public:
  GlRenderer() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    std::vector<GLushort> indices(Batch::maxQuads * 6);
    constexpr int corners[] = {0, 1, 2, 0, 2, 3};
    for (size_t at = 0; at < indices.size(); ++at) indices[at] = at / 6 * 4 + corners[at % 6];
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {place, color, grey}) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  TextureId createTexture(int width, int height) override {
    const GLuint texture = newTexture(width, height, GL_RGBA, GL_LINEAR);
    filled_[texture] = {width, height, 0};
    filled_[texture].written = ++writes_;
    return texture;
  }

  void upload(TextureId texture, int x, int y, const Bitmap& bitmap) override {
    Filled& filled = filled_[texture];
    // Only rows going up one after the other can make the whole opaque: a strip at a time, or a page.
    const bool goesOn = x == 0 && y == filled.opaqueRows && bitmap.width == filled.width;
    filled.opaqueRows = goesOn && isOpaque(bitmap) ? filled.opaqueRows + bitmap.height : -1;
    forget(filled, x, y, bitmap.width, bitmap.height);
    filled.written = ++writes_;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }

  void replace(TextureId texture, const Bitmap& bitmap, bool isOpaque) override {
    filled_[texture] = {bitmap.width, bitmap.height, isOpaque ? bitmap.height : -1};
    filled_[texture].written = ++writes_;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
  }

  void copy(TextureId from, int x, int y, int width, int height, TextureId to, int toX, int toY) override {
    if (!copyFramebuffer_) glGenFramebuffers(1, &copyFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    filled_[to].opaqueRows = -1;
    forget(filled_[to], toX, toY, width, height);
    filled_[to].written = ++writes_;
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, x, y, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void destroyTexture(TextureId texture) override {
    filled_.erase(texture);
    glDeleteTextures(1, &texture);
  }

  void drawToWindow(const DrawList& list) override { draw(list, true); }
  int callsMade() const override { return calls_; }
  double pixelsFilled() const override { return pixelsFilled_; }

  Bitmap drawToBitmap(const DrawList& list) override {
    const TextureId target = createTexture(list.width, list.height);
    filled_[target].opaqueRows = -1;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    draw(list, false);
    Bitmap bitmap(list.width, list.height);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    destroyTexture(target);
    return bitmap;
  }

 private:
  // How far each texture is known to be opaque: rows from the top, or -1 once anything else went in; and what
  // boxes of it read back held, until it is written again.
  struct Filled {
    int width = 0, height = 0, opaqueRows = -1;
    std::map<TexelBox, Read> reads;
    bool isNearest = false;  // how it is filtered now
    uint64_t written = 0;    // when it was last written, as no other texture was
  };
  struct Kind {
    bool isBlended = true, isSolid = false, isNearest = false;
    bool operator==(const Kind&) const = default;
  };
  struct Run {
    int firstQuad, quadCount;
    Kind kind;
    bool isGreyed = false;  // whether any of its quads is drawn in grey
  };
  // Where the drawing of a frame stands: at a quad of a run of a batch.
  struct Place {
    size_t batch = 0, run = 0;
    int quad = 0;
  };
  // The frame as what decides its pixels, in the order drawn: the state of each run, then each of its quads.
  // Each record starts with its tag, so that frames alike up to a point have their records alike up to it.
  struct Description {
    struct Start {
      size_t at, quadsAt;
      Place place;
    };
    std::string text;
    std::vector<Start> runs;
  };
  static constexpr size_t quadRecordSize = 1 + 4 * sizeof(Vertex);
  // The window as it stood at a place in a frame, and the description of the frame up to that place.
  struct Kept {
    GLuint texture = 0;
    std::string beginning;
  };
  // The last frame drawn to the window, and whether its texture holds a copy of it.
  struct Last {
    Description frame;
    GLuint texture = 0;
    int width = 0, height = 0;
    bool isCopied = false;
  };

  // A window's rows run from the bottom up, a bitmap's from the top down.
  void draw(const DrawList& list, bool isFlipped) {
    calls_ = 0;
    pixelsFilled_ = 0;
    divideIntoRuns(list);
    dropHidden(list);
    if (isFlipped) addKeptQuad(list);
    glViewport(0, 0, list.width, list.height);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    if (!isFlipped) {
      clear(list);
      drawRuns(list, false, {}, {list.batches.size()});
      return;
    }
    Description frame = describe(list);
    const std::optional<std::vector<Span>> changed = changedSince(last_, frame, list);
    const std::optional<std::vector<Span>> redrawn = changed ? withinCap(list, *changed) : std::nullopt;
    if (redrawn && last_.isCopied) {
      redraw(list, *redrawn);
    } else {
      clear(list);
      drawRuns(list, true, drawBeginning(list, frame), {list.batches.size()});
      if (changed) copyWindow(list);
      last_.isCopied = changed.has_value();
    }
    last_.frame = std::move(frame);
  }

  void clear(const DrawList& list) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, list.isOpaque ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
  }

  // `within` limits every batch's scissor, in pixels from the top left.
  void drawRuns(const DrawList& list, bool isFlipped, Place from, Place to, std::optional<Span> within = {}) {
    for (size_t at = from.batch; at < list.batches.size() && at <= to.batch; ++at) {
      const Batch& batch = list.batches[at];
      Span scissor = Span::scissoring(batch.scissor);
      if (within) scissor = scissor.intersection(*within);
      if (scissor.xMin > scissor.xMax || scissor.yMin > scissor.yMax) continue;
      glBindTexture(GL_TEXTURE_2D, batch.texture);
      Filled& texels = filled_[batch.texture];
      const GLint left = scissor.xMin, right = scissor.xMax + 1, top = scissor.yMin,
                  bottom = scissor.yMax + 1;
      glScissor(left, isFlipped ? list.height - bottom : top, right - left, bottom - top);
      scissor_ = scissor;
      const std::vector<Run>& runs = runs_[at];
      for (size_t index = at == from.batch ? from.run : 0; index < runs.size(); ++index) {
        const bool isFirst = at == from.batch && index == from.run,
                   isLast = at == to.batch && index == to.run;
        if (at == to.batch && index > to.run) break;
        const Run& run = runs[index];
        const int first = isFirst ? from.quad : 0, end = isLast ? to.quad : run.quadCount;
        if (first >= end || (within && !isAnyReaching(run.firstQuad + first, run.firstQuad + end, scissor)))
          continue;
        if (!run.kind.isSolid) filter(texels, run.kind.isNearest);  // a solid reads no texel
        const GLuint program = useProgram({batch.masks.count, run.isGreyed, run.kind.isSolid}, batch.masks);
        drawQuads(program, list, isFlipped, run.kind.isBlended, run.firstQuad + first, end - first);
      }
    }
  }

  // Fewer boxes take fewer calls: the two nearest are joined until the calls keep to the cap, while the boxes
  // stay as small a share of the window as they must.
  std::optional<std::vector<Span>> withinCap(const DrawList& list, std::vector<Span> boxes) const {
    const auto area = [](const Span& span) {
      return static_cast<double>(span.xMax - span.xMin + 1) * (span.yMax - span.yMin + 1);
    };
    const auto join = [](const Span& one, const Span& other) {
      return Span{std::min(one.xMin, other.xMin), std::min(one.yMin, other.yMin),
                  std::max(one.xMax, other.xMax), std::max(one.yMax, other.yMax)};
    };
    while (redrawnCalls(list, boxes) > maxDrawCalls) {
      if (boxes.size() < 2) return {};
      joinNearest(boxes, join, area);
      double total = 0;
      for (const Span& box : boxes) total += area(box);
      if (total > maxRedrawnShare * list.width * list.height) return {};
    }
    return boxes;
  }

  // The copy, and for each box the runs that reach it: several boxes could pass the cap.
  size_t redrawnCalls(const DrawList& list, const std::vector<Span>& changed) const {
    size_t calls = 1;
    for (const Span& span : changed) {
      for (size_t at = 0; at < list.batches.size(); ++at) {
        const Span scissor = Span::scissoring(list.batches[at].scissor).intersection(span);
        if (scissor.xMin > scissor.xMax || scissor.yMin > scissor.yMax) continue;
        for (const Run& run : runs_[at])
          calls += isAnyReaching(run.firstQuad, run.firstQuad + run.quadCount, scissor);
      }
    }
    return calls;
  }

  // Whether any of those quads may write a pixel there: a run that none does costs a draw call for nothing.
  bool isAnyReaching(int first, int end, const Span& span) const {
    for (int quad = first; quad < end; ++quad) {
      const Span reach = Span::reaching(reachOf(&vertices_[quad * size_t{4}]).pixels).intersection(span);
      if (reach.xMin <= reach.xMax && reach.yMin <= reach.yMax) return true;
    }
    return false;
  }

  void drawQuads(GLuint program, const DrawList& list, bool isFlipped, bool isBlended, int first, int count) {
    const float down = isFlipped ? -1 : 1;
    glUniform4f(glGetUniformLocation(program, "view"), 2.0f / list.width, 2 * down / list.height, -1, -down);
    if (isBlended != isBlending_) (isBlending_ = isBlended) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    pointAtQuad(first);
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
    ++calls_;
    for (int quad = first; quad < first + count; ++quad) {
      const Span reach = Span::reaching(reachOf(&vertices_[quad * size_t{4}]).pixels).intersection(scissor_);
      if (reach.xMin <= reach.xMax && reach.yMin <= reach.yMax) pixelsFilled_ += reach.area();
    }
  }

  // The beginning of the window's frame that several frames in a row drew alike, such as a map beneath a
  // dialog, is kept as a picture of the window, and drawn from that at a texel to a pixel while it stays the
  // same: a frame then costs little more than what moves. What has changed since the frame it is measured
  // from is never kept again, so that what moves now and then is not copied each time. Returns where the
  // frame goes on.
  Place drawBeginning(const DrawList& list, const Description& frame) {
    const std::string& text = frame.text;
    if (kept_.texture && text.starts_with(kept_.beginning)) {
      const Place from = placeAt(list, frame, kept_.beginning.size());
      if (staysWithinCap(from)) {
        drawKept(list, kept_.texture);
        return from;
      }
    }
    dropKept();
    alike_.length =
        std::min<size_t>(alike_.length, std::ranges::mismatch(text, alike_.since).in1 - text.begin());
    const size_t length = keptLength(frame, placeAt(list, frame, alike_.length), alike_.length);
    const Place cut = placeAt(list, frame, length);
    if (areaBefore(list, cut) < leastKeptScreens * list.width * list.height) {
      alike_ = {text, text.size(), 0};
      return {};
    }
    if (++alike_.frames < leastAlikeFrames) return {};
    // The window already shows what was copied: drawing the copy too would be a call over the frame's own.
    keep(list, cut, text.substr(0, length));
    return cut;
  }

  // Whether drawing the copy and going on from there stays within the cap. Ending inside the first run, the
  // copy saves no call, and is one more.
  bool staysWithinCap(Place from) const {
    return from.batch > 0 || from.run > 0 || from.quad == 0 || callCount() < maxDrawCalls;
  }

  // Of the frame drawn whole.
  size_t callCount() const {
    size_t calls = 0;
    for (const std::vector<Run>& runs : runs_) calls += runs.size();
    return calls;
  }

  // A cut inside a run splits it into two calls, in the frame that keeps and in those drawn from the copy:
  // where that would pass the cap, the beginning ends where the run starts.
  size_t keptLength(const Description& frame, Place cut, size_t length) const {
    if (cut.quad == 0 || callCount() < maxDrawCalls) return length;
    return std::ranges::find_if(frame.runs,
                                [&cut](const Description::Start& run) {
                                  return run.place.batch == cut.batch && run.place.run == cut.run;
                                })
        ->at;
  }

  void drawKept(const DrawList& list, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glScissor(0, 0, list.width, list.height);
    scissor_ = {0, 0, list.width - 1, list.height - 1};
    drawQuads(useProgram({0, false, false}, {}), list, true, false, keptQuad_, 1);
  }

  // Copied from the window once drawn so far, into a texture with no more channels than the window has,
  // which a copy needs.
  void keep(const DrawList& list, Place cut, std::string beginning) {
    drawRuns(list, true, {}, cut);
    kept_.texture = newWindowTexture(list);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, list.width, list.height);
    kept_.beginning = std::move(beginning);
  }

  // Bound, with no more channels than the window has, which a copy from it needs.
  static GLuint newWindowTexture(const DrawList& list) {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return newTexture(list.width, list.height, alphaBits > 0 ? GL_RGBA : GL_RGB, GL_NEAREST);
  }

  // Bound, with nothing in it yet.
  static GLuint newTexture(int width, int height, GLenum format, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, name, filter);
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    return texture;
  }

  // A frame that differs from the last only where some quads lie, such as icons that pulse beneath a
  // dialog, is drawn from the copy of the last, and again only where those lay or lie now.
  void redraw(const DrawList& list, const std::vector<Span>& changed) {
    drawKept(list, last_.texture);
    glClearColor(0, 0, 0, list.isOpaque ? 1 : 0);
    for (const Span& span : changed) {
      glScissor(span.xMin, list.height - 1 - span.yMax, span.xMax - span.xMin + 1, span.yMax - span.yMin + 1);
      glClear(GL_COLOR_BUFFER_BIT);
      drawRuns(list, true, {}, {list.batches.size()}, span);
    }
    // Copied after all are drawn, as a copy waits for what was drawn before it.
    glBindTexture(GL_TEXTURE_2D, last_.texture);
    for (const Span& span : changed) {
      const GLint bottom = list.height - 1 - span.yMax;
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, span.xMin, bottom, span.xMin, bottom, span.xMax - span.xMin + 1,
                          span.yMax - span.yMin + 1);
    }
  }

  void copyWindow(const DrawList& list) {
    if (!last_.texture || last_.width != list.width || last_.height != list.height) {
      if (last_.texture) glDeleteTextures(1, &last_.texture);
      last_.texture = newWindowTexture(list);
      last_.width = list.width;
      last_.height = list.height;
    }
    glBindTexture(GL_TEXTURE_2D, last_.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, list.width, list.height);
  }

  // The pixels that quads changed since the last frame lay on or lie on now, in a few boxes, when nothing
  // else differs and they are few enough that drawing them again beats drawing the frame.
  static std::optional<std::vector<Span>> changedSince(const Last& last, const Description& frame,
                                                       const DrawList& list) {
    const std::string &before = last.frame.text, &now = frame.text;
    if (before.size() != now.size() || last.frame.runs.size() != frame.runs.size()) return {};
    std::vector<Bounds> boxes;
    size_t at = 0;
    for (size_t index = 0; index < frame.runs.size(); ++index) {
      const Description::Start &run = frame.runs[index], &was = last.frame.runs[index];
      if (run.at != was.at || run.quadsAt != was.quadsAt ||
          before.compare(at, run.quadsAt - at, now, at, run.quadsAt - at) != 0)
        return {};
      const size_t end = index + 1 < frame.runs.size() ? frame.runs[index + 1].at : now.size();
      for (at = run.quadsAt; at < end; at += quadRecordSize) {
        if (before.compare(at, quadRecordSize, now, at, quadRecordSize) == 0) continue;
        Bounds box = reachOfRecord(before, at);
        box.include(reachOfRecord(now, at));
        if (!box.isEmpty()) boxes.push_back(box);
      }
    }
    if (at != now.size()) return {};
    mergeBoxes(boxes);
    double area = 0;
    for (const Bounds& box : boxes) area += box.width() * box.height();
    if (area > maxRedrawnShare * list.width * list.height) return {};
    // A pixel more on each side, for the driver's snapping of corners.
    const Span window{0, 0, list.width - 1, list.height - 1};
    std::vector<Span> spans;
    for (const Bounds& box : boxes)
      spans.push_back(
          Span{static_cast<int>(std::floor(box.xMin)) - 1, static_cast<int>(std::floor(box.yMin)) - 1,
               static_cast<int>(std::ceil(box.xMax)) + 1, static_cast<int>(std::ceil(box.yMax)) + 1}
              .intersection(window));
    std::erase_if(spans, [](const Span& span) { return span.xMin > span.xMax || span.yMin > span.yMax; });
    return spans;
  }

  // Joins the two whose box together adds the least, until no two overlap and there are no more than each
  // costs a pass over the frame's draw calls for.
  static void mergeBoxes(std::vector<Bounds>& boxes) {
    const auto area = [](const Bounds& box) { return box.width() * box.height(); };
    const auto join = [](Bounds one, const Bounds& other) {
      one.include(other);
      return one;
    };
    const auto isOverlapping = [&boxes] {
      for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
          if (!boxes[a].intersection(boxes[b]).isEmpty()) return true;
      return false;
    };
    while (boxes.size() > 1 && (boxes.size() > maxRedrawnBoxes || isOverlapping()))
      joinNearest(boxes, join, area);
  }

  static Bounds reachOfRecord(const std::string& text, size_t at) {
    Vertex corners[4];
    std::memcpy(corners, text.data() + at + 1, sizeof corners);
    return reachOf(corners).pixels;
  }

  Description describe(const DrawList& list) const {
    Description frame;
    std::string& text = frame.text;
    const auto add = [&text](const auto&... values) {
      (text.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    add('F', list.width, list.height, list.isOpaque);
    for (size_t at = 0; at < list.batches.size(); ++at) {
      const Batch& batch = list.batches[at];
      const auto& [xMin, yMin, xMax, yMax] = batch.scissor;
      for (size_t index = 0; index < runs_[at].size(); ++index) {
        const Run& run = runs_[at][index];
        const size_t start = text.size();
        add('R', batch.texture, written(batch.texture), xMin, yMin, xMax, yMax, batch.masks.count);
        for (const Masks::Layer& layer : batch.masks.layers) {
          const Matrix& m = layer.pixelToTexture;
          add(layer.texture, written(layer.texture), m.a, m.b, m.c, m.d, m.tx, m.ty);
        }
        add(run.kind.isBlended, run.kind.isSolid, run.kind.isNearest, run.isGreyed);
        frame.runs.push_back({start, text.size(), {at, index}});
        for (int quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
          add('Q');
          text.append(reinterpret_cast<const char*>(&vertices_[quad * size_t{4}]), 4 * sizeof(Vertex));
        }
      }
    }
    return frame;
  }

  // The place of the record that starts or holds that character of the description: the frame's end past it.
  static Place placeAt(const DrawList& list, const Description& frame, size_t at) {
    if (at >= frame.text.size()) return {list.batches.size()};
    const auto after = std::ranges::find_if(frame.runs, [at](const auto& run) { return run.at > at; });
    if (after == frame.runs.begin()) return {};
    const Description::Start& run = *std::prev(after);
    Place place = run.place;
    if (at >= run.quadsAt) place.quad = static_cast<int>((at - run.quadsAt) / quadRecordSize);
    return place;
  }

  double areaBefore(const DrawList& list, Place cut) const {
    const Bounds window = Bounds::at(0, 0, list.width, list.height);
    double area = 0;
    for (size_t at = 0; at < list.batches.size() && at <= cut.batch; ++at) {
      const Bounds shown = list.batches[at].scissor.intersection(window);
      for (size_t index = 0; index < runs_[at].size(); ++index) {
        if (at == cut.batch && index > cut.run) break;
        const Run& run = runs_[at][index];
        const int end = at == cut.batch && index == cut.run ? cut.quad : run.quadCount;
        for (int quad = run.firstQuad; quad < run.firstQuad + end; ++quad) {
          const Bounds covered = reachOf(&vertices_[quad * size_t{4}]).pixels.intersection(shown);
          if (!covered.isEmpty()) area += covered.width() * covered.height();
        }
      }
    }
    return area;
  }

  uint64_t written(TextureId texture) const {
    const auto filled = filled_.find(texture);
    return filled == filled_.end() ? 0 : filled->second.written;
  }

  // After the frame's own quads: the window's rows go from the bottom up in the kept texture.
  void addKeptQuad(const DrawList& list) {
    keptQuad_ = static_cast<int>(vertices_.size() / 4);
    const auto width = static_cast<float>(list.width), height = static_cast<float>(list.height);
    constexpr Pixel white{255, 255, 255, 255};
    for (const Vertex corner : {Vertex{0, 0, 0, 1, white, 0}, Vertex{width, 0, 1, 1, white, 0},
                                Vertex{width, height, 1, 0, white, 0}, Vertex{0, height, 0, 0, white, 0}})
      vertices_.push_back(corner);
  }

  void dropKept() {
    if (kept_.texture) glDeleteTextures(1, &kept_.texture);
    kept_ = {};
  }

  // A quad wholly beneath a later one drawn without blending, which writes its pixels whatever they held,
  // adds nothing to them: it is drawn as nothing, which also stays the same while it moves beneath. One that
  // such a quad hides a large part of, such as a map beneath a dialog's panel, is drawn as its parts around
  // that, where those sample what the whole does.
  void dropHidden(const DrawList& list) {
    std::vector<Span> covers;  // the pixels that the later quads without blending surely write
    std::vector<std::pair<int, std::vector<Corners>>> cuts;  // quads drawn as parts, the last first
    for (size_t at = list.batches.size(); at-- > 0;) {
      const Batch& batch = list.batches[at];
      const Span shown = Span::scissoring(batch.scissor);
      const auto texels = filled_.find(batch.texture);
      // A mask is placed by the vertices, which a part would move by a rounding.
      const bool mayCut = batch.masks.count == 0 && texels != filled_.end();
      for (auto run = runs_[at].rbegin(); run != runs_[at].rend(); ++run) {
        int parts = run->quadCount;
        for (int quad = run->firstQuad + run->quadCount; quad-- > run->firstQuad;) {
          Vertex* corners = &vertices_[quad * size_t{4}];
          const Bounds box = reachOf(corners).pixels;
          const Span reach = Span::reaching(box).intersection(shown);
          if (std::ranges::any_of(covers, [&](const Span& cover) { return cover.contains(reach); })) {
            std::fill(corners, corners + 4, Vertex{});
            continue;
          }
          const int most = Batch::maxQuads - parts;
          if (auto cut = mayCut ? partsSeen(corners, reach, covers, texels->second) : std::nullopt;
              cut && static_cast<int>(cut->size()) <= most + 1) {
            parts += static_cast<int>(cut->size()) - 1;
            cuts.emplace_back(quad, std::move(*cut));
          }
          if (!run->kind.isBlended && isRectangle(corners) && covers.size() < maxCovers)
            cover(covers, Span::within(box).intersection(shown));
        }
      }
    }
    if (!cuts.empty()) putParts(cuts);
  }

  // The parts of a quad around the most that one cover hides of it, when that spares enough pixels.
  static std::optional<std::vector<Corners>> partsSeen(const Vertex* corners, const Span& reach,
                                                       const std::vector<Span>& covers,
                                                       const Filled& texels) {
    if (reach.area() < leastCutArea) return {};
    const Span* best = nullptr;
    double hidden = 0;
    for (const Span& cover : covers) {
      const double area = cover.intersection(reach).area();
      if (area > hidden) std::tie(hidden, best) = std::pair(area, &cover);
    }
    if (!best || hidden < leastCutArea || hidden < leastCutShare * reach.area()) return {};
    // Pixels by their centres: the box of those the cover writes has whole-pixel edges.
    const Span shared = best->intersection(reach);
    const Bounds box{static_cast<double>(shared.xMin), static_cast<double>(shared.yMin),
                     static_cast<double>(shared.xMax + 1), static_cast<double>(shared.yMax + 1)};
    return cutAround(corners, box, texels.width, texels.height);
  }

  // Each quad cut gives its place to its parts, and each run moves to where its quads now lie.
  void putParts(const std::vector<std::pair<int, std::vector<Corners>>>& cuts) {
    std::vector<Vertex> vertices;
    vertices.reserve(vertices_.size() + cuts.size() * 12);
    auto cut = cuts.rbegin();
    for (std::vector<Run>& runs : runs_) {
      for (Run& run : runs) {
        const int first = static_cast<int>(vertices.size() / 4);
        for (int quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
          if (cut != cuts.rend() && cut->first == quad) {
            for (const Corners& part : (cut++)->second)
              vertices.insert(vertices.end(), part.begin(), part.end());
            continue;
          }
          const auto corners = vertices_.begin() + quad * ptrdiff_t{4};
          vertices.insert(vertices.end(), corners, corners + 4);
        }
        run.firstQuad = first;
        run.quadCount = static_cast<int>(vertices.size() / 4) - first;
      }
    }
    vertices_ = std::move(vertices);
  }

  // Side by side, the pieces of a panel cover together what lies across their seams.
  static void cover(std::vector<Span>& covers, Span span) {
    for (auto other = covers.begin(); other != covers.end();) {
      const bool isBeside = span.yMin == other->yMin && span.yMax == other->yMax &&
                            (span.xMax + 1 == other->xMin || other->xMax + 1 == span.xMin);
      const bool isAbove = span.xMin == other->xMin && span.xMax == other->xMax &&
                           (span.yMax + 1 == other->yMin || other->yMax + 1 == span.yMin);
      if (!isBeside && !isAbove) {
        ++other;
        continue;
      }
      span = {std::min(span.xMin, other->xMin), std::min(span.yMin, other->yMin),
              std::max(span.xMax, other->xMax), std::max(span.yMax, other->yMax)};
      covers.erase(other);
      other = covers.begin();
    }
    covers.push_back(span);
  }

  // Before anything is drawn, since reading a texture back changes the framebuffer.
  void divideIntoRuns(const DrawList& list) {
    vertices_.clear();
    runs_.resize(list.batches.size());
    int spareCalls = maxDrawCalls - static_cast<int>(list.batches.size());
    for (size_t at = 0; at < list.batches.size(); ++at) {
      const Batch& batch = list.batches[at];
      const bool isBlended = !isWhollyOpaque(batch.texture) || !isOpaque(list, batch);
      Runs runs{runs_[at], spareCalls, Kind{isBlended}};
      runs.list.clear();
      const Vertex* first = &list.vertices[batch.firstQuad * size_t{4}];
      const auto texels = filled_.find(batch.texture);
      // A mask may be a picture of the same page, which must still be filtered.
      if (batch.masks.count > 0 || texels == filled_.end()) {
        put(runs, runs.own, first, batch.quadCount);
        continue;
      }
      runs.own.isNearest = isAllOnTexelCentres(first, batch.quadCount, texels->second);
      if (runs.own.isNearest && !isBlended) {
        put(runs, runs.own, first, batch.quadCount);
        continue;
      }
      for (int quad = 0; quad < batch.quadCount; ++quad) divide(runs, batch, first + quad * 4);
    }
  }

  struct Runs {
    std::vector<Run>& list;
    int& spareCalls;  // a run in the middle of another costs two more
    Kind own;         // what draws each of the batch's quads as it is
    // The call back to the batch's own kind that a run of another kind at the end will need.
    bool owesReturn() const { return !list.empty() && list.back().kind != own; }
    bool mayStartRun() const { return spareCalls - owesReturn() >= 2; }
  };

  static bool isAllOnTexelCentres(const Vertex* first, int quads, const Filled& texels) {
    for (int quad = 0; quad < quads; ++quad) {
      if (!isOnTexelCentres(first + quad * 4, texels.width, texels.height)) return false;
    }
    return true;
  }

  // Drawn as the batch's own quads are, but from the nearest texel where that reads the same: by the run
  // before, which costs no call, or by one of its own when the quad is large enough to be worth it.
  static Kind plainKind(const Runs& runs, const Vertex* corners, const Filled& texels, bool mayStart) {
    if (runs.own.isNearest || !isOnTexelCentres(corners, texels.width, texels.height)) return runs.own;
    Kind nearest = runs.own;
    nearest.isNearest = true;
    if (!runs.list.empty() && runs.list.back().kind == nearest) return nearest;
    const Bounds pixels = reachOf(corners).pixels;
    return mayStart && runs.mayStartRun() && pixels.width() * pixels.height() >= leastCallArea ? nearest
                                                                                               : runs.own;
  }

  void divide(Runs& runs, const Batch& batch, const Vertex* corners) {
    Filled& texels = filled_.at(batch.texture);
    const Kind plain = plainKind(runs, corners, texels, true);
    if (!runs.own.isBlended || !runs.mayStartRun()) return put(runs, plain, corners, 1);
    const Reach reach = reachOf(corners);
    const Bounds& pixels = reach.pixels;
    const bool isCovering =
        reach.isWhole && pixels.width() >= leastCoveringSide && pixels.height() >= leastCoveringSide;
    // Only the commonest, blended and in colour: each more program costs the driver's compiler memory.
    const bool mayBeSolid = reach.isPoint && corners[0].grey == 0 && corners[2].grey == 0 &&
                            pixels.width() * pixels.height() >= leastCallArea;
    if (!isCovering && !mayBeSolid) return put(runs, plain, corners, 1);
    const TexelBox box = texelsOf(reach.uv, texels.width, texels.height);
    const Read read = readOf(batch.texture, texels, box);
    const std::optional<Cut> cut = isCovering && !read.isOpaque() ? cutMiddle(corners, box, read.opaqueInset,
                                                                              texels.width, texels.height)
                                                                  : std::nullopt;
    const bool isCentred = isOnTexelCentres(corners, texels.width, texels.height);
    if (cut) {
      // The frame's pieces start no run: the middle's and the return after it may be all that is left.
      for (const Corners& piece : cut->frame)
        put(runs, plainKind(runs, piece.data(), texels, false), piece.data(), 1);
      return put(runs, {false, false, isCentred}, cut->middle.data(), 1);
    }
    if (isCovering && read.isOpaque()) return put(runs, {false, false, isCentred}, corners, 1);
    if (mayBeSolid && read.isWhite) return put(runs, {true, true}, corners, 1);
    put(runs, plain, corners, 1);
  }

  // Onto the last run when it is of that kind.
  void put(Runs& runs, Kind kind, const Vertex* corners, int quads) {
    const bool isNew = runs.list.empty() || runs.list.back().kind != kind ||
                       runs.list.back().quadCount + quads > Batch::maxQuads;
    if (isNew) {
      runs.spareCalls -= !runs.list.empty();
      runs.list.push_back({static_cast<int>(vertices_.size() / 4), 0, kind});
    }
    const size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), corners, corners + quads * size_t{4});
    Run& run = runs.list.back();
    run.quadCount += quads;
    run.isGreyed = run.isGreyed || std::any_of(vertices_.begin() + first, vertices_.end(),
                                               [](const Vertex& vertex) { return vertex.grey > 0; });
  }

  Read readOf(TextureId texture, Filled& texels, const TexelBox& box) {
    const auto [known, isNew] = texels.reads.try_emplace(box);
    if (isNew) known->second = readBack(texture, box);
    return known->second;
  }

  // A strip at a time, so that a large picture needs no copy of its own.
  Read readBack(TextureId texture, const TexelBox& box) {
    constexpr int stripTexels = 1 << 14;
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (!copyFramebuffer_) glGenFramebuffers(1, &copyFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const int width = box.xMax - box.xMin + 1, height = box.yMax - box.yMin + 1;
    Bitmap strip(width, std::max(1, stripTexels / width));
    Read read;
    for (int top = 0; top < height; top += strip.height) {
      const int rows = std::min(strip.height, height - top);
      glReadPixels(box.xMin, box.yMin + top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
      for (int y = top; y < top + rows; ++y) {
        for (int x = 0; x < width; ++x) {
          const Pixel pixel = strip.pixels[(y - top) * size_t(width) + x];
          read.isWhite = read.isWhite && pixel.r == 255 && pixel.g == 255 && pixel.b == 255 && pixel.a == 255;
          if (pixel.a != 255)
            read.opaqueInset =
                std::max(read.opaqueInset, std::min({x, width - 1 - x, y, height - 1 - y}) + 1);
        }
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    return read;
  }

  // What was read of a part that is written again.
  static void forget(Filled& texels, int x, int y, int width, int height) {
    std::erase_if(texels.reads, [&](const auto& read) { return overlaps(read.first, x, y, width, height); });
  }

  // A batch with nothing in grey takes a program without the greying, and a run of one colour one that reads
  // no texture: the same pixels, for less.
  GLuint useProgram(Variant variant, const Masks& masks) {
    GLuint& program = programs_[variant.maskCount][variant.isGreyed][variant.isSolid];
    if (!program) program = buildProgram(variant);
    glUseProgram(program);
    if (masks.count == 0) return program;
    std::vector<float> matrices;
    for (int at = 0; at < masks.count; ++at) {
      const Matrix& m = masks.layers[at].pixelToTexture;
      for (const double cell : {m.a, m.b, 0.0, m.c, m.d, 0.0, m.tx, m.ty, 1.0}) matrices.push_back(cell);
      glActiveTexture(GL_TEXTURE1 + at);
      glBindTexture(GL_TEXTURE_2D, masks.layers[at].texture);
      filter(filled_[masks.layers[at].texture], false);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix3fv(glGetUniformLocation(program, "toMask"), masks.count, GL_FALSE, matrices.data());
    return program;
  }

  // Filtering is the texture's own, shared by every call that reads it.
  static void filter(Filled& texels, bool isNearest) {
    if (texels.isNearest == isNearest) return;
    texels.isNearest = isNearest;
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, name, isNearest ? GL_NEAREST : GL_LINEAR);
  }

  bool isWhollyOpaque(TextureId texture) const {
    const auto filled = filled_.find(texture);
    return filled != filled_.end() && filled->second.height > 0 &&
           filled->second.opaqueRows == filled->second.height;
  }

  static void pointAtQuad(size_t quad) {
    const auto at = [quad](size_t field) {
      return reinterpret_cast<void*>(quad * 4 * sizeof(Vertex) + field);
    };
    glVertexAttribPointer(place, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(grey, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, grey)));
  }

  std::unordered_map<TextureId, Filled> filled_;
  uint64_t writes_ = 0;
  int calls_ = 0;  // of the last drawing
  double pixelsFilled_ = 0;
  Span scissor_;  // as last set, for the count of pixels filled
  Kept kept_;
  Last last_;
  // How long a beginning the window's frames have drawn alike since one of them, and in how many frames after
  // it.
  struct Alike {
    std::string since;
    size_t length = 0;
    int frames = 0;
  } alike_;
  int keptQuad_ = 0;
  std::vector<std::vector<Run>> runs_;  // for each batch of the list being drawn
  std::vector<Vertex> vertices_;        // those of the runs
  bool isBlending_ = true;
  std::array<std::array<std::array<GLuint, 2>, 2>, Masks::capacity + 1> programs_{};
  GLuint copyFramebuffer_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> newGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace render
