#pragma once

#include <string>

// Where the tools find what they were built from.
namespace checkout {

std::string sourcePath(const std::string& name = "");
std::string artPath(const std::string& name = "");

}  // namespace checkout
