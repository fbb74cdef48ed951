#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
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

// Splitting draw calls stops at so many: each costs the driver a setup of its own.
constexpr int maxDrawCalls = 40;
// A quad of one colour over at least this many pixels goes in a call of its own that reads no texture: a
// dim over the screen then costs a tenth as much.
constexpr double leastSolidArea = 128 * 128;

// What is known of texels read back: whether they are opaque, and if not, how far in from the box's edges
// the last that is not opaque lies.
struct Read {
  bool isWhite = true;
  int opaqueInset = 0;
  bool isOpaque() const { return opaqueInset == 0; }
};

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
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, name, GL_LINEAR);
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    filled_[texture] = {width, height, 0};
    return texture;
  }

  void upload(TextureId texture, int x, int y, const Bitmap& bitmap) override {
    Filled& filled = filled_[texture];
    // Only rows going up one after the other can make the whole opaque: a strip at a time, or a page.
    const bool goesOn = x == 0 && y == filled.opaqueRows && bitmap.width == filled.width;
    filled.opaqueRows = goesOn && isOpaque(bitmap) ? filled.opaqueRows + bitmap.height : -1;
    forget(filled, x, y, bitmap.width, bitmap.height);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }

  void replace(TextureId texture, const Bitmap& bitmap, bool isOpaque) override {
    filled_[texture] = {bitmap.width, bitmap.height, isOpaque ? bitmap.height : -1};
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
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, x, y, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void destroyTexture(TextureId texture) override {
    filled_.erase(texture);
    glDeleteTextures(1, &texture);
  }

  void drawToWindow(const DrawList& list) override { draw(list, true); }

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
  };
  struct Kind {
    bool isBlended = true, isSolid = false;
    bool operator==(const Kind&) const = default;
  };
  struct Run {
    int firstQuad, quadCount;
    Kind kind;
  };

  // A window's rows run from the bottom up, a bitmap's from the top down.
  void draw(const DrawList& list, bool isFlipped) {
    divideIntoRuns(list);
    glViewport(0, 0, list.width, list.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, list.isOpaque ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    const float down = isFlipped ? -1 : 1;
    for (const Batch& batch : list.batches) {
      glBindTexture(GL_TEXTURE_2D, batch.texture);
      const GLint left = std::lround(batch.scissor.xMin), right = std::lround(batch.scissor.xMax);
      const GLint top = std::lround(batch.scissor.yMin), bottom = std::lround(batch.scissor.yMax);
      glScissor(left, isFlipped ? list.height - bottom : top, right - left, bottom - top);
      for (const Run& run : runs_[&batch - list.batches.data()]) {
        const GLuint program = useProgram({batch.masks.count, batch.isGreyed, run.kind.isSolid}, batch.masks);
        glUniform4f(glGetUniformLocation(program, "view"), 2.0f / list.width, 2 * down / list.height, -1,
                    -down);
        const bool isBlended = run.kind.isBlended;
        if (isBlended != isBlending_) (isBlending_ = isBlended) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        pointAtQuad(run.firstQuad);
        glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
      }
    }
  }

  // Before anything is drawn, since reading a texture back changes the framebuffer.
  void divideIntoRuns(const DrawList& list) {
    vertices_.clear();
    runs_.resize(list.batches.size());
    int spareCalls = maxDrawCalls - static_cast<int>(list.batches.size());
    for (size_t at = 0; at < list.batches.size(); ++at) {
      const Batch& batch = list.batches[at];
      Runs runs{runs_[at], spareCalls};
      runs.list.clear();
      const Vertex* first = &list.vertices[batch.firstQuad * size_t{4}];
      const bool isBlended = !isWhollyOpaque(batch.texture) || !isOpaque(list, batch);
      if (!isBlended || batch.masks.count > 0) {
        put(runs, Kind{isBlended}, first, batch.quadCount);
        continue;
      }
      for (int quad = 0; quad < batch.quadCount; ++quad) divide(runs, batch, first + quad * 4);
    }
  }

  struct Runs {
    std::vector<Run>& list;
    int& spareCalls;  // a run in the middle of another costs two more
    // The call back to the batch's own kind that a run of another kind at the end will need.
    bool owesReturn() const { return !list.empty() && list.back().kind != Kind{}; }
  };

  void divide(Runs& runs, const Batch& batch, const Vertex* corners) {
    const TextureId texture = batch.texture;
    const auto filled = filled_.find(texture);
    if (runs.spareCalls - runs.owesReturn() < 2 || filled == filled_.end()) return put(runs, {}, corners, 1);
    const Reach reach = reachOf(corners);
    const Bounds& pixels = reach.pixels;
    const bool isCovering =
        reach.isWhole && pixels.width() >= leastCoveringSide && pixels.height() >= leastCoveringSide;
    // Only the commonest, blended and in colour: each more program costs the driver's compiler memory.
    const bool mayBeSolid =
        reach.isPoint && !batch.isGreyed && pixels.width() * pixels.height() >= leastSolidArea;
    if (!isCovering && !mayBeSolid) return put(runs, {}, corners, 1);
    Filled& texels = filled->second;
    const TexelBox box = texelsOf(reach.uv, texels.width, texels.height);
    const Read read = readOf(texture, texels, box);
    const std::optional<Cut> cut = isCovering && !read.isOpaque() ? cutMiddle(corners, box, read.opaqueInset,
                                                                              texels.width, texels.height)
                                                                  : std::nullopt;
    const bool isBlended = !isCovering || !read.isOpaque();
    if (!cut) return put(runs, {isBlended, isBlended && mayBeSolid && read.isWhite}, corners, 1);
    for (const Corners& piece : cut->frame) put(runs, {}, piece.data(), 1);
    put(runs, {false}, cut->middle.data(), 1);
  }

  // Onto the last run when it is of that kind.
  void put(Runs& runs, Kind kind, const Vertex* corners, int quads) {
    const bool isNew = runs.list.empty() || runs.list.back().kind != kind ||
                       runs.list.back().quadCount + quads > Batch::maxQuads;
    if (isNew) {
      runs.spareCalls -= !runs.list.empty();
      runs.list.push_back({static_cast<int>(vertices_.size() / 4), 0, kind});
    }
    vertices_.insert(vertices_.end(), corners, corners + quads * size_t{4});
    runs.list.back().quadCount += quads;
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
    }
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix3fv(glGetUniformLocation(program, "toMask"), masks.count, GL_FALSE, matrices.data());
    return program;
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
  std::vector<std::vector<Run>> runs_;  // for each batch of the list being drawn
  std::vector<Vertex> vertices_;        // those of the runs
  bool isBlending_ = true;
  std::array<std::array<std::array<GLuint, 2>, 2>, Masks::capacity + 1> programs_{};
  GLuint copyFramebuffer_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> newGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace render
