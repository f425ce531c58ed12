// The pop-up menus of a course grid over the test base, on a teacher's week grid by days: a cell
// gives select-all, the unplaced courses of the slice's resource and the configuration (without
// the unplaced courses when there is no resource), the swap item of a block is enabled with one
// marked course only, a course tied to a booking request gives only general items, all visible,
// and "Placer..." on the move template waits for the marker to move. The same real grid takes a
// zone drawn with the mouse as a local course, which goes with its block, and draws nothing in
// consultation.
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"

#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/testing/MondeActionneurGrilleCoursEssai.h"
#include "screens/planning/grille/MondeTraitementGrilleEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"
#include "screens/planning/grille/testing/MenuCelluleGrilleEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "grid/testing/GrilleStdEssai.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiRelations;

// Stands in for the grid frame. The click handlers append one text each to Clics, in call order,
// so a test can check which handler a menu choice reached and that it ran once. The state
// questions get fixed answers, apart from the booking request, which a test sets through
// AvecDemande.
class TFramePopupEssai : public IFrameGrillePopup
{
public:
    void SelectionnerTousLesCoursClick(TMenuItemGrilleOV*) override { Clics << QStringLiteral("Tout"); }
    bool SelectionnerTousLesCoursEnabled() const override { return true; }
    void AfficherCoursNonPlaceClick(TMenuItemGrilleOV* AItem) override
    {
        // The number is read from the item itself, so the recorded text also shows that the menu
        // stored the right resource on it.
        Clics << QStringLiteral("NonPlaces %1").arg(AItem->FRessourceEx.Numero);
    }
    // Yes for every resource and domain: when "Cours non placés" is absent from a menu, this
    // answer is not the cause.
    bool CoursNonPlacesAAfficher(const TypeRessourceEx&, const TypeDomaine&) const override { return true; }
    void ConfigurationClick(TMenuItemGrilleOV*) override { Clics << QStringLiteral("Configurer"); }
    void CoursPermutableClick(TMenuItemGrilleOV*) override { Clics << QStringLiteral("Permuter"); }
    bool CoursEnSelectionPartiel() const override { return false; }
    void PlacerClick(TMenuItemGrilleOV*) override { Clics << QStringLiteral("Placer"); }
    // Only the course number put in AvecDemande counts as tied to a request; the other courses
    // stay ordinary ones.
    bool EstLieAUneDemandeDeReservation(uint32_t ACours) const override { return ACours == AvecDemande; }

    uint32_t AvecDemande = 0;
    QStringList Clics;
};

// The texts of the menu's entries, "-" for a separator.
QStringList Entrees(const TSXPopupMenu* AMenu)
{
    QStringList r;
    for (const QAction* a : AMenu->actions())
        r << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return r;
}

// Gives the first action whose text matches exactly, or null. The returned action belongs to the
// menu, so it is looked up again after each new request for a menu.
const QAction* Entree(const TSXPopupMenu* AMenu, const QString& ATexte)
{
    for (const QAction* a : AMenu->actions())
        if (a->text() == ATexte)
            return a;
    return nullptr;
}

