/*
 * Checks the availability grid at two levels. The first tests call the rules directly: what a pen
 * makes of a cell's word, which mask a selection brings, how a rectangle splits into writes, which
 * message follows. The others open the real frame on a trial world, send it mouse events cell by
 * cell, and read back the displayed words, the writes the world recorded and the messages raised.
 * A test fills the world before opening the frame; a selection changed afterwards needs a refresh
 * to reach it. Places are numbered through the week, eight a day, so day 1 place 2 is 10.
 */
#include "screens/planning/jourshoraires/FicheAffichageDonneeGrilleOzM.h"

#include "screens/planning/jourshoraires/CustomGrilleZoom.h"
#include "screens/planning/jourshoraires/MondeGrilleDisponibilitesEssai.h"

#include "controls/anciens/CadreLibelles.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GestionCacheImages.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "screens/testing/SourisGrilleEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace orv {
namespace {

// Read once when the program starts; the picture comparison at the end is what uses it.
const QString DossierReferences = ::orv::test::DossierReferencesEssai();
using G = TypeGenreDisponibilite;

// Lets the tests write a set of weeks as plain numbers, so that expected writes read like the
// grid: {2, 4} is weeks 2 and 4.
TypeDomaine SemainesListe(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// Each row gives a pen, a direction, the word before and the word expected. The low bits hold the
// number of courses, which no pen may change. A pair stands for every week and its single bit for
// some weeks, so painting over BitIndispo must widen it to the whole pair, and removing
// unavailability must leave a partial wish in place.
TEST(PinceauDisponibilites, MotPendantLeGlissement)
{
    const uint32_t cours = 3;
    const struct
    {
        G Genre;
        bool Ajout;
        uint32_t Avant;
        uint32_t Apres;
    } cas[] = {
        // The unavailability pen replaces a wish and keeps the courses.
        {G::GRDisponibilite, true, cours | PaireVoeu, cours | PaireIndisponibilite},
        {G::GRDisponibilite, true, BitIndispo, PaireIndisponibilite},
        // A wish never shows where the resource is unavailable over every week.
        {G::GRVoeu, true, PaireIndisponibilite, PaireIndisponibilite},
        {G::GRVoeu, true, cours | BitIndispo, cours | BitIndispo | PaireVoeu},
        // A removal clears the pen's pair only.
        {G::GRVoeu, false, PaireVoeu | BitIndispo, BitIndispo},
        {G::GRDisponibilite, false, cours | PaireIndisponibilite | BitVoeu, cours | BitVoeu},
    };
    for (const auto& c : cas) {
        const TPinceauRessources p{c.Genre, c.Ajout, nullptr, false};
        EXPECT_EQ(p.Appliquer(c.Avant, 0), c.Apres) << c.Avant;
    }
    // The word under the press decides the direction. A wish pen on an unavailable place finds no
    // wish there, so it adds; an unavailability pen on a place unavailable even for some weeks
    // removes.
    EXPECT_TRUE(TPinceauRessources::AjoutDepuis(G::GRVoeu, PaireIndisponibilite));
    EXPECT_FALSE(TPinceauRessources::AjoutDepuis(G::GRDisponibilite, BitIndispo));
}

// A mask needs a selection that agrees on one group: either rooms of the same group, or that group
// alone. Anything else must give no mask and group 0.
TEST(PinceauDisponibilites, ChoixDuMasqueDesSalles)
{
    // The values are, in order: number, protected, room, how many rooms it stands for, and the
    // number of its group, 0 for none.
    const TRessourceGrilleDispo salle1{21, false, true, 1, 20};
    const TRessourceGrilleDispo salle2{22, false, true, 1, 20};
    const TRessourceGrilleDispo autreGroupe{23, false, true, 1, 30};
    const TRessourceGrilleDispo groupe{20, false, true, 2, 0};
    const TRessourceGrilleDispo prof{5, false, false, 1, 0};
    const TRessourceGrilleDispo salleProtegee{23, true, true, 1, 30};
    // The second row shows that a protected room is left out of the choice: its group 30 would
    // otherwise clash with group 20 and cancel the mask, as the unprotected room of group 30 does
    // in the third row. A teacher among the rooms does not disturb the choice either.
    const struct
    {
        std::vector<TRessourceGrilleDispo> Selection;
        TypeMasqueSalles Type;
        uint32_t Groupe;
    } cas[] = {
        {{salle1, salle2, prof}, TypeMasqueSalles::GrilleDuGroupe, 20},
        {{salle1, salleProtegee}, TypeMasqueSalles::GrilleDuGroupe, 20},
        {{salle1, autreGroupe}, TypeMasqueSalles::Aucun, 0},
        {{groupe}, TypeMasqueSalles::SallesDuGroupe, 20},
        {{groupe, salle1}, TypeMasqueSalles::Aucun, 0},
        {{prof}, TypeMasqueSalles::Aucun, 0},
    };
    for (const auto& c : cas) {
        const TChoixMasque m = ChoisirMasque(c.Selection);
        EXPECT_EQ(m.Type, c.Type);
        EXPECT_EQ(m.Groupe, c.Groupe);
    }
}

// A write covers places of one day, so a rectangle running over several days in planning mode must
// be cut at each day's end, and locked weeks must drop out of every piece.
TEST(EcritureDisponibilites, UnAppelParJourEnPlanningSansLesSemainesVerrouillees)
{
    // Days down the side (8 places a day), weeks across: rows 5 to 18 span days 0 to 2,
    // columns 1 to 3 the 2nd to 4th displayed weeks (3, 4 and 6), week 4 locked.
    const TRectangleGrille r{{1, 5}, {3, 18}};
    // The 1 after the places per day is added to each day of the rectangle: its day 0 is written
    // as day 1.
    const auto ecritures = EcrituresEnPlanning(r, true, 8, 1, SemainesListe({1, 3, 4, 6, 9}), SemainesListe({4}));
    const TypeDomaine semaines = SemainesListe({3, 6});
    ASSERT_EQ(ecritures.size(), 3u);
    // Row 5 is place 5 of the first day, which ends at row 7. Rows 8 to 15 fill the next day,
    // places 0 to 7, and rows 16 to 18 are places 0 to 2 of the third. With the shift of one, the
    // days read 1, 2 and 3.
    EXPECT_EQ(ecritures[0], (TEcritureDisponibilite{semaines, 1, 1, 5, 7}));
    EXPECT_EQ(ecritures[1], (TEcritureDisponibilite{semaines, 2, 2, 0, 7}));
    EXPECT_EQ(ecritures[2], (TEcritureDisponibilite{semaines, 3, 3, 0, 2}));
    // Days across: the transpose.
    const auto transposees = EcrituresEnPlanning({{5, 1}, {6, 1}}, false, 8, 0, SemainesListe({1, 3}), {});
    // Columns 5 and 6 are two places of the same day, so one write is enough; row 1 is the second
    // displayed week, which is week 3 and not week 1.
    ASSERT_EQ(transposees.size(), 1u);
    EXPECT_EQ(transposees[0], (TEcritureDisponibilite{SemainesListe({3}), 0, 0, 5, 6}));
    // Every week locked: nothing to write.
    EXPECT_TRUE(EcrituresEnPlanning(r, true, 8, 0, SemainesListe({1, 3, 4, 6}), SemainesListe({3, 4, 6})).empty());
}

// The last of the three counts is that of the protected resources. A first count alone, with
// nothing refused, must give an empty text, which is what keeps the frame silent after a full
// success.
TEST(EcritureDisponibilites, MessagesApresLEcriture)
{
    EXPECT_TRUE(MessageEcritureRessources({5, 0, 0}, true, true).isEmpty());
    EXPECT_TRUE(MessageEcritureRessources({1, 1, 0}, true, true).contains(QStringLiteral("salle")));
    EXPECT_TRUE(MessageEcritureRessources({1, 1, 0}, true, false).contains(QStringLiteral("groupe")));
    // Two kinds of refusal at once share one message: the second sentence is joined to the first
    // by "De plus" and carries its own count, 3.
    const QString deux = MessageEcritureRessources({0, 2, 3}, false, true);
    EXPECT_TRUE(deux.contains(QStringLiteral("compatibles")));
    EXPECT_TRUE(deux.contains(QStringLiteral("De plus, Vous n'avez pas de droit d'accès sur 3 ressources protégées")))
        << deux.toStdString();
    EXPECT_TRUE(MessageEcritureRessources({0, 0, 1}, false, true).startsWith(QStringLiteral("Une ressource protégée")));
    EXPECT_TRUE(MessageEcritureCours(0).isEmpty());
    // The spaces around the digit make sure the count stands as a number of its own in the
    // sentence.
    EXPECT_TRUE(MessageEcritureCours(4).contains(QStringLiteral(" 4 ")));
}

// Opens the frame on a trial world inside a plain owner widget. Members are destroyed in reverse
// order: the owner goes first and takes the frame with it, while the world the frame refers to is
// still there.
class GrilleDisponibilites : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reference picture depends on glyph shapes, so Arial is drawn with a named
        // substitute. The substitution holds for the whole process.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        Monde = std::make_shared<test::TMondeGrilleDisponibilitesEssai>();
        // The usual selection is one unprotected teacher, number 7; a test that needs another
        // replaces it before calling Ouvrir.
        Monde->Selectionnees = {{7, false, false, 1, 0}};
        // The program's picture cache, as the program has it.
        EnregistrerGestionCacheImages();
    }
    // Runs before the members are destroyed, so a frame still held by the owner outlives the
    // picture cache for a moment.
    void TearDown() override { RetirerGestionCacheImages(); }
    // The frame takes the world as it stands at this call. A failed assertion in here leaves this
    // method only, and the calling test goes on.
    void Ouvrir()
    {
        Fiche = TImplFrameAffichage::Construire<TFicheAffichageDonneeGrilleOzM>(&Proprietaire, Monde.get());
        Proprietaire.resize(540, 400);
        Fiche->setGeometry(0, 0, 540, 400);
        Proprietaire.show();
        Fiche->show();
        // Cell rectangles are asked for right after this, so the window has to be on screen with
        // its layout settled.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Proprietaire));
    }
    // Aims at the centre of a cell, so the tests speak in columns and rows and do not depend on
    // cell sizes.
    void Souris(QEvent::Type AType, const TCoordonneeGrille& ACellule)
    {
        TCustomGrilleZoom& g = Fiche->Grille();
        QWidget& vue = *g.viewport();
        const QPointF point = g.CoordToRect(ACellule).center();
        // Follows Qt's convention: a move names no button of its own but reports the left one as
        // held, and a release names the left button while none is held any more.
        QMouseEvent e(AType, point, vue.mapToGlobal(point), AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        // Delivered at once and not queued, so the next line of a test can already check the
        // result.
        QCoreApplication::sendEvent(&vue, &e);
    }
    // A single move jumps straight to the end cell: the frame has to fill the whole rectangle
    // between the two corners, not just the cells the mouse passed over. Equal corners make a
    // click on one cell.
    void Glisser(const TCoordonneeGrille& ADe, const TCoordonneeGrille& AVers)
    {
        Souris(QEvent::MouseButtonPress, ADe);
        Souris(QEvent::MouseMove, AVers);
        Souris(QEvent::MouseButtonRelease, AVers);
    }
    // Goes through the real button so that the frame's own handler runs; the frame must be open.
    void Pinceau(G AGenre)
    {
        QTest::mouseClick(AGenre == G::GRVoeu ? &Fiche->BtnVoeux() : &Fiche->BtnIndisponibilites(), Qt::LeftButton);
    }

    // Collects the messages raised during the test, so that their number, type and text can be
    // checked.
    test::TEnregistreurMessages Messages;
    // The world outlives the frames made in the owner.
    std::shared_ptr<test::TMondeGrilleDisponibilitesEssai> Monde;
    QWidget Proprietaire;
    // A plain pointer: the owner deletes the frame, unless a test takes it over to open another
    // one, in which case it puts null back here.
    TFicheAffichageDonneeGrilleOzM* Fiche = nullptr;
};

// Covers the meeting of both pens: a wish stays hidden where the teacher is unavailable every
// week, shows where he is unavailable some weeks, and gives way to the unavailability pen.
TEST_F(GrilleDisponibilites, VoeuMasqueSurIndisponibleToutesSemainesEtIndisponibiliteSurVoeu)
{
    Monde->DefinirMot(7, 0, PaireIndisponibilite); // unavailable every week
    Monde->DefinirMot(7, 1, BitIndispo);           // unavailable some weeks
    Monde->DefinirMot(7, 10, 3 | PaireVoeu);       // a wish with courses, day 1 place 2
    Ouvrir();
    EXPECT_TRUE(Fiche->Active());
    EXPECT_EQ(Fiche->Titre().text(), QStringLiteral("DUPONT Jean - contraintes"));
    Pinceau(G::GRVoeu);
    EXPECT_EQ(Monde->PinceauUtilisateur, G::GRVoeu);
    EXPECT_EQ(Fiche->NumeroCurseur(), 23);
    // The drag runs upwards, from place 3 to place 0; the write expected below is nevertheless in
    // rising order, 0 to 3.
    Souris(QEvent::MouseButtonPress, {0, 3});
    Souris(QEvent::MouseMove, {0, 0});
    EXPECT_EQ(Fiche->MotAffiche(0, 0) & PaireVoeu, 0u);
    EXPECT_EQ(Fiche->MotAffiche(0, 1) & PaireVoeu, PaireVoeu);
    EXPECT_EQ(Fiche->MotAffiche(0, 3) & PaireVoeu, PaireVoeu);
    // Place 4 lies just outside the rectangle and must stay empty.
    EXPECT_EQ(Fiche->MotAffiche(0, 4), 0u);
    EXPECT_TRUE(Monde->Ecritures.empty()); // nothing written while the drag lasts
    Souris(QEvent::MouseButtonRelease, {0, 0});
    ASSERT_EQ(Monde->Ecritures.size(), 1u);
    EXPECT_TRUE(Monde->Ecritures[0].Ajout);
    EXPECT_EQ(Monde->Ecritures[0].Genre, G::GRVoeu);
    EXPECT_EQ(Monde->Ecritures[0].Ressources, std::vector<uint32_t>{7});
    // The masked place 0 is part of the write all the same: hiding a wish concerns the display,
    // and the rectangle goes out whole with the world's working weeks.
    EXPECT_EQ(Monde->Ecritures[0].Ecriture, (TEcritureDisponibilite{Monde->Traitement, 0, 0, 0, 3}));
    EXPECT_EQ(Monde->Actualisations, 1);

    Pinceau(G::GRDisponibilite);
    Souris(QEvent::MouseButtonPress, {1, 2});
    // The press alone already paints its cell. The wish is replaced while the 3 in the course bits
    // remains.
    EXPECT_EQ(Fiche->MotAffiche(1, 2), 3 | PaireIndisponibilite);
    Souris(QEvent::MouseButtonRelease, {1, 2});
    // Starting on a place already unavailable removes.
    Monde->DefinirMot(7, 10, 3 | PaireIndisponibilite);
    Glisser({1, 2}, {1, 2});
    EXPECT_FALSE(Monde->Ecritures.back().Ajout);
}

// Rooms are held back by their group when adding, and a group by its rooms when removing. Both
// halves drag over places 0 and 1, of which the mask lets one through.
TEST_F(GrilleDisponibilites, MasquesDesSallesEtDesGroupes)
{
    // Rooms of group 20: additions only where the group is unavailable.
    Monde->Selectionnees = {{21, false, true, 1, 20}, {22, false, true, 1, 20}};
    // A group's word is kept under its own number, here 20, like that of any other resource.
    Monde->DefinirMot(20, 0, BitIndispo);
    Ouvrir();
    // No pen has been picked: the checks count on the unavailability pen being the one the world
    // starts with.
    Souris(QEvent::MouseButtonPress, {0, 0});
    Souris(QEvent::MouseMove, {0, 1});
    EXPECT_EQ(Fiche->MotAffiche(0, 0) & BitIndispo, BitIndispo);
    EXPECT_EQ(Fiche->MotAffiche(0, 1) & BitIndispo, 0u);
    Souris(QEvent::MouseButtonRelease, {0, 1});
    EXPECT_EQ(Monde->Ecritures.back().Ressources, (std::vector<uint32_t>{21, 22}));

    // Group 20 (two rooms): removals only where none of its rooms is unavailable.
    Monde->Selectionnees = {{20, false, true, 2, 0}};
    Monde->Salles[20] = {21, 22};
    Monde->DefinirMot(20, 0, PaireIndisponibilite);
    Monde->DefinirMot(20, 1, PaireIndisponibilite);
    // One room out of two, and for some weeks only, is enough to block the removal at place 1.
    Monde->DefinirMot(22, 1, BitIndispo);
    // The frame is already open, so it has to read the new selection before the next press.
    Fiche->Actualiser();
    Souris(QEvent::MouseButtonPress, {0, 0});
    Souris(QEvent::MouseMove, {0, 1});
    // The press falls on an unavailable place and therefore removes: place 0 is cleared, while
    // place 1 keeps its bit because of room 22.
    EXPECT_EQ(Fiche->MotAffiche(0, 0) & BitIndispo, 0u);
    EXPECT_EQ(Fiche->MotAffiche(0, 1) & BitIndispo, BitIndispo);
    Souris(QEvent::MouseButtonRelease, {0, 1});
    EXPECT_FALSE(Monde->Ecritures.back().Ajout);
}

// Follows a planning drag from cells to writes, then the return to grid mode.
TEST_F(GrilleDisponibilites, PlanningUnAppelParJourSansSemaineVerrouillee)
{
    Monde->Planning = true;
    Monde->Verrouillees = SemainesListe({3});
    Monde->Affichage = SemainesListe({1, 2, 3, 4, 5});
    Ouvrir();
    EXPECT_EQ(Fiche->ChoixAffichage().currentIndex(), 1);
    TCustomGrilleZoom& g = Fiche->Grille();
    EXPECT_EQ(g.FonctionnementGrille(), TypeFonctionnementGrille::fg_PlanningHebdomadaire);
    // Five days of eight places down the side, and one column for each of the five displayed
    // weeks.
    EXPECT_EQ(g.RowCount(), 40);
    EXPECT_EQ(g.ColCount(), 5);
    // Weeks 2 to 4 (columns 1 to 3), from place 6 of day 0 to place 1 of day 1.
    Glisser({1, 6}, {3, 9});
    ASSERT_EQ(Monde->Ecritures.size(), 2u);
    // Rows 6 to 9 cross the end of day 0: places 6 and 7 there, then places 0 and 1 of day 1.
    // Columns 1 to 3 are weeks 2, 3 and 4, and the locked week 3 drops out.
    EXPECT_EQ(Monde->Ecritures[0].Ecriture, (TEcritureDisponibilite{SemainesListe({2, 4}), 0, 0, 6, 7}));
    EXPECT_EQ(Monde->Ecritures[1].Ecriture, (TEcritureDisponibilite{SemainesListe({2, 4}), 1, 1, 0, 1}));

    // Back to the grid: the user's setting follows.
    test::ChoisirDansLaListe(Fiche->ChoixAffichage(), 0);
    EXPECT_FALSE(Monde->Planning);
    EXPECT_EQ(g.ColCount(), 5);
    // The column count is 5 in both modes, weeks before and days now, so it is the fall from 40
    // rows to 8 that proves the new layout.
    EXPECT_EQ(g.RowCount(), 8);
}

TEST_F(GrilleDisponibilites, ConfigurationDuModeCourantPuisNouvelleDisposition)
{
    Monde->Planning = true;
    Monde->Affichage = SemainesListe({1, 2, 3, 4, 5});
    Ouvrir();
    ASSERT_TRUE(Fiche->BtnConfiguration().isVisible());
    TCustomGrilleZoom& g = Fiche->Grille();
    ASSERT_EQ(g.ColCount(), 5);
    // The user's display weeks change behind the frame; only a dialog that asks for it lays the
    // grid out again.
    Monde->Affichage = SemainesListe({1, 2, 3});
    Monde->ReponseConfiguration = false;
    QTest::mouseClick(&Fiche->BtnConfiguration(), Qt::LeftButton);
    // The dialog answered that nothing changed, so the old five weeks stay although the world now
    // has three.
    EXPECT_EQ(g.ColCount(), 5);
    Monde->ReponseConfiguration = true;
    QTest::mouseClick(&Fiche->BtnConfiguration(), Qt::LeftButton);
    EXPECT_EQ(g.ColCount(), 3);
    test::ChoisirDansLaListe(Fiche->ChoixAffichage(), 0);
    QTest::mouseClick(&Fiche->BtnConfiguration(), Qt::LeftButton);
    // The world notes the mode passed at each opening: twice planning, then grid.
    EXPECT_EQ(Monde->Configurations, (std::vector<bool>{true, true, false}));
}

// The date hint depends on a user setting that is read while the mouse moves, and a holiday adds
// its mark to the text.
TEST_F(GrilleDisponibilites, BulleDeLaDateEnPlanningSelonLeReglage)
{
    Monde->Planning = true;
    Monde->Affichage = SemainesListe({1, 2, 3});
    Ouvrir();
    QWidget& vue = *Fiche->Grille().viewport();
    // Column 1 is week 2, and row 9 is place 1 of the second day.
    Souris(QEvent::MouseMove, {1, 9});
    EXPECT_TRUE(vue.toolTip().isEmpty()) << "sans le réglage de l'utilisateur";

    // Changed with the frame open and without a refresh; the next move must take it into account.
    Monde->BulleDate = true;
    const TTempsJoursHoraires temps = Monde->Temps();
    // Week 2 (column 1), place 1 of the second day.
    const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres.IJourDansLaGrilleEnIJourOV(1),
                                                                     2, temps.PremiereDate);
    // The mouse has not left the cell of the first move, so the hint must be worked out again even
    // when the cell is the same.
    Souris(QEvent::MouseMove, {1, 9});
    const QString texte = FormatDateTime(QStringLiteral("dddd dd mmmm"), date, FormatSettingsFrancais());
    EXPECT_EQ(vue.toolTip(), texte);
    // Holidays are looked up by whole day number, hence the time of day cut off by the conversion.
    Monde->Feries.insert(int64_t(double(date)));
    Souris(QEvent::MouseMove, {1, 8});
    EXPECT_EQ(vue.toolTip(), texte + QStringLiteral(" (férié)"));

