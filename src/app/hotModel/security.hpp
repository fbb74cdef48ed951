#pragma once

#include <optional>
#include <string>

// Files that hold the base64 of a text, by full path.
namespace security {

void saveEncryptedData(std::string_view text, const std::string& path);
std::optional<std::string> loadEncryptedData(const std::string& path);

}  // namespace security
