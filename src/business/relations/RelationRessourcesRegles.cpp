/*
 * Reads directed rows, each going from a first resource to a second, to find members and groups,
 * classes and their parts, linked rooms, and a row's rank in the display lists. Small helpers fill
 * a mask and search an index on the leading fields of its key; many methods are thin forms that
 * take the current resource or a given number and pass it on. Partitions and part links complete
 * the rows where parts are concerned. The cursors are shared state: a successful Acceder call
 * leaves one moved, while the walks guard the cursors they move and gather row numbers before
 * calling back.
 */
#include "business/relations/RelationRessourcesRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/LiensPartieRegles.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Parts are the TD and Option genres; a class is not a part of itself, so the methods treat it
// separately.
bool EstPartieRelation(G AGenre)
{
    return AGenre == G::TD || AGenre == G::Option;
}

// The genres whose groups are looked up. A teacher, a room or a group gets an empty list from
// ListeGroupesDeRessource, whatever rows lead to it.
bool EstClasseOuPartieRelation(G AGenre)
{
    return AGenre == G::Classe || EstPartieRelation(AGenre);
}

// The relations whose first end is the resource, in (genre 1, resource 1, genre 2, resource 2)
// order.
std::vector<uint32_t> RelationsDepuisRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TypeRelationRessources masque;
    // The genre leads the index key, so it has to be read from the resource before the search; the
    // number alone would not match.
    masque.GenreRessource1 = ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    masque.NumeroRessource1 = ANumeroRessource;
    // Only the first two key fields are compared, so the second end left unset in the mask plays
    // no part. The resource's row on itself, if it has one, is in the result.
    return ABase.XiRelationRessources()->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2);
}

// The relations reaching the resource from resources of genre AGenre1, by first end.
std::vector<uint32_t> RelationsVersRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, G AGenre1)
{
    TypeRelationRessources masque;
    masque.GenreRessource2 = ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    masque.NumeroRessource2 = ANumeroRessource;
    masque.GenreRessource1 = AGenre1;
    // Three fields are compared here: the second end and the genre of the first. The number of the
    // first end stays free and gives the order.
    return ABase.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque, 3);
}

// Rows have a direction: (A, B) and (B, A) are two different rows, and 0 means that the one asked
// for does not exist. With A equal to B this is the resource's row on itself, which carries its
// own display flags.
uint32_t LigneDeRessource(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    return ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B);
}

// The index and the lowest key of the list order of a mode; null for another mode.
TIndexComparaison<TypeRelationRessources>* IndexDuMode(TBaseXiOV& ABase, int32_t AMode)
{
    TXiRelationRessources* r = ABase.XiRelationRessources();
    // Mode 0 lists the rows of a genre, mode 1 those flagged visible, mode 2 those flagged both
    // visible and extracted. The flags are part of the key in the last two, so a search mask must
    // set them as well.
    switch (AMode) {
    case 0: return r->FIndexParGenre1TrisNom1Genre2EtNom2;
    case 1: return r->FIndexParVisualisableGenre1TrisNom1Genre2EtNom2;
    case 2: return r->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2;
    default: return nullptr;
    }
}

// The number under the cursor may be 0 or belong to no existing resource, so callers that need the
// record test Existe first.
uint32_t Courante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

} // namespace

// Gives the second end as the row stores it, even when that resource no longer exists; 0 when the
// row itself is missing.
uint32_t TRelationRessources::NumeroRessourceDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    TypeRelationRessources r;
    return ABase.XiRelationRessources()->TryGet(ANumeroRelation, r) ? r.NumeroRessource2 : 0;
}

// Adds the existence test to the plain lookup, so a result other than 0 can be read from the
// resource table.
uint32_t TRelationRessources::NumeroRessourceExistanteDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    const uint32_t r = NumeroRessourceDeRelation(ABase, ANumeroRelation);
    return r != 0 && ABase.XiRessource()->Existe(r) ? r : 0;
}

