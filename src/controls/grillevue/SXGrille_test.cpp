// The grid view over the test model: painting of cells, blocks and break lines, block clicks,
// hover, zones, the wheel, the context menu and the posted refresh.
#include "controls/grillevue/AbonneSurvolSouris.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/EtatSourisGrilles.h"
#include "controls/grillevue/SXGrille.h"
#include "controls/grillevue/LibelleLegende.h"
#include "controls/grillevue/LigneHoraire.h"
#include "controls/grillevue/MimeObjetGrille.h"
#include "controls/grillevue/PlaceurLegende.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SaisieHeure.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/bulles/SXHintArrondi.h"
#include "controls/menus/SXPopupMenu.h"
#include "core/objet/ObjetInterfacable.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QTime>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::PositionEssai;

// A test model that also declares break lines and unavailable cells.
class TInfoGrilleLignes : public test::TInfoGrilleEssai
{
public:
    using TInfoGrilleEssai::TInfoGrilleEssai;
    // Answers a copy of the list, so a test fills Lignes first and then calls Reconstruire, as the
    // break line test does, for the grid to show the new lines.
    TInfosLignesHoraires GetLignesHoraires() const override { return Lignes; }
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override
    {
        // The first matching entry wins, so a cell listed twice keeps its first code. A cell
        // without an entry answers -1, which lies outside a colour table just as a code past its
        // end does.
        for (const auto& [c, code] : Indispos)
            if (CellulesMasterEgales(c, ACellule))
                return code;
        return -1;
    }
    TInfosLignesHoraires Lignes;
    std::vector<std::pair<TypeCelluleMaster, int32_t>> Indispos;
};

// A grid of 5 days of 8 rows (master rows 0 to 9, shown from ANbDebut), slices 1 and 2, lanes 0
// and 1, on a 600 x 400 parent.
struct GrilleVue
{
    // AHoraireDebut and ANbHoraires choose the window of master rows that is shown: 2 and 6 show
    // rows 2 to 7 of the ten. AMulti may be none; the grid still answers a multi-grid then, which
    // the end of this constructor uses without a test.
    explicit GrilleVue(bool AVerticales = true, TypeHoraire AHoraireDebut = 0, int32_t ANbHoraires = 8,
                       TSXMultiGrille* AMulti = nullptr, QSize ATaille = {600, 400})
        : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 10;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<TInfoGrilleLignes>(&Commune);
        // The raw pointer is taken here because the owning one is moved into the grid below and is
        // empty afterwards. Modele, Actionneur and Grille are plain views on objects that live as
        // long as Parent and its child grid.
        Modele = modele.get();
        // Slices are given by master number while display cells count from 0. Display slice 0 is
        // therefore master slice 1, and display slice 1 is master slice 2, which is why expected
        // master cells below often carry a slice one higher than the display cell used.
        Modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, {1, 2}, ANbHoraires, AHoraireDebut);
        Actionneur = InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent = FairePossede<QWidget>();
        Parent->resize(ATaille);
        Grille = test::CreerEnfant<TSXGrille>(Parent.get(), AVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                              FairePossede<TOptionsGrille>(), AMulti, std::move(modele));
        // The mouse state belongs to the multi-grid, which several fixtures may share, so it is
        // put back to its initial value for each of them. The clock is replaced after that reset,
        // since the reset would wipe it out. It captures this, so the fixture must stay where it
        // was built; with a shared multi-grid, the last fixture made provides the time.
        Grille->MultiGrille()->EtatSouris() = TEtatSourisGrilles{};
        Grille->MultiGrille()->EtatSouris().Horloge = [this] { return Horloge; };
    }
    // Replaces the whole list of courses and rebuilds. Blocks are made again, so a TSXBloc pointer
    // taken before this call must not be used after it; ask Bloc again.
    void Declarer(std::vector<test::TCoursEssai> ACours)
    {
        Modele->Cours = std::move(ACours);
        Grille->Reconstruire();
    }
    // ATranche is the master slice number. A course spread over several slices has one block in
    // each, so the number alone would not name a block. The cast skips break lines and templates,
    // which sit in the same list of controls. Answers none when no block fits, which callers check
    // when the block may be gone.
    TSXBloc* Bloc(uint32_t ANumero, int32_t ATranche) const
    {
        for (const auto& c : Grille->Controles())
            if (auto* b = dynamic_cast<TSXBloc*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == ANumero && b->Tranche() == ATranche)
                return b;
        return nullptr;
    }
    // Rendering runs the real paint code, so a rebuild waiting for the next paint is served here
    // too; some tests call this just for that. The black fill gives a known colour to pixels the
    // grid leaves alone, as a new QImage has undefined content.
    QImage Image() const
    {
        QImage image(Grille->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        Grille->render(&image);
        return image;
    }
    QPoint Centre(const TSXControleGrille* AControle) const { return AControle->Rect().center(); }
    // The centre of a display cell on screen.
    QPoint CentreCellule(int32_t ATranche, int32_t APlage, int32_t AHoraire, int32_t ACouloir = 0) const
    {
        const TypeRectPixels r = Grille->Geometrie().CelluleEnPixels(CelluleGrille(ATranche, APlage, ACouloir, AHoraire), true);
        return Grille->oEcran(r).center();
    }
    // The grid acts on a click through a message it posts to itself, so the events must be run
    // before a test can see the result. A rebuild may happen in there, which makes block pointers
    // taken before the click stale.
    void Clic(QPoint APoint, Qt::KeyboardModifiers AModificateurs = {}) const
    {
        QTest::mousePress(Grille, Qt::LeftButton, AModificateurs, APoint);
        QTest::mouseRelease(Grille, Qt::LeftButton, AModificateurs, APoint);
        QCoreApplication::processEvents();
    }
    // The event is delivered directly, without moving the real pointer. ABoutons holds the buttons
    // kept down: none gives a hover, the left one continues a zone begun by a press. The changed
    // button is none in both cases, as Qt expects for a move.
    void Deplacer(QPoint APoint, Qt::MouseButtons ABoutons = Qt::NoButton) const
    {
        QMouseEvent e(QEvent::MouseMove, APoint, Grille->mapToGlobal(APoint), Qt::NoButton, ABoutons, Qt::NoModifier);
        QApplication::sendEvent(Grille, &e);
    }
    // ADelta is in Qt's wheel units, 120 for one notch, and a negative value scrolls towards later
    // rows. No time passes by itself between two calls: the test must advance Horloge.
    void Molette(int32_t ADelta, Qt::KeyboardModifiers AModificateurs = {}) const
    {
        const QPoint p = CentreCellule(0, 0, 0);
        QWheelEvent e(p, Grille->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton, AModificateurs, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Grille, &e);
    }
    // Counts blocks and not courses: a course selected in two slices counts twice.
    size_t NbSelectionnes() const { return Commune.GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne}).size(); }

    // The order of these members matters at teardown, which runs in reverse. Parent goes first and
    // takes the grid and its model with it, then the common information the model points to, then
    // the diagnosis state handed to that common information's factory.
    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    TInfoGrilleLignes* Modele = nullptr;
    test::TActionneurGrilleEssai* Actionneur = nullptr;
    Possede<QWidget> Parent;
    TSXGrille* Grille = nullptr;
    // Time as the grid sees it. It stands still unless a test adds to it, so delays between wheel
    // notches are exact and do not depend on the speed of the machine.
    int64_t Horloge = 1000;
};

// The zone is cut to the image first, so a control partly scrolled out counts its visible pixels
// and one wholly outside gives 0 instead of reading beyond the image. The comparison is exact: a
// blended or smoothed pixel does not count.
int32_t NbPixels(const QImage& AImage, const QRect& AZone, QColor ACouleur)
{
    int32_t n = 0;
    const QRect z = AZone.intersected(AImage.rect());
    for (int32_t y = z.top(); y <= z.bottom(); ++y)
        for (int32_t x = z.left(); x <= z.right(); ++x)
            n += AImage.pixelColor(x, y) == ACouleur;
    return n;
}

// ---- painting

TEST(GrilleVuePeinture, CellulesIndisponiblesPeintesDansLeurCouleur)
{
    GrilleVue v;
    TOptionsGrille& o = v.Grille->Options();
    // The table has one entry, so code 0 is drawn green and code 7, given to the second cell,
    // falls past its end. Pure green has the same value whether the bytes are read as RGB or BGR,
    // so the expected colour does not depend on that order.
    o.PaintTheme(TypeThemeGrille::cThemeStd).COULEURS_INDISPOS = {FaireAplat(0x00FF00, Qt::SolidPattern)};
    // Master cell (2, 1, 1, 3) is looked for at display cell (1, 1, 1, 3), since display slice 1
    // shows master slice 2. Master cell (1, 0, 0, 0) is display cell (0, 0, 0, 0).
    v.Modele->Indispos = {{CelluleMaster(2, 1, 1, 3), 0}, {CelluleMaster(1, 0, 0, 0), 7}};
    v.Grille->Reconstruire();
    const QImage image = v.Image();
    const QRect cellule = v.Grille->oEcran(v.Grille->Geometrie().CelluleEnPixels(CelluleGrille(1, 1, 1, 3), false));
    // More than half of the cell is asked for, not all of it, so borders drawn in another colour
    // do not fail the test.
    EXPECT_GT(NbPixels(image, cellule, QColor(0, 255, 0)), cellule.width() * cellule.height() / 2);
    // A code outside the table paints nothing.
    const QRect autre = v.Grille->oEcran(v.Grille->Geometrie().CelluleEnPixels(CelluleGrille(0, 0, 0, 0), false));
    EXPECT_EQ(NbPixels(image, autre, QColor(0, 255, 0)), 0);
}

