#pragma once

#include <string>

#include "model/award.hpp"
#include "platform/display/node.hpp"

// The picture of one award. `Award{}` is an empty slot.
namespace gUI {

// Its origin is the centre of the icon.
class AwardIcon : public Handle<AwardIcon> {
 public:
  Node icon() const { return f("icon"); }
  Node txtNum() const { return f("txtNum"); }
  // The plate under a servant's name.
  Node imgBgRect() const { return f("imgBgRect"); }
  Node glow() const { return f("glow"); }

  AwardIcon hideAmount() const;
  AwardIcon addGlow(Millis period = 600ms) const;
  // A tap on a disabled icon passes to what lies beneath.
  AwardIcon setEnabled(bool isEnabled) const;
  bool isEnabled() const;
};

// The empty frame for a kind without art.
Node createIcon(const Award& award = {});
AwardIcon createIconWithNumNotTap(const Award& award);
// A tap opens the award's details.
AwardIcon createIconWithNum(const Award& award);

struct PropTapNumOptions {
  double scale = 1;
  double size = 30;
  Color color = Color::hex(0xFFF1DF);
};
// The icon with "×3" to its right, anchored at the centre of both.
Node createPropTapNum(const Award& award, const PropTapNumOptions& options = {});

// For use within a line: fitted to a square, or a name in 40 points where there is no picture.
Node createAwardIcon(const Award& award, double size = 70);
// A resource's small picture, or else the name of the prop.
Node createResIconORpropNam(const Award& award, double fontSize = 24);
// True of a servant's pill, whose name reads "武力属性+2000".
bool nameHoldsAmount(const Award& award);
// Empty for all but resources and props.
std::string getFormatProRessName(const Award& award);

}  // namespace gUI
