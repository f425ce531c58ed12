// The grid controllers: refresh codes of selection actions, zones, hand-drawn courses, the
// diagnosis and the placement of a dropped template, and the message posted to the view.
#include "controls/grillemodele/ActionneurGrilleDiagnoPlus.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/MajGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/MessageGrille.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::PositionEssai;
using TMaj = TypeMajGrille;

// Days 1 and 2, rows 0 to 9, slices 1, 2 and 4, lanes 0 and 1, with a test controller and a
// subscriber.
struct GrilleControlee
{
    // The constructor leaves a ready grid: sizes first, then the controller, then the subscriber.
    // The controller is created in the mode asked for, cSelecBloc by default, and the journal is
    // filled by whatever the test does afterwards.
    explicit GrilleControlee(TypeModeSelection AMode = TypeModeSelection::cSelecBloc) : Commune(test::FabriqueDiagnosticEssai(&Etat)), Grille(&Commune)
    {
        Commune.FNbHorairesMaster = 10;
        Grille.Dimensionner({1, 2}, {0, 1}, {1, 2, 4}, 10, 0);
        Actionneur = InstallerActionneur<test::TActionneurGrilleEssai>(Grille, AMode);
        Abonne = CreerPartage<test::TAbonneEssai>();
        // The subscriber is handed over as an interface while Abonne keeps its own reference, so a
        // test can read or clear the journal directly.
        Commune.Abonner({IPtr<IInterface>(Abonne.get())});
    }
    // The body of a destructor runs before the members are destroyed, so the grid is emptied while
    // Commune, the subscriber and the diagnosis state still exist.
    ~GrilleControlee() { Grille.Vider(); }
    // The list replaces the courses declared before and the blocks are rebuilt from it, so a test
    // declares its courses first and asks for blocks with Bloc() afterwards.
    void Declarer(std::vector<test::TCoursEssai> ACours)
    {
        Grille.Cours = std::move(ACours);
        Grille.RecalculerBlocs(true, true);
    }
    // A course has one block per slice, so number and slice together designate a block. The result
    // is null when the pair was not declared; tests that dereference it directly count on having
    // declared it.
    TInfoBloc* Bloc(uint32_t ANumero, int32_t ATranche) const
    {
        for (TInfoBloc* b : Grille.Blocs())
            if (b->InfoCours->NumeroRef == ANumero && b->Tranche == ATranche)
                return b;
        return nullptr;
    }
    // Blocks back to cBlocNormal are not counted: NotificationsDesBlocsChanges expects 0 after
    // marking every course normal.
    size_t NbMarques() const { return Commune.GetBlocsMarques({}).size(); }

    // The order of these members matters: Commune is built with the address of Etat and Grille
    // with the address of Commune, so each must be declared after the one it points to.
    // Destruction then runs the other way.
    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai Grille;
    test::TActionneurGrilleEssai* Actionneur = nullptr;
    IPtr<test::TAbonneEssai> Abonne;
};

