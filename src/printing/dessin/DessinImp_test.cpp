/*
 * Exercises the printing helpers of TDessinImp and TTraceDebug by drawing on a canvas whose page
 * records operations, then reading the texts, lines, images and polygons back. The fixture loads
 * the test fonts, then builds a fresh page and the canvas that writes to it. Many expected values
 * are computed from the canvas's own measurements, so they follow the font in use. Operations pile
 * up on the page until Vider is called, so a test that draws in stages empties it or counts the
 * total. Text cutting is also compared with a simpler loop written here, and a canvas that throws
 * while writing checks that the drawing tools are given back.
 */
#include "platform/rtl/Possede.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

namespace {

class DessinImpEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, so no test
        // measures text without its fonts or dereferences a null canvas.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        FPage = test::PageEssai();
        FCanevas = FairePossede<TCanevasImp>(*FPage);
    }

    // Copies the text operations out in drawing order, so that indexes in the tests match the
    // order of the calls. The copies stay valid after the page is emptied.
    std::vector<TOpTexte> Textes() const
    {
        std::vector<TOpTexte> r;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* t = std::get_if<TOpTexte>(&op))
                r.push_back(*t);
        return r;
    }
    std::vector<TOpLigne> Lignes() const
    {
        std::vector<TOpLigne> r;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* l = std::get_if<TOpLigne>(&op))
                r.push_back(*l);
        return r;
    }

    // The canvas is built on *FPage, so the page is declared first: members are destroyed in
    // reverse order and the canvas goes before the page it draws on.
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
};

TEST_F(DessinImpEssai, TaillePoliceDUneLigne)
{
    TCanevasImp& c = *FCanevas;
    const QString texte = QStringLiteral("Mathématiques appliquées");
    const int32_t h = c.Police.HauteurCaractere();
    const int32_t largeur = c.TextWidth(texte);
    // Kept to show at the end that the routine, which tries out sizes for a canvas passed by
    // reference, leaves the font as it found it.
    const TPoliceCanevas avant = c.Police;

    // An empty rectangle: 0, the font untouched.
    EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, TRect{0, 10, 500, 10}, texte), 0);
    // Exactly as wide as the text: the current height.
    EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, TRect{0, 0, largeur, 1000}, texte), h);
    // One pixel too narrow: reduced proportionally, or one pixel more.
    const int32_t proportionnelle = int32_t(std::floor(double(largeur - 1) / largeur * h));
    // The search may land one below the proportional height. With h = 100 and a width of 1200,
    // 1199 / 1200 * 100 gives 99.9, floored to 99, so 99 and 98 are both accepted.
    const int32_t reduite = TDessinImp::CalculerTaillePolice(c, TRect{0, 0, largeur - 1, 1000}, texte);
    EXPECT_TRUE(reduite == proportionnelle || reduite == proportionnelle - 1) << reduite;
    EXPECT_LT(reduite, h);
    // A rectangle lower than the font: at most its height.
    EXPECT_LE(TDessinImp::CalculerTaillePolice(c, TRect{0, 0, 100000, 30}, texte), 30);
    // Never below 1.
    EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, TRect{0, 0, 1, 1000}, texte), 1);
    // Vertical: the width is the available height.
    EXPECT_LE(TDessinImp::CalculerTaillePolice(c, TRect{0, 0, 30, 100000}, texte, true), 30);
    EXPECT_EQ(c.Police, avant);
}

TEST_F(DessinImpEssai, TailleMultiligneSurLaLigneLaPlusLarge)
{
    TCanevasImp& c = *FCanevas;
    const int32_t h = c.Police.HauteurCaractere();
    // With no lines there is nothing to fit, and the current height comes back whatever the width.
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 100, {}), h);
    // The widest line stands in the middle, so a routine that measured just the first or the last
    // line could find that it fits half the width and wrongly keep the height h.
    const QStringList lignes{QStringLiteral("Lun"), QStringLiteral("Mercredi"), QStringLiteral("Mar")};
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, c.TextWidth(QStringLiteral("Mercredi")), lignes), h);
    EXPECT_LT(TDessinImp::CalculerTaillePoliceMultiLigne(c, c.TextWidth(QStringLiteral("Mercredi")) / 2, lignes), h);
}

