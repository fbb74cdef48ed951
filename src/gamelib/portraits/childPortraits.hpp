#pragma once

#include <string>

#include "model/child.hpp"
#include "platform/display/node.hpp"

namespace childModel {

// What decides a child's picture.
struct Look {
  int princeID = 0;
  bool isQinjia = false;  // an in-law's baby
  Sex sex = Sex::unknown;
  int identityID = 0, imageID = 0;
  bool isAdult = false;
  std::string nickName;
  int lv = 0, talentLV = 0;
  int64_t childAttr = 0;  // the attribute total

  static Look of(const Child& child);
  static Look of(const ChildBase& inLaw);
};

Node createChildBody(const Look& look);
Node createCircleHead(const Look& look);
// For the selection show.
Node createBoxHead(const Look& look);

}  // namespace childModel
