#pragma once

#include <cstdint>
#include <string>

// What the shared yamen screens ask, beyond `yamen::Model`, of the models of display variants 2 to 4. A model
// of such a variant also inherits its interface; the screens find it with `dynamic_cast`.
namespace yamen {

struct CityName {
  std::string coalition, city;
  int64_t areaType = 0;
  int64_t hp = 0, maxHP = 0;
};

struct PostInfo {
  std::string title;
  int pictureIndex = 0;
};

// The coalition city war.
class CityWarModel {
 public:
  virtual ~CityWarModel() = default;
  virtual CityName getCityName(int dynastyID, int cityID) const = 0;
  virtual PostInfo getPosInfo(int position, int cityID) const = 0;
  // Extra damage for beating a target of that office.
  virtual int64_t getPosSub(int position, bool isChase) const = 0;
};

// The alliance debate knockout.
class DebateModel {
 public:
  virtual ~DebateModel() = default;
  // The score of a full bar for an enemy of that position.
  virtual int64_t bloodOf(int position) const = 0;
  // How long a debate lasts, in whole seconds.
  virtual int64_t debateSeconds() const = 0;
  virtual int64_t curBeganFightTime() const = 0;
};

// The two-camp siege.
class SiegeModel {
 public:
  virtual ~SiegeModel() = default;
  virtual int64_t causedHurt() const = 0;
  virtual int enemyCampID() const = 0;
  virtual std::string getFieldNameByFieldID(int campID) const = 0;
};

}  // namespace yamen
