#pragma once

#include <string>

#include "util/value.hpp"

// What differs between deployments: hosts, keys and the device that the client believes it runs on.
namespace settings {

const Value& all();
void set(Value values);

}  // namespace settings

namespace device {

struct Info {
  std::string platform;  // "android", "ios" or a desktop's name
  bool isSimulator = false;
  std::string model;
  std::string id;
  std::string systemVersion;
  int androidApiLevel = 0;

  bool isAndroid() const { return platform == "android"; }
  bool isIOS() const { return platform == "ios"; }
};

Info info();

}  // namespace device
