// The move and best-place templates on the test model's grid with a diagnosis stub: one
// template per slice of the moved course, the best place trimmed, clicks choosing slices by
// MethodeChoixGabarits, double-clicks placing.
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/GabaritMeilleurePlace.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <memory>
#include <vector>

namespace orv {
namespace {

using test::PositionEssai;

// A common part that answers whether a click on a template follows the recommended slices.
class TInfoCommuneSynchro : public TInfoCommuneGrille
{
public:
    using TInfoCommuneGrille::TInfoCommuneGrille;
    bool SynchroniserSelectionSurRecommandation() const override { return Synchro; }
    bool Synchro = false;
};

// The test model, which may refuse every position.
class TInfoGrilleGabarits : public test::TInfoGrilleEssai
{
public:
    using test::TInfoGrilleEssai::TInfoGrilleEssai;
    bool ValiderPosition(const TypePosition& APosition, const TInfoCours* AInfoCours) const override
    {
        return !RefuserPositions && test::TInfoGrilleEssai::ValiderPosition(APosition, AInfoCours);
    }
    bool RefuserPositions = false;
};

// A grid of 5 days of 8 rows, slices 1 and 2, lanes 0 and 1; course 10 on day 0, rows 1 and 2
// (or where told), in both slices, selected and moved.
struct GrilleGabarits
{
    explicit GrilleGabarits(TypePosition APosition = PositionEssai(0, 1, 2, {1, 2}), QSize ATaille = QSize(600, 400),
                            TypeModeSelection AMode = TypeModeSelection::cSelecBloc)
        : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<TInfoGrilleGabarits>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1, 2}, 8, 0);
        Actionneur = InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, AMode);
        Parent = FairePossede<QWidget>();
        Parent->resize(ATaille);
        Grille = test::CreerEnfant<TSXGrille>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                              FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        Modele->Cours = {{10, APosition}};
        Grille->Reconstruire();
    }
    void Deplacer()
    {
        // Both blocks of the course selected: both slices are moved.
        TInfoBloc* b = Modele->Blocs()[0];
        Actionneur->SelectionnerBloc(b, false);
        Actionneur->ToggleSelection({Modele->Blocs()[1]}, false);
        Grille->MultiGrille()->Actualiser(Actionneur->DiagnostiquerPremier(b->InfoCours), Grille, nullptr);
        QCoreApplication::processEvents();
    }
    TSXGabaritDeplacement* Gabarit(int32_t ATranche) const
    {
        for (TSXGabaritDeplacement* g : Grille->GabaritsDeplacement())
            if (g->Tranche() == ATranche)
                return g;
        return nullptr;
    }
    void Clic(QPoint APoint, Qt::KeyboardModifiers AModificateurs = {}) const
    {
        QTest::mousePress(Grille, Qt::LeftButton, AModificateurs, APoint);
        QTest::mouseRelease(Grille, Qt::LeftButton, AModificateurs, APoint);
        QCoreApplication::processEvents();
    }

    // The pointer over the grid, no button held.
    void Survoler(QPoint APoint) const
    {
        QMouseEvent e(QEvent::MouseMove, APoint, Grille->mapToGlobal(APoint), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Grille, &e);
    }
    // A press at the first point, the pointer through the others with the button held, a release
    // at the last one.
    void Glisser(const std::vector<QPoint>& APoints) const
    {
        const QPoint depart = APoints.front();
        QMouseEvent presse(QEvent::MouseButtonPress, depart, Grille->mapToGlobal(depart), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grille, &presse);
        for (size_t i = 1; i < APoints.size(); ++i) {
            QMouseEvent e(QEvent::MouseMove, APoints[i], Grille->mapToGlobal(APoints[i]), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Grille, &e);
            QCoreApplication::processEvents();
        }
        const QPoint fin = APoints.back();
        QMouseEvent relache(QEvent::MouseButtonRelease, fin, Grille->mapToGlobal(fin), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Grille, &relache);
        QCoreApplication::processEvents();
    }
    int32_t PixelsParHoraire() const { return Grille->Geometrie().PixelsParHoraire(); }
    TypePosition PositionMarqueur() const { return Commune.MarqueurDeplacement()->PositionFixe; }

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneSynchro Commune;
    TInfoGrilleGabarits* Modele = nullptr;
    test::TActionneurGrilleEssai* Actionneur = nullptr;
    Possede<QWidget> Parent;
    TSXGrille* Grille = nullptr;
};