TEST_F(DessinImpEssai, TaillePoliceInclineeTientDansLaHauteur)
{
    TCanevasImp& c = *FCanevas;
    const TPoliceCanevas avant = c.Police;
    // The rectangle has a height but no width: the answer is 0, as for the horizontal text.
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceAvecAngle(c, TRect{0, 0, 0, 100}, QStringLiteral("Salle"), 45), 0);
    const int32_t hauteur = TDessinImp::CalculerTaillePoliceAvecAngle(c, TRect{0, 0, 2000, 150},
                                                                      QStringLiteral("Amphithéâtre"), 45);
    // A slanted size comes back negative, unlike the results of CalculerTaillePolice, so it is
    // negated before being compared with a character height.
    EXPECT_LT(hauteur, 0);
    EXPECT_LT(-hauteur, avant.HauteurCaractere());
    EXPECT_EQ(c.Police, avant);
}

TEST_F(DessinImpEssai, TexteMultiligneCoupeLaDerniereLigneVisible)
{
    TCanevasImp& c = *FCanevas;
    const int32_t lh = c.Police.HauteurCaractere();
    const int32_t largeur = c.TextWidth(QStringLiteral("Ligne 3")) + 5;
    const TRect rect{100, 200, 100 + largeur, 200 + 3 * lh + 10};
    const QString texte = QStringLiteral("Ligne 1\r\nLigne 2\r\nLigne 3\r\nLigne 4\r\nLigne 5");
    ASSERT_TRUE(TDessinImp::EcrireTexteMultiligne(c, rect, texte, taLeftJustify, taLeftJustify, 0, QStringLiteral(" "),
                                                  QStringLiteral("...")));
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0].Texte, QStringLiteral("Ligne 1"));
    EXPECT_EQ(textes[1].Texte, QStringLiteral("Ligne 2"));
    // Line 3, the separator and line 4, cut with the marker.
    EXPECT_GT(textes[2].Texte.size(), 3);
    EXPECT_TRUE(textes[2].Texte.endsWith(QStringLiteral("..."))) << textes[2].Texte.toStdString();
    // Without its three-character marker, the cut line must be a beginning of the two joined
    // lines. The space between them is the separator passed to the call.
    EXPECT_TRUE(QStringLiteral("Ligne 3 Ligne 4").startsWith(textes[2].Texte.chopped(3)));
    EXPECT_LE(c.TextWidth(textes[2].Texte), largeur);
    // Each line centred in its band, from the top.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(textes[i].Origine.y(), (2 * 200 + (2 * i + 1) * lh - textes[i].HauteurCellule) / 2) << i;

    // Lower than one line: nothing drawn, false.
    FPage->Vider();
    EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, TRect{0, 0, 1000, lh - 1}, texte, taLeftJustify, taLeftJustify,
                                                   0, QStringLiteral(" "), QStringLiteral("...")));
    EXPECT_TRUE(FPage->Operations().empty());
    // Blanks and line breaks alone count as no text: the result is false even though the rectangle
    // has plenty of room.
    EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, TRect{0, 0, 1000, 1000}, QStringLiteral(" \r\n "),
                                                   taLeftJustify, taLeftJustify, 0, QStringLiteral(" "),
                                                   QStringLiteral("...")));
}

