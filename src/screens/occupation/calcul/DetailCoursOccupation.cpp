// The courses behind a cell of the occupancy display and their weeks with the cell's resources,
// for the course-detail window.
#include "screens/occupation/calcul/ModeleOccupation.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationCoursRessource.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <map>

namespace orv {

// Works in two steps: the weeks are gathered by course across the chosen rows, then copied out as
// two parallel lists. Resource 0 stands for all the rows that show a value in the weeks asked.
TModeleOccupation::TDetailCours TModeleOccupation::DetailCours(uint32_t ANumeroRessource,
                                                               const TypeDomaine& ASemaines) const
{
    TDetailCours detail;
    if (!FAffichage || ASemaines.EstVide())
        return detail;
    TBaseXiOV& base = FBase;
    std::map<uint32_t, TypeDomaine> semainesParCours;
    const auto ajouterLigne = [&](const TypeAffOccupation& ALigne) {
        const bool groupe = EstGroupeDeSallesDeLaListe(ALigne.NumeroRessource);
        for (uint32_t cours : ALigne.NumerosCours) {
            TypeCours c;
            // A course number the base doesn't find is skipped, not reported.
            if (!base.XiCours()->TryGet(cours, c))
                continue;
            const bool place = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
            const TypeDomaine d =
                DomaineRessourceDansCours(base, ALigne.NumeroRessource, cours, place, false, groupe) & ASemaines;
            // Tested before the map is touched, so a course with no week in common gets no entry.
            if (d.EstVide())
                continue;
            // A course shared by several rows appears once: weeks 1 and 2 from one row and 2 and 3
            // from another give 1 to 3.
            TypeDomaine& semaines = semainesParCours[cours];
            semaines = UnionDomaines(semaines, d);
        }
    };
    if (ANumeroRessource != 0) {
        if (const TypeAffOccupation* l = FAffichage->GetArticleDeNumeroRessource(ANumeroRessource))
            ajouterLigne(*l);
    } else {
        for (const TypeAffOccupation& l : FAffichage->Lignes()) {
            bool montreUneValeur = false;
            // One rate above 0 within the weeks is enough to keep the row.
            PourChaqueSemaineDe(ASemaines, [&](uint32_t s) { montreUneValeur = montreUneValeur || l.TauxOccupation[s] > 0; });
            if (montreUneValeur)
                ajouterLigne(l);
        }
    }
    // The map yields ascending course numbers, and both lists grow together, so the same index
    // links a course to its weeks.
    for (auto& [cours, semaines] : semainesParCours) {
        detail.Cours.push_back(cours);
        detail.Domaines.push_back(semaines);
    }
    return detail;
}

} // namespace orv
