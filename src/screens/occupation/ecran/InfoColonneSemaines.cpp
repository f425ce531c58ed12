/*
 * Paints the title and the cells of one list column whose content comes from callbacks given by
 * the screen. DessinerCellule turns the list row into a data rank, asks for the text and its red
 * flag, then either paints a totals cell itself or hands over to DessinerCelluleDonnee. That
 * method applies the layout callback in a fixed priority: unavailable bar, custom drawing, plain
 * text, then the decorated cell.
 */
#include "screens/occupation/ecran/InfoColonneSemaines.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Red for the holiday mark and the values over capacity.
constexpr int32_t KRouge = 0x000000FF;

} // namespace

TInfoColonneSemaines::TInfoColonneSemaines(TTexte ATexte, const QString& ANom, const QString& ATitre, int32_t ALargeur,
                                           bool ATotaux, uint32_t AFormat)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FTexte(std::move(ATexte)), FTitre(ATitre), FTotaux(ATotaux),
      FFormat(AFormat)
{
}

void TInfoColonneSemaines::DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Rows count from 0, so this is the second title row; other title rows get nothing from here.
    if (canevas && ARow == 1)
        AfficherTitre(*canevas, ARect, FTitre);
}

void TInfoColonneSemaines::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        bool rouge = false;
        // Ranks start at 1 under the fixed rows: with 2 fixed rows, list row 2 is rank 1 and row 5
        // is rank 4. The floor of 0 keeps the unsigned cast from wrapping.
        const uint32_t rang = uint32_t(std::max(0, ARow - OzmStringList->FixedRows() + 1));
        const QString texte = FTexte ? FTexte(Nom, FTotaux ? 0 : rang, rouge) : QString();
        // The red flag has no effect in a totals list, whose text is white in any case.
        if (FTotaux) {
            canevas.CouleurPolice = 0x00FFFFFF;
            AfficherChaineSurFondDeCouleur(canevas, cellule, false, TSXSkinListe::GetJeuxCouleurs(OzmStringList).CouleurSombre,
                                           true, texte, texte == QStringLiteral("F") ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : FFormat);
        } else {
            DessinerCelluleDonnee(canevas, cellule, texte, rouge, rang);
        }
    });
}

void TInfoColonneSemaines::DessinerCelluleDonnee(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                 const QString& ATexte, bool ARouge, uint32_t ARang)
{
    const TypeMiseEnFormeSemaine m = FMiseEnForme ? FMiseEnForme(Nom, ARang) : TypeMiseEnFormeSemaine{};
    const QRect cellule = ACellule.Rect;
    if (m.Indisponible) {
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, m.NonEditable, FFormat, QString(), false, KRouge);
        ACanevas.CouleurPinceau = KRouge;
        // Centres the bar: in a cell 44 pixels wide, a bar of 10 starts at (44 - 10) / 2 = 17. Its
        // height is cut to the cell so that it does not spill into the next row.
        ACanevas.RemplirRectangle(QRect(cellule.left() + (cellule.width() - Marques.LargeurBarre) / 2, cellule.top(),
                                        Marques.LargeurBarre, std::min(Marques.HauteurBarre, cellule.height())));
        return;
    }
    if (FDessin) {
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, m.NonEditable, FFormat, QString(), false, KRouge);
        // The empty text drawn just before fills the background, so the callback paints on a ready
        // cell. When it returns false, the normal text path below still runs.
        if (FDessin(ACanevas, cellule, ARang))
            return;
    }
    const uint32_t format = ATexte == QStringLiteral("F") ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : FFormat;
    // A cell without decoration needs a single drawing call. Any new decoration field must be
    // added to this test, or it will be skipped when it is the only one set.
    if (m.Retrait == 0 && !m.AvecBouton && !m.Gras && !m.Italique && m.CouleurCarre < 0) {
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, m.NonEditable, format, ATexte, ARouge, KRouge);
        return;
    }
    // The whole cell in its colour, then the button, the text past the indent, the square.
    DessinerTexteCelluleEnCouleur(ACanevas, ACellule, m.NonEditable, format, QString(), false, KRouge);
    if (m.AvecBouton) {
        // A copy, so that narrowing it to the button leaves the cell's own rectangle intact.
        TypeInfosCelluleListe bouton = ACellule;
        bouton.Rect.setWidth(Marques.LargeurBouton);
        DessinerBoutonDeploiementLigne(ACanevas, bouton, true, nullptr, m.Deploye);
    }
    // The font belongs to the canvas, not to this cell; without restoring it, bold or italics
    // would carry over to what is drawn next.
    const QFont police = ACanevas.Police;
    ACanevas.Police.setBold(m.Gras);
    ACanevas.Police.setItalic(m.Italique);
    ACellule.Rect = cellule.adjusted(m.Retrait, 0, 0, 0);
    DessinerTexteCelluleEnCouleur(ACanevas, ACellule, m.NonEditable, format, ATexte, ARouge, KRouge);
    ACanevas.Police = police;
    // 0 is a real colour (black), so only negative values mean no square. It is drawn after the
    // text so that the text's background cannot cover it.
    if (m.CouleurCarre >= 0) {
        ACanevas.CouleurPinceau = m.CouleurCarre;
        ACanevas.RemplirRectangle(QRect(cellule.left() + m.Retrait + MargeHorizontaleCellule - Marques.EcartCarre, cellule.top() + Marques.HautCarre,
                                        Marques.LargeurCarre, Marques.HauteurCarre));
    }
    // ACellule is the caller's object, so its full rectangle is put back after the indent.
    ACellule.Rect = cellule;
}

} // namespace orv