TEST_F(DessinImpEssai, DecouperUnParagraphe)
{
    TCanevasImp& c = *FCanevas;
    // The last row shows how carried pieces are joined. "aa,bb,cc" is too wide, so "cc" is
    // carried; "aa,bb," is still too wide, so "bb," is put before it with a space, giving "bb,
    // cc". "aa," then fits and is written, and the carried text makes the second line, with a
    // space the source did not have.
    const struct
    {
        const char* Nom;
        QString Texte;
        QString LargeurDe;  // the width is that of this text
        QString Separateur;
        QStringList Lignes;
        bool Resultat;
    } cas[] = {
        {"texte vide", QStringLiteral("  "), QStringLiteral("x"), QStringLiteral(" "), {QString()}, true},
        {"tient sur une ligne", QStringLiteral(" Lundi matin "), QStringLiteral("Lundi matin"), QStringLiteral(" "),
         {QStringLiteral("Lundi matin")}, true},
        {"coupe aux espaces", QStringLiteral("Cours de physique appliquée"), QStringLiteral("Cours de physique"),
         QStringLiteral(" "), {QStringLiteral("Cours de physique"), QStringLiteral("appliquée")}, true},
        {"séparateur final ignoré", QStringLiteral("aaa,bbb,"), QStringLiteral("aaa,"), QStringLiteral(","),
         {QStringLiteral("aaa,"), QStringLiteral("bbb,")}, true},
        {"virgules reportées jointes d'un espace", QStringLiteral("aa,bb,cc"), QStringLiteral("bb, cc"),
         QStringLiteral(","), {QStringLiteral("aa,"), QStringLiteral("bb, cc")}, true},
    };
    for (const auto& k : cas) {
        QStringList lignes;
        const bool r = TDessinImp::DecomposerTexte(c, k.Texte, c.TextWidth(k.LargeurDe), k.Separateur, &lignes);
        EXPECT_EQ(r, k.Resultat) << k.Nom;
        EXPECT_EQ(lignes, k.Lignes) << k.Nom << ": " << lignes.join(QLatin1Char('|')).toStdString();
    }
    // Without a list to receive the lines, the routine must return false instead of writing
    // through the null pointer.
    EXPECT_FALSE(TDessinImp::DecomposerTexte(c, QStringLiteral("x"), 100, QStringLiteral(" "), nullptr));
    // A single character wider than the line: not cut cleanly.
    QStringList lignes;
    EXPECT_FALSE(TDessinImp::DecomposerTexte(c, QStringLiteral("W"), 1, QStringLiteral(" "), &lignes));

    // Paragraphs, into a string list emptied first.
    ListeString liste;
    liste.Ajouter(QStringLiteral("ancienne"));
    EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(c, QStringLiteral("Lundi\r\nMardi"), 10000,
                                                             QStringLiteral(" "), liste));
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.GetElement(0), QStringLiteral("Lundi"));
    EXPECT_EQ(liste.GetElement(1), QStringLiteral("Mardi"));
}

// The cutting as a plain loop that carries the last piece over one at a time, measuring each
// head: the routine, which halves its way to the head that fits, must cut every text alike.
bool DecouperPieceAPiece(TCanevasImp& c, const QString& ATexte, int32_t AMax, const QString& ASep, QStringList& ALignes)
{
    // Strips characters with a code below 33, that is the space and the control characters, from
    // both ends. Inner blanks stay, and a no-break space (160) is not removed.
    const auto rogner = [](QString t) {
        while (!t.isEmpty() && t.front().unicode() < 33)
            t.remove(0, 1);
        while (!t.isEmpty() && t.back().unicode() < 33)
            t.chop(1);
        return t;
    };
    const auto tient = [&](const QString& t) { return c.TextWidth(t) <= AMax; };
    // Returns the position just after the last separator among the first n characters, or 0 if
    // there is none. ASep is a set of characters, not a word to find. In "aa,bb" the comma gives
    // 3, so left(3) keeps the comma on the head and mid(3) starts at "bb".
    const auto dernier = [&](const QString& t, qsizetype n) {
        for (qsizetype i = n; i >= 1; --i)
            if (ASep.contains(t.at(i - 1)))
                return i;
        return qsizetype(0);
    };
    const auto joindre = [](const QString& a, const QString& b) {
        return a.isEmpty() ? b : (b.isEmpty() ? a : a + QLatin1Char(' ') + b);
    };
    bool r = true;
    QString s = rogner(ATexte);
    // A blank paragraph still produces one empty line and counts as success, so it keeps its place
    // among the lines.
    if (s.isEmpty()) {
        ALignes.append(QString());
        return r;
    }
    // Holds what has been taken off the end of s and waits for the next line, in reading order.
    QString reste;
    while (!s.isEmpty()) {
        if (tient(s)) {
            ALignes.append(s);
            break;
        }
        // A separator at the very end would leave an empty tail and make no progress, so the
        // search starts again one character earlier: in "aaa,bbb," it moves from 8 to 4.
        qsizetype p = dernier(s, s.size());
        if (p == s.size() && s.size() > 1)
            p = dernier(s, s.size() - 1);
        QString t = rogner(s.mid(p));
        // Since s is trimmed, the tail is empty just when s is a lone separator wider than the
        // line. Nothing more can be split off, so the loop stops with false.
        if (t.isEmpty()) {
            r = false;
            break;
        }
        QString h = rogner(s.left(p));
        // The tail is too wide for a line of its own although the head before it fits, so cutting
        // at the separators is not enough. The work restarts from the whole of s, taking pieces
        // off at spaces, whatever ASep holds, or one character at a time when no space is left. If
        // the head is too wide as well, the tail is simply carried and dealt with once it comes
        // back as s.
        if (!tient(t) && tient(h)) {
            h = s;
            t.clear();
            while (!h.isEmpty() && !tient(h)) {
                const QString hh = rogner(h);
                qsizetype q = hh.lastIndexOf(QLatin1Char(' ')) + 1;
                if (q == 0 || q == hh.size())
                    q = hh.size() - 1;
                t = joindre(rogner(hh.mid(q)), t);
                h = rogner(hh.left(q));
            }
            // Provisional: it becomes true again below if a head fits and is written. It stays
            // false when the head has shrunk to nothing, as for "W" in a width of 1, and the loop
            // then ends with no line added for it.
            r = false;
        }
        // The new piece comes from before those already carried, so it goes in front; the other
        // way round would reverse the text.
        reste = joindre(t, reste);
        s = h;
        // A head that fits closes the line, and the carried text becomes the next text to cut. A
        // head that does not fit goes round again with reste kept, so s gets shorter at each pass.
        if (!s.isEmpty() && tient(s)) {
            ALignes.append(s);
            s = reste;
            reste.clear();
            r = true;
        }
    }
    return r;
}

