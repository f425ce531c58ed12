/*
 * Resolves the rows of a resource list, which are relation numbers, into the resources they lead
 * to, and passes drags and menu requests on to the grid under the mouse. The resource is the
 * second one of the relation, read from the current base at each call. A missing relation,
 * resource or grid gives an empty or false result.
 */
#include "operations/noms/UtilitairesListesRessources.h"

#include "business/parcours/BaseCourante.h"
#include "domain/ressources/Ressource.h"
#include "operations/noms/EcransListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

std::vector<uint32_t> ClassesDeLaSelection(const std::vector<uint32_t>& ARelations)
{
    TBaseXiOV& base = BaseOVCourante();
    std::vector<uint32_t> classes;
    for (uint32_t numero : ARelations) {
        TypeRelationRessources r;
        if (base.XiRelationRessources()->TryGet(numero, r) && r.GenreRessource2 == TypeGenreRessource::Classe)
            classes.push_back(r.NumeroRessource2);
    }
    // unique removes only neighbouring duplicates, so the sort must come first.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

std::optional<TRessourceGlissee> RessourceDeLigneGlissee(uint32_t ARelation)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessources r;
    TypeRessource ressource;
    // The order of the tests matters: r.NumeroRessource2 means something only once the relation
    // has been read.
    if (ARelation == 0 || !base.XiRelationRessources()->TryGet(ARelation, r) ||
        !base.XiRessource()->TryGet(r.NumeroRessource2, ressource))
        return std::nullopt;
    return TRessourceGlissee{r.NumeroRessource2, ressource.Genre};
}

bool RessourcePeutEtreDeposeeSurGrille(uint32_t ARelation, const TypeDomaine& ASemaines,
                                       IEcransListesRessources& AEcrans)
{
    const std::optional<TRessourceGlissee> ressource = RessourceDeLigneGlissee(ARelation);
    IGrilleSousSouris* grille = AEcrans.GrilleSousSouris();
    // The grid has the last word, and is asked only when both the resource and the grid exist.
    return ressource && grille && grille->AccepteRessource(ressource->Numero, ASemaines);
}

bool AfficherMenuGrilleSousSouris(IEcransListesRessources& AEcrans, const QPoint& APosition)
{
    IGrilleSousSouris* grille = AEcrans.GrilleSousSouris();
    if (!grille)
        return false;
    grille->AfficherMenuContextuel(APosition);
    // True means that a grid was found and asked to show its menu, not that an entry was chosen.
    return true;
}

} // namespace orv
