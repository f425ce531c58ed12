#pragma once
// TypeDomaine: the set of weeks of the school year (weeks 1 to 52) in which something takes
// place. It is an 8-byte value read as one little-endian 64-bit integer with week n at bit n;
// the same 8 bytes are used in memory, in stored files and in service calls.
//
// Every operation that combines, compares, counts or scans week sets works on the value ANDed
// with Masque (bits 1 to 52), so that stray bits (bit 0, bits 53 to 63) can never make two
// operations disagree: a set that Egal calls equal to another also has the same weeks, first
// week, N-th week and order. Only the operations that move the raw 8 bytes (the stored form,
// DomaineEnInt64 / Int64EnDomaine, DepuisDomaineHebdomadaire) keep what they are given.

#include "platform/rtl/DateTime.h"
#include "values/numerique/VecteurSemaine.h"

#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace orv {

// A week number of the school year, 1..52.
using TypeIntervalleDomaineHebdomadaire = uint8_t;
// A month of the school year, 1..13 (13 is month 1 one year later).
using TypeIntervalleDomaineMensuel = uint8_t;

// The 7-byte little-endian bitmap of weeks: week n is bit n mod 8 of byte n div 8.
struct TypeDomaineHebdomadaire
{
    std::array<uint8_t, 7> Octets{};

    bool Contient(uint32_t ASemaine) const
    {
        return ASemaine < 56 && (Octets[ASemaine / 8] >> (ASemaine % 8)) & 1u;
    }
    void Inclure(uint32_t ASemaine)
    {
        if (ASemaine < 56)
            Octets[ASemaine / 8] |= uint8_t(1u << (ASemaine % 8));
    }
    bool operator==(const TypeDomaineHebdomadaire&) const = default;
};

// A set of months of the school year in 16 bits, month m at bit m (m = 1..13).
struct TypeDomaineMensuel
{
    uint16_t FBits = 0;

    static constexpr uint16_t Masque = 0x3FFE; // months 1..13

    bool Contient(uint32_t AMois) const { return AMois < 16 && (FBits >> AMois) & 1u; }
    void Inclure(uint32_t AMois)
    {
        if (AMois >= 1 && AMois <= 13)
            FBits |= uint16_t(1u << AMois);
    }
    void Exclure(uint32_t AMois)
    {
        if (AMois < 16)
            FBits &= uint16_t(~(1u << AMois));
    }
    bool EstVide() const { return (FBits & Masque) == 0; }
    // Lowest month present, 0 when none.
    uint32_t PremierMois() const;
    // Highest month present, 0 when none.
    uint32_t DernierMois() const;
    // Number of months present.
    uint32_t NombreMois() const;

    bool operator==(const TypeDomaineMensuel& o) const
    {
        return (FBits & Masque) == (o.FBits & Masque);
    }
};

struct TypeDomaine;
using TDomaineDynArray = std::vector<TypeDomaine>;

struct TypeDomaine
{
    // Raw value: byte k of the stored form is bits 8k..8k+7; byte 7 is the FEmpty byte.
    uint64_t FValeur = 0;

    // Weeks 1 to 52.
    static constexpr uint64_t Masque = 0x001FFFFFFFFFFFFEull;
    static constexpr uint32_t NombreSemainesAnnee = 52;

    constexpr TypeDomaine() = default;
    constexpr explicit TypeDomaine(uint64_t AValeur) : FValeur(AValeur) {}

    // The weeks as stored (bytes 0 to 6) and the spare byte 7.
    TypeDomaineHebdomadaire FSemaines() const;
    uint8_t FEmpty() const { return uint8_t(FValeur >> 56); }

    uint64_t Masquee() const { return FValeur & Masque; }
    bool EstVide() const { return Masquee() == 0; }

    // The bits of weeks ADebut..AFin (any numbers), limited to weeks 1..52.
    static uint64_t BitsIntervalle(uint32_t ADebut, uint32_t AFin);

    static bool Egal(const TypeDomaine& A, const TypeDomaine& B) { return A.Masquee() == B.Masquee(); }
    static bool Different(const TypeDomaine& A, const TypeDomaine& B) { return !Egal(A, B); }
    static TypeDomaine Intersection(const TypeDomaine& A, const TypeDomaine& B)
    {
        return TypeDomaine(A.FValeur & B.FValeur & Masque);
    }
    friend bool operator==(const TypeDomaine& A, const TypeDomaine& B) { return Egal(A, B); }
    friend TypeDomaine operator&(const TypeDomaine& A, const TypeDomaine& B) { return Intersection(A, B); }

    // The 7 bytes as given, FEmpty cleared.
    static TypeDomaine DepuisDomaineHebdomadaire(const TypeDomaineHebdomadaire& S);

    // Adds one week; numbers outside 1..52 are ignored.
    void Ajouter(uint32_t ASemaine);
    // Adds weeks ADebut..AFin, limited to 1..52; nothing when AFin < ADebut.
    void AjouterIntervalle(uint32_t ADebut, uint32_t AFin);

    uint32_t NombreSemaines() const { return uint32_t(std::popcount(Masquee())); }
    // Lowest week present, 0 when none.
    uint32_t PremiereSemaine() const;
    // Highest week present, 0 when none.
    uint32_t DerniereSemaine() const;
    // The N-th week present in ascending order (N from 1); 0 when N is 0 or out of range.
    uint32_t NiemeSemaine(uint32_t N) const;
    // The week numbers present, ascending.
    std::vector<uint32_t> EnTableau() const;
    // The first run of consecutive weeks; AContinu when the set is that run alone.
    // An empty set gives 0, 0, false.
    void PremierIntervalle(uint32_t& ADebut, uint32_t& AFin, bool& AContinu) const;

    // Months of the school year starting on APremiereDate in which weeks of the set start.
    TypeDomaineMensuel MoisCouverts(const TDateTime& APremiereDate) const;
    // Months all of whose weeks are in the set.
    TypeDomaineMensuel MoisComplets(const TDateTime& APremiereDate) const;
    // The weeks of the months given.
    static TypeDomaine DepuisMois(const TypeDomaineMensuel& AMois, const TDateTime& APremiereDate);

    // Bracketed text with runs, such as [1..5,7]; [] for the empty set.
    QString EnChaine() const;
    // Reads a bracketed text; at the first invalid item answers false, keeping the weeks of the
    // items before it.
    bool DepuisChaine(const QString& AChaine);
};

static_assert(sizeof(TypeDomaine) == 8, "a week set is stored as 8 bytes");

inline constexpr TypeDomaine DomaineVide{};
inline constexpr TypeDomaine DomainePlein{TypeDomaine::Masque};

// Weekly vectors over week sets: the vector reads a set's weeks as its raw 64-bit value (it
// masks them to weeks 1..52 itself) and builds its answers back from one.
template <>
struct TraitsSemainesDomaine<TypeDomaine>
{
    static uint64_t Semaines(const TypeDomaine& ADomaine) { return ADomaine.FValeur; }
    static TypeDomaine DepuisSemaines(uint64_t ASemaines) { return TypeDomaine(ASemaines); }
};

// One signed 32-bit value per week 1..52, combined week by week and filtered by a week set.
using TVecteurSemaineInteger = _TEMPLATE_VECTEUR<TypeDomaine>;

} // namespace orv
