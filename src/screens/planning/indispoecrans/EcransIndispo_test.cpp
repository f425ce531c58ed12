// The unavailability displays offscreen over the test base, with real frames and a fake world:
// the brush panel (inert on a group's grid, remembered from one display to the next), the way
// occupation blocks show their content, the course display (no grid-kind choice, its title, its
// message without course), and the change of grid kind, posted and run after the click, keeping
// the selected resources.
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispo.h"
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoCours.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposHebdo.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMCours.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMRessource.h"
#include "screens/planning/indispoecrans/MondeAffichageIndispoEssai.h"
#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXBlocOccupationIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMCours.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "grid/testing/GrilleStdEssai.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "runtime/testing/TraductionsEssai.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

// Each key in the loop translates to itself in square brackets, so a title such as
// "[SupConstCours]" shows which text it was built from and an expected string does not depend on
// the real wording.
QHash<QString, QString> TextesIndispo()
{
    QHash<QString, QString> r;
    for (const char* cle : {"SupConstCours", "EcrAffDonneesGrilleOZMDisponibilitesDuCours",
                            "EcrAffDonneeGrilleOzMAucuneSelectionCours", "EcrAffDonneeGrilleOzMAucuneSelectionProf",
                            "SupConstContraintes"})
        r.insert(QString::fromLatin1(cle), QLatin1Char('[') + QString::fromLatin1(cle) + QLatin1Char(']'));
    // The panel's texts as the program shows them.
    r.insert(QStringLiteral("EcrAffDonneeGrilleOzMSurLaGrille"), QStringLiteral("Sur la grille"));
    r.insert(QStringLiteral("EcrAffDonneeGrilleOzMSurLePlanning"), QStringLiteral("Sur le planning"));
    r.insert(QStringLiteral("SupConstIndisponibilités2"), QStringLiteral("Indisponibilités"));
    r.insert(QStringLiteral("SupConstVoeux1"), QStringLiteral("Voeux"));
    return r;
}

// The grids by day show the days as their slices.
// The pointer moved over the middle of the grid's cells; answers the cursor the view shows.
TypeCurseur CurseurAuMilieu(TSXGrilleCoursIndispo& AVue)
{
    // The window is shown and its events processed first, so that the layout is done before the
    // grid's rectangle is read.
    AVue.window()->show();
    QCoreApplication::processEvents();
    const QPoint centre = AVue.RectGrilleEcran().center();
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(centre), QPointF(AVue.mapToGlobal(centre)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, without a pass through the event loop, so the cursor
    // can be read on the next line. The real pointer does not move.
    QCoreApplication::sendEvent(&AVue, &mouvement);
    return AVue.CurseurAffiche();
}

// A cell of Monday, which is slice 1, in the first range and the only lane. APlace counts from 0
// within the day, so Lundi(0) is Monday's first place.
TypeCelluleMaster Lundi(TypeHoraire APlace)
{
    TypeCelluleMaster c;
    c.Tranche = 1;
    c.Plage = 0;
    c.Couloir = 0;
    c.Horaire = APlace;
    return c;
}

// The box clicked open and its item of that rank clicked in the list it drops down, as
// test::ChoisirDansLaListe does, but with nothing read after the pick: the pick replaces the
// frame that owns the box, which goes with its list once the posted switch runs.
void ChoisirEtQuitterLeCadre(TSXbsSkinComboBox& ABoite, int AIndex)
{
    // A failed ASSERT leaves this helper only, not the test that called it, which goes on with its
    // own checks.
    ASSERT_TRUE(ABoite.isVisible()) << test::NomEtCache(ABoite);
    ASSERT_TRUE(ABoite.isEnabled()) << ABoite.objectName().toStdString() << ": the box is disabled";
    QTest::mouseClick(&ABoite, Qt::LeftButton, {}, ABoite.rect().center());
    QAbstractItemView& liste = ABoite.ListBox();
    ASSERT_TRUE(QTest::qWaitFor([&liste] { return liste.isVisible(); }, 1000)) << "the list did not drop down";
    ASSERT_GE(AIndex, 0);
    ASSERT_LT(AIndex, ABoite.count());
    // The list ignores a release that follows its opening within a double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The item's rectangle is cut to the visible part of the list, so the click lands on something
    // the user could see even if the item is partly scrolled out.
    const QRect montre = liste.visualRect(liste.model()->index(AIndex, ABoite.modelColumn())) & liste.viewport()->rect();
    ASSERT_FALSE(montre.isEmpty()) << "item " << AIndex << " is not on show";
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, montre.center());
}