TEST(GrilleVuePeinture, MarquesPointilleesDesBlocsCoupes)
{
    // Rows 2 to 7 of the master grid are shown: a course over rows 1 to 8 is cut at both ends,
    // one over rows 3 to 4 in lane 0 only is cut by lanes alone.
    GrilleVue v(true, 2, 6);
    // PositionEssai takes the day, the first row and the number of rows: (0, 1, 8) covers rows 1
    // to 8. With rows 2 to 7 shown, row 1 is missing above and row 8 below. The second course,
    // rows 3 and 4, lies wholly inside the window.
    v.Declarer({{10, PositionEssai(0, 1, 8, {1})}, {11, PositionEssai(1, 3, 2, {2}, Couloir(0))}});
    TSXBloc* coupe = v.Bloc(10, 1);
    TSXBloc* couloir = v.Bloc(11, 2);
    ASSERT_TRUE(coupe && couloir);
    EXPECT_TRUE(coupe->PresenceBloc().Contient(TypePresence::cBlocPartielHoraireHaut));
    EXPECT_TRUE(coupe->PresenceBloc().Contient(TypePresence::cBlocPartielHoraireBas));
    // Compares the whole set, not one flag: the block must be marked as cut by lanes and by
    // nothing else, which is what keeps the red dots off it below.
    EXPECT_EQ(couloir->PresenceBloc(), TypePresenceBlocGrille{TypePresence::cBlocPartielCouloir});
    const QImage image = v.Image();
    const QColor rouge(255, 0, 0);
    const QRect r = coupe->Rect();
    // Inside the raised frame of one pixel: the first row inside and the second before the last.
    EXPECT_GT(NbPixels(image, QRect(r.left(), r.top() + 1, r.width(), 1), rouge), 0);
    EXPECT_GT(NbPixels(image, QRect(r.left(), r.bottom() - 2, r.width(), 1), rouge), 0);
    EXPECT_EQ(NbPixels(image, couloir->Rect(), rouge), 0);
}

TEST(GrilleVuePeinture, LigneHoraireSurToutesLesTranchesOpaqueOuNon)
{
    for (bool transparente : {true, false}) {
        GrilleVue v;
        v.Grille->Options().PaintTheme(TypeThemeGrille::cThemeStd).TRANSPARENCE_LIGNES_SPECIALES = transparente;
        // Slice -1 stands for every slice and gives one control across the whole grid; the other
        // line names slice 2 and gets a control one slice wide. Both ignore the lane.
        v.Modele->Lignes = {{TypeCodeligneHoraire::cLigneRecreation, CelluleMaster(-1, 0, CouloirIndifferent, 2)},
                            {TypeCodeligneHoraire::cLigneDemiPension, CelluleMaster(2, 1, CouloirIndifferent, 4)}};
        v.Grille->Reconstruire();
        TSXLigneHoraire* toutes = nullptr;
        TSXLigneHoraire* une = nullptr;
        for (const auto& c : v.Grille->Controles())
            if (auto* l = dynamic_cast<TSXLigneHoraire*>(c.get()))
                (l->Tranche() == -1 ? toutes : une) = l;
        ASSERT_TRUE(toutes && une);
        const QRect zone = v.Grille->RectGrilleEcran();
        EXPECT_EQ(toutes->Rect().left(), zone.left() + 1);
        EXPECT_EQ(toutes->Rect().right(), zone.right());
        // With two slices, one takes about half of the width; the 2 pixels allow for rounding and
        // borders.
        EXPECT_LT(une->Rect().width(), zone.width() / 2 + 2);
        // The band is 3 pixels high around the row's top; transparent lines leave the middle one.
        const QImage image = v.Image();
        const QRect bande = toutes->Rect();
        // Stops here if the height differs, because the three pixel checks below take top, top + 1
        // and bottom as the three distinct rows of the band.
        ASSERT_EQ(bande.height(), 3);
        const QColor pause = QColor(0xF4, 0xD2, 0x17);
        // The column is the middle of the first slice, on the row where the full-width line lies.
        // The other line is in slice 2 on another day, so it cannot colour these pixels.
        const int32_t x = v.CentreCellule(0, 0, 2).x();
        EXPECT_EQ(image.pixelColor(x, bande.top()), pause);
        EXPECT_EQ(image.pixelColor(x, bande.bottom()), pause);
        // One check serves both cases: the middle pixel has the line's colour exactly when the
        // line is opaque.
        EXPECT_EQ(image.pixelColor(x, bande.top() + 1) == pause, !transparente);
    }
}

TEST(GrilleVuePeinture, TexteAdapteJamaisSousLeMinimum)
{
    GrilleVue v;
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter p(&image);
    QFont f = p.font();
    f.setPointSize(12);
    p.setFont(f);
    const int32_t minimum = v.Grille->Options().PaintTheme(TypeThemeGrille::cThemeStd).MIN_TAILLE_POLICE_GRILLE;
    EXPECT_EQ(v.Grille->oTextRect(p, {0, 0, 190, 90}, QStringLiteral("court"), true, 0, Qt::AlignTop, Qt::AlignLeft), 12);
    // A width of 4 pixels cannot hold this text at a readable size, so shrinking must stop at the
    // theme's minimum and answer it, rather than go on towards zero.
    EXPECT_EQ(v.Grille->oTextRect(p, {0, 0, 4, 90}, QStringLiteral("un texte bien trop long"), true, 0, Qt::AlignTop, Qt::AlignLeft),
              minimum);
    // The painter's own font must be unchanged after the call that shrank the text; otherwise the
    // next text drawn with this painter would begin at the reduced size.
    EXPECT_EQ(p.font().pointSize(), 12);
}

// ---- blocks

TEST(GrilleVueBlocs, BlocSelectionneSeulCommenceUnDeplacementSinonSeSelectionne)
{
    for (bool deuxMarques : {false, true}) {
        GrilleVue v;
        v.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(1, 3, 2, {2})}});
        // The selection is made through the controller and not by a click, because a click on a
        // block that is already selected alone is the very action under test and starts a move.
        v.Actionneur->SelectionnerBloc(v.Bloc(10, 1)->InfoBloc(), false);
        if (deuxMarques)
            v.Actionneur->ToggleSelection({v.Bloc(11, 2)->InfoBloc()}, false);
        v.Grille->Reconstruire();
        v.Clic(v.Centre(v.Bloc(10, 1)));
        EXPECT_EQ(v.Grille->EstEnDeplacement(), !deuxMarques);
        if (deuxMarques) {
            // With two blocks selected the click does not begin a move; it reduces the selection
            // to the clicked block, so the count goes from 2 to 1.
            EXPECT_EQ(v.NbSelectionnes(), 1u);
        }
    }
}

TEST(GrilleVueBlocs, CtrlClicSelonAutoriserMultiMarques)
{
    struct Cas
    {
        bool autoriser;
        bool dejaMarque;
        size_t selectionnesApres;
    };
    // The clicked block is always 10. If 11 was selected, Ctrl adds 10 when several marks are
    // allowed (2 left) and replaces 11 when they are not (1 left). If 10 itself was selected, Ctrl
    // takes it off in both settings (0 left).
    for (const Cas& c : {Cas{true, false, 2}, Cas{false, false, 1}, Cas{false, true, 0}, Cas{true, true, 0}}) {
        GrilleVue v;
        v.Grille->Options().Comportement.AutoriserMultiMarques = c.autoriser;
        v.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(1, 3, 2, {2})}});
        // Block 11 is selected; Ctrl-click on block 10, marked or not.
        v.Actionneur->SelectionnerBloc(v.Bloc(c.dejaMarque ? 10 : 11, c.dejaMarque ? 1 : 2)->InfoBloc(), false);
        v.Grille->Reconstruire();
        v.Clic(v.Centre(v.Bloc(10, 1)), Qt::ControlModifier);
        EXPECT_EQ(v.NbSelectionnes(), c.selectionnesApres) << c.autoriser << c.dejaMarque;
    }
}

TEST(GrilleVueBlocs, CtrlClicPendantUnDeplacementIgnore)
{
    GrilleVue v;
    v.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(1, 3, 2, {2})}});
    v.Actionneur->SelectionnerBloc(v.Bloc(10, 1)->InfoBloc(), false);
    v.Grille->Reconstruire();
    v.Clic(v.Centre(v.Bloc(10, 1)));
    ASSERT_TRUE(v.Grille->EstEnDeplacement());
    // The count is taken after the move has begun, since starting it may itself change the marks.
    // The Ctrl-click is then compared with this state and not with the one before the move.
    const size_t avant = v.NbSelectionnes();
    // Block 11 is looked up again after the click that began the move, and must still be shown;
    // otherwise the Ctrl-click would have no block to fall on.
    ASSERT_TRUE(v.Bloc(11, 2));
    v.Clic(v.Centre(v.Bloc(11, 2)), Qt::ControlModifier);
    EXPECT_EQ(v.NbSelectionnes(), avant);
    EXPECT_TRUE(v.Grille->EstEnDeplacement());
}

