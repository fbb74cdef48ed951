#pragma once

#include <string>
#include <vector>

#include "platform/display/node.hpp"

namespace common {

inline bool isExist(Node node) { return node.isExist(); }
// Mode 0 empties the group and keeps it.
void cleanGroups(Node group, int mode = 1);
// Every leaf of the tree, from the last to the first. What shows a text is a leaf.
void forEachGroup(Node tree, const Fn<void(Node)>& visit);
inline void setNoReturn(Node node) { node.swallowTouches(); }

std::vector<std::string> split(std::string_view text, std::string_view separator);
bool matchStr(std::string_view text, std::string_view part);
std::vector<std::string> ustring(std::string_view text);
int ulen(std::string_view text);
std::string chineseChangeVertical(std::string_view text);
// One piece of markup for each character shown, for a typing effect.
std::vector<std::string> urichstring(std::string_view markup);

struct WrappedText {
  std::vector<std::string> lines;  // at least one
  double lastWidth = 0;
};
// The first line starts at `x`, and is empty when nothing more fits there.
WrappedText wrapFrom(double x, std::string_view text, double width, double size);
WrappedText uWidthTwo(std::string_view text, double width, double size);
std::vector<std::string> uWidth(std::string_view text, double width, double size);
double uWidthThird(std::string_view text, double width, double size);
// The text, or its first line and "..." when it has more.
std::string firstLine(std::string_view text, double width, double size);

std::string generalGUID();

}  // namespace common