// Each case runs on a new grid, so no selection passes from one case to the next. Both the refresh
// code and the number of blocks left marked are checked.
TEST(ActionneurSelection, CodesDesActionsDeSelectionSelonLeMode)
{
    enum Action { SelectionnerRien, SelectionnerBloc, SelectionnerBlocForce, ToggleSelectionne, ToggleNonSelectionne };
    struct Cas
    {
        TypeModeSelection Mode;
        bool DejaSelectionne; // block (10, 1) selected first
        Action Quoi;
        TMaj Attendu;
        size_t NbMarques;
    };
    const TypeModeSelection cours = TypeModeSelection::cSelecCours, bloc = TypeModeSelection::cSelecBloc;
    // Course 10 has three blocks, so a count of 3 means the whole course and 1 a single block.
    // With (10, 1) already selected in cSelecBloc, selecting (10, 2) still leaves 1: the new
    // selection replaces the old one. Two blocks have then changed, and the code expected is
    // cMajTousBlocs instead of cMajBlocSender.
    const Cas cas[] = {
        {bloc, false, SelectionnerRien, TMaj::cMajGabarits, 0},
        {bloc, true, SelectionnerRien, TMaj::cMajTousBlocs, 0},
        {cours, false, SelectionnerRien, TMaj::cMajTousBlocs, 0},
        {cours, true, SelectionnerRien, TMaj::cMajTousBlocs, 0},
        {bloc, false, SelectionnerBloc, TMaj::cMajBlocSender, 1},
        {cours, false, SelectionnerBloc, TMaj::cMajTousBlocs, 3},
        {bloc, false, SelectionnerBlocForce, TMaj::cMajTousBlocs, 3},
        {bloc, true, SelectionnerBloc, TMaj::cMajTousBlocs, 1},
        {cours, true, ToggleSelectionne, TMaj::cMajTousBlocs, 0},
        {bloc, true, ToggleSelectionne, TMaj::cMajBlocSender, 0},
        {bloc, false, ToggleNonSelectionne, TMaj::cMajBlocSender, 1},
        {cours, false, ToggleNonSelectionne, TMaj::cMajTousBlocs, 3},
    };
    for (const Cas& c : cas) {
        GrilleControlee g(c.Mode);
        // The arguments of PositionEssai are the day, the first row, the duration and the slices:
        // course 10 takes rows 0 and 1 of day 1 in all three slices of the grid.
        g.Declarer({{10, PositionEssai(1, 0, 2, {1, 2, 4})}, {20, PositionEssai(2, 0, 2, {1})}});
        if (c.DejaSelectionne)
            g.Actionneur->SelectionnerBloc(g.Bloc(10, 1), false);
        // No case expects cMajAucune, so an action that the switch did not handle would fail the
        // comparison instead of passing unnoticed.
        TMaj r = TMaj::cMajAucune;
        switch (c.Quoi) {
        case SelectionnerRien: r = g.Actionneur->SelectionnerBloc(nullptr, false); break;
        // The block acted on is in slice 2, not the one selected beforehand in slice 1, which
        // makes the replacement of a selection visible.
        case SelectionnerBloc: r = g.Actionneur->SelectionnerBloc(g.Bloc(10, 2), false); break;
        case SelectionnerBlocForce: r = g.Actionneur->SelectionnerBloc(g.Bloc(10, 2), true); break;
        case ToggleSelectionne: r = g.Actionneur->ToggleSelection({g.Bloc(10, 1)}, false); break;
        case ToggleNonSelectionne: r = g.Actionneur->ToggleSelection({g.Bloc(10, 4)}, false); break;
        }
        EXPECT_EQ(r, c.Attendu) << int(c.Mode) << " " << c.DejaSelectionne << " " << c.Quoi;
        EXPECT_EQ(g.NbMarques(), c.NbMarques) << int(c.Mode) << " " << c.DejaSelectionne << " " << c.Quoi;
    }
}

TEST(ActionneurSelection, NotificationsDesBlocsChanges)
{
    // In cSelecCours one click changes several blocks, which lets the journal show that they are
    // grouped in a single notification for the mark.
    GrilleControlee g(TypeModeSelection::cSelecCours);
    g.Declarer({{10, PositionEssai(1, 0, 2, {1, 2})}});
    g.Actionneur->SelectionnerBloc(g.Bloc(10, 1), false);
    // The complete deselection is announced before the new mark, even though nothing was selected
    // yet.
    EXPECT_EQ(g.Abonne->Journal, (QStringList{"deselection:", "marque 1: 10/1 10/2"}));

    g.Abonne->Journal.clear();
    // Only slice 2 is asked for, but the mode extends the mark to the whole course, so block 10/1
    // is in the notification as well.
    EXPECT_EQ(g.Actionneur->MarquerCours({10}, TypeMarqueBloc::cBlocGenant, {2}), TMaj::cMajTousBlocs);
    EXPECT_EQ(g.Abonne->Journal, (QStringList{"marque 4: 10/1 10/2"}));
    // An empty list of numbers means no course here, unlike MarquerCoursTranches, where it means
    // every course. Like the unknown number 99, it meets no block, hence cMajAucune.
    EXPECT_EQ(g.Actionneur->MarquerCours({}, TypeMarqueBloc::cBlocGenant), TMaj::cMajAucune);
    EXPECT_EQ(g.Actionneur->MarquerCours({99}, TypeMarqueBloc::cBlocGenant), TMaj::cMajAucune);
    // A block met but unchanged still asks for the blocks to be redrawn; no notification.
    g.Abonne->Journal.clear();
    EXPECT_EQ(g.Actionneur->MarquerCoursInfoGrille(TypeMarqueBloc::cBlocGenant), TMaj::cMajTousBlocs);
    EXPECT_TRUE(g.Abonne->Journal.isEmpty());
    EXPECT_EQ(g.Actionneur->MarquerTousCours(TypeMarqueBloc::cBlocNormal), TMaj::cMajTousBlocs);
    EXPECT_EQ(g.NbMarques(), 0u);
}