// A block that gives its own hint.
class TBlocAvecHint : public TSXBloc
{
public:
    using TSXBloc::TSXBloc;
    QString ProposerHint(TypeEtatShift, QPoint) const override { return QStringLiteral("bloc"); }
};
class TGrilleBlocsAvecHint : public TSXGrille
{
public:
    using TSXGrille::TSXGrille;
    // The grid makes its blocks through this virtual call, so overriding it is enough to have
    // Reconstruire fill the grid with another block class. The sizes and positions are still
    // worked out by the base classes.
    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override
    {
        return FairePossede<TBlocAvecHint>(this, AInfoBloc, AGroupe);
    }
};

TEST(GrilleVueBlocs, LeHintDuBlocPasseAvantCeluiDeLaCellule)
{
    GrilleVue v;
    v.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    // Row 1 of day 0 in slice 1 is covered by course 10, so the pointer is over a block and not
    // over a bare cell. That is what makes the fallback to the cell's text visible.
    v.Deplacer(v.CentreCellule(0, 0, 1));
    // The base block gives no hint: the cell's text.
    EXPECT_EQ(v.Grille->HintCourant(), QStringLiteral("T 1, P 0 H 1, C 0"));

    test::TEtatDiagnosticEssai etat;
    TInfoCommuneGrille commune(test::FabriqueDiagnosticEssai(&etat));
    commune.FNbHorairesMaster = 10;
    auto modele = FairePossede<test::TInfoGrilleEssai>(&commune);
    modele->Dimensionner({0}, {0}, {1}, 8, 0);
    modele->Cours = {{10, PositionEssai(0, 1, 2, {1})}};
    InstallerActionneur<test::TActionneurGrilleEssai>(*modele, TypeModeSelection::cSelecBloc);
    QWidget parent;
    parent.resize(400, 300);
    auto* g = test::CreerEnfant<TGrilleBlocsAvecHint>(&parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                      FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
    g->Reconstruire();
    // One course in one slice gives one control, so front() below is known to be the block.
    ASSERT_EQ(g->Controles().size(), 1u);
    const QPoint p = g->Controles().front()->Rect().center();
    QMouseEvent e(QEvent::MouseMove, p, g->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g, &e);
    EXPECT_EQ(g->HintCourant(), QStringLiteral("bloc"));
}

// ---- interaction

TEST(GrilleVueInteraction, SurvolNeNotifieQueSurChangementDeCellule)
{
    struct TGrilleSurvol : TSXGrille
    {
        using TSXGrille::TSXGrille;
        // The base version is not called: the hovered cells are noted and nothing else happens, so
        // the list holds exactly the notifications the grid decided to make.
        void NotifierSurvolCellule(TypeEtatShift, const TypeCelluleMaster& ACellule) override { Survols.push_back(ACellule); }
        std::vector<TypeCelluleMaster> Survols;
    };
    test::TEtatDiagnosticEssai etat;
    TInfoCommuneGrille commune(test::FabriqueDiagnosticEssai(&etat));
    commune.FNbHorairesMaster = 10;
    auto modele = FairePossede<test::TInfoGrilleEssai>(&commune);
    modele->Dimensionner({0}, {0}, {1, 2}, 8, 0);
    InstallerActionneur<test::TActionneurGrilleEssai>(*modele, TypeModeSelection::cSelecBloc);
    QWidget parent;
    parent.resize(400, 300);
    auto* g = test::CreerEnfant<TGrilleSurvol>(&parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                               FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
    g->Reconstruire();
    g->MultiGrille()->EtatSouris() = TEtatSourisGrilles{};
    auto bouger = [g](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, g->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g, &e);
    };
    // Display slice 1 is master slice 2, hence the expected master cell (2, 0, 0, 2). The three
    // moves that follow stay within this cell, the last without changing place, and must give one
    // notification together.
    const QRect c = g->oEcran(g->Geometrie().CelluleEnPixels(CelluleGrille(1, 0, 0, 2), true));
    bouger(c.topLeft() + QPoint(2, 2));
    bouger(c.topLeft() + QPoint(5, 3));
    bouger(c.topLeft() + QPoint(5, 3));
    ASSERT_EQ(g->Survols.size(), 1u);
    EXPECT_TRUE(CellulesMasterEgales(g->Survols[0], CelluleMaster(2, 0, 0, 2)));
    bouger(QPoint(1, 1)); // the legend: the hovered cell is cleared
    ASSERT_EQ(g->Survols.size(), 2u);
    EXPECT_TRUE(EstCelluleMasterVide(g->Survols[1]));
}

TEST(GrilleVueInteraction, MoletteDeuxCransA10msDefileUneFois)
{
    // 50 rows do not fit: rows scroll.
    GrilleVue v(true, 0, 10, nullptr, {600, 250});
    v.Grille->Reconstruire();
    // Scrolling needs hidden rows. If the 50 rows all fitted, the row would stay at 0 for a reason
    // that has nothing to do with the time between notches.
    ASSERT_LT(v.Grille->Geometrie().NbHorairesVisibles(), 50);
    v.Molette(-120);
    v.Horloge += 10;
    v.Molette(-120);
    // The first notch, at clock 1000, goes to row 1; the second, at 1010, comes too soon and is
    // dropped. The third, at 1030, is taken again and goes to row 2.
    EXPECT_EQ(v.Grille->Geometrie().HoraireScroll(), 1);
    v.Horloge += 20;
    v.Molette(-120);
    EXPECT_EQ(v.Grille->Geometrie().HoraireScroll(), 2);
    // Less than a notch, or with Ctrl held: nothing.
    v.Horloge += 100;
    // Half a notch. The clock moves by 100 before each of the next three calls, more than the 20
    // that was enough above, so the delay cannot be what keeps the rows from moving.
    v.Molette(-60);
    v.Horloge += 100;
    v.Molette(-120, Qt::ControlModifier);
    EXPECT_EQ(v.Grille->Geometrie().HoraireScroll(), 2);
    // Shift scrolls the slices (there are only two: nothing to scroll), not the rows.
    v.Horloge += 100;
    v.Molette(-120, Qt::ShiftModifier);
    EXPECT_EQ(v.Grille->Geometrie().HoraireScroll(), 2);
}

TEST(GrilleVueInteraction, ZoneSousLeSeuilPuisAuDela)
{
    GrilleVue v;
    v.Declarer({});
    const QPoint depart = v.CentreCellule(0, 1, 2);
    QTest::mousePress(v.Grille, Qt::LeftButton, {}, depart);
    ASSERT_EQ(v.Grille->EtatZone(), TypeEtatZone::cZoneExtend);
    // Read after the press: before any press the field is 0. The next check wants more than 3
    // pixels, so that a move of one pixel less than the threshold is still a real move.
    const int32_t seuil = v.Grille->SeuilDrag();
    ASSERT_GT(seuil, 3);
    v.Deplacer(depart + QPoint(0, seuil - 1), Qt::LeftButton);
    EXPECT_NE(v.Grille->SeuilDrag(), -1);
    v.Deplacer(depart + QPoint(0, seuil + 25), Qt::LeftButton);
    // Once the pointer has gone past the threshold the grid sets it to -1, and the zone follows
    // the pointer from then on. The extra 25 pixels carry the pointer to a later row, which the
    // next line checks on the two ends of the zone.
    EXPECT_EQ(v.Grille->SeuilDrag(), -1);
    EXPECT_GT(v.Grille->CelluleZone2().Horaire, v.Grille->CelluleZone1().Horaire);
    QTest::mouseRelease(v.Grille, Qt::LeftButton, {}, depart + QPoint(0, seuil + 25));
    EXPECT_EQ(v.Grille->EtatZone(), TypeEtatZone::cZoneAucune);
}

TEST(GrilleVueInteraction, ClicApresLaDerniereHeureAbandonneLaZone)
{
    GrilleVue v;
    v.Declarer({});
    // The separator band after day 0 answers an hour past the model's last.
    const QPoint p(v.CentreCellule(0, 0, 7).x(), v.Grille->oEcran(v.Grille->Geometrie().CelluleEnPixels(CelluleGrille(0, 0, 0, 7), true)).bottom() + 3);
    QTest::mousePress(v.Grille, Qt::LeftButton, {}, p);
    EXPECT_EQ(v.Grille->EtatZone(), TypeEtatZone::cZoneAbort);
    QTest::mouseRelease(v.Grille, Qt::LeftButton, {}, p);
}

TEST(GrilleVueInteraction, ZoneTireeAuDelaDesCellulesFaitDefiler)
{
    GrilleVue v(true, 0, 10, nullptr, {600, 250});
    v.Declarer({});
    const QPoint depart = v.CentreCellule(0, 0, 1);
    QTest::mousePress(v.Grille, Qt::LeftButton, {}, depart);
    // Day and row are joined into one absolute row, 10 rows a day, because scrolling can enter the
    // next day and bring the row back down. Day 1 row 0 gives 10, which is rightly after day 0 row
    // 9, which gives 9.
    const int32_t avant = v.Grille->Geometrie().PlageScroll() * 10 + v.Grille->Geometrie().HoraireScroll();
    // The pointer is 30 pixels below the cell area with the button still down, a place no cell
    // covers; the zone under way must make the grid scroll towards it.
    v.Deplacer(QPoint(depart.x(), v.Grille->RectGrilleEcran().bottom() + 30), Qt::LeftButton);
    const int32_t apres = v.Grille->Geometrie().PlageScroll() * 10 + v.Grille->Geometrie().HoraireScroll();
    EXPECT_GT(apres, avant);
    QTest::mouseRelease(v.Grille, Qt::LeftButton, {}, depart);
}

TEST(GrilleVueInteraction, PasDeMenuHorsDesCellules)
{
    GrilleVue v;
    v.Declarer({});
    int32_t ouverts = 0;
    // Counts the requests and always answers true, since the count is at least 1 once incremented.
    // The handler therefore never holds the menu back; it is the grid that must not ask outside
    // the cells.
    v.Grille->SurMenuContextuel = [&](TSXGrille*, const TypeCelluleMaster&, QPoint) { return ++ouverts > 0; };
    auto menu = [&](QPoint p) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, v.Grille->mapToGlobal(p));
        QApplication::sendEvent(v.Grille, &e);
    };
    menu(QPoint(2, 2));
    EXPECT_EQ(ouverts, 0);
    menu(v.CentreCellule(1, 2, 3, 1));
    EXPECT_EQ(ouverts, 1);
    // The display cell clicked was slice 1, day 2, row 3, lane 1. The grid keeps its master cell,
    // where the slice becomes 2 and the lane comes before the row.
    EXPECT_TRUE(CellulesMasterEgales(v.Grille->CellulePopup(), CelluleMaster(2, 2, 1, 3)));
}