// Builds a real grid on a test base, with the provider connected to the recording frame. Member
// order matters, as members are destroyed from last to first: Commune is declared before Parent
// and so outlives the grid that uses it, and Frame is declared before Fournisseur, which keeps a
// plain pointer to it.
class FournisseurPopupGrilleCoursTest : public ::testing::Test
{
protected:
    FournisseurPopupGrilleCoursTest()
    {
        // The transactions are attached before the model and the grid are built on the base; the
        // destructor detaches them as its last step.
        TSetupBaseXi::SetBaseTrans(f.Base, IPtr<IBaseTrans>(Transactions.get()));
        // The general items: one of group 11 (blocks) and one of group 22 (requests), hidden.
        Cache = new QAction(QStringLiteral("Demandes"), &Proprietaire);
        // Hidden at the source, so that a visible copy in the request menu can only come from the
        // copying model's own visibility rule.
        Cache->setVisible(false);
        Bloc11 = new QAction(QStringLiteral("Propriétés"), &Proprietaire);
        // The callback builds a new list at each call and captures the fixture, so it must not be
        // called once the fixture is gone.
        General.SetOnRemplirListeItemsMenuGeneral([this](Possede<TListeMenuContextuelItem>& AListe) {
            AListe = FairePossede<TListeMenuContextuelItem>();
            AListe->Ajouter(Bloc11, 11, 1);
            AListe->Ajouter(Cache, 22, 1);
        });
        // General is registered as a pointer to a member; the destructor puts null back before
        // that member dies.
        DefinirMenuContextuelGeneral(&General);

        auto m = FairePossede<TInfoGrilleCoursEmploiJourNormal>(&Commune);
        m->Dimensionner({0}, {0}, {1, 2, 3, 4, 5, 6}, Commune.FNbHorairesMaster, 0);
        // The grid shows a single teacher, Durand. The cell menu test expects this number back
        // from the item it chooses.
        m->SetRessourceGrille({test::Prof(f.Durand)}, B::Semaines(1, 5));
        Parent.resize(720, 600);
        TJeuxCouleurs jeu;
        // The model m moves into the grid here and is empty afterwards; later code reaches it
        // through Grille->InfoGrille().
        Grille = test::CreerEnfant<TSXGrilleCours>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                   FairePossede<TOptionsGrilleCours>(jeu), nullptr, std::move(m));
        Grille->resize(720, 600);
        Actionneur = InstallerActionneur<TActionneurGrilleCours>(Grille->InfoGrille(), TypeModeSelection::cSelecCours,
                                                                 Traitement, Monde);
        // The rebuild comes after the actionneur is installed and before any test looks for a
        // block among the grid's controls.
        Grille->Reconstruire();
        Fournisseur = CreerPartage<TFournisseurPopupGrilleCours>(&Frame);
    }
    ~FournisseurPopupGrilleCoursTest() override
    {
        // The fixture's reference to the provider goes first, while the frame and the general menu
        // it works with still exist.
        Fournisseur = nullptr;
        DefinirMenuContextuelGeneral(nullptr);
        // The temporary courses go while the base still has its transactions.
        (void)Actionneur->QuitterModeDiagnostic();
        // Last step, because leaving the diagnosis just above still needs the transactions.
        TSetupBaseXi::SetBaseTrans(f.Base, {});
    }
    // Finds the block control of a course by its reference number among the grid's controls. The
    // cast skips controls that are not blocks. The result is null when the course has no block on
    // show, hence the assertions in the tests.
    TSXBloc* Bloc(uint32_t ACours) const
    {
        for (const auto& c : Grille->Controles())
            if (auto* b = dynamic_cast<TSXBloc*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == ACours)
                return b;
        return nullptr;
    }

    QObject Proprietaire;
    QAction* Cache = nullptr;
    QAction* Bloc11 = nullptr;
    TSingletonMenuContextuelOV General;
    B f;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(f.Base);
    test::TMondeEssai Traitement;
    test::TMondeActionneurGrilleEssai Monde{f};
    TInfoCommuneGrilleCoursEmploiJour Commune{f.Base, {}, nullptr};
    QWidget Parent;
    TSXGrilleCours* Grille = nullptr;
    TActionneurGrilleCours* Actionneur = nullptr;
    TFramePopupEssai Frame;
    IPtr<TFournisseurPopupGrilleCours> Fournisseur;
};

// Asks for the same cell twice, first without a grid and then with one. Without a grid there is no
// resource, and the menu has four entries; with Durand's grid it has six, the two extra ones being
// "Cours non placés" and the separator that follows it.
TEST_F(FournisseurPopupGrilleCoursTest, LeMenuDUneCelluleSelonLaRessource)
{
    TypeCelluleMaster c{};
    c.Tranche = 1;
    const QString configurer = QStringLiteral("Configurer...");
    EXPECT_EQ(Entrees(Fournisseur->GetPopupGrille(nullptr, c)),
              (QStringList{QStringLiteral("Tout sélectionner"), QStringLiteral("-"), QStringLiteral("-"), configurer}));
    TSXPopupMenu* menu = Fournisseur->GetPopupGrille(Grille, c);
    EXPECT_EQ(Entrees(menu), (QStringList{QStringLiteral("Tout sélectionner"), QStringLiteral("-"),
                                          QStringLiteral("Cours non placés"), QStringLiteral("-"), QStringLiteral("-"),
                                          configurer}));
    // Chosen as the user does: the supplier the grid's, a right click on the cell on show.
    Grille->SetFournisseurPopup(IPtr<IFournisseurPopupGrille>(Fournisseur.get()));
    // The window must be on show before the right click, which is aimed at a cell on the screen.
    Parent.show();
    test::ChoisirDansLeMenuDeLaCellule(*Grille, c, QStringLiteral("Cours non placés"));
    // The full path is checked here: the click, the item, the handler, and the teacher's number
    // carried by the item.
    EXPECT_EQ(Frame.Clics, QStringList{QStringLiteral("NonPlaces %1").arg(f.Durand)});
    // Takes the provider back from the grid. Frame is declared after Parent and so dies before the
    // grid; a reference left here would keep the provider alive with a pointer to a frame that is
    // gone.
    Grille->SetFournisseurPopup({});
}

