// The timetable display over the test base, offscreen with real frames and a fake world: the
// grid-count choice and each position's remembered resource, kept in the user's settings from
// one showing to the next; the first grid following the current list (the first selected student
// of a class list, the course sheet's proposal beside the course list when the remembered article
// is gone); the selection notifications given back when a refresh fails.
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTempsEssai.h"

#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillevue/MultiGrille.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "grid/testing/GrilleStdEssai.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QFont>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

using test::Prof;
using test::Salle;

// The list selections and the current list kind live outside the fixture, so a test that left them
// set would change what the next display shows.
void ReinitialiserListes()
{
    ReinitialiserInfosListes();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
}

// Opens and closes one display at a time on a plain window, with the fake world recording what the
// display does to it. Fiche is a bare pointer: Fermer takes the ownership back and deletes the
// display, and a display built outside Ouvrir has to be deleted by its test.
class FicheAffichageGrilleOZMTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        ReinitialiserListes();
        Monde.Parametres().SetDomaineAffichage(TBaseEssaiRelations::Semaines(1, 52));
        Ecran.resize(1000, 700);
    }
    void TearDown() override
    {
        // The display goes while the lists and the world still hold the test's state; only then
        // are the lists reset.
        Fermer();
        ReinitialiserListes();
    }
    TFicheAffichageGrilleOZM* Ouvrir()
    {
        Fiche = TImplFrameAffichage::Construire<TFicheAffichageGrilleOZM>(&Ecran, Monde);
        Fiche->setGeometry(0, 0, 1000, 700);
        return Fiche;
    }
    void Fermer()
    {
        // Fiche is emptied before the deletion, so the call from TearDown after a test has already
        // closed its display does nothing.
        Possede<TFicheAffichageGrilleOZM>(std::exchange(Fiche, nullptr)).reset();
    }
    TFrameEnsembleGrilleSelecteur& Ensemble() const { return *Fiche->EnsembleFrameGrille(); }
    // The user picks an entry of the grid-count choice from its list, on the screen shown.
    void Choisir(int ANombre)
    {
        // The entry is picked by simulated input, so the window and the display are shown first.
        Ecran.show();
        Fiche->show();
        // Entries count from 0: three grids are entry 2.
        test::ChoisirDansLaListe(*Ensemble().ComboBoxNombreGrille(), ANombre - 1);
        ASSERT_EQ(Ensemble().ComboBoxNombreGrille()->currentIndex(), ANombre - 1);
    }
    std::vector<TypeRessourceEx> RessourcesDe(int32_t AGrille) const { return Ensemble().Frame(AGrille)->GetRessources(); }

    // The order of these members matters: they are destroyed from last to first, so the window
    // goes before the world, and the world before the base it refers to.
    TBaseEssaiRelations B;
    test::TMondeEmploiDuTempsEssai Monde{*B.Base};
    QWidget Ecran;
    TFicheAffichageGrilleOZM* Fiche = nullptr;
};

// Fewer grids must not lose the resources of the positions removed: the table of defaults outlives
// the frames.
TEST_F(FicheAffichageGrilleOZMTest, LeChoixAjouteLesGrillesAvecLesRessourcesRetenuesEtLesRetireSansLesOublier)
{
    // Written before the display is opened, since the settings are read when it is made. The list
    // has one entry per position, the first included, so Martin belongs to grid 1 and room 101 to
    // grid 2.
    Monde.Parametres().ListeRessourceGrilleOZM = RessourcesGrillesEnNombres({RessourceVide(), Prof(B.Martin), Salle(B.Salle101), RessourceVide()});
    Ouvrir();
    ASSERT_EQ(Ensemble().NombreGrille(), 1);
    EXPECT_EQ(Ensemble().ComboBoxNombreGrille()->count(), 4);

    Choisir(3);
    ASSERT_EQ(Ensemble().NombreGrille(), 3);
    EXPECT_EQ(RessourcesDe(1), std::vector<TypeRessourceEx>{Prof(B.Martin)});
    EXPECT_EQ(RessourcesDe(2), std::vector<TypeRessourceEx>{Salle(B.Salle101)});
    EXPECT_EQ(Fiche->GetRessources(), (std::vector<TypeRessourceEx>{RessourceVide(), Prof(B.Martin), Salle(B.Salle101)}));
    // The grids share the zone above the choice's panel.
    EXPECT_LE(Ensemble().Frame(2)->geometry().bottom(), Ensemble().PanelComboBoxNombreGrille()->geometry().top());

    Choisir(1);
    EXPECT_EQ(Ensemble().NombreGrille(), 1);
    // The frame of grid 1 is gone, yet its entry remains; the next choice of three grids fills the
    // new frame from it.
    EXPECT_EQ(Ensemble().ListeRessourceSupplementaireParDefaut()[1], Prof(B.Martin));
    Choisir(3);
    EXPECT_EQ(RessourcesDe(1), std::vector<TypeRessourceEx>{Prof(B.Martin)});
}