std::vector<uint32_t> TRelationRessources::RelationsEnRessources(TBaseXiOV& ABase,
                                                                 const std::vector<uint32_t>& ARelations)
{
    std::vector<uint32_t> r;
    for (uint32_t rel : ARelations)
        if (const uint32_t n = NumeroRessourceExistanteDeRelation(ABase, rel))
            r.push_back(n);
    // Sorting comes first because unique drops only equal neighbours. Rows leading to 7, 3 and 7
    // give {3, 7}; the order of ARelations is lost.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

uint32_t TRelationRessources::NumeroRelationEntreRessources(TBaseXiOV& ABase, uint32_t ANumeroRessource1,
                                                            uint32_t ANumeroRessource2)
{
    return LigneDeRessource(ABase, ANumeroRessource1, ANumeroRessource2);
}

// Both outputs are written whatever the answer, with 0 for a direction that has no row, so old
// values never survive a false result.
bool TRelationRessources::NumerosRelationsEntreRessources(TBaseXiOV& ABase, uint32_t ANumeroRessource1,
                                                          uint32_t ANumeroRessource2,
                                                          uint32_t& AN12, uint32_t& AN21)
{
    AN12 = LigneDeRessource(ABase, ANumeroRessource1, ANumeroRessource2);
    AN21 = LigneDeRessource(ABase, ANumeroRessource2, ANumeroRessource1);
    return AN12 != 0 || AN21 != 0;
}

bool TRelationRessources::AccederRelationRessources(TBaseXiOV& ABase, uint32_t ANumeroRessource1,
                                                    uint32_t ANumeroRessource2)
{
    const uint32_t n = LigneDeRessource(ABase, ANumeroRessource1, ANumeroRessource2);
    // Without a row, Acceder is not reached and the relation cursor stays where it stood.
    return n != 0 && ABase.XiRelationRessources()->_Courant()->Acceder(n);
}

// Moves the resource cursor, not the relation cursor, and only when the second end still exists.
bool TRelationRessources::AccederRessourceDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    const uint32_t r = NumeroRessourceExistanteDeRelation(ABase, ANumeroRelation);
    return r != 0 && ABase.XiRessource()->_Courant()->Acceder(r);
}

bool TRelationRessources::RessourcesLiees(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    uint32_t n12 = 0, n21 = 0;
    // A direct row in either direction settles the answer; the part links are read only when there
    // is none.
    return NumerosRelationsEntreRessources(ABase, ANumeroRessource1, ANumeroRessource2, n12, n21) ||
           TLiensPartie::SontRessourcesLieesParPartie(ABase, ANumeroRessource1, ANumeroRessource2);
}

// Besides answering, this moves the relation cursor onto the resource's row on itself when there
// is one.
bool TRelationRessources::RessourceALigneDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return AccederRelationRessources(ABase, ANumeroRessource, ANumeroRessource);
}

// Replaces the current resource by its mother. A resource without a mother stays current and the
// answer is false.
bool TRelationRessources::AccederRessourceMere(TBaseXiOV& ABase)
{
    const uint32_t mere = ABase.RequetesRessources()->NumeroMere(Courante(ABase));
    return mere != 0 && ABase.XiRessource()->_Courant()->Acceder(mere);
}

bool TRelationRessources::AccederRessourceMereDe(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The order matters: AccederRessourceMere starts from the current resource, so the cursor must
    // be on ANumeroRessource first.
    if (curseur->Acceder(ANumeroRessource) && AccederRessourceMere(ABase)) {
        // Releases the cursor from the guard so that the caller stays on the mother; on failure
        // the guard puts back the resource that was current at the start.
        garde.Conserver(curseur);
        return true;
    }
    return false;
}

// Adds to what AMeres already holds. A resource with no mother, or whose mother no longer exists,
// contributes nothing.
void TRelationRessources::AjouterMeresDeRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                                                   TypeTableauIndices& AMeres)
{
    for (uint32_t r : ARessources) {
        const uint32_t mere = ABase.RequetesRessources()->NumeroMere(r);
        if (mere != 0 && ABase.XiRessource()->Existe(mere))
            AjouterDansTableauIndices(mere, AMeres);
    }
}

// A class is its own class, and a part finds its class through its partition. Other genres give 0,
// as does a part with no partition or whose partition record is missing.
uint32_t TRelationRessources::NumeroClasseDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return 0;
    const G genre = ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    if (genre == G::Classe)
        return ANumeroRessource;
    if (!EstPartieRelation(genre))
        return 0;
    const uint32_t partition = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroRessource);
    TypePartition p;
    // The partition number must be tested before the read; the class is then given as the
    // partition records it.
    return partition != 0 && ABase.XiPartition()->TryGet(partition, p) ? p.NumeroClasse : 0;
}

