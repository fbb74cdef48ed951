#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"

class Value;

// A figure's two files, both JSON; docs/formats.md describes them. Names that refer to nothing are dropped.
namespace skeleton {

struct Pose {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Matrix matrix() const { return Matrix::placing({x, y}, rotation, scaleX, scaleY); }
};

struct Bone {
  std::string name;
  int parent = -1;  // always an earlier bone
  Pose setup;
};

struct Slot {
  std::string name;
  int bone = 0;
  std::string attachment;
  bool isAdditive = false;
};

struct Attachment {
  std::string page;
  Bounds region;
  Pose pose;
};

// By slot and attachment name.
using Skin = std::map<std::pair<int, std::string>, Attachment>;

struct NamedKey {
  double time;
  std::string name;
};

// Straight lines between (time, value) points.
struct Curve {
  std::vector<Point> keys;
  double at(double time) const;
};

struct Animation {
  struct BoneTrack {
    int bone;
    double Pose::* property;
    Curve curve;
  };
  struct SlotTrack {
    int slot;
    Curve alpha;
    std::vector<NamedKey> attachments;
  };

  double duration = 0;
  std::vector<BoneTrack> bones;
  std::vector<SlotTrack> slots;
  std::vector<NamedKey> events;
};

struct Data {
  static Data from(const Value& skeleton, const Value& atlas);

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace skeleton
