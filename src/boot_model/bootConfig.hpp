#pragma once

#include <cstdint>
#include <string>

// "boot_config.dt": what one start tells the next about the update tree.
namespace main_proxy {

struct BootConfig {
  bool isDoneUnZip = false;
  std::string fixPackName;  // waits in "fix/" for the next start
  int64_t ver = 0;          // the highest code version that has run here
};

// Read on first use; a file that is missing or damaged is written afresh.
BootConfig& bootConfig();
void saveBootConfig();

// The recorded version only rises.
void setCurVer(int64_t version);
bool isPakVerLessDocVer(int64_t version);

}  // namespace main_proxy
