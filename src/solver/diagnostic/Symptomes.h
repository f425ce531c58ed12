#pragma once
// The 28 causes that keep a course from a place (or make the place cost more), shared by the
// place diagnoses of the evaluation (TypeSymptome) and the course diagnosis over the week
// (TypeDiagnostic, the same enumeration), with their sets held in 32 bits (bit n: cause n).

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

enum class TypeSymptome : uint8_t {
    DAucune,
    DOccupe,
    DOccupeVerrouille,
    DOccupeVerrouilleSouple,
    DOccupeProtege,
    DGroupeSature,
    DEspacementCours,
    DIndispoCours,
    DIndispoRessource,
    DVoeuCours,
    DVoeuRessource,
    DMatieresIncompatibles,
    DMaxHeureJourMatiere,
    DMaxHeureHebdoMatiere,
    DDemiPension,
    DJourFerie,
    DMaxHeureJourRessource,
    DMaxHeureHebdoRessource,
    DHorsGrille,
    DSitesHeureTransition,
    DSitesDureeTrajet,
    DSitesNbTransitions,
    DSitesInterdiction,
    DSitesIncoherence,
    DMaxJoursAnnuelsRessource,
    DMaxJoursTravailles,
    DMaxDemiJoursTravailles,
    DPauses,
};
static_assert(sizeof(TypeSymptome) == 1);

using TypeDiagnostic = TypeSymptome;

inline constexpr int32_t NombreSymptomes = 28;

// The name of a cause as written in the code ("DOccupe"); empty beyond the last one.
QString NomSymptome(TypeSymptome ASymptome);

struct TypeSymptomes
{
    uint32_t FBits = 0;

    static constexpr uint32_t Masque = (uint32_t(1) << NombreSymptomes) - 1;

    constexpr TypeSymptomes() = default;
    constexpr explicit TypeSymptomes(uint32_t ABits) : FBits(ABits & Masque) {}
    constexpr TypeSymptomes(std::initializer_list<TypeSymptome> AListe)
    {
        for (TypeSymptome s : AListe)
            Inclure(s);
    }

    constexpr void Inclure(TypeSymptome ASymptome) { FBits |= Bit(ASymptome); }
    constexpr void Exclure(TypeSymptome ASymptome) { FBits &= ~Bit(ASymptome); }
    constexpr bool Contient(TypeSymptome ASymptome) const { return (FBits & Bit(ASymptome)) != 0; }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr bool Rencontre(const TypeSymptomes& AAutre) const { return (FBits & AAutre.FBits) != 0; }

    constexpr TypeSymptomes operator|(const TypeSymptomes& A) const { return TypeSymptomes(FBits | A.FBits); }
    constexpr TypeSymptomes operator&(const TypeSymptomes& A) const { return TypeSymptomes(FBits & A.FBits); }
    constexpr TypeSymptomes& operator|=(const TypeSymptomes& A)
    {
        FBits |= A.FBits;
        return *this;
    }
    friend constexpr bool operator==(const TypeSymptomes&, const TypeSymptomes&) = default;

    // "[DOccupe, DJourFerie]", in the order of the enumeration.
    QString EnChaine() const;

    static constexpr uint32_t Bit(TypeSymptome ASymptome) { return uint32_t(1) << uint32_t(ASymptome); }
};
static_assert(sizeof(TypeSymptomes) == 4);

using TypeDiagnostics = TypeSymptomes;

// The group a cause feeds in a course diagnosis: none (DAucune), cause only (the wishes),
// tolerated (the place stays usable, at a cost), public holiday, blocking.
enum class TypeGroupeDiagnostic : uint8_t { Aucun, CauseSeule, Tolere, Ferie, Bloquant };
TypeGroupeDiagnostic GroupeDiagnostic(TypeDiagnostic ACause);

} // namespace orv
