// What a short request's answer goes through: base64, the cipher, gzip and JSON, each from its own byte on.
#include "platform/codec/crypto.hpp"
#include "platform/codec/gzip.hpp"
#include "support.hpp"

namespace {

constexpr std::string_view key = "stand-in-key-016", vector = "stand-in-vec-016";

// JSON that reads must read the same once written out.
void checkJson(std::string_view text) {
  const Value value = Value::fromJson(text);
  if (value.isPresent() && !(Value::fromJson(value.toJson()) == value))
    fuzz::fail("JSON changed on its way back");
}

void checkCodecs(std::string_view bytes) {
  if (crypto::fromBase64(crypto::toBase64(bytes)) != bytes) fuzz::fail("base64 changed the bytes");
  const auto cipher = crypto::aesEncrypt(bytes, key, vector);
  if (!cipher || crypto::aesDecrypt(*cipher, key, vector) != bytes)
    fuzz::fail("the cipher changed the bytes");
  if (gzip::decompress(gzip::compress(bytes)) != bytes) fuzz::fail("gzip changed the bytes");
}

// As the request channel reads an answer: any stage may fail, and then the text is empty.
void decodeAnswer(std::string_view body) {
  const auto cipher = crypto::fromBase64(body);
  const auto plain = crypto::aesDecrypt(cipher.value_or(""), key, vector);
  const auto inflated = gzip::decompress(plain.value_or(""));
  checkJson(inflated.value_or(""));
  if (plain) checkJson(*plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Client client;
  if (size == 0) return 0;
  const std::string_view input = fuzz::bytes(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0: return checkJson(input), 0;
    case 1: return checkJson(gzip::decompress(input).value_or("")), 0;
    case 2: return decodeAnswer(input), 0;
    default: return checkCodecs(input), 0;
  }
}
