#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/node.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/renderer.hpp"

// Draws the display tree. Until a window gives it a renderer, the first drawing opens a hidden one.
namespace graphics {

// How the canvas lies in a target of so many pixels: whole and centred. What hangs above and below it shows
// on a taller target; the sides are cut.
struct Viewport {
  Viewport(int width, int height);
  int width, height;
  Matrix canvasToPixels;
  Bounds clip;
  // The part of the canvas it shows.
  Bounds sight() const { return canvasToPixels.inverse().apply(clip); }
};

struct Stats {
  int textures = 0;
  size_t textureBytes = 0;
  int batches = 0;          // of the last frame batched
  int drawCalls = 0;        // that the renderer made in its last drawing
  double pixelsFilled = 0;  // by those calls, counted as often as each is reached
};

// `surface` is whatever must outlive the renderer.
void setRenderer(std::unique_ptr<render::Renderer> renderer, std::shared_ptr<void> surface = {});
const render::DrawList& batchScreen(const Viewport& viewport);
void drawScreen(const Viewport& viewport);
render::Bitmap captureScreen();
// The node at its size on the canvas, parts beyond the screen included. A path ending in ".jpg" gives a JPEG.
bool savePicture(Node node, const std::string& path);
void releaseTextures();
// Decoding starts now, on other threads; what the first frame that draws one of them leaves is dropped then,
// and the rest at `dropPrefetched`.
void prefetch(const std::vector<const display::Picture*>& pictures, bool isAnswerAwaited);
void dropPrefetched();
// Rasterizing starts now, on other threads, for a text of that size and outline just laid out.
void prefetchGlyphs(std::u32string_view characters, double size, double outline);
// Each turn of the loop: a sheet shown late goes up a strip at a time.
void advance();
Stats stats();

}  // namespace graphics
