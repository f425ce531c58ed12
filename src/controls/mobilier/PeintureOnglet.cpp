/*
 * Chooses the colours of a tab and paints it. CouleursOnglets gathers the palette from an optional
 * colour set and an optional skin record; PeindreOnglet then asks for the background and text
 * colours that match the tab's state and fills the shape given by FormeOnglet.
 */
#include "controls/mobilier/PeintureOnglet.h"

#include "controls/skin/EnregistrementSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"

#include <QPainter>
#include <QRegion>

namespace orv {

namespace {
constexpr int32_t CouleurSelectionSansSkin = 0xB59385;
constexpr int32_t CouleurSurvolSansSkin = 0xD2BDB6;

int32_t FaceBouton()
{
    return CouleurVersRGB(CouleurSysteme | 15);
}
} // namespace

// Either pointer may be null, independently of the other. Without a colour set AvecSkin is not set
// here, and the painting code then uses fixed or system colours instead of Fond, Selection and
// NonSel.
TCouleursOnglets CouleursOnglets(const TJeuxCouleurs* AJeu, const TEnregistrementSkin* AEnregistrement)
{
    TCouleursOnglets c;
    if (AJeu) {
        c.AvecSkin = true;
        c.Fond = AJeu->CouleurLight;
        c.Selection = AJeu->CouleurFoncee;
        c.NonSel = AJeu->CouleurMoyen1;
        c.FontDisabledSel = AJeu->CouleurMoyen1;
        c.FontDisabledNonSel = AJeu->CouleurFoncee;
    } else {
        c.FontDisabledSel = c.FontDisabledNonSel = CouleurVersRGB(CouleurSysteme | 17);
    }
    if (AEnregistrement) {
        c.Font = AEnregistrement->FontColor;
        c.FontSurvol = AEnregistrement->ActiveFontColor;
        c.FontFocus = AEnregistrement->DownFontColor;
        c.FontActive = AEnregistrement->DownFontColor;
    }
    return c;
}

int32_t CouleurFondOnglet(const TCouleursOnglets& ACouleurs, const TEtatOnglet& AEtat)
{
    const bool skin = ACouleurs.AvecSkin;
    // A tab both under the pointer and selected is painted as selected.
    if (AEtat.Survol && !AEtat.Selectionne)
        return skin ? ACouleurs.NonSel : CouleurSurvolSansSkin;
    if (AEtat.Selectionne && AEtat.Focus)
        return skin ? ACouleurs.Selection : CouleurSelectionSansSkin;
    if (!AEtat.Selectionne)
        return skin ? ACouleurs.NonSel : FaceBouton();
    // What remains is a selected tab without focus; without a skin it shares the hover colour.
    return skin ? ACouleurs.Selection : CouleurSurvolSansSkin;
}

int32_t CouleurTexteOnglet(const TCouleursOnglets& ACouleurs, const TEtatOnglet& AEtat, bool& AGras)
{
    AGras = false;
    if (AEtat.Survol && !AEtat.Selectionne && AEtat.Actif) {
        AGras = true;
        return ACouleurs.FontSurvol;
    }
    // Tested after the hover case, which requires Actif, and before the normal colours, so an
    // inactive tab is never bold while AvecTexteInactif holds.
    if (ACouleurs.AvecTexteInactif && !AEtat.Actif)
        return AEtat.Selectionne ? ACouleurs.FontDisabledSel : ACouleurs.FontDisabledNonSel;
    if (!AEtat.Selectionne)
        return ACouleurs.Font;
    AGras = true;
    return AEtat.Focus ? ACouleurs.FontFocus : ACouleurs.FontActive;
}

QRegion FormeOnglet(int W, int H, int R)
{
    // For 60 x 20 and R = 7: a body 53 wide, a disc over columns 46 to 59 that rounds the corner,
    // and a 7 x 13 block from (53, 7) for the right edge. When R reaches H, no height is left for
    // that block.
    QRegion forme(0, 0, W - R, H);
    forme += QRegion(QRect(W - 2 * R, 0, 2 * R, 2 * R), QRegion::Ellipse);
    if (R < H)
        forme += QRegion(W - R, R, R, H - R);
    return forme;
}

void PeindreOnglet(QPainter& APeintre, const QRect& ARect, int ARayon, const TCouleursOnglets& ACouleurs,
                   const TEtatOnglet& AEtat, const QString& ATexte, const QFont& APolice)
{
    if (ARect.isEmpty())
        return;
    const int W = ARect.width(), H = ARect.height();
    APeintre.save();
    APeintre.translate(ARect.topLeft());
    // The whole rectangle is filled before clipping, so the corner outside the rounded shape shows
    // the strip's background.
    APeintre.fillRect(QRect(0, 0, W, H), QColorDeCouleur(ACouleurs.AvecSkin ? ACouleurs.Fond : FaceBouton()));
    APeintre.setClipRegion(FormeOnglet(W, H, ARayon));
    APeintre.fillRect(QRect(0, 0, W, H), QColorDeCouleur(CouleurFondOnglet(ACouleurs, AEtat)));
    APeintre.setClipping(false);
    if (AEtat.Selectionne && AEtat.Focus) {
        QPen pointilles(ACouleurs.PointillesBlancs ? Qt::white : Qt::black);
        pointilles.setStyle(Qt::DotLine);
        APeintre.setPen(pointilles);
        APeintre.setBrush(Qt::NoBrush);
        // Ends at W - ARayon - 1 to stay clear of the rounded corner: a tab of 60 x 20 with radius
        // 7 gets a frame from (2, 2) to (52, 17).
        APeintre.drawRect(QRect(QPoint(2, 2), QPoint(W - ARayon - 1, H - 3)));
    }
    bool gras = false;
    const int32_t couleur = CouleurTexteOnglet(ACouleurs, AEtat, gras);
    QFont police = APolice;
    police.setBold(gras);
    APeintre.setFont(police);
    APeintre.setPen(QColorDeCouleur(couleur));
    APeintre.drawText(QRect(0, 0, W, H), Qt::AlignCenter | Qt::TextSingleLine, ATexte);
    APeintre.restore();
}

} // namespace orv
