/*
 * Draws the titles and rows of the groups list, with special marks for the code, name and visible
 * columns. IndiceColonne turns a column's name into its enumerator, and that number comes back as
 * AIndice when a title or cell is to be drawn. Init must run first, since it supplies the row
 * table, the texts and the choice to show components. Cells take their text and alignment from
 * FTextes, looked up by the column's name.
 */
#include "screens/impression/listes/ImprimableGroupeListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <QImage>

#include <cmath>

namespace orv {

namespace {

using ColGrL = TypeColonneGroupe;

// Millimetres in pixels of the device, rounded.
int32_t MMEnPixelsGroupeListe(const TCanevasImp& ACanvas, double AMillimetres)
{
    // At 300 pixels per inch, 5 mm gives 59.06, so 59 pixels, and 1.5 mm gives 17.7, so 18.
    return int32_t(std::lround(ACanvas.PixelsParPouce() * AMillimetres / 25.4));
}

} // namespace

void TImprimableGroupeListe::Init(const TTableImpressionGroupe& ATable, bool AAvecComposantes,
                                  const TTextesColonnesListeEcran<TypeAffichageListeRegroupement>& ATextes)
{
    // Only the table's address is kept, whereas the texts are copied into the printable.
    FTable = &ATable;
    FAvecComposantes = AAvecComposantes;
    FTextes = ATextes;
}

std::optional<uint32_t> TImprimableGroupeListe::IndiceColonne(const QString& ANom) const
{
    const ColGrL colonne = ColonneGroupeImpressionDeNom(ANom);
    // A name outside the group columns adds nothing.
    return colonne == ColGrL::ColGroupeBidon ? std::nullopt : std::optional<uint32_t>(uint32_t(colonne));
}

void TImprimableGroupeListe::ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionGroupe& ALigne, uint32_t AIndice)
{
    // Rows with another marker leave their cells blank.
    if (ALigne.Marqueur == TypeMarqueurGroupe::LigneRessource)
        ImprimerTexteCelluleGroupe(ACanvas, ARect, ALigne, AIndice);
}

void TImprimableGroupeListe::ImprimerOeilGroupe(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond) const
{
    // The background goes down first, since filling the cell after the picture would cover it.
    AffecterFond(ACanvas, ARect, AFond, true);
    AffecterCadre(ACanvas, ARect, KCadre, clBlack);
    const QImage& image = DonnerImageDepuisCache(QStringLiteral("Oeil"));
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImage), &image, false, AFond);
}

void TImprimableGroupeListe::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const ColGrL colonne = ColGrL(AIndice);
    // In black and white the visible column goes on to the ordinary text title below.
    if (colonne == ColGrL::ColGroupeVisible && !EstNoirEtBlanc()) {
        ImprimerOeilGroupe(ACanvas, ARect, KFondTitre);
        return;
    }
    AffecterFont(ACanvas, clBlack, fsBold);
    const QString libelle =
        LibelleTitre(ACanvas, ARect, TypeEnumereListe::ListeImpressionGroupe, NomColonneGroupeImpression(colonne));
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadre, KFondTitre, fsBold, clBlack, true);
}

// Shared by the code and name columns, so that both get the same style, indent and square. The
// fill covers the whole cell and therefore comes before the square and the text.
void TImprimableGroupeListe::ImprimerCodeOuNomGroupe(TCanevasImp& ACanvas, const TRect& ARect,
                                                     const TypeImpressionGroupe& ALigne, const QString& ATexte,
                                                     TColor ACouleur) const
{
    AffecterFond(ACanvas, ARect, KBlanc, true);
    TRect texte = ARect;
    TFontStyles style = 0;
    const TypeGenreRessource genre = ALigne.Groupe.Ressource.Genre;
    if (genre == TypeGenreRessource::Groupe) {
        if (FAvecComposantes)
            style = fsBold;
    } else {
        // The indent applies to whatever is not a grouping, with or without components shown.
        // Italics and the square also need FAvecComposantes and a TD or option, so a class is
        // indented in plain style.
        const int32_t retrait = MMEnPixelsGroupeListe(ACanvas, 5);
        const bool partie = genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
        if (FAvecComposantes && partie) {
            style = fsItalic;
            // The partition's colour square, centred down the line inside the indent.
            const int32_t cote = MMEnPixelsGroupeListe(ACanvas, 1.5);
            const int32_t hauteur = ARect.Bottom - ARect.Top;
            // A row no taller than the square gets none, which keeps the margin below from falling
            // to zero or less.
            if (cote < hauteur) {
                // The same margin serves for the left and the top. At 300 pixels per inch, in a
                // row 40 pixels high, it is (40 - 18) / 2 = 11, so the square spans pixels 11 to
                // 29 of the 59-pixel indent.
                const int32_t marge = (hauteur - cote) / 2;
                const TRect carre{ARect.Left + marge, ARect.Top + marge, ARect.Left + marge + cote, ARect.Top + marge + cote};
                AffecterFond(ACanvas, carre, TColor(ALigne.Groupe.CouleurPartie), false);
            }
        }
        // Only the text's rectangle moves; the background and the frame keep the full cell, so the
        // column's edges stay aligned from row to row.
        texte.Left += retrait;
    }
    AffecterFont(ACanvas, ACouleur, style);
    AffecterChaine(ACanvas, texte, ATexte, KGauche, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadre, clBlack);
}

void TImprimableGroupeListe::ImprimerTexteCelluleGroupe(TCanevasImp& ACanvas, const TRect& ARect,
                                                        const TypeImpressionGroupe& ALigne, uint32_t AIndice) const
{
    const ColGrL colonne = ColGrL(AIndice);
    if (colonne == ColGrL::ColGroupeBidon)
        return;
    const TypeAffichageListeRegroupement& G = ALigne.Groupe;
    const QString nom = NomColonneGroupeImpression(colonne);
    // Fetched before the switch because the code, the name and the ordinary cells at the end all
    // print it.
    const QString texte = FTextes.Texte(nom, G);
    switch (colonne) {
    case ColGrL::ColGroupeCode: ImprimerCodeOuNomGroupe(ACanvas, ARect, ALigne, texte, clBlack); return;
    case ColGrL::ColGroupeNom: {
        // A grouping without parts: its name in red.
        const bool vide = G.Ressource.Genre == TypeGenreRessource::Groupe && G.NombreParties == 0;
        ImprimerCodeOuNomGroupe(ACanvas, ARect, ALigne, texte, vide ? KRouge : clBlack);
        return;
    }
    case ColGrL::ColGroupeVisible:
        // Only a visible group printed in colour gets the picture. A hidden group, or any group in
        // black and white, leaves the switch and has its text printed like an ordinary cell.
        if (G.Visible && !EstNoirEtBlanc()) {
            ImprimerOeilGroupe(ACanvas, ARect, KBlanc);
            return;
        }
        break;
    default: break;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, FTextes.Format(nom) | DT_VCENTER, KCadre, KBlanc, 0,
                          clBlack, true);
}

} // namespace orv
