/*
 * Stores one value of varying type together with a tag saying which field holds it. The
 * constructor chosen by overload resolution sets the tag and that field; a reader looks at Kind()
 * first, then calls the matching accessor, since the accessors do not check the tag.
 */
#pragma once
// TVarRec: one argument of Format. Built implicitly from the usual C++ values so that calls read
// Format("%s : %d", {nom, nombre}). The kind remembers the width of integers, because %u and %x
// of a negative 32-bit value write its 32-bit two's complement.

#include <QChar>
#include <QString>

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace orv {

class TVarRec
{
public:
    enum class TKind : uint8_t { Entier32, Cardinal32, Entier64, Cardinal64, Flottant, Chaine, Caractere, Booleen, Pointeur };

    // bool, char and char16_t have their own constructors, so 'a' is a character and not 97;
    // signed char and unsigned char stay integers.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t>)
    TVarRec(T v)
    {
        if constexpr (std::is_signed_v<T>) {
            // Narrower types join the 32-bit kinds: a short of -1 becomes Entier32, with FEntier
            // sign-extended to 64 bits.
            FKind = sizeof(T) <= 4 ? TKind::Entier32 : TKind::Entier64;
            FEntier = static_cast<int64_t>(v);
        } else {
            FKind = sizeof(T) <= 4 ? TKind::Cardinal32 : TKind::Cardinal64;
            FCardinal = static_cast<uint64_t>(v);
        }
    }
    template <std::floating_point T>
    TVarRec(T v) : FKind(TKind::Flottant), FFlottant(static_cast<long double>(v)) {}
    TVarRec(bool v) : FKind(TKind::Booleen), FEntier(v ? 1 : 0) {}
    TVarRec(char c) : FKind(TKind::Caractere), FCaractere(QLatin1Char(c)) {}
    TVarRec(char16_t c) : FKind(TKind::Caractere), FCaractere(c) {}
    TVarRec(QChar c) : FKind(TKind::Caractere), FCaractere(c) {}
    TVarRec(const QString& s) : FKind(TKind::Chaine), FChaine(s) {}
    TVarRec(const char* s) : FKind(TKind::Chaine), FChaine(QString::fromUtf8(s)) {}
    TVarRec(QLatin1StringView s) : FKind(TKind::Chaine), FChaine(s) {}
    // Needed because T* cannot be deduced from nullptr.
    TVarRec(std::nullptr_t) : FKind(TKind::Pointeur), FPointeur(nullptr) {}
    // A const char* prefers the non-template constructor above and is read as text; here only the
    // address is kept, and the pointed object is not owned.
    template <typename T>
    TVarRec(T* p) : FKind(TKind::Pointeur), FPointeur(static_cast<const void*>(p)) {}

    TKind Kind() const { return FKind; }
    bool EstEntier() const
    {
        return FKind == TKind::Entier32 || FKind == TKind::Cardinal32 || FKind == TKind::Entier64 ||
               FKind == TKind::Cardinal64;
    }
    bool EstSigne() const { return FKind == TKind::Entier32 || FKind == TKind::Entier64; }
    int64_t Entier() const { return EstSigne() || FKind == TKind::Booleen ? FEntier : static_cast<int64_t>(FCardinal); }
    // An Entier32 of -1 comes back as 2^64 - 1, so Kind() is needed to know that only the low 32
    // bits count.
    uint64_t Cardinal() const { return EstSigne() ? static_cast<uint64_t>(FEntier) : FCardinal; }
    long double Flottant() const { return FFlottant; }
    const QString& Chaine() const { return FChaine; }
    QChar Caractere() const { return FCaractere; }
    const void* Pointeur() const { return FPointeur; }

private:
    // No default value: each constructor must set it, while the fields below start at zero or
    // empty.
    TKind FKind;
    int64_t FEntier = 0;
    uint64_t FCardinal = 0;
    long double FFlottant = 0;
    QString FChaine;
    QChar FCaractere;
    const void* FPointeur = nullptr;
};

} // namespace orv
