#pragma once

#include "platform/storage/resources.hpp"

// Files as the boot names them. A name that could leave its directory names nothing.
namespace fileTools {

bool doesFileExist(const Resource& file);
// Into the documents directory, making the folders on the way. True also for a target that was left alone.
bool copyFile(const Resource& source, const std::string& target, bool overwrite);
// A file of the documents directory, or a folder with all it holds.
void rmdirOrFile(const std::string& name);

}  // namespace fileTools
