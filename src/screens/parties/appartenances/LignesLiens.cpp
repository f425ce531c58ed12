/*
 * Builds the rows of the two link tables for one selected resource. The students' stays are first
 * reduced to a set of resources that share students with the selection. The first table lists the
 * parts of the promotion and uses that set as a flag; the second starts from the set itself and
 * keeps what belongs to other promotions. Both tables look up their links through
 * LienEntreRessources, whichever way round a link is stored.
 */
#include "screens/parties/appartenances/LignesLiens.h"

#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "rules/noms/NomsRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <algorithm>
#include <unordered_set>

namespace orv {

namespace {

// Groups and every other kind are left out, both as the selection and as a resource sharing
// students.
bool EstClasseOuPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

// The resources whose stays overlap a stay of one of S's students in S.
std::unordered_set<uint32_t> RessourcesAvecElevesEnCommun(TBaseXiOV& ABase, uint32_t S)
{
    std::unordered_set<uint32_t> communes;
    TXiRelationRessourceEleve* sejours = ABase.XiRelationRessourceEleve();
    // A set, because a student can have several stays in S and must be walked once.
    std::unordered_set<uint32_t> eleves;
    for (const uint32_t n : sejours->NumerosArticlesDeRessourceNumero(S))
        eleves.insert(sejours->Get(n).NumeroEleve);
    for (const uint32_t e : eleves) {
        // The student's stays are split into those in S and those elsewhere, so S itself can never
        // enter the result.
        std::vector<TypeRelationRessourceEleve> dansS, autres;
        for (const uint32_t n : sejours->NumerosArticlesDEleveNumero(e)) {
            TypeRelationRessourceEleve r = sejours->Get(n);
            if (EstClasseOuPartie(r.GenreRessource))
                (r.NumeroRessource == S ? dansS : autres).push_back(std::move(r));
        }
        // One overlapping pair is enough. Testing the set first spares the comparison of stays for
        // a resource that an earlier stay or student has already marked.
        for (const TypeRelationRessourceEleve& a : autres)
            if (!communes.contains(a.NumeroRessource)
                && std::any_of(dansS.begin(), dansS.end(), [&](const TypeRelationRessourceEleve& s) {
                       return TRequetesEleves::SejoursSeChevauchent(s, a);
                   }))
                communes.insert(a.NumeroRessource);
    }
    return communes;
}

} // namespace

uint32_t LienEntreRessources(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    // A link is stored under one order of the two numbers, and callers do not know which. If it
    // was recorded as (8, 5), a search for (5, 8) fails here and the second search finds it.
    if (const uint32_t n = liens->NumeroArticleDeRessource1EtRessource2(A, B); n != 0)
        return n;
    return liens->NumeroArticleDeRessource1EtRessource2(B, A);
}

TypeTablesLiens ConstruireTablesLiens(TBaseXiOV& ABase, const TNomsRessources& ANoms, uint32_t ASelection,
                                      bool AAvecAutresClasses)
{
    TypeTablesLiens tables;
    TypeRessource s;
    if (!ABase.XiRessource()->TryGet(ASelection, s) || !EstClasseOuPartie(s.Genre))
        return tables;
    // For a selected part this is its promotion. For a selected promotion it has to be the
    // promotion itself, whose parts are then listed.
    const uint32_t promotion = ABase.RequetesClasses()->NumeroMere(ASelection);
    const std::unordered_set<uint32_t> communes =
        RessourcesAvecElevesEnCommun(ABase, ASelection);
    const auto tri = [&](uint32_t R) { return ANoms.LibellesRessourceSelonChampsTri(R, TypeGenreAffichage::GA_Liste); };
    // Gives two answers: the return value tells whether a link exists, and AObligatoire whether it
    // is mandatory. The test of n comes first so that article 0 is never read; with no link,
    // AObligatoire is set to false.
    const auto lien = [&](uint32_t R, bool& AObligatoire) {
        const uint32_t n = LienEntreRessources(ABase, ASelection, R);
        AObligatoire = n != 0 && ABase.XiLiensPartie()->Get(n).Obligatoire;
        return n != 0;
    };

    // The parts of the promotion, partition by partition.
    for (const uint32_t p : ABase.XiPartition()->NumerosArticlesDeClasseNumero(promotion)) {
        const TypePartition partition = ABase.XiPartition()->Get(p);
        for (const uint32_t c : ABase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(p)) {
            // The selection has no link with itself, so it gets no row.
            if (c == ASelection)
                continue;
            TypeLigneLien l;
            l.NoSelection = ASelection;
            l.NoRessource2 = c;
            l.ValeurTriPartition = partition.Nom;
            l.Couleur = int32_t(partition.CouleurParties);
            std::tie(l.ValeurTri1, l.ValeurTri2) = tri(c);
            l.Lien = lien(c, l.Obligatoire);
            // Parts without common students keep their row here; the flag just tells them apart.
            l.ElevesEnCommun = communes.contains(c);
            tables.Liens.push_back(std::move(l));
        }
    }
    // Partition names are compared by CompareTextFr, but the two sort texts by QString's own
    // operators, which go by character codes. Rows equal on all three keep the order in which the
    // tables gave them.
    std::stable_sort(tables.Liens.begin(), tables.Liens.end(), [](const TypeLigneLien& A, const TypeLigneLien& B) {
        if (const int c = CompareTextFr(A.ValeurTriPartition, B.ValeurTriPartition); c != 0)
            return c < 0;
        if (A.ValeurTri1 != B.ValeurTri1)
            return A.ValeurTri1 < B.ValeurTri1;
        return A.ValeurTri2 < B.ValeurTri2;
    });

    if (AAvecAutresClasses) {
        std::vector<uint32_t> ressources(communes.begin(), communes.end());
        // The order of an unordered_set is unspecified. Sorting by number first, then using a
        // stable sort on the texts, leaves rows with equal texts in number order from one build to
        // the next.
        std::sort(ressources.begin(), ressources.end());
        for (const uint32_t r : ressources) {
            TypeRessource article;
            // Resources of the same promotion are dropped because the first table covers its
            // parts. With TD 12 of promotion 3 selected, TD 15 of promotion 3 is skipped here,
            // while TD 40 of promotion 7 gets a row.
            if (r == ASelection || !ABase.XiRessource()->TryGet(r, article) || !EstClasseOuPartie(article.Genre)
                || ABase.RequetesClasses()->NumeroMere(r) == promotion)
                continue;
            // This row type has no flag for common students: being in the set is what brought the
            // resource here.
            TypeLigneAutreClasse l;
            l.NumeroRessource = r;
            l.NumeroRessourceSelectionne = ASelection;
            std::tie(l.ValeurTri1, l.ValeurTri2) = tri(r);
            l.Lien = lien(r, l.Obligatoire);
            tables.AutresClasses.push_back(std::move(l));
        }
        std::stable_sort(tables.AutresClasses.begin(), tables.AutresClasses.end(),
                         [](const TypeLigneAutreClasse& A, const TypeLigneAutreClasse& B) {
                             if (A.ValeurTri1 != B.ValeurTri1)
                                 return A.ValeurTri1 < B.ValeurTri1;
                             return A.ValeurTri2 < B.ValeurTri2;
                         });
    }
    return tables;
}

} // namespace orv