TEST(ActionneurZone, ZoneDUnJourALAutre)
{
    GrilleControlee g(TypeModeSelection::cSelecBloc);
    // The zone runs from row 5 of day 1 to row 3 of day 2. Course 1 (day 1, rows 6 and 7) and
    // course 2 (day 2, rows 0 and 1) lie inside it. Course 4 ends on row 4 of day 1, before the
    // zone starts, and course 3, which reaches the last row of the zone, is expected to stay
    // unselected.
    g.Declarer({{1, PositionEssai(1, 6, 2, {1})}, {2, PositionEssai(2, 0, 2, {1})}, {3, PositionEssai(2, 2, 2, {1})},
                {4, PositionEssai(1, 3, 2, {1})}});
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 10;
    QString hint;
    // The request has to come before SelectionZone, which receives no mode: with Ctrl the drag
    // selects blocks in a frame, and without it, as in CoursDessineALaMainPuisRetaille, the drag
    // draws a course.
    ASSERT_EQ(g.Actionneur->DemandeSelectionZone(ssGauche | ssCtrl, CelluleMaster(1, 2, 0, 3), nullptr, curseur, seuil, hint),
              TypeModeSelectionZone::cZoneActiveCadre);
    // Dragged backwards: from (day 2, row 3) to (day 1, row 5).
    EXPECT_EQ(g.Actionneur->SelectionZone(true, CelluleMaster(1, 2, 0, 3), CelluleMaster(1, 1, 0, 5), 0), TMaj::cMajTousBlocs);
    EXPECT_EQ(g.Bloc(1, 1)->Marque(), TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(g.Bloc(2, 1)->Marque(), TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(g.Bloc(3, 1)->Marque(), TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(g.Bloc(4, 1)->Marque(), TypeMarqueBloc::cBlocNormal);
    // The same zone again changes nothing.
    EXPECT_EQ(g.Actionneur->SelectionZone(true, CelluleMaster(1, 2, 0, 3), CelluleMaster(1, 1, 0, 5), 0), TMaj::cMajFondGrille);
}

TEST(ActionneurZone, DemandeDeZone)
{
    struct Cas
    {
        TypeEtatShift Shift;
        bool CreationPossible;
        TypeModeSelectionZone Attendu;
        TypeCurseur Curseur;
        int32_t Seuil;
        std::vector<int32_t> Tranches;
    };
    // The cell pressed is in slice 2. A plain left button therefore prepares a course for slice 2
    // alone, and Shift extends it to the slices of the grid, 1, 2 and 4. The threshold goes in as
    // 10 and comes back unchanged except for the frame selection, which sets it to 0.
    const Cas cas[] = {
        {ssCtrl, true, TypeModeSelectionZone::cZoneInactive, crDefaut, 10, {}}, // no left button
        {ssGauche | ssCtrl, true, TypeModeSelectionZone::cZoneActiveCadre, crCroix, 0, {}},
        {ssGauche, true, TypeModeSelectionZone::cZoneActive, cCurseurCreationCours, 10, {2}},
        {ssGauche | ssShift, true, TypeModeSelectionZone::cZoneActive, cCurseurCreationCours, 10, {1, 2, 4}},
        {ssGauche, false, TypeModeSelectionZone::cZoneInactive, cCurseurSensInterdit, 10, {2}},
    };
    for (const Cas& c : cas) {
        GrilleControlee g;
        // The test controller answers the question of whether a course may be created with this
        // value, so the refusal can be tested without any rule of the base.
        g.Actionneur->CreationPossibleReponse = c.CreationPossible;
        TypeCurseur curseur = crDefaut;
        int32_t seuil = 10;
        QString hint = QStringLiteral("ancien");
        EXPECT_EQ(g.Actionneur->DemandeSelectionZone(c.Shift, CelluleMaster(2, 1, 0, 3), nullptr, curseur, seuil, hint), c.Attendu)
            << int(c.Shift);
        EXPECT_EQ(curseur, c.Curseur) << int(c.Shift);
        EXPECT_EQ(seuil, c.Seuil) << int(c.Shift);
        // An empty list in a case means that the creation slices are not checked, not that they
        // must be empty.
        if (!c.Tranches.empty()) {
            EXPECT_EQ(g.Actionneur->TranchesCreationCours(), c.Tranches);
        }
    }
}

TEST(ActionneurZone, CoursDessineALaMainPuisRetaille)
{
    GrilleControlee g;
    // This place is what the test diagnosis offers as the best one; the drag below must end with a
    // marker for it as well as the marker of the drawn course.
    g.Etat.MeilleurePlace = PositionEssai(1, 4, 2, {2});
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 10;
    QString hint;
    g.Actionneur->DemandeSelectionZone(ssGauche, CelluleMaster(2, 1, 0, 3), nullptr, curseur, seuil, hint);
    // The drag goes from row 3, lane 0 to row 4, lane 1 of day 1. Both ends count, so the course
    // lasts 4 - 3 + 1 = 2 rows and takes lanes 0 and 1, in slice 2 chosen by the request.
    EXPECT_EQ(g.Actionneur->SelectionZone(false, CelluleMaster(2, 1, 0, 3), CelluleMaster(2, 1, 1, 4), 0), TMaj::cMajComplete);

    TInfoCours* manuel = g.Commune.CoursManuel();
    ASSERT_NE(manuel, nullptr);
    EXPECT_EQ(manuel->NumeroRef, 9000u);
    EXPECT_EQ(manuel->Placabilite(), TypePlacabiliteInfoCours::cInfoCoursManuel);
    ASSERT_NE(g.Commune.MarqueurDeplacement(), nullptr);
    EXPECT_EQ(g.Commune.MarqueurDeplacement()->InfoCours, manuel);
    EXPECT_EQ(g.Commune.MarqueurDeplacement()->PositionFixe, PositionEssai(1, 3, 2, {2}, CouloirsDe({0, 1})));
    ASSERT_NE(g.Commune.MarqueurMeilleurePlace(), nullptr);

    // A second drag resizes the course drawn.
    EXPECT_EQ(g.Actionneur->SelectionZone(true, CelluleMaster(2, 1, 0, 3), CelluleMaster(2, 1, 0, 6), 0), TMaj::cMajGabaritsEtFond);
    // The pointer taken after the first drag is still the drawn course: it was resized in place,
    // not replaced. Rows 3 to 6 give a duration of 4, and the fixed position of the marker must
    // follow the course.
    EXPECT_EQ(g.Commune.CoursManuel(), manuel);
    EXPECT_EQ(manuel->Position.Duree, 4);
    EXPECT_EQ(g.Commune.MarqueurDeplacement()->PositionFixe.Duree, 4);

    // Leaving diagnosis removes it; the subscribers hear of its creation and removal.
    EXPECT_EQ(g.Actionneur->QuitterModeDiagnostic(), TMaj::cMajComplete);
    EXPECT_EQ(g.Commune.CoursManuel(), nullptr);
    // The creation entry is looked for anywhere in the journal because later steps have added
    // entries after it, whereas the removal has to be the very last one.
    EXPECT_TRUE(g.Abonne->Journal.contains(QStringLiteral("tmp 9000 2")));
    EXPECT_EQ(g.Abonne->Journal.last(), QStringLiteral("tmp 0 1"));
}

TEST(ActionneurZone, PasDeCoursDessineSurPlusieursTranches)
{
    GrilleControlee g;
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 10;
    QString hint;
    // With Shift the course would take every slice of the grid: the base model refuses it.
    g.Actionneur->DemandeSelectionZone(ssGauche | ssShift, CelluleMaster(2, 1, 0, 3), nullptr, curseur, seuil, hint);
    EXPECT_EQ(g.Actionneur->SelectionZone(true, CelluleMaster(2, 1, 0, 3), CelluleMaster(2, 1, 0, 4), 0), TMaj::cMajAucune);
    // A refusal must leave no trace: neither a drawn course nor a marker that would keep the grid
    // in diagnosis.
    EXPECT_EQ(g.Commune.CoursManuel(), nullptr);
    EXPECT_EQ(g.Commune.MarqueurDeplacement(), nullptr);
}

TEST(ActionneurDiagnostic, EntreeEtSortieDuDiagnostic)
{
    GrilleControlee g(TypeModeSelection::cSelecCours);
    g.Etat.MeilleurePlace = PositionEssai(2, 4, 2, {1, 2});
    g.Declarer({{10, PositionEssai(1, 0, 2, {1, 2})}, {20, PositionEssai(2, 0, 2, {1})}});
    // Course 20 is selected first and then replaced by course 10, so only the two blocks of course
    // 10 are selected when the diagnosis starts. This is why the marker holds 2 slices further
    // down.
    g.Actionneur->SelectionnerBloc(g.Bloc(20, 1), false);
    g.Actionneur->SelectionnerBloc(g.Bloc(10, 1), false);
    g.Abonne->Journal.clear();

    EXPECT_EQ(g.Actionneur->DiagnostiquerPremier(g.Bloc(10, 1)->InfoCours), TMaj::cMajComplete);
    const TMarqueur* m = g.Commune.MarqueurDeplacement();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->InfoCours->NumeroRef, 10u);
    EXPECT_EQ(m->TranchesSelectionnees.Count(), 2);
    EXPECT_EQ(g.Etat.NbDiagnostics, 1);
    // The cast gives the address of the IContexteGrille part of the grid, which may differ from
    // the address of the object itself, so the comparison is made on the interface.
    EXPECT_EQ(g.Etat.DernierContexte, static_cast<IContexteGrille*>(&g.Grille));
    EXPECT_TRUE(g.Grille.EstOrigineDiagnostic());
    // A placed course stays where it is when its diagnosis begins, although a best place is known.
    // An unplaced one is moved there at once, as CoursNonPlaceDiagnostique shows.
    EXPECT_TRUE(g.Commune.MarqueurEstDeplace() == false);
    EXPECT_EQ(g.Abonne->Journal.last(), QStringLiteral("diag 2"));

    // With an unchanged diagnosis only the templates need drawing again; forcing it adds the
    // background.
    EXPECT_EQ(g.Actionneur->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticInchange, -1), TMaj::cMajGabarits);
    EXPECT_EQ(g.Abonne->Journal.last(), QStringLiteral("diag 1"));
    EXPECT_EQ(g.Actionneur->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticForce, -1), TMaj::cMajGabaritsEtFond);

    // No toggling while a course is being moved.
    EXPECT_EQ(g.Actionneur->ToggleSelection({g.Bloc(20, 1)}, false), TMaj::cMajAucune);
    EXPECT_EQ(g.Bloc(20, 1)->Marque(), TypeMarqueBloc::cBlocNormal);

    // Deselecting everything leaves diagnosis.
    EXPECT_EQ(g.Actionneur->_Deselectionner(), TMaj::cMajComplete);
    EXPECT_EQ(g.Commune.MarqueurDeplacement(), nullptr);
    EXPECT_EQ(g.Commune.Diagnostic(), nullptr);
    EXPECT_EQ(g.Abonne->Journal.last(), QStringLiteral("diag 0"));
    // Diagnosis has already been left, so leaving it once more or forcing a new one finds no
    // marker and asks for the templates only.
    EXPECT_EQ(g.Actionneur->QuitterModeDiagnostic(), TMaj::cMajGabarits);
    EXPECT_EQ(g.Actionneur->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticForce, -1), TMaj::cMajGabarits);
}

