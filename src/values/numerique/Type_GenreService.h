#pragma once
// Teaching services: their kind and the period they cover.

#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace orv {

enum class TypeGenreService : uint8_t { ServiceMatiere, ServiceProf, ServiceClasse, ServiceSalle };

// The period of a teaching service. The setters store what they are given: a period whose end precedes its start is
// kept as it is, the screens decide what to make of it.
struct TypeDateService
{
    TDateTime DateDebutService;
    TDateTime DateFinService;

    void SetDateDebutService(TDateTime ADate) { DateDebutService = ADate; }
    void SetDateFinService(TDateTime ADate) { DateFinService = ADate; }

    static constexpr int TailleImage = 16;
    // The stored record: the start, then the end, each as a little-endian 64-bit float.
    QByteArray Image() const;
    // EReadError when the size is not 16 bytes.
    void DepuisImage(QByteArrayView AImage);

    // The same two stored values.
    friend bool operator==(const TypeDateService& A, const TypeDateService& B)
    {
        return A.DateDebutService.Valeur() == B.DateDebutService.Valeur()
            && A.DateFinService.Valeur() == B.DateFinService.Valeur();
    }
};

// The descriptors of "TypeGenreService" (an enumeration stored in one byte) and of
// "TypeDateService" (a record of two date-times, start first), for generic code.
const TTypeInfo* TypeInfoGenreService();
const TTypeInfo* TypeInfoDateService();

} // namespace orv
