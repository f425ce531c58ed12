#pragma once
// TImprimableColonnesListe: a list printed with the screen list's own columns. The columns are
// those of the columns panel, in its order and at its printed widths (the ones whose left edge
// lies on the page, the last one cut at its edge); each title and cell is the list's
// (IColonnesListeImprimee): its title, its text in the row shown at that rank, in the list's
// order, in the column's text format, printed smaller (down to 6 points) rather than shortened
// when it is wider than its column. The titles are on a grey band at the top of every page.
//
//   auto& imprimable = rapport.CreerImprimable<TImprimableColonnesListe>(modele, panneau);
//   cible.Lancer();
//
// The list and the panel outlive the print. Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IColonnesListeImprimee;
class TSXSkinListeParametrable;

class TImprimableColonnesListe : public TImprimableOldListe
{
public:
    TImprimableColonnesListe(TRapport& ARapport, const IColonnesListeImprimee& AColonnes,
                             const TSXSkinListeParametrable& APanneau);

    // One list of the list's rows, then the walk.
    void DebuterImpression() override;

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void DessinerCellule(TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AColonne) const;

    const IColonnesListeImprimee& FColonnes;
    const TSXSkinListeParametrable& FPanneau;
    // The printed columns' names, by the index their cell procedure is given.
    std::vector<QString> FNoms;
    // The row being printed: its rank in the list (from 1).
    int32_t FRang = 0;
};

} // namespace orv
