#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/servant.hpp"

struct Child;

struct WifeSkill {
  struct Effect {
    int kind = 0;
    int servantID = 0;
    // 1 to 4 one attribute, 5 all, 6 to 11 a pair.
    int selector = 0;
    bool isPercent = false;
    double amountPerLevel = 0;
  };

  int skillID = 0;
  int skillType = 0;
  std::string name;
  // The favour from which it works, unless `unLockTable` names the skills that must be mastered first.
  int64_t favor = 0;
  std::vector<int64_t> unLockTable;
  Effect effectFormat;
  int maxLV = 0;
  int lv = 1;

  static WifeSkill from(const Value& row);
};

struct WifeConfig {
  int wifeID = 0;
  std::string name, info, sIdentity, unLock, bookName;
  bool isBone = false;
  std::vector<WifeSkill> skill;

  static WifeConfig from(const Value& row);
};

struct Wife : WifeConfig {
  bool isLock = true;
  int64_t favor = 1, charm = 1, exp = 0;
  int daySexual = 0;
  int place = 1;
  // The servant whom her skills raise.
  int matchServantID = 0;
  // Keys of the player's `childs`.
  std::vector<int> childs;
  int skinID = 0, skinIndex = 0;
  std::vector<int> skins, allSkin;

  // Locked, as configured. An id without a row gives a nameless wife.
  static Wife of(int wifeID);

  // Each row names its skill by favour or by position.
  void initSkill(const std::vector<Leveled>& rows);
  bool isWorking(const WifeSkill& which) const;
  // Only adds: `userModel::initWifeAdd` rebuilds the bonuses as a whole.
  void callSkill() const;
  void setUnLock();
  void addChild(const Child& child);
  const Value& getPlaceConfig(std::optional<int> placeID = {}) const;
};

namespace wifeModel {

// Of the player's own object.
std::string getWifeName(int wifeID);
int64_t getWifeExp(int wifeID);
void setSkinID(int wifeID, int skinID);

// "亲密度", "魅力值" or "红颜经验" for the sub id of an award; empty for any other.
std::string getValueName(int subID);
// A wife without lines borrows another's.
std::vector<std::string> getAllSpeackText(int wifeID);
std::string getSpaeckText(int wifeID);

}  // namespace wifeModel
