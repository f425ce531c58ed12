/*
 * Paints a small sketch of the printed sheet inside a panel: paper, dotted margins, then either
 * labels or miniature timetables with a header and footer. A repaint goes from paintEvent to
 * DessinerPage, which works out the scale FCoeff and the page rectangle FRectPage that the later
 * steps depend on. DessinerCellules repeats DessinerSchemaGrille over the page, and that method
 * hands its sample cells to DessinerTemoins. The drawing methods share state through members, such
 * as the current font size, which has to be set before a grid is drawn.
 */
#include "printing/cadres/SXSkinImpressionPrevi.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The band the footer takes at the bottom of the page, and where the objects start below the
// header.
constexpr int HauteurBandeTexte = 7;

// Halves go away from zero, so 2.5 gives 3; a plain conversion to int would cut it to 2.
int Arrondi(double A)
{
    return int(std::lround(A));
}

// Gives 0 for an empty list, so a caller adding its padding still gets a usable width.
int LargeurMax(const QFontMetrics& AMetriques, const QStringList& ATextes)
{
    int resultat = 0;
    for (const QString& t : ATextes)
        resultat = std::max(resultat, AMetriques.horizontalAdvance(t));
    return resultat;
}

// Shares no value with EstTexte. A colour mode found in neither leaves the samples in black text
// without a fill.
bool EstFond(TypeCouleurCoursPrevi A)
{
    using T = TypeCouleurCoursPrevi;
    return A == T::PreviCouleurFondSite || A == T::PreviCouleurFondMatiere || A == T::PreviCouleurFondClasse ||
           A == T::PreviCouleurFondUni;
}

bool EstTexte(TypeCouleurCoursPrevi A)
{
    using T = TypeCouleurCoursPrevi;
    return A == T::PreviCouleurTexteSite || A == T::PreviCouleurTexteMatiere || A == T::PreviCouleurTexteClasse;
}

} // namespace

TSXSkinImpressionPrevi::TSXSkinImpressionPrevi(QWidget* AParent) : TSXSkinPanel(AParent)
{
    // The sunken edge is painted by the base class, before the sketch.
    SetBevelOuter(TBevelCut::bvLowered);
}

void TSXSkinImpressionPrevi::SetSensLectureInverse(bool A)
{
    // The lists are reversed in place, so a second reversal for the same value would undo the
    // first. This test keeps the flag and the order of the items in step.
    if (FSensLectureInverse == A)
        return;
    FSensLectureInverse = A;
    // Only the captions running across are turned round: FItems1 in the Abscisse orientation,
    // FItems2 otherwise, as DessinerSchemaGrille picks its columns.
    QStringList& horizontaux = FOrientation == TOrientation::Abscisse ? FItems1 : FItems2;
    std::reverse(horizontaux.begin(), horizontaux.end());
    update();
}

void TSXSkinImpressionPrevi::SetNombreX(int32_t A)
{
    // Zero is ignored, leaving the former count, because DessinerCellules and DessinerEtiquettes
    // divide by it. SetNombreY follows the same rule.
    if (A != 0)
        Changer(FNombreX, A);
}

void TSXSkinImpressionPrevi::SetNombreY(int32_t A)
{
    if (A != 0)
        Changer(FNombreY, A);
}

QFont TSXSkinImpressionPrevi::PoliceSchema(int APoints) const
{
    // Qt substitutes another font where this one is not installed, so the layout measures its
    // texts with QFontMetrics. The size is in points, and the pixel height therefore varies with
    // the screen resolution.
    QFont police(QStringLiteral("Small Fonts"));
    police.setPointSize(APoints);
    return police;
}

void TSXSkinImpressionPrevi::paintEvent(QPaintEvent* AEvenement)
{
    TSXSkinPanel::paintEvent(AEvenement);
    {
        // The inner block destroys the painter before OnPaintPrevi runs. Qt allows one active
        // painter per widget, so the callback could not open its own if this one were still alive.
        QPainter peintre(this);
        DessinerPage(peintre);
    }
    if (OnPaintPrevi)
        OnPaintPrevi(*this);
}

