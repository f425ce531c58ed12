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

std::vector<uint32_t> ClassesDeLaSelection(const std::vector<uint32_t>& ARelations)
{
    TBaseXiOV& base = BaseOVCourante();
    std::vector<uint32_t> classes;
    for (uint32_t numero : ARelations) {
        TypeRelationRessources r;
        if (base.XiRelationRessources()->TryGet(numero, r) && r.GenreRessource2 == TypeGenreRessource::Classe)
            classes.push_back(r.NumeroRessource2);
    }
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

std::vector<uint32_t> SousFamillesDesPartiesDeClasse(uint32_t AClasse, uint32_t AFamille,
                                                     const std::function<bool(uint32_t)>& APartieVisible)
{
    TBaseXiOV& base = BaseOVCourante();
    std::vector<uint32_t> resultat;
    for (uint32_t partie : base.RequetesRessources()->ListePartiesDeRessourceNumero(AClasse, false)) {
        const TypeGenreRessource genre = base.XiRessource()->GenreRessourceNumero(partie);
        if (partie == AClasse || (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option))
            continue;
        if (APartieVisible && !APartieVisible(partie))
            continue;
        TNumerosSousFamilles sousFamilles;
        (void)ListerSousFamillesDeRessource(AFamille, partie, TypeGenreFamilles::GF_Classes, sousFamilles);
        resultat.insert(resultat.end(), sousFamilles.begin(), sousFamilles.end());
    }
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

std::optional<TRessourceGlissee> RessourceDeLigneGlissee(uint32_t ARelation)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessources r;
    TypeRessource ressource;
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