// Opens the displays over a fresh test base and fake session for each test. Members are destroyed
// in reverse order, so the two displays go before the Ecran they are built on, and before Monde
// and the base they read; keep them declared last.
class EcransIndispoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Text asking for Arial falls back on DejaVu Sans, which keeps sizes and pictures
        // comparable on machines without Arial.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        // Also called in TearDown, so a test neither starts from list settings left by another nor
        // leaves its own behind.
        ReinitialiserInfosListes();
        // The texts are loaded before a display is built. If this fails in SetUp, the test body is
        // not run.
        ASSERT_TRUE(Traductions.Charger(TextesIndispo()));
        Monde.Parametres().SetDomaineAffichage(TBaseEssaiRelations::Semaines(1, 52));
        // The tests start with the grid by days; those that need the weekly planning change this
        // parameter before calling Ouvrir or pick it in the box.
        Monde.Parametres().SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnGrille);
        Ecran.resize(1000, 700);
    }
    void TearDown() override
    {
        // The displays are released before the list settings are reset, so none is alive to see
        // the reset.
        Fiche.reset();
        FicheCours.reset();
        ReinitialiserInfosListes();
    }
    // Replaces the current display. The former one is destroyed before the selection changes, so
    // pointers to its frame, panel or view are dead after this call and have to be fetched again
    // through FrameOZM or FrameHebdo.
    TFicheAffichageGrilleIndispo& Ouvrir(TypeGenreElementGrille AGenre, std::vector<uint32_t> ASelection)
    {
        Fiche.reset();
        Monde.Genre = AGenre;
        Monde.Selection = std::move(ASelection);
        Fiche.reset(TImplFrameAffichage::Construire<TFicheAffichageGrilleIndispo>(&Ecran, Monde));
        Fiche->setGeometry(0, 0, 1000, 700);
        // The size is set before this refresh, so the frame is filled at its final dimensions.
        Fiche->ActualiserCadre(false);
        return *Fiche;
    }
    // The counterpart of Ouvrir for courses: it uses Monde.Cours and its own FicheCours, and
    // leaves Fiche alone. The reference it answers lasts until the next call.
    TFicheAffichageGrilleIndispoCours& OuvrirCours(std::vector<uint32_t> ACours)
    {
        FicheCours.reset();
        Monde.Cours = std::move(ACours);
        FicheCours.reset(TImplFrameAffichage::Construire<TFicheAffichageGrilleIndispoCours>(&Ecran, Monde));
        FicheCours->setGeometry(0, 0, 1000, 700);
        FicheCours->ActualiserCadre(false);
        return *FicheCours;
    }
    // The display on show, so that its controls take clicks.
    void Montrer()
    {
        // Needs a call to Ouvrir first, since Fiche is dereferenced. The parent widget is shown
        // too, because a child stays invisible while its parent is hidden.
        Ecran.show();
        Fiche->show();
        QCoreApplication::processEvents();
    }
    // Null when the display holds the other kind of frame; the tests use this to tell which grid
    // is open.
    TFrameGrilleIndisposOZMRessource* FrameOZM() const
    {
        return dynamic_cast<TFrameGrilleIndisposOZMRessource*>(Fiche->Frame());
    }
    TFrameGrilleIndisposHebdo* FrameHebdo() const { return dynamic_cast<TFrameGrilleIndisposHebdo*>(Fiche->Frame()); }

    test::TTraductionsEssai Traductions;
    TBaseEssaiRelations B;
    // Built from the base held by B, so it has to stay declared after it.
    test::TMondeAffichageIndispoEssai Monde{*B.Base};
    QWidget Ecran;
    Possede<TFicheAffichageGrilleIndispo> Fiche;
    Possede<TFicheAffichageGrilleIndispoCours> FicheCours;
};

