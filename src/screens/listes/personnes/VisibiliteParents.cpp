/*
 * Decides whether one parent passes the data filter by looking for a first visible student among
 * those linked to him, and builds the ascending list of parents by applying the extraction test
 * and then that same decision to each record of the base.
 */
#include "screens/listes/personnes/VisibiliteParents.h"

#include "screens/listes/personnes/ContexteListesPersonnes.h"

#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/VisibiliteElements.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <algorithm>

namespace orv {

bool ParentVisibleSelonFiltrage(const TContexteListesPersonnes& AContexte, uint32_t ANumero)
{
    if (!AContexte.Parametres.FiltrageDonneesActif())
        return true;
    for (uint32_t eleve : AContexte.Base.XiRelationEleveResponsable()->NumerosElevesDeResponsableNumero(ANumero))
        if (AContexte.VisibiliteEleves.EstVisible(eleve))
            return true;
    return false;
}

std::vector<uint32_t> NumerosParentsSelonExtraction(const TContexteListesPersonnes& AContexte,
                                                    TypeExtractionParents AGenre)
{
    std::vector<uint32_t> numeros = AContexte.Base.XiResponsable()->NumerosArticles();
    std::sort(numeros.begin(), numeros.end());
    // The extraction test comes first, so a parent outside the wanted set is dropped without
    // walking his students. For NonExtraits the right-hand side is false, so an extracted parent
    // differs from it and is erased; Tous skips the test.
    std::erase_if(numeros, [&](uint32_t n) {
        if (AGenre != TypeExtractionParents::Tous
            && AContexte.Parametres.EstExtrait(TypeEnsembleExtraits::Parents, n)
                   != (AGenre == TypeExtractionParents::Extraits))
            return true;
        return !ParentVisibleSelonFiltrage(AContexte, n);
    });
    return numeros;
}

} // namespace orv
