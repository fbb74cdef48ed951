#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/servant.hpp"

// What the currency recruit shows of a group: its slots on the poster, its halos and their texts.
namespace recruit {

struct Slot {
  int servantID = 0;
  double x = 0, y = 0;
  std::optional<double> plateX, plateY;  // the name plate's place where it is not the layout's
};

struct GroupLayout {
  std::string name;
  std::vector<Slot> slots;
};
// Only groups 1, 2, 3, 4 and 6 have one.
std::optional<GroupLayout> groupLayout(int group);

struct HaloEntry {
  enum class Type { fixed = 1, upgraded = 2 };

  int haloID = 0;
  int iconID = 0;
  std::string name;
  Type type = Type::fixed;
};
// The fixed halo first, then the servant's own.
std::vector<HaloEntry> haloList(const Servant& servant);

struct HaloText {
  std::string name, effect;
  std::optional<std::string> condition;  // only for a halo of several levels
};
HaloText haloText(const HaloEntry& halo, const std::string& groupName);

// The first character of each part of a name joined by "、"; a name of one part whole.
std::string specialtyText(const std::string& name);

}  // namespace recruit