TEST_F(DessinImpEssai, DecouperParMoitiesCommePieceAPiece)
{
    TCanevasImp& c = *FCanevas;
    // Chosen for the awkward paths: words longer than a line, empty pieces between commas, runs of
    // blanks, a lone separator, and blanks around a comma.
    const QStringList textes = {
        QStringLiteral("Travaux dirigés de mathématiques appliquées à l'économie, groupe B, salle 12, semaines paires"),
        QStringLiteral("Anticonstitutionnellement et intergouvernementalisations"),
        QStringLiteral("a,b,,c, ,d,eeeeeeeeeeeeeeeeeeeeeeeeeeee,f,"),
        QStringLiteral("  deux  espaces   entre  les   mots  "),
        QStringLiteral(","),
        QStringLiteral("x , y"),
    };
    for (const QString& separateurs : {QStringLiteral(" "), QStringLiteral(","), QStringLiteral(" ,")})
        for (const QString& texte : textes)
            for (const int32_t largeur : {-1, 0, 10, 150, 400, 900, 2500}) {
                // The widths include two limits. At 0 an empty head still fits, which leads to the
                // character-by-character cut; at -1 not even an empty head fits, so pieces are
                // carried until s is empty, and the expected result can be true with no lines.
                QStringList attendues;
                const bool attendu = DecouperPieceAPiece(c, texte, largeur, separateurs, attendues);
                QStringList lignes;
                EXPECT_EQ(TDessinImp::DecomposerTexte(c, texte, largeur, separateurs, &lignes), attendu)
                    << texte.toStdString() << " / " << largeur;
                EXPECT_EQ(lignes, attendues) << texte.toStdString() << " / " << largeur << " / '"
                                             << separateurs.toStdString() << "'";
            }
}

TEST_F(DessinImpEssai, UneLigneDeTextePlaceeEtCoupee)
{
    TCanevasImp& c = *FCanevas;
    // The edges add up to 1200 across and 600 down, which gives the centred origin below. The
    // vertical argument uses the same constants as the horizontal one: taRightJustify there means
    // against the bottom edge.
    const TRect rect{100, 100, 1100, 500};
    const QString texte = QStringLiteral("Lundi");
    const QSize t = c.TextExtent(texte);
    TDessinImp::EcrireTexte(c, rect, texte, taRightJustify, taRightJustify, false, QString());
    TDessinImp::EcrireTexte(c, rect, texte, taCenter, taCenter, false, QString());
    // A single character wider than the rectangle leaves the marker alone.
    TDessinImp::EcrireTexte(c, TRect{0, 0, 5, 100}, QStringLiteral("W"), taLeftJustify, taLeftJustify, true,
                            QStringLiteral("."));
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0].Origine, QPoint(1100 - t.width(), 500 - t.height()));
    EXPECT_EQ(textes[1].Origine, QPoint((1200 - t.width()) / 2, (600 - t.height()) / 2));
    EXPECT_EQ(textes[2].Texte, QStringLiteral("."));
    for (const TOpTexte& op : textes)
        EXPECT_EQ(op.Fond, clNone); // written on a transparent background
    // The texts were recorded without a background, yet the brush is visible again afterwards: the
    // routine clears it just while writing.
    EXPECT_TRUE(c.Pinceau.EstVisible());
}

