/*
 * Checks which sites a course shows against a real test base, then the cell geometry against the
 * metrics of the font in use, and last the painting on an image. Expected positions are computed
 * from the same metrics as the code, so they hold whatever font the machine supplies. The geometry
 * tests need no base; only the site tests and the painting test create one.
 */
#include "presentation/affichage/AffichageSites.h"

#include "business/sites/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using B = test::TBaseEssaiVide;

class SitesDuCours : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        Nord = Site("Nord", 0x0000FF);
        Sud = Site("Sud", 0x00FF00);
    }
    // InitialiserArticle prepares the record before the name and colour are set; the number
    // returned by CreerCS is what courses and rooms refer to.
    uint32_t Site(const char* ANom, TColor ACouleur)
    {
        TypeSite s;
        F.Base->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        s.Couleur = ACouleur;
        return F.Base->XiSite()->CreerCS(s);
    }
    // The helper creates a room from a name alone, so the site is added by reading the record
    // back, changing it and storing it again.
    uint32_t SalleSur(const char* ANom, uint32_t ASite)
    {
        const uint32_t salle = F.Salle(QString::fromUtf8(ANom));
        TypeRessource r = F.Base->XiRessource()->Get(salle);
        r.NumeroSite = ASite;
        F.Base->XiRessource()->ModifierCS(salle, r);
        return salle;
    }
    // ASite = 0 makes a course without a site of its own, which lets its rooms decide.
    uint32_t Cours(uint32_t ASite)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
        TypeCours v = F.Base->XiCours()->Get(c);
        v.NumeroSite = ASite;
        F.Base->XiCours()->ModifierCS(c, v);
        return c;
    }
    // Joins the names with '|', so one comparison checks both content and order. A single empty
    // item gives an empty string.
    QString Sites(uint32_t ACours, const TypeDomaine& ASemaines, bool& AIncoherent, bool& AChevrons)
    {
        TListeNomEtCouleur l;
        NomsEtCouleursSitesDuCours(*F.Base, ACours, ASemaines, l, AIncoherent, AChevrons);
        QStringList n;
        l.ExtraireNoms(n);
        return n.join(QLatin1Char('|'));
    }

    B F;
    uint32_t Nord = 0, Sud = 0;
};

TEST_F(SitesDuCours, NomsSelonLeCoursEtSesSalles)
{
    // Sud's room is linked first below, yet "Nord|Sud" is expected: the order comes from the site
    // numbers, not from the rooms.
    const uint32_t s1 = SalleSur("A1", Sud), s2 = SalleSur("B1", Nord), s3 = SalleSur("B2", Nord);
    const uint32_t propre = Cours(Sud);
    F.RelationCours(propre, s2, DomainePlein);
    const uint32_t deuxSemaines = Cours(0);
    F.RelationCours(deuxSemaines, s1, B::Semaines(1, 10));
    // Weeks 11 to 20 do not meet weeks 1 to 10, so the two sites never collide and both are
    // listed.
    F.RelationCours(deuxSemaines, s2, B::Semaines(11, 20));
    const uint32_t memeSemaine = Cours(0);
    F.RelationCours(memeSemaine, s1, B::Semaines(1, 10));
    // Weeks 5 and 6 fall within 1 to 10, so rooms on Sud and Nord are used in the same week: the
    // incoherent case.
    F.RelationCours(memeSemaine, s3, B::Semaines(5, 6));
    const uint32_t sansRien = Cours(0);

    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        TypeDomaine Semaines;
        QString Attendu;
        bool Incoherent, Chevrons;
    };
    // The third case reuses the course with two rooms but asks for weeks 1 to 4, where only the
    // room on Sud is used; this proves that the requested weeks filter the rooms. The last three
    // share the empty text and differ only by the incoherence flag.
    const Cas cas[] = {
        {"own site, rooms elsewhere", propre, DomainePlein, "Sud", false, false},
        {"rooms on two sites in different weeks", deuxSemaines, DomainePlein, "Nord|Sud", false, true},
        {"the weeks of one room only", deuxSemaines, B::Semaines(1, 4), "Sud", false, true},
        {"two sites in one week", memeSemaine, DomainePlein, "", true, false},
        {"no site at all", sansRien, DomainePlein, "", false, false},
        {"no such course", 999999, DomainePlein, "", false, false},
    };
    // Noted before the loop, since each call moves the cursor to another course and must bring it
    // back here, even for the course number that does not exist.
    const uint32_t courant = F.Base->XiCours()->_Courant()->Numero();
    for (const Cas& c : cas) {
        // Both flags start at the opposite of what is expected, so a call that forgets to write
        // one fails.
        bool incoherent = !c.Incoherent, chevrons = !c.Chevrons;
        EXPECT_EQ(Sites(c.Cours, c.Semaines, incoherent, chevrons), c.Attendu) << c.Nom;
        EXPECT_EQ(incoherent, c.Incoherent) << c.Nom;
        EXPECT_EQ(chevrons, c.Chevrons) << c.Nom;
        EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), courant) << "the course cursor is put back";
    }
    EXPECT_EQ(NomEtCouleurSite(*F.Base, Nord).Couleur, 0x0000FF);
    EXPECT_EQ(NomEtCouleurSite(*F.Base, 0).Nom, QString());
}

