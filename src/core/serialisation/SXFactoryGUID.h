#pragma once
// New GUIDs as values, braced upper-case text, or 32 upper-case hexadecimal digits of the
// 16-byte memory image (first field as 4 little-endian bytes, then 2 and 2, then the last 8):
// {00112233-4455-6677-8899-AABBCCDDEEFF} gives 33221100554477668899AABBCCDDEEFF.

#include "platform/rtl/Guid.h"

#include <QString>

namespace orv {

class TSXFactoryGUID
{
public:
    TSXFactoryGUID() = delete;

    static TGUID CreateTGUID();
    static QString CreateGUID();
    static QString CreateGUIDHexa();
    // The hexadecimal form of a given GUID.
    static QString GUIDEnHexa(const TGUID& AGuid);
};

} // namespace orv
