/*
 * Draws ticks, single texts and runs of coloured names in a list cell. The text routines build on
 * one another: a run of names calls the advancing routine, which draws through the coloured one
 * and then the plain one. The left edge of the cell's rectangle serves as the cursor between them,
 * so a caller that needs the full cell afterwards must copy it first. Brush and font colours set
 * on the way stay on the canvas.
 */
#include "presentation/cellules/InfoColonneOVCommun.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"

#include <QFontMetrics>
#include <QImage>

namespace orv {

namespace {

const QString ImageCocheVerte = QStringLiteral("CocheVerte");
const QString ImageCocheGrise = QStringLiteral("CocheGrise");
constexpr int32_t CouleurSeparateurNoms = 0x00000000;

} // namespace

QPoint TInfoColonneOVCommun::PositionImage(const QRect& ARect, const QSize& ATaille, bool ACentreeVerticalement)
{
    // QRect's right() is one less than the exclusive right edge the formula means.
    const int droite = ARect.left() + ARect.width();
    const int bas = ARect.top() + ARect.height();
    // In a cell 64 wide starting at 100, a picture 16 wide goes at 100 + 48 / 2 = 124, and one 67
    // wide at 100 + (-3) / 2 = 99.
    const int x = ARect.left() + (droite - ARect.left() - ATaille.width()) / 2;
    const int y = ACentreeVerticalement ? ARect.top() + (bas - ARect.top() - ATaille.height()) / 2 : ARect.top();
    return {x, y};
}

void TInfoColonneOVCommun::DessinerImage(TCanevas& ACanevas, const QRect& ARect, const QImage& AImage,
                                         bool ACentreeVerticalement) const
{
    // A picture that could not be obtained leaves the cell with its fill only.
    if (AImage.isNull())
        return;
    const QPoint p = PositionImage(ARect, AImage.size(), ACentreeVerticalement);
    ACanevas.DessinerImage(p.x(), p.y(), AImage);
}

void TInfoColonneOVCommun::DessinerCocheVerte(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ACoche) const
{
    // Filled first, since the fill would otherwise cover the tick; an unticked cell stops here.
    ACanevas.RemplirRectangle(ACellule.Rect);
    if (ACoche)
        DessinerImage(ACanevas, ACellule.Rect, DonnerImageDepuisCache(ImageCocheVerte), false);
}

void TInfoColonneOVCommun::DessinerCocheGrise(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ACoche) const
{
    ACanevas.RemplirRectangle(ACellule.Rect);
    if (ACoche)
        DessinerImage(ACanevas, ACellule.Rect, DonnerImageDepuisCache(ImageCocheGrise), false);
}

void TInfoColonneOVCommun::DessinerTexteCellule(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ANonEditable,
                                                uint32_t AFormat, const QString& ATexte) const
{
    // A cell already used up by the texts drawn before it shows nothing more.
    if (ACellule.Rect.width() <= 0)
        return;
    // The brush must change before the next call, which fills the cell with it.
    if (ANonEditable && !(ACellule.State & EtatCelluleSelectionnee))
        ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
    DessinerTexteCelluleAvecMarges(ACanevas, ACellule.Rect, MargeHorizontaleCellule, AFormat, ATexte,
                                   MargeHautCellule);
}

void TInfoColonneOVCommun::DessinerTexteCelluleEnCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                         bool ANonEditable, uint32_t AFormat, const QString& ATexte,
                                                         bool AAvecCouleur, int32_t ACouleur) const
{
    if (AAvecCouleur)
        ACanevas.CouleurPolice = ACouleur;
    DessinerTexteCellule(ACanevas, ACellule, ANonEditable, AFormat, ATexte);
}

void TInfoColonneOVCommun::DessinerTexteEtAvancer(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                  bool ANonEditable, uint32_t AFormat, const QString& ATexte,
                                                  bool AAvecCouleur, int32_t ACouleur) const
{
    DessinerTexteCelluleEnCouleur(ACanevas, ACellule, ANonEditable, AFormat, ATexte, AAvecCouleur, ACouleur);
    // Measured with the font the text was just drawn in.
    const int largeur = ACanevas.Metriques().horizontalAdvance(ATexte);
    const int droite = ACellule.Rect.left() + ACellule.Rect.width();
    // From left 0 in a cell 100 wide, a text of 40 moves the edge to 43. A text of 97 would reach
    // 100, which is not below the right edge, so the rectangle ends with width 0 and later texts
    // are skipped.
    if (ACellule.Rect.left() + largeur + MargeHorizontaleCellule < droite)
        ACellule.Rect.setLeft(ACellule.Rect.left() + largeur + MargeHorizontaleCellule);
    else
        ACellule.Rect.setLeft(droite);
}

void TInfoColonneOVCommun::DessinerNomsEnCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                 bool ANonEditable, const std::vector<TypeNomEtCouleur>& ANoms,
                                                 bool AAvecCouleur) const
{
    // The empty text still fills the cell, so an empty list does not leave old content behind.
    if (ANoms.empty()) {
        DessinerTexteCellule(ACanevas, ACellule, ANonEditable, DT_RIGHT, QString());
        return;
    }
    bool premier = true;
    for (const TypeNomEtCouleur& n : ANoms) {
        if (!premier)
            DessinerTexteEtAvancer(ACanevas, ACellule, ANonEditable, DT_LEFT, QStringLiteral(", "), AAvecCouleur,
                                   CouleurSeparateurNoms);
        premier = false;
        // Stops once a name or its separator has used up the cell, as the remaining names could
        // not show.
        if (ACellule.Rect.width() <= 0)
            return;
        DessinerTexteEtAvancer(ACanevas, ACellule, ANonEditable, DT_LEFT, n.Nom, AAvecCouleur, n.Couleur);
    }
}

} // namespace orv
