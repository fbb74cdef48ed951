#pragma once

#include <cstdint>
#include <string>

#include "util/fn.hpp"

// Keeps "source/" of the documents directory, whose files replace the shipped ones, and "boot_config.dt".
namespace main_proxy {

// Installs a waiting fix pack, wipes the tree for a package newer than any code that has run, and rescans it.
void settleUpdateTree(int64_t builtInVersion, Callback done);
// The recorded version only ever rises.
void setCurVer(int64_t version);
// Names the pack in "fix/" that the next start installs.
void setFixPackName(const std::string& name);

}  // namespace main_proxy
