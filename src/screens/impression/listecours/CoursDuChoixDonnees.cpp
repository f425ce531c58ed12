/*
 * Turns a data choice into course numbers, either by handing back the user's selection or by
 * filling a temporary list and reading its visible rows, and finds the parent of a child course.
 */
#include "screens/impression/listecours/CoursDuChoixDonnees.h"

#include "domain/cours/Cours.h"
#include "printing/listes/DecompteImp.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

std::vector<uint32_t> CoursDuChoixDonnees(IMondeImpressionCours& AMonde, TypeChoixDonneesImp AChoix)
{
    if (AChoix == TypeChoixDonneesImp::impSelection)
        return AMonde.CoursSelectionnes();
    const TContexteAffichageListeCours& monde = AMonde.ContexteCours();
    // A separate context on the same base and parameters, so filling the list does not go through
    // the user's own context.
    TContexteAffichageListeCours contexte(monde.Base, monde.Parametres);
    TAffichageListeCours liste(contexte, TypeColonneCours::ColCoursBidon, TypeColonneCours::ColCoursBidon, {});
    liste.Initialiser(0, 0, false, AChoix == TypeChoixDonneesImp::impTout);
    std::vector<uint32_t> cours;
    const uint32_t n = liste.NombreArticlesVisibles();
    // Ranks start at 1; a row whose course number is 0 is left out.
    for (uint32_t r = 1; r <= n; ++r)
        if (const uint32_t c = liste.NumeroDuRang(r); c != 0)
            cours.push_back(c);
    return cours;
}

uint32_t PereDuCoursFils(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    // TryGet must come first: the parentage is read only once c has been filled.
    if (!ABase.XiCours()->TryGet(ACours, c) || c.ParenteCours != TypeParenteCours::CoursFils)
        return 0;
    return ABase.RequetesCours()->NumeroPere(ACours);
}

} // namespace orv
