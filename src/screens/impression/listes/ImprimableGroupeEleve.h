#pragma once
// TImprimableGroupeEleve: the older-style printable of the students of groups, on the rows of
// the students of resources (TTableImpressionDiplomeEleve). Its columns are fixed: the name
// (name and first name), the birth date, the groups (with one list of all), the classes, and the
// TD, options and e-mail the user chose, sharing the band by weights (2, 1, 2, 2, 2, 2 and 3).
// The page's fixed title line stays empty: the column titles and the headings are rows. A
// group's heading, one point larger (bold for a grouping, bold italics for a class, italics for
// a TD or an option), is merged over the band and the blank row under it; a family heading over
// the band in the skin's light colour. With one document per resource, page n opens the
// document of the group of its first row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableGroupeEleve>(catalogue, liste);
//   imp.Init(table, lignesParPage, {uneListeParGroupe, avecTD, avecOptions, avecEmail}, couleurRubrique);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableElevesDeRessources.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

// The printed columns of the students of groups, left to right.
enum class TypeColonneGroupeEleve : uint8_t { Nom, Naissance, Groupes, Diplome, TD, Options, Email };

struct TColonnesGroupeEleve
{
    bool UneListeParGroupe = true;
    bool AvecTD = true;
    bool AvecOptions = true;
    bool AvecEmail = false;
};

// The columns printed with those choices, in their order.
std::vector<TypeColonneGroupeEleve> ColonnesGroupeEleve(const TColonnesGroupeEleve& AChoix);
// A column's share of the band, in units.
int32_t PoidsColonneGroupeEleve(TypeColonneGroupeEleve AColonne);

class TImprimableGroupeEleve : public TImprimableElevesDeRessources
{
public:
    // The catalogue outlives the printable (the column list is the shell's, unused).
    TImprimableGroupeEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it), laid out ALignesParPage rows a page.
    void Init(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage, const TColonnesGroupeEleve& AColonnes,
              TColor ACouleurRubrique);

    // The columns of the last declaration, with their widths in tenths of a millimetre.
    const std::vector<std::pair<TypeColonneGroupeEleve, long double>>& ColonnesDefinies() const { return FColonnes; }

protected:
    void DefinirColonnes() override;

private:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, TypeColonneGroupeEleve AColonne) const;

    TColonnesGroupeEleve FChoix;
    std::vector<std::pair<TypeColonneGroupeEleve, long double>> FColonnes;
};

} // namespace orv