TEST(ActionneurDiagnostic, SansMoteurOuSansBlocSelectionnePasDeDiagnostic)
{
    GrilleControlee g;
    g.Declarer({{10, PositionEssai(1, 0, 2, {1})}});
    // No block selected: an empty marker, discarded.
    EXPECT_EQ(g.Actionneur->Diagnostiquer(g.Bloc(10, 1)->InfoCours), TMaj::cMajGabarits);
    EXPECT_EQ(g.Commune.MarqueurDeplacement(), nullptr);

    // This common object is built without a diagnosis factory, unlike the one of the fixture, so a
    // grid and a controller have to be set up by hand for it.
    TInfoCommuneGrille sansMoteur;
    sansMoteur.FNbHorairesMaster = 10;
    test::TInfoGrilleEssai grille(&sansMoteur);
    grille.Dimensionner({1}, {0}, {1}, 10, 0);
    grille.Cours = {{10, PositionEssai(1, 0, 2, {1})}};
    // The mark has to be set before RecalculerBlocs, so that the block is already selected when it
    // is created and the diagnosis does not stop for lack of a selection.
    grille.MarqueDeclaration = TypeMarqueBloc::cBlocSelectionne;
    grille.RecalculerBlocs(false, false);
    auto* a = InstallerActionneur<test::TActionneurGrilleEssai>(grille, TypeModeSelection::cSelecBloc);
    // The selected block gets the request past the empty marker case, hence cMajComplete instead
    // of cMajGabarits, but without an engine no marker is kept.
    EXPECT_EQ(a->Diagnostiquer(grille.Blocs()[0]->InfoCours), TMaj::cMajComplete);
    EXPECT_EQ(sansMoteur.MarqueurDeplacement(), nullptr);
    grille.Vider();
}

