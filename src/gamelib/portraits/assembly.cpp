/*
 * Builds portrait nodes around a body, either a skeleton or a still picture, and cuts pictures out
 * with a mask. The finished group keeps its inner node in a field, "body" or "picture", so that it
 * can be reached later.
 */
#include "gamelib/portraits/assembly.hpp"

#include "gamelib/media/skeletalRole.hpp"
#include "platform/display/image.hpp"

namespace portraits {

Node imageOrPlaceholder(const std::string& path) {
  return hasPicture(path) ? newImage(path) : newImage(placeholder);
}

Node newGloss() { return newImage("assets/image/props/light_mask.png").at(1, -7); }

Portrait newPortrait(Node body, const Stand& stand) {
  const Node portrait = newGroup();
  // Only a skeleton that is a figure gets a container of the stand's size and the shift to
  // `stand.y`.
  if (body.as<Skeleton>().isFigure()) {
    portrait.add(newContainer(stand.box.width, stand.box.height)).add(body).setY(stand.y);
  } else {
    portrait.add(body);
  }
  portrait.setField("body", body);
  return portrait.as<Portrait>();
}

Portrait newPortrait(bool isBone, const std::string& sprineName, const std::string& stillPath,
                     const Stand& stand) {
  // The still picture steps in both when no skeleton is wanted and when none could be made.
  const Node figure = isBone ? gUI::newSkeletalRole({.sprineName = sprineName}) : Node();
  return newPortrait(figure ? figure : imageOrPlaceholder(stillPath), stand);
}

Node cutOut(Node picture, const Cut& cut) {
  const Node group = newGroup();
  const Node holder = cut.box ? group.add(newContainer(cut.box->width, cut.box->height)) : group;
  holder.add(picture).at(cut.at).setScale(cut.xScale, cut.yScale);
  picture.setMask(concat("assets/image/", cut.mask)).setMaskPose(cut.maskPose);
  group.setField("picture", picture);
  return group;
}

}  // namespace portraits
