// The inserts of a course cell: small labelled boxes (the course's times, a mark of the concrete
// grid) written in a corner of the cell, as a rectangle or a right triangle.

#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/plateforme/CanevasImp.h"

#include <QPolygon>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// An insert never takes less than a quarter of the cell along the hour axis.
constexpr int32_t NbHorairesMinPourInsert = 4;
// Without hours, an insert may take all but a fortieth of the cell.
constexpr int32_t FractionPleineInsert = 39;
// Kept as two integers because 39 / 40 would be 0: a cell 400 wide gives 400 * 39 / 40 = 390.
constexpr int32_t DiviseurPleinInsert = 40;
// The margin around an insert's text when the rendering gives none.
constexpr int32_t MargeInsertParDefaut = 3;

// The corner's enum value is its slot in ATaillesInsert, so the enumerators must stay within that
// array.
size_t IndiceInsert(TypePositionInsert APosition)
{
    return static_cast<size_t>(APosition);
}

int32_t MargeInsert(const TOptionsImprimableGrille& AOptions)
{
    const int32_t m = AOptions.RenduGrille.MargesHorairesDansCours();
    return m >= 1 ? m : MargeInsertParDefaut;
}

} // namespace

// Returns the text's size with a margin on each side, and leaves on the canvas the font size it
// settled on. EcrireInsert writes with that font, so nothing may reset it in between.
QSize TCoursDansGrille::GetTailleTexte(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                       TFontStyles AStyleFont, int32_t ANbHorairesDansRect,
                                       const TOptionsImprimableGrille& AOptionsGrille) const
{
    ACanvas.Police.SetHauteurCaractere(AOptionsGrille.PoliceHoraires.TailleSouhaiteeEnPixels());
    ACanvas.Police.Style = AStyleFont;
    const int32_t largeur = ARect.Largeur();
    const int32_t hauteur = ARect.Hauteur();
    int32_t w = 0;
    int32_t h = 0;
    if (ANbHorairesDansRect == 0) {
        w = largeur * FractionPleineInsert / DiviseurPleinInsert;
        h = hauteur * FractionPleineInsert / DiviseurPleinInsert;
    } else {
        // At least four parts, so a cell of two hours, 120 high with hours in rows, allows 120 / 4
        // = 30 and not 60. Across the hour axis the insert may take half the cell.
        const int32_t n = std::max(ANbHorairesDansRect, NbHorairesMinPourInsert);
        if (AOptionsGrille.RenduGrille.HorairesEnLignes) {
            w = largeur / 2;
            h = hauteur / n;
        } else {
            w = largeur / n;
            h = hauteur / 2;
        }
    }
    const int32_t m = MargeInsert(AOptionsGrille);
    QSize taille = ACanvas.TextExtent(ATexte) + QSize(2 * m, 2 * m);
    if (taille.width() > w || taille.height() > h) {
        // With 100 by 30 allowed and a margin of 3, the text must fit 94 by 24; max keeps the box
        // at one pixel or more. The minimum font size wins over the fit, so the result can still
        // exceed w and h.
        const TRect boite{0, 0, std::max(w - 2 * m, 1), std::max(h - 2 * m, 1)};
        const int32_t hauteurPolice = std::max(TDessinImp::CalculerTaillePolice(ACanvas, boite, ATexte),
                                               AOptionsGrille.PoliceHoraires.TailleMinEnPixels());
        ACanvas.Police.SetHauteurCaractere(hauteurPolice);
        taille = ACanvas.TextExtent(ATexte) + QSize(2 * m, 2 * m);
    }
    return taille;
}