uint32_t TRelationRessources::NumeroClasseDeRessourceCourante(TBaseXiOV& ABase)
{
    return NumeroClasseDeRessource(ABase, Courante(ABase));
}

uint32_t TRelationRessources::NombrePartiesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return uint32_t(ABase.RequetesRessources()->ListePartiesDeRessourceNumero(ANumeroRessource, false).size());
}

uint32_t TRelationRessources::NombrePartiesDeRessourceCourante(TBaseXiOV& ABase)
{
    return NombrePartiesDeRessource(ABase, Courante(ABase));
}

// Which row decides depends on the genre. For a part 25 of class 10, AVoirClasse reads row (10,
// 10) and its absence reads (10, 25); any other resource r reads (r, r). That row must be both
// extracted and visible, so a missing row counts as not shown.
bool TRelationRessources::LigneRessourceCouranteExtraiteEtVisible(TBaseXiOV& ABase, bool AVoirClasse)
{
    const uint32_t r = Courante(ABase);
    if (!ABase.XiRessource()->Existe(r))
        return false;
    uint32_t ligne = 0;
    if (EstPartieRelation(ABase.XiRessource()->GenreRessourceNumero(r))) {
        const uint32_t classe = ABase.RequetesRessources()->NumeroMere(r);
        // A part needs a mother other than itself: otherwise row (classe, r) would be a row on
        // itself and not the one from the class to the part.
        if (classe == 0 || classe == r || !ABase.XiRessource()->Existe(classe))
            return false;
        ligne = AVoirClasse ? LigneDeRessource(ABase, classe, classe) : LigneDeRessource(ABase, classe, r);
    } else {
        ligne = LigneDeRessource(ABase, r, r);
    }
    TypeRelationRessources rel;
    return ligne != 0 && ABase.XiRelationRessources()->TryGet(ligne, rel) && rel.EstExtrait && rel.EstVisualisable;
}

bool TRelationRessources::LigneRessourceExtraiteEtVisible(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AVoirClasse)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The row test works on the current resource, so the move comes first; an unknown number
    // answers false without reading a row. The guard restores the cursor in both cases.
    return curseur->Acceder(ANumeroRessource) && LigneRessourceCouranteExtraiteEtVisible(ABase, AVoirClasse);
}

uint32_t TRelationRessources::NombreRessourcesVisualisablesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    uint32_t n = 0;
    for (uint32_t r : ABase.XiRessource()->NumerosArticlesDeGenre(AGenre, false, false)) {
        // A part's visible flag is on the row coming from its mother, while other resources have
        // it on their row on themselves: part 25 of class 10 is counted through (10, 25), room 8
        // through (8, 8).
        const uint32_t origine = EstPartieRelation(AGenre) ? ABase.RequetesRessources()->NumeroMere(r) : r;
        if (origine == 0 || !ABase.XiRessource()->Existe(origine))
            continue;
        TypeRelationRessources rel;
        const uint32_t ligne = LigneDeRessource(ABase, origine, r);
        if (ligne != 0 && ABase.XiRelationRessources()->TryGet(ligne, rel) && rel.EstVisualisable)
            ++n;
    }
    return n;
}

// Ranks start at 1 within the genre. The rank of the genre's first row in the whole index is found
// with a lowest-key mask, then the wanted rank is added to it.
bool TRelationRessources::AccederRelationRessourcesDeRang(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t AMode,
                                                          uint32_t ARang)
{
    TIndexComparaison<TypeRelationRessources>* index = IndexDuMode(ABase, AMode);
    if (!index)
        return false;
    TypeRelationRessources masque;
    masque.GenreRessource1 = AGenre;
    // The initial sort values and a second genre of 0 place the mask ahead of the genre's rows, so
    // the search lands on the first of them.
    masque.ValeurTriRessource = masque.ValeurTriRessource2 = masque.ValeurTriRessource3 =
        masque.ValeurTriRessource4 = cValeurTriRelationInitiale;
    masque.GenreRessource2 = TypeGenreRessource(0);
    // In modes 1 and 2 the flags are part of the key: with the wrong values the search would land
    // among the hidden or non-extracted rows.
    masque.EstVisualisable = AMode >= 1;
    masque.EstExtrait = AMode == 2;
    bool trouve = false;
    const uint32_t premier = index->ChercherRang(&masque, 0, trouve);
    // Rank 0 would turn into premier - 1, the row just before the genre's first one.
    if (ARang == 0)
        return false;
    // If the genre starts at rank 41 of the index, ARang 1 gives 41 and ARang 3 gives 43.
    return ABase.XiRelationRessources()->_Courant()->AccederParRang(index, premier + ARang - 1);
}