// Goes through three displays in turn: a teacher's grid where the brush is changed, a second
// teacher's grid that has to start with that brush, and a group's grid where the brushes have no
// effect.
TEST_F(EcransIndispoTest, LesPinceauxPeignentEtSontRetenusMaisRestentInertesSurLaGrilleDUnGroupe)
{
    Ouvrir(TypeGenreElementGrille::geg_Professeur, {B.Durand});
    TFrameGrilleIndisposOZMRessource* frame = FrameOZM();
    ASSERT_NE(frame, nullptr);
    TPanelBoutonIndispo& panel = *frame->PanelBouton();
    TSXGrilleCoursIndispo& vue = *frame->GrilleIndispo();
    auto* actionneur = dynamic_cast<TActionneurGrilleIndispo*>(vue.InfoGrille().Actionneur());
    ASSERT_NE(actionneur, nullptr);
    EXPECT_TRUE(panel.BtnIndispos()->Down());
    EXPECT_TRUE(panel.LabelIndispos()->isEnabled());
    EXPECT_EQ(actionneur->CodeZoneActif(), cCodeZoneIndispo);
    // CurseurCellule is asked directly about a cell, while CurseurAuMilieu goes through a real
    // mouse event; the two ways have to agree. An empty cell gives the default cursor, not the
    // brush.
    EXPECT_EQ(vue.CurseurCellule(Lundi(0)), cCurseurPinceauIndispo);
    EXPECT_EQ(vue.CurseurCellule(CelluleMasterVide()), crDefaut);
    EXPECT_EQ(CurseurAuMilieu(vue), cCurseurPinceauIndispo);

    Montrer();
    test::CliquerBouton(*panel.BtnVoeux());
    EXPECT_TRUE(panel.BtnVoeux()->Down());
    EXPECT_FALSE(panel.BtnIndispos()->Down());
    EXPECT_EQ(actionneur->CodeZoneActif(), cCodeZoneVoeu);
    EXPECT_EQ(vue.CurseurCellule(Lundi(0)), cCurseurPinceauVoeu);
    // The choice goes into the user's parameters, not just into the panel: that is how the next
    // display, built from nothing, finds it.
    EXPECT_EQ(Monde.Parametres().ParametreAffectationDispo.GenreAffectationDispo(), TypeGenreDisponibilite::GRVoeu);
    // The next display starts with the wish brush.
    Ouvrir(TypeGenreElementGrille::geg_Professeur, {B.Martin});
    EXPECT_TRUE(FrameOZM()->PanelBouton()->BtnVoeux()->Down());

    // A group's grid has no controller: its brushes do nothing, its cells refuse the cursor.
    Monde.Parametres().ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRDisponibilite);
    Ouvrir(TypeGenreElementGrille::geg_Groupe, {B.Langues});
    // Fetched again because the last two calls to Ouvrir destroyed the earlier frame, and panel,
    // vue and actionneur with it.
    frame = FrameOZM();
    ASSERT_NE(frame, nullptr);
    TPanelBoutonIndispo& panelGroupe = *frame->PanelBouton();
    EXPECT_EQ(frame->GrilleIndispo()->InfoGrille().Actionneur(), nullptr);
    EXPECT_FALSE(panelGroupe.LabelIndispos()->isEnabled());
    Montrer();
    for (TSXFlatBoutonImage* b : {panelGroupe.BtnIndispos(), panelGroupe.BtnVoeux()}) {
        test::CliquerBouton(*b);
        // Neither button stays down, not even the unavailability brush that matches the stored
        // setting.
        EXPECT_FALSE(b->Down()) << qPrintable(b->objectName());
    }
    // The setting was put back to unavailability just before opening the group, so a click on the
    // wish brush that took effect would show here as GRVoeu.
    EXPECT_EQ(Monde.Parametres().ParametreAffectationDispo.GenreAffectationDispo(), TypeGenreDisponibilite::GRDisponibilite);
    EXPECT_EQ(frame->GrilleIndispo()->CurseurCellule(Lundi(0)), cCurseurSensInterdit);
    EXPECT_EQ(CurseurAuMilieu(*frame->GrilleIndispo()), cCurseurSensInterdit);
}

