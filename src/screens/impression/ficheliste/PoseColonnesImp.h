#pragma once
// TPoseColonnesImp: a list's printed columns laid from the left, each at its width, up to the
// right edge of the page: the column that reaches it takes what is left and is the last one.
// TaillesDansOrdreAffiche gives the catalogue's printed columns in the order the columns panel
// shows them, for a print that follows the order the user chose there. A list that walks its
// columns page by page empties its three column sets (ViderColonnesParcours) and measures its
// widths on a sample text in bold (LargeurEnGras) before it lays them again.
//
//   TPoseColonnesImp pose(*colonnes);
//   for (const TypeInfosTailleColonneImp& c : TaillesDansOrdreAffiche(FColonnes, catalogue))
//       if (!pose.Ajouter(IdentifiantDe(c.NomColonne), c.TailleEnPixels))
//           break;
//
// Threads: any; the columns are the caller's.

#include "printing/listes/InfosColonneImp.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TCanevasImp;
class TColonnesImprimableListe;
class TListeParcoursColonnes;
class TSXSkinListeParametrable;

class TPoseColonnesImp
{
public:
    // AColonnes outlives the pose; its visible width is read once.
    explicit TPoseColonnesImp(TColonnesImprimableListe& AColonnes);

    // The column added at ALargeur, or at what is left when it reaches the edge; false once the
    // edge is reached: no further column is laid.
    bool Ajouter(int32_t AIdentifiant, int32_t ALargeur);

private:
    TColonnesImprimableListe& FColonnes;
    int32_t FVisible;
    int32_t FUtilisee = 0;
};

// The entries of ACatalogue in the order of the columns APanneau shows for print; a shown column
// the catalogue lacks is left out.
std::vector<TypeInfosTailleColonneImp> TaillesDansOrdreAffiche(const TSXSkinListeParametrable& APanneau,
                                                               const std::vector<TypeInfosTailleColonneImp>& ACatalogue);

// The width of AExemple in the canvas's font made bold; the font is left as it was.
int32_t LargeurEnGras(TCanevasImp& ACanvas, const QString& AExemple);

// The fixed columns on both sides and the walked ones of AListe emptied.
void ViderColonnesParcours(TListeParcoursColonnes& AListe);

} // namespace orv
