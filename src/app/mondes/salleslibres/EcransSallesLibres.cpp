#include "app/mondes/salleslibres/EcransSallesLibres.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TEcransSallesLibres::TEcransSallesLibres(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                         TFonctionListes AListes)
    : FRegistre(ARegistre), FOperations(AOperations), FListes(std::move(AListes))
{
    // Each screen is handed the world of the open base, freed only after the screens made over it.
    TFicRechercheSallesLibres::Enregistrer(FRegistre, [this]() -> IMondeRechercheSallesLibres* { return Monde(); });
}

TEcransSallesLibres::~TEcransSallesLibres()
{
    FRegistre.Retirer(QString::fromLatin1(TFicRechercheSallesLibres::NomClasse));
}

TMondeRechercheSallesLibresProgramme* TEcransSallesLibres::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransSallesLibres::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransSallesLibres::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransSallesLibres::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    IEcransExtraction* listes = FListes ? FListes() : nullptr;
    // The search sheet is made beside the main one: without it there is nothing to search over.
    if (!base || !listes || !FOperations.FicheCours())
        return;
    FMonde = FairePossede<TMondeRechercheSallesLibresProgramme>(TSourcesMondeSallesLibres{*base, FOperations, *listes});
}

} // namespace orv
