#pragma once

#include <string>
#include <utility>
#include <vector>

// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes the entries under exactly the names given, hostile ones too. A repeated name is left out. Pictures,
// compressed already, are stored as they are: deflating them gained little and took the stand-in server
// 15 ms for an art pack.
void writeZip(const std::string& path, const ZipEntries& entries);
