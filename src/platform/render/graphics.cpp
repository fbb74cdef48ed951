#include "platform/render/graphics.hpp"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "platform/display/object.hpp"
#include "platform/render/canvas.hpp"
#include "platform/window/glSurface.hpp"
#include "util/context.hpp"

namespace graphics {
namespace {

struct Device {
  std::shared_ptr<void> surface;
  std::unique_ptr<render::Renderer> renderer;
  std::optional<render::Textures> textures;
  render::DrawList list;
  double viewScale = 0;  // the screen's last, that glyphs are drawn at
};

Device& device() {
  if (!state<Device>().renderer) {
    const auto surface = std::make_shared<GlSurface>(GlSurface::Kind::hidden);
    setRenderer(render::newGlRenderer(), surface);
  }
  return state<Device>();
}

render::DrawList& batch(const display::Object& object, int width, int height, const Matrix& view,
                        const Bounds& clip, bool isPatient = false) {
  render::DrawList& list = device().list;
  list.width = width;
  list.height = height;
  list.isOpaque = &object == &display::root();
  list.vertices.clear();
  list.batches.clear();
  render::Textures& textures = *device().textures;
  textures.setPatient(isPatient);
  textures.beginFrame();
  render::Canvas(textures, list).drawTree(object, view, clip);
  textures.endFrame();
  return list;
}

}  // namespace

Viewport::Viewport(int width, int height) : width(std::max(width, 1)), height(std::max(height, 1)) {
  const double scale = std::min(this->width / _W, this->height / _H);
  const Point corner{std::round((width - _W * scale) / 2), std::round((height - _H * scale) / 2)};
  canvasToPixels = Matrix::placing(corner, 0, scale, scale);
  clip = Bounds::at(corner.x, 0, _W * scale, height);
}

void setRenderer(std::unique_ptr<render::Renderer> renderer, std::shared_ptr<void> surface) {
  // Pictures pass through buffers of a megabyte and more: files, decoded pixels and the driver's copies of
  // the smaller textures. The allocator would serve those from the heap once one was freed, and the heap
  // keeps its peak; mapped apart, each goes back to the system when it is freed. The driver's buffers of each
  // frame are smaller and stay on the heap: mapping those costs frame time.
  constexpr int separatelyMappedFrom = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, separatelyMappedFrom);
  Device& device = state<Device>();
  device.textures.emplace(*renderer);
  device.renderer = std::move(renderer);
  device.surface = std::move(surface);
}

const render::DrawList& batchScreen(const Viewport& viewport) {
  state<Device>().viewScale = viewport.canvasToPixels.scale();
  return batch(display::root(), viewport.width, viewport.height, viewport.canvasToPixels, viewport.clip);
}

void drawScreen(const Viewport& viewport) { device().renderer->drawToWindow(batchScreen(viewport)); }
render::Bitmap captureScreen() {
  const Viewport viewport(_W, _H);
  return device().renderer->drawToBitmap(
      batch(display::root(), viewport.width, viewport.height, viewport.canvasToPixels, viewport.clip, true));
}

bool savePicture(Node node, const std::string& path) {
  constexpr double maxSide = 4096;
  const Bounds bounds = node.contentBounds();
  const double width = std::ceil(std::min(bounds.width(), maxSide)),
               height = std::ceil(std::min(bounds.height(), maxSide));
  if (width < 1 || height < 1) return false;
  const Matrix view =
      Matrix::placing({-bounds.xMin, -bounds.yMin}) * node.object()->parent()->contentMatrix();
  const auto& list = batch(*node.object(), width, height, view, Bounds::at(0, 0, width, height), true);
  return device().renderer->drawToBitmap(list).save(path);
}

void releaseTextures() {
  if (auto& textures = state<Device>().textures) textures->clear();
}

void prefetch(const std::vector<const display::Picture*>& pictures, bool isAnswerAwaited) {
  if (auto& textures = state<Device>().textures) textures->prefetch(pictures, isAnswerAwaited);
}

void prefetchGlyphs(std::u32string_view characters, double size, double outline) {
  Device& device = state<Device>();
  if (!device.textures || device.viewScale <= 0) return;
  // At the size the screen draws unzoomed text at.
  device.textures->prefetchGlyphs(characters, {size, outline, device.viewScale});
}

void dropPrefetched() {
  if (auto& textures = state<Device>().textures) textures->dropPrefetched();
}

void advance() {
  if (auto& textures = state<Device>().textures) textures->advance();
}

Stats stats() {
  const Device& device = state<Device>();
  if (!device.textures) return {};
  return {device.textures->count(), device.textures->bytes(), static_cast<int>(device.list.batches.size()),
          device.renderer->callsMade(), device.renderer->pixelsFilled()};
}

}  // namespace graphics
