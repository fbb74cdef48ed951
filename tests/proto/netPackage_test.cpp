/*
 * Packs messages into length-prefixed binary packets, cuts a byte stream back into messages, and
 * renames decoded fields by rules. The parse tests feed encode's own packets to a Stream, which
 * keeps the bytes of an unfinished packet between calls and so must be the same object throughout
 * one connection.
 */
#include "proto/netPackage.hpp"

#include "support/gameTest.hpp"

using namespace std::string_literals;
using Packets = GameTest;

TEST_F(Packets, TheHeaderIsBigEndianAndWraps) {
  // The length 0x10 leaves out its own four bytes: 14 bytes of header and 2 of body make 16. The
  // 71 stands twice, as 0x47 in the header and as field 1 of the body.
  EXPECT_EQ(netpkg::encode("KeepProxyAlive", 258, {-1, 10, 2}, {{"ProtoID", 71}}),
            "\0\0\0\x10"
            "\0\0\x01\x02"
            "\0\x47"
            "\xFF\xFF\xFF\xFF"
            "\0\x0A"
            "\0\x02"
            "\x08\x47"s);
  EXPECT_FALSE(netpkg::encode("ChatMessage", 1, {}, {}));
}

TEST_F(Packets, AStreamIsCutWhereverItsChunksEnd) {
  const Value chat{{"info", Value::list({Value{{"UserID", 5000000000}, {"Message", "你好"}}})}};
  const std::string packet = *netpkg::encode("G2C_ChatMessageResponse", 0, {}, chat);
  netpkg::Stream stream;
  // Three bytes are fewer than the length field itself, so they wait in the stream until the next
  // call completes the third packet.
  EXPECT_EQ(stream.parse(packet + packet + packet.substr(0, 3)).size(), 2u);
  // The second packet has length 0x0E, a bare header of 14 bytes without a body. Its id 0x1234
  // yields an entry whose message is absent, so the packet is still counted.
  const auto last = stream.parse(packet.substr(3) + "\0\0\0\x0E\0\0\0\0\x12\x34\0\0\0\0\0\0\0\0"s);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].protoId, 18301);
  EXPECT_EQ(last[0].message["info"][1]["UserID"], 5000000000);
  EXPECT_EQ(last[0].message["info"][1]["Message"], "你好");
  EXPECT_TRUE(last[1].message.isAbsent());
}

TEST_F(Packets, OnlyAnOptionalFieldStaysAbsent) {
  const std::string packet = *netpkg::encode("IChat_Response", 1, {}, {{"config", {{"clientRefresh", 9}}}});
  const Value config = netpkg::Stream().parse(packet).at(0).message["config"];
  EXPECT_EQ(config["LimitOfficeLv"], 0);
  EXPECT_FALSE(config.has("TranslateType"));
}

TEST_F(Packets, AnImpossibleLengthBreaksTheStream) {
  // 0x0D is 13, one less than the 14 header bytes that follow a length, so the 40 bytes behind it
  // cannot help.
  for (const std::string& bytes : {"\0\0\0\x0D"s + std::string(40, '\0'), "\xFF\xFF\xFF\xFF"s}) {
    netpkg::Stream stream;
    EXPECT_TRUE(stream.parse(bytes).empty());
    EXPECT_TRUE(stream.isBroken());
  }
}

TEST_F(Packets, FieldsAreConvertedByTheirRules) {
  // A number renames the key, "json" and "table" parse a string, a type name turns an object into
  // a list by position, and a type name in brackets does so for the elements of a list. So d
  // becomes 3 and "[1,2]" becomes [1, 2], b is renamed but stays a string, and h, which has no
  // rule, passes through.
  const Value rules =
      Value::fromJson(R"({"10001": {"a": "json", "b": 2, "c": "Pair", "d": [3, "table"], "e": [4, "Pair"],
                                          "f": [5, ["Pair"]], "g": ["Pair"]}, "Pair": {"x": 1}})");
  const Value message =
      Value::fromJson(R"({"a": "[7]", "b": "[7]", "c": {"x": 1}, "d": "[1,2]", "e": {"x": 2},
                                            "f": [{"x": 3}], "g": [{"x": 4}], "h": 9})");
  EXPECT_EQ(
      netpkg::convert({.protoId = 10001, .message = message}, rules),
      Value::fromJson(
          R"({"a": [7], "2": "[7]", "c": [1], "3": [1, 2], "4": [2], "5": [[3]], "g": [[4]], "h": 9})"));
}