    // The title of the third column is week 3, with its dates.
    TCustomGrilleZoom& g = Fiche->Grille();
    // The column titles are a widget of their own. The centre of the cell is brought from the
    // viewport to the grid and then to the band, since each has its own origin.
    QWidget& bande = g.PanelColonnes();
    const QPointF point(g.CoordToRect({2, 0}).center().x() + g.viewport()->mapTo(&g, QPoint()).x()
                            - bande.mapTo(&g, QPoint()).x(),
                        bande.height() / 2.0);
    // A true hover, with no button held, unlike the moves sent by Souris.
    QMouseEvent survol(QEvent::MouseMove, point, bande.mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&bande, &survol);
    EXPECT_EQ(bande.toolTip(), QStringLiteral("Semaine 3"));
}

// One writable resource among protected ones is enough to allow the drag; the refusals are told
// afterwards, in a single message.
TEST_F(GrilleDisponibilites, RessourcesProtegeesSignaleesApresLEcriture)
{
    Monde->Selectionnees = {{7, false, false, 1, 0}, {8, true, false, 1, 0}, {9, true, false, 1, 0}};
    Monde->Reponse = {1, 0, 2};
    Ouvrir();
    // The display's refresh after the write reaches the frame from inside its release handler.
    Monde->SurActualisation = [this] { Fiche->Actualiser(); };
    // The refresh makes the frame read its selection again while its release handler is still
    // running; exactly one refresh and one message must come out of it.
    Glisser({2, 2}, {2, 3});
    EXPECT_EQ(Monde->Actualisations, 1);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Type, TOzMMsgDlgType::MDTInformation);
    EXPECT_TRUE(Messages.Messages[0].Message.contains(QStringLiteral(" 2 "))) << Messages.Messages[0].Message.toStdString();
    // Nothing refused: no message.
    Monde->Reponse = {1, 0, 0};
    Glisser({2, 2}, {2, 3});
    EXPECT_EQ(Messages.Messages.size(), 1);

    // Every selected resource protected: no drag.
    Monde->Selectionnees = {{8, true, false, 1, 0}};
    Fiche->Actualiser();
    // Earlier drags have left writes behind, so the count is compared instead of being expected to
    // be zero.
    const size_t avant = Monde->Ecritures.size();
    Glisser({2, 2}, {2, 3});
    EXPECT_EQ(Monde->Ecritures.size(), avant);
}

