/*
 * Answers questions about classes, their parts and the groups holding them by following rows of
 * the relation table, where resource 1 contains resource 2. Parts are reached from the class
 * through a sorted index, groups by the opposite lookup from the contained resource, and
 * partitions and sub-families through their own tables. Two reading styles decide what a missing
 * row does: LireArticle gives null, which is skipped or answered with an empty result, while
 * GetArticleEx raises. The methods keep no state between calls beyond the four table pointers.
 */
#include "timetable/requetes/RequetesClasses.h"

#include "domain/ressources/Ressource.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

using detail::LireArticle;
using detail::TrierSansDoublon;

namespace {

bool EstUnePartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// The genres for which group membership is looked up; for other resources the group methods answer
// empty or false.
bool EstUnPublic(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || EstUnePartie(AGenre);
}

} // namespace

TRequetesClasses::TRequetesClasses(TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources,
                                   TXiRelationFamille* AXiRelationFamille,
                                   TXiRelationRessourcePartition* AXiRelRessourcePartition)
    : FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources),
      FXiRelationFamille(AXiRelationFamille),
      FXiRelRessourcePartition(AXiRelRessourcePartition)
{
}

// Starts the index search at the class's first TD relation and goes forward until the class
// changes or AGarder refuses a genre. Options are reached only by walking on from the TDs, so this
// relies on Option following TD in index order with no refused genre between them.
template <class Garder, class F>
void TRequetesClasses::ParcourirParties(uint32_t AClasse, Garder AGarder, F AAction) const
{
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Classe;
    masque.NumeroRessource1 = AClasse;
    masque.GenreRessource2 = TypeGenreRessource::TD;
    // Number 0 starts the search ahead of the TD numbers in use.
    masque.NumeroRessource2 = 0;
    for (auto it = FXiRelationRessources->FIndexParGenre1Ressource1Genre2EtRessource2->InitSearch(masque);
         it.Avancer() && it.FArticle;) {
        const TypeRelationRessources& relation = it.FArticle->Contenu;
        // Stops instead of skipping, because the index keeps a class's relations together. With TD
        // 3, TD 9 and Option 4, a TD-only filter yields 3 and 9 and ends at the Option, while
        // EstUnePartie takes all three and ends at the next class.
        if (relation.GenreRessource1 != TypeGenreRessource::Classe || relation.NumeroRessource1 != AClasse ||
            !AGarder(relation.GenreRessource2))
            break;
        // Passes the relation's own number as well as its content, so callers can collect either
        // relations or parts.
        AAction(it.FSearch.FNumero, relation);
    }
}

EnsembleCardinal TRequetesClasses::ListeTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const
{
    EnsembleCardinal parties;
    // A missing resource is treated like one that is not a class: the result is empty.
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroClasse);
    if (!r || r->Genre != TypeGenreRessource::Classe)
        return parties;
    ParcourirParties(ANumeroClasse, EstUnePartie,
                     [&](uint32_t, const TypeRelationRessources& ARelation) { parties.Ajouter(ARelation.NumeroRessource2); });
    return parties;
}

EnsembleCardinal TRequetesClasses::ListeTdsDeClasseNumero(uint32_t ANumeroClasse) const
{
    EnsembleCardinal parties;
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroClasse);
    if (!r || r->Genre != TypeGenreRessource::Classe)
        return parties;
    ParcourirParties(
        ANumeroClasse, [](TypeGenreRessource AGenre) { return AGenre == TypeGenreRessource::TD; },
        [&](uint32_t, const TypeRelationRessources& ARelation) { parties.Ajouter(ARelation.NumeroRessource2); });
    return parties;
}

EnsembleCardinal TRequetesClasses::ListeRelationsTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const
{
    EnsembleCardinal relations;
    // Unlike the two lists of parts above, this one raises when the resource does not exist.
    if (FXiRessource->GetArticleEx(ANumeroClasse)->Contenu.Genre != TypeGenreRessource::Classe)
        return relations;
    ParcourirParties(ANumeroClasse, EstUnePartie,
                     [&](uint32_t ANumero, const TypeRelationRessources&) { relations.Ajouter(ANumero); });
    return relations;
}

std::vector<uint32_t> TRequetesClasses::NumerosTDDeLaMemePartition(uint32_t ANumeroTD) const
{
    const uint32_t partition = FXiRelRessourcePartition->NumeroPartitionDeRessourceNumero(ANumeroTD);
    if (partition == 0)
        return {};
    std::vector<uint32_t> parties = FXiRelRessourcePartition->ListeRessourcesDePartitionNumero(partition);
    // The partition's list includes the part asked about, so it is taken out before sorting.
    std::erase(parties, ANumeroTD);
    return TrierSansDoublon(std::move(parties));
}