TEST_F(EcransIndispoTest, UnGroupeDeSallesSeulCompteSesCoursLesAutresMontrentLaFiche)
{
    struct TCas
    {
        TypeGenreElementGrille Genre;
        std::vector<uint32_t> Selection;
        TypeAffichageIndispo Attendu;
    };
    // Both conditions count: the room group Labo alone shows a number, but together with Salle101
    // it shows the record icon, as do a plain room alone and a teacher alone.
    const TCas cas[] = {
        {TypeGenreElementGrille::geg_Salle, {B.Labo}, TypeAffichageIndispo::ai_Nombre},
        {TypeGenreElementGrille::geg_Salle, {B.Salle101}, TypeAffichageIndispo::ai_IconeFicheT},
        {TypeGenreElementGrille::geg_Salle, {B.Labo, B.Salle101}, TypeAffichageIndispo::ai_IconeFicheT},
        {TypeGenreElementGrille::geg_Professeur, {B.Petit}, TypeAffichageIndispo::ai_IconeFicheT},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Selection.front());
        Ouvrir(c.Genre, c.Selection);
        ASSERT_NE(FrameOZM(), nullptr);
        EXPECT_EQ(FrameOZM()->GrilleIndispo()->AffichageIndispo, c.Attendu);
    }
    // The room group's block counts the courses that book it (the lab course, on Wednesday).
    Ouvrir(TypeGenreElementGrille::geg_Salle, {B.Labo});
    bool compte = false;
    // The view holds controls of several kinds, so the cast picks out the occupation blocks. One
    // block that counts at least one course is enough.
    for (const auto& controle : FrameOZM()->GrilleIndispo()->Controles())
        if (auto* bloc = dynamic_cast<const TSXBlocOccupationIndispo*>(controle.get()))
            compte |= bloc->NombreCours() >= 1;
    EXPECT_TRUE(compte);

    // The picture: the large one where it fits, the small one in narrower blocks.
    const TSXGrilleCoursIndispo& vue = *FrameOZM()->GrilleIndispo();
    // The pictures must differ in width, or the limit tested below would mean nothing.
    ASSERT_GT(vue.GrosseIconeOccup.width(), vue.PetiteIconeOccup.width());
    const int32_t large = vue.GrosseIconeOccup.width();
    // Addresses are compared because the function answers a reference to one of the view's two
    // pictures. The limit is inclusive: if the large picture were 32 wide, widths 32 and 62 would
    // take it and 31 the small one.
    EXPECT_EQ(&ImageOccupationIndispo(vue, large), &vue.GrosseIconeOccup);
    EXPECT_EQ(&ImageOccupationIndispo(vue, large + 30), &vue.GrosseIconeOccup);
    EXPECT_EQ(&ImageOccupationIndispo(vue, large - 1), &vue.PetiteIconeOccup);
}

TEST_F(EcransIndispoTest, LaGrilleDesCoursSansChoixDeGrilleCompteSesCoursEtDemandeUnCours)
{
    TFicheAffichageGrilleIndispoCours& fiche = OuvrirCours({B.EPSPere, B.EPSFils1, B.EPSFils2});
    auto* frame = dynamic_cast<TFrameGrilleIndisposOZMCours*>(fiche.Frame());
    ASSERT_NE(frame, nullptr);
    // isVisibleTo tells whether the box would show if its panel did. The display is never put on
    // screen here, so isVisible would be false for everything and prove nothing.
    EXPECT_FALSE(frame->PanelBouton()->ComboBoxChoixAffichage()->isVisibleTo(frame->PanelBouton()));
    EXPECT_NE(frame->GrilleIndispo()->InfoGrille().Actionneur(), nullptr);
    // Three course numbers were passed but the title counts 2, so the figure is not simply the
    // size of the selection. With a single course, below, the title carries no count.
    EXPECT_EQ(frame->GetTitre(), QStringLiteral("2 [SupConstCours] - [EcrAffDonneesGrilleOZMDisponibilitesDuCours]"));

    frame = dynamic_cast<TFrameGrilleIndisposOZMCours*>(OuvrirCours({B.MathsA}).Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitre(), QStringLiteral("[EcrAffDonneesGrilleOZMDisponibilitesDuCours]"));

    // The cells where the single course's resources are unavailable (codes from 9 up) take the
    // colours of the code less 10 under the fifth unavailability colour.
    auto* vue = dynamic_cast<TSXGrilleCoursIndispoOZMCours*>(frame->GrilleIndispo());
    ASSERT_NE(vue, nullptr);
    TypeOptionsGrillePaint p;
    vue->Options().Paint(p);
    // Index 4, the fifth colour, is read for the codes from 10 up, so the palette must reach it.
    ASSERT_GE(p.COULEURS_INDISPOS.size(), 5u);
    struct TCas
    {
        int32_t Code;
        std::vector<size_t> Entrees;
    };
    // Code 12 gives 12 - 10 = 2, hence entry 2 followed by entry 4; code 13 gives entries 3 and 4.
    // Code 8 is below 9, so it keeps its own entry and takes no second colour.
    const TCas cas[] = {{0, {0}}, {2, {2}}, {8, {8}}, {10, {0, 4}}, {12, {2, 4}}, {13, {3, 4}}};
    for (const TCas& c : cas) {
        TypeCouleursIndispo couleurs;
        vue->GetCouleurIndispo(c.Code, couleurs);
        std::vector<TypeAplat> attendues;
        // An entry beyond the palette is left out of the expected list: with fewer than nine
        // colours, code 8 is expected to give no colour at all.
        for (size_t e : c.Entrees)
            if (e < p.COULEURS_INDISPOS.size())
                attendues.push_back(p.COULEURS_INDISPOS[e]);
        // The vectors are compared in order, so the code's own colour has to come before the fifth
        // one.
        EXPECT_EQ(couleurs, attendues) << c.Code;
    }

    frame = dynamic_cast<TFrameGrilleIndisposOZMCours*>(OuvrirCours({}).Frame());
    ASSERT_NE(frame, nullptr);
    // Without a course the frame is still built, but its message takes the place of the main
    // panel, which is hidden.
    EXPECT_TRUE(frame->LabelMessageAucuneSelection()->isVisibleTo(frame));
    EXPECT_TRUE(frame->LabelMessageAucuneSelection()->text().contains(
        QStringLiteral("[EcrAffDonneeGrilleOzMAucuneSelectionCours]")))
        << qPrintable(frame->LabelMessageAucuneSelection()->text());
    EXPECT_FALSE(frame->PanelFond()->isVisibleTo(frame));
}

