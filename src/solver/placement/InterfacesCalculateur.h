#pragma once
// The interfaces of the solver's progress windows: whether the user asked to stop the work
// (IInterruptible), and what a long operation reports while it runs — the place-and-arrange
// window (IProgressionOptimiseur), the solver window of the resolution of failures
// (IProgressionSolutionneur, loads in weeks × places) and the automatic placement
// (IProgressionCalculCours). The windows implement them; the solver holds them as counted
// references for the time of one operation.
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"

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

struct IProgressionCalculCours : virtual IInterruptible
{
    ORV_INTERFACE("{83FC84B5-7A3F-4092-8528-2A9650B8AAF1}")
    virtual void AfficherEtatCalcul() = 0;
};

// False for no interface, else its answer.
inline bool InterruptionDemandee(IInterruptible* AInterface)
{
    return AInterface != nullptr && AInterface->Interruption();
}

} // namespace orv
