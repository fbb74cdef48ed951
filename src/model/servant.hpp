#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/attributes.hpp"
#include "model/book.hpp"
#include "model/servantSkill.hpp"

// A row [id, level].
struct Leveled {
  int id = 0;
  int level = 0;

  static Leveled from(const Value& row) { return {row[1].asInt(), row[2].asInt()}; }
  bool operator==(const Leveled&) const = default;
};

// A row [specialty, value].
struct SpecialtyValue {
  Attribute specialty = Attribute::none;
  double value = 0;

  static SpecialtyValue from(const Value& row) { return {Attribute(row[1].asInt()), row[2].number()}; }
  bool operator==(const SpecialtyValue&) const = default;
};

// What one level of a halo does.
struct HaloEffect {
  static constexpr int attributeKind = 1, flatMode = 1, percentMode = 2;

  int kind = 0;
  std::vector<Attribute> attributes;
  int mode = 0;
  double value = 0;

  // The row of a fixed halo names one attribute in place of a list.
  static HaloEffect from(const Value& row);
};

struct ServantConfig {
  int servantID = 0;
  std::string name;
  Attribute specialtyID = Attribute::none;
  // The set that he belongs to.
  int servantType = 0;
  int sort = 0;
  int haloNoUpdate = 0;
  bool isBone = false;

  static ServantConfig from(const Value& row);
};

// What an attribute is made of. Only the total is rounded.
struct AttributeParts {
  int64_t total = 0;
  double book = 0, prop = 0, wife = 0, bonus = 0, marriage = 0;
};

struct Servant : ServantConfig {
  bool isLock = true;
  bool isUserServant = false;
  int lv = 1;
  int honorID = 1;
  int64_t exp = 0, bookExp = 0, skillExp = 0;
  // As `getAttr` last computed them.
  Attributes attributes;

  std::vector<Book> books;
  std::map<int, ServantSkill> skills;
  std::vector<Leveled> halos;
  // Prop id to the count used on him.
  std::map<int, int64_t> props;

  int matchWifeID = 0;
  Attributes wifeFlat, wifePercent;
  Attributes wifeBookAdd;
  int64_t wifeBookAddNext = 1;

  int skinID = 0, skinIndex = 0;
  std::vector<int> skins, allSkin;

  // Duels keep these on the fighters they build.
  double totalAttr = 0, critRatio = 0, critAdd = 0;

  std::vector<std::string> tChat{"天下英雄，舍我其谁！"};
  // From 1; 0 before the first line.
  int lastRandomIndex = 0;
  std::string servantInfo = "暂无简介。";

  // Locked, at level 1, as configured. An id without a row gives a nameless servant.
  static Servant of(int servantID, bool isUserServant = false);

  void initBooks(const std::vector<Leveled>& rows);
  void addBook(int bookID, int level = 1);
  void initSkills(const std::vector<Leveled>& rows);
  void initWifeBook(const std::vector<SpecialtyValue>& rows);
  std::vector<Leveled> getBriefBooks() const;

  // Aptitude.
  double getBookAttr(Attribute which) const;
  double getBookTotalAttr() const;
  double getWifeBookAttr(Attribute which) const { return wifeBookAdd[which]; }
  double getWifeBookTotalAttr() const { return wifeBookAdd.sum(); }
  double getWifeBookValue(Attribute which) const;

  // These three also refresh `attributes`.
  AttributeParts getAttr(Attribute which);
  int64_t getTotalAttr();
  double getTotalClanAttr();

  int64_t getSoldier() const { return int64_t{lv} * 5000; }
  // Of the player's own servant of this id.
  int64_t getFightValue() const;
  // 0 without the skill.
  double getCritRatio() const;
  double getCritAdd() const;
  int getMaxLv() const;
  int getBookMaxLV() const;
  bool getIsHadHonorAdd(std::optional<int> type = {}) const;
  void printWifeAdd() const;
};

namespace servantModel {

// Said by a servant without lines of his own.
inline constexpr std::string_view fallbackChat = "大人若有差遣，在下愿效犬马之劳。";

// The power of the player's own servant; the second leaves out the fief's bonus and the rounding.
int64_t getFightValue(int servantID);
double getFightValue_new(int servantID);
void setSkinID(int servantID, int skinID);

enum class SortMode { unsorted = 0, id, totalAttr, aptitude, force, brains, political, charm };
// Highest first, by the attributes as last computed.
std::vector<Servant*> sortServant(std::vector<Servant*> list, SortMode mode);

struct HaloMismatch {
  int haloID = 0;
  int position = 0;
  bool operator==(const HaloMismatch&) const = default;
};
// The first place where the built-in set ratios differ from the server's table.
std::optional<HaloMismatch> checkHaloData();

}  // namespace servantModel
