/*
 * Keeps one record per file: writing encodes the members under the class name and replaces the
 * file atomically, while reading decodes the bytes and passes the record to the caller only if its
 * class matches.
 */
#include "game/core/saves/save_file.h"

#include "engine/storage/storage.h"
#include "services/config/configuration.h"

namespace vex {

std::filesystem::path SaveFile::Path() const
{
    // `+=` appends the name without putting in a separator, as `/` would.
    return std::filesystem::path(PersistentFolder()) += name;
}

bool SaveFile::Write(std::vector<RecordMember> members) const
{
    const Record record{std::string(className), std::move(members)};
    return WriteFileAtomically(Path(), EncodeRecord(record, Config().recordLibrary));
}

LoadResult SaveFile::Read(const std::function<bool(const Record&)>& apply) const
{
    return LoadOrSetAside(Path(), [&](std::string_view bytes) {
        const std::optional<Record> record = DecodeRecord(bytes);
        // The order matters: `apply` runs only on a decoded record of the right class, so it need
        // not check either.
        return record && record->className == className && apply(*record);
    });
}

} // namespace vex