TEST(GrilleVueInteraction, ExpediteurLibereAvantLeMessageJamaisUtilise)
{
    GrilleVue v;
    v.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    TSXBloc* b = v.Bloc(10, 1);
    // The click posts the refresh on the block's behalf; the block is freed before it arrives.
    QTest::mousePress(v.Grille, Qt::LeftButton, {}, v.Centre(b));
    // The message names its sender by serial number, not by address. With the control gone, the
    // lookup finds nothing and the handler goes on without a sender. From here b is a dangling
    // pointer and is not used again.
    v.Grille->DetruireControles();
    QCoreApplication::processEvents();
    // The selection made by the press is kept in the common information, so it outlives the
    // control that was pressed.
    EXPECT_EQ(v.NbSelectionnes(), 1u);
    QTest::mouseRelease(v.Grille, Qt::LeftButton, {}, QPoint(1, 1));
}

// A controller that notes the cells of the last zone it was given.
class TActionneurZoneEspion : public test::TActionneurGrilleEssai
{
public:
    using TActionneurGrilleEssai::TActionneurGrilleEssai;
    // Notes both ends, then lets the test controller do its work, so the zone runs as usual. Each
    // call overwrites the previous one: after the release, the fields hold the last zone the grid
    // sent.
    TypeMajGrille SelectionZone(bool AFinaliser, const TypeCelluleMaster& ACelluleInitiale, const TypeCelluleMaster& ACelluleFinale,
                                int32_t ASens) override
    {
        Finale = ACelluleFinale;
        Initiale = ACelluleInitiale;
        return TActionneurGrilleEssai::SelectionZone(AFinaliser, ACelluleInitiale, ACelluleFinale, ASens);
    }
    TypeCelluleMaster Initiale = CelluleMasterVide(), Finale = CelluleMasterVide();
};

TEST(GrilleVueInteraction, ZoneFinissantDansUneBandeDeSeparation)
{
    struct Cas
    {
        const char* nom;
        int32_t plageDepart;
        int32_t plageAttendue, horaireAttendu;
    };
    // The band after day 1: from day 1 the zone ends on day 1's last row; from day 3, going
    // up, on day 2's first row.
    for (const Cas& c : {Cas{"vers le bas", 1, 1, 7}, Cas{"vers le haut", 3, 2, 0}}) {
        GrilleVue v;
        // The new controller takes the place of the one installed by the fixture. v.Actionneur
        // still points to the former one, so this test goes through espion alone.
        auto* espion = InstallerActionneur<TActionneurZoneEspion>(*v.Modele, TypeModeSelection::cSelecBloc);
        // The fixture installs its controller before the grid is made, but this one arrives
        // afterwards, so the grid is named here by hand as the target of its messages.
        espion->SetCibleMessage(v.Grille);
        v.Declarer({});
        const QPoint depart = v.CentreCellule(0, c.plageDepart, 3);
        const QRect derniere = v.Grille->oEcran(v.Grille->Geometrie().CelluleEnPixels(CelluleGrille(0, 1, 0, 7), true));
        // Both cases end at this same point, in the band under row 7 of day 1. Only the starting
        // day differs: from day 1 the zone is pulled back to day 1 row 7, and from day 3 it stops
        // at day 2 row 0, so it never ends in the band itself.
        const QPoint bande(depart.x(), derniere.bottom() + 3);
        QTest::mousePress(v.Grille, Qt::LeftButton, {}, depart);
        v.Deplacer(bande, Qt::LeftButton);
        QTest::mouseRelease(v.Grille, Qt::LeftButton, {}, bande);
        EXPECT_EQ(espion->Finale.Plage, c.plageAttendue) << c.nom;
        EXPECT_EQ(espion->Finale.Horaire, c.horaireAttendu) << c.nom;
    }
}

// A layout that notes the cursor shown while it works.
class TRangeurEspion : public TRangeurBlocsParCliques
{
public:
    void Ranger(const TInfoGrille& AInfoGrille) override
    {
        // overrideCursor answers none when no cursor is set, hence the test before its shape is
        // read. The cursor is noted before the real layout runs, as the grid must have set it by
        // then.
        const QCursor* c = QApplication::overrideCursor();
        CurseurAttente = c && c->shape() == Qt::WaitCursor;
        TRangeurBlocsParCliques::Ranger(AInfoGrille);
    }
    bool CurseurAttente = false;
};

TEST(GrilleVueInteraction, CurseurDAttenteAuDelaDe500Blocs)
{
    // The two counts sit on either side of SeuilCurseurAttenteRangement: the wait cursor is for
    // more than 500 blocks, so 500 must not show it and 501 must.
    for (int32_t nbCours : {500, 501}) {
        test::TEtatDiagnosticEssai etat;
        TInfoCommuneGrille commune(test::FabriqueDiagnosticEssai(&etat));
        commune.FNbHorairesMaster = 10;
        auto modele = FairePossede<test::TInfoGrilleEssai>(&commune);
        modele->Dimensionner({0}, {0}, IntervalleEntiers(0, 100), 10, 0);
        // Each course takes one row in one slice, so there are as many blocks as courses and none
        // overlap: i = 0 is row 0 of slice 0, i = 99 row 0 of slice 99, i = 500 row 5 of slice 0.
        // Numbers begin at 1 because 0 stands for no course in the grid's calls.
        for (int32_t i = 0; i < nbCours; ++i)
            modele->Cours.push_back({uint32_t(i + 1), PositionEssai(0, i / 100, 1, {i % 100})});
        QWidget parent;
        parent.resize(400, 300);
        auto rangeur = FairePossede<TRangeurEspion>();
        TRangeurEspion* espion = rangeur.get();
        auto* g = test::CreerEnfant<TSXGrille>(&parent, true, std::move(rangeur), FairePossede<TOptionsGrille>(), nullptr,
                                               std::move(modele));
        g->Reconstruire();
        EXPECT_EQ(espion->CurseurAttente, nbCours > 500) << nbCours;
        // The wait cursor must be taken off again after the layout. Qt keeps override cursors on a
        // stack for the whole application, so one left behind would also spoil the next round of
        // the loop.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// ---- hour labels

// A common information keeping the hour labels it is given.
class TInfoCommuneLibelles : public TInfoCommuneGrille
{
public:
    using TInfoCommuneGrille::TInfoCommuneGrille;
    // Start and end labels of an hour share one map: the start of hour 2 has key 4, its end key 5.
    // value() answers an empty text for an hour without a label and adds nothing to the map.
    QString GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const override { return Libelles.value(AHoraire * 2 + APourFin); }
    void SetLabelHoraire(bool APourFin, TypeHoraire AHoraire, const QString& ALabel) override
    {
        Libelles[AHoraire * 2 + APourFin] = ALabel;
    }
    QMap<int32_t, QString> Libelles;
};

// Two grids of one multi-grid over the same common information, hour labels editable.
struct DeuxGrillesLibelles
{
    DeuxGrillesLibelles()
    {
        Commune.FNbHorairesMaster = 10;
        // Key 4, the start label of hour 2. It is the one label that exists, so any other hour can
        // serve as an hour without one.
        Commune.Libelles[2 * 2] = QStringLiteral("08h30");
        Parent.resize(400, 600);
        // The loop variable is a reference to the pointer, so each grid made is stored in the
        // array. Both grids get their own model, but share the common information and the
        // multi-grid, which is how an edit in one reaches the other.
        for (TSXGrille*& g : Grilles) {
            auto modele = FairePossede<test::TInfoGrilleEssai>(&Commune);
            modele->Dimensionner({0}, {0}, {1}, 8, 0);
            InstallerActionneur<test::TActionneurGrilleEssai>(*modele, TypeModeSelection::cSelecBloc);
            auto options = FairePossede<TOptionsGrille>();
            options->Comportement.LibellesHorairesEditables = true;
            g = test::CreerEnfant<TSXGrille>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(), std::move(options), &Multi,
                                             std::move(modele));
            g->Reconstruire();
        }
    }
    // Two steps in this order: the posted commit of the label runs first, then the widgets given
    // to deleteLater are freed. processEvents leaves deferred deletes waiting when no event loop
    // runs, as in a test, so they must be sent explicitly.
    void Finir() const
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Parent is declared after the common information and the multi-grid, so it is destroyed
    // before them, and its two grids never outlive what they refer to.
    TInfoCommuneLibelles Commune;
    TSXMultiGrille Multi;
    QWidget Parent;
    TSXGrille* Grilles[2] = {nullptr, nullptr};
};

TEST(GrilleVueLibelles, EntreeEnregistreEchapNon)
{
    struct Cas
    {
        Qt::Key touche;
        QString libelleApres;
        int32_t recreations;
    };
    // Enter saves 09h45 and each grid makes its legends again once; Escape keeps 08h30 and makes
    // none again. The counters are read on both grids, though the editor was opened on the first.
    for (const Cas& c : {Cas{Qt::Key_Return, QStringLiteral("09h45"), 1}, Cas{Qt::Key_Escape, QStringLiteral("08h30"), 0}}) {
        DeuxGrillesLibelles d;
        TSaisieHeure* e = d.Grilles[0]->EditerLibelleHoraire(2);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Time(), QTime(8, 30));
        // The count is 1 while the editor is open, so the grid does not take the focus from it
        // when the pointer passes over. It must be back to 0 at the end, whichever key closed the
        // editor.
        EXPECT_EQ(d.Grilles[0]->FocusOnEnter(), 1);
        e->SetTime(QTime(9, 45));
        QTest::keyClick(e, c.touche);
        d.Finir();
        // The separator of the former text is kept; both grids make their legends again.
        EXPECT_EQ(d.Commune.Libelles.value(4), c.libelleApres);
        EXPECT_EQ(d.Grilles[0]->NbRecreationsLegendes(), c.recreations);
        EXPECT_EQ(d.Grilles[1]->NbRecreationsLegendes(), c.recreations);
        EXPECT_EQ(d.Grilles[0]->EditeurHoraire(), nullptr);
        EXPECT_EQ(d.Grilles[0]->FocusOnEnter(), 0);
    }
}