uint32_t TRelationRessources::RangRelationRessourcesDansGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TGestionCourant<TypeRelationRessources>* curseur = relations->_Courant();
    const uint32_t ligne = curseur->Numero();
    TypeRelationRessources r;
    // Without an existing current row there is nothing to rank, and the answer is 0.
    if (!relations->TryGet(ligne, r))
        return 0;
    TIndexComparaison<TypeRelationRessources>* ordre = relations->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2;
    uint32_t premier = 0;
    {
        // Finding the first row moves the very cursor whose row is being ranked. The block ends
        // the guard early, so the cursor is back on its row once that rank is known.
        TGardeCurseur garde{curseur};
        if (AccederRelationRessourcesDeRang(ABase, AGenre, r.EstExtrait ? 2 : 1, 1))
            premier = ordre->RangDuNumero(curseur->Numero());
    }
    const uint32_t rang = ordre->RangDuNumero(ligne);
    // With the first row at 41 and the current one at 43 the result is 3. When no first row was
    // found, or it lies after the current row, the unsigned subtraction is avoided and 0 returned.
    return premier == 0 || premier > rang ? 0 : rang - premier + 1;
}

uint32_t TRelationRessources::RangRelationDansGenre(TBaseXiOV& ABase, uint32_t ANumeroRelation,
                                                    TypeGenreRessource AGenre)
{
    TGestionCourant_* curseur = ABase.XiRelationRessources()->_Courant();
    TGardeCurseur garde{curseur};
    // The rank is computed from the current row, so the cursor goes to ANumeroRelation first; a
    // relation that cannot be reached gives 0.
    return curseur->Acceder(ANumeroRelation) ? RangRelationRessourcesDansGenre(ABase, AGenre) : 0;
}

bool TRelationRessources::AccederRelationGroupeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                         TypeGenreRessource AGenre,
                                                         uint32_t ANumeroGroupe)
{
    // The key holds both genres, so AGenre has to be the genre stored for the resource in the row;
    // with another one the membership is not found.
    const uint32_t n = ABase.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        G::Groupe, ANumeroGroupe, AGenre, ANumeroRessource);
    return n != 0 && ABase.XiRelationRessources()->_Courant()->Acceder(n);
}

bool TRelationRessources::RessourceCouranteDansGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe)
{
    const uint32_t r = Courante(ABase);
    if (!ABase.XiRessource()->Existe(r))
        return false;
    const G genre = ABase.XiRessource()->GenreRessourceNumero(r);
    // Looks up the same key as AccederRelationGroupeRessource but leaves the relation cursor
    // alone. The genre test makes a teacher, a room or a sub-group answer false even if a row
    // exists.
    return EstClasseOuPartieRelation(genre) &&
           ABase.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::Groupe, ANumeroGroupe,
                                                                                           genre, r) != 0;
}

bool TRelationRessources::RessourceDansUnGroupe(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource)
{
    TypeRelationRessources masque;
    masque.GenreRessource2 = AGenre;
    masque.NumeroRessource2 = ANumeroRessource;
    masque.GenreRessource1 = G::Groupe;
    // A group may have a row on itself, which does not make it a member of anything. For group 30,
    // row (30, 30) is passed over while row (12, 30) answers true.
    for (uint32_t n : ABase.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque,
                                                                                                                3))
        if (ABase.XiRelationRessources()->Get(n).NumeroRessource1 != ANumeroRessource)
            return true;
    return false;
}

bool TRelationRessources::RessourceCouranteDansUnGroupe(TBaseXiOV& ABase, void*)
{
    const uint32_t r = Courante(ABase);
    return ABase.XiRessource()->Existe(r) && RessourceDansUnGroupe(ABase, ABase.XiRessource()->GenreRessourceNumero(r),
                                                                   r);
}

// Counts by walking, so it follows the rules of the walk: the group's row on itself and its
// sub-groups are left out.
uint32_t TRelationRessources::NombreMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe)
{
    uint32_t n = 0;
    ParcourirMembresDuGroupe(ABase,
        ANumeroGroupe,
        [&n](void*) {
            ++n;
            // Answering true would stop the walk and leave the count at 1.
            return false;
        },
        nullptr);
    return n;
}

