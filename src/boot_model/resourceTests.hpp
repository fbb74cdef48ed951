#pragma once

#include <optional>
#include <string>

// Whether the file is shipped or lies in the update tree.
bool IsResExists(const std::string& path);
// Counts the look-up of a shipped file and gives the new count, which starts from 1.
std::optional<int> IsLocalResExists(const std::string& path);
// Logs the shipped files under assets/ that neither test has been asked about.
void LogNoUseRes();
