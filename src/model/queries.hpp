#pragma once

#include "model/config.hpp"
#include "model/userModel.hpp"

// Lists of objects come in id order.
namespace userModel {

std::vector<Servant*> getUnLockServant();
std::map<int, Servant*> getUnLockServantByID();
std::vector<Servant*> getNotExileServants();
std::vector<Servant*> getMax60LvServantList();
int getServant60Num();
std::vector<Servant*> getExistServantByType(int servantType);
std::vector<Wife*> getUnLockWife();
// Owned and not in exile.
std::vector<Wife*> getNotLockWife();
std::vector<Child*> getNotAdultChild(bool namedOnly = false);

int64_t getAttr(Attribute which);
int64_t getChildAttr(Attribute which);
// These also store their result in the record.
int64_t getForce();
int64_t getBrains();
int64_t getPolitical();
int64_t getCharm();
int64_t getInfluence();
int64_t getFavor();
int64_t getFightValue(std::optional<int64_t> soldiers = {}, std::optional<int64_t> force = {});

enum class Producing : int { money = 1, food = 2, soldier = 3, affairs = 4 };
int64_t getProducingCoolTime();
std::optional<int> getProducingMax(Producing kind);
int64_t getProducingNumber(Producing kind);

// Without a level, the player's own.
std::string getOfficeName(std::optional<int> level = {});
std::optional<OfficeConfig> getOfficeCfg(std::optional<int> level = {});
std::optional<OfficeConfig> getNextOfficeCfg(std::optional<int> level = {});
bool getIsCanUp();
std::optional<VipConfig> getVipConfig(std::optional<int> level = {});
int getEnergy();
int getPhysicalMax();
int getVitalityMax(std::optional<int> level = {});
Value getVipMiracle(int vipLV);
std::optional<MapConfig> getCurMapConfig(std::optional<int> stage = {});
std::optional<MapConfig> getPreMapConfig();
bool hasLimitAc(int rankType);

// What the bag lists.
std::vector<Prop*> getExistProps();
std::vector<Prop*> getClothProps();
// The skins held, dressed as props.
std::vector<Prop> getSkinCommon();

struct SkinArchive {
  enum class State { collectable = 1, targetMissing = 2, collected = 3 };
  struct Row {
    int skinIndex = 0;
    SkinType aType = SkinType::none;
    int goalID = 0;
    int sort = 0;
    State state = State::targetMissing;
  };
  bool isRed = false;
  std::vector<Row> rows;
};
SkinArchive getSkinArchiveRed();

// How much of it the player holds.
int64_t getCurNumber(const Award& award);
std::string getFormatName(const Award& award);
bool getRedInfo(int bigType, int smallType);

struct WifeBookUpdate {
  int wifeID = 0;
  std::vector<SpecialtyValue> values;
  int64_t next = 0;

  static WifeBookUpdate from(const Value& row);
};
// Applies the new values and shows their rises.
void getBookSubValue(const std::vector<WifeBookUpdate>& updates);

// Whether the value has reached the threshold of that kind.
bool checkLimit(int kind, int64_t value);

struct FiefBonus {
  int type = 0;
  int level = 0;
  double value = 0;

  static FiefBonus from(const Value& row) { return {row[1].asInt(), row[2].asInt(), row[3].number()}; }
};
struct FiefBonusText {
  std::string label, value;
};
FiefBonusText getActiveTypeTxt(const FiefBonus& bonus);

struct MarkedText {
  bool isMarked = false;
  // Up to the marker.
  std::string text;
  std::string payload;
};
bool isNotShowCoachMsg();
// The payload is the id of the player who asks to be coached.
MarkedText isCoachMsg(std::string_view chat);
MarkedText isOBanquetMsg(std::string_view chat);

}  // namespace userModel
