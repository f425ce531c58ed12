#pragma once
// The rows of the print of the parts of groupings: for each grouping of the chosen groups, a
// heading (its name, with its occupation and head count when asked), then a title row and one
// row a part with its head count, or one row saying it has none. Classes, TD and options among
// the chosen groups give no row. The rows are laid out in pages of a fixed number of rows
// (TPaginationLignesVides): a heading never starts on the last row of a page, a grouping whose
// parts go on over a page repeats its heading, marked continued, and the title row on the next;
// one blank row between two groupings, or each grouping on pages of its own. Page n belongs to
// the grouping of its first row. The two columns' widths are measured on the texts as the rows
// are made (the widest text of each, in characters, measured by the caller's font).
//
//   TMesuresColonnesGroupeParties mesures([&](const QString& t) { return rapport.LargeurTexteTest(t); });
//   RemplirTableImpressionGroupeParties(table, monde, monde.GroupesDuChoix(choix), parametres, mesures);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

class IMondeImpressionGroupeParties;
struct TRegroupementImp;

enum class TypeMarqueurGroupeParties : uint8_t { LigneRegroupInfos, LigneComposantTitre, LigneComposant, LigneComposantAucune, Vide };

struct TypeImpressionGroupeParties
{
    int32_t NumeroLigne = 0;
    TypeMarqueurGroupeParties Marqueur = TypeMarqueurGroupeParties::Vide;
    // The grouping the row belongs to (kept by the rows after its heading).
    uint32_t NumeroRessource = 0;
    // The heading's name, or the part's.
    QString StrNom;
    // The heading's occupation and head count.
    QString StrInfos;
    // The part's head count.
    QString StrEff;
};

using TTableImpressionGroupeParties = TTableLignesImpression<TypeImpressionGroupeParties>;

// The widest text of each of the two columns: a text longer in characters than the longest met
// so far is measured (AMesurer: tenths of a millimetre), and its width rounded up kept. The
// first column starts at twenty "X", the second at five "0".
class TMesuresColonnesGroupeParties
{
public:
    explicit TMesuresColonnesGroupeParties(std::function<long double(const QString&)> AMesurer);

    void Mesurer(int32_t AColonne, const QString& ATexte);
    long double Largeur(int32_t AColonne) const { return FLargeurs.at(size_t(AColonne)); }

private:
    std::function<long double(const QString&)> FMesurer;
    std::array<qsizetype, 2> FLongueurs{};
    std::array<long double, 2> FLargeurs{};
};

struct TParametresGroupeParties
{
    bool AvecCode = true;
    bool AvecOcc = true;
    bool AvecEff = true;
    bool UnRegroupementParPage = false;
    int32_t LignesParPage = 60;
};

// "Occupation : 12h00 - Effectif : 25", either part alone, or empty, as asked and present.
QString TexteInfosRegroupement(const TRegroupementImp& ARegroupement, bool AAvecOcc, bool AAvecEff);

void RemplirTableImpressionGroupeParties(TTableImpressionGroupeParties& ATable, IMondeImpressionGroupeParties& AMonde,
                                         const std::vector<uint32_t>& AGroupes, const TParametresGroupeParties& AParametres,
                                         TMesuresColonnesGroupeParties& AMesures);


} // namespace orv