// Picks the planning and then the grid again in the panel's box, so the switch is checked in both
// directions with the same two teachers.
TEST_F(EcransIndispoTest, LeChangementDeGrilleEstPosteEtGardeLesRessourcesSelectionnees)
{
    Ouvrir(TypeGenreElementGrille::geg_Professeur, {B.Durand, B.Martin});
    const std::vector<TypeRessourceEx> ressources{test::Prof(B.Durand), test::Prof(B.Martin)};
    ASSERT_NE(FrameOZM(), nullptr);
    EXPECT_EQ(FrameOZM()->GetRessources(), ressources);
    EXPECT_EQ(FrameOZM()->PanelBouton()->ChoixSaisieVoeuxIndispo(), TypeChoixSaisieVoeuxIndispo::svi_EnGrille);
    Montrer();

    struct TEtape
    {
        TypeChoixSaisieVoeuxIndispo Choix;
        // The kind of frame expected once the step is done; it also tells which kind is open
        // before the step, namely the other one.
        bool Hebdo;
    };
    for (const TEtape e : {TEtape{TypeChoixSaisieVoeuxIndispo::svi_EnPlanning, true},
                           TEtape{TypeChoixSaisieVoeuxIndispo::svi_EnGrille, false}}) {
        SCOPED_TRACE(e.Hebdo);
        // Kept so that the step can check that exactly one wait was opened, whatever the display
        // had already caused.
        const int attentes = Monde.Attentes;
        TFrameGrille* avant = Fiche->Frame();
        // The panel belongs to the frame that is about to be replaced, so it is not used again
        // after the pick.
        auto* panel = e.Hebdo ? FrameOZM()->PanelBouton() : FrameHebdo()->PanelBouton();
        // The frame the combo's own handlers leave, read as the box tells of the user's pick.
        TFrameGrille* pendantLeChoix = nullptr;
        // The context of the connection: when it is destroyed at the end of the step the
        // connection goes too, so the lambda cannot run later with references to dead locals. Qt
        // calls slots in the order of connection, so this one runs after those the panel connected
        // earlier.
        QObject ecoute;
        QObject::connect(panel->ComboBoxChoixAffichage(), &QComboBox::currentIndexChanged, &ecoute,
                         [&] { pendantLeChoix = Fiche->Frame(); });
        // The planning is item 1 of the box and the grid item 0.
        ChoisirEtQuitterLeCadre(*panel->ComboBoxChoixAffichage(), e.Choix == TypeChoixSaisieVoeuxIndispo::svi_EnPlanning ? 1 : 0);
        // Not inside the combo's handler: the frame that owns the panel is still there.
        EXPECT_EQ(pendantLeChoix, avant);
        // Runs the posted switch; the checks below need it finished.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(FrameHebdo() != nullptr, e.Hebdo);
        EXPECT_EQ(FrameOZM() != nullptr, !e.Hebdo);
        EXPECT_EQ(Fiche->Frame()->GetRessources(), ressources);
        EXPECT_EQ(Monde.Attentes, attentes + 1) << "refreshed after the switch";
        // Each wait that was opened has been closed, so no wait state outlives the switch.
        EXPECT_EQ(Monde.FinsAttente, Monde.Attentes);
        EXPECT_EQ(Monde.Parametres().ChoixSaisieVoeuxIndispo(), e.Choix);
        EXPECT_EQ(Fiche->ChoixAffiche(), e.Choix);
    }
    // The kind chosen last opens the next display.
    Monde.Parametres().SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnPlanning);
    Ouvrir(TypeGenreElementGrille::geg_Professeur, {B.Durand});
    ASSERT_NE(FrameHebdo(), nullptr);
    EXPECT_EQ(FrameHebdo()->PanelBouton()->ChoixSaisieVoeuxIndispo(), TypeChoixSaisieVoeuxIndispo::svi_EnPlanning);
}