TEST(GrilleVueLibelles, DoubleClicSurLaLegendeEtLigneSansLibelle)
{
    DeuxGrillesLibelles d;
    TSXGrille* g = d.Grilles[0];
    // Hour 3 has no text in the common information, so there is nothing to edit and no editor is
    // opened.
    EXPECT_EQ(g->EditerLibelleHoraire(3), nullptr);
    TLibelleLegende* l = g->PlaceurHoraire().Libelle(2);
    ASSERT_NE(l, nullptr);
    // The double-click goes to the label's own widget and not to the grid, so the point is in the
    // label's coordinates.
    QTest::mouseDClick(l, Qt::LeftButton, {}, l->rect().center());
    ASSERT_NE(g->EditeurHoraire(), nullptr);
    QTest::keyClick(g->EditeurHoraire(), Qt::Key_Escape);
    d.Finir();
    EXPECT_EQ(g->EditeurHoraire(), nullptr);
}

// ---- multi-grid

TEST(MultiGrille, RetirerLOrigineDUnDiagnosticLeTermine)
{
    TSXMultiGrille multi;
    GrilleVue a(true, 0, 8, &multi);
    a.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    a.Actionneur->SelectionnerBloc(a.Bloc(10, 1)->InfoBloc(), false);
    a.Grille->Reconstruire();
    a.Clic(a.Centre(a.Bloc(10, 1)));
    ASSERT_TRUE(a.Grille->EstEnDeplacement());
    // Both conditions are needed for the removal to mean something: a move is under way, and this
    // grid's model is the one it started from.
    ASSERT_TRUE(a.Modele->EstOrigineDiagnostic());
    multi.RemoveGrille(a.Grille);
    EXPECT_FALSE(a.Grille->EstEnDeplacement());
    // Restores the link in both directions, the grid's pointer and the multi-grid's list, so that
    // the fixture ends in the same state as it was built.
    a.Grille->SetMultiGrille(&multi);
    multi.AjouterGrille(a.Grille);
}

TEST(MultiGrille, GrillePrivilegieeEtExpediteurEtranger)
{
    TSXMultiGrille multi, autre;
    GrilleVue a(true, 0, 8, &multi);
    // The grid's construction alone entered it in the multi-grid; nothing was added by hand.
    EXPECT_EQ(multi.NbGrilles(), 1);
    multi.SetGrillePrivilegiee(a.Grille);
    EXPECT_EQ(multi.GetGrille(0), a.Grille);
    EXPECT_EQ(multi.GetGrille(1), nullptr);
    GrilleVue b(true, 0, 8, &multi);
    // The privileged grid is the first in the list. Making b privileged puts it at index 0 and
    // moves a to index 1; no grid is lost.
    multi.SetGrillePrivilegiee(b.Grille);
    EXPECT_EQ(multi.GetGrille(0), b.Grille);
    EXPECT_EQ(multi.GetGrille(1), a.Grille);

    // A block of a grid of another multi-grid as sender: dropped, the update runs without it.
    GrilleVue c(true, 0, 8, &autre);
    c.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    // There is no expectation after these two calls: the test passes when they return. The first
    // gives a foreign block as sender, the second a foreign grid.
    multi.Actualiser(TypeMajGrille::cMajBlocSender, nullptr, c.Bloc(10, 1));
    multi.Actualiser(TypeMajGrille::cMajBlocSender, c.Grille, nullptr);
}

TEST(MultiGrille, EvaluationExternePuisSelectionExterneDuMemeCours)
{
    TSXMultiGrille multi;
    GrilleVue a(true, 0, 8, &multi);
    a.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(1, 3, 2, {2})}});
    std::vector<TSXGrille*> grilles;
    multi.EvaluerExterne(10, PositionEssai(0, 1, 2, {1}), grilles, true);
    ASSERT_TRUE(multi.EstEnDiagnostic(10));
    EXPECT_EQ(multi.DiagnosticExterne(), 10u);
    ASSERT_EQ(grilles.size(), 1u);
    EXPECT_EQ(grilles[0], a.Grille);
    EXPECT_TRUE(a.Grille->EstEnDeplacement());

    // Selected from outside, the course under evaluation keeps only the selection.
    multi.SetSelectionExterne({10});
    // 0 means that no course is evaluated from outside. Selecting course 10 must end its
    // evaluation and leave its block marked, so the course is never in both states.
    EXPECT_EQ(multi.DiagnosticExterne(), 0u);
    EXPECT_FALSE(multi.EstEnDiagnostic(10));
    EXPECT_EQ(a.NbSelectionnes(), 1u);
    EXPECT_TRUE(a.Commune.EstCoursMarque(10));
}

TEST(MultiGrille, EvaluationDUnCoursQueNulleGrilleNeMontre)
{
    TSXMultiGrille multi;
    GrilleVue a(true, 0, 8, &multi);
    a.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    // The list is given with a grid already in it, so that finding it empty afterwards proves the
    // call cleared it rather than left it alone.
    std::vector<TSXGrille*> grilles{a.Grille};
    // Slice 7 is in no grid: the course is diagnosed, the marker put back on the course's own
    // position and diagnosed again; no grid is listed.
    const int32_t avant = a.Etat.NbDiagnostics;
    multi.EvaluerExterne(50, PositionEssai(0, 1, 2, {7}), grilles, false);
    EXPECT_TRUE(grilles.empty());
    ASSERT_TRUE(multi.EstEnDiagnostic(50));
    const TMarqueur* m = a.Commune.MarqueurDeplacement();
    // The marker is compared with the position held by its own course, which shows it was put back
    // there and not left on a slice that no grid shows.
    EXPECT_TRUE(m->PositionSelectionnee() == m->InfoCours->Position);
    EXPECT_GT(a.Etat.NbDiagnostics, avant);
}