namespace {

// The rows from the group to its members, sub-groups included when asked; never the group's own
// row.
bool ParcourirLignesDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe, bool AAvecSousGroupes,
                             const TMethodeParcours& AMethode,
                             void* AParametre)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGestionCourant_* curseurRelation = relations->_Courant();
    // Covers both cursors on every way out, including the early return when the callback stops the
    // walk.
    TGardeCurseur garde{curseurRessource, curseurRelation};
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Groupe;
    masque.NumeroRessource1 = ANumeroGroupe;
    // The row numbers are copied out before the first call, so a callback that adds or removes
    // rows does not disturb the iteration.
    const std::vector<uint32_t> lignes = relations->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2);
    for (uint32_t ligne : lignes) {
        TypeRelationRessources r;
        // A row is read again when its turn comes, because an earlier callback may have removed
        // it; such a row is skipped rather than visited.
        if (!relations->TryGet(ligne, r) || r.NumeroRessource2 == ANumeroGroupe ||
            (!AAvecSousGroupes && r.GenreRessource2 == TypeGenreRessource::Groupe))
            continue;
        // Both cursors are set again for each row, since the previous callback may have left them
        // elsewhere.
        curseurRelation->Acceder(ligne);
        curseurRessource->Acceder(r.NumeroRessource2);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

} // namespace

// A sub-group is visited as one entry: its own members are not entered, so a caller wanting them
// must walk the sub-group in turn.
bool TRelationRessources::ParcourirMembresEtSousGroupesDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe,
                                                                const TMethodeParcours& AMethode,
                                                               void* AParametre)
{
    return ParcourirLignesDuGroupe(ABase, ANumeroGroupe, true, AMethode, AParametre);
}

bool TRelationRessources::ParcourirMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe,
                                                   const TMethodeParcours& AMethode,
                                                   void* AParametre)
{
    return ParcourirLignesDuGroupe(ABase, ANumeroGroupe, false, AMethode, AParametre);
}

bool TRelationRessources::ParcourirMembresDuGroupeCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode,
                                                          void* AParametre)
{
    // The group number is read once, before the walk starts to move the resource cursor over the
    // members.
    return ParcourirMembresDuGroupe(ABase, Courante(ABase), AMethode, AParametre);
}

QString TRelationRessources::NomsMembresDuGroupeCourant(TBaseXiOV& ABase, const QString& ASeparateur)
{
    const uint32_t groupe = Courante(ABase);
    // A current resource that is missing or is not a group gives an empty text; the number of a
    // class would otherwise be searched for as a group.
    if (!ABase.XiRessource()->Existe(groupe) || ABase.XiRessource()->GenreRessourceNumero(groupe) != G::Groupe)
        return QString();
    std::vector<uint32_t> membres;
    ParcourirMembresDuGroupe(ABase,
        groupe,
        [&](void*) {
            // The walk has put the resource cursor on the member, so the current resource here is
            // the member and no longer the group.
            membres.push_back(Courante(ABase));
            return false;
        },
        nullptr);
    // The walk goes by genre, then by number, so class 40 comes before part 12. Sorting puts 12
    // first: the names follow the resource numbers, not the alphabet.
    std::sort(membres.begin(), membres.end());
    QStringList noms;
    for (uint32_t m : membres)
        if (ABase.XiRessource()->Existe(m))
            noms.append(ABase.XiRessource()->Get(m).Nom);
    return noms.join(ASeparateur);
}

QString TRelationRessources::NomsMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe, const QString& ASeparateur)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The names are built from the current resource, so the group is made current first; a number
    // that cannot be reached gives an empty text.
    return curseur->Acceder(ANumeroGroupe) ? NomsMembresDuGroupeCourant(ABase, ASeparateur) : QString();
}

