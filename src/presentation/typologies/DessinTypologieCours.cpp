/*
 * Draws a course type in a cell in two stages: the type's number is first turned into a name and a
 * colour, then the text is laid out and the swatch placed from the same measurements. The canvas's
 * brush is shared state: it must hold the cell's background on entry and is put back on exit.
 */
#include "presentation/typologies/DessinTypologieCours.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "data/sql/Couleur.h"
#include "domain/matieres/TypologieCours.h"
#include "presentation/typologies/TypologiesCours.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

// A rectangle with an exclusive right and bottom, as the layout below is written.
struct TBords
{
    int Gauche, Haut, Droite, Bas;
    int Largeur() const { return Droite - Gauche; }
    int Hauteur() const { return Bas - Haut; }
    // Very narrow cells can leave the right edge before the left; such a size becomes 0 instead of
    // negative.
    QRect EnQRect() const { return QRect(Gauche, Haut, std::max(Largeur(), 0), std::max(Hauteur(), 0)); }
};

constexpr int RetraitTexte = 13;
constexpr int RetraitPastille = 10;

} // namespace

void DessinerNomEtCouleur(TCanevas& ACanevas, const QRect& ACellule, const TypeNomEtCouleur& ANomEtCouleur,
                          uint32_t AFormat, uint8_t AMode)
{
    const TBords c{ACellule.left(), ACellule.top(), ACellule.left() + ACellule.width(), ACellule.top() + ACellule.height()};
    ACanevas.RemplirRectangle(ACellule);
    const int largeurTexte = ACanevas.Metriques().horizontalAdvance(ANomEtCouleur.Nom);
    TBords t = c;
    t.Gauche += RetraitTexte;
    // In a cell from 0 to 60, a text 46 wide reaches 13 + 46 = 59, so the right edge becomes 58.
    // The room is then 45, less than 46, and the text falls back to left alignment.
    if (t.Gauche + largeurTexte >= c.Droite - 1)
        t.Droite = c.Droite - 2;
    uint32_t format = AFormat;
    if (largeurTexte > t.Largeur())
        format &= ~(DT_CENTER | DT_RIGHT);
    if (t.Hauteur() > 15)
        t.Haut += 2;
    ACanevas.DessinerTexte(t.EnQRect(), format, ANomEtCouleur.Nom);
    if (ANomEtCouleur.Nom.isEmpty())
        return;

    // With a cell from 0 to 100 and a text 40 wide, the room is 87 and the swatch starts at 2 + 43
    // - 20 = 25, while the centred text starts near 36.
    const int gaucheCentree =
        largeurTexte >= t.Largeur() ? c.Gauche + 3 : c.Gauche + 2 + t.Largeur() / 2 - largeurTexte / 2;
    TBords s{};
    switch (AMode) {
    case 1:
        s.Gauche = t.Gauche - RetraitPastille;
        s.Haut = c.Haut + 2;
        s.Droite = s.Gauche + 7;
        s.Bas = c.Bas - 1;
        break;
    case 2:
        s.Gauche = gaucheCentree;
        s.Haut = c.Haut + 1;
        s.Droite = s.Gauche + 7;
        s.Bas = c.Bas - 1;
        break;
    default:
        // Tests the adjusted format, so a centred text too wide for its room gets its swatch on
        // the left.
        s.Gauche = (format & DT_CENTER) ? gaucheCentree : t.Gauche - RetraitPastille;
        s.Haut = c.Haut + 3;
        s.Droite = s.Gauche + 8;
        s.Bas = std::min(c.Bas - 3, s.Haut + 13);
        break;
    }
    if (AMode != 1 && s.Droite >= c.Droite - 1)
        s.Droite = c.Droite - 2;

    const int32_t pinceau = ACanevas.CouleurPinceau;
    const int32_t couleur = ColorToRGB(ANomEtCouleur.Couleur);
    // The outline is a full rectangle in the contrasting colour, which the next fill covers except
    // for a 1-pixel border.
    ACanevas.CouleurPinceau = CouleurTexteSurFond(couleur);
    ACanevas.RemplirRectangle(s.EnQRect());
    ACanevas.CouleurPinceau = couleur;
    ACanevas.RemplirRectangle(QRect(s.Gauche + 1, s.Haut + 1, std::max(s.Largeur() - 2, 0), std::max(s.Hauteur() - 2, 0)));
    ACanevas.CouleurPinceau = pinceau;
}

void DessinerCelluleTypologieCours(TBaseXiOV& ABase, TCanevas& ACanevas, const QRect& ACellule, uint32_t ATypologie,
                                   uint32_t AFormat, uint8_t AMode, bool AVideSiAucun)
{
    TypeNomEtCouleur nc;
    nc.Couleur = TXiTypologieCours::CouleurParDefautTypologie();
    // Number 0 leaves the name empty, so only the background is filled.
    if (ATypologie != 0) {
        nc.Nom = NomTypologieCours(ABase, ATypologie, AVideSiAucun);
        if (!nc.Nom.isEmpty() && !EstTypologieCoursParDefaut(ABase, ATypologie))
            nc.Couleur = CouleurTypologieCours(ABase, ATypologie);
    }
    DessinerNomEtCouleur(ACanevas, ACellule, nc, AFormat, AMode);
}

} // namespace orv
