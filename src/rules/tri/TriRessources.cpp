/*
 * Collects the relation rows of one genre, works out the four sort values of each row from the
 * chosen column's key function, and writes the row back, which moves it in the display index. The
 * sorts share one context: Cle places it on a resource and calls the key, then the rank methods
 * read that same position. Labels and flags therefore go into the context before Cle, and ranks
 * are read right after it. For the long-label columns of classes and rooms, the sorted labels are
 * gathered before the loop and cleared after it.
 */
#include "rules/tri/TriRessources.h"

#include "domain/ressources/Partition.h"
#include "platform/rtl/Locale.h"
#include "rules/tri/ClesTriRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"


#include <algorithm>
#include <map>

namespace orv {

namespace {

// The rows whose first resource is of the genre.
std::vector<uint32_t> LignesDuGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    // The numbers are gathered in a separate vector before a sort starts writing, so no sort walks
    // the table's index while changing its rows. A row that TryGet cannot read is passed over.
    std::vector<uint32_t> r;
    TXiRelationRessources* t = ABase.XiRelationRessources();
    for (uint32_t n : t->FIndexParGenre1Ressource1Genre2EtRessource2->NumerosArticles()) {
        TypeRelationRessources l;
        if (t->TryGet(n, l) && l.GenreRessource1 == AGenre)
            r.push_back(n);
    }
    return r;
}

// Replaces the whole row, so the caller starts from the stored row and changes only its sort
// values.
void Ecrire(TBaseXiOV& ABase, uint32_t ALigne, TypeRelationRessources& AValeurs)
{
    ABase.XiRelationRessources()->ModifierArticle(ALigne, AValeurs);
}

// The key of a resource, or the previous key when the column gives none.
template <size_t N>
int32_t Cle(TContexteCleTri& c, const std::array<TCleTri, N>& ATable, size_t AColonne, uint32_t ARessource,
            int32_t APrecedente)
{
    // The key function receives nothing but the context, so the position must be set first.
    // AColonne indexes the table unchecked and must be below N. If the row holds 40 and the column
    // gives no key, it keeps 40; a key of 0 is a value like another and replaces it.
    c.Positionner(ARessource);
    return ATable[AColonne](c).value_or(APrecedente);
}

// The long labels of the resources of a genre, in French alphabetical order, without repeats.
QStringList LibellesLongsTries(TBaseXiOV& ABase, std::initializer_list<TypeGenreRessource> AGenres,
                               const std::function<QString(uint32_t)>& ALibelleLong)
{
    QStringList l;
    for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeGenreRessource g = ABase.XiRessource()->Get(n).Genre;
        // Empty labels are left out, and a label shared by several resources is listed once, so
        // they have a single place in the order.
        if (std::find(AGenres.begin(), AGenres.end(), g) != AGenres.end())
            if (const QString t = ALibelleLong(n); !t.isEmpty() && !l.contains(t))
                l << t;
    }
    std::sort(l.begin(), l.end(), [](const QString& A, const QString& B) { return CompareTextFr(A, B) < 0; });
    return l;
}

// The long label the caller gives, by default the base's own (classes and their parts, rooms).
std::function<QString(uint32_t)> LibelleLongOuBase(TBaseXiOV& ABase, const std::function<QString(uint32_t)>& ALibelleLong)
{
    if (ALibelleLong)
        return ALibelleLong;
    // The closure holds this pointer, so it must not be used after the base is gone.
    TRequetesVisuRessources* requetes = ABase.RequetesVisuRessources();
    return [requetes](uint32_t ARessource) { return requetes->StrLibelleLongRessourceNumero(ARessource); };
}

} // namespace

void TrierProfs(TContexteCleTri& c, TypeColonneProf AColonne)
{
    const auto& table = ClesTriProfs();
    for (uint32_t n : LignesDuGenre(c.Base, TypeGenreRessource::Professeur)) {
        TypeRelationRessources l = c.Base.XiRelationRessources()->Get(n);
        l.ValeurTriRessource = Cle(c, table, size_t(AColonne), l.NumeroRessource1, l.ValeurTriRessource);
        // Read while the context still stands on this teacher; it separates teachers whose column
        // keys are equal.
        l.ValeurTriRessource2 = c.RangNomPrenomCode();
        l.ValeurTriRessource3 = l.ValeurTriRessource4 = CleTriVide;
        Ecrire(c.Base, n, l);
    }
}

