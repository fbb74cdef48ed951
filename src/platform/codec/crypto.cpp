/*
 * Wraps OpenSSL's EVP functions so that keys, messages and results are plain byte strings. Both
 * AES directions share `aes`, and signing and deriving a public key share `privateKeyFrom`. No
 * state is kept between calls, and the OpenSSL objects belong to smart pointers, so early returns
 * release them. The ciphers and the Base64 decoder report failure with an empty optional, the key
 * functions with an empty string or false.
 */
#include "platform/codec/crypto.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace crypto {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* in(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<std::string> aes(std::string_view input, std::string_view key, std::string_view vector,
                               bool isEncrypting) {
  constexpr size_t block = 16;
  // OpenSSL takes bare pointers and would read 16 bytes from each whatever their length, so the
  // sizes have to be checked first.
  if (key.size() != block || vector.size() != block) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  std::string output(input.size() + block, '\0');
  int body = 0, tail = 0;
  // The final step writes behind the `body` bytes of the update. When decrypting, it fails for
  // input that is not whole blocks or whose padding is malformed.
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, in(key), in(vector), isEncrypting) ||
      !EVP_CipherUpdate(cipher.get(), out(output), &body, in(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), out(output) + body, &tail)) {
    return std::nullopt;
  }
  // Cuts off the unused room; after decryption the padding is gone as well, so the result is
  // shorter than the input.
  output.resize(body + tail);
  return output;
}

// A length other than 32 bytes makes OpenSSL return null, so callers test the key before using it.
Key privateKeyFrom(std::string_view bytes) {
  return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, in(bytes), bytes.size()), EVP_PKEY_free};
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
  unsigned char digest[16] = {};
  EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr);
  // Two lower-case digits a byte, with leading zeros kept, so the text has 32 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string toBase64(std::string_view bytes) {
  // The extra byte is for the terminating zero that `EVP_EncodeBlock` writes; the resize removes
  // it. 5 bytes need 8 characters, so 9 are reserved.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(out(text), in(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(out(bytes), in(text), static_cast<int>(text.size()));
  // `EVP_DecodeBlock` counts padding as decoded zero bytes, so they are taken off here: "TQ=="
  // decodes to 3 bytes, of which 1 is real.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Malformed text gives a count of -1, which is below even a padding of 0, so this one test
  // catches it.
  if (count < padding) return std::nullopt;
  bytes.resize(count - padding);
  return bytes;
}

std::optional<std::string> aesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
  return aes(plain, key, vector, true);
}

std::optional<std::string> aesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view vector) {
  return aes(cipher, key, vector, false);
}

std::string publicKeyOf(std::string_view privateKey) {
  const Key key = privateKeyFrom(privateKey);
  std::string bytes(32, '\0');
  size_t size = bytes.size();
  return key && EVP_PKEY_get_raw_public_key(key.get(), out(bytes), &size) == 1 ? bytes : "";
}

std::string sign(std::string_view message, std::string_view privateKey) {
  const Key key = privateKeyFrom(privateKey);
  const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string signature(64, '\0');
  size_t size = signature.size();
  // Ed25519 does its own hashing, so no digest is named and the message is signed in a single
  // call, not in pieces. The signature is 64 bytes long.
  const bool isSigned = key && EVP_DigestSignInit(digest.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                        EVP_DigestSign(digest.get(), out(signature), &size, in(message), message.size()) == 1;
  return isSigned ? signature : "";
}

bool verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
  const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, in(publicKey), publicKey.size()),
                EVP_PKEY_free);
  const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // OpenSSL answers 0 for a signature that does not match and may answer a negative number for
  // other errors, so both calls are compared with 1 instead of being read as true or false.
  return key && EVP_DigestVerifyInit(digest.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(digest.get(), in(signature), signature.size(), in(message), message.size()) == 1;
}

std::string randomBytes(size_t count) {
  std::string bytes(count, '\0');
  RAND_bytes(out(bytes), static_cast<int>(count));
  return bytes;
}

}  // namespace crypto
