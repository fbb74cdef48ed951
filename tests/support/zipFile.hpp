#pragma once

#include <string>
#include <utility>
#include <vector>

// Writes the entries under exactly the names given, hostile ones too.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);
