#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/active/country/rules/config.hpp"

namespace country {

struct LevelValue {
  double value = 0;
  int64_t price = 0;

  bool operator==(const LevelValue&) const = default;
};
// A level the kind lacks gives {-1, -1}. The member cap includes the base cap unless left out.
LevelValue getLevelNum(const Config& config, int kind, int level, bool withoutBase = false);

struct WelfareTexts {
  std::string fief, member, caption;
};
WelfareTexts getTextActive(const Config& config, int kind);
// The member lines of the levels above 0.
std::vector<std::string> getTextActiveInfo(const Config& config, const std::vector<Welfare>& levels);

struct EdictTexts {
  std::string answer, amount;
};
EdictTexts getText(int edictKind);

// What a fief notice row says its player did.
std::string noticeAction(int kind);
std::string hourChangeDay(double hours);
// One label for every 200 members, at least one.
std::vector<std::string> getSortSection(int64_t members);

enum class Field { name = 1, password = 2, declaration = 3, edict = 4 };
// The accepted text; nothing when refused, and the player has been told why.
std::optional<std::string> checkField(const Config& config, Field field, const std::string& text);

// Positions count from 1.
int selectSliderIndex(int64_t amount, const std::vector<int64_t>& steps);
int64_t addSliderIndex(int position, const std::vector<int64_t>& steps);
int64_t subSliderIndex(int position, const std::vector<int64_t>& steps);

struct Affordable {
  bool isEnough = false;
  std::string shortage;
};
Affordable isCountWeal(int edictKind, int64_t amount);

// The last row of the kind; running past its end counts as awaiting the monarch.
std::pair<EdictPhase, std::optional<EdictState>> getEventStatus(const std::vector<EdictState>& rows, int kind,
                                                                int64_t now);

}  // namespace country