TEST(MultiGrille, RemarquageDepuisUneSauvegardeApresReconstruction)
{
    TSXMultiGrille multi;
    GrilleVue a(true, 0, 8, &multi);
    a.Declarer({{10, PositionEssai(0, 1, 2, {1, 2})}, {11, PositionEssai(1, 3, 2, {2})}, {12, PositionEssai(2, 3, 2, {1})}});
    // Course 10 selected in slice 2 only.
    a.Actionneur->SelectionnerBloc(a.Bloc(10, 2)->InfoBloc(), false);
    ASSERT_EQ(a.NbSelectionnes(), 1u);
    // Course 10 has a block in slices 1 and 2 and only the second is selected. The save must keep
    // the slice with the course, and must survive the rebuild below, which makes the blocks again.
    const Possede<TTranchesParCours> sauvegarde = a.Commune.CreerSauvegardeBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    a.Grille->Reconstruire();
    // Selecting no block clears the selection, so that the marks found at the end can come only
    // from the save and from the outside selection.
    a.Actionneur->SelectionnerBloc(nullptr, false);
    ASSERT_EQ(a.NbSelectionnes(), 0u);
    // Course 12 selected from outside joins the saved marks.
    multi.SetSelectionExterne({12});
    multi.RestaurerSauvegardeBlocsMarques(sauvegarde.get(), TypeMarqueBloc::cBlocSelectionne);
    QCoreApplication::processEvents();
    // Reads the marks from the model and not from the controls. It also answers cBlocNormal when
    // the model has no block for that course and slice.
    auto marque = [&](uint32_t ACours, int32_t ATranche) {
        for (TInfoBloc* b : a.Modele->Blocs())
            if (b->InfoCours->NumeroRef == ACours && b->Tranche == ATranche)
                return b->Marque();
        return TypeMarqueBloc::cBlocNormal;
    };
    EXPECT_EQ(marque(10, 2), TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(marque(10, 1), TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(marque(11, 2), TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(marque(12, 1), TypeMarqueBloc::cBlocSelectionne);
}

TEST(MultiGrille, DiagnosticExternaliseEtNotificationsInhibees)
{
    TSXMultiGrille multi;
    GrilleVue a(true, 0, 8, &multi);
    a.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    multi.ExternaliserDiagnostic(&a.Commune);
    // No course is being moved yet, so there is nothing to remember and the number stays 0.
    EXPECT_EQ(multi.DiagnosticExterne(), 0u);
    a.Actionneur->SelectionnerBloc(a.Bloc(10, 1)->InfoBloc(), false);
    a.Grille->Reconstruire();
    a.Clic(a.Centre(a.Bloc(10, 1)));
    ASSERT_TRUE(a.Grille->EstEnDeplacement());
    // The moved course is remembered with its place, and evaluated again once re-applied.
    multi.ExternaliserDiagnostic(&a.Commune);
    EXPECT_EQ(multi.DiagnosticExterne(), 10u);
    // The move is left on purpose: the course can then come back under evaluation only from what
    // the multi-grid remembered.
    a.Actionneur->QuitterModeDiagnostic();
    ASSERT_FALSE(a.Grille->EstEnDeplacement());
    multi.ReselectionnerExterne();
    EXPECT_TRUE(multi.EstEnDiagnostic(10));

    for (const bool inhiber : {true, false}) {
        multi.InhiberNotifications(inhiber);
        EXPECT_EQ(a.Commune.InhiberNotificationsSelection, inhiber);
    }
}

TEST(MultiGrille, ThemePermutationEtCelluleMarquee)
{
    TSXMultiGrille multi;
    GrilleVue a(true, 0, 8, &multi);
    a.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
    multi.SetTheme(TypeThemeGrille::cThemePermutation);
    EXPECT_EQ(NbMarquesPermutablesEffacees(), 0);
    EXPECT_EQ(a.Grille->Options().Theme(), TypeThemeGrille::cThemePermutation);
    // The permutable cell gets a dotted outline in its colour.
    multi.CellulePermutable = CelluleMaster(2, 1, 0, 3);
    const QImage image = a.Image();
    const QRect c = a.Grille->oEcran(a.Grille->Geometrie().CelluleEnPixels(CelluleGrille(1, 1, 0, 3), true));
    EXPECT_GT(NbPixels(image, c, QColor(255, 0, 255)), 0);
    multi.SetTheme(TypeThemeGrille::cThemeStd);
    // The cell is still set here. The outline must vanish because the theme changed, since it is
    // drawn under the permutation theme alone.
    EXPECT_EQ(NbPixels(a.Image(), c, QColor(255, 0, 255)), 0);
}

// ---- scrolling, rebuilding, hover subscribers

// A subscriber of the common information that notes the hovered cells.
class TAbonneSurvolEssai : public TObjetInterfacable, public virtual IAbonneSurvolSouris
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAbonneSurvolSouris)
    void NotifierSurvol(IContexteGrille* AContexte, TypeEtatShift, const TypeCelluleMaster& ACellule) override
    {
        // The pointer is noted to be compared with the model later; the subscriber does not own
        // it.
        Contextes.push_back(AContexte);
        Cellules.push_back(ACellule);
    }
    std::vector<IContexteGrille*> Contextes;
    std::vector<TypeCelluleMaster> Cellules;
};

TEST(GrilleVueSurvol, AbonnesNotifiesSelonLOption)
{
    for (const bool avecNotif : {false, true}) {
        GrilleVue v;
        v.Declarer({});
        // Set after the grid was built and without a rebuild, so the option is read when the
        // pointer moves.
        v.Grille->Options().Comportement.AvecNotifSurvolSouris = avecNotif;
        IPtr<TAbonneSurvolEssai> abonne = CreerPartage<TAbonneSurvolEssai>();
        v.Commune.Abonner({IPtr<IInterface>(abonne.get())});
        v.Deplacer(v.CentreCellule(0, 1, 2));
        v.Deplacer(v.CentreCellule(0, 1, 2) + QPoint(1, 0)); // same cell: nothing more
        v.Deplacer(v.CentreCellule(1, 1, 3));
        v.Deplacer(QPoint(1, 1)); // the legend: the cell is cleared
        if (!avecNotif) {
            EXPECT_TRUE(abonne->Cellules.empty());
        } else {
            // Four moves give three notifications: the first cell, nothing for one pixel further
            // in it, the second cell, then an empty cell when the pointer reaches the legend.
            // Display slices 0 and 1 arrive as master slices 1 and 2.
            ASSERT_EQ(abonne->Cellules.size(), 3u);
            EXPECT_TRUE(CellulesMasterEgales(abonne->Cellules[0], CelluleMaster(1, 1, 0, 2)));
            EXPECT_TRUE(CellulesMasterEgales(abonne->Cellules[1], CelluleMaster(2, 1, 0, 3)));
            EXPECT_TRUE(CellulesMasterEgales(abonne->Cellules[2], CelluleMasterVide()));
            EXPECT_EQ(abonne->Contextes[0], static_cast<IContexteGrille*>(v.Modele));
        }
        // Takes the subscriber off before its pointer goes out of scope, while the common
        // information is still there. The object is wrapped anew, so it must be recognised by
        // identity.
        v.Commune.Desabonner({IPtr<IInterface>(abonne.get())});
    }
}

TEST(GrilleVueSurvol, HintArrondiPendantLaSelectionDeZone)
{
    GrilleVue v;
    v.Declarer({});
    // Makes the test controller refuse the zone, which is what produces a text to show during the
    // press.
    v.Actionneur->CreationPossibleReponse = false;
    const QPoint p = v.CentreCellule(0, 1, 2);
    QTest::mousePress(v.Grille, Qt::LeftButton, {}, p);
    // The controller refuses the zone and says why: the text shows at once, rounded.
    ASSERT_NE(v.Grille->HintImmediat(), nullptr);
    EXPECT_EQ(v.Grille->HintImmediat()->Texte(), QStringLiteral("refusé"));
    EXPECT_NE(dynamic_cast<TSXHintArrondiBlanc*>(v.Grille->HintImmediat()), nullptr);
    QTest::mouseRelease(v.Grille, Qt::LeftButton, {}, p);
    EXPECT_EQ(v.Grille->HintImmediat(), nullptr);
    // A text with a line break gets its title.
    v.Grille->AfficherHintImmediat(QStringLiteral("Titre\r\nCorps"));
    EXPECT_NE(dynamic_cast<TSXHintArrondiBlancAvecTitre*>(v.Grille->HintImmediat()), nullptr);
    // An empty text closes the hint without opening another, so the same call serves to show,
    // replace and remove it.
    v.Grille->AfficherHintImmediat(QString());
    EXPECT_EQ(v.Grille->HintImmediat(), nullptr);
}

// A grid that notes what its scroll bars are given.
class TGrilleAscenseurs : public TSXGrille
{
public:
    using TSXGrille::TSXGrille;
    std::vector<TypeAscenseursGrille> Ascenseurs;

protected:
    // Each call is kept, so the length of the list tells how often the bars were given values, and
    // its last entry what they show now.
    void AjusterAscenseurs(const TypeAscenseursGrille& AAscenseurs) override { Ascenseurs.push_back(AAscenseurs); }
};

TEST(GrilleVueDefilement, AscenseursSuiventLaDispositionEtLeDefilement)
{
    struct Cas
    {
        QSize taille;
        bool barreTranches;
        bool barreHoraires;
    };
    // 5 days of 8 rows never fit 400 pixels; 2 slices fit 600 but not 100.
    for (const Cas& c : {Cas{{600, 400}, false, true}, Cas{{100, 400}, true, true}}) {
        test::TEtatDiagnosticEssai etat;
        TInfoCommuneGrille commune(test::FabriqueDiagnosticEssai(&etat));
        commune.FNbHorairesMaster = 10;
        commune.FNbPlagesMaster = 5;
        auto modele = FairePossede<test::TInfoGrilleEssai>(&commune);
        modele->Dimensionner({0, 1, 2, 3, 4}, {0}, {1, 2}, 8, 0);
        InstallerActionneur<test::TActionneurGrilleEssai>(*modele, TypeModeSelection::cSelecBloc);
        QWidget parent;
        parent.resize(c.taille);
        auto* g = test::CreerEnfant<TGrilleAscenseurs>(&parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                       FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        g->Reconstruire();
        ASSERT_FALSE(g->Ascenseurs.empty());
        const TypeAscenseursGrille a = g->Ascenseurs.back();
        EXPECT_EQ(a.NbTranches, c.barreTranches ? 2 : 0) << c.taille.width();
        // 5 days of 8 rows make 40, to which the allowance for the separators between days is
        // added. A bar that is not needed gets 0, as the slices do when both fit.
        EXPECT_EQ(a.NbHoraires, c.barreHoraires ? 40 + g->Geometrie().MargeScrollSeparateurs() : 0);
        EXPECT_EQ(a.Epaisseur, g->Options().Taille.SCROLLBAR_SIZE);
        const size_t avant = g->Ascenseurs.size();
        // From day 0 row 0, 9 rows further with 8 rows a day is day 1 row 1, since 9 = 8 + 1. The
        // one request hands the bars their values once.
        ASSERT_TRUE(g->DefilerDe(0, 9));
        ASSERT_EQ(g->Ascenseurs.size(), avant + 1);
        EXPECT_EQ(g->Ascenseurs.back().PlageScroll, 1);
        EXPECT_EQ(g->Ascenseurs.back().HoraireScroll, 1);
        // A request that changes nothing hands nothing.
        EXPECT_FALSE(g->DefilerDe(0, 0));
        EXPECT_EQ(g->Ascenseurs.size(), avant + 1);
    }
}

TEST(GrilleVueDefilement, RendreVisibleUnBlocEncoreDansLeModele)
{
    GrilleVue v;
    v.Declarer({{10, PositionEssai(4, 5, 2, {1})}, {11, PositionEssai(0, 0, 1, {2})}});
    ASSERT_EQ(v.Grille->Geometrie().PlageScroll(), 0);
    TSXBloc* b = v.Bloc(10, 1);
    ASSERT_NE(b, nullptr);
    // The control has a rectangle even when its block is scrolled out of the cells, here day 4
    // while the grid shows its beginning. This is what the scroll works towards.
    EXPECT_FALSE(v.Grille->RectGrilleEcran().contains(b->Rect()));
    EXPECT_TRUE(v.Grille->RendreVisibleBloc(b));
    // The same control is read after the scroll: scrolling moves the controls and does not make
    // them again, so b is still valid.
    EXPECT_TRUE(v.Grille->RectGrilleEcran().contains(b->Rect()));
    EXPECT_FALSE(v.Grille->RendreVisibleBloc(b)); // already shown: nothing changes
    EXPECT_FALSE(v.Grille->RendreVisibleBloc(nullptr));
    // The model dropped the block: the control no longer scrolls anything.
    ASSERT_TRUE(v.Grille->DefilerVers(0, 0, 0));
    v.Modele->Cours = {{11, PositionEssai(0, 0, 1, {2})}};
    // The model's blocks are worked out again but the grid is not rebuilt. The control therefore
    // remains while its block has left the model, and the grid must find that out by looking the
    // block up in the model.
    v.Modele->RecalculerBlocs(true, true);
    EXPECT_FALSE(v.Grille->RendreVisibleBloc(b));
    v.Grille->Reconstruire();
    // Without a move marker there is nothing to recentre on.
    EXPECT_FALSE(v.Grille->RecentrerSurGabarit(nullptr));
}

TEST(GrilleVueReconstruction, DemandesSelonLeDeplacementEnCours)
{
    struct Cas
    {
        const char* nom;
        bool deplacement;
        uint32_t coursModifie;
        TypeReconstruction attendue;
    };
    const Cas cas[] = {
        {"sans deplacement", false, 11, TypeReconstruction::cReconstruireSimple},
        {"deplacement, aucun cours nomme", true, 0, TypeReconstruction::cReconstruireSortirDiag},
        {"deplacement, un autre cours change", true, 11, TypeReconstruction::cReconstruireEtRediagnostiquer},
    };
    for (const Cas& c : cas) {
        GrilleVue v;
        v.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(1, 3, 2, {2})}});
        if (c.deplacement) {
            v.Actionneur->SelectionnerBloc(v.Bloc(10, 1)->InfoBloc(), false);
            v.Grille->Reconstruire();
            v.Clic(v.Centre(v.Bloc(10, 1)));
            ASSERT_TRUE(v.Grille->EstEnDeplacement()) << c.nom;
        }
        int32_t signales = 0;
        v.Grille->SurReconstruire = [&](TSXGrille*) { ++signales; };
        v.Grille->MarquerAReconstruire(c.coursModifie);
        EXPECT_EQ(v.Grille->AReconstruire(), c.attendue) << c.nom;
        // The callback is run by the request itself, before any paint. A screen that listens to it
        // learns at once that a rebuild is due.
        EXPECT_EQ(signales, 1) << c.nom;
        // Served at the next paint: leaving the diagnosis ends the move; diagnosing again keeps it.
        v.Image();
        EXPECT_EQ(v.Grille->AReconstruire(), TypeReconstruction::cReconstruireInutile) << c.nom;
        EXPECT_EQ(v.Grille->EstEnDeplacement(), c.attendue == TypeReconstruction::cReconstruireEtRediagnostiquer) << c.nom;
        // A marker other than the move marker is not recentred on.
        const TMarqueur autre(PositionEssai(4, 5, 2, {1}));
        // With a move under way, this marker is refused because it is another object than the move
        // marker, whatever its position. Without a move there is no marker to show at all.
        EXPECT_FALSE(v.Grille->RecentrerSurGabarit(&autre)) << c.nom;
    }
}

