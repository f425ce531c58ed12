/*
 * Starts load-test passes on a schedule, acting as both the task and the object it saves.
 * SauvegardePossible decides whether a start may go ahead, and Sauvegarder hands it to the runner.
 * The hold counter ties holds, save points and that decision together, so its changes must stay
 * balanced.
 */
#include "selftest/charge/TacheTestsCharge.h"

#include "runtime/application/Progression.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace orv {

namespace {

constexpr double MinutesParJour = 1440.0;

} // namespace

TTacheTestsCharge::TTacheTestsCharge(TMulticastEventsManager* AGestionnaireEvenements, double APeriodeEnMinutes,
                                     ITesteurDeCharge* AITesteurDeCharge)
    : TTacheSauvegarde(AGestionnaireEvenements, false), FITesteurDeCharge(AITesteurDeCharge)
{
    SetPeriodeEnMinutes(APeriodeEnMinutes);
    SetDateDebut(Now() + GetPeriode().FValeur);
    Ajouter(this);
}

TTacheTestsCharge::~TTacheTestsCharge()
{
    Enlever(this);
}

double TTacheTestsCharge::PeriodeEnMinutes() const
{
    return FPeriode.FValeur * MinutesParJour;
}

void TTacheTestsCharge::SetPeriodeEnMinutes(double AMinutes)
{
    // Periods are stored in days: 60 minutes becomes 60 / 1440, about 0.0417.
    SetPeriode(TypeDuree(AMinutes / MinutesParJour));
}

void TTacheTestsCharge::SetActive(bool Value)
{
    // Without this, a start date that passed while the task was off would already be due.
    if (Value)
        SetDateDebut(Now() + GetPeriode().FValeur);
    TTacheSauvegarde::SetActive(Value);
}

void TTacheTestsCharge::SetMettreEnAttente(bool AValeur)
{
    // A release without a hold is ignored, so the counter does not go below zero.
    if (AValeur)
        ++FMettreEnAttente;
    else if (FMettreEnAttente > 0)
        --FMettreEnAttente;
}

bool TTacheTestsCharge::SauvegardePossible()
{
    return FITesteurDeCharge && FITesteurDeCharge->ExecPossible(false) && GetActive() && !MettreEnAttente();
}

IPtr<IErreur> TTacheTestsCharge::PointDeSauvegardeAutomatique()
{
    if (!MettreEnAttente())
        return {};
    // With one hold the counter drops to 0 and SauvegardePossible can accept; with two it stays at
    // 1 and still refuses.
    --FMettreEnAttente;
    IPtr<IErreur> erreur;
    try {
        erreur = TTacheSauvegarde::PointDeSauvegardeAutomatique();
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        ++FMettreEnAttente;
        throw;
    }
    ++FMettreEnAttente;
    return erreur;
}

IPtr<IProgression> TTacheTestsCharge::IndicateurAttente()
{
    return {};
}

IPtr<IErreur> TTacheTestsCharge::Sauvegarder()
{
    try {
        // The pointer turns null if the window is destroyed during the run, hence the second test
        // before reactivation.
        const QPointer<QWidget> active = QApplication::activeWindow();
        IPtr<IProgression> indicateur;
        if (active) {
            indicateur = IndicateurAttente();
            if (indicateur)
                indicateur->Afficher();
        }
        if (FITesteurDeCharge)
            FITesteurDeCharge->Exec(false, true);
        if (indicateur)
            indicateur->Masquer();
        if (active)
            active->activateWindow();
    } catch (...) {
        // A scheduled run never fails its task: the tests' verdicts say what went wrong.
    }
    return {};
}

} // namespace orv