// ---- geometry against the font metrics

class DessinSites : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Gives the two keys used for empty items known texts, which the tests can then compare
        // literally.
        Traductions.Charger({{"SupConstAucun1", "Aucun"},
                             {"EcrCoursAffSiteAucunAvecIncohérence", "Aucun (sites incohérents)"}});
    }

    test::TTraductionsEssai Traductions;
    QFont Police{QStringLiteral("Sans"), 9};
    // Built from Police, which must therefore stay declared before it: members are initialised in
    // declaration order.
    QFontMetrics M{Police};

    // All items share one colour because the geometry depends only on whether a name is empty and
    // how wide it is.
    static TListeNomEtCouleur Liste(std::initializer_list<const char*> ANoms)
    {
        TListeNomEtCouleur l;
        for (const char* n : ANoms)
            l.Ajouter({QString::fromUtf8(n), 0x00FF00});
        return l;
    }
};

TEST_F(DessinSites, CarresEtChevrons)
{
    // The cell runs from 10 to 310 across and from 20 to 38 down, both ends exclusive; the numbers
    // below derive from these edges.
    const QRect cellule(10, 20, 300, 18);
    TypeOptionsAffichageSites o;
    o.AvecChevrons = true;
    const TypeDispositionSites d =
        DispositionSitesAvecCarreCouleur(M, cellule, Qt::AlignLeft, o, Liste({"Nord", "Sud"}));
    ASSERT_TRUE(d.ChevronsOuvrants);
    const int apresChevrons = 10 + M.horizontalAdvance("<< ");
    ASSERT_EQ(d.Elements.size(), 2u);
    const auto& e0 = d.Elements[0];
    EXPECT_EQ(e0.RectTexte.left(), apresChevrons + 13) << "the text after the square";
    EXPECT_EQ(e0.RectTexte.width(), M.horizontalAdvance("Nord"));
    EXPECT_EQ(e0.RectTexte.top(), 22) << "2 pixels below the top";
    // A QRect made of two points includes both, so the right edge text - 2 and the bottom 38 - 3 =
    // 35 appear here as + 10 and 34.
    EXPECT_EQ(e0.Marque, QRect(QPoint(apresChevrons + 3, 23), QPoint(apresChevrons + 10, 34)))
        << "from 10 to 2 pixels left of the text, 3 pixels in from top and bottom";
    const auto& e1 = d.Elements[1];
    ASSERT_TRUE(e1.AvecSeparateur);
    // The separator starts one pixel after the end of the first text; left + width is used because
    // QRect::right() is one less than that end.
    EXPECT_EQ(e1.Separateur.left(), e0.RectTexte.left() + e0.RectTexte.width() + 1);
    EXPECT_EQ(e1.RectTexte.left(), e1.Separateur.left() + M.horizontalAdvance(", ") + 13);
    ASSERT_TRUE(d.ChevronsFermants);
    EXPECT_EQ(d.RectChevronsFermants.left(), e1.RectTexte.left() + e1.RectTexte.width());
    // The closing chevrons' zone extends to the cell's right edge, beyond the width of the
    // chevrons themselves.
    EXPECT_EQ(d.RectChevronsFermants.left() + d.RectChevronsFermants.width(), 310);

    // A tall cell keeps the square at 13 pixels high.
    const TypeDispositionSites haute = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, 300, 60), 0, o, Liste({"Nord"}));
    EXPECT_EQ(haute.Elements[0].Marque.height(), 13);
}

