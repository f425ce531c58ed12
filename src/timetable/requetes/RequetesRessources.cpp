/*
 * Follows the links between resources: groups and their components, classes and their parts, room
 * groups and their rooms. A relation leads from a container, resource 1, to a member, resource 2.
 * RelationsDeRessource searches in either direction, and several list methods filter or merge what
 * it returns. NumeroMere gives the resource that a part or a room belongs to, and the list of
 * parts uses it to tell parts of one class from those of another. Articles that may be missing are
 * read with LireArticle and tested; GetArticleEx is used where the article has to exist.
 */
#include "timetable/requetes/RequetesRessources.h"

#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationRessourcePartition.h"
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

// Relations that are missing, or whose second resource is missing, are dropped. The result is
// sorted, so its positions do not match those of ARelations.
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

// Both resources must exist, because their genres are read from the articles to complete the
// search key. The order of the arguments matters: a group and its class are found as (group,
// class), not as (class, group).
uint32_t TRequetesRessources::NumeroRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const
{
    const TypeGenreRessource genre1 = FXiRessource->GetArticleEx(ANumeroRessource1)->Contenu.Genre;
    const TypeGenreRessource genre2 = FXiRessource->GetArticleEx(ANumeroRessource2)->Contenu.Genre;
    return FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(genre1, ANumeroRessource1, genre2,
                                                                                    ANumeroRessource2);
}

// The resource must exist, since its genre is the first field of the key in both indexes.
std::vector<uint32_t> TRequetesRessources::RelationsDeRessource(uint32_t ANumero, bool AEnRessource2) const
{
    const TypeGenreRessource genre = FXiRessource->GetArticleEx(ANumero)->Contenu.Genre;
    TypeRelationRessources masque;
    if (AEnRessource2) {
        masque.GenreRessource2 = genre;
        masque.NumeroRessource2 = ANumero;
        // The count of 2 limits the match to the genre and number set just above, so relations are
        // found whatever the resource on the other side.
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
        // A group can have a relation to itself, which is not a component. With relations 7 to 7,
        // 7 to 3 and 7 to 5, group 7 gives 3 and 5.
        if (composante != ANumeroGroupe)
            composantes.push_back(composante);
    }
    return TrierSansDoublon(std::move(composantes));
}

// Applies the same filter as ListeComposantesDuGroupe but keeps the numbers of the relations
// instead of those of the components.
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
    // This search needs only the component's number, not its genre, so the component's own article
    // is never read.
    for (uint32_t n : FXiRelationRessources->NumerosArticlesDeRessource2Numero(ANumeroComposante)) {
        const TypeRelationRessources* relation = LireArticle(FXiRelationRessources, n);
        if (!relation)
            continue;
        const TypeRessource* conteneur = LireArticle(FXiRessource, relation->NumeroRessource1);
        // Being resource 1 is not enough: a class is also the container of its parts, and the
        // genre test keeps it out of the groups.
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
    // A relation from a resource to itself is found in both directions and must be returned once.
    return TrierSansDoublon(std::move(relations));
}

// Gives 0 for an unknown resource, the class for a part, and the room group for a room that has
// one. Anything else is its own mother, so a class and its parts share one value: class 3 gives 3,
// and so does part 12 of class 3.
uint32_t TRequetesRessources::NumeroMere(uint32_t ANumeroRessource) const
{
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroRessource);
    if (!r)
        return 0;
    switch (r->Genre) {
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return FXiRelationRessourcePartition->NumeroClasseMere(ANumeroRessource);
    case TypeGenreRessource::Salle: {
        const uint32_t groupe = FRequetesSalles->NumeroGroupeDeSalles(ANumeroRessource);
        return groupe != 0 ? groupe : ANumeroRessource;
    }
    default: return ANumeroRessource;
    }
}

// Lists the members of a container, or a part followed by the parts linked to it. An unknown
// resource or a teacher gives an empty list. Unlike the other lists here, the result stays in the
// order found and is not cleared of duplicates.
std::vector<uint32_t> TRequetesRessources::ListePartiesDeRessourceNumero(uint32_t ANumeroRessource,
                                                                         bool AElargirAuxPartiesLieesHorsDiplome) const
{
    std::vector<uint32_t> parties;
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroRessource);
    if (!r || r->Genre == TypeGenreRessource::Professeur)
        return parties;
    const TypeGenreRessource genre = r->Genre;
    if (genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Classe ||
        genre == TypeGenreRessource::Salle) {
        TypeRelationRessources masque;
        masque.GenreRessource1 = genre;
        masque.NumeroRessource1 = ANumeroRessource;
        masque.GenreRessource2 = genre == TypeGenreRessource::Groupe   ? TypeGenreRessource::Classe
                                 : genre == TypeGenreRessource::Classe ? TypeGenreRessource::TD
                                                                        : TypeGenreRessource::Salle;
        // With 0 as the last field, the lowest number, the search starts ahead of the members of
        // that genre.
        masque.NumeroRessource2 = 0;
        for (auto it = FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2->InitSearch(masque);
             it.Avancer() && it.FArticle;) {
            const TypeRelationRessources& relation = it.FArticle->Contenu;
            // The index keeps a container's relations together, so the walk ends at the first one
            // of another container. The second genre is not part of this test, so relations of
            // genres sorted after it are taken too.
            if (relation.GenreRessource1 != genre || relation.NumeroRessource1 != ANumeroRessource)
                break;
            // The room group's relation to itself is passed over, so the group is not listed as
            // one of its own rooms.
            if (genre == TypeGenreRessource::Salle && relation.NumeroRessource2 == ANumeroRessource)
                continue;
            if (LireArticle(FXiRessource, relation.NumeroRessource2))
                parties.push_back(relation.NumeroRessource2);
        }
        // Adds resources linked to the class from outside. Its own parts are left out here because
        // the walk above supplies them: if class 3 is linked to its part 12 and to part 40 of
        // class 9, only 40 is added.
        if (genre == TypeGenreRessource::Classe && AElargirAuxPartiesLieesHorsDiplome)
            for (uint32_t liee : FXiLiensPartie->NumerosRessourcesLiees1ou2(ANumeroRessource))
                if (liee != ANumeroRessource && NumeroMere(liee) != ANumeroRessource && LireArticle(FXiRessource, liee))
                    parties.push_back(liee);
        return parties;
    }
    // A part (TD or Option): itself, then the parts linked to it.
    parties.push_back(ANumeroRessource);
    // Read once, before the links are walked, to be compared with the mother of each linked part.
    const uint32_t mere = NumeroMere(ANumeroRessource);
    // Without the flag a linked part must have the same mother. If part 12 of class 3 is linked to
    // 13 of class 3 and to 40 of class 9, the result is 12, 13; with the flag it is 12, 13, 40.
    const auto ajouterLiee = [&](uint32_t ALiee) {
        if (ALiee != ANumeroRessource && LireArticle(FXiRessource, ALiee) &&
            (AElargirAuxPartiesLieesHorsDiplome || NumeroMere(ALiee) == mere))
            parties.push_back(ALiee);
    };
    // The part can stand on either side of a link, so both sides are searched; a part linked in
    // both directions appears twice.
    for (uint32_t liee : FXiLiensPartie->NumerosRessource2sDeRessource1Numero(ANumeroRessource))
        ajouterLiee(liee);
    for (uint32_t liee : FXiLiensPartie->NumerosRessource1sDeRessource2Numero(ANumeroRessource))
        ajouterLiee(liee);
    return parties;
}

} // namespace orv
