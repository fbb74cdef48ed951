#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel as std::string.
namespace crypto {

std::string md5Hex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

// AES-128-CBC with PKCS#7 padding; key and vector are 16 bytes.
std::optional<std::string> aesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> aesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

// Ed25519 with raw 32-byte keys. A bad key gives an empty result.
std::string publicKeyOf(std::string_view privateKey);
std::string sign(std::string_view message, std::string_view privateKey);
bool verify(std::string_view message, std::string_view signature, std::string_view publicKey);

std::string randomBytes(size_t count);

}  // namespace crypto
