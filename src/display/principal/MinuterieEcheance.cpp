/*
 * Waits for a stored date with a single-shot QTimer, armed again for each step of the wait. A tick
 * goes through Verifier, which arms the next step while the date is ahead, a short wait while the
 * program is busy, and otherwise calls SurEcheance.
 */
#include "display/principal/MinuterieEcheance.h"
#include "platform/rtl/Possede.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orv {

TMinuterieEcheance::TMinuterieEcheance(TLimitesMinuterie ALimites, THorlogeProc AHorloge, TOccupeProc AOccupe)
    : FLimites(ALimites), FHorloge(std::move(AHorloge)), FOccupe(std::move(AOccupe)), FTimer(FairePossede<QTimer>())
{
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { Verifier(); });
}

TMinuterieEcheance::~TMinuterieEcheance() = default;

void TMinuterieEcheance::Armer(TDateTime AEcheance)
{
    FEcheance = AEcheance;
    // Days become milliseconds, held between 0 and PasMaximalMs: with the default limits, two
    // hours left arm 3600000 and a past date arms 0.
    const double resteMs = std::round((AEcheance.Valeur() - FHorloge().Valeur()) * MSecsPerDay);
    ArmerPas(static_cast<int32_t>(std::clamp<double>(resteMs, 0.0, double(FLimites.PasMaximalMs))));
}

void TMinuterieEcheance::Arreter()
{
    FTimer->stop();
}

bool TMinuterieEcheance::Active() const
{
    return FTimer->isActive();
}

int32_t TMinuterieEcheance::IntervalleCourant() const
{
    return FTimer->isActive() ? FTimer->interval() : 0;
}

void TMinuterieEcheance::ArmerPas(int32_t AMs)
{
    FTimer->start(std::max<int32_t>(AMs, 0));
}

void TMinuterieEcheance::Verifier()
{
    FTimer->stop();
    // Compared in whole milliseconds, as the waits are counted.
    if (std::round((FEcheance.Valeur() - FHorloge().Valeur()) * MSecsPerDay) > 0) {
        Armer(FEcheance);
        return;
    }
    if (FOccupe && FOccupe()) {
        ArmerPas(FLimites.AttenteOccupeMs);
        return;
    }
    // The timer is already stopped, so the callback can call Armer for its next date.
    if (SurEcheance)
        SurEcheance();
}

} // namespace orv
