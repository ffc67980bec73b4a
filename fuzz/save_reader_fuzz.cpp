// The save reader on any bytes: it must not fault, and whatever it accepts must come back the same when written and
// read again.
#include "engine/storage/record.h"
#include "fuzz_target.h"

#include <cstdlib>

namespace {

// Declared ahead because the two overloads call each other when a record holds another record.
bool Same(const vex::Record& a, const vex::Record& b);

bool Same(const vex::RecordMember& a, const vex::RecordMember& b)
{
    // Equal indexes mean both variants hold the same type, so std::get below cannot throw.
    if (a.name != b.name || a.value.index() != b.value.index())
        return false;
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, vex::Record>)
                return Same(value, std::get<vex::Record>(b.value));
            else
                return value == std::get<T>(b.value);
        },
        a.value);
}

// Compares members by position, so the same members in another order count as different.
bool Same(const vex::Record& a, const vex::Record& b)
{
    if (a.className != b.className || a.members.size() != b.members.size())
        return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (!Same(a.members[i], b.members[i]))
            return false;
    return true;
}

} // namespace

// Input that the reader rejects is a normal result. For accepted input the decoded records are
// compared, not the bytes, so the input may be laid out differently from what the writer produces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<vex::Record> record = vex::DecodeRecord({reinterpret_cast<const char*>(data), size});
    if (!record)
        return 0;
    const std::optional<vex::Record> again = vex::DecodeRecord(vex::EncodeRecord(*record, "Vexmoor"));
    if (!again || !Same(*record, *again))
        std::abort();
    return 0;
}

std::vector<std::string> FuzzSeeds()
{
    // Records like the three save files, with every member type.
    const vex::Record guns{
        "GunSave", {{"guns", std::vector<bool>{true, false, true}}, {"ammo", std::vector<std::int32_t>{30, 0, 12}}}};
    const vex::Record bank{"BankSave", {{"money", 1200}}};
    // Holds the bank record as a member, which leads the reader, the writer and the comparison
    // into a nested record.
    const vex::Record nested{"PDealer", {{"owned", std::vector<bool>{false, true}}, {"inner", bank}}};
    return {vex::EncodeRecord(guns, "Vexmoor"), vex::EncodeRecord(bank, "Assembly-CSharp"),
            vex::EncodeRecord(nested, "Vexmoor")};
}