void TSXSkinImpressionPrevi::DessinerPage(QPainter& APeintre)
{
    // Both results are cleared first, so that an early return leaves no sample count or page
    // rectangle from the previous painting.
    FNombreTemoins = 0;
    FRectPage = QRect();
    if (FLargeurPage <= 0 || FHauteurPage <= 0)
        return;
    const int l = width();
    const int h = height();
    // The paper's height is laid along the panel's height in portrait, along its width in
    // landscape; the other side decides when the first does not fit.
    int largeur = 0;
    // The page sides are not swapped for landscape; the formulas below swap them. Three pixels
    // stay free on each side. For a 210 x 297 portrait page in a panel 200 wide and 300 high, the
    // height gives 294 and a width of 208; as 200 < 214, the width decides instead: 194 by 274,
    // with FCoeff = 194 / 210.
    int hauteur = 0;
    if (FFormat == TFormat::Portrait) {
        FCoeff = double(h - 6) / FHauteurPage;
        hauteur = h - 6;
        largeur = Arrondi(FLargeurPage * FCoeff);
        if (l < largeur + 6) {
            FCoeff = double(l - 6) / FLargeurPage;
            largeur = l - 6;
            hauteur = Arrondi(FHauteurPage * FCoeff);
        }
    } else {
        FCoeff = double(l - 6) / FHauteurPage;
        largeur = l - 6;
        hauteur = Arrondi(FLargeurPage * FCoeff);
        if (h < hauteur + 6) {
            FCoeff = double(h - 6) / FLargeurPage;
            hauteur = h - 6;
            largeur = Arrondi(FHauteurPage * FCoeff);
        }
    }
    // A panel of 6 pixels or less in the deciding direction ends here, with FRectPage still empty.
    if (largeur <= 0 || hauteur <= 0)
        return;
    FRectPage = QRect((l - largeur) / 2, (h - hauteur) / 2, largeur, hauteur);
    APeintre.fillRect(FRectPage, FCouleurFond);

    // The margins use the page's scale, so they must be expressed in the same unit as its sides.
    const int mg = Arrondi(FMargeGauche * FCoeff);
    const int md = Arrondi(FMargeDroite * FCoeff);
    const int mh = Arrondi(FMargeHaut * FCoeff);
    const int mb = Arrondi(FMargeBas * FCoeff);
    const QRect& p = FRectPage;
    APeintre.setPen(QPen(FCouleurMarge, 1, Qt::DotLine));
    APeintre.drawLine(p.left() + mg, p.top(), p.left() + mg, p.bottom());
    APeintre.drawLine(p.right() - md, p.top(), p.right() - md, p.bottom());
    APeintre.drawLine(p.left(), p.top() + mh, p.right(), p.top() + mh);
    APeintre.drawLine(p.left(), p.bottom() - mb, p.right(), p.bottom() - mb);
    // QRect's right and bottom are the last pixels inside, so this rectangle built from two
    // corners includes the margin lines themselves.
    const QRect interieur(QPoint(p.left() + mg, p.top() + mh), QPoint(p.right() - md, p.bottom() - mb));
    // Margins that meet or cross leave no room for content; the sheet and its dotted lines are
    // already drawn.
    if (interieur.width() <= 0 || interieur.height() <= 0)
        return;

    APeintre.save();
    // Nothing may spill over the paper onto the panel. The save and restore around this part
    // remove the clip afterwards.
    APeintre.setClipRect(FRectPage);
    if (FTypeDessin == TTypeDessin::PlancheEtiquettes) {
        DessinerEtiquettes(APeintre, interieur);
    } else {
        QRect zone = interieur;
        // Shrinks the zone by the header and footer bands, so it has to run before the grids are
        // placed.
        DessinerEnteteEtPied(APeintre, zone);
        if (FTypeDessin == TTypeDessin::Planning) {
            FTaillePoliceCourante = 6;
            APeintre.setPen(QPen(FCouleurFont, 1, Qt::SolidLine));
            if (FAvecGrillesAccolees) {
                // DessinerSchemaGrille reads the grid-line setting from the member. It is forced
                // on for this single joined grid and then put back, so the user's choice survives
                // the painting.
                const bool quadrillage = FAfficheQuadrillage;
                FAfficheQuadrillage = true;
                DessinerSchemaGrille(APeintre, zone, true);
                FAfficheQuadrillage = quadrillage;
            } else {
                DessinerCellules(APeintre, zone);
            }
        } else {
            FTaillePoliceCourante = 5;
            DessinerCellules(APeintre, zone);
        }
    }
    APeintre.restore();
}