// Appends to AListe and returns how many were added, not its size. With {5} on entry and members 5
// and 8, the list becomes {5, 8} and the result is 1.
int32_t TRelationRessources::ListeMembresClassesPartiesSallesDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe,
                                                                      std::vector<uint32_t>& AListe)
{
    TypeRelationRessources masque;
    masque.GenreRessource1 = G::Groupe;
    masque.NumeroRessource1 = ANumeroGroupe;
    int32_t ajoutes = 0;
    for (uint32_t ligne :
         ABase.XiRelationRessources()->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2)) {
        const TypeRelationRessources r = ABase.XiRelationRessources()->Get(ligne);
        // Rooms are accepted beside classes and parts. Teachers and sub-groups are dropped, and so
        // is the group's row on itself, whose second end is a group.
        if (!EstClasseOuPartieRelation(r.GenreRessource2) && r.GenreRessource2 != G::Salle)
            continue;
        // The search covers what the caller had already put in the list, so calls for several
        // groups can share one list without duplicates.
        if (std::find(AListe.begin(), AListe.end(), r.NumeroRessource2) != AListe.end())
            continue;
        AListe.push_back(r.NumeroRessource2);
        ++ajoutes;
    }
    return ajoutes;
}

bool TRelationRessources::ParcourirGroupesDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                      uint32_t ANumeroRessource,
                                                      const TMethodeParcours& AMethode, void* AParametre)
{
    if (!EstClasseOuPartieRelation(AGenre))
        return false;
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The list is built once before the first call, so a callback may change memberships; the
    // cursor is set again for each group because a callback may move it.
    for (uint32_t groupe : ListeGroupesDeRessource(ABase, AGenre, ANumeroRessource)) {
        curseur->Acceder(groupe);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// The genre comes from the caller and the number from the cursor, so the two must agree for any
// group to be found.
bool TRelationRessources::ParcourirGroupesDeRessourceCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                              const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirGroupesDeRessource(ABase, AGenre, Courante(ABase), AMethode, AParametre);
}

// The groups come in order of number because the index ends on the first resource. A group that no
// longer exists is left out, although its row is still there.
std::vector<uint32_t> TRelationRessources::ListeGroupesDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                                   uint32_t ANumeroRessource)
{
    std::vector<uint32_t> groupes;
    if (!EstClasseOuPartieRelation(AGenre))
        return groupes;
    TypeRelationRessources masque;
    masque.GenreRessource2 = AGenre;
    masque.NumeroRessource2 = ANumeroRessource;
    masque.GenreRessource1 = G::Groupe;
    for (uint32_t n : ABase.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque,
                                                                                                                3)) {
        const uint32_t g = ABase.XiRelationRessources()->Get(n).NumeroRessource1;
        if (ABase.XiRessource()->Existe(g))
            groupes.push_back(g);
    }
    return groupes;
}

// Has the shape of a walk callback: AParametre must point to a TypeTableauIndices, which is
// written as soon as a group is found. It always answers false, so the walk goes on.
bool TRelationRessources::AjouterGroupesDeRessourceCourante(TBaseXiOV& ABase, void* AParametre)
{
    const uint32_t r = Courante(ABase);
    if (!ABase.XiRessource()->Existe(r))
        return false;
    for (uint32_t g : ListeGroupesDeRessource(ABase, ABase.XiRessource()->GenreRessourceNumero(r), r))
        AjouterDansTableauIndices(g, *static_cast<TypeTableauIndices*>(AParametre));
    return false;
}

// Gives the first ends of the rows that reach the resource. When AGenre is the resource's own
// genre, its row on itself puts the resource in the list.
std::vector<uint32_t> TRelationRessources::ListeRessourcesDeGenreLieesA(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                        TypeGenreRessource AGenre)
{
    std::vector<uint32_t> r;
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return r;
    for (uint32_t n : RelationsVersRessource(ABase, ANumeroRessource, AGenre))
        r.push_back(ABase.XiRelationRessources()->Get(n).NumeroRessource1);
    return r;
}

int32_t TRelationRessources::ListeRessourcesDeGenreDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                               TypeGenreRessource AGenre,
                                                               uint32_t ANumeroPartitionExclue,
                                                               std::vector<uint32_t>& AListe)
{
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return 0;
    const G genre = ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    // A class may ask for any genre; another resource only for its own, so a part asked for its
    // rooms adds nothing.
    if (genre != G::Classe && genre != AGenre)
        return 0;
    int32_t ajoutes = 0;
    for (uint32_t n : RelationsDepuisRessource(ABase, ANumeroRessource)) {
        const TypeRelationRessources r = ABase.XiRelationRessources()->Get(n);
        if (r.GenreRessource2 != AGenre)
            continue;
        // The test on 0 matters: a resource without a partition also reads as 0, so an exclusion
        // of 0 would otherwise drop those resources instead of excluding nothing.
        if (ANumeroPartitionExclue != 0 &&
            ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(r.NumeroRessource2) ==
                ANumeroPartitionExclue)
            continue;
        // Nothing checks for duplicates here, so a list filled by several calls may hold the same
        // resource twice.
        AListe.push_back(r.NumeroRessource2);
        ++ajoutes;
    }
    return ajoutes;
}

