#pragma once

#include <string>

#include "model/switches.hpp"

// The court case runs on one server or across several; the two differ only in these.
namespace trial {

// The two variants, by the activity's number on the wire.
enum class Reach { local = 14, area = 423 };
constexpr int wireOf(Reach reach) { return static_cast<int>(reach); }

constexpr int chargePropID = 2986;
constexpr int defaultVoucherID = 2984;

// The event's requests, one set a variant.
struct Codes {
  const char *enter, *details, *rankList, *rankAward, *gradeAward, *promote, *choose, *recover;
};

struct Variant {
  int activeType = wireOf(Reach::local);
  int timeList = 1;  // of the activity time list
  int missionActivity = 1;
  int imagePack = 3;  // of the story pictures
  Switch Switches::* noticeSwitch = &Switches::isOpenQintian;

  static Variant of(int activeType);
  bool isArea() const { return activeType == wireOf(Reach::area); }
  const Codes& codes() const;
};

}  // namespace trial
