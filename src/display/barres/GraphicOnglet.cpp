/*
 * Measures, shapes and paints a tab whose object is a TOnglet, in one of two states. The current
 * tab of an active bar reserves room for its display buttons and paints the ground under the one
 * that is down; any other tab shows a small square for each visible display. Width, text position
 * and painting share the 7-pixel step of those squares, so they must change together. Colours come
 * from the tab's work group.
 */
#include "display/barres/GraphicOnglet.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/socle/Couleurs.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"

#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

TJeuxCouleurs CouleursDuGroupe(const TOnglet* AOnglet)
{
    const TGroupeDeTravail* groupe = AOnglet ? AOnglet->GroupeDeTravailDeOnglet() : nullptr;
    return groupe ? groupe->GetJeuxCouleurs() : TJeuxCouleurs{};
}

} // namespace

TOnglet* TGraphicOnglet::Onglet() const
{
    return dynamic_cast<TOnglet*>(ObjetAffichage());
}

int TGraphicOnglet::NombreAffichagesVisibles() const
{
    const TOnglet* onglet = Onglet();
    return onglet ? onglet->Affichages().NombreVisibles() : 0;
}

int TGraphicOnglet::LargeurSelonMode(EnumDrawTexte AMode) const
{
    const int largeur = TGraphicTab::LargeurSelonMode(AMode);
    const int c = NombreAffichagesVisibles();
    if (EstCourant() && BarreEtOngletActifs()) {
        // Its display buttons stand beside its text: the tab reserves them as they are drawn,
        // so that none covers the next tab's name.
        const auto* barre = dynamic_cast<const TSXControleOngletsEtAffichages*>(Barre());
        const TOnglet* onglet = Onglet();
        return c > 0 && barre && onglet ? std::max(largeur, barre->LargeurOngletAvecBoutons(TexteSelonMode(AMode), *onglet))
                                        : largeur;
    }
    // The squares start at MargeTexte + 2 and the last ends at MargeTexte + 7 * c. With a radius
    // of 10, a margin of 6 and three displays the minimum is 10 + 12 + 21 - 2 = 41; the squares
    // end at 27, clear of the rounded corner.
    return std::max(largeur, Barre()->RayonCourbure + 2 * Barre()->MargeTexte + 7 * c - 2);
}

QPainterPath TGraphicOnglet::Forme() const
{
    const int r = Barre()->RayonCourbure;
    const int w = width();
    const int h = height();
    QPainterPath forme;
    forme.addRect(0, 0, w - r, h);
    QPainterPath coin;
    coin.addEllipse(QRectF(w - 2 * r, 0, 2 * r, 2 * r));
    // Only the top right corner is round: a full-height block, a circle over the corner and, if
    // the tab is taller than the radius, a column below it. The final clip cuts what a large
    // radius would push outside the tab.
    forme = forme.united(coin);
    if (r < h) {
        QPainterPath bas;
        bas.addRect(w - r, r, r, h - r);
        forme = forme.united(bas);
    }
    QPainterPath cadre;
    cadre.addRect(rect());
    return forme.intersected(cadre);
}

bool TGraphicOnglet::IsPointInZoneProcheToleree(const QPoint& APoint) const
{
    const QPoint local = mapFromGlobal(APoint);
    // Accepts the five rows just under the tab, the gap that PositionMenu leaves: for a height of
    // 23, rows 23 to 27, with the menu at 28. The two fives must stay equal, or the pointer would
    // cross a dead strip on its way.
    return isVisible() && local.x() >= 0 && local.x() < width() && local.y() >= height() && local.y() < height() + 5;
}

QPoint TGraphicOnglet::PositionMenu() const
{
    return mapToGlobal(QPoint(0, height() + 5));
}

QColor TGraphicOnglet::CouleurSurvol() const
{
    return Barre()->CouleurNonSelectionne;
}

QPoint TGraphicOnglet::PositionTexte(const QFontMetrics& AMetriques) const
{
    if (NombreAffichagesVisibles() == 0)
        return TGraphicTab::PositionTexte(AMetriques);
    const int descente = EstCourant() && BarreEtOngletActifs() ? 2 : 1;
    // Centres the text above the 7 pixels kept for the squares: height 23 and text height 12 give
    // 2, plus 1, or plus 2 for the current tab.
    return QPoint(Barre()->MargeTexte, (height() - 7 - AMetriques.height()) / 2 + descente);
}

void TGraphicOnglet::PeindreDecor(QPainter& APeintre)
{
    const TOnglet* onglet = Onglet();
    if (!onglet)
        return;
    const TJeuxCouleurs couleurs = CouleursDuGroupe(onglet);
    auto* barre = dynamic_cast<TSXControleOngletsEtAffichages*>(Barre());
    const bool expansion = barre && barre->Expansion();
    if (EstCourant() && BarreEtOngletActifs()) {
        if (expansion)
            return;
        if (!onglet->Actif)
            APeintre.fillRect(0, 0, 2, height(), QColorDeCouleur(couleurs.CouleurFoncee));
        const QRect bouton = barre ? barre->RectangleBoutonBas() : QRect();
        if (!bouton.isEmpty()) {
            const QPoint coin = mapFrom(barre, bouton.topLeft());
            // Converted from bar to tab coordinates; both corners are inclusive, so a 24-pixel
            // button gets a ground of 32, four more on each side, down to the tab's bottom.
            APeintre.fillRect(QRect(QPoint(coin.x() - 4, coin.y() - 2), QPoint(coin.x() + bouton.width() + 3, height() - 1)),
                              QColorDeCouleur(couleurs.CouleurLight));
        }
        return;
    }
    const QColor carre = QColorDeCouleur(onglet->Actif ? couleurs.CouleurFoncee : couleurs.CouleurLegere);
    const int c = NombreAffichagesVisibles();
    for (int i = 0; i < c; ++i)
        APeintre.fillRect(Barre()->MargeTexte + 2 + 7 * i, height() - 7, 5, 5, carre);
    // The separator on the left edge, except for the first visible tab and right after an
    // active current tab.
    const int rang = onglet->IndexVisible();
    bool apresCourantActif = false;
    if (const TCollectionAffichage* collection = onglet->Parent())
        for (int i = onglet->Index() - 1; i >= 0; --i)
            if (const TObjetAffichage* precedent = collection->Objet(i); precedent && precedent->Visible) {
                apresCourantActif = precedent->EstCourant() && precedent->Actif;
                break;
            }
    if (rang > 0 && !apresCourantActif)
        APeintre.fillRect(0, 0, 2, height(), QColorDeCouleur(couleurs.CouleurFoncee));
}

} // namespace orv
