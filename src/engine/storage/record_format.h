#pragma once

#include <cstdint>

/// The codes of [MS-NRBF] that the record reader and writer share.
namespace vex::nrbf {

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// A string's length comes seven bits to a byte, lowest first; the top bit says that another byte follows.
constexpr int kLengthBits = 7;
constexpr std::uint8_t kLengthContinues = 1 << kLengthBits;

} // namespace vex::nrbf
