/*
 * Paints a fixed sample screen in the colours of one set, copied when the frame is made. Cellule
 * decides the text, colours and weight of a cell from its row and column alone, and paintEvent
 * lays those cells out under a title band and two tabs. The set never changes afterwards, so
 * showing another one takes a new frame.
 */
#include "screens/preferences/FrameDemoCouleurs.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <QColor>
#include <QPainter>

namespace orv {

namespace {

// The low byte is red, the reverse of the usual RGB notation: 0x00102030 gives red 48, green 32
// and blue 16.
QColor CouleurDemo(int32_t ACouleur)
{
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

constexpr int32_t BlancDemo = 0x00FFFFFF;
constexpr int32_t NoirDemo = 0;
constexpr int HauteurTitreDemo = 20;
constexpr int HauteurOngletsDemo = 22;
constexpr int HauteurLigneDemo = 16;

} // namespace

TFrameDemoCouleurs::TFrameDemoCouleurs(QWidget* AProprietaire, const TJeuxCouleurs& AJeu)
    : TSXSkinFrame(AProprietaire), FJeu(AJeu)
{
    setObjectName(QStringLiteral("FrameDemoCouleurs"));
    // With 12 rows this makes 20 + 22 + 192 + 8 = 242 pixels of height for a width of 380.
    resize(380, HauteurTitreDemo + HauteurOngletsDemo + NombreLignes * HauteurLigneDemo + 8);
    setMinimumSize(size());
}

// The tests run from the most particular row to the general case and the first match returns, so
// their order matters. Fields a branch leaves alone keep the defaults of TCelluleDemo: no text,
// black on white, not bold.
TFrameDemoCouleurs::TCelluleDemo TFrameDemoCouleurs::Cellule(int ALigne, int AColonne) const
{
    TCelluleDemo c;
    const int derniere = NombreLignes - 1;
    if (ALigne == 0) {
        const QStringList titres = {TxtOuDefaut(u"SupConstMatière2", QStringLiteral("Matière")),
                                    TxtOuDefaut(u"SupConstProfesseur1", QStringLiteral("Enseignant")),
                                    TxtOuDefaut(u"SupConstDiplome2", QStringLiteral("Promotion")),
                                    TxtOuDefaut(u"SupConstDurée2", QStringLiteral("Durée"))};
        // value() answers an empty string for a column outside the list, where operator[] would be
        // out of bounds.
        c.Texte = titres.value(AColonne);
        c.Fond = FJeu.CouleurClaire;
        c.Gras = true;
        return c;
    }
    if (ALigne == 1) {
        c.Fond = FJeu.CouleurFoncee;
        c.Police = BlancDemo;
        c.Gras = true;
        c.Texte = AColonne == 0 ? TxtOuDefaut(u"FrameDemoCouleurNomMatiere", QStringLiteral("Mathématiques"))
                  : AColonne == 3 ? QStringLiteral("50h00")
                                  : QString();
        return c;
    }
    // Column 0 is left out on purpose of the test: it falls through to the light background at the
    // end, so the teacher's band starts at column 1.
    if (ALigne == 2 && AColonne > 0) {
        c.Fond = FJeu.CouleurMoyen2;
        c.Gras = true;
        c.Texte = AColonne == 1 ? QStringLiteral("M. Martin") : AColonne == 3 ? QStringLiteral("30h00") : QString();
        return c;
    }
    if (ALigne == derniere) {
        c.Fond = FJeu.CouleurSombre;
        c.Police = BlancDemo;
        c.Gras = true;
        c.Texte = AColonne == 0 ? TxtOuDefaut(u"FrameDemoCouleurLigneTotal", QStringLiteral("Total"))
                  : AColonne == 3 ? QStringLiteral("100h00")
                                  : QString();
        return c;
    }
    // Rows 3 to 6 and row 10 are the promotion rows; rows 7 to 9 have a duration but no promotion.
    const bool promotion = (ALigne >= 3 && ALigne <= 6) || ALigne == 10;
    if (AColonne == 2 && promotion) {
        c.Fond = FJeu.CouleurMoyen2;
        c.Gras = true;
        // Rows 3 to 6 read 31 to 34 (28 + row). Row 10 has its own text, as the sum would give 38.
        c.Texte = ALigne == 10 ? QStringLiteral("41") : QString::number(28 + ALigne);
        return c;
    }
    if (AColonne == 3 && promotion) {
        c.Fond = FJeu.CouleurMoyen2;
        c.Gras = true;
        c.Texte = ALigne == 10 ? QStringLiteral("4h00") : QStringLiteral("5h00");
        return c;
    }
    // The background is not set, so these three duration cells stay on the default white.
    if (AColonne == 3 && ALigne >= 7 && ALigne <= 9) {
        c.Texte = ALigne == 7 ? QStringLiteral("1h00") : QStringLiteral("2h00");
        return c;
    }
    // Reached by the cells no test above took, such as column 0 of row 2 or column 1 of row 5.
    c.Fond = FJeu.CouleurLegere;
    c.Police = NoirDemo;
    return c;
}

void TFrameDemoCouleurs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect tout = rect();
    p.fillRect(tout, CouleurDemo(FJeu.CouleurMoyen1));
    // The title band.
    QRect titre(4, 4, tout.width() - 8, HauteurTitreDemo);
    p.fillRect(titre, CouleurDemo(FJeu.CouleurFoncee));
    p.setPen(Qt::white);
    QFont gras = font();
    gras.setBold(true);
    p.setFont(gras);
    p.drawText(titre.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               TxtOuDefaut(u"FrameDemoCouleurPanelTitre", QStringLiteral("Aperçu")));
    // The sample tabs, the second one current.
    const QStringList onglets = {TxtOuDefaut(u"SupConstDiplomes2", QStringLiteral("Diplômes")),
                                 TxtOuDefaut(u"SupConstCours1", QStringLiteral("Cours"))};
    int x = 8;
    // QRect::bottom() is the last row inside the rectangle: 4 + 20 - 1 = 23, so the tabs start at
    // 25 and the list at 47. Its 12 rows end at 239, within the 242 pixels of the frame.
    const int y = titre.bottom() + 2;
    // Back to the normal font before the tabs are measured, or their widths would be those of bold
    // text.
    p.setFont(font());
    for (int i = 0; i < onglets.size(); ++i) {
        // The width follows the translated caption, with 10 pixels of margin on either side.
        const int largeur = p.fontMetrics().horizontalAdvance(onglets[i]) + 20;
        const QRect onglet(x, y, largeur, HauteurOngletsDemo - 2);
        p.setBrush(CouleurDemo(i == 1 ? FJeu.CouleurClaire : FJeu.CouleurMoyen2));
        p.setPen(CouleurDemo(FJeu.CouleurSombre));
        p.drawRoundedRect(onglet, 6, 6);
        p.drawText(onglet, Qt::AlignCenter, onglets[i]);
        x += largeur + 4;
    }
    // The sample list: cells filled, then outlined.
    p.setBrush(Qt::NoBrush);
    // The last column takes what the three fixed ones leave: 380 - 8 - 270 = 102 pixels at the
    // minimum width.
    const int largeurs[4] = {90, 90, 90, tout.width() - 8 - 270};
    int yl = y + HauteurOngletsDemo;
    for (int l = 0; l < NombreLignes; ++l, yl += HauteurLigneDemo) {
        int xc = 4;
        for (int c = 0; c < 4; ++c) {
            const TCelluleDemo cellule = Cellule(l, c);
            const QRect r(xc, yl, largeurs[c], HauteurLigneDemo);
            p.fillRect(r, CouleurDemo(cellule.Fond));
            p.setPen(CouleurDemo(FJeu.CouleurClaire));
            // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence
            // the -1. The brush was cleared before the loop, otherwise the outline would paint
            // over the cell's fill.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // Starts again from the widget's font for each cell, so that bold does not carry over
            // to the next one.
            QFont police = font();
            police.setBold(cellule.Gras);
            p.setFont(police);
            p.setPen(CouleurDemo(cellule.Police));
            p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, cellule.Texte);
            xc += largeurs[c];
        }
    }
}

} // namespace orv