void TCoursDansGrille::EcrireInsert(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                    TypePositionInsert APosition, TypeFormeInsert AForme, TColor ACouleurFond,
                                    TColor ACouleurFont, TFontStyles AStyleFont, int32_t ANbHorairesDansRect,
                                    const TOptionsImprimableGrille& AOptionsGrille,
                                    TypeTaillesInsertsImp& ATaillesInsert) const
{
    const TFontSauvegarde police(ACanvas.Police);
    const TStyloSauvegarde stylo(ACanvas.Stylo);
    const TPinceauSauvegarde pinceau(ACanvas.Pinceau);

    // A triangle keeps clear of the inserts already drawn at the top right and bottom left.
    TRect r = ARect;
    // The right angle sits at the bottom right of its box and the shape reaches up and left, so it
    // has to be written after the inserts whose sizes are read here. A zero size moves nothing.
    if (AForme == TypeFormeInsert::impTriangleRectangle) {
        const QSize hautDroite = ATaillesInsert[IndiceInsert(TypePositionInsert::impHautDroite)];
        const QSize basGauche = ATaillesInsert[IndiceInsert(TypePositionInsert::impBasGauche)];
        if (hautDroite.height() > 0)
            r.Top += hautDroite.height();
        if (basGauche.width() > 0)
            r.Left += basGauche.width();
    }
    QSize s = GetTailleTexte(ACanvas, r, ATexte, AStyleFont, ANbHorairesDansRect, AOptionsGrille);
    ACanvas.Stylo = TStylo{clBlack, TPenStyle::psSolid, 1};

    TypePositionInsert position = APosition;
    // With hours in columns the cell is turned about its diagonal, so top right and bottom left
    // change places and the other two corners stay.
    if (!AOptionsGrille.RenduGrille.HorairesEnLignes) {
        if (position == TypePositionInsert::impHautDroite)
            position = TypePositionInsert::impBasGauche;
        else if (position == TypePositionInsert::impBasGauche)
            position = TypePositionInsert::impHautDroite;
    }
    const bool aDroite =
        position == TypePositionInsert::impHautDroite || position == TypePositionInsert::impBasDroite;
    const bool enHaut =
        position == TypePositionInsert::impHautGauche || position == TypePositionInsert::impHautDroite;
    const int32_t gauche = aDroite ? r.Right - s.width() : r.Left;
    const int32_t haut = enHaut ? r.Top : r.Bottom - s.height();
    TRect b{gauche, haut, gauche + s.width(), haut + s.height()};

    TypeFormeInsert forme = AForme;
    // The tips lie one width left of the box and a third of its height above it. For a 40 by 15
    // box at (160, 105), t is (120, 100). If t leaves the free area, the insert becomes a
    // rectangle.
    const QPoint t(b.Left - s.width(), b.Top - s.height() / 3);
    if (forme == TypeFormeInsert::impTriangleRectangle && (t.y() < r.Top || t.x() < r.Left)) {
        forme = TypeFormeInsert::impRectangle;
        b.Top = std::max(r.Top, b.Top);
    }
    if (forme == TypeFormeInsert::impRectangle) {
        TDessinImp::PeindreRect(ACanvas, b, ACouleurFond);
        TDessinImp::EncadrerRect(ACanvas, b, impTraitCadre);
    } else {
        ACanvas.Pinceau = TPinceau{ACouleurFond, TBrushStyle::bsSolid};
        ACanvas.Polygon(QPolygon({QPoint(b.Right, t.y()), QPoint(b.Right, b.Bottom), QPoint(t.x(), b.Bottom)}));
        // Doubled only for the record, since b is already fixed: the triangle spans two box
        // widths.
        s *= 2;
    }
    const int32_t m = MargeInsert(AOptionsGrille);
    const TRect texte{b.Left + m, b.Top + m, b.Right - m, b.Bottom - m};
    ACanvas.Police.Couleur = ACouleurFont;
    TDessinImp::EcrireTexte(ACanvas, texte, ATexte, taCenter, taCenter, false, QString());
    // Stored under the corner really used, after the swap, where a later triangle will look.
    ATaillesInsert[IndiceInsert(position)] = s;
}

} // namespace orv