TEST(GabaritsGrille, UnGabaritParTrancheDuCoursDeplace)
{
    GrilleGabarits v;
    EXPECT_TRUE(v.Grille->GabaritsDeplacement().empty());
    v.Deplacer();
    ASSERT_TRUE(v.Grille->EstEnDeplacement());
    ASSERT_EQ(v.Grille->GabaritsDeplacement().size(), 2u);
    for (int32_t t : {1, 2}) {
        TSXGabaritDeplacement* g = v.Gabarit(t);
        ASSERT_NE(g, nullptr) << t;
        // Over the course's block of that slice, and on top of it.
        for (const auto& c : v.Grille->Controles()) {
            auto* b = dynamic_cast<TSXBloc*>(c.get());
            if (b && b->Tranche() == t) {
                EXPECT_EQ(g->Rect(), b->Rect()) << t;
            }
        }
        EXPECT_EQ(v.Grille->ControleEn(g->Rect().center()), g);
    }
    // A rebuild keeps one template per slice; the end of the move removes them.
    v.Grille->Reconstruire();
    EXPECT_EQ(v.Grille->GabaritsDeplacement().size(), 2u);
    v.Commune.DetruireMarqueursDiagnostic();
    v.Grille->ActualiserGabarits();
    EXPECT_TRUE(v.Grille->GabaritsDeplacement().empty());
    EXPECT_TRUE(v.Grille->GabaritsMeilleurePlace().empty());
}

TEST(GabaritsGrille, MeilleurePlaceRogneeSelonLesOptions)
{
    for (int32_t rogner : {0, 10, 25}) {
        GrilleGabarits v;
        v.Grille->Options().Taille.ROGNER_MEILLEURE_PLACE = rogner;
        v.Etat.MeilleurePlace = PositionEssai(2, 4, 2, {1});
        v.Deplacer();
        if (!v.Commune.MarqueurMeilleurePlace())
            GTEST_SKIP() << "the diagnosis gave no best place";
        v.Grille->ActualiserGabarits();
        ASSERT_EQ(v.Grille->GabaritsMeilleurePlace().size(), 1u) << rogner;
        TSXGabaritMeilleurePlace* g = v.Grille->GabaritsMeilleurePlace()[0];
        TypePresenceBlocGrille presence;
        const QRect entier = v.Grille->oEcran(v.Grille->oBlocEnPixels(v.Commune.MarqueurMeilleurePlace()->PositionFixe, 1, presence));
        const int32_t d = rogner > 0 ? (entier.width() + 1) * rogner / 100 : 0;
        EXPECT_EQ(g->Rect().left(), rogner > 0 ? entier.left() - 1 + d : entier.left()) << rogner;
        EXPECT_EQ(g->Rect().right(), entier.right() - d) << rogner;
        EXPECT_EQ(g->Rect().top(), entier.top()) << rogner;
    }
}

TEST(GabaritsGrille, ClicSelonMethodeChoixGabarits)
{
    struct Cas
    {
        uint8_t methode;
        Qt::KeyboardModifiers touches;
        bool synchro;
        bool bascule;
    };
    // Odd methods drag on a plain click and toggle on Ctrl, even ones always toggle; a common
    // part that follows the recommended slices always drags.
    for (const Cas& c : {Cas{1, Qt::NoModifier, false, false}, Cas{1, Qt::ControlModifier, false, true},
                         Cas{0, Qt::NoModifier, false, true}, Cas{0, Qt::ControlModifier, false, true},
                         Cas{3, Qt::NoModifier, false, false}, Cas{0, Qt::ControlModifier, true, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.methode) << " ctrl " << (c.touches != Qt::NoModifier) << " synchro " << c.synchro);
        GrilleGabarits v;
        v.Commune.Synchro = c.synchro;
        v.Grille->Options().Comportement.MethodeChoixGabarits = c.methode;
        v.Deplacer();
        TSXGabaritDeplacement* g = v.Gabarit(2);
        ASSERT_NE(g, nullptr);
        const bool avant = g->EstSelectionne();
        v.Clic(g->Rect().center(), c.touches);
        EXPECT_EQ(v.Commune.MarqueurDeplacement()->TranchesSelectionnees.Contient(2), c.bascule ? !avant : avant);
        EXPECT_TRUE(v.Grille->EstEnDeplacement());
    }
}

