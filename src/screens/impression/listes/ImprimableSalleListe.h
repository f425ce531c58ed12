#pragma once
// TImprimableSalleListe: the older-style printable of the rooms list. Its columns are the printed
// columns of the dialog's column list, in their order and printed widths (the reservation and
// attached-document columns draw nothing and take no place); each cell is drawn from the row the
// band's line shows in the row table: a title, a family heading merged across the band in its
// colour, or a room, whose texts and their alignment are those the room list's columns say
// (TTextesColonnesListeEcran). What the paper alone draws stays here: a room of a room group has
// its name and access text in italics, its name after 5 mm; the site cell holds the site's colour
// box before its name, its text in red for a room whose site is unknown or incoherent; the access
// cell keeps 5 mm at its left for the protected-access mark (a picture, or "(R)"/"(V)" in black
// and white), the owner after it; the eye and publication pictures in colour.
//
//   auto& imp = rapport.CreerImprimable<TImprimableSalleListe>(catalogue, liste);
//   imp.Init(table, nomFamille, TTextesColonnesListeEcran<TypeAffichageListeSalle>(monde.ListeEcran()));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableListeRessource.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/listes/TableImpressionSalle.h"

#include <QString>

#include <cstdint>

namespace orv {

class TImprimableSalleListe : public TImprimableListeRessourceDe<TTableImpressionSalle>
{
public:
    using TImprimableListeRessourceDe::TImprimableListeRessourceDe;

    // The rows of the next run (the table outlives it), the title of the family column (empty:
    // the default one) and the room list's columns that say the cells' texts.
    void Init(const TTableImpressionSalle& ATable, const QString& ANomFamille,
              const TTextesColonnesListeEcran<TypeAffichageListeSalle>& ATextes);

protected:
    std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const override;
    void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionSalle& ALigne, uint32_t AIndice) override;

private:
    void ImprimerTexteCelluleSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionSalle& ALigne,
                                   uint32_t AIndice) const;
    void ImprimerSiteSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeAffichageListeSalle& ASalle,
                           const QString& ATexte) const;
    void ImprimerAccesSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeAffichageListeSalle& ASalle,
                            const QString& ATexte) const;
    void ImprimerImageSalle(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const;

    QString FNomFamille;
    TTextesColonnesListeEcran<TypeAffichageListeSalle> FTextes;
};

} // namespace orv
