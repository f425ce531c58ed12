// The tab groups of overlapping blocks on the test model's grid: the strip of buttons and its
// arrows, clicks on tabs, arrows and the body, the tab colours.
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::PositionEssai;

// A grid of 5 days of 8 rows, slice 1 only, lanes 0 and 1, with a block selection controller.
struct GrilleOnglets
{
    explicit GrilleOnglets(bool AVerticales = true, QSize ATaille = {400, 400})
        : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<test::TInfoGrilleEssai>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1}, 8, 0);
        InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent = FairePossede<QWidget>();
        Parent->resize(ATaille);
        Grille = test::CreerEnfant<TSXGrille>(Parent.get(), AVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                              FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
    }
    // ANb courses on day 0 from row 0 over ADuree rows, each across both lanes: one tab each.
    void Empiler(int32_t ANb, TypeHoraire ADuree)
    {
        std::vector<test::TCoursEssai> cours;
        for (int32_t i = 0; i < ANb; ++i)
            cours.push_back({uint32_t(10 + i), PositionEssai(0, 0, ADuree, {1}, CouloirsDe({0, 1}))});
        Declarer(std::move(cours));
    }
    void Declarer(std::vector<test::TCoursEssai> ACours)
    {
        Modele->Cours = std::move(ACours);
        Grille->Reconstruire();
        Peindre();
    }
    // Painting lays the buttons out.
    QImage Peindre() const
    {
        QImage image(Grille->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        Grille->render(&image);
        return image;
    }
    TSXGroupeOnglets* Groupe() const
    {
        for (const auto& c : Grille->Controles())
            if (auto* g = dynamic_cast<TSXGroupeOnglets*>(c.get()))
                return g;
        return nullptr;
    }
    // The centre of a button of the strip (arrows counted), or of the place below the last one.
    QPoint Bouton(int32_t ARang) const
    {
        const TSXGroupeOnglets* g = Groupe();
        const QPoint o(g->LargeurBoutons() / 2, ARang * g->HauteurBouton() + g->HauteurBouton() / 2);
        return g->Rect().topLeft() + Grille->Geometrie().oToggle(o);
    }
    void Clic(QPoint APoint, Qt::KeyboardModifiers AModificateurs = {}) const
    {
        QTest::mousePress(Grille, Qt::LeftButton, AModificateurs, APoint);
        QTest::mouseRelease(Grille, Qt::LeftButton, AModificateurs, APoint);
        QCoreApplication::processEvents();
        Peindre();
    }
    std::vector<uint32_t> CoursSelectionnes() const
    {
        std::vector<uint32_t> r;
        for (TInfoBloc* b : Commune.GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne}))
            r.push_back(b->InfoCours->NumeroRef);
        return r;
    }
    std::vector<uint32_t> CoursAffiches() const
    {
        std::vector<uint32_t> r;
        for (const auto& c : Grille->Controles())
            if (auto* b = dynamic_cast<TSXBloc*>(c.get()))
                r.push_back(b->InfoBloc()->InfoCours->NumeroRef);
        return r;
    }

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai* Modele = nullptr;
    Possede<QWidget> Parent;
    TSXGrille* Grille = nullptr;
};

TEST(GroupeOnglets, BoutonsEtFlechesSelonLaPlace)
{
    struct Cas
    {
        bool verticales;
        int32_t onglets;
        TypeHoraire duree;
        bool fleches;
        int32_t boutons; // arrows included
    };
    // A group over 8 rows has room for several square buttons; over one row it has not room for
    // three of them, so five tabs get two arrows and one tab button.
    for (const Cas& c : {Cas{true, 2, 8, false, 2}, Cas{false, 2, 8, false, 2}, Cas{true, 5, 1, true, 3}, Cas{false, 5, 1, true, 3}}) {
        SCOPED_TRACE(testing::Message() << c.onglets << " onglets, verticales " << c.verticales);
        GrilleOnglets v(c.verticales);
        v.Empiler(c.onglets, c.duree);
        TSXGroupeOnglets* g = v.Groupe();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->NbOnglets(), c.onglets);
        const int32_t longueur = c.verticales ? g->Rect().height() : g->Rect().width();
        if (!c.fleches) {
            ASSERT_GE(longueur / g->LargeurBoutons(), 2);
            EXPECT_EQ(g->HauteurBouton(), g->LargeurBoutons());
        } else {
            ASSERT_LT(longueur / g->LargeurBoutons(), 3);
            EXPECT_EQ(g->HauteurBouton(), longueur / 3);
        }
        EXPECT_EQ(g->AvecFleches(), c.fleches);
        EXPECT_EQ(g->NbBoutons(), c.boutons);
        // Only the current tab's block is shown, inside the group and beside the strip.
        ASSERT_EQ(v.CoursAffiches().size(), 1u);
        for (const auto& ctl : v.Grille->Controles())
            if (auto* b = dynamic_cast<TSXBloc*>(ctl.get())) {
                EXPECT_EQ(b->Onglets(), g);
                EXPECT_TRUE(g->Rect().contains(b->Rect()));
            }
    }
}

