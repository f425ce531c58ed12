#include "timetable/requetes/RequetesRessources.h"

#include "domain/ressources/Ressource.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

using detail::LireArticle;
using detail::TrierSansDoublon;

TRequetesRessources::TRequetesRessources(TParametresConfiguration* AParametresConfiguration,
                                         TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources,
                                         TXiRelationFamille* AXiRelationFamille,
                                         TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                         TXiLiensPartie* AXiLiensPartie, TRequetesSalles* ARequetesSalles)
    : FParametresConfiguration(AParametresConfiguration),
      FXiLiensPartie(AXiLiensPartie),
      FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources),
      FXiRelationFamille(AXiRelationFamille),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition),
      FRequetesSalles(ARequetesSalles)
{
}

std::vector<uint32_t> TRequetesRessources::RelationsEnRessources(const std::vector<uint32_t>& ARelations) const
{
    std::vector<uint32_t> ressources;
    for (uint32_t n : ARelations) {
        const TypeRelationRessources* relation = LireArticle(FXiRelationRessources, n);
        if (relation && LireArticle(FXiRessource, relation->NumeroRessource2))
            ressources.push_back(relation->NumeroRessource2);
    }
    return TrierSansDoublon(std::move(ressources));
}

uint32_t TRequetesRessources::NumeroRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const
{
    const TypeGenreRessource genre1 = FXiRessource->GetArticleEx(ANumeroRessource1)->Contenu.Genre;
    const TypeGenreRessource genre2 = FXiRessource->GetArticleEx(ANumeroRessource2)->Contenu.Genre;
    return FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(genre1, ANumeroRessource1, genre2,
                                                                                    ANumeroRessource2);
}

std::vector<uint32_t> TRequetesRessources::RelationsDeRessource(uint32_t ANumero, bool AEnRessource2) const
{
    const TypeGenreRessource genre = FXiRessource->GetArticleEx(ANumero)->Contenu.Genre;
    TypeRelationRessources masque;
    if (AEnRessource2) {
        masque.GenreRessource2 = genre;
        masque.NumeroRessource2 = ANumero;
        return FXiRelationRessources->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque, 2);
    }
    masque.GenreRessource1 = genre;
    masque.NumeroRessource1 = ANumero;
    return FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2);
}

EnsembleCardinal TRequetesRessources::ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(
    uint32_t ANumero) const
{
    return detail::EnEnsemble(RelationsDeRessource(ANumero, false));
}

std::vector<uint32_t> TRequetesRessources::ListeComposantesDuGroupe(uint32_t ANumeroGroupe) const
{
    std::vector<uint32_t> composantes;
    for (uint32_t n : RelationsDeRessource(ANumeroGroupe, false)) {
        const uint32_t composante = FXiRelationRessources->GetArticleEx(n)->Contenu.NumeroRessource2;
        if (composante != ANumeroGroupe)
            composantes.push_back(composante);
    }
    return TrierSansDoublon(std::move(composantes));
}

std::vector<uint32_t> TRequetesRessources::ListeRelationsDesComposantesDuGroupe(uint32_t ANumeroGroupe) const
{
    std::vector<uint32_t> relations;
    for (uint32_t n : RelationsDeRessource(ANumeroGroupe, false))
        if (FXiRelationRessources->GetArticleEx(n)->Contenu.NumeroRessource2 != ANumeroGroupe)
            relations.push_back(n);
    return TrierSansDoublon(std::move(relations));
}

std::vector<uint32_t> TRequetesRessources::ListeGroupesDeComposante(uint32_t ANumeroComposante) const
{
    std::vector<uint32_t> groupes;
    for (uint32_t n : FXiRelationRessources->NumerosArticlesDeRessource2Numero(ANumeroComposante)) {
        const TypeRelationRessources* relation = LireArticle(FXiRelationRessources, n);
        if (!relation)
            continue;
        const TypeRessource* conteneur = LireArticle(FXiRessource, relation->NumeroRessource1);
        if (conteneur && conteneur->Genre == TypeGenreRessource::Groupe)
            groupes.push_back(relation->NumeroRessource1);
    }
    return TrierSansDoublon(std::move(groupes));
}

std::vector<uint32_t> TRequetesRessources::ListeRelationsRessourcesDeRessourceNumero(uint32_t ANumero) const
{
    std::vector<uint32_t> relations = RelationsDeRessource(ANumero, false);
    const std::vector<uint32_t> enRessource2 = RelationsDeRessource(ANumero, true);
    relations.insert(relations.end(), enRessource2.begin(), enRessource2.end());
    return TrierSansDoublon(std::move(relations));
}

} // namespace orv
