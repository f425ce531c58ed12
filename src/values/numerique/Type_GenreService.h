#pragma once
// Teaching services: their kind and the period they cover.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace orv {

enum class TypeGenreService : uint8_t { ServiceMatiere, ServiceProf, ServiceClasse, ServiceSalle };

// The period of a teaching service. Dates are days since 30 December 1899, the fraction being the
// time of day. The setters store what they are given: a period whose end precedes its start is
// kept as it is, the screens decide what to make of it.
struct TypeDateService
{
    double DateDebutService = 0;
    double DateFinService = 0;

    void SetDateDebutService(double ADate) { DateDebutService = ADate; }
    void SetDateFinService(double ADate) { DateFinService = ADate; }

    static constexpr int TailleImage = 16;
    // The stored record: the start, then the end, each as a little-endian 64-bit float.
    QByteArray Image() const;
    // EReadError when the size is not 16 bytes.
    void DepuisImage(QByteArrayView AImage);

    friend bool operator==(const TypeDateService&, const TypeDateService&) = default;
};

} // namespace orv