// Takes the whole interior in AZone and hands back what is left between the two bands.
void TSXSkinImpressionPrevi::DessinerEnteteEtPied(QPainter& APeintre, QRect& AZone)
{
    const QRect interieur = AZone;
    APeintre.setFont(PoliceSchema(5));
    APeintre.setPen(FCouleurFont);
    const QFontMetrics m(APeintre.font());
    const QRect entete(interieur.left(), interieur.top() + 1, interieur.width(), m.height());
    if (FAfficheNomEtablissement)
        APeintre.drawText(entete, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Établissement"));
    // The parts asked for are strung together in a fixed order, each with a closing blank as
    // separator: date and base alone give "Date Base ".
    QString droite;
    if (FAfficheLaDate)
        droite += QStringLiteral("Date ");
    if (FAfficheLeNumeroPage)
        droite += QStringLiteral("Page ");
    if (FAfficheNomDeLabase)
        droite += QStringLiteral("Base ");
    if (!droite.isEmpty())
        APeintre.drawText(entete, Qt::AlignRight | Qt::AlignTop, droite);
    int bas = interieur.bottom();
    if (FPiedDePage) {
        bas -= HauteurBandeTexte;
        while (!FLibellePiedDePage.isEmpty() && m.horizontalAdvance(FLibellePiedDePage) > interieur.width() - 2)
            FLibellePiedDePage.chop(1);
        const QRect bande(interieur.left() + 2, bas, interieur.width() - 2, HauteurBandeTexte);
        APeintre.drawText(bande, Qt::AlignLeft | Qt::AlignVCenter, FLibellePiedDePage);
    }
    // The top band is taken off even when no header text is shown, so the grids do not move when
    // one is switched on; the bottom one is taken off only with a footer.
    AZone = QRect(QPoint(interieur.left(), interieur.top() + HauteurBandeTexte), QPoint(interieur.right(), bas));
}

void TSXSkinImpressionPrevi::DessinerCellules(QPainter& APeintre, const QRect& AZone)
{
    // One pixel per cell is set aside as a gap. With 190 pixels and 3 columns, largeur is (190 -
    // 3) / 3 = 62; the cells start at 5, 68 and 131 and are 57 wide, so the last one ends within
    // the zone.
    const int largeur = (AZone.width() - FNombreX) / FNombreX;
    const int hauteur = (AZone.height() - FNombreY) / FNombreY;
    // The cells are drawn 5 pixels smaller than the step, so anything up to 5 would give an empty
    // rectangle.
    if (largeur <= 5 || hauteur <= 5)
        return;
    for (int y = 0; y < FNombreY; ++y)
        for (int x = 0; x < FNombreX; ++x) {
            const QRect cellule(AZone.left() + x * (largeur + 1) + 5, AZone.top() + y * (hauteur + 1) + 5,
                                largeur - 5, hauteur - 5);
            DessinerSchemaGrille(APeintre, cellule, false);
        }
}

void TSXSkinImpressionPrevi::DessinerEtiquettes(QPainter& APeintre, const QRect& AInterieur)
{
    // The labels keep their true scale while they fit. Otherwise only the overflowing direction is
    // reduced: 3 labels of 70 with gutters of 4 need 218 of the 186 pixels available in a
    // 190-pixel interior, so each becomes (186 - 8) / 3 = 59.
    int largeur = Arrondi(FGrilleLargeur * FCoeff);
    int hauteur = Arrondi(FGrilleHauteur * FCoeff);
    const int gx = Arrondi(FGouttiereHorizontale * FCoeff);
    const int gy = Arrondi(FGouttiereVerticale * FCoeff);
    const int gouttieresX = (FNombreX - 1) * gx;
    const int gouttieresY = (FNombreY - 1) * gy;
    if (FNombreX * largeur + gouttieresX > AInterieur.width() - 4)
        largeur = (AInterieur.width() - 4 - gouttieresX) / FNombreX;
    if (FNombreY * hauteur + gouttieresY > AInterieur.height() - 4)
        hauteur = (AInterieur.height() - 4 - gouttieresY) / FNombreY;
    // Reached when the gutters alone fill the interior, or when the label size rounds to nothing.
    if (largeur <= 0 || hauteur <= 0)
        return;
    APeintre.setPen(QPen(FCouleurFont, 1));
    APeintre.setBrush(Qt::NoBrush);
    APeintre.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < FNombreY; ++y)
        for (int x = 0; x < FNombreX; ++x)
            APeintre.drawRoundedRect(QRect(AInterieur.left() + 2 + x * (largeur + gx),
                                           AInterieur.top() + 2 + y * (hauteur + gy), largeur, hauteur),
                                     5, 5);
}