TEST_F(DessinSites, CasLimites)
{
    TypeOptionsAffichageSites o;
    o.AvecChevrons = true;
    // A list with an empty item draws no chevrons; the empty item has no mark and reads
    // "none" only when asked.
    TListeNomEtCouleur avecVide = Liste({"Nord"});
    avecVide.Ajouter({QString(), 0});
    TypeDispositionSites d = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, 400, 18), 0, o, avecVide);
    EXPECT_FALSE(d.ChevronsOuvrants);
    EXPECT_FALSE(d.ChevronsFermants);
    ASSERT_EQ(d.Elements.size(), 2u);
    EXPECT_FALSE(d.Elements[1].AvecMarque);
    EXPECT_EQ(d.Elements[1].Texte, QString());
    o.AvecTexteSiVide = true;
    d = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, 400, 18), 0, o, avecVide);
    EXPECT_EQ(d.Elements[1].Texte, "Aucun");
    // AvecTexteSiVide is still on here, which shows that the incoherence text has priority over
    // "Aucun".
    o.AvecTxtIncoherence = true;
    d = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, 400, 18), 0, o, avecVide);
    EXPECT_EQ(d.Elements[1].Texte, "Aucun (sites incohérents)");
    o.AvecTxtIncoherence = false;

    // Too narrow for the second item's separator: the first item only, no closing chevrons.
    o.AvecTexteSiVide = false;
    const TListeNomEtCouleur deux = Liste({"Nord", "Sud"});
    // With this width the separator would end exactly at the cell's right edge, one pixel past the
    // last position the layout accepts, so the second item is dropped.
    const int largeur = M.horizontalAdvance("<< ") + 13 + M.horizontalAdvance("Nord") + 1 + M.horizontalAdvance(", ");
    d = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, largeur, 18), Qt::AlignRight, o, deux);
    ASSERT_EQ(d.Elements.size(), 1u);
    EXPECT_TRUE(d.ChevronsOuvrants);
    EXPECT_FALSE(d.ChevronsFermants);

    // Text wider than the room left loses its flags and is cut at the right edge less two.
    o.AvecChevrons = false;
    // The text starts at 13 and must stop at 30 - 2 = 28, which leaves 15 pixels for a much longer
    // name.
    d = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, 30, 18), Qt::AlignRight, o, Liste({"Nord-Est lointain"}));
    ASSERT_EQ(d.Elements.size(), 1u);
    EXPECT_EQ(d.Elements[0].Drapeaux, 0);
    EXPECT_EQ(d.Elements[0].RectTexte.left() + d.Elements[0].RectTexte.width(), 28);

    // On the grid the text is at the top and the bar centred above it, 7 wide.
    o.Genre = TypeGenreAffichage::GA_Grille;
    o.AvecChevrons = false;
    d = DispositionSitesAvecCarreCouleur(M, QRect(0, 0, 200, 30), 0, o, Liste({"Nord"}));
    const auto& e = d.Elements[0];
    EXPECT_EQ(e.RectTexte.top(), 0);
    EXPECT_EQ(e.Marque.width(), 7);
    // The text begins at 13 because a mark is drawn; the bar's left edge is 3 pixels left of the
    // middle of the text.
    EXPECT_EQ(e.Marque.left(), 13 + M.horizontalAdvance("Nord") / 2 - 3);
    EXPECT_EQ(e.Marque.top(), 1);
    // The bar runs down to one pixel above the bottom of a cell 30 high, behind the text's height
    // and not only over its top.
    EXPECT_EQ(e.Marque.top() + e.Marque.height(), 29);
}

