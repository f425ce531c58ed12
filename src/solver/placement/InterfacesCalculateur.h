#pragma once
// The interfaces of the solver's progress windows: whether the user asked to stop the work
// (IInterruptible), and what a long operation reports while it runs — the place-and-arrange
// window (IProgressionOptimiseur), the solver window of the resolution of failures
// (IProgressionSolutionneur, loads in weeks × places) and the automatic placement
// (IProgressionCalculCours: its phases, entered and left with SetEnEtat, and a value per phase).
// The windows implement them; the solver holds them as counted references for the time of one
// operation.
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "domain/enums/EnsembleEnum.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IInterruptible : virtual IInterface
{
    ORV_INTERFACE("{E5A11973-B658-468D-BEAA-4EF885A5FB3D}")
    virtual bool Interruption() = 0;
};

struct IProgressionOptimiseur : virtual IInterruptible
{
    ORV_INTERFACE("{4C74805C-6CD3-44EE-80B6-82DAA49B844E}")
    virtual void SetTexteInfo(const QString& ATexte) = 0;
    virtual void SetValeur(int32_t AValeur) = 0;
    virtual void SetValeurMin(int32_t AValeur) = 0;
    virtual void SetValeurMax(int32_t AValeur) = 0;
    virtual void Progresser(int32_t APas) = 0;
    virtual void EtatModifie() = 0;
};

struct IProgressionSolutionneur : virtual IInterruptible
{
    ORV_INTERFACE("{597C39A2-9BE0-4FD4-86F4-CB7195671AFF}")
    virtual void IndiquerPasse(uint32_t APasse, uint32_t APasseMax) = 0;
    // The initial, remaining, irremediable, processed and pass loads.
    virtual void AfficherEtat(uint32_t ADureeEchecsDepart, uint32_t ADureeEchecs, uint32_t ADureeEchecsIrrem,
                              uint32_t ADureeEchec, uint32_t ADureeEchecsEnCours) = 0;
    virtual void EtatModifie() = 0;
};

// The phases of an automatic placement, as its progress window shows them.
enum class TypeEtatProgressionCalcul : uint8_t {
    epcDebutCalcul,
    epcCalculPlacement,
    epcCalculReevaluation,
    epcCalculOptimisation,
    epcCalculResoluteur,
    epcFinCalcul,
};

// How an automatic placement runs: stop at the first course the resolver cannot place
// (ArretAuPremierEchec, failed courses are not reset first), the resolver in two passes with
// its progress shown (ResoluteurIntegre); the other members are kept for the stored settings.
enum class TypeInfoModeCalcul : uint8_t { Multicalcul, PasAPas, ArretAuPremierEchec, ResoluteurIntegre, NePasReplacerNonExtraits };
using TypeInfosModeCalcul = TEnsembleEnum<TypeInfoModeCalcul, 1>;

struct IProgressionCalculCours : virtual IInterruptible
{
    ORV_INTERFACE("{83FC84B5-7A3F-4092-8528-2A9650B8AAF1}")
    // Step-by-step mode: the course just handled and its non-urgency (the placement never calls it).
    virtual void AttendrePasSuivant(bool ACoursPlace, int32_t ANonUrgence) = 0;
    // Enters (AValeur) or leaves a phase.
    virtual void SetEnEtat(TypeEtatProgressionCalcul AEtat, bool AValeur) = 0;
    // The counters of the courses are to be shown again.
    virtual void AfficherEtatCalcul() = 0;
    // Re-evaluation: the courses left to evaluate; end of the run: the course that stopped it.
    virtual void SetValeur(uint32_t AValeur) = 0;
    virtual void Progresser(int32_t AVariation) = 0;
};

// False for no interface, else its answer.
inline bool InterruptionDemandee(IInterruptible* AInterface)
{
    return AInterface != nullptr && AInterface->Interruption();
}

} // namespace orv