// Follows a dropped resource through its whole path: the frame, the default of its position, the
// settings written at closing, then the grid made at the next opening.
TEST_F(FicheAffichageGrilleOZMTest, UneRessourceDeposeeDevientLeDefautDeSaPositionEtSeRetrouveALaReouverture)
{
    Ouvrir();
    EXPECT_NE(Monde.EnsembleMenus, nullptr);
    Choisir(2);
    // No save is asked for: the set of grids records the dropped resource as the default of
    // position 1 by itself.
    ASSERT_TRUE(Ensemble().Frame(1)->OnDragAndDrop(Prof(B.Petit), Monde.Parametres().DomaineAffichage()));
    EXPECT_EQ(Fiche->GetRessources()[1], Prof(B.Petit));
    EXPECT_EQ(Ensemble().ListeRessourceSupplementaireParDefaut()[1], Prof(B.Petit));

    // Closing has four effects, checked below: the menu loses the grids, the course sheet is
    // hidden once, and the grid count and the resources reach the settings.
    Fermer();
    EXPECT_EQ(Monde.EnsembleMenus, nullptr);
    EXPECT_EQ(Monde.MasquagesFiche, 1);
    EXPECT_EQ(Monde.Parametres().NombreGrilleOZM, 2);
    EXPECT_EQ(RessourcesGrillesDeNombres(Monde.Parametres().ListeRessourceGrilleOZM)[1], Prof(B.Petit));

    // The second grid comes back without the user choosing: the stored count of 2 gives index 1 in
    // the choice.
    Ouvrir();
    ASSERT_EQ(Ensemble().NombreGrille(), 2);
    EXPECT_EQ(Ensemble().ComboBoxNombreGrille()->currentIndex(), 1);
    EXPECT_EQ(RessourcesDe(1), std::vector<TypeRessourceEx>{Prof(B.Petit)});
}

TEST_F(FicheAffichageGrilleOZMTest, LeMenuGardeLesGrillesDeLAffichageQuiASuccede)
{
    // The next display is made before the former one goes: the menu's commands keep the new grids.
    Ouvrir();
    IEnsembleGrilleMenus* premier = Monde.EnsembleMenus;
    auto* suivant = TImplFrameAffichage::Construire<TFicheAffichageGrilleOZM>(&Ecran, Monde);
    IEnsembleGrilleMenus* second = Monde.EnsembleMenus;
    EXPECT_NE(second, premier);
    // Deletes the former display only. Its end may withdraw the grids from the menu only if they
    // are still its own.
    Fermer();
    EXPECT_EQ(Monde.EnsembleMenus, second);
    // This display was never put in Fiche, so TearDown would not delete it.
    Possede<TFicheAffichageGrilleOZM>(suivant).reset();
    EXPECT_EQ(Monde.EnsembleMenus, nullptr);
}

TEST(RessourcesGrillesOZM, LesNombresDesReglagesSeRelisentPositionParPosition)
{
    // The empty resource sits between two others to show that it keeps its place instead of moving
    // room 9 up to position 1.
    const std::array<TypeRessourceEx, 4> ressources{Prof(3), RessourceVide(), Salle(9), CreerRessourceEx(TypeGenreRessourceEx::EleveEx, 4)};
    EXPECT_EQ(RessourcesGrillesDeNombres(RessourcesGrillesEnNombres(ressources)),
              (std::vector<TypeRessourceEx>{Prof(3), RessourceVide(), Salle(9), CreerRessourceEx(TypeGenreRessourceEx::EleveEx, 4)}));
    struct TCas
    {
        std::vector<uint32_t> Nombres;
        std::vector<TypeRessourceEx> Attendu;
    };
    // Each pair is a kind then a number. Kind 0 is a valid kind, that of teachers, as {0, 5}
    // giving Prof(5) shows, whereas a number 0 makes the position empty.
    const TCas cas[] = {
        {{}, {}},
        // An odd last number is no position.
        {{0, 5, 4}, {Prof(5)}},
        // A kind out of range or a number 0 gives an empty position.
        {{200, 5, 4, 0}, {RessourceVide(), RessourceVide()}},
        // Never more than four positions.
        {{0, 1, 0, 2, 0, 3, 0, 4, 0, 5}, {Prof(1), Prof(2), Prof(3), Prof(4)}},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(RessourcesGrillesDeNombres(c.Nombres), c.Attendu);
}

// Each case sets a list, its current article and the state of the student list, then expects one
// resource in the first grid.
TEST_F(FicheAffichageGrilleOZMTest, LaPremiereGrilleSuitLaListeCourante)
{
    const uint32_t eleve = B.Eleve(QStringLiteral("Dupont"));
    (void)B.Inscrire(eleve, B.Classe6A);
    const TypeRessourceEx etudiant = CreerRessourceEx(TypeGenreRessourceEx::EleveEx, eleve);
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Liste;
        uint32_t Courant;
        bool EtudiantsActifs;
        std::vector<uint32_t> Etudiants;
        TypeRessourceEx Attendu;
    };
    // A student replaces the class only when the student list is active and has a selection; the
    // two cases after the first replacement each remove one of these conditions and get the class
    // back. The number 99999 stands for an article that no longer exists and leaves the grid
    // empty.
    const TCas cas[] = {
        {"enseignant", TypeGenreListe::GL_Professeur, B.Durand, false, {}, Prof(B.Durand)},
        {"salle", TypeGenreListe::GL_Salle, B.Salle102, false, {}, Salle(B.Salle102)},
        {"promotion", TypeGenreListe::GL_Classe, B.Classe6A, false, {}, CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, B.Classe6A)},
        {"promotion avec ses étudiants choisis", TypeGenreListe::GL_Classe, B.Classe6A, true, {eleve}, etudiant},
        {"liste d'étudiants inactive", TypeGenreListe::GL_Classe, B.Classe6A, false, {eleve},
         CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, B.Classe6A)},
        {"liste d'étudiants sans choix", TypeGenreListe::GL_Classe, B.Classe6A, true, {},
         CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, B.Classe6A)},
        {"groupe avec ses étudiants choisis", TypeGenreListe::GL_Groupe, B.Langues, true, {eleve}, etudiant},
        {"étudiants", TypeGenreListe::GL_Eleve, eleve, false, {}, etudiant},
        {"article disparu", TypeGenreListe::GL_Professeur, 99999, false, {}, RessourceVide()},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Without this, the article selected by the previous case would remain in the global
        // lists.
        ReinitialiserListes();
        DefinirGenreListeCourant(c.Liste);
        SelectionsDesListes()[size_t(c.Liste)].NoElementSelectionne = c.Courant;
        Monde.EtudiantsActifs = c.EtudiantsActifs;
        Monde.SelectionEtudiants = c.Etudiants;
        Monde.PremierEleve = eleve;
        // A new display for each case, so that no grid can pass by keeping the resource of the
        // case before.
        Ouvrir();
        Fiche->Actualiser();
        EXPECT_EQ(Fiche->GetRessources().front(), c.Attendu);
        Fermer();
    }
}

