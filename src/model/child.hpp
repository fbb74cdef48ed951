#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/attributes.hpp"
#include "util/value.hpp"

struct Wife;

enum class Sex : int { unknown = 0, male = 1, female = 2 };

// What a child has in common with the one it married.
struct ChildBase {
  int childID = 0;
  std::string nickName;
  int imageID = 0;
  Sex sex = Sex::unknown;
  int lv = 0;
  int identityID = 0;
  bool isAdult = false;

  Attributes base, propAddValue;
  double propAddPer = 0, princeAddPercent = 0;
  // Results of `countValue`.
  Attributes attributes;
  int64_t princeAddAttr = 0;

  void countValue();
  int64_t getTotalAttr() const { return floorToInteger(attributes.sum()); }
  std::string getIdentityName() const;
};

struct InLaw : ChildBase {
  int64_t marriageTime = 0;
  int64_t requestNameID = 0;
};

struct Child : ChildBase {
  enum class Status : int {
    single = 0,
    requesting = 1,
    requestingPlayer = 2,
    married = 5,
    marriedByRequest = 6,
    singleAgain = 7,
    consort = 8,
  };

  // The mother's wife id.
  int mommy = 0;
  int talentLV = 0;
  int64_t exp = 0;
  int special = 0;
  int trainTimes = 0;
  int64_t trainTime = 0;
  int twinID = 0;
  bool isVisit = false;

  Status status = Status::single;
  int64_t requestID = 0, requestUserID = 0, requestTime = 0;
  // Once married, the name of the in-laws.
  std::string requestName;
  InLaw family;
  int princeID = 0;
  int64_t princeTime = 0;

  static Child from(const Value& row);
  void initData(const Value& row);
  void initFamily(const Value& row);

  bool hasInLaw() const { return status == Status::married || status == Status::marriedByRequest; }
  // A marriage counts once its news is no longer waiting.
  bool getIsMarriage() const;
  // Null when the mother is not configured.
  Wife* getMommy() const;
  std::string getPrinceName() const;
  // Also stores what it finds.
  std::optional<int> calIdentityID(std::optional<int64_t> total = {});
  int getChildImageID() const;
};

struct ChildIdentityConfig {
  int identityID = 0;
  int64_t min = 0, max = 0;

  static ChildIdentityConfig from(const Value& row);
};

// What the married children of one identity give every servant.
struct MarriageBonus {
  enum class Kind : int { none = 0, flat = 1, percent = 2 };

  int identityID = 0;
  std::string identityName;
  int marriedCount = 0;
  Kind kind = Kind::none;
  int reachedTier = 0;
  double tierValue = 0;
  int tierCount = 0;
};

struct ConsortPlace {
  int place = 0;
  std::string_view hall, title;
};

namespace childModel {

// Empty for an unknown identity or place.
std::string getIdentityName(int identityID);
std::string getPrinceName(Sex sex, int identityID, int princeID);
// The six places of daughters, or of sons.
const std::array<ConsortPlace, 6>& princeNameConfig(Sex sex);

std::optional<ChildIdentityConfig> getIdentityConfig(int position);
std::optional<int> calIdentityID(int64_t total);
// The picture variant of an adult; 0 for the plain one.
int getChildImageID(int identityID, int64_t childAttr);
int getMaxLV(int talentLV);
std::optional<int64_t> getNeedExp(int lv);
std::vector<Child*> nonageChild();
std::string spaeckText(int childID);
// Which of the twenty lines and voices is this child's, from 1.
int voiceOf(int childID);

// The children that the server credits with the tiers of one identity.
struct BonusChildren {
  int identityID = 0;
  std::vector<int64_t> childIDs;

  static BonusChildren from(const Value& row) { return {row[1].asInt(), row[2].integers()}; }
};

struct MarriageNews {
  std::vector<int64_t> notice;
  std::optional<std::vector<BonusChildren>> data;
};

// Recounts the marriages and, with the clan hall open, their bonuses.
void getMarriaged(const MarriageNews& news = {});
void setAddition(const std::optional<std::vector<BonusChildren>>& data = {});

}  // namespace childModel
