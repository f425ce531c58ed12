#include "app/demarrage/MondeSallesLibresDemarrage.h"

#include "business/effectifs/OuvertureFermetureBase.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TMondeSallesLibresDemarrage::TMondeSallesLibresDemarrage()
    : FRelais([this]() -> IMondeRechercheSallesLibres* { return FMonde.get(); })
{
    DonnerEvenementOuvertureFermetureBase().Add(
        TNotifOpenCloseBaseXi::De<&TMondeSallesLibresDemarrage::SurOuvertureFermetureBase>(this));
}

TMondeSallesLibresDemarrage::~TMondeSallesLibresDemarrage()
{
    DonnerEvenementOuvertureFermetureBase().Remove(
        TNotifOpenCloseBaseXi::De<&TMondeSallesLibresDemarrage::SurOuvertureFermetureBase>(this));
}

TMondeRechercheSallesLibresProgramme* TMondeSallesLibresDemarrage::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TMondeSallesLibresDemarrage::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    if (AOperation == TypeOperationOuverture::cNotifAvantFermeture && ABase == FBase) {
        FMonde.reset();
        FBase = nullptr;
        FBaseOuverte = false;
        return;
    }
    if (AOperation != TypeOperationOuverture::cNotifApresOuverture || FBaseOuverte)
        return;
    FBase = ABase;
    FBaseOuverte = true;
    Creer();
}

void TMondeSallesLibresDemarrage::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TContexteOperationsCoursProgramme* operations = ContexteOperationsCoursProgramme();
    TContexteFicheProgramme* fiche = ContexteFicheProgramme();
    // The search sheet is made beside the main one: without it there is nothing to search over.
    if (!base || !operations || !fiche || !operations->FicheCours())
        return;
    FMonde = std::make_unique<TMondeRechercheSallesLibresProgramme>(
        TSourcesMondeSallesLibres{*base, *operations, fiche->EcransListes()});
}

} // namespace orv
