/*
 * Answers the course creation by fetching the operations' context or the open base anew at each
 * call, so a change of base or sheet is seen at the next one. The context function must be set
 * before a method that uses it runs, since calling an empty std::function throws; the other two
 * may be empty.
 */
#include "app/mondes/fiche/MondeCreationCoursProgramme.h"

#include "domain/temps/ParametresTemps.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TypeDomaine TMondeCreationCoursProgramme::DomaineAffichage()
{
    return FContexte().Parametres.DomaineAffichage();
}

void TMondeCreationCoursProgramme::DefinirDomaineAffichage(const TypeDomaine& ADomaine)
{
    // Without a callback the request is dropped.
    if (FChangerDomaineAffichage)
        FChangerDomaineAffichage(ADomaine);
}

TypeDomaine TMondeCreationCoursProgramme::DomaineVerrouillage()
{
    // No base, or a base without time parameters, gives DomaineVide.
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    return base != nullptr && base->ParametresTemps() != nullptr ? base->ParametresTemps()->DomaineVerrouillage()
                                                                 : DomaineVide;
}

void TMondeCreationCoursProgramme::Information(const QString& AMessage, const QString& ATitre)
{
    FContexte().Dialogues.Information(AMessage, ATitre);
}

void TMondeCreationCoursProgramme::SelectionnerCoursFicheDansListes()
{
    const TContexteOperationsCours contexte = FContexte();
    if (contexte.Fiche == nullptr)
        return;
    const std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*contexte.Fiche);
    // The set drops duplicates, and the selection is set before the redisplay so that the
    // redisplay shows it.
    contexte.Ecrans.DefinirSelectionListeCours(std::set<uint32_t>(cours.begin(), cours.end()));
    contexte.Ecrans.ReafficherSelectionListe();
}

void TMondeCreationCoursProgramme::ViderSelectionListeCours()
{
    FContexte().Ecrans.DefinirSelectionListeCours({});
}

void TMondeCreationCoursProgramme::RafraichirListePrimaire()
{
    // The primary list alone.
    FContexte().Ecrans.RafraichirAffichageCourant(1, 0, 0, 0);
}

} // namespace orv
