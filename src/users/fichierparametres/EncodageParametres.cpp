/*
 * Reads the settings file's values one at a time through the formatter, each method handing over a
 * zeroed or empty local for it to fill.
 */
#include "users/fichierparametres/EncodageParametres.h"

#include "core/serialisation/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

bool TLecteurParametres::B()
{
    bool v = false;
    F->ReadBool(v);
    return v;
}

uint32_t TLecteurParametres::C()
{
    uint32_t v = 0;
    F->ReadCardinal(v);
    return v;
}

int32_t TLecteurParametres::I()
{
    int32_t v = 0;
    F->ReadInteger(v);
    return v;
}

uint8_t TLecteurParametres::E(uint32_t ANombre)
{
    const uint32_t v = C();
    // Compared on the full 32 bits, before the narrowing below: 256 with ANombre at 3 is refused
    // instead of becoming 0.
    if (v >= ANombre)
        throw ERangeError(serialisation::MsgErreurLectureFlux());
    return uint8_t(v);
}

uint8_t TLecteurParametres::S()
{
    uint8_t v = 0;
    F->ReadByte(v);
    return v;
}

QString TLecteurParametres::T()
{
    QString v;
    F->ReadString(v);
    return v;
}

TDateTime TLecteurParametres::D()
{
    TDateTime v;
    F->ReadTDateTime(v);
    return v;
}

} // namespace orv