TEST(GroupeOnglets, LargeurDeLaBandeBorneeParLesOptions)
{
    GrilleOnglets v;
    v.Empiler(2, 8);
    TSXGroupeOnglets* g = v.Groupe();
    ASSERT_NE(g, nullptr);
    TypeOptionsGrilleTaille& t = v.Grille->Options().Taille;
    struct Cas
    {
        int32_t proportion, min, max, attendu;
    };
    // The proportion of the slice's width, held between the minimum and the maximum.
    const int32_t tranche = v.Grille->Geometrie().PixelsParTranche();
    for (const Cas& c : {Cas{0, 7, 30, 7}, Cas{100, 5, 9, 9}, Cas{10, 1, 100, (tranche + 5) / 10}}) {
        t.PROPORTION_ONGLET_TRANCHE = c.proportion;
        t.MIN_ONGLET = c.min;
        t.MAX_ONGLET = c.max;
        EXPECT_EQ(g->CalculerLargeurBoutons(), c.attendu) << c.proportion;
    }
}

TEST(GroupeOnglets, FlechesTournentModuloLesOnglets)
{
    struct Cas
    {
        int32_t basses, hautes; // arrow clicks
        int32_t offset;
        int32_t onglet; // the tab the one tab button makes current
    };
    for (const Cas& c : {Cas{1, 0, 1, 1}, Cas{4, 0, 4, 4}, Cas{6, 0, 6, 1}, Cas{0, 1, -1, 4}, Cas{0, 7, -7, 3}, Cas{3, 3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.basses << " bas, " << c.hautes << " haut");
        GrilleOnglets v;
        v.Empiler(5, 1);
        TSXGroupeOnglets* g = v.Groupe();
        ASSERT_TRUE(g && g->AvecFleches());
        for (int32_t i = 0; i < c.basses; ++i)
            v.Clic(v.Bouton(2));
        for (int32_t i = 0; i < c.hautes; ++i)
            v.Clic(v.Bouton(0));
        EXPECT_EQ(g->OffsetCourant(), c.offset);
        // The arrows only scroll: the current tab stays.
        EXPECT_EQ(g->OngletCourant(), 0);
        v.Clic(v.Bouton(1));
        EXPECT_EQ(g->OngletCourant(), c.onglet);
        ASSERT_EQ(v.CoursAffiches().size(), 1u);
        EXPECT_EQ(v.CoursAffiches()[0], v.Grille->Rangeur().GetBlocsOnglet(0, c.onglet)[0]->InfoCours->NumeroRef);
        EXPECT_TRUE(v.CoursSelectionnes().empty());
    }
}

TEST(GroupeOnglets, CtrlClicRendCourantEtBasculeLesBlocs)
{
    GrilleOnglets v;
    v.Empiler(3, 8);
    TSXGroupeOnglets* g = v.Groupe();
    ASSERT_TRUE(g && !g->AvecFleches());
    const uint32_t cours = v.Grille->Rangeur().GetBlocsOnglet(0, 2)[0]->InfoCours->NumeroRef;
    v.Clic(v.Bouton(2), Qt::ControlModifier);
    EXPECT_EQ(g->OngletCourant(), 2);
    EXPECT_EQ(v.CoursSelectionnes(), std::vector<uint32_t>({cours}));
    EXPECT_EQ(v.CoursAffiches(), std::vector<uint32_t>({cours}));
    v.Clic(v.Bouton(2), Qt::ControlModifier);
    EXPECT_EQ(g->OngletCourant(), 2);
    EXPECT_TRUE(v.CoursSelectionnes().empty());
    // A plain click changes the tab without selecting.
    v.Clic(v.Bouton(0));
    EXPECT_EQ(g->OngletCourant(), 0);
    EXPECT_TRUE(v.CoursSelectionnes().empty());
}

TEST(GroupeOnglets, ClicSousLeDernierBoutonPasseAuSuivant)
{
    GrilleOnglets v;
    v.Empiler(3, 8);
    TSXGroupeOnglets* g = v.Groupe();
    ASSERT_TRUE(g && !g->AvecFleches());
    const QPoint dessous = v.Bouton(4);
    ASSERT_TRUE(g->Rect().contains(dessous));
    for (int32_t attendu : {1, 2, 0, 1}) {
        v.Clic(dessous);
        EXPECT_EQ(g->OngletCourant(), attendu);
    }
    // With Ctrl nothing happens there.
    v.Clic(dessous, Qt::ControlModifier);
    EXPECT_EQ(g->OngletCourant(), 1);
    EXPECT_TRUE(v.CoursSelectionnes().empty());
}

TEST(GroupeOnglets, ClicDansLeCorpsIgnoreSousUnControleurDeSelection)
{
    // Course 10 on lane 0 and course 11 on both lanes: two tabs; the tab of course 10 leaves
    // lane 1 of the group bare.
    GrilleOnglets v;
    v.Declarer({{10, PositionEssai(0, 0, 8, {1}, Couloir(0))}, {11, PositionEssai(0, 0, 8, {1}, CouloirsDe({0, 1}))}});
    TSXGroupeOnglets* g = v.Groupe();
    ASSERT_NE(g, nullptr);
    const int32_t onglet10 = g->Chercher(v.Grille->Rangeur().GetBlocsOnglet(0, 0)[0]->InfoCours->NumeroRef == 10
                                             ? v.Grille->Rangeur().GetBlocsOnglet(0, 0)[0]
                                             : v.Grille->Rangeur().GetBlocsOnglet(0, 1)[0]);
    v.Clic(v.Bouton(onglet10));
    ASSERT_EQ(v.CoursAffiches(), std::vector<uint32_t>({10}));
    const QPoint corps(g->Rect().right() - 3, g->Rect().center().y());
    ASSERT_EQ(v.Grille->ControleEn(corps), g);
    v.Clic(corps);
    EXPECT_EQ(g->OngletCourant(), onglet10);
    EXPECT_TRUE(v.CoursSelectionnes().empty());
    EXPECT_EQ(v.Grille->EtatZone(), TypeEtatZone::cZoneAucune);
}

TEST(GroupeOnglets, CouleursDesOnglets)
{
    GrilleOnglets v;
    v.Empiler(3, 8);
    TSXGroupeOnglets* g = v.Groupe();
    ASSERT_NE(g, nullptr);
    v.Clic(v.Bouton(1), Qt::ControlModifier); // tab 1 current and selected
    v.Clic(v.Bouton(2));                      // tab 2 current, tab 1 still selected
    TypeOptionsGrillePaint p;
    v.Grille->Options().Paint(p);
    struct Cas
    {
        int32_t onglet;
        bool enfonce;
        TypeCouleurGrille fond;
    };
    for (const Cas& c : {Cas{0, false, p.COULEUR_ONGLET_CACHE}, Cas{1, false, p.COULEUR_ONGLET_SELECTIONNE_CACHE},
                         Cas{2, true, p.COULEUR_ONGLET_COURANT}}) {
        bool enfonce = false;
        TypeCouleurGrille texte = -1, fond = -1;
        g->GetCouleursOnglet(c.onglet, enfonce, texte, fond);
        EXPECT_EQ(enfonce, c.enfonce) << c.onglet;
        EXPECT_EQ(texte, 0) << c.onglet;
        EXPECT_EQ(fond, c.fond) << c.onglet;
    }
    v.Clic(v.Bouton(1));
    bool enfonce = false;
    TypeCouleurGrille texte = -1, fond = -1;
    g->GetCouleursOnglet(1, enfonce, texte, fond);
    EXPECT_EQ(fond, p.COULEUR_ONGLET_SELECTIONNE_COURANT);
}

} // namespace
} // namespace orv