std::vector<uint32_t> TRequetesClasses::ListeGroupesDeRessourceNumero(uint32_t ANumRessource) const
{
    std::vector<uint32_t> groupes;
    const TypeRessource* r = LireArticle(FXiRessource, ANumRessource);
    if (!r || !EstUnPublic(r->Genre))
        return groupes;
    // Read once before the loop; relations from this blank group are left out below.
    const uint32_t groupeVide = FXiRessource->NumeroArticleVide(TypeGenreRessource::Groupe);
    // These are all the relations that have the resource in second place. For a TD that includes
    // the one from its class, hence the test on GenreRessource1.
    for (uint32_t n : FXiRelationRessources->NumerosArticlesDeRessource2Numero(ANumRessource)) {
        const TypeRelationRessources* relation = LireArticle(FXiRelationRessources, n);
        if (relation && relation->GenreRessource1 == TypeGenreRessource::Groupe &&
            relation->NumeroRessource1 != groupeVide)
            groupes.push_back(relation->NumeroRessource1);
    }
    return TrierSansDoublon(std::move(groupes));
}

bool TRequetesClasses::LaRessourceNumeroEstDansLeGroupeNumero(uint32_t ANumRessource, uint32_t ANumGroupe) const
{
    const TypeGenreRessource genre = FXiRessource->GetArticleEx(ANumRessource)->Contenu.Genre;
    // Returns before the group is read, so a missing group raises only when the resource is a
    // class or a part.
    if (!EstUnPublic(genre))
        return false;
    if (FXiRessource->GetArticleEx(ANumGroupe)->Contenu.Genre != TypeGenreRessource::Groupe)
        return false;
    // The full four-field key is looked up, so the resource's actual genre has to be part of it; a
    // result of 0 means no such relation.
    return FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
               TypeGenreRessource::Groupe, ANumGroupe, genre, ANumRessource) != 0;
}

// Counts each part at most once for the rubric asked. A part placed in sub-families 4 and 7 counts
// under both, so totals over several rubrics can exceed the number of parts.
int32_t TRequetesClasses::NombreTDOptDeLaClassePourLaRubrique(uint32_t ANumeroClasse, uint32_t ANumeroFamille,
                                                              uint32_t ANumeroRubrique) const
{
    int32_t nombre = 0;
    for (uint32_t n : ListeRelationsTdsOptionsDeClasseNumero(ANumeroClasse)) {
        const TypeRelationRessources* relation = LireArticle(FXiRelationRessources, n);
        if (!relation)
            continue;
        std::vector<uint32_t> rubriques = FXiRelationFamille->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
            ANumeroFamille, relation->NumeroRessource2, TypeGenreFamilles::GF_Classes);
        // A part in no sub-family of this family is given rubric 0, so asking for 0 finds exactly
        // the unplaced parts.
        if (rubriques.empty())
            rubriques.push_back(0);
        if (std::find(rubriques.begin(), rubriques.end(), ANumeroRubrique) != rubriques.end())
            ++nombre;
    }
    return nombre;
}

bool TRequetesClasses::IlExisteUneRessourceDeNomEtPartition(const QString& ANomRessource,
                                                            uint32_t ANumeroPartition) const
{
    // Stops at the first match; numbers whose resource row is missing are passed over.
    for (uint32_t n : FXiRelRessourcePartition->ListeRessourcesDePartitionNumero(ANumeroPartition)) {
        const TypeRessource* r = LireArticle(FXiRessource, n);
        if (r && r->Nom == ANomRessource)
            return true;
    }
    return false;
}

// Compares each existing resource with the first existing one. Calendars 2, missing, 2 give true
// and 2, 3 give false; an empty list, or one with a single existing resource, gives true.
bool TRequetesClasses::LesRessourcesOntLeMemeCalendrier(const std::vector<uint32_t>& ANumerosRessources) const
{
    // Held across later LireArticle calls, so the row it points to must stay valid while the
    // others are read.
    const TypeRessource* premiere = nullptr;
    for (uint32_t n : ANumerosRessources) {
        const TypeRessource* r = LireArticle(FXiRessource, n);
        if (!r)
            continue;
        if (!premiere)
            premiere = r;
        else if (r->NumeroCalendrier != premiere->NumeroCalendrier)
            return false;
    }
    return true;
}

uint32_t TRequetesClasses::NumeroMere(uint32_t ANumeroRessource) const
{
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroRessource);
    if (!r)
        return 0;
    // Only a TD or Option is sent to the partition table; a class, a group or a room gets its own
    // number back.
    if (EstUnePartie(r->Genre))
        return FXiRelRessourcePartition->NumeroClasseMere(ANumeroRessource);
    return ANumeroRessource;
}

} // namespace orv