TEST_F(DessinSites, Triangles)
{
    struct Cas
    {
        int Hauteur;
        bool Avant;
        bool Triangle;
        int M, T; // offset from the top and height
    };
    // The heights surround both thresholds: 4 and 5 for having a triangle at all, 14 and 15 for
    // the change from filling the cell to a centred triangle. For 40 the gap is (40 - 8) / 2 = 16
    // and the height 40 - 32 = 8.
    const Cas cas[] = {
        {4, true, false, 0, 0}, // too low: the text only
        {5, true, true, 1, 3},   {14, true, true, 1, 12}, {14, false, true, 1, 12},
        {20, true, true, 6, 8},  {15, true, true, 3, 8},  {40, false, true, 16, 8},
    };
    for (const Cas& c : cas) {
        const QRect cellule(50, 100, 200, c.Hauteur);
        const TypeDispositionTriangle d = DispositionSiteAvecTriangle(M, cellule, c.Avant, true, "Nord");
        // The cell starts at 50: the text is at 50 + 15 with the triangle before it and at 50 + 5
        // with the triangle after it.
        EXPECT_EQ(d.RectTexte.left(), c.Avant ? 65 : 55) << c.Hauteur;
        ASSERT_EQ(d.AvecTriangle, c.Triangle) << c.Hauteur;
        if (!c.Triangle)
            continue;
        const int sommet = c.Avant ? 65 - 8 : 55 + M.horizontalAdvance("Nord") + 8;
        EXPECT_EQ(d.Triangle, QPolygon({QPoint(sommet - 4, 100 + c.M + c.T), QPoint(sommet, 100 + c.M),
                                        QPoint(sommet + 4, 100 + c.M + c.T)}))
            << c.Hauteur;
        // Point 1 is the apex, which the outline places one pixel above that of the filled
        // triangle.
        EXPECT_EQ(d.Contour[1], QPoint(sommet, 100 + c.M - 1));
    }
    // The colour is asked for before the text but painting it is off, so the 10 extra pixels must
    // not be reserved.
    EXPECT_EQ(DispositionSiteAvecTriangle(M, QRect(0, 0, 100, 20), true, false, "Nord").RectTexte.left(), 5)
        << "no colour: the text 5 pixels in";
}

TEST_F(DessinSites, CouleursDuCanevasRendues)
{
    B base;
    QImage image(300, 60, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(Police);
    p.setBrush(QBrush(QColor(10, 20, 30)));
    p.setPen(QPen(QColor(40, 50, 60)));
    // A height of 4 takes the path without a triangle, while the next call, 20 high, draws one and
    // so changes the pen and brush. Site 0 needs no record in the empty base.
    AfficherSiteAvecTriangleCouleur(*base.Base, p, QRect(0, 0, 200, 4), true, 0, true, "Nord");
    AfficherSiteAvecTriangleCouleur(*base.Base, p, QRect(0, 10, 200, 20), false, 0, true, "Nord");
    AfficherSitesAvecCarreCouleur(p, QRect(0, 30, 200, 18), 0, TypeGenreAffichage::GA_Liste, true, true, false, false,
                                  Liste({"Nord", "Sud"}));
    // Checked after all three calls: a brush or pen left changed by any of them would also alter
    // the background and text of the next.
    EXPECT_EQ(p.brush().color(), QColor(10, 20, 30));
    EXPECT_EQ(p.pen().color(), QColor(40, 50, 60));
    // The point lies inside the first cell, to the right of its short text, so only the background
    // fill can have coloured it.
    EXPECT_EQ(image.pixelColor(150, 2), QColor(10, 20, 30)) << "the cell is filled with the brush";
}

} // namespace