void TSXSkinImpressionPrevi::DessinerSchemaGrille(QPainter& APeintre, const QRect& ARect, bool AAccolee)
{
    APeintre.save();
    // setClipRect replaces the clip set by DessinerPage, so the page rectangle has to be
    // intersected again here.
    APeintre.setClipRect(ARect.intersected(FRectPage));
    APeintre.setFont(PoliceSchema(FTaillePoliceCourante));
    APeintre.setPen(QPen(FCouleurFont, 1));
    const QFontMetrics m(APeintre.font());
    APeintre.drawText(QRect(ARect.left(), ARect.top(), ARect.width(), 9), Qt::AlignHCenter | Qt::AlignTop,
                      QStringLiteral("Titre ") + FCommentaireTitre);

    // The title takes the 9 pixels above, and 2 more stay free below the grid.
    const QRect grille(ARect.left(), ARect.top() + 9, ARect.width(), ARect.height() - 11);
    const bool heuresEnLignes = FOrientation == TOrientation::Abscisse;
    const QStringList& colonnes = heuresEnLignes ? FItems1 : FItems2;
    const QStringList& lignes = heuresEnLignes ? FItems2 : FItems1;
    // Concerns the captions of the days: they are dropped when dates are shown day by day, unless
    // the legend is forced. The hours keep their band in either case, which is why the next two
    // sizes also test the orientation.
    const bool legendes = !FDatesParJour || FForcerAvecLegende;
    const int largeurLegende = (heuresEnLignes || legendes) ? LargeurMax(m, lignes) + 6 : 0;
    const int hauteurBande = (!heuresEnLignes || legendes) ? m.height() + 4 : 0;
    const int nbColonnesLegende = (FLegendeGauche ? 1 : 0) + (FLegendeDroite ? 1 : 0);
    const int nbBandes = (FLegendeHaut ? 1 : 0) + (FLegendeBas ? 1 : 0);
    QList<QRect> cellules;
    // Without columns or rows, only the title is drawn and DessinerTemoins receives an empty list.
    if (!colonnes.isEmpty() && !lignes.isEmpty()) {
        int largeurColonne = (grille.width() - nbColonnesLegende * largeurLegende) / int(colonnes.size());
        int hauteurLigne = (grille.height() - nbBandes * hauteurBande) / int(lignes.size());
        // Each column is at least as wide as the longest caption plus 6 pixels. The total may then
        // exceed the grid, and the loops below leave out what no longer fits. With 100 pixels, a
        // left legend of 20 and 5 columns, the share is 16; if a caption needs 22, the columns
        // start at 20, 42 and 64, and the fourth is dropped.
        largeurColonne = std::max(largeurColonne, LargeurMax(m, colonnes) + 6);
        hauteurLigne = std::max(hauteurLigne, m.height() + 4);

        const int gauche = grille.left() + (FLegendeGauche ? largeurLegende : 0);
        const int droite = grille.left() + grille.width() - 1 - (FLegendeDroite ? largeurLegende : 0);
        const int haut = grille.top() + (FLegendeHaut ? hauteurBande : 0);
        const int bas = grille.top() + grille.height() - 1 - (FLegendeBas ? hauteurBande : 0);

        // The frames of the legend bands: along the horizontal bands when what runs across has
        // its frame asked, along the vertical ones in the other case.
        const bool cadreHorizontal = heuresEnLignes ? FAfficheContourJours : FAfficheContourHoraires;
        const bool cadreVertical = heuresEnLignes ? FAfficheContourHoraires : FAfficheContourJours;
        if (legendes || heuresEnLignes) {
            if (cadreHorizontal) {
                if (FLegendeHaut)
                    APeintre.drawRect(QRect(QPoint(gauche, grille.top()), QPoint(droite, haut)));
                if (FLegendeBas)
                    APeintre.drawRect(QRect(QPoint(gauche, bas), QPoint(droite, grille.bottom())));
            }
            if (cadreVertical) {
                if (FLegendeGauche)
                    APeintre.drawRect(QRect(QPoint(grille.left(), haut), QPoint(gauche, bas)));
                if (FLegendeDroite)
                    APeintre.drawRect(QRect(QPoint(droite, haut), QPoint(grille.right(), bas)));
            }
        }
        APeintre.drawLine(gauche, bas, droite, bas);
        APeintre.drawLine(droite, haut, droite, bas);
        APeintre.drawLine(gauche, haut, droite, haut);

        const bool lignesSontHeures = heuresEnLignes;
        const bool traitsHeures = !AAccolee;
        // Days show their caption or nothing. Hours show nothing when they are printed inside the
        // lessons, their rank counted from 1 in sequence mode, and their own caption otherwise.
        auto libelle = [&](const QStringList& ALibelles, int AIndice, bool ASontHeures) {
            if (!ASontHeures)
                return legendes ? ALibelles[AIndice] : QString();
            if (FHorairesAffiches == TypeAffichageHorairesPrevi::PreviHorairesDansCours)
                return QString();
            if (FHorairesAffiches == TypeAffichageHorairesPrevi::PreviHorairesParSequence)
                return QString::number(AIndice + 1);
            return ALibelles[AIndice];
        };
        QList<int> hautsLignes;
        int y = haut;
        // A row covers y up to y + hauteurLigne - 1, hence the + 1: with haut 9, bas 48 and rows
        // of 10, the fourth runs from 39 to 48 and is kept.
        for (int i = 0; i < lignes.size() && y + hauteurLigne <= bas + 1; ++i) {
            hautsLignes.append(y);
            const QString texte = libelle(lignes, i, lignesSontHeures);
            if (FLegendeGauche)
                APeintre.drawText(QRect(grille.left(), y, largeurLegende, hauteurLigne), Qt::AlignCenter, texte);
            if (FLegendeDroite)
                APeintre.drawText(QRect(droite, y, largeurLegende, hauteurLigne), Qt::AlignCenter, texte);
            // Moved on before the lines are drawn, so y is now the lower edge of row i.
            y += hauteurLigne;
            if (lignesSontHeures && traitsHeures) {
                if (FAfficheDemiPension && (i == 3 || i == 5)) {
                    APeintre.setPen(FCouleurDemiPension);
                    // The two lines frame rows 4 and 5, counted from 0: one just below the end of
                    // row 3, the other just above the end of row 5. The shift of one pixel keeps
                    // them clear of the ordinary grid line at y.
                    const int yd = i == 3 ? y + 1 : y - 1;
                    APeintre.drawLine(gauche, yd, droite, yd);
                }
                if ((FAfficheRecreationMatin && i == 1) || (FAfficheRecreationSoir && i == 7)) {
                    APeintre.setPen(FCouleurRecreation);
                    APeintre.drawLine(gauche, y + 1, droite, y + 1);
                }
                // The coloured pens must not carry over to the grid line or to the next caption.
                APeintre.setPen(QPen(FCouleurFont, 1));
            }
            // Separators between days are drawn in any case; those between hours depend on the
            // grid-line setting.
            if (FAfficheQuadrillage || !lignesSontHeures)
                APeintre.drawLine(gauche, y, droite, y);
        }
        QList<int> gauchesColonnes;
        int x = gauche;
        for (int i = 0; i < colonnes.size() && x + largeurColonne <= droite + 1; ++i) {
            gauchesColonnes.append(x);
            const QString texte = libelle(colonnes, i, !lignesSontHeures);
            if (FLegendeHaut)
                APeintre.drawText(QRect(x, grille.top(), largeurColonne, hauteurBande), Qt::AlignCenter, texte);
            if (FLegendeBas)
                APeintre.drawText(QRect(x, bas, largeurColonne, hauteurBande), Qt::AlignCenter, texte);
            x += largeurColonne;
            // Same marks as in the row loop, turned upright, for the orientation where the hours
            // run across.
            if (!lignesSontHeures && traitsHeures) {
                if (FAfficheDemiPension && (i == 3 || i == 5)) {
                    APeintre.setPen(FCouleurDemiPension);
                    const int xd = i == 3 ? x + 1 : x - 1;
                    APeintre.drawLine(xd, haut, xd, bas);
                }
                if ((FAfficheRecreationMatin && i == 1) || (FAfficheRecreationSoir && i == 7)) {
                    APeintre.setPen(FCouleurRecreation);
                    APeintre.drawLine(x + 1, haut, x + 1, bas);
                }
                APeintre.setPen(QPen(FCouleurFont, 1));
            }
            if (FAfficheQuadrillage || lignesSontHeures)
                APeintre.drawLine(x, haut, x, bas);
        }
        // The samples: first column of the first three rows, second column of the fourth.
        const int positions[4][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 3}};
        for (const auto& pos : positions) {
            // Each pair is column, then row. A position left out for lack of room yields a null
            // rectangle instead of being skipped, so the later samples keep their index and with
            // it their colour.
            if (pos[0] < gauchesColonnes.size() && pos[1] < hautsLignes.size())
                cellules.append(QRect(gauchesColonnes[pos[0]] + 1, hautsLignes[pos[1]] + 1, largeurColonne - 1,
                                      hauteurLigne - 1));
            else
                cellules.append(QRect());
        }
    }
    DessinerTemoins(APeintre, cellules);
    APeintre.restore();
}

