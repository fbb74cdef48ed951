#pragma once

#include "platform/storage/resources.hpp"
#include "util/fn.hpp"

// What changes the update tree, "source/" in the documents directory (docs/updates.md).
namespace main_proxy {

// Takes a genuine pack from the temporary directory for the next start to install.
bool keepFixPack(const std::string& fileName);
// Installs the pack that waits, if any. One that is missing, forged or damaged is dropped.
void loadFixPack(Callback done);
// A package newer than all that ran before starts without their fixes. Scans the tree.
void packVersionAndDocVersion(int64_t packageVersion);

// Replaces the tree with "source.zip" of the documents directory, in two attempts at most.
void unZipSourceZip(Callback done);
// Whether every file that the list adds is in the tree; nothing when the list cannot be read.
std::optional<bool> validateUnZip(const Resource& list);
std::string fileMD5(const Resource& file);

}  // namespace main_proxy
