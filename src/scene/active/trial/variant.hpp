#pragma once

#include <string>

#include "model/switches.hpp"

// The court case runs on one server or across several; the two differ only in these.
namespace trial {

constexpr int localType = 14, areaType = 423;
constexpr int chargePropID = 2986;
constexpr int defaultVoucherID = 2984;

// The event's requests, one set a variant.
struct Codes {
  const char *enter, *details, *rankList, *rankAward, *gradeAward, *promote, *choose, *recover;
};

struct Variant {
  int activeType = localType;
  int bigType = 1;  // of the activity time list
  int missionActivityType = 1;
  int imagePack = 3;  // of the story pictures
  Switch Switches::* noticeSwitch = &Switches::isOpenQintian;

  static Variant of(int activeType);
  bool isArea() const { return activeType == areaType; }
  const Codes& codes() const;
};

}  // namespace trial