void TrierClasses(TContexteCleTri& c, TypeColonneClasse AColonne, const std::function<QString(uint32_t)>& ALibelleLong)
{
    const std::function<QString(uint32_t)> libelleLong = LibelleLongOuBase(c.Base, ALibelleLong);
    const auto& table = ClesTriClasses();
    const bool parLibelle = AColonne == TypeColonneClasse::ColClasseLibelleLong;
    // Built once before the loop, because gathering the labels goes through the resources of the
    // whole base.
    if (parLibelle)
        c.LibellesLongs = LibellesLongsTries(
            c.Base, {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}, libelleLong);
    const int32_t nombrePartitions = int32_t(c.Base.XiPartition()->NombreArticles());
    for (uint32_t n : LignesDuGenre(c.Base, TypeGenreRessource::Classe)) {
        TypeRelationRessources l = c.Base.XiRelationRessources()->Get(n);
        c.LignePartie = false;
        c.LibelleLong = parLibelle ? libelleLong(l.NumeroRessource1) : QString();
        l.ValeurTriRessource = Cle(c, table, size_t(AColonne), l.NumeroRessource1, l.ValeurTriRessource);
        // Has to be read here: the part branch below moves the context to the second resource.
        l.ValeurTriRessource2 = c.RangCode();
        // A row pairing the class with itself is not a part row, nor is one whose second resource
        // is neither a TD nor an option.
        const bool partie = l.NumeroRessource2 != l.NumeroRessource1
                            && (l.GenreRessource2 == TypeGenreRessource::TD || l.GenreRessource2 == TypeGenreRessource::Option);
        if (partie) {
            c.LignePartie = true;
            c.LibelleLong = parLibelle ? libelleLong(l.NumeroRessource2) : QString();
            l.ValeurTriRessource4 = Cle(c, table, size_t(AColonne), l.NumeroRessource2, l.ValeurTriRessource4);
            // With 3 partitions an option gets 4, which is past any partition's rank, so the TDs
            // come first whatever the column.
            l.ValeurTriRessource3 =
                l.GenreRessource2 == TypeGenreRessource::TD
                    ? int32_t(c.Base.XiPartition()->FIndexParClasseEtNom->RangDuNumero(
                          c.Base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(l.NumeroRessource2)))
                    : nombrePartitions + 1;
        } else {
            l.ValeurTriRessource3 = l.ValeurTriRessource4 = CleTriVide;
        }
        // Leaves the context in its class state, also after the last row, for whoever uses it
        // next.
        c.LignePartie = false;
        Ecrire(c.Base, n, l);
    }
    c.LibellesLongs.clear();
}

void TrierGroupes(TContexteCleTri& c, TypeColonneGroupe AColonne)
{
    const auto& table = ClesTriGroupes();
    for (uint32_t n : LignesDuGenre(c.Base, TypeGenreRessource::Groupe)) {
        TypeRelationRessources l = c.Base.XiRelationRessources()->Get(n);
        // Both values come from the first resource, so the rows of one group tie and the index's
        // later fields order them.
        l.ValeurTriRessource = Cle(c, table, size_t(AColonne), l.NumeroRessource1, l.ValeurTriRessource);
        l.ValeurTriRessource2 = c.RangNom();
        l.ValeurTriRessource3 = l.ValeurTriRessource4 = CleTriVide;
        Ecrire(c.Base, n, l);
    }
}

void TrierSalles(TContexteCleTri& c, TypeColonneSalle AColonne, const std::function<QString(uint32_t)>& ALibelleLong)
{
    const std::function<QString(uint32_t)> libelleLong = LibelleLongOuBase(c.Base, ALibelleLong);
    const auto& table = ClesTriSalles();
    const bool parLibelle = AColonne == TypeColonneSalle::ColSalleLibelleLong;
    if (parLibelle)
        c.LibellesLongs = LibellesLongsTries(c.Base, {TypeGenreRessource::Salle}, libelleLong);
    for (uint32_t n : LignesDuGenre(c.Base, TypeGenreRessource::Salle)) {
        TypeRelationRessources l = c.Base.XiRelationRessources()->Get(n);
        // Rows are selected by their first resource, but the room being sorted is the second one.
        const uint32_t salle = l.NumeroRessource2;
        const uint32_t groupe = c.Base.RequetesSalles()->NumeroGroupeDeSalles(salle);
        auto cle = [&](uint32_t ARessource, int32_t APrecedente) {
            c.LibelleLong = parLibelle ? libelleLong(ARessource) : QString();
            return Cle(c, table, size_t(AColonne), ARessource, APrecedente);
        };
        // A group's own row takes the other branch: its key goes in the first value and the second
        // stays at CleTriVide. Its rooms carry the group's key in the first value too, so they
        // stay beside it, ordered by their own key.
        if (groupe != 0 && groupe != salle) {
            l.ValeurTriRessource2 = cle(salle, l.ValeurTriRessource2);
            l.ValeurTriRessource = cle(groupe, l.ValeurTriRessource);
        } else {
            l.ValeurTriRessource = cle(salle, l.ValeurTriRessource);
            l.ValeurTriRessource2 = CleTriVide;
        }
        l.ValeurTriRessource3 = l.ValeurTriRessource4 = CleTriVide;
        Ecrire(c.Base, n, l);
    }
    c.LibellesLongs.clear();
}

} // namespace orv