// Each pass leaves one single reason to refuse: first consultation with the right granted, then
// editing without the right.
TEST_F(GrilleDisponibilites, AucunGlissementEnConsultationNiSansDroit)
{
    for (const bool consultation : {true, false}) {
        Monde->Consultation = consultation;
        Monde->Droit = consultation;
        Ouvrir();
        EXPECT_FALSE(Fiche->Active());
        EXPECT_EQ(Fiche->NumeroCurseur(), 15);
        Glisser({0, 0}, {1, 1});
        EXPECT_TRUE(Monde->Ecritures.empty());
        EXPECT_EQ(Fiche->MotAffiche(0, 0), 0u);
        // The frame goes with its owner's other children before the next one is made.
        Possede<TFicheAffichageDonneeGrilleOzM> fini(Fiche);
        Fiche = nullptr;
    }
}

// With nothing selected the grid is hidden, not shown empty, and the title is blank.
TEST_F(GrilleDisponibilites, SansSelectionLeMessageSeul)
{
    Monde->Selectionnees.clear();
    Ouvrir();
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection().isVisible());
    EXPECT_FALSE(Fiche->Grille().isVisible());
    EXPECT_TRUE(Fiche->Titre().text().isEmpty());
}

TEST_F(GrilleDisponibilites, LeMessageSansSelectionSuitLaListe)
{
    Monde->Selectionnees.clear();
    // The courses row also needs the tab's own flag, since the kind of list and the tab are set
    // separately in the world.
    const struct
    {
        TypeGenreListe Genre;
        bool Cours;
        const char* Mot;
    } cas[] = {{TypeGenreListe::GL_Professeur, false, "enseignants"},
               {TypeGenreListe::GL_Classe, false, "classes"},
               {TypeGenreListe::GL_Groupe, false, "regroupements"},
               {TypeGenreListe::GL_Salle, false, "salles"},
               {TypeGenreListe::GL_Cours, true, "cours"}};
    for (const auto& c : cas) {
        Monde->Genre = c.Genre;
        Monde->Cours = c.Cours;
        Ouvrir();
        EXPECT_TRUE(Fiche->LabelMessageAucuneSelection().text().contains(QString::fromLatin1(c.Mot)))
            << c.Mot << ": " << Fiche->LabelMessageAucuneSelection().text().toStdString();
        Possede<TFicheAffichageDonneeGrilleOzM> fini(Fiche);
        Fiche = nullptr;
    }
}

