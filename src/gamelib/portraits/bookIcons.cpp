/*
 * Makes the icons of a book and rows of stars. The three icon functions differ only in the folder
 * they pass on, and the two star functions only in where the stars beyond the first row go.
 */
#include "gamelib/portraits/bookIcons.hpp"

#include <algorithm>

#include "model/book.hpp"

namespace bookModel {
namespace {

// The file is named by the specialty, so books that share one share their pictures. Without a size
// the picture keeps its own.
Image specialtyPicture(std::string_view folder, int bookID, std::optional<double> size) {
  const Image image =
      newImage(concat("assets/image/", folder, "/", static_cast<int>(Book::of(bookID).specialtyID), ".png"));
  return size ? image.setSize(*size, *size) : image;
}

void addStars(Node row, int count) {
  for (int at = 0; at < count; ++at)
    row.add(newImage("assets/image/other/star_light.png")).at(20 * at, 0).setScale(0.8);
}

// Ten stars give a row of seven and a rest of three. The total is capped at 100, so the rest is
// one row of at most 93; a count of 0 gives an empty group.
Node starRows(int count, Point restAnchor, Point restAt) {
  constexpr int perRow = 7, mostStars = 100;
  const Node stars = newGroup();
  addStars(stars, std::min(count, perRow));
  if (count <= perRow) return stars;
  const Node rest = newGroup(stars);
  addStars(rest, std::min(count, mostStars) - perRow);
  rest.setAnchor(restAnchor.x, restAnchor.y).at(restAt);
  return stars;
}

}  // namespace

Image createIcon(int bookID, std::optional<double> size) {
  return specialtyPicture("book/icon", bookID, size);
}
Image bookUp(int bookID, std::optional<double> size) {
  return specialtyPicture("servant/bookUp", bookID, size);
}
Image createIconWithBg(int bookID, std::optional<double> size) {
  return specialtyPicture("servant/ability", bookID, size);
}

// x 60 is the middle of the full row, whose stars stand at 0 to 120, so the rest is centred over
// it. `createStarT` lines the rest up at the left instead.
Node createStar(int count) { return starRows(count, {0.5, 0.5}, {60, -20}); }
Node createStarT(int count) { return starRows(count, {0, 0.5}, {-13.5, 20}); }

}  // namespace bookModel
