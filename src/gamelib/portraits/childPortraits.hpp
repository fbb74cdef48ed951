#pragma once

#include <string>

#include "platform/display/node.hpp"

namespace childModel {

// What decides a child's picture.
struct Look {
  int64_t princeID = 0;
  bool isQinjia = false;  // an in-law's baby
  int64_t sex = 0;
  int64_t identityID = 0, imageID = 0;
  bool isAdult = false;
  std::string nickName;
  int64_t lv = 0, talentLV = 0;
  int64_t childAttr = 0;  // the attribute total
};

Node createChildBody(const Look& look);
Node createCircleHead(const Look& look);
// For the selection show.
Node createBoxHead(const Look& look);

}  // namespace childModel