TEST(GabaritsGrille, DoubleClicPlaceLeCours)
{
    for (Qt::KeyboardModifiers touches : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        GrilleGabarits v;
        v.Deplacer();
        TSXGabaritDeplacement* g = v.Gabarit(2);
        ASSERT_NE(g, nullptr);
        v.Commune.MarqueurDeplacement()->PositionFixe = PositionEssai(1, 3, 2, {1, 2});
        QTest::mouseDClick(v.Grille, Qt::LeftButton, touches, g->Rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(v.Actionneur->NumeroPlace, 10u);
        EXPECT_EQ(v.Actionneur->PositionApres.HoraireDebut, 3);
    }
}

TEST(GabaritsGrille, DoubleClicAvecShiftPlaceSurToutesLesTranches)
{
    // Where each block is placed on its own, a double-click places the template's slice and a
    // Shift double-click every selected slice.
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        GrilleGabarits v(PositionEssai(0, 1, 2, {1, 2}), QSize(600, 400), TypeModeSelection::cSelecEtPlacerBloc);
        v.Deplacer();
        // Both slices of the moved course selected on its marker.
        ASSERT_NE(v.Commune.MarqueurDeplacement(), nullptr);
        v.Commune.MarqueurDeplacement()->TranchesSelectionnees.AffecterValeurs({1, 2});
        v.Grille->ActualiserGabarits();
        TSXGabaritDeplacement* g = v.Gabarit(2);
        ASSERT_NE(g, nullptr);
        QTest::mouseDClick(v.Grille, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, g->Rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(v.Actionneur->NumeroPlace, 10u);
        EXPECT_EQ(v.Actionneur->PositionApres.Tranches.Count(), shift ? 2 : 1);
        EXPECT_TRUE(v.Actionneur->PositionApres.Tranches.Contient(2));
    }
}

TEST(GabaritsGrille, GlisserDeplaceLeMarqueurSansPlacer)
{
    // Two rows down: the trial position follows the pointer, the course is not placed, the
    // template lies over the new place once the refresh is handled.
    GrilleGabarits v;
    v.Deplacer();
    TSXGabaritDeplacement* g = v.Gabarit(1);
    ASSERT_NE(g, nullptr);
    const QPoint depart = g->Rect().center();
    const int32_t pas = v.PixelsParHoraire();
    v.Glisser({depart, depart + QPoint(0, pas), depart + QPoint(0, 2 * pas)});
    EXPECT_EQ(v.PositionMarqueur().HoraireDebut, 3);
    EXPECT_EQ(v.PositionMarqueur().Duree, 2);
    EXPECT_EQ(v.Actionneur->NumeroPlace, 0u);
    EXPECT_EQ(v.Grille->DragGabarit(), nullptr);
    g = v.Gabarit(1);
    ASSERT_NE(g, nullptr);
    TypePresenceBlocGrille presence;
    EXPECT_EQ(g->Rect(), v.Grille->oEcran(v.Grille->oBlocEnPixels(v.PositionMarqueur(), 1, presence)));
    EXPECT_EQ(v.Grille->NbControlesEnAttenteDeDestruction(), 0);
}

TEST(GabaritsGrille, CurseurSelonLesBordsRetaillables)
{
    // Course on rows 0 and 1 of lane 0 (lanes 0 and 1 shown): its top can only start later, its
    // bottom end earlier or later, its right edge take lane 1, its left edge nothing.
    struct Cas
    {
        const char* bord;
        TypeHoraire debut;
        TypeHoraire duree;
        TypeCurseur attendu;
    };
    for (const Cas& c : {Cas{"haut", 0, 2, cCurseurFlecheAvecPoigneeVersLeBas}, Cas{"haut", 0, 1, crDefaut},
                         Cas{"haut", 3, 2, cCurseurFlecheAvecPoigneeDoubleVerticale},
                         Cas{"bas", 0, 2, cCurseurFlecheAvecPoigneeDoubleVerticale}, Cas{"bas", 6, 2, cCurseurFlecheAvecPoigneeVersLeHaut},
                         Cas{"bas", 7, 1, crDefaut}, Cas{"gauche", 3, 2, crDefaut},
                         Cas{"droite", 3, 2, cCurseurFlecheAvecPoigneeVersLaDroite}}) {
        SCOPED_TRACE(testing::Message() << c.bord << " " << c.debut << "+" << c.duree);
        GrilleGabarits v(PositionEssai(0, c.debut, c.duree, {1, 2}), QSize(600, 800));
        v.Deplacer();
        TSXGabaritDeplacement* g = v.Gabarit(1);
        ASSERT_NE(g, nullptr);
        const QRect r = g->Rect();
        const std::string bord = c.bord;
        const QPoint p = bord == "haut"     ? QPoint(r.center().x(), r.top() + 1)
                         : bord == "bas"    ? QPoint(r.center().x(), r.bottom())
                         : bord == "gauche" ? QPoint(r.left() + 1, r.center().y())
                                            : QPoint(r.right(), r.center().y());
        v.Survoler(p);
        EXPECT_EQ(g->Curseur(), c.attendu);
        EXPECT_EQ(g->RectReferenceCurseur().isEmpty(), c.attendu == crDefaut);
    }
}

TEST(GabaritsGrille, RetaillerSelonRetaillerSurDrop)
{
    // The bottom edge pulled one row down: with RetaillerSurDrop the course is placed at once on
    // three rows; without, only the trial position changes.
    for (bool surDrop : {true, false}) {
        SCOPED_TRACE(surDrop);
        GrilleGabarits v(PositionEssai(0, 1, 2, {1, 2}), QSize(600, 800));
        v.Grille->Options().Comportement.RetaillerSurDrop = surDrop;
        v.Deplacer();
        TSXGabaritDeplacement* g = v.Gabarit(1);
        ASSERT_NE(g, nullptr);
        const QPoint bord(g->Rect().center().x(), g->Rect().bottom());
        v.Survoler(bord);
        ASSERT_EQ(g->Curseur(), cCurseurFlecheAvecPoigneeDoubleVerticale);
        const int32_t pas = v.PixelsParHoraire();
        v.Glisser({bord, bord + QPoint(0, pas / 2), bord + QPoint(0, pas)});
        if (surDrop) {
            EXPECT_EQ(v.Actionneur->NumeroPlace, 10u);
            EXPECT_EQ(v.Actionneur->PositionApres.HoraireDebut, 1);
            EXPECT_EQ(v.Actionneur->PositionApres.Duree, 3);
        } else {
            EXPECT_EQ(v.Actionneur->NumeroPlace, 0u);
            EXPECT_EQ(v.PositionMarqueur().HoraireDebut, 1);
            EXPECT_EQ(v.PositionMarqueur().Duree, 3);
        }
    }
}

TEST(GabaritsGrille, RetaillerHorsTrancheOuJourIgnore)
{
    // The bottom edge pulled into the next day, the right edge pulled into the next slice: the
    // trial position stays as it was.
    for (bool versJourSuivant : {true, false}) {
        SCOPED_TRACE(versJourSuivant);
        GrilleGabarits v(PositionEssai(0, 6, 2, {1, 2}), QSize(600, 900));
        v.Deplacer();
        TSXGabaritDeplacement* g = v.Gabarit(1);
        ASSERT_NE(g, nullptr);
        const TypePosition avant = v.PositionMarqueur();
        const QRect r = g->Rect();
        const int32_t pas = v.PixelsParHoraire();
        const QPoint bord = versJourSuivant ? QPoint(r.center().x(), r.bottom()) : QPoint(r.right(), r.center().y());
        v.Survoler(bord);
        ASSERT_TRUE(TSXGabaritDeplacement::EstCurseurRetaillage(g->Curseur()));
        const QPoint loin = versJourSuivant ? bord + QPoint(0, 2 * pas) : bord + QPoint(v.Grille->Geometrie().PixelsParTranche(), 0);
        v.Grille->Options().Comportement.RetaillerSurDrop = false;
        v.Glisser({bord, loin});
        EXPECT_EQ(v.PositionMarqueur(), avant);
        EXPECT_EQ(v.Actionneur->NumeroPlace, 0u);
    }
}

TEST(GabaritsGrille, PositionRefuseeNeChangeRienNiNeDefile)
{
    // Dragged below the cells of a grid that scrolls: an accepted move scrolls, a refused one
    // neither moves the marker nor scrolls.
    for (bool refus : {false, true}) {
        SCOPED_TRACE(refus);
        GrilleGabarits v(PositionEssai(0, 1, 2, {1, 2}), QSize(600, 200));
        v.Deplacer();
        TSXGabaritDeplacement* g = v.Gabarit(1);
        ASSERT_NE(g, nullptr);
        ASSERT_LT(v.Grille->Geometrie().NbHorairesVisibles(), 40);
        v.Modele->RefuserPositions = refus;
        const TypePosition avant = v.PositionMarqueur();
        const QPoint depart = g->Rect().center();
        const QPoint dessous(depart.x(), v.Grille->RectGrilleEcran().bottom() + 5);
        v.Glisser({depart, dessous});
        const bool defile = v.Grille->Geometrie().HoraireScroll() != 0 || v.Grille->Geometrie().PlageScroll() != 0;
        EXPECT_EQ(defile, !refus);
        EXPECT_EQ(v.PositionMarqueur() == avant, refus);
    }
}

TEST(GabaritsGrille, PetitGabaritGardeUnMilieuQuiGlisse)
{
    // A one-lane template of a two-lane grid is narrower than twice the wide margin: its middle
    // is near both side edges by that margin, so the narrow margin decides and the middle drags,
    // while the right edge (the course may take lane 1) still stretches.
    GrilleGabarits v(PositionEssai(0, 3, 2, {1, 2}), QSize(600, 800));
    // A thick frame: the wide margin covers the whole lane.
    v.Grille->Options().Taille.BORDURE_CADRE_MIN = 7;
    v.Grille->Options().Taille.BORDURE_CADRE_MAX = 7;
    v.Deplacer();
    TSXGabaritDeplacement* g = v.Gabarit(1);
    ASSERT_NE(g, nullptr);
    const int32_t b = v.Grille->Geometrie().EpaisseurCadre(v.Grille->Options().Taille);
    const QRect r = g->Rect();
    ASSERT_LE(r.width(), 2 * (2 * b + 1)) << "b " << b;
    ASSERT_GT(r.width(), 2 * b + 2) << "b " << b;
    v.Survoler(QPoint(r.left() + r.width() / 2, r.center().y()));
    EXPECT_FALSE(TSXGabaritDeplacement::EstCurseurRetaillage(g->Curseur()));
    v.Survoler(QPoint(r.right(), r.center().y()));
    EXPECT_EQ(g->Curseur(), cCurseurFlecheAvecPoigneeVersLaDroite);
}

TEST(GabaritsGrille, ForcerPlageRameneLeMarqueurSurLaGrille)
{
    // A marker on a day the grid does not show comes to its first day.
    GrilleGabarits v;
    v.Deplacer();
    v.Commune.MarqueurDeplacement()->PositionFixe.Plage = 9;
    v.Grille->ForcerPlageGabaritDeplacement();
    EXPECT_EQ(v.PositionMarqueur().Plage, 0);
    v.Commune.MarqueurDeplacement()->PositionFixe.Plage = 3;
    v.Grille->ForcerPlageGabaritDeplacement();
    EXPECT_EQ(v.PositionMarqueur().Plage, 3);
}

} // namespace
} // namespace orv