// The same swap item is examined in two menus, first with one course selected, then with two
// marked. It must be present both times and change only its enabled state.
TEST_F(FournisseurPopupGrilleCoursTest, LaPermutationDemandeUnSeulCoursMarque)
{
    TSXBloc* maths = Bloc(f.MathsA);
    TSXBloc* impose = Bloc(f.Impose);
    ASSERT_NE(maths, nullptr);
    ASSERT_NE(impose, nullptr);
    const QString permuter = QStringLiteral("Avec quel cours permuter ?");
    (void)Actionneur->SelectionnerBloc(maths->InfoBloc(), false);
    const QAction* item = Entree(Fournisseur->GetPopupBlocs(maths, {maths->InfoBloc()}), permuter);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // The general item of group 11 sits in the same menu as the swap item, so an ordinary block
    // gets both sorts.
    EXPECT_NE(Entree(Fournisseur->MenuContextuel()->PopupMenu(), QStringLiteral("Propriétés")), nullptr);

    (void)Actionneur->MarquerCours({f.MathsA, f.Impose}, TypeMarqueBloc::cBlocSelectionne);
    // Makes sure that two courses really are marked, so that the disabled item below is explained
    // by the count and not by a marking that failed.
    ASSERT_EQ(Commune.NbInfoCoursMarques(), 2);
    item = Entree(Fournisseur->GetPopupBlocs(maths, {maths->InfoBloc(), impose->InfoBloc()}), permuter);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
}

// With the course declared as tied to a request, the menu is reduced to the item of group 22. The
// exact list comparison also shows that "Propriétés", of group 11, and the swap item are left out.
TEST_F(FournisseurPopupGrilleCoursTest, UnCoursLieAUneDemandeNaQueLesItemsGenerauxTousVisibles)
{
    TSXBloc* maths = Bloc(f.MathsA);
    ASSERT_NE(maths, nullptr);
    Frame.AvecDemande = f.MathsA;
    TSXPopupMenu* menu = Fournisseur->GetPopupBlocs(maths, {maths->InfoBloc()});
    EXPECT_EQ(Entrees(menu), QStringList{QStringLiteral("Demandes")});
    // The source action was hidden in the fixture, so this checks that the copy ignores the
    // visibility of its source.
    EXPECT_TRUE(menu->actions().front()->isVisible());
}

