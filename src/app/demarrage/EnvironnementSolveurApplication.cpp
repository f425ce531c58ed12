#include "app/demarrage/EnvironnementSolveurApplication.h"

#include "runtime/application/ApplicationCommuneSarvex.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace orv {

namespace {

// The settings of the program's open base, which the solver runs on; none between bases.
std::optional<TypeParametresSolveurUtilisateur> ParametresSolveurBaseOuverte()
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    return base ? ParametresSolveurUtilisateur(*base, false) : std::nullopt;
}

} // namespace

bool TEnvironnementSolveurApplication::ChangeModeExclusif(bool AOn)
{
    return FApplication.ChangeModeExclusif(AOn, TypeActionExclusive::AE_ChangementManuelMode, false, QString(), true);
}

bool TEnvironnementSolveurApplication::FractionnerCoursFixes()
{
    const auto p = ParametresSolveurBaseOuverte();
    return p ? p->FractionnerCoursFixes : TEnvironnementSolveurParDefaut::FractionnerCoursFixes();
}

bool TEnvironnementSolveurApplication::PlacementSurJourFerie()
{
    const auto p = ParametresSolveurBaseOuverte();
    return p ? p->PlacementSurJourFerie : TEnvironnementSolveurParDefaut::PlacementSurJourFerie();
}

TypeEnsembleEtatCours TEnvironnementSolveurApplication::EtatsOuLeVerrouillageEstActif()
{
    const auto p = ParametresSolveurBaseOuverte();
    return p ? p->EtatsOuLeVerrouillageEstActif : TEnvironnementSolveurParDefaut::EtatsOuLeVerrouillageEstActif();
}

TypePonderationsCalculateur TEnvironnementSolveurApplication::PonderationsCalculateur()
{
    const auto p = ParametresSolveurBaseOuverte();
    return p ? p->PonderationsCalculateur : TEnvironnementSolveurParDefaut::PonderationsCalculateur();
}

void TEnvironnementSolveurApplication::TraiterMessagesEnAttente()
{
    // The user's input stays blocked by the operation's waiting box; timers, repaints and
    // posted events are handled by the running loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace orv