TEST(GrilleVueReconstruction, ApresRedimensionnementQuitteLeDeplacementNeSurCetteGrille)
{
    for (const bool deplacement : {false, true}) {
        GrilleVue v;
        v.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
        if (deplacement) {
            v.Actionneur->SelectionnerBloc(v.Bloc(10, 1)->InfoBloc(), false);
            v.Grille->Reconstruire();
            v.Clic(v.Centre(v.Bloc(10, 1)));
            ASSERT_TRUE(v.Grille->EstEnDeplacement());
        }
        // Blocks are told apart by their serial number: a freed block's address may be given again.
        const uint64_t avant = v.Bloc(10, 1)->Numero();
        v.Parent->resize(500, 300);
        // The grid is resized by hand as well, since no layout passes the parent's new size on to
        // it.
        v.Grille->resize(500, 300);
        v.Grille->ApresRedimensionnement();
        QCoreApplication::processEvents();
        EXPECT_FALSE(v.Grille->EstEnDeplacement());
        ASSERT_NE(v.Bloc(10, 1), nullptr);
        // Without a move the grid was rebuilt: its blocks are new.
        if (!deplacement) {
            EXPECT_NE(v.Bloc(10, 1)->Numero(), avant);
        }
    }
}

// ---- deferred destruction and placing

TEST(GrilleVueDestructionDifferee, ControlesRetiresPendantUnGlissementLibresAuRafraichissementSuivant)
{
    GrilleVue v;
    v.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(0, 4, 2, {2})}, {12, PositionEssai(1, 1, 2, {2})}});
    TSXBloc* b10 = v.Bloc(10, 1);
    TSXBloc* b11 = v.Bloc(11, 2);
    TSXBloc* b12 = v.Bloc(12, 2);
    // The number is kept now because it must still be looked up once the control has left the
    // grid.
    const uint64_t n10 = b10->Numero();
    v.Grille->CommencerDestructionDifferee();
    v.Grille->RetirerControle(b10);
    // Out of the grid, not yet freed: it still posts, and its message finds no sender.
    EXPECT_EQ(v.Grille->ControleParNumero(n10), nullptr);
    EXPECT_EQ(v.Grille->ControleEn(v.CentreCellule(0, 0, 1)), nullptr);
    EXPECT_EQ(v.Grille->NbControlesEnAttenteDeDestruction(), 1);
    // b10 is still a live object here, held by the postponed list, so calling it is allowed.
    // Posting hands the postponed controls to the list that the coming refresh frees, which is why
    // the next line finds no postponement under way.
    b10->PostActualiser(TypeMajGrille::cMajBlocSender);
    EXPECT_FALSE(v.Grille->DestructionDiffereeEnCours());
    // A second drag removes another control before the refresh: both wait, each freed once.
    v.Grille->CommencerDestructionDifferee();
    v.Grille->RetirerControle(b11);
    b12->PostActualiser(TypeMajGrille::cMajGabarits);
    // One control comes from each drag. The second hand-over must add to the waiting list and not
    // replace it, or the first control would be freed before its message arrived.
    EXPECT_EQ(v.Grille->NbControlesEnAttenteDeDestruction(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.Grille->NbControlesEnAttenteDeDestruction(), 0);
    // Without a drag a removed control goes at once.
    v.Grille->RetirerControle(b12);
    EXPECT_EQ(v.Grille->NbControlesEnAttenteDeDestruction(), 0);
    EXPECT_EQ(v.Bloc(12, 2), nullptr);
}

TEST(GrilleVueDestructionDifferee, MessageDePlacementPlaceLeCoursDeplace)
{
    struct Cas
    {
        uint32_t reselection;
        bool selectionExterne;
    };
    // The test controller names the course to select again after the placing: with 0 nothing is
    // selected from outside, with 10 the multi-grid's outside selection becomes course 10 alone.
    for (const Cas& c : {Cas{0, false}, Cas{10, true}}) {
        GrilleVue v;
        v.Declarer({{10, PositionEssai(0, 1, 2, {1})}});
        v.Actionneur->SelectionnerBloc(v.Bloc(10, 1)->InfoBloc(), false);
        v.Grille->Reconstruire();
        v.Clic(v.Centre(v.Bloc(10, 1)));
        ASSERT_TRUE(v.Grille->EstEnDeplacement());
        v.Actionneur->NumeroReselection = c.reselection;
        v.Grille->CommencerDestructionDifferee();
        v.Grille->RetirerControle(v.Bloc(10, 1));
        // -1 places the course on every selected slice, and false asks for no confirmation, which
        // would wait for an answer in a test. The block removed just before waits for this message
        // to be freed, as it would for a refresh.
        v.Grille->PosterPlacer(-1, false);
        EXPECT_EQ(v.Actionneur->NumeroPlace, 0u); // posted, not yet handled
        QCoreApplication::processEvents();
        EXPECT_EQ(v.Grille->NbControlesEnAttenteDeDestruction(), 0);
        EXPECT_EQ(v.Actionneur->NumeroPlace, 10u);
        EXPECT_EQ(v.Grille->MultiGrille()->SelectionExterne() == std::vector<uint32_t>{10}, c.selectionExterne);
    }
}

