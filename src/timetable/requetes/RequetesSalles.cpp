/*
 * Tells room groups from single rooms and follows the relations between a group and its rooms in
 * both directions. Each direction uses the index sorted on the side it starts from: a partly
 * filled key opens the search, and the relations read are compared with the requested number,
 * since a search can run on into those of another resource. The two lists of a group share one
 * walk, ParcourirSallesDuGroupe, and differ in the number they collect.
 */
#include "timetable/requetes/RequetesSalles.h"

#include "domain/ressources/Ressource.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

using detail::LireArticle;

TRequetesSalles::TRequetesSalles(TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources)
    : FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources)
{
}

bool TRequetesSalles::EstUnGroupeDeSalles(const TypeRessource& AContenuRessource)
{
    // Both conditions are needed: a Salle with NombreSalles at 1 is a single room, and another
    // genre is no group whatever its NombreSalles.
    return AContenuRessource.Genre == TypeGenreRessource::Salle && AContenuRessource.NombreSalles > 1;
}

bool TRequetesSalles::EstUnGroupeDeSalles(uint32_t ANumRessource) const
{
    const TypeRessource* r = LireArticle(FXiRessource, ANumRessource);
    return r && EstUnGroupeDeSalles(*r);
}

EnsembleCardinal TRequetesSalles::EstUnGroupeDeSalles(const TypeRessourceExDynArray& ARessources) const
{
    EnsembleCardinal groupes;
    // The array gives only the genre and the number; NombreSalles is read from the table, so a
    // number missing there is left out.
    for (const TypeRessourceEx& r : ARessources)
        if (r.Genre == TypeGenreRessourceEx::SalleEx && EstUnGroupeDeSalles(r.Numero))
            groupes.Ajouter(r.Numero);
    return groupes;
}

int32_t TRequetesSalles::NombreOccurrences(uint32_t ANumeroSalle) const
{
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroSalle);
    if (!r || r->Genre != TypeGenreRessource::Salle)
        return 0;
    // Single rooms and groups are treated alike: a group standing for 2 rooms gives 2.
    return int32_t(r->NombreSalles);
}

uint32_t TRequetesSalles::NumeroGroupeDeSalles(uint32_t ANumRessource) const
{
    const TypeRessource* r = LireArticle(FXiRessource, ANumRessource);
    if (!r || r->Genre != TypeGenreRessource::Salle)
        return 0;
    TypeRelationRessources masque;
    masque.GenreRessource2 = TypeGenreRessource::Salle;
    masque.NumeroRessource2 = ANumRessource;
    masque.GenreRessource1 = TypeGenreRessource::Salle;
    // Resource 1 is the last part of the key, so 0 starts the search at the smallest container
    // number.
    masque.NumeroRessource1 = 0;
    auto it = FXiRelationRessources->FIndexParGenre2Ressource2Genre1EtRessource1->InitSearch(masque);
    if (!it.Avancer() || !it.FArticle)
        return 0;
    const TypeRelationRessources* relation = &it.FArticle->Contenu;
    // A group linked to itself would be its own container. For room 5 with the relations 5-5 and
    // 9-5, the first is passed over and 9 is returned.
    if (relation->NumeroRessource1 == ANumRessource && relation->NumeroRessource2 == ANumRessource) {
        if (!it.Avancer() || !it.FArticle)
            return 0;
        relation = &it.FArticle->Contenu;
    }
    // The relation reached may belong to another room when this one has no further container; the
    // comparison then gives 0.
    return relation->NumeroRessource2 == ANumRessource ? relation->NumeroRessource1 : 0;
}

template <class F>
void TRequetesSalles::ParcourirSallesDuGroupe(uint32_t AGroupe, F AAction) const
{
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Salle;
    masque.NumeroRessource1 = AGroupe;
    masque.GenreRessource2 = TypeGenreRessource::Salle;
    masque.NumeroRessource2 = 0;
    for (auto it = FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2->InitSearch(masque);
         it.Avancer() && it.FArticle;) {
        const TypeRelationRessources& relation = it.FArticle->Contenu;
        // The index keeps a group's relations together, so the first one that does not match ends
        // the walk.
        if (relation.GenreRessource1 != TypeGenreRessource::Salle ||
            relation.GenreRessource2 != TypeGenreRessource::Salle || relation.NumeroRessource1 != AGroupe)
            break;
        // The relation of the group with itself is passed over without stopping, as rooms with
        // larger numbers may follow it.
        if (relation.NumeroRessource2 != AGroupe)
            AAction(it.FSearch.FNumero, relation);
    }
}

EnsembleCardinal TRequetesSalles::ListeSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const
{
    EnsembleCardinal salles;
    // A resource without room relations, or an unknown number, gives an empty set and no error.
    ParcourirSallesDuGroupe(ANumeroGroupeDeSalle,
                            [&](uint32_t, const TypeRelationRessources& ARelation) {
                                salles.Ajouter(ARelation.NumeroRessource2);
                            });
    return salles;
}

EnsembleCardinal TRequetesSalles::ListeRelationsSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const
{
    EnsembleCardinal relations;
    ParcourirSallesDuGroupe(ANumeroGroupeDeSalle,
                            [&](uint32_t ANumeroRelation, const TypeRelationRessources&) {
                                // Collects the number of the relation itself, not that of the room
                                // it leads to.
                                relations.Ajouter(ANumeroRelation);
                            });
    return relations;
}

} // namespace orv