void TSXSkinImpressionPrevi::DessinerTemoins(QPainter& APeintre, const QList<QRect>& ACellules)
{
    const QColor couleurs[4] = {Qt::red, Qt::blue, Qt::green, Qt::red};
    for (int i = 0; i < ACellules.size() && i < 4; ++i) {
        const QRect& c = ACellules[i];
        if (c.isNull())
            continue;
        // Adds up over the grids of one painting, since DessinerPage resets it: two grids with
        // four visible samples each give 8.
        ++FNombreTemoins;
        QColor texte = Qt::black;
        if (EstTexte(FCouleurCoursTemoin))
            texte = couleurs[i];
        else if (EstFond(FCouleurCoursTemoin))
            APeintre.fillRect(c, FCouleurCoursTemoin == TypeCouleurCoursPrevi::PreviCouleurFondUni ? FCouleurFondUni
                                                                                                 : couleurs[i]);
        // Leaves a white corner, a third of the cell each way, for the hours. It comes after the
        // fill, which would hide it, and before the text, which it would hide; narrow cells still
        // get one pixel.
        if (FHorairesAffiches == TypeAffichageHorairesPrevi::PreviHorairesDansCours)
            APeintre.fillRect(QRect(c.left(), c.top(), std::max(1, c.width() / 3), std::max(1, c.height() / 3)),
                              Qt::white);
        APeintre.setPen(texte);
        APeintre.drawText(c, Qt::AlignCenter, QStringLiteral("xx"));
    }
    APeintre.setPen(QPen(FCouleurFont, 1));
}

} // namespace orv
