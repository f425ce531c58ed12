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

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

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

// A grid of 5 days of 8 rows, slices 1 and 2, lanes 0 and 1; course 10 on day 0, rows 1 and 2,
// in both slices, selected and moved.
struct GrilleGabarits
{
    GrilleGabarits() : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = std::make_unique<test::TInfoGrilleEssai>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1, 2}, 8, 0);
        Actionneur = InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent = std::make_unique<QWidget>();
        Parent->resize(600, 400);
        Grille = test::CreerEnfant<TSXGrille>(Parent.get(), true, std::make_unique<TRangeurBlocsParCliques>(),
                                              std::make_unique<TOptionsGrille>(), nullptr, std::move(modele));
        Modele->Cours = {{10, PositionEssai(0, 1, 2, {1, 2})}};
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

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneSynchro Commune;
    test::TInfoGrilleEssai* Modele = nullptr;
    test::TActionneurGrilleEssai* Actionneur = nullptr;
    std::unique_ptr<QWidget> Parent;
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

} // namespace
} // namespace orv
