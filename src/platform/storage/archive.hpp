#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/fn.hpp"

// Zip files, by full path. An archive with an absolute or ".." entry name is refused whole.
namespace archive {

// The names of the files inside; nothing for a damaged or refused archive.
using Names = std::optional<std::vector<std::string>>;

Names list(const std::string& zipPath);
std::optional<std::string> readEntry(const std::string& zipPath, const std::string& name);
// Works a few milliseconds a frame, and never reports before it has returned.
void extract(const std::string& zipPath, const std::string& folder, Fn<void(const Names&)> onDone);

}  // namespace archive