TEST_F(DessinImpEssai, TextesADroiteEtAGauche)
{
    TCanevasImp& c = *FCanevas;
    const QString gauche = QStringLiteral("Lycée Condorcet");
    const QString droite = QStringLiteral("Page 3/12");
    const int32_t h = c.Police.HauteurCaractere();
    // The width both texts need at the current height, including one space to keep them apart.
    const int32_t largeur = c.TextWidth(gauche) + c.TextWidth(droite) + c.TextWidth(QStringLiteral(" "));
    // Room for both: the font stays, the left text at the left, the right one against the right edge.
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, TRect{0, 0, 2 * largeur, 200}, droite, gauche, 5, taCenter);
    auto textes = Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].Texte, gauche);
    EXPECT_EQ(textes[0].Origine.x(), 0);
    EXPECT_EQ(textes[1].Texte, droite);
    EXPECT_EQ(textes[1].Origine.x(), 2 * largeur - c.TextWidth(droite));
    EXPECT_EQ(c.Police.HauteurCaractere(), h);
    // Half the room: the font is reduced, and stays so, never below the minimum.
    FPage->Vider();
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, TRect{0, 0, largeur / 2, 200}, droite, gauche, 5, taCenter);
    EXPECT_LT(c.Police.HauteurCaractere(), h);
    // Half the width should give about half the height; the 1 allows for rounding down.
    EXPECT_GE(c.Police.HauteurCaractere(), h / 2 - 1);
    // The previous call leaves its reduced font on the canvas, so the height is put back to start
    // the next case from the same size.
    c.Police.SetHauteurCaractere(h);
    // A negative minimum is taken as a height: at a tenth of the needed width the reduction stops
    // at exactly 40 for -40.
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, TRect{0, 0, largeur / 10, 200}, droite, gauche, -40, taCenter);
    EXPECT_EQ(c.Police.HauteurCaractere(), 40);
}

TEST_F(DessinImpEssai, CadresEtHachures)
{
    TCanevasImp& c = *FCanevas;
    const TRect r{100, 0, 140, 20};
    // The frame flag already covers the top, so adding impTraitHaut must not draw it twice. The
    // three calls give 4, 2 and 0 lines, hence the 6 expected.
    TDessinImp::EncadrerRect(c, r, impTraitCadre | impTraitHaut);
    TDessinImp::EncadrerRect(c, r, impTraitGauche | impTraitHaut);
    TDessinImp::EncadrerRect(c, r, 0);
    const auto lignes = Lignes();
    ASSERT_EQ(lignes.size(), 6u);
    const QPoint hg(100, 0), hd(140, 0), bd(140, 20), bg(100, 20);
    // Sides come out clockwise from the top, whatever the order of the flags, and the left one
    // runs from bottom to top.
    const std::vector<std::pair<QPoint, QPoint>> attendues = {{hg, hd}, {hd, bd}, {bd, bg}, {bg, hg},
                                                             {hg, hd}, {bg, hg}};
    for (size_t i = 0; i < attendues.size(); ++i) {
        EXPECT_EQ(lignes[i].De, attendues[i].first) << i;
        EXPECT_EQ(lignes[i].A, attendues[i].second) << i;
    }

    // Where each hatch starts along the top edge, then down the right edge (abscissa beyond it).
    const auto abscisses = [&] {
        // Unfolds the two edges into one axis so that a single list describes the hatches: a start
        // at (140, 10) on the right edge becomes 140 + 10 = 150. The axis ends before 160, the
        // right edge plus the height.
        std::vector<int> x;
        for (const TOpLigne& l : Lignes())
            x.push_back(l.De.y() == r.Top ? l.De.x() : r.Right + l.De.y() - r.Top);
        return x;
    };
    const struct
    {
        int Epaisseur;
        int Depart;
        std::vector<int> Abscisses;
    } hachures[] = {
        {3, 0, {100, 101, 102, 110, 111, 112, 120, 121, 122, 130, 131, 132, 140, 141, 142, 150, 151, 152}},
        {0, 0, {100, 111, 122, 133, 144, 155}},
        // The end of the previous period's band first.
        {3, 9, {100, 101, 109, 110, 111, 119, 120, 121, 129, 130, 131, 139, 140, 141, 149, 150, 151, 159}},
    };
    const TStylo stylo = c.Stylo;
    for (const auto& k : hachures) {
        FPage->Vider();
        TDessinImp::TracerHachureRect(c, r, 10, 0x000000FF, k.Epaisseur, k.Depart);
        EXPECT_EQ(abscisses(), k.Abscisses) << k.Epaisseur << ' ' << k.Depart;
        EXPECT_EQ(Lignes().front().Stylo.Couleur, 0x000000FF);
        EXPECT_EQ(c.Stylo, stylo);
    }
    // A hatch beyond the left edge plus the height ends on the bottom edge.
    const TOpLigne derniere = Lignes().back();
    // Along a hatch x + y stays constant here: the last one starts at (140, 19), unfolded as 159,
    // and reaches the bottom at (139, 20).
    EXPECT_EQ(derniere.A, QPoint(159 - 20, 20));
}

