#pragma once
// TImprimableGroupeListe: the older-style printable of the groups list. Its columns are the
// printed columns of the dialog's column list, in their order and printed widths; each cell is
// drawn from the row the band's line shows in the row table, its text and alignment those the
// group list's columns say (TTextesColonnesListeEcran). A grouping's code and name are
// bold while groups are shown with their components, its name red when it has no part; a
// class, TD or option starts 5 mm in, a TD or option then in italics after a square of its
// partition's parts colour. The visible column shows the eye picture, its mark text in black
// and white.
//
//   auto& imp = rapport.CreerImprimable<TImprimableGroupeListe>(catalogue, liste);
//   imp.Init(table, avecComposantes, TTextesColonnesListeEcran<TypeAffichageListeRegroupement>(monde.ListeEcran()));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableListeRessource.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/listes/TableImpressionGroupe.h"

#include <cstdint>

namespace orv {

class TImprimableGroupeListe : public TImprimableListeRessourceDe<TTableImpressionGroupe>
{
public:
    using TImprimableListeRessourceDe::TImprimableListeRessourceDe;

    // The rows of the next run (the table outlives it).
    void Init(const TTableImpressionGroupe& ATable, bool AAvecComposantes,
              const TTextesColonnesListeEcran<TypeAffichageListeRegroupement>& ATextes);

protected:
    std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const override;
    void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionGroupe& ALigne, uint32_t AIndice) override;

private:
    void ImprimerTexteCelluleGroupe(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionGroupe& ALigne,
                                    uint32_t AIndice) const;
    // The code or name cell with the genre marks.
    void ImprimerCodeOuNomGroupe(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionGroupe& ALigne,
                                 const QString& ATexte, TColor ACouleur) const;
    void ImprimerOeilGroupe(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond) const;

    bool FAvecComposantes = false;
    TTextesColonnesListeEcran<TypeAffichageListeRegroupement> FTextes;
};

} // namespace orv
