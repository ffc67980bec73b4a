/*
 * Checks that records are written to the expected bytes and read back, and that damaged or absurd
 * streams are refused. The small helpers spell out pieces of a stream, which the tests join as
 * kOpening, then objects, then kEnd. Changing a helper changes the expected bytes of several tests
 * at once.
 */
#include "engine/storage/record.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using namespace std::string_literals;

// The streams are spelt out from the published format, independently of the writer.
std::string Int(std::int32_t value)
{
    // The low byte comes first: -42 becomes D6 FF FF FF.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Text(const std::string& text)
{
    // A single length byte is enough for texts shorter than 128 bytes. Longer ones need the form
    // spelt out in longLibrary.
    return char(text.size()) + text;
}

// The s suffix keeps the zero byte; a plain literal would end before it and add nothing.
const std::string kHeader = "\0"s + Int(1) + Int(-1) + Int(1) + Int(0);
const std::string kOpening = kHeader + "\x0c" + Int(2) + Text("Lib");
const std::string kEnd = "\x0b";

std::string Reference(int id)
{
    return "\x09" + Int(id);
}

/// A class with one member of class type, whose value is to follow.
std::string Box(int id)
{
    return "\x05" + Int(id) + Text("Box") + Int(1) + Text("in") + "\x04" + Text("Hat") + Int(2) + Int(2);
}

std::string Hat(int id)
{
    return "\x05" + Int(id) + Text("Hat") + Int(1) + Text("size") + "\0\x08"s + Int(2) + Int(-42);
}

// flagCount changes only the declared length. Two flags follow whatever it says, so a caller can
// make the stream lie.
std::string Guns(int flagCount = 2)
{
    return kOpening + "\x05" + Int(1) + Text("Guns") + Int(2) + Text("own") + Text("ammo") + "\x07\x07\x01\x08" +
           Int(2) + Reference(3) + Reference(4) + "\x0f" + Int(3) + Int(flagCount) + "\x01\x01\0"s + "\x0f" + Int(4) +
           Int(1) + "\x08" + Int(70000) + kEnd;
}

TEST(Record, ArraysAndNestedClassesMatchThePublishedFormat)
{
    const std::pair<Record, std::string> cases[] = {
        {{"Guns", {{"own", std::vector{true, false}}, {"ammo", std::vector{70000}}}}, Guns()},
        {{"Box", {{"in", Record{"Hat", {{"size", -42}}}}}}, kOpening + Box(1) + Reference(3) + Hat(3) + kEnd},
    };
    for (const auto& [record, bytes] : cases) {
        EXPECT_EQ(EncodeRecord(record, "Lib"), bytes);
        // Encoding the decoded record again shows that reading lost nothing, without comparing the
        // records themselves.
        EXPECT_EQ(EncodeRecord(DecodeRecord(bytes).value(), "Lib"), bytes);
    }
}

TEST(Record, ReadsOtherWritersChoices)
{
    // The length 200 takes two bytes, seven bits at a time from the low end: 72 with the high bit
    // set is C8, then 1 for the remaining 128.
    const std::string longLibrary = "\x0c" + Int(2) + "\xc8\x01" + std::string(200, 'x');
    // The same content in two layouts: the hat ahead of the box that refers back to it, and the
    // hat inside the box under a negative id.
    for (const std::string& objects : {Hat(9) + Box(1) + Reference(9), Box(1) + Hat(-4)}) {
        std::string bytes = kHeader + longLibrary;
        bytes += objects;
        bytes += kEnd;
        const Record box = DecodeRecord(bytes).value();
        EXPECT_EQ(*box.Find<Record>("in")->Find<int>("size"), -42);
        // Asking for the wrong type gives null and no conversion.
        EXPECT_EQ(box.Find<int>("in"), nullptr);
    }
    EXPECT_TRUE(EncodeRecord({"Empty", {}}, std::string(200, 'x')).starts_with(kHeader + longLibrary));
}

TEST(Record, RefusesHostileStreams)
{
    std::string bottomless = kOpening;
    std::string longChain = kOpening;
    // Both streams are 99,999 boxes long. In the first, each box holds the next one directly; in
    // the second, it refers to the next one. A reader that calls itself for each level could run
    // out of stack on either.
    for (int id = 1; id < 100'000; ++id) {
        bottomless += Box(id);
        longChain += Box(id) + Reference(id + 1);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"absurd length", Guns(INT32_MAX)},
        {"negative length", Guns(-1)},
        {"cycle", kOpening + Box(1) + Reference(1) + kEnd},
        {"dangling reference", kOpening + Box(1) + Reference(7) + kEnd},
        {"id used twice", kOpening + Hat(1) + Hat(1) + kEnd},
        {"array as root", kOpening + "\x0f" + Int(1) + Int(0) + "\x01" + kEnd},
        {"unknown record", kOpening + Hat(1) + "\x15" + kEnd},
        {"endless nesting", bottomless},
        {"endless references", longChain + Hat(100'000) + kEnd},
    };
    for (const auto& [fault, bytes] : cases)
        EXPECT_FALSE(DecodeRecord(bytes)) << fault;

    const std::string whole = Guns();
    // Cuts the stream at each point short of its full length, so a reader that runs past the end
    // or accepts a partial record is found.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(DecodeRecord(whole.substr(0, length))) << "cut to " << length;
}

} // namespace
} // namespace vex
