#pragma once

#include <optional>
#include <string>

#include "model/attributes.hpp"
#include "util/value.hpp"

struct BookConfig {
  int bookID = 0;
  std::string name;
  Attribute specialtyID = Attribute::none;
  int star = 0;
  // Gained with each level.
  double aptitude = 0;
  std::string content;
  int64_t studyTime = 0;

  static BookConfig from(const Value& row);
};

// A book as one servant studies it.
struct Book : BookConfig {
  int bookLV = 1;
  int servantID = 0;
  // Only the player's own servants profit from the academy.
  bool isUserServant = false;

  // An id without a row gives the defaults.
  static Book of(int bookID);

  int getHanlinBookLV() const;
  double getAttr(std::optional<int> level = {}) const;
  std::string getBookEffectInfo() const;
  int getBookMaxLV() const;
  // Nothing at the highest level.
  std::optional<int64_t> getBookUpNeedExp() const;
  bool getIsCanUpByExp() const;
};

namespace bookModel {

std::string getName(int bookID);
int getStar(int bookID);
std::string getSpecialtyName(Attribute specialty);
double getBookUpRatio(int star);

}  // namespace bookModel