TEST(ActionneurDiagnostic, CoursNonPlaceDiagnostique)
{
    GrilleControlee g;
    g.Etat.MeilleurePlace = PositionEssai(2, 4, 2, {4});
    auto nonPlace = FairePossede<test::TInfoCoursEssai>(77, PositionEssai(1, 0, 2, {1, 2}));
    // The owner gives up the course here and the test never deletes it: after DiagnostiquerPremier
    // it is Commune that returns it as its unplaced course.
    TInfoCours* cours = nonPlace.release();
    EXPECT_EQ(g.Actionneur->DiagnostiquerPremier(cours), TMaj::cMajComplete);
    EXPECT_EQ(g.Commune.CoursNonPlace(), cours);
    // The unplaced course is moved to the best place found.
    EXPECT_EQ(g.Commune.MarqueurDeplacement()->PositionSelectionnee(), PositionEssai(2, 4, 2, {4}));
    EXPECT_TRUE(g.Commune.MarqueurEstDeplace());
    // Diagnosing it again keeps it alive.
    EXPECT_EQ(g.Actionneur->DiagnostiquerPremier(cours), TMaj::cMajComplete);
    EXPECT_EQ(g.Commune.CoursNonPlace(), cours);
    const auto sauvegarde = g.Commune.CreerSauvegardeBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    // The saved marks carry the number of the unplaced course, which has no block in the grid that
    // could stand for it.
    EXPECT_EQ(sauvegarde->CoursNonPlace, 77u);
    EXPECT_TRUE(g.Commune._FiltrerCoursNonPlace({5}));
    EXPECT_EQ(g.Commune.CoursNonPlace(), nullptr);
    EXPECT_EQ(g.Commune.MarqueurDeplacement(), nullptr);
}

