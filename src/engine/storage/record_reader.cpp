#include "engine/storage/record.h"
#include "engine/storage/record_format.h"

#include <map>

namespace vex {

namespace {

using namespace nrbf;
using MemberValue = decltype(RecordMember::value);

/// Classes within classes. Bounds the recursion that a hostile file can cause.
constexpr int kDeepestNesting = 8;

struct Malformed {};

void Require(bool condition)
{
    if (!condition)
        throw Malformed();
}

/// Reads every object of the stream first, since a reference may point forwards, and then links them into a tree.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest(bytes) {}

    Record Read()
    {
        Require(Code<RecordType>() == RecordType::Header);
        const std::int32_t rootId = Int();
        Int(); // The id of a header object, which only remote calls have.
        Require(Int() == kMajorVersion && Int() == kMinorVersion);
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
            Object(type, 0);

        MemberValue root = Link(rootId, 0);
        Require(std::holds_alternative<Record>(root));
        return std::get<Record>(std::move(root));
    }

private:
    struct LooseObject {
        MemberValue value;
        std::vector<std::pair<size_t, std::int32_t>> references; ///< Member index, and the id of its value.
    };

    std::string_view Take(size_t count)
    {
        Require(count <= rest.size());
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

    template <class Enum>
    Enum Code()
    {
        return static_cast<Enum>(Byte());
    }

    std::int32_t Int()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    /// A count of things that take at least a byte each, so one beyond the input's end is refused before allocating.
    size_t Count()
    {
        const std::int32_t count = Int();
        Require(count >= 0 && static_cast<size_t>(count) <= rest.size());
        return static_cast<size_t>(count);
    }

    std::string_view String()
    {
        size_t length = 0;
        for (int shift = 0; shift < 32; shift += kLengthBits) {
            const std::uint8_t byte = Byte();
            length |= static_cast<size_t>(byte & ~kLengthContinues) << shift;
            if (!(byte & kLengthContinues))
                return Take(length);
        }
        throw Malformed();
    }

    /// The type of the next record that is not a library: any library will do.
    RecordType NextRecord()
    {
        RecordType type = Code<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Code<RecordType>()) {
            Int();
            String();
        }
        return type;
    }

    std::int32_t Object(RecordType type, int depth)
    {
        Require(type == RecordType::ClassWithMembersAndTypes || type == RecordType::ArraySinglePrimitive);
        Require(depth < kDeepestNesting);
        const std::int32_t id = Int();
        LooseObject object = type == RecordType::ArraySinglePrimitive ? LooseObject{Array(), {}} : Class(depth);
        Require(objects.emplace(id, std::move(object)).second);
        return id;
    }

    MemberValue Array()
    {
        const size_t length = Count();
        const auto type = Code<PrimitiveType>();
        if (type == PrimitiveType::Boolean) {
            const std::string_view flags = Take(length);
            return std::vector<bool>(flags.begin(), flags.end());
        }
        Require(type == PrimitiveType::Int32);
        std::vector<std::int32_t> numbers(length);
        for (std::int32_t& number : numbers)
            number = Int();
        return numbers;
    }

    void TypeDetails(BinaryType type)
    {
        switch (type) {
        case BinaryType::Primitive: return Require(Code<PrimitiveType>() == PrimitiveType::Int32);
        case BinaryType::PrimitiveArray: Byte(); return; // The array names its type again.
        case BinaryType::Class:
            String();
            Int();
            return;
        }
        throw Malformed();
    }

    LooseObject Class(int depth)
    {
        Record record{std::string(String()), {}};
        for (size_t count = Count(); count > 0; --count)
            record.members.push_back({std::string(String()), 0});
        const std::string_view types = Take(record.members.size());
        for (const char type : types)
            TypeDetails(static_cast<BinaryType>(type));
        Int(); // The library's id.

        LooseObject object;
        for (size_t index = 0; index < types.size(); ++index) {
            if (static_cast<BinaryType>(types[index]) == BinaryType::Primitive) {
                record.members[index].value = Int();
                continue;
            }
            const RecordType type = NextRecord();
            object.references.emplace_back(index,
                                           type == RecordType::MemberReference ? Int() : Object(type, depth + 1));
        }
        object.value = std::move(record);
        return object;
    }

    /// Each object is handed out once, which rules out cycles and files that multiply when unfolded.
    MemberValue Link(std::int32_t id, int depth)
    {
        auto entry = objects.extract(id);
        Require(entry && depth < kDeepestNesting);
        LooseObject& object = entry.mapped();
        for (const auto& [index, target] : object.references)
            std::get<Record>(object.value).members[index].value = Link(target, depth + 1);
        return std::move(object.value);
    }

    std::string_view rest;
    std::map<std::int32_t, LooseObject> objects;
};

} // namespace

std::optional<Record> DecodeRecord(std::string_view bytes)
{
    try {
        return RecordReader(bytes).Read();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace vex