TEST_F(DessinImpEssai, CouleursEtRectanglesReduits)
{
    // The palette repeats every 12 entries. Negative numbers follow the sign of the C++ remainder:
    // -12 leaves 0 and gives the first entry, but -1 leaves -1 and gives white rather than entry
    // 11.
    EXPECT_EQ(TDessinImp::GetCouleurPalette(0), 0xF0CAA6);
    EXPECT_EQ(TDessinImp::GetCouleurPalette(12), 0xF0CAA6);
    EXPECT_EQ(TDessinImp::GetCouleurPalette(13), 0xFF0000);
    EXPECT_EQ(TDessinImp::GetCouleurPalette(11), 0xFF00FF);
    EXPECT_EQ(TDessinImp::GetCouleurPalette(-1), clWhite);
    EXPECT_EQ(TDessinImp::GetCouleurPalette(-12), 0xF0CAA6);

    const struct
    {
        TColor Fond;
        TColor Texte;
    } fonds[] = {{0xFFFFFF, clBlack}, {0x00FFFF, clBlack}, {0x000000, clWhite}, {0x800000, clWhite}};
    for (const auto& f : fonds)
        EXPECT_EQ(TDessinImp::CouleurTexteSurFond(f.Fond), f.Texte) << std::hex << f.Fond;

    // The square takes the shorter side times the factor, 40 * 0.5 = 20, around the centre (60,
    // 40). In the next check, a factor of 2 gives a side of 20 that starts at the corner (0, 0)
    // and is not centred.
    EXPECT_EQ(TDessinImp::ReductionCarre(TRect{10, 20, 110, 60}, 0.5), (TRect{50, 30, 70, 50}));
    EXPECT_EQ(TDessinImp::ReductionCarre(TRect{0, 0, 10, 10}, 2), (TRect{0, 0, 20, 20}));
    EXPECT_EQ(TDessinImp::ReduireRect(TRect{0, 0, 100, 40}, 0.5), (TRect{25, 10, 75, 30}));
    // A negative factor must not give an inverted rectangle. The width would be -200, so the left
    // edge is (100 + 200) / 2 = 150, and the right edge is held there too: the result is empty.
    EXPECT_EQ(TDessinImp::ReduireRect(TRect{0, 0, 100, 40}, -2), (TRect{150, 60, 150, 60}));
}

