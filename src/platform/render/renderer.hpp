#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/render/bitmap.hpp"

namespace render {

using TextureId = unsigned;

struct Vertex {
  float x, y;  // in pixels of the target
  float u, v;
  Pixel color;  // with alpha 0 it adds light, so additive drawing needs no batch of its own
  float grey;
};

struct Masks {
  static constexpr int capacity = 3;
  struct Layer {
    TextureId texture = 0;
    Matrix pixelToTexture;
    bool operator==(const Layer&) const = default;
  };

  int count = 0;
  std::array<Layer, capacity> layers;
  bool operator==(const Masks&) const = default;
};

// One draw call: a run of quads, four vertices each.
struct Batch {
  static constexpr int maxQuads = 16384;

  TextureId texture = 0;
  Bounds scissor;
  Masks masks;
  bool isGreyed = false;  // whether any of its quads is drawn in grey, which costs every pixel more
  int firstQuad = 0, quadCount = 0;
};

// A batch's quads while a frame is drawn. Those of the last batch go straight to the list; those that join an
// earlier one wait apart, so that joining moves nothing, and go in after its own at the end of the frame.
// What the first quads cover, in pixels: a quad may join an earlier batch only past what it does not overlap.
struct Gathered {
  std::vector<Vertex> joiners;
  std::vector<Bounds> quadCovers;
  Bounds covers;
};

struct DrawList {
  int width = 0, height = 0;
  bool isOpaque = true;  // starts black, else transparent
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  // One for each batch; more are kept, so that a frame reuses the memory of the one before.
  std::vector<Gathered> gathered;
};

// All that the engine asks of a graphics API.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual TextureId createTexture(int width, int height) = 0;
  virtual void upload(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
  // Gives the texture the bitmap's size and pixels, which writes its memory once and not twice. Whether every
  // pixel is opaque is found where the bitmap was made, such as on the thread that decoded it.
  virtual void replace(TextureId texture, const Bitmap& bitmap, bool isOpaque) = 0;
  // Copies `width` by `height` pixels at `from` (x, y) to `to` (toX, toY), on the graphics card.
  virtual void copy(TextureId from, int x, int y, int width, int height, TextureId to, int toX, int toY) = 0;
  virtual void destroyTexture(TextureId texture) = 0;
  virtual void drawToWindow(const DrawList& list) = 0;
  virtual Bitmap drawToBitmap(const DrawList& list) = 0;
  // Draw calls of the last drawing: a batch may take several.
  virtual int callsMade() const { return 0; }
  // Pixels that the calls of the last drawing reached, each as often as reached: what the driver shades,
  // before what it may leave out of its own accord.
  virtual double pixelsFilled() const { return 0; }
};

// Needs a current OpenGL ES context.
std::unique_ptr<Renderer> newGlRenderer();

}  // namespace render