// On the courses tab the pen sets places of the courses instead of words of a resource, and there
// is no choice of display.
TEST_F(GrilleDisponibilites, OngletCoursPlacesDuPinceau)
{
    Monde->Cours = true;
    Monde->NombreCours = 1;
    Ouvrir();
    // Asks whether the control itself was hidden, whatever the state of the windows above it.
    EXPECT_FALSE(Fiche->ChoixAffichage().isVisibleTo(Fiche));
    Glisser({1, 0}, {1, 2});
    // Day 1 starts at place 8, so a drag over its places 0 to 2 sets 8, 9 and 10 and leaves 11
    // alone.
    const auto& places = Monde->PlacesDesCours[G::GRDisponibilite];
    EXPECT_TRUE(places[8] && places[9] && places[10]);
    EXPECT_FALSE(places[11]);
    ASSERT_EQ(Monde->Ecritures.size(), 1u);
    EXPECT_EQ(Monde->Ecritures[0].Ecriture.PremierJour, 1u);
    EXPECT_EQ(Monde->Ecritures[0].Ecriture.PlaceFin, 2u);
    // Here the write spans 52 weeks, whereas the resource tabs send the world's working weeks.
    EXPECT_EQ(Monde->Ecritures[0].Ecriture.Semaines.NombreSemaines(), 52u);
}

