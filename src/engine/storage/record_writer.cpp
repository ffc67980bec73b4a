/*
 * Turns a tree of records into bytes from front to back, without going back to patch anything.
 * Class writes numbers in place, but gives each array or nested record an id and queues it; Write
 * then drains the queue, and a nested record drained from it may queue more. The queue points into
 * the caller's record, which must stay unchanged until Write returns. Write moves the bytes out
 * and the ids run on, so each record needs a new writer.
 */
#include "engine/storage/record.h"
#include "engine/storage/record_format.h"

#include <deque>

namespace vex {

namespace {

using namespace nrbf;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;

class RecordWriter {
public:
    std::string Write(const Record& root, std::string_view libraryName)
    {
        Code(RecordType::Header);
        for (const std::int32_t field : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion})
            Int(field);
        Code(RecordType::BinaryLibrary);
        Int(kLibraryId);
        String(libraryName);
        Class(root, kRootId);
        // Objects come out in the order of their ids. If the root holds a record and then an
        // array, these get 3 and 4, and an array inside that record gets 5 and is written last.
        for (; !referenced.empty(); referenced.pop_front())
            Referenced(*referenced.front().member, referenced.front().id);
        Code(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    struct Reference {
        const RecordMember* member;
        std::int32_t id;
    };

    // Keeps just the low eight bits, which Int and String rely on when they pass wider numbers.
    void Code(auto code) { bytes.push_back(static_cast<char>(code)); }

    void Int(std::integral auto value)
    {
        // Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8)
            Code(static_cast<std::uint32_t>(value) >> shift);
    }

    void String(std::string_view text)
    {
        size_t length = text.size();
        // A length of 300 gives the bytes 172 (its low seven bits, 44, plus the top bit) and 2. An
        // empty text gives a single 0.
        for (; length >= kLengthContinues; length >>= kLengthBits)
            Code(length | kLengthContinues);
        Code(length);
        bytes += text;
    }

    static BinaryType BinaryTypeOf(const RecordMember& member)
    {
        if (std::holds_alternative<std::int32_t>(member.value))
            return BinaryType::Primitive;
        // Both kinds of array share this code; TypeDetails then tells them apart.
        return std::holds_alternative<Record>(member.value) ? BinaryType::Class : BinaryType::PrimitiveArray;
    }

    void TypeDetails(const RecordMember& member)
    {
        if (const auto* record = std::get_if<Record>(&member.value)) {
            String(record->className);
            Int(kLibraryId);
        } else {
            // A plain number comes here too and is described as Int32.
            const bool holdsFlags = std::holds_alternative<std::vector<bool>>(member.value);
            Code(holdsFlags ? PrimitiveType::Boolean : PrimitiveType::Int32);
        }
    }

    /// A number stands in place; anything else is referred to, and written after the objects before it.
    void Value(const RecordMember& member)
    {
        if (const auto* number = std::get_if<std::int32_t>(&member.value))
            return Int(*number);
        Code(RecordType::MemberReference);
        Int(nextId);
        referenced.push_back({&member, nextId++});
    }

    void Class(const Record& record, std::int32_t id)
    {
        Code(RecordType::ClassWithMembersAndTypes);
        Int(id);
        String(record.className);
        Int(record.members.size());
        for (const RecordMember& member : record.members)
            String(member.name);
        // The codes of all members stand together, ahead of any details, because the reader takes
        // them as one block of a byte per member. Merging these loops would break the format.
        for (const RecordMember& member : record.members)
            Code(BinaryTypeOf(member));
        for (const RecordMember& member : record.members)
            TypeDetails(member);
        Int(kLibraryId);
        // Nothing marks which member a value belongs to, so the values must follow the order of
        // the names.
        for (const RecordMember& member : record.members)
            Value(member);
    }

    void ArrayHead(std::int32_t id, size_t length, PrimitiveType type)
    {
        Code(RecordType::ArraySinglePrimitive);
        Int(id);
        Int(length);
        Code(type);
    }

    void Referenced(const RecordMember& member, std::int32_t id)
    {
        if (const auto* flags = std::get_if<std::vector<bool>>(&member.value)) {
            ArrayHead(id, flags->size(), PrimitiveType::Boolean);
            for (const bool flag : *flags)
                Code(flag);
        } else if (const auto* numbers = std::get_if<std::vector<std::int32_t>>(&member.value)) {
            ArrayHead(id, numbers->size(), PrimitiveType::Int32);
            for (const std::int32_t number : *numbers)
                Int(number);
        } else {
            Class(std::get<Record>(member.value), id);
        }
    }

    std::string bytes;
    std::deque<Reference> referenced;
    // The root and the library have taken 1 and 2.
    std::int32_t nextId = kLibraryId + 1;
};

} // namespace

std::string EncodeRecord(const Record& root, std::string_view libraryName)
{
    return RecordWriter().Write(root, libraryName);
}

} // namespace vex
