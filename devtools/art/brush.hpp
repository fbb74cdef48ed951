#pragma once

#include <string>
#include <vector>

#include "platform/display/color.hpp"
#include "platform/display/geometry.hpp"
#include "util/fn.hpp"

struct _cairo;

namespace art {

// Above 0 towards white, below 0 towards black.
Color shaded(Color color, double by);
Color blended(Color from, Color to, double share);

// A picture being painted. Lay a path, then fill or stroke it as often as needed; the next path replaces it.
class Brush {
 public:
  Brush(double width, double height);
  ~Brush();
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;

  Brush& box(const Bounds& box, double radius = 0);
  Brush& oval(Point centre, double xRadius, double yRadius);
  Brush& circle(Point centre, double radius) { return oval(centre, radius, radius); }
  Brush& line(const std::vector<Point>& points);
  Brush& polygon(const std::vector<Point>& points);
  // A closed outline that rounds every corner; a doubled point stays sharp.
  Brush& blob(const std::vector<Point>& points);

  Brush& fill(Color color);
  // From the top of the path to its bottom, or from its left to its right.
  Brush& fillDown(const std::vector<Color>& stops);
  Brush& fillAcross(const std::vector<Color>& stops);
  Brush& stroke(Color color, double width);
  // A round patch of colours from its centre outwards.
  void glow(Point centre, double radius, const std::vector<Color>& stops);

  // Centred in the box, as large as fits, and no larger than `size`.
  void write(const std::string& text, const Bounds& box, double size, Color color, Color outline);
  void emoji(const std::string& text, Point centre, double size);

  void transformed(const Matrix& matrix, Callback paint);
  // Paints on a layer of its own, then lays that down darkened by `shade` and thinned to `alpha`.
  void layer(double alpha, double shade, Callback paint);
  void clipped(Callback paint);
  void save(const std::string& path) const;

 private:
  Brush& fillGradient(const std::vector<Color>& stops, bool isAcross);

  _cairo* cairo_;
};

}  // namespace art
