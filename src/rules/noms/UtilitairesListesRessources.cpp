/*
 * Answers questions about the rows of the resource lists from the tables of the base passed in,
 * and hands grid actions to the grid that the screens report under the mouse. A row lookup starts
 * from a relation number and goes through that relation's second resource. The functions that
 * return lists gather with duplicates, then sort and strip them. Nothing is kept between two
 * calls.
 */
#include "rules/noms/UtilitairesListesRessources.h"

#include "business/parcours/BaseCourante.h"
#include "domain/ressources/Ressource.h"
#include "rules/noms/EcransListesRessources.h"
#include "rules/ressources/SousFamilles.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

std::vector<uint32_t> ClassesDeLaSelection(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations)
{
    std::vector<uint32_t> classes;
    for (uint32_t numero : ARelations) {
        TypeRelationRessources r;
        // A number whose relation cannot be read is skipped without failing the whole selection,
        // as is a row that shows another genre of resource.
        if (ABase.XiRelationRessources()->TryGet(numero, r) && r.GenreRessource2 == TypeGenreRessource::Classe)
            classes.push_back(r.NumeroRessource2);
    }
    // std::unique drops only neighbouring equals, so the sort has to come first: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

std::vector<uint32_t> SousFamillesDesPartiesDeClasse(TBaseXiOV& ABase, uint32_t AClasse, uint32_t AFamille,
                                                     const std::function<bool(uint32_t)>& APartieVisible)
{
    std::vector<uint32_t> resultat;
    for (uint32_t partie : ABase.RequetesRessources()->ListePartiesDeRessourceNumero(AClasse, false)) {
        const TypeGenreRessource genre = ABase.XiRessource()->GenreRessourceNumero(partie);
        // The test on the number leaves the class out should the query list it among its own
        // parts.
        if (partie == AClasse || (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option))
            continue;
        if (APartieVisible && !APartieVisible(partie))
            continue;
        // Declared inside the loop so that each part starts from an empty list. The call's answer
        // is ignored: what it put in the list is merged, and an empty list adds nothing.
        TNumerosSousFamilles sousFamilles;
        (void)ListerSousFamillesDeRessource(ABase, AFamille, partie, TypeGenreFamilles::GF_Classes, sousFamilles);
        resultat.insert(resultat.end(), sousFamilles.begin(), sousFamilles.end());
    }
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

std::optional<TRessourceGlissee> RessourceDeLigneGlissee(TBaseXiOV& ABase, uint32_t ARelation)
{
    TypeRelationRessources r;
    TypeRessource ressource;
    // The order counts: the second read uses the resource number that the first one has just
    // filled in.
    if (ARelation == 0 || !ABase.XiRelationRessources()->TryGet(ARelation, r) ||
        !ABase.XiRessource()->TryGet(r.NumeroRessource2, ressource))
        return std::nullopt;
    return TRessourceGlissee{r.NumeroRessource2, ressource.Genre};
}

bool RessourcePeutEtreDeposeeSurGrille(TBaseXiOV& ABase, uint32_t ARelation, const TypeDomaine& ASemaines,
                                       IEcransListesRessources& AEcrans)
{
    const std::optional<TRessourceGlissee> ressource = RessourceDeLigneGlissee(ABase, ARelation);
    IGrilleSousSouris* grille = AEcrans.GrilleSousSouris();
    return ressource && grille && grille->AccepteRessource(ressource->Numero, ASemaines);
}

bool AfficherMenuGrilleSousSouris(IEcransListesRessources& AEcrans, const QPoint& APosition)
{
    IGrilleSousSouris* grille = AEcrans.GrilleSousSouris();
    if (!grille)
        return false;
    grille->AfficherMenuContextuel(APosition);
    return true;
}

} // namespace orv