// Where the one course of the courses tab lies, and where a teacher has a course, the cell shows
// the course sheet: its dark border 7 pixels left of the cell's centre, its white card at the
// centre; the other cells keep their fill.
TEST_F(GrilleDisponibilites, FicheDuCoursOuIlSePlaceEtOuLaRessourceEnAUn)
{
    struct Cas
    {
        const char* Nom;
        bool OngletCours;
    };
    for (const Cas& cas : {Cas{"onglet des cours", true}, Cas{"onglet des enseignants", false}}) {
        SCOPED_TRACE(cas.Nom);
        Monde->Cours = cas.OngletCours;
        Monde->NombreCours = 1;
        // Forty places are five days of eight; 9 and 10 are places 1 and 2 of day 1. The same two
        // places get a course in the teacher's words, so both passes expect the same picture.
        Monde->PlacesOccupees.assign(40, false);
        Monde->PlacesOccupees[9] = Monde->PlacesOccupees[10] = true;
        Monde->DefinirMot(7, 9, 1);
        Monde->DefinirMot(7, 10, 1);
        Ouvrir();
        TCustomGrilleZoom& g = Fiche->Grille();
        const QImage vue = g.viewport()->grab().toImage();
        // Two pixels tell a sheet from a plain fill: the centre must be pure white and the point
        // seven pixels to its left darker than mid-grey.
        auto avecFiche = [&](const TCoordonneeGrille& ACellule) {
            const QPoint c = g.CoordToRect(ACellule).center();
            return vue.pixelColor(c) == QColor(Qt::white) && qGray(vue.pixel(c - QPoint(7, 0))) < 128;
        };
        EXPECT_TRUE(avecFiche({1, 1}));
        EXPECT_TRUE(avecFiche({1, 2}));
        // The neighbour below and the same place of the day before are checked too, which would
        // catch a shifted or transposed drawing.
        EXPECT_FALSE(avecFiche({1, 3}));
        EXPECT_FALSE(avecFiche({0, 1}));
        Possede<TFicheAffichageDonneeGrilleOzM> fini(Fiche);
        Fiche = nullptr;
    }
}