TEST_F(DessinImpEssai, ImagesAjusteesEtEnGris)
{
    TCanevasImp& c = *FCanevas;
    QImage image(200, 100, QImage::Format_ARGB32);
    // The hidden red matters: if the transparency were ignored, it would turn into another grey
    // than the one expected from the green background.
    image.fill(QColor(255, 0, 0, 0)); // transparent
    image.setPixelColor(0, 0, QColor(0, 0, 255));
    // The 200 by 100 image is scaled by a half to 100 by 50 and centred, leaving 25 above and
    // below. With no image, the rectangle comes back unchanged.
    EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(c, TRect{0, 0, 100, 100}, &image), (TRect{0, 25, 100, 75}));
    EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(c, TRect{0, 0, 100, 100}, nullptr), (TRect{0, 0, 100, 100}));

    TDessinImp::DessinerImageSurCanvas(c, TRect{0, 0, 100, 50}, nullptr, false, clNone);
    EXPECT_TRUE(FPage->Operations().empty());
    TDessinImp::DessinerImageSurCanvas(c, TRect{0, 0, 100, 50}, &image, true, 0x0000FF00);
    ASSERT_EQ(FPage->Operations().size(), 1u);
    const QImage dessinee = std::get<TOpImage>(FPage->Operations()[0]).Image;
    // Transparent parts on the green background, then in grey.
    const int vert = qRound(0.59 * 255);
    // 0.59 * 255 = 150.45, so 150. The background has to be painted before the conversion to grey,
    // or these pixels would come out green.
    EXPECT_EQ(dessinee.pixel(50, 50), qRgb(vert, vert, vert));
    const int bleu = qRound(0.11 * 255);
    EXPECT_EQ(dessinee.pixel(0, 0), qRgb(bleu, bleu, bleu));
}

TEST_F(DessinImpEssai, PolicesEtResolutions)
{
    TPoliceCanevas p;
    p.PixelsParPouce = 96;
    p.SetTaille(12);
    // False means that the font already has this resolution. From 96 to 600 it is rescaled: 12
    // points are 12 * 600 / 72 = 100 units, stored as a negative height.
    EXPECT_FALSE(TDessinImp::AdapterResolutionFont(96, p));
    EXPECT_TRUE(TDessinImp::AdapterResolutionFont(600, p));
    EXPECT_EQ(p.Hauteur, -100);
    EXPECT_EQ(TDessinImp::CreerPoliceInclinee(p, 450).Orientation, 450);

    const TConvertisseurUnitesImp convertisseur(QSize(600, 600));
    // FixerPolice receives neither a resolution nor a converter, so the converter is published
    // before the call; 12 points at 600 per inch then give 100.
    TPublicationConvertisseur publication(convertisseur);
    TDessinImp::FixerPolice(p, QStringLiteral("Arial"), 12);
    EXPECT_EQ(p.HauteurCaractere(), 100);
}

TEST_F(DessinImpEssai, BandeInclinee)
{
    TCanevasImp& c = *FCanevas;
    TDessinImp::EncadrerParallelogramme(c, TRect{0, 0, 100, 50}, 45, 1, 0x00FF0000);
    const auto& p = std::get<TOpPolygone>(FPage->Operations().at(0));
    // At 45 degrees the top edge moves right by the height, 50, so the band reaches x = 150,
    // beyond the right edge of the rectangle.
    EXPECT_EQ(p.Points, QPolygon({QPoint(0, 50), QPoint(50, 0), QPoint(150, 0), QPoint(100, 50)}));
    EXPECT_EQ(c.Pinceau.Couleur, 0x00FF0000);
}