// Draws the same teacher's data in the two kinds of grid and compares each picture with its stored
// reference.
TEST_F(EcransIndispoTest, ReferencesDesDeuxGenresDeGrille)
{
    // Durand unavailable on Monday's first two places and wishing Tuesday's third, every week.
    const auto dispo = [&](uint32_t APlace, TypeGenreDisponibilite AGenre) {
        TypeDisponibiliteRessource d;
        // Gives the record its initial values, so it has to come before the assignments below,
        // which it could otherwise undo.
        B.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = B.Durand;
        d.PlaceDebut = APlace;
        d.PlaceFin = APlace + 1;
        d.DomaineDisponibilite = TBaseEssaiRelations::Semaines(1, 52);
        d.Genre = AGenre;
        B.Base->XiDisponibiliteRessource()->CreerCS(d);
    };
    // The records are created before Ouvrir builds a display, so they are in the base when its
    // tables are read.
    dispo(0, TypeGenreDisponibilite::GRDisponibilite);
    dispo(22, TypeGenreDisponibilite::GRVoeu);
    Monde.Parametres().SetDomaineAffichage(TBaseEssaiRelations::Semaines(1, 3));
    // Font and size are fixed because the comparison is made on images, and the default font
    // varies between machines. The former font is kept to be put back at the end.
    const QFont avant = QApplication::font();
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    struct TCas
    {
        TypeChoixSaisieVoeuxIndispo Choix;
        const char* Reference;
    };
    for (const TCas c : {TCas{TypeChoixSaisieVoeuxIndispo::svi_EnGrille, "indispo_grille_enseignant"},
                         TCas{TypeChoixSaisieVoeuxIndispo::svi_EnPlanning, "indispo_planning_enseignant"}}) {
        SCOPED_TRACE(c.Reference);
        Monde.Parametres().SetChoixSaisieVoeuxIndispo(c.Choix);
        Ecran.resize(800, 560);
        Ouvrir(TypeGenreElementGrille::geg_Professeur, {B.Durand});
        // Set again after Ouvrir, which gives the display 1000 by 700; the image below takes its
        // size from the display.
        Fiche->setGeometry(0, 0, 800, 560);
        QImage image(Fiche->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so areas the display does not paint would otherwise
        // differ from one run to the next.
        image.fill(Qt::white);
        // render draws the widget into the image without showing it on screen.
        Fiche->render(&image);
        // Makes sure there are blocks to draw, so that an empty grid fails even if the picture
        // comparison did not notice.
        EXPECT_FALSE(Fiche->Frame()->Grille()->InfoGrille().Blocs().empty());
        EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QString::fromLatin1(c.Reference)));
    }
    // The font is shared by the whole application, so it would carry over into later tests. The
    // loop uses EXPECT, which does not leave the test on failure, so this line is still reached.
    QApplication::setFont(avant);
}

} // namespace
} // namespace orv