// ---- block menus and tab groups

// A popup supplier that notes what it was asked and answers its one menu.
class TFournisseurPopupEssai : public TObjetInterfacable, public virtual IFournisseurPopupGrille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFournisseurPopupGrille)
    TSXPopupMenu* GetPopupGrille(TSXGrille*, const TypeCelluleMaster& ACellule) override
    {
        Demandes.push_back(QStringLiteral("grille ") + CelluleMasterEnTexte(ACellule));
        // The menu remains a member of the supplier; the grid receives a pointer that is good as
        // long as the supplier lives.
        return &Menu;
    }
    TSXPopupMenu* GetPopupOnglets(TSXGroupeOnglets*) override { return nullptr; }
    TSXPopupMenu* GetPopupBlocs(TSXControleGrille*, const TypeInfosBlocs& ASelection) override
    {
        // Writes each block as course/slice, so a selection of course 10 in slice 1 and course 12
        // in slice 2 reads "blocs 10/1 12/2". The order of the blocks is part of the expected
        // text.
        QString d = QStringLiteral("blocs");
        for (const TInfoBloc* b : ASelection)
            d += QStringLiteral(" %1/%2").arg(b->InfoCours->NumeroRef).arg(b->Tranche);
        Demandes.push_back(d);
        return &Menu;
    }
    TSXPopupMenu* GetPopupGabaritDeplacement(TSXControleGrille*) override { return nullptr; }
    QStringList Demandes;
    TSXPopupMenu Menu;
};

TEST(GrilleVueBlocs, MenuDesBlocsSelectionnesDemandeAuFournisseur)
{
    GrilleVue v;
    v.Declarer({{10, PositionEssai(0, 1, 2, {1})}, {11, PositionEssai(0, 4, 2, {2})}, {12, PositionEssai(1, 1, 2, {2})}});
    IPtr<TFournisseurPopupEssai> f = CreerPartage<TFournisseurPopupEssai>();
    v.Grille->SetFournisseurPopup(IPtr<IFournisseurPopupGrille>(f.get()));
    v.Actionneur->SelectionnerBloc(v.Bloc(10, 1)->InfoBloc(), false);
    v.Actionneur->ToggleSelection({v.Bloc(12, 2)->InfoBloc()}, false);
    auto menu = [&](QPoint APoint) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, APoint, v.Grille->mapToGlobal(APoint));
        QApplication::sendEvent(v.Grille, &e);
        // The menu is closed after each request, so that the next one does not find it still open.
        f->Menu.hide();
    };
    // An unselected block: no menu of its own, none asked.
    menu(v.Centre(v.Bloc(11, 2)));
    EXPECT_TRUE(f->Demandes.isEmpty());
    // A selected block: the menu of every selected block.
    menu(v.Centre(v.Bloc(10, 1)));
    // A bare cell: the cell's menu.
    menu(v.CentreCellule(1, 2, 3, 1));
    EXPECT_EQ(f->Demandes, QStringList({QStringLiteral("blocs 10/1 12/2"), QStringLiteral("grille T 2, P 2 H 3, C 1")}));
    // Takes the supplier off the grid while f still holds it, since f goes out of scope before the
    // grid does.
    v.Grille->SetFournisseurPopup({});
}

// A tab group whose strip is as wide as the test says; the rest belongs to the classes that draw
// tab groups.
class TGroupeOngletsEssai : public TSXGroupeOnglets
{
public:
    TGroupeOngletsEssai(TSXGrille* AGrille, int32_t ANumeroGroupe, int32_t ALargeur) : TSXGroupeOnglets(AGrille, ANumeroGroupe)
    {
        // Sets the width by hand. Retailler is emptied below, so no later layout replaces the
        // value the test relies on.
        FLargeurBoutons = ALargeur;
    }
    void Retailler() override {}
    void ActualiserSiPartage(const TSXControleGrille*) override {}

protected:
    void PeindreControle(QPainter&) override {}
};

TEST(GrilleVueBlocs, BlocsDUnGroupeDOngletsLaissentLaBandeDesBoutons)
{
    // Two courses in the same cell, each on one lane, and one across both lanes that forces a
    // group of tabs.
    GrilleVue v;
    v.Declarer({{10, PositionEssai(0, 1, 2, {1}, Couloir(0))},
                {11, PositionEssai(0, 1, 2, {1}, Couloir(1))},
                {12, PositionEssai(0, 1, 2, {1}, CouloirsDe({0, 1}))}});
    ASSERT_GE(v.Grille->Rangeur().NbGroupesOnglets(), 1);
    // The group stands on its own, outside the grid's list of controls. It reads its slice and
    // lanes from group 0 of the layout made by the grid.
    TGroupeOngletsEssai groupe(v.Grille, 0, 12);
    EXPECT_EQ(groupe.Tranche(), 1);
    EXPECT_EQ(groupe.PositionEnveloppe().Couloirs, CouloirsDe({0, 1}));
    struct Cas
    {
        uint32_t cours;
        int32_t decalageGauche; // B - a * j
        int32_t decalageDroit;  // B - a * c, none when the block ends on the last lane
    };
    // B = 12 pixels over 2 lanes: a = 6.
    for (const Cas& c : {Cas{10, 12, 6}, Cas{11, 6, 0}, Cas{12, 12, 0}}) {
        TInfoBloc* info = nullptr;
        for (TInfoBloc* b : v.Modele->Blocs())
            if (b->InfoCours->NumeroRef == c.cours)
                info = b;
        ASSERT_NE(info, nullptr);
        TSXBloc seul(v.Grille, info);
        // The same block is laid out twice, alone and in the group. The difference between the two
        // rectangles is the effect of the button strip alone, whatever the size of the cells.
        TSXBloc dansGroupe(v.Grille, info, &groupe);
        seul.Retailler();
        dansGroupe.Retailler();
        EXPECT_EQ(dansGroupe.Onglets(), &groupe);
        EXPECT_EQ(dansGroupe.Rect().left() - seul.Rect().left(), c.decalageGauche) << c.cours;
        EXPECT_EQ(dansGroupe.Rect().right() - seul.Rect().right(), c.decalageDroit) << c.cours;
    }
}

// ---- objects dropped on the grid

// A test model that takes one object only, and notes what it was given.
class TInfoGrilleAffectable : public test::TInfoGrilleEssai
{
public:
    using TInfoGrilleEssai::TInfoGrilleEssai;
    // Compares addresses, so two objects of the same class are told apart and the test can offer
    // one that is refused and one that is taken.
    bool EstAffectable(TObject* ASource) const override { return ASource == Accepte; }
    void Affecter(TObject* ASource) override { Affectes.push_back(ASource); }
    TObject* Accepte = nullptr;
    std::vector<TObject*> Affectes;
};

TEST(GrilleVueGlisser, ObjetDeposeRemisAuModeleQuandIlEstAffectable)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = 10;
    auto modele = FairePossede<TInfoGrilleAffectable>(&commune);
    TInfoGrilleAffectable* m = modele.get();
    m->Dimensionner({0}, {0}, {1, 2}, 8, 0);
    InstallerActionneur<test::TActionneurGrilleEssai>(*m, TypeModeSelection::cSelecBloc);
    QWidget parent;
    parent.resize(400, 300);
    auto* g = test::CreerEnfant<TSXGrille>(&parent, true, FairePossede<TRangeurBlocsParCliques>(), FairePossede<TOptionsGrille>(),
                                           nullptr, std::move(modele));
    g->Reconstruire();
    // Qt sends drag events to a widget only when it accepts drops, which is off by default. The
    // events below are sent directly, so this must be checked on its own.
    EXPECT_TRUE(g->acceptDrops());
    TObject accepte, refuse;
    m->Accepte = &accepte;
    const QPoint p(100, 100);
    struct Cas
    {
        TObject* objet;
        bool accepte;
    };
    for (const Cas& c : {Cas{&refuse, false}, Cas{&accepte, true}}) {
        TMimeObjetGrille donnees(c.objet);
        // The application delivers moves and drops to the target that the entry set.
        QDragEnterEvent entree(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &entree);
        EXPECT_EQ(entree.isAccepted(), c.accepte);
        QDragMoveEvent survol(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &survol);
        EXPECT_EQ(survol.isAccepted(), c.accepte);
        // The drop is sent for the refused object too, although a real drag would not get so far,
        // to show that the model is asked again at the drop.
        QDropEvent depot(QPointF(p), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &depot);
        EXPECT_EQ(depot.isAccepted(), c.accepte);
    }
    // Plain data from elsewhere is refused.
    QMimeData texte;
    texte.setText(QStringLiteral("x"));
    QDragEnterEvent entree(p, Qt::CopyAction, &texte, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &entree);
    EXPECT_FALSE(entree.isAccepted());
    // Two drops were sent and the model was given one object, the one it accepts, exactly once.
    EXPECT_EQ(m->Affectes, std::vector<TObject*>{&accepte});
    QCoreApplication::processEvents();
    m->Vider();
}

} // namespace
} // namespace orv