// Returns the size of the whole list, including what it held on entry: two earlier entries and
// three linked rooms give 5. Only rows starting from the room are followed.
int32_t TRelationRessources::ListeSallesLieesASalle(TBaseXiOV& ABase, uint32_t ANumeroSalle,
                                                    std::vector<uint32_t>& AListe)
{
    if (!ABase.XiRessource()->Existe(ANumeroSalle) || ABase.XiRessource()->GenreRessourceNumero(ANumeroSalle) != G::Salle)
        return int32_t(AListe.size());
    for (uint32_t n : RelationsDepuisRessource(ABase, ANumeroSalle)) {
        const TypeRelationRessources r = ABase.XiRelationRessources()->Get(n);
        if (r.GenreRessource2 == G::Salle && r.NumeroRessource2 != ANumeroSalle)
            AListe.push_back(r.NumeroRessource2);
    }
    return int32_t(AListe.size());
}

// ANumeroContenant is meaningful only when the answer is true: with two containers it holds the
// last one read while the result is false.
bool TRelationRessources::RessourceUniqueContenantDeMemeGenre(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                              TypeGenreRessource AGenre,
                                                              uint32_t& ANumeroContenant)
{
    ANumeroContenant = 0;
    if (!ABase.XiRessource()->Existe(ANumeroRessource) || ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource) != AGenre)
        return false;
    uint32_t nombre = 0;
    for (uint32_t n : RelationsVersRessource(ABase, ANumeroRessource, AGenre)) {
        const uint32_t contenant = ABase.XiRelationRessources()->Get(n).NumeroRessource1;
        // The resource's row on itself is of the same genre and would otherwise count as a
        // container.
        if (contenant == ANumeroRessource)
            continue;
        ANumeroContenant = contenant;
        ++nombre;
    }
    return nombre == 1;
}

bool TRelationRessources::ParcourirPartiesDeRessourceCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                              uint32_t ANumeroPartitionExclue,
                                                              const TMethodeParcours& AMethode, void* AParametre)
{
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGestionCourant_* curseurPartition = ABase.XiPartition()->_Courant();
    TGardeCurseur garde{curseurRessource, ABase.XiRelationRessources()->_Courant(), curseurPartition,
                        ABase.XiLiensPartie()->_Courant()};
    // Read before any move: the whole walk is about this resource, while the callbacks see the
    // cursor on the others.
    const uint32_t r = curseurRessource->Numero();
    if (!ABase.XiRessource()->Existe(r))
        return false;
    const G genre = ABase.XiRessource()->GenreRessourceNumero(r);
    // Only a class can walk another genre; a part walks its own genre, through its links.
    if (genre != G::Classe && AGenre != genre)
        return false;
    TXiRelationRessourcePartition* partitions = ABase.XiRelationRessourcePartition();
    // Positions the resource and its partition, then calls unless that partition is excluded.
    const auto visiter = [&](uint32_t ARessource) {
        const uint32_t partition = partitions->NumeroPartitionDeRessourceNumero(ARessource);
        // Answering false means going on to the next resource, so an excluded partition is skipped
        // without ending the walk. An exclusion of 0 excludes none.
        if (ANumeroPartitionExclue != 0 && partition == ANumeroPartitionExclue)
            return false;
        curseurRessource->Acceder(ARessource);
        curseurPartition->Acceder(partition);
        return AppelerParcours(AMethode, AParametre);
    };
    // A class, or a genre that is not a part, finds its resources in the rows. For a part, the
    // parts tied to it by part links are visited instead.
    if (genre == G::Classe || !EstPartieRelation(AGenre)) {
        // The second ends are gathered before the first call, so a callback that changes rows does
        // not affect which resources are visited.
        std::vector<uint32_t> secondes;
        for (uint32_t n : RelationsDepuisRessource(ABase, r)) {
            const TypeRelationRessources rel = ABase.XiRelationRessources()->Get(n);
            if (rel.GenreRessource2 == AGenre)
                secondes.push_back(rel.NumeroRessource2);
        }
        for (uint32_t s : secondes)
            if (visiter(s))
                return true;
        return false;
    }
    // The part itself is visited first, with its partition made current; ANumeroPartitionExclue is
    // not applied to it, only to the linked parts.
    curseurPartition->Acceder(partitions->NumeroPartitionDeRessourceNumero(r));
    if (AppelerParcours(AMethode, AParametre))
        return true;
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    // A link holds the part as either its first or its second resource, so both directions are
    // read to find its partners.
    for (uint32_t autre : liens->NumerosRessource2sDeRessource1Numero(r))
        if (visiter(autre))
            return true;
    for (uint32_t autre : liens->NumerosRessource1sDeRessource2Numero(r))
        if (visiter(autre))
            return true;
    return false;
}

