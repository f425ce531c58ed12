#pragma once
// The rows of the print of the links between the parts of promotions: for each chosen TD or
// option, a line naming it, the title of its links (with its promotion's name) and one line a
// part of its promotion, marked as linked, linked with students in common, or sharing students
// without a link; with the other-classes option, the title of the parts and promotions of other
// promotions sharing students with it and their lines (for a promotion only those). The rows
// are laid out in pages of a fixed number of rows (TPaginationLignesVides): a block does not
// start on either of the last two rows of a page, a page starting inside a block repeats the
// line naming the resource, marked continued, and the block's title; optionally each resource
// on pages of its own. Page n belongs to the resource of its first row.
//
//   RemplirTableImpressionDiplomeLiens(table, monde, monde.PromotionsDuChoix(choix), parametres);
//
// Threads: the user-interface thread only.

#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class IMondeImpressionDiplomeLiens;
struct TLienImp;

enum class TypeMarqueurLiens : uint8_t { LigneDiplome, LigneEntete, LigneRessource, Vide };
enum class TypeLien : uint8_t { TAucun, TLien, TLienEleveCommun, TSansLienEleveCommun };
enum class TypeBlocLiens : uint8_t { BlocLien, BlocAutresLien };

struct TypeImpressionDiplomeLiens
{
    int32_t NumeroLigne = 0;
    TypeMarqueurLiens Marqueur = TypeMarqueurLiens::Vide;
    // The resource whose lines these are (kept by the blank rows after them).
    uint32_t NumeroRessource = 0;
    // The resource's name on its line.
    QString StrRessource;
    // The other resource's name, or the block's title.
    QString StrRessourceCousin;
    TColor FondCouleurCousin = 0x00FFFFFF;
    TypeLien LienCourant = TypeLien::TAucun;
    TypeBlocLiens BlocCourant = TypeBlocLiens::BlocLien;
};

using TTableImpressionDiplomeLiens = TTableLignesImpression<TypeImpressionDiplomeLiens>;

struct TParametresDiplomeLiens
{
    bool UneRessourceParPage = false;
    bool AvecAutresClasses = false;
    // Whether the base manages students: without it, no line shares students.
    bool GestionParEleves = false;
    int32_t LignesParPage = 60;
};

// The mark of a line of the links (AAutreClasse: of the other classes, which share students by
// definition).
TypeLien MarqueLien(const TLienImp& ALien, bool AAutreClasse, bool AGestionParEleves);

void RemplirTableImpressionDiplomeLiens(TTableImpressionDiplomeLiens& ATable, IMondeImpressionDiplomeLiens& AMonde,
                                        const std::vector<uint32_t>& ARessources, const TParametresDiplomeLiens& AParametres);


// The longest other resource's name or title in characters (the first among equals).
QString CousinLePlusLong(const TTableImpressionDiplomeLiens& ATable);

} // namespace orv
