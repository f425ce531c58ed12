/*
 * Gathers the lessons to print attendance sheets for, either from the courses of several resources
 * on one date or from one course over a set of weeks. Both paths append to the caller's list and
 * leave its existing entries in place. The date path filters courses first, has the world put them
 * in sheet order, and only then drops those without students.
 */
#include "screens/impression/absences/SeancesDeDate.h"

#include "domain/cours/Cours.h"
#include "platform/rtl/DateTime.h"
#include "screens/impression/absences/MondeImpFeuillePresence.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"
#include "screens/impression/absences/SeancesFeuillePresence.h"

namespace orv {

void AjouterSeancesDeRessources(const IMondeImpFeuillePresence& AMonde, const std::vector<uint32_t>& ARessources,
                                TDateTime ADate, const TOptionsFeuillePresence& AOptions, bool AParEnseignant,
                                std::vector<TSeanceFeuillePresence>& ASeances)
{
    if (ADate.Valeur() > AMonde.DerniereDate().Valeur())
        return;
    const uint32_t semaine = AMonde.SemaineDeDate(ADate);
    // Course number 0 is a placeholder: only the week set of this lesson is used. A week past 55
    // leaves that set empty, so the intersection with the year's weeks is empty too and nothing is
    // added.
    const TSeanceFeuillePresence modele(0, semaine);
    if ((modele.DomaineSeance & AMonde.SemainesAnnee()).EstVide())
        return;
    const int32_t jour = AMonde.JourDeDate(ADate);
    std::vector<uint32_t> retenus;
    for (uint32_t ressource : ARessources) {
        for (uint32_t numero : AMonde.CoursDeRessource(ressource, semaine)) {
            TypeCours cours;
            if (!AMonde.Cours(numero, cours) || !CoursImprimable(cours, AOptions.FCoursAvecAppel))
                continue;
            // CoursDansLeCreneau looks only at the place within a day, so the day must be compared
            // separately; otherwise a Tuesday course would match a Monday date.
            if (AMonde.JourDePlace(cours.Place) != jour || !CoursDansLeCreneau(cours, AOptions))
                continue;
            retenus.push_back(numero);
        }
    }
    if (retenus.empty())
        return;
    // The student test keeps the order just computed, since it only skips entries.
    for (uint32_t numero : AMonde.OrdonnerCours(retenus, AOptions.FTri, AParEnseignant))
        if (AMonde.CoursAEleves(numero, modele.DomaineSeance))
            ASeances.emplace_back(numero, semaine);
}

void AjouterSeancesDuCours(const IMondeImpFeuillePresence& AMonde, uint32_t ANumeroCours, const TypeDomaine& ASemaines,
                           const TOptionsFeuillePresence& AOptions, std::vector<TSeanceFeuillePresence>& ASeances)
{
    TypeCours cours;
    if (!AMonde.Cours(ANumeroCours, cours))
        return;
    for (TSeanceFeuillePresence& s : SeancesDuCours(ANumeroCours, cours, ASemaines, AMonde.SemainesAnnee(), AOptions.FCoursAvecAppel))
        ASeances.push_back(std::move(s));
}

} // namespace orv