// Each routine gives the font, the brush and the pen back when the device fails while it writes.
TEST_F(DessinImpEssai, OutilsRendusQuandLeDessinEchoue)
{
    auto page = test::PageEssai();
    // A separate canvas that throws when text is written replaces the fixture's. Its page is
    // declared first so that it outlives the canvas.
    test::TCanevasEchecTexte c(*page, 0);
    const TRect r{0, 0, 2000, 400};
    const struct
    {
        const char* Nom;
        std::function<void()> Dessin;
        bool PinceauRendu;  // the vertical and slanted texts leave a clear brush by design
    } cas[] = {
        {"EcrireTexte", [&] { TDessinImp::EcrireTexte(c, r, QStringLiteral("Lundi"), taCenter, taCenter, true, QStringLiteral(".")); }, true},
        {"EcrireTexteAjuste", [&] { TDessinImp::EcrireTexteAjuste(c, r, QStringLiteral("Lundi"), 5, taCenter, taCenter, true, QStringLiteral(".")); }, true},
        {"EcrireTexteVerticalAjuste", [&] { TDessinImp::EcrireTexteVerticalAjuste(c, r, QStringLiteral("Lundi"), 5, taCenter, taCenter, true, QStringLiteral(".")); }, false},
        {"EcrireTexteVertical", [&] { TDessinImp::EcrireTexteVertical(c, r, QStringLiteral("Lundi"), taCenter, taCenter, true, QStringLiteral(".")); }, false},
        {"EcrireTexteAvecAngle", [&] { TDessinImp::EcrireTexteAvecAngle(c, r, QStringLiteral("Lundi"), 30, taCenter); }, false},
        {"EcrireTexteIncline", [&] { TDessinImp::EcrireTexteIncline(c, r, QStringLiteral("Lundi"), 30); }, true},
        {"EcrireTexteMultiligne", [&] { TDessinImp::EcrireTexteMultiligne(c, r, QStringLiteral("Lundi Mardi"), taCenter, taCenter, 0, QStringLiteral(" "), QStringLiteral(".")); }, true},
        {"TraceZone", [&] { TTraceDebug::TraceZone(c, r, 0x000000FF, QStringLiteral("Zone")); }, true},
        {"TraceTrait", [&] { TTraceDebug::TraceTrait(c, 0, 100, 500, 100, 0x000000FF, QStringLiteral("Trait"), true); }, true},
    };
    for (const auto& k : cas) {
        // The tools are set again before each case because some routines leave a clear brush
        // behind. The values are distinctive, so a routine that put back mere defaults instead of
        // the caller's tools would be noticed.
        c.Pinceau = TPinceau{0x00C0C0C0, TBrushStyle::bsSolid};
        c.Stylo = TStylo{0x00800000, TPenStyle::psSolid, 2};
        c.Police.SetTaille(10);
        c.Police.Style = fsBold;
        const TPoliceCanevas police = c.Police;
        const TStylo stylo = c.Stylo;
        const TPinceau pinceau = c.Pinceau;
        // The exception must reach the caller. It also proves that the routine got as far as
        // writing; without it the comparisons that follow would show nothing about a failure.
        EXPECT_THROW(k.Dessin(), Exception) << k.Nom;
        EXPECT_EQ(c.Police, police) << k.Nom;
        EXPECT_EQ(c.Stylo, stylo) << k.Nom;
        if (k.PinceauRendu) {
            EXPECT_EQ(c.Pinceau, pinceau) << k.Nom;
        }
    }
}

TEST_F(DessinImpEssai, TraceDuTexteDUnTraitAuDessusDeSonPremierPoint)
{
    TCanevasImp& c = *FCanevas;
    const int32_t h = c.TextHeight(QStringLiteral("Marge"));
    // Left to right and right to left: the text stands above the first point's ordinate.
    TTraceDebug::TraceTrait(c, 100, 1000, 900, 1400, 0x000000FF, QStringLiteral("Marge"), false);
    TTraceDebug::TraceTrait(c, 900, 1000, 100, 600, 0x000000FF, QStringLiteral("Marge"), false);
    TTraceDebug::TraceTrait(c, 100, 1000, 900, 1000, 0x000000FF, QStringLiteral("Marge"), true);
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 3u);
    // The middle of the cell is compared, rather than its origin, with a band one text height deep
    // on the expected side of the ordinate 1000.
    const auto milieu = [](const TOpTexte& t) { return t.Origine.y() + t.HauteurCellule / 2; };
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(milieu(textes[i]), 1000 - h) << i;
        EXPECT_LE(milieu(textes[i]), 1000) << i;
        EXPECT_EQ(textes[i].Couleur, 0x000000FF);
    }
    // The third line was traced with the last argument true, which puts the text below the point
    // instead of above it.
    EXPECT_GE(milieu(textes[2]), 1000);
    EXPECT_LE(milieu(textes[2]), 1000 + h);
    for (const TOpLigne& l : Lignes())
        EXPECT_EQ(l.Stylo.Style, TPenStyle::psDashDot);
    // The dash-dot pen belongs to the trace alone; the canvas has its solid pen back afterwards.
    EXPECT_EQ(c.Stylo.Style, TPenStyle::psSolid);
}

} // namespace

} // namespace orv