bool TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(TBaseXiOV& ABase, bool AAvecAutresClasses,
                                                                      const TMethodeParcours& AMethode,
                                                                      void* AParametre)
{
    TXiRessource* ressources = ABase.XiRessource();
    TGestionCourant_* curseur = ressources->_Courant();
    TGardeCurseur garde{curseur, ABase.XiRelationRessources()->_Courant(), ABase.XiLiensPartie()->_Courant()};
    const uint32_t r = curseur->Numero();
    if (!ressources->Existe(r))
        return false;
    const G genre = ressources->GenreRessourceNumero(r);
    const auto visiter = [&](uint32_t AAutre) {
        // A row or link may lead to a resource that no longer exists; it is skipped so that the
        // callback finds the cursor on an existing record.
        if (!ressources->Existe(AAutre))
            return false;
        curseur->Acceder(AAutre);
        return AppelerParcours(AMethode, AParametre);
    };
    switch (genre) {
    case G::Professeur:
        return false;
    case G::Groupe:
    case G::Classe:
    case G::Salle: {
        // The bound relies on the numeric order of the genres: a group or a class takes only
        // genres after its own, so a class never visits another class. Rooms start at their own
        // genre to reach linked rooms. Reordering the enumeration would change what is visited.
        const int32_t depuis = genre == G::Salle ? int32_t(G::Salle) : int32_t(genre) + 1;
        std::vector<uint32_t> secondes;
        for (uint32_t n : RelationsDepuisRessource(ABase, r)) {
            const TypeRelationRessources rel = ABase.XiRelationRessources()->Get(n);
            // The second test drops the resource's row on itself, which the bound lets through for
            // rooms.
            if (int32_t(rel.GenreRessource2) >= depuis && rel.NumeroRessource2 != r)
                secondes.push_back(rel.NumeroRessource2);
        }
        for (uint32_t s : secondes)
            if (visiter(s))
                return true;
        // Parts linked to the class come after its own rows, and only when other classes are
        // wanted.
        if (AAvecAutresClasses && genre == G::Classe)
            for (uint32_t p : TLiensPartie::PartiesLieesDeRessource(ABase, r))
                if (visiter(p))
                    return true;
        return false;
    }
    case G::TD:
    case G::Option: {
        // The part is visited first, while the cursor is still on it, so its partners come after
        // it.
        if (AppelerParcours(AMethode, AParametre))
            return true;
        TRequetesRessources* requetes = ABase.RequetesRessources();
        const uint32_t mere = requetes->NumeroMere(r);
        std::vector<uint32_t> autres = ABase.XiLiensPartie()->NumerosRessource2sDeRessource1Numero(r);
        const std::vector<uint32_t> autres2 = ABase.XiLiensPartie()->NumerosRessource1sDeRessource2Numero(r);
        // Partners held as second and as first resource are joined into one list, so the same
        // filters apply to both.
        autres.insert(autres.end(), autres2.begin(), autres2.end());
        for (uint32_t autre : autres) {
            if (autre == r || !ressources->Existe(autre))
                continue;
            // A partner under another mother is visited only on request. For a part of class 10, a
            // partner under 10 is kept either way, one under 11 only with AAvecAutresClasses.
            if (requetes->NumeroMere(autre) != mere && !AAvecAutresClasses)
                continue;
            if (visiter(autre))
                return true;
        }
        return false;
    }
    }
    // A genre the switch does not list has no linked resources to visit.
    return false;
}

} // namespace orv
