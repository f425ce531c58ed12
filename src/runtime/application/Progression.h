#pragma once
// IProgression: what a long operation (loading a base, placing courses, printing) reports its
// progress to: a title, a secondary line, a value between a minimum and a maximum (or an
// endless animation when there is no measure), and an interrupt button the operation polls
// between its steps. The waiting windows implement it; they are counted and go with their last
// reference.
//
//   IPtr<IProgression> p = ...;
//   p->SetValeurMax(n);
//   for (...) { travailler(); p->Progresser(1); if (p->Interruption()) break; }

#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

// One bit each of TSXPatienceOptions.
enum TSXPatienceOption : uint8_t
{
    SXPOAvecInterruption = 1 << 0,       // the interrupt button is shown
    SXPOInfinie = 1 << 1,                // the endless gauge instead of the bar
    SXPODecroissant = 1 << 2,            // the value counts down from the maximum
    SXPOInfoSecondaire = 1 << 3,         // the secondary line is shown
    SXPOActualisationSurTimer = 1 << 4,  // value changes repaint the bar at most every 500 ms
    SXPOPourcentageProgression = 1 << 5, // the bar shows a percentage
    SXPOChiffreProgression = 1 << 6,     // the bar shows a number
    SXPOAfficherRestant = 1 << 7,        // the number shown is what remains
};
using TSXPatienceOptions = uint8_t;

struct IProgression : virtual IInterface
{
    ORV_INTERFACE("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}")

    // True once the interrupt button has been clicked.
    virtual bool Interruption() = 0;
    virtual void SetChangeTitre(const QString& ATexte) = 0;
    virtual void SetTexteInfo(const QString& ATexte) = 0;
    virtual void SetValeur(uint32_t AValeur) = 0;
    virtual void SetValeurMin(uint32_t AValeurMin) = 0;
    virtual void SetValeurMax(uint32_t AValeurMax) = 0;
    // Moves the value by a step (down with SXPODecroissant), held between the bounds.
    virtual void Progresser(uint32_t AVariation) = 0;
    virtual void SetOptions(TSXPatienceOptions AOptions) = 0;
    virtual TSXPatienceOptions GetOptions() = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;

protected:
    ~IProgression() = default;
};

} // namespace orv
