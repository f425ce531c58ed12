#include "app/mondes/fiche/MondeCreationCoursProgramme.h"

#include "domain/temps/ParametresTemps.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TypeDomaine TEnvironnementCreationCoursProgramme::DomaineAffichage()
{
    return FContexte().Parametres.DomaineAffichage();
}

void TEnvironnementCreationCoursProgramme::DefinirDomaineAffichage(const TypeDomaine& ADomaine)
{
    if (FChangerDomaineAffichage)
        FChangerDomaineAffichage(ADomaine);
}

TypeDomaine TEnvironnementCreationCoursProgramme::DomaineVerrouillage()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    return base != nullptr && base->ParametresTemps() != nullptr ? base->ParametresTemps()->DomaineVerrouillage()
                                                                 : DomaineVide;
}

void TEnvironnementCreationCoursProgramme::Information(const QString& AMessage, const QString& ATitre)
{
    FContexte().Dialogues.Information(AMessage, ATitre);
}

void TEnvironnementCreationCoursProgramme::SelectionnerCoursFicheDansListes()
{
    const TContexteOperationsCours contexte = FContexte();
    if (contexte.Fiche == nullptr)
        return;
    const std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*contexte.Fiche);
    contexte.Ecrans.DefinirSelectionListeCours(std::set<uint32_t>(cours.begin(), cours.end()));
    contexte.Ecrans.ReafficherSelectionListe();
}

void TEnvironnementCreationCoursProgramme::ViderSelectionListeCours()
{
    FContexte().Ecrans.DefinirSelectionListeCours({});
}

void TEnvironnementCreationCoursProgramme::RafraichirAffichageCourant()
{
    // The primary list alone.
    FContexte().Ecrans.RafraichirAffichageCourant(1, 0, 0, 0);
}

} // namespace orv
