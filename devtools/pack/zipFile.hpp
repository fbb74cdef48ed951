#pragma once

#include <string>
#include <utility>
#include <vector>

// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes the entries under exactly the names given, hostile ones too. A repeated name is left out.
void writeZip(const std::string& path, const ZipEntries& entries);