// Beside the course list the remembered article of the preferred kind comes first; the sheet's
// proposal is used only when that article is gone.
TEST_F(FicheAffichageGrilleOZMTest, AvecLaListeDesCoursUnArticleRetenuDisparuCedeLaPlaceALaFiche)
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
    Monde.Fiche->Reinitialiser(Monde.Parametres().DomaineAffichage());
    // The sheet holds one course, MathsA, whose teacher Durand is the resource expected below.
    Monde.Fiche->AjouterLesCours({B.MathsA});
    Monde.SetGenreRessourcePreferentielGrilleCours(TypeGenreRessource::Professeur);
    // The preferred kind is the teacher, but the teacher remembered in that list does not exist.
    SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = 99999;
    Ouvrir();
    // Counted after the opening, so that whatever the opening showed is left out and the refresh
    // must add exactly one.
    const int affichages = Monde.AffichagesFiche;
    Fiche->Actualiser();
    ASSERT_EQ(Fiche->GetRessources().front(), Prof(B.Durand));
    EXPECT_EQ(Monde.AffichagesFiche, affichages + 1);
    // The right resource is not enough: the grid must also hold a block of the sheet's course.
    // Blocks without a course have a null InfoCours and are passed over.
    bool blocDuCours = false;
    for (const TInfoBloc* b : Ensemble().Frame(0)->Grille()->InfoGrille().Blocs())
        blocDuCours |= b->InfoCours != nullptr && b->InfoCours->NumeroRef == B.MathsA;
    EXPECT_TRUE(blocDuCours);

    // A remembered article that exists is shown, and its kind is preferred from then on.
    SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)].NoElementSelectionne = B.Salle102;
    Monde.SetGenreRessourcePreferentielGrilleCours(TypeGenreRessource::Salle);
    Fiche->Actualiser();
    EXPECT_EQ(Fiche->GetRessources().front(), Salle(B.Salle102));
    EXPECT_EQ(Monde.GenreRessourcePreferentielGrilleCours(), TypeGenreRessource::Salle);
}

// The hold on notifications is an object on the stack, so the exception that leaves the refresh
// also ends it. A flag left at true would keep the grids' selection silent from then on.
TEST_F(FicheAffichageGrilleOZMTest, LesNotificationsSontRenduesMemeQuandLActualisationEchoue)
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
    Ouvrir();
    Monde.EchecSynchronisation = true;
    EXPECT_THROW(Fiche->Actualiser(), std::runtime_error);
    EXPECT_FALSE(Ensemble().InfoCommune()->InhiberNotificationsSelection);
    Monde.EchecSynchronisation = false;
    // A second refresh, this time successful, must start from the restored state and end in it
    // too.
    Fiche->Actualiser();
    EXPECT_FALSE(Ensemble().InfoCommune()->InhiberNotificationsSelection);
}

} // namespace
} // namespace orv
