/*
 * Turns an entry into a file. make hands it to the product registered under its style, which
 * writes its own output, or else paints it on a Brush and saves that. paint looks up the style,
 * lets it draw, then adds emoji and label where both the entry and the style provide for them.
 */
#include "art/style.hpp"

#include <stdexcept>

#include "util/stringUtil.hpp"
#include "util/utf8.hpp"

namespace art {
namespace {

void paintLabel(Brush& brush, const Entry& entry, double share, bool isBelowEmoji) {
  std::string label = entry.text("label");
  // Tall, narrow areas get one character per line: 40 by 100 qualifies, as 100 exceeds 64.
  const bool isUpright = entry.height > 1.6 * entry.width && !isBelowEmoji && !entry.has("labelY");
  if (isUpright) label = stringUtil::join(utf8::characters(label), "\n");
  Bounds box = areaOf(entry, shortSide(entry) * (1 - share) / 5);
  if (isBelowEmoji) box = {0, entry.height * 0.7, entry.width, entry.height};
  const double size =
      entry.number("size", isBelowEmoji ? entry.height * 0.26 : std::min(shortSide(entry) * share, 96.0));
  // labelY places the label's centre as a share of the height: 0.25 of 200 moves it from 100 to
  // 50.
  const double shift = entry.has("labelY") ? entry.height * entry.number("labelY", 0.5) - box.centre().y : 0;
  brush.write(label, Matrix::placing({0, shift}).apply(box), size, entry.color("ink", "cream"),
              entry.color("outline", "2e160e"));
}

}  // namespace

Bounds areaOf(const Entry& entry, double inset) {
  return {inset, inset, entry.width - inset, entry.height - inset};
}
Point pointOf(const Entry& entry, double across, double down) {
  return {entry.width * across, entry.height * down};
}
double shortSide(const Entry& entry) { return std::min(entry.width, entry.height); }

void paint(Brush& brush, const Entry& entry) {
  const Style* style = Registered<Style>::find(entry.style);
  if (!style) throw std::runtime_error("unknown style " + entry.style);
  const bool hasEmoji = !entry.text("emoji").empty() && style->emojiShare > 0;
  const bool hasLabel = !entry.text("label").empty() && style->labelShare > 0;
  const bool isFlipped = entry.has("flip") && entry.text("flip") != "no";
  // Mirroring alone would send x below zero; the shift by the width makes it width - x.
  const Matrix facing = isFlipped ? Matrix::placing({entry.width, 0}, 0, -1, 1) : Matrix();
  brush.layer(entry.number("alpha", 1), entry.number("shade", 0), [&] {
    brush.transformed(facing, [&] {
      style->paint(brush, entry);
      const double size = shortSide(entry) * style->emojiShare * (hasLabel ? 0.85 : 1);
      if (hasEmoji) brush.emoji(entry.text("emoji"), pointOf(entry, 0.5, hasLabel ? 0.44 : 0.5), size);
    });
    // Drawn outside the mirrored part so that the text stays readable, yet inside the layer so
    // that alpha and shade apply to it.
    if (hasLabel) paintLabel(brush, entry, style->labelShare, hasEmoji);
  });
}

void make(const Entry& entry, const std::string& folder) {
  const std::string path = folder + "/" + entry.path;
  if (const Product* product = Registered<Product>::find(entry.style)) return product->make(entry, path);
  Brush brush(entry.width, entry.height);
  paint(brush, entry);
  brush.save(path);
}

}  // namespace art
