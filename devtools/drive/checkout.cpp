/*
 * Prefixes names with the source and art directories fixed at compile time.
 */
#include "drive/checkout.hpp"

std::string checkout::sourcePath(const std::string& name) { return SOURCE_DIR "/" + name; }
std::string checkout::artPath(const std::string& name) { return ART_DIR "/" + name; }
