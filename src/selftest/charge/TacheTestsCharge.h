#pragma once
// TTacheTestsCharge: the scheduled task that starts a load-test run every period. It is its own
// saved object: when a start falls due the base task calls Sauvegarder, which runs the window's
// pass resuming each list where it stopped. A start is possible only while the runner accepts
// one, the task is active and not on hold; a start that is not possible is tried again every ten
// seconds. Holding (MettreEnAttente) is counted, so that nested holds add up.
// Threads: the user-interface thread (the task's timer fires there).

#include "runtime/application/TachesPlanifiees.h"
#include "selftest/charge/TypeTestsCharge.h"

namespace orv {

struct IProgression;

class TTacheTestsCharge : public TTacheSauvegarde, public virtual ISauvegardable
{
public:
    // The next start is Now + the period; the task is off until switched on.
    TTacheTestsCharge(TMulticastEventsManager* AGestionnaireEvenements, double APeriodeEnMinutes,
                      ITesteurDeCharge* AITesteurDeCharge);
    ~TTacheTestsCharge() override;
    ORV_INTERFACES(TTacheSauvegarde, ISauvegardable)

    // Switching on first sets the next start to Now + the period.
    void SetActive(bool Value) override;
    // Only while on hold: the hold is lowered by one around the base task's save point, so that
    // a start that fell due during the hold runs there.
    IPtr<IErreur> PointDeSauvegardeAutomatique() override;

    // ISauvegardable: one run of the window, resuming; any exception is swallowed.
    IPtr<IErreur> Sauvegarder() override;
    void NotifierEchec(const QString&) override {}

    bool MettreEnAttente() const { return FMettreEnAttente != 0; }
    void SetMettreEnAttente(bool AValeur);
    // The period in minutes.
    double PeriodeEnMinutes() const;
    void SetPeriodeEnMinutes(double AMinutes);

protected:
    bool SauvegardePossible() override;
    // The waiting indicator shown during a scheduled run (none here).
    virtual IPtr<IProgression> IndicateurAttente();

private:
    int32_t FMettreEnAttente = 0;
    ITesteurDeCharge* FITesteurDeCharge;
};

} // namespace orv