TEST_F(GrilleDisponibilites, RegistreDesClassesDeCadres)
{
    TRegistreClassesCadres registre;
    TFicheAffichageDonneeGrilleOzM::Enregistrer(registre, [this] { return Monde.get(); });
    // The name is spelled out rather than taken from NomClasse, so a change of that constant shows
    // up here. The frame made belongs to the owner and Fiche stays null.
    QWidget* cadre = registre.Creer(QStringLiteral("TFicheAffichageDonneeGrilleOzM"), &Proprietaire);
    ASSERT_NE(cadre, nullptr);
    EXPECT_NE(dynamic_cast<TFicheAffichageDonneeGrilleOzM*>(cadre), nullptr);
}

TEST_F(GrilleDisponibilites, ImageDeReferenceDUnEnseignant)
{
    // A style that draws alike on every platform; it applies to the whole application and remains
    // set after this test.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The words cover each look of a cell. Here full unavailability: places 0 to 2 of day 0, then
    // 0 and 1 of day 1.
    for (uint32_t p : {0u, 1u, 2u, 8u, 9u})
        Monde->DefinirMot(7, p, PaireIndisponibilite);
    for (uint32_t p : {20u, 21u, 28u})
        Monde->DefinirMot(7, p, PaireVoeu);
    // Place 4 of day 1 mixes partial unavailability, a partial wish and one course; place 1 of day
    // 4 below has two courses and nothing else.
    Monde->DefinirMot(7, 12, BitIndispo | BitVoeu | 1);
    Monde->DefinirMot(7, 33, 2);
    // One week shown: the days are titled by their dates; every hour label on screen.
    Monde->Affichage = SemainesListe({2});
    // Nine labels for eight places: number 8 lies just past the last one.
    for (uint32_t p = 0; p <= 8; ++p)
        Monde->Visibles.insert(test::CleVisible(TypePositionPlage::H_Debut, p));
    Ouvrir();
    EXPECT_EQ(Fiche->Grille().PanelColonnes().Libelles.size(), 5);
    QImage image(Fiche->size(), QImage::Format_RGB32);
    Fiche->render(&image);
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("grille_disponibilites_enseignant")));
}

} // namespace
} // namespace orv