// Selects a course and starts its diagnosis, which gives the marker, then compares the template's
// menu before and after the marker moves.
TEST_F(FournisseurPopupGrilleCoursTest, PlacerAttendQueLeGabaritAitBouge)
{
    TInfoCours* maths = Bloc(f.MathsA)->InfoBloc()->InfoCours;
    (void)Actionneur->SelectionnerBloc(maths->Blocs().front(), false);
    (void)Actionneur->Diagnostiquer(maths);
    TMarqueur* marqueur = Commune.MarqueurDeplacement();
    ASSERT_NE(marqueur, nullptr);
    // The marker appeared after the fixture's rebuild; the grid is rebuilt so that a move template
    // control exists for it.
    Grille->Reconstruire();
    ASSERT_FALSE(Grille->GabaritsDeplacement().empty());
    TSXGabaritDeplacement* gabarit = Grille->GabaritsDeplacement().front();
    const QAction* placer = Entree(Fournisseur->GetPopupGabaritDeplacement(gabarit), QStringLiteral("Placer..."));
    ASSERT_NE(placer, nullptr);
    // The marker is still on its starting position, so there is nothing to place yet.
    EXPECT_FALSE(placer->isEnabled());

    // p is a copy: the change of two time slots reaches the marker only through Positionner.
    TypePosition p = marqueur->PositionSelectionnee();
    p.HoraireDebut += 2;
    marqueur->Positionner(p);
    ASSERT_TRUE(Commune.MarqueurEstDeplace());
    // The menu is requested again, since the enabled state is read from a menu made after the move
    // and not from the earlier item.
    placer = Entree(Fournisseur->GetPopupGabaritDeplacement(gabarit), QStringLiteral("Placer..."));
    ASSERT_NE(placer, nullptr);
    EXPECT_TRUE(placer->isEnabled());
    // Chosen as the user does: the supplier the grid's, a right click on the template on show.
    Grille->SetFournisseurPopup(IPtr<IFournisseurPopupGrille>(Fournisseur.get()));
    Parent.show();
    // The template can extend past the grid's edges. Cutting it to the grid's rectangle gives a
    // centre that lies inside the widget, where the click can land.
    const QRect zone = gabarit->RectVisible() & Grille->rect();
    ASSERT_FALSE(zone.isEmpty()) << "the template is not on show";
    test::ChoisirDansLeMenuContextuel(*Grille, zone.center(), QStringLiteral("Placer..."));
    EXPECT_EQ(Frame.Clics, QStringList{QStringLiteral("Placer")});
    // Same rule as in the cell menu test: the grid must not keep the provider after the frame
    // dies.
    Grille->SetFournisseurPopup({});
    (void)Actionneur->QuitterModeDiagnostic();
}

// A press at the first point, the pointer to the last with the button held, a release there.
void GlisserSur(QWidget* AGrille, QPoint ADepart, QPoint AFin)
{
    QMouseEvent presse(QEvent::MouseButtonPress, ADepart, AGrille->mapToGlobal(ADepart), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(AGrille, &presse);
    // Four moves at equal steps: for a drag of 20 pixels downwards the pointer passes at 5, 10, 15
    // and 20, so the last move falls exactly on the release point. The queued events are handled
    // between moves, as they would be with a real mouse.
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = ADepart + (AFin - ADepart) * i / 4;
        QMouseEvent e(QEvent::MouseMove, p, AGrille->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(AGrille, &e);
        QCoreApplication::processEvents();
    }
    // The left button is the one that changed, and no button remains held, which is how Qt
    // describes a release.
    QMouseEvent relache(QEvent::MouseButtonRelease, AFin, AGrille->mapToGlobal(AFin), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(AGrille, &relache);
    QCoreApplication::processEvents();
}

// Makes the same drag twice, changing only the session's access, so the different outcome comes
// from that access and not from the gesture.
TEST_F(FournisseurPopupGrilleCoursTest, UneZoneDessineeALaSourisEstUnCoursLocalQuiPartAvecSonBloc)
{
    TSXBloc* maths = Bloc(f.MathsA);
    ASSERT_NE(maths, nullptr);
    // Below the Monday course, on empty cells of the same day.
    const int32_t ligne = Grille->Geometrie().PixelsParHoraire();
    // Starts four time slots below the centre of the block and ends one slot lower. At 10 pixels
    // per slot, that is 40 and 50 pixels below the centre.
    const QPoint depart = maths->Rect().center() + QPoint(0, 4 * ligne);
    const QPoint fin = depart + QPoint(0, ligne);

    // In consultation the drag must leave no trace, neither a manual course in the shared grid
    // state nor a local course in the base.
    Monde.AccesSession = TypeAcces::Consultation;
    GlisserSur(Grille, depart, fin);
    EXPECT_EQ(Commune.CoursManuel(), nullptr);
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 0);

    Monde.AccesSession = TypeAcces::Modification;
    GlisserSur(Grille, depart, fin);
    ASSERT_NE(Commune.CoursManuel(), nullptr);
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 1);
    (void)Actionneur->QuitterModeDiagnostic();
    // Leaving the diagnosis removes the drawn course from both places, so the count of local
    // courses returns to zero.
    EXPECT_EQ(Commune.CoursManuel(), nullptr);
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 0);
}

} // namespace
} // namespace orv
