#pragma once
// The encodings of the settings file, over a formatter: Boolean 1 byte, Cardinal and Integer
// 4 bytes, an enumeration as its 4-byte ordinal (an ordinal outside the type is the formatter's
// range error), a 1-byte set as its byte, strings and dates as the formatter writes them.

#include "core/serialisation/Formatter.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>

namespace orv {

class TEcrivainParametres
{
public:
    explicit TEcrivainParametres(IFormatter* AFormatter) : F(AFormatter) {}
    void B(bool AValeur) { F->WriteBool(AValeur); }
    void C(uint32_t AValeur) { F->WriteCardinal(AValeur); }
    void I(int32_t AValeur) { F->WriteInteger(AValeur); }
    void E(uint8_t AOrdinal) { F->WriteCardinal(AOrdinal); }
    void S(uint8_t AOctet) { F->WriteByte(AOctet); }
    void T(const QString& AValeur) { F->WriteString(AValeur); }
    void D(TDateTime AValeur) { F->WriteTDateTime(AValeur); }
    IFormatter* Formatter() const { return F; }

private:
    IFormatter* F;
};

class TLecteurParametres
{
public:
    explicit TLecteurParametres(IFormatter* AFormatter) : F(AFormatter) {}
    bool B();
    uint32_t C();
    int32_t I();
    // An ordinal below ANombre.
    uint8_t E(uint32_t ANombre);
    uint8_t S();
    QString T();
    TDateTime D();
    IFormatter* Formatter() const { return F; }

private:
    IFormatter* F;
};

} // namespace orv