TEST(ActionneurDiagnostic, PlacerMarqueur)
{
    // Reselection is the course number that the test controller reports after the placement; 0
    // plays the part of a placement that did not happen.
    struct Cas
    {
        TypeModeSelection Mode;
        int32_t TrancheGabarit;
        uint32_t Reselection;
        TMaj Attendu;
        std::vector<int32_t> TranchesCible;
    };
    const Cas cas[] = {
        {TypeModeSelection::cSelecBloc, 4, 0, TMaj::cMajAucune, {1, 2}},          // nothing placed: still diagnosing
        {TypeModeSelection::cSelecBloc, 4, 10, TMaj::cMajComplete, {1, 2}},
        {TypeModeSelection::cSelecEtPlacerBloc, 4, 10, TMaj::cMajComplete, {4}}, // dropped on slice 4's template
        {TypeModeSelection::cSelecEtPlacerBloc, -1, 10, TMaj::cMajComplete, {1, 2}},
    };
    for (const Cas& c : cas) {
        GrilleControlee g(c.Mode);
        g.Etat.MeilleurePlace = PositionEssai(2, 4, 2, {4});
        // Blocks take this mark when they are declared, so it must be set before Declarer. Both
        // slices of course 10 are then selected, even in the modes where a click selects a single
        // block.
        g.Grille.MarqueDeclaration = TypeMarqueBloc::cBlocSelectionne;
        g.Declarer({{10, PositionEssai(1, 0, 2, {1, 2})}});
        ASSERT_EQ(g.Actionneur->Diagnostiquer(g.Bloc(10, 1)->InfoCours), TMaj::cMajComplete);
        g.Actionneur->NumeroReselection = c.Reselection;
        TypeReselectionCours selection;
        // The value 123 is there to be overwritten: the call must write the reselection number
        // even when it is 0.
        selection.NumeroCours = 123;
        EXPECT_EQ(g.Actionneur->PlacerMarqueur(c.TrancheGabarit, false, selection), c.Attendu) << int(c.Mode);
        EXPECT_EQ(selection.NumeroCours, c.Reselection);
        EXPECT_EQ(g.Actionneur->NumeroPlace, 10u);
        // Only cSelecEtPlacerBloc takes account of the slice of the template: a drop on slice 4
        // turns {1, 2} into {4}. With -1, or in cSelecBloc, the course keeps its slices.
        EXPECT_EQ(g.Actionneur->PositionApres.Tranches.CopierVersTableau(), c.TranchesCible) << int(c.Mode);
        EXPECT_EQ(g.Actionneur->PositionAvant, PositionEssai(1, 0, 2, {1, 2}));
        // The marker survives exactly when nothing was placed, so the user's diagnosis is still
        // there to try another place.
        EXPECT_EQ(g.Commune.MarqueurDeplacement() != nullptr, c.Reselection == 0) << int(c.Mode);
    }
}

