/*
 * Declares to the base list one column for each printed column of the dialog that the derived
 * class knows, and sends the drawing back to it by index. The heading cell, the title choice and
 * the millimetre conversion serve the derived classes' own drawing.
 */
#include "screens/impression/listes/ImprimableListeRessource.h"

#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

namespace orv {

TImprimableListeRessource::TImprimableListeRessource(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                     const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

int32_t TImprimableListeRessource::MMEnPixels(const TCanevasImp& ACanvas, double AMillimetres)
{
    // At 600 pixels per inch, 10 mm is 236.2 and gives 236.
    return int32_t(ACanvas.PixelsParPouce() * AMillimetres / 25.4);
}

void TImprimableListeRessource::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const std::optional<uint32_t> indice = IndiceColonne(nom);
        // A skipped column is not defined at all, so the next one follows without a gap. The cells
        // receive the column's index, not its position p.
        if (!indice)
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            *indice);
    }
}

void TImprimableListeRessource::ImprimerRubrique(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                                 TColor ACouleur)
{
    // Widened on a copy, so whichever column calls draws the same cell.
    TRect rect = ARect;
    FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
    (void)ImprimerCellule(ACanvas, rect, ATexte, KGauche, KCadre, ACouleur, 0, clBlack, true);
}

QString TImprimableListeRessource::LibelleTitre(TCanevasImp& ACanvas, const TRect& ARect, TypeEnumereListe AListe,
                                                const QString& ANom) const
{
    TypeInfosColonne infos;
    if (!TInfosColonneImp::GetByNom(FCatalogue, AListe, ANom, infos))
        return QString();
    // Set before measuring, as bold text is wider. With an "i" of 4 pixels, a cell of 100 keeps a
    // long title of up to 92.
    AffecterFont(ACanvas, clBlack, fsBold);
    if (ACanvas.TextWidth(infos.LibelleLong) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
        return infos.LibelleCourt;
    return infos.LibelleLong;
}

} // namespace orv
