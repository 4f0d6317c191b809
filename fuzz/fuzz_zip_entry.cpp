// A ZIP member's name as any bytes. Whatever the check lets through must be
// a name that stays inside the folder it is unpacked into, on every platform.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "services/backup/zip_entry_name.h"

using services::EntryRole;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const services::EntryVerdict verdict = services::classifyEntryName(raw);
    switch (verdict.role) {
    case EntryRole::document:
        if (raw != "data-file.brm") fuzz::fail("a document under another name");
        break;
    case EntryRole::warePicture:
    case EntryRole::customerPicture: {
        const QString& name = verdict.fileName;
        if (name.isEmpty() || name == u"." || name == u"..") fuzz::fail("an empty or dot picture name");
        for (const QChar c : name)
            if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) fuzz::fail("a picture name with a separator");
        if (!raw.endsWith(name.toUtf8())) fuzz::fail("a picture name that is not the member's last part");
        break;
    }
    case EntryRole::folder:
        break;
    case EntryRole::skipped:
        if (verdict.reason.isEmpty()) fuzz::fail("a member skipped without a reason");
        break;
    }
    return 0;
}
