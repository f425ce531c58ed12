/*
 * Prints a screen list as a table whose columns come from the columns panel and whose texts come
 * from the list. DebuterImpression declares the row count and hands over to the base class, which
 * calls back DefinirColonnes for the layout, Lire to move to a row and the cell procedure to draw.
 * FNoms links a cell's column index to a column name, and FRang carries the current rank from Lire
 * to DessinerCellule, so a row must be read before its cells are drawn.
 */
#include "printing/panneauliste/ImprimableColonnesListe.h"

#include "controls/socle/Canevas.h"
#include "presentation/cellules/ColonnesListeImprimee.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"

namespace orv {

namespace {

constexpr TColor KFondTitreListe = 0x00C0C0C0;
// The four sides of every cell.
constexpr uint8_t KCadreListe = 15;
// The smallest size, in points, a text is printed at to fit its column.
constexpr int32_t KTailleMinimaleListe = 6;

} // namespace

TImprimableColonnesListe::TImprimableColonnesListe(TRapport& ARapport, const IColonnesListeImprimee& AColonnes,
                                                   const TSXSkinListeParametrable& APanneau)
    : TImprimableOldListe(ARapport), FColonnes(AColonnes), FPanneau(APanneau)
{
}

void TImprimableColonnesListe::DebuterImpression()
{
    // The source is declared before the base class starts its walk. An empty list gives 0, and
    // Lire then refuses rank 1.
    InitSourcesListes(int32_t(FColonnes.NombreLignes()));
    TImprimableOldListe::DebuterImpression();
}

void TImprimableColonnesListe::DefinirColonnes()
{
    // Indices handed to the cells start at 0 again, so names left from an earlier call would pair
    // cells with the wrong columns.
    FNoms.clear();
    const int32_t n = FPanneau.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FPanneau.NomColonneAffichee(p, nom);
        FNoms.push_back(nom);
        // The panel counts positions from 1 and the cell index counts from 0: position 3 is stored
        // as FNoms[2] and passes 2. The lambda keeps this object's address, so the object must
        // outlive the drawing.
        DefinirColonneIndice(
            FPanneau.LargeurImpressionColonne(p), KCadreListe, clBlack,
            [this](TImprimableOldListe&, int32_t, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { DessinerCellule(AMarque, ACanvas, ARect, AIndice); },
            uint32_t(FNoms.size() - 1));
    }
}

// Ranks run from 1 to the row count: with 3 rows, 1 to 3 return true, 0 and 4 return false. FRang
// changes even when the answer is false.
bool TImprimableColonnesListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return APosition >= 1 && size_t(APosition) <= FColonnes.NombreLignes();
}

void TImprimableColonnesListe::DessinerCellule(TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                               uint32_t AColonne) const
{
    if (AColonne >= FNoms.size())
        return;
    const QString& nom = FNoms[AColonne];
    QString texte = AMarque.Titre ? FColonnes.TitreColonne(nom) : FColonnes.TexteCellule(nom, FRang);
    const uint32_t format = (AMarque.Titre ? DT_CENTER : FColonnes.AlignementColonne(nom)) | DT_VCENTER;
    AffecterFond(ACanvas, ARect, AMarque.Titre ? KFondTitreListe : clWhite, true);
    AffecterFont(ACanvas, clBlack, AMarque.Titre ? TFontStyles(fsBold) : TFontStyles(0));
    // The page's letters are wider against a column than the screen's: a text wider than its
    // column is printed smaller, down to a floor, before it is shortened.
    const int32_t taille = ACanvas.Police.Taille();
    DiminuerTailleChaine(ACanvas, texte, ARect, KTailleMinimaleListe, true, QStringLiteral("."));
    AffecterChaine(ACanvas, ARect, texte, format, false, QString());
    // Restored only after the text is drawn, because the canvas is shared: otherwise a cell
    // printed at 6 points would pass its small size on to the next cells.
    ACanvas.Police.SetTaille(taille);
    AffecterCadre(ACanvas, ARect, KCadreListe, clBlack);
}

} // namespace orv
