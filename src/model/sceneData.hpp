#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "util/value.hpp"

// What the screens remember during one login.
struct SceneData {
  struct PropScreen {
    // Title id to its declaration.
    std::map<int, std::string> decl;
  };
  struct OneKeySwitches {
    bool oneKeyRestorePruducing = true, oneKeyProducing = true, oneKeyWife = true, oneKeyFind = true;
    bool oneKeyChild = true, oneKeyPrisoner = true, oneKeyUseProp = true, oneKeyCollege = true;
    bool oneKeyMap = false, oneKeyRestoreAffairs = false;
  };
  struct FindSettings {
    int autoType = -1, autoLuck = -1;
  };

  int roofType = 0;
  // Whether the way back leads home or to the map.
  bool inHome = true;
  // Red dots by position: most are 0 or 1, a few are lists of ids.
  Value isAddRed = Value::record();
  Value mainMission = Value::list();
  // Present while the prop screen is open.
  std::optional<PropScreen> propSceneEnterData;
  // User id and send time of each reported chat message, joined.
  std::set<std::string> tReport;

  std::vector<int> tWelfareID, vipWelfare;
  Value firstFlush = Value::list();
  int64_t rmbBagVipExp = 0, monthOvertime = 0, yearOvertime = 0;
  int vipGet = 0, iShowVipTop = 0, iShowVipTopAdd = 0;

  bool isPlayAnimTime = true, isGetSalary = false, isOpenSetting = true;
  bool isOneWife = false, isOneFind = false, isOnePrisoner = false, isOneTaofa = false;
  double mapScrollX = -1310, homeScrollX = -850;
  int64_t CDKeyCoolTime = 0;
  Value producing = Value::list(), gameNotice = Value::list(), horseRaceRide = Value::list();
  Value map = {{"npc", Value::list()}};
  OneKeySwitches oneKeySwitch;
  FindSettings findData;
};
