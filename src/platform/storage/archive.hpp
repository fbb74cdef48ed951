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
// Extracts on a thread of its own and reports on the loop, in a later turn, once every file is on the disk.
// Under a virtual clock it keeps step instead: it extracts in the next turn, on the loop, so that a walk sees
// the same frames however fast the disk is. A benchmark of what a player sees turns that off.
void extract(const std::string& zipPath, const std::string& folder, Fn<void(const Names&)> onDone);
void setKeepsStep(bool keepsStep);
// Extractions that have not reported yet.
int unreportedCount();

}  // namespace archive