TEST(MajGrille, Fusion)
{
    // The result is one of the two codes, the one that redraws more, whatever their order. The
    // templates win over all the blocks: cMajGabarits followed by cMajTousBlocs stays
    // cMajGabarits.
    const struct { TMaj Accumule, Nouveau, Attendu; } cas[] = {
        {TMaj::cMajAucune, TMaj::cMajGabarits, TMaj::cMajGabarits},
        {TMaj::cMajGabarits, TMaj::cMajAucune, TMaj::cMajGabarits},
        {TMaj::cMajGabarits, TMaj::cMajComplete, TMaj::cMajComplete},
        {TMaj::cMajComplete, TMaj::cMajGabarits, TMaj::cMajComplete},
        {TMaj::cMajGabarits, TMaj::cMajTousBlocs, TMaj::cMajGabarits},
        {TMaj::cMajTousBlocs, TMaj::cMajBlocSender, TMaj::cMajTousBlocs},
        {TMaj::cMajAucune, TMaj::cMajAucune, TMaj::cMajAucune},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FusionnerMajGrille(c.Accumule, c.Nouveau), c.Attendu) << int(c.Accumule) << "+" << int(c.Nouveau);
}

class TCibleEssai : public QObject
{
public:
    bool event(QEvent* AEvenement) override
    {
        // The type has to be tested before the cast below; any other event a QObject receives goes
        // on to the base class.
        if (AEvenement->type() != TEvenementMessageGrille::Type())
            return QObject::event(AEvenement);
        const auto* m = static_cast<TEvenementMessageGrille*>(AEvenement);
        // The values are copied because Qt deletes a posted event once it has been delivered.
        Recus.push_back({m->Msg(), m->WParam(), m->LParam()});
        return true;
    }
    struct TRecu
    {
        uint32_t Msg;
        intptr_t W, L;
    };
    std::vector<TRecu> Recus;
};

TEST(ActionneurGrilleMessage, LeMessagePosteArriveApresLeRetourDeLAppel)
{
    GrilleControlee g;
    g.Actionneur->PosterMessage(2035, 1, 2); // no target yet: nothing posted
    TCibleEssai cible;
    g.Actionneur->SetCibleMessage(&cible);
    g.Actionneur->PosterMessage(2057, 7, -3);
    // The message is posted, not sent, so the target has received nothing when the call returns.
    // The next line delivers the waiting events of this target without an event loop.
    EXPECT_TRUE(cible.Recus.empty());
    QCoreApplication::sendPostedEvents(&cible);
    // A count of 1 also proves that the message posted before a target was set was dropped and not
    // kept for later. Stopping here protects the indexing that follows.
    ASSERT_EQ(cible.Recus.size(), 1u);
    EXPECT_EQ(cible.Recus[0].Msg, 2057u);
    EXPECT_EQ(cible.Recus[0].W, 7);
    EXPECT_EQ(cible.Recus[0].L, -3);

    // A target gone before the message is posted receives nothing.
    {
        TCibleEssai partie;
        g.Actionneur->SetCibleMessage(&partie);
    }
    // The inner block has destroyed the target and nobody called SetCibleMessage again: the
    // controller must notice by itself, so that posting afterwards reaches no dead object.
    EXPECT_EQ(g.Actionneur->CibleMessage(), nullptr);
    g.Actionneur->PosterMessage(2068, 0, 0);
}

} // namespace
} // namespace orv
