/*
 * Drives the course extraction dialog through simulated clicks, drags and keystrokes and checks
 * what reaches the extraction. The fixture builds a small world of resources, a context that
 * refers to its criteria and state, and a spy standing in for the extraction, then opens the
 * dialog. The dialog writes into the shared criteria while the user works, so some tests read them
 * directly, while others press an action button and read the copy the spy kept. Message boxes are
 * answered by a recorder, and choices of resources by what a test puts in the world beforehand. A
 * test that changes the context or the world opens a fresh dialog when the change concerns what is
 * shown at opening.
 */
#include "screens/planning/jourshoraires/FicheExtractionCours.h"

#include "screens/planning/jourshoraires/ExtractionCoursSelonCriteres.h"
#include "screens/planning/jourshoraires/MondeExtractionCoursEssai.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/anciens/CadreLibelles.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "platform/rtl/Possede.h"
#include "presentation/affichage/AffichageSites.h"
#include "controls/testing/CasesItemsEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ModeExtraction.h"
#include "screens/testing/SourisGrilleEssai.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

namespace orv {
namespace {

// Keeps what the extraction was asked, criteria and mode included.
struct TAppelExtraction
{
    int32_t Mode = -1;
    bool LimiterAuxExtraits = false;
    // Held by value: the dialog goes on working on the one criteria object of the fixture, so a
    // reference would show its later state instead of what the extraction received.
    TCriteresExtractionCours Criteres;
};

struct TExtractionEspion : IExtractionCoursSelonCriteres
{
    void ExtraireCoursSelonCriteres(const TEtatExtraction& AEtat, TCriteresExtractionCours& ACriteres) override
    {
        // The braces fill TAppelExtraction in the order of its fields, so a field added or moved
        // there must be matched here. Nothing is extracted and the criteria are left as they came.
        Appels.push_back({AEtat.ModeExtraction, AEtat.LimiterAuxExtraits, ACriteres});
    }
    std::vector<TAppelExtraction> Appels;
};

class FicheExtraction : public ::testing::Test
{
protected:
    FicheExtraction()
    {
        // The context starts with null pointers for these two; they must be set before Ouvrir,
        // because the action buttons stay disabled without an extraction and the lists stay empty
        // without a world.
        Contexte.Extraction = &Extraction;
        Contexte.Monde = &Monde;
        using G = TypeGenreRubrique;
        // The numbers differ across all the lists below (5 and 6 for subjects, 11 and 12 for
        // teachers, 51 and 52 for sites), so a number found in the criteria tells which list it
        // came from. Keep that when adding entries.
        Monde.RessourcesParGenre[G::RubMatiere] = {{5, QStringLiteral("Maths"), QColor(Qt::green)}, {6, QStringLiteral("Latin"), {}}};
        Monde.RessourcesParGenre[G::RubProfesseur] = {{11, QStringLiteral("Durand"), {}}, {12, QStringLiteral("Martin"), {}}};
        Monde.RessourcesParGenre[G::RubSalle] = {{21, QStringLiteral("S101"), {}}};
        Monde.ListeTypologies = {{1, QStringLiteral("TP"), QColor(Qt::yellow)}, {2, QStringLiteral("TD"), {}}};
        Monde.ListeRegroupements = {{7, QStringLiteral("A"), {}}, {8, QStringLiteral("B"), {}}};
        // The last two texts are what the weighting list draws, here "3/2" and "1,500" for number
        // 4.
        Monde.ListePonderations = {{3, QStringLiteral("1"), {}, {}, QStringLiteral("1"), QStringLiteral("1,000")},
                                   {4, QStringLiteral("1,5"), {}, {}, QStringLiteral("3/2"), QStringLiteral("1,500")}};
        // The flag tells whether the copy may be named for an access: "dupont" is offered in that
        // list and "admin" is not, while both can be owners.
        Monde.Copies = {{31, QStringLiteral("admin"), false}, {32, QStringLiteral("dupont"), true}};
        Monde.SitesVisibles = true;
        Monde.ListeSites = {{51, QStringLiteral("Nord"), QColor(Qt::red)}, {52, QStringLiteral("Sud"), QColor(Qt::blue)}};
        Monde.ListeFamilles = {{QStringLiteral("Niveaux"), {{41, QStringLiteral("Licence"), {}}, {42, QStringLiteral("Master"), {}}}}};
        Contexte.DomaineAffichage = test::Intervalle(1, 10);
        // Records the weeks and does not touch the context, so a change seen in
        // Contexte.DomaineAffichage comes from the dialog's side and not from this callback.
        Contexte.ChangerDomaineAffichage = [this](const TypeDomaine& D) { NouvelAffichage = D; };
        Contexte.ApresExtraction = [this] { ++Actualisations; };
        Ouvrir();
    }

    // The ASSERT macros return from a void function and so cannot stand in the constructor itself.
    // A failure here leaves this function but not the calling test. Called again, it builds a new
    // dialog and lets go of the previous one, which gives blank boxes and lists over the same
    // criteria object.
    void Ouvrir()
    {
        Fiche = FairePossede<TFicheExtractionCours>(Contexte);
        Fiche->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fiche.get()));
    }

    // The cast is not checked at run time, so T must be the class of the named control or one of
    // its bases.
    template <class T> T& W(const char* ANom) { return static_cast<T&>(Fiche->Controle(ANom)); }
    void Cocher(const char* AListe, int ARang)
    {
        auto& liste = W<QListWidget>(AListe);
        test::CocherItem(liste, liste.model()->index(ARang, 0));
    }
    // A click in the middle of that row of a list on show, which makes it the selected row.
    static void CliquerLigne(QListWidget& AListe, int ARang)
    {
        ASSERT_TRUE(AListe.isVisible()) << test::NomEtCache(AListe);
        // Cut to the viewport, so that a row scrolled partly out of view is clicked on the part
        // that shows, and a row wholly out of view fails the next check instead of clicking
        // elsewhere.
        const QRect ligne = AListe.visualItemRect(AListe.item(ARang)) & AListe.viewport()->rect();
        ASSERT_FALSE(ligne.isEmpty()) << AListe.objectName().toStdString() << ": row " << ARang << " is not on show";
        QTest::mouseClick(AListe.viewport(), Qt::LeftButton, {}, ligne.center());
        QApplication::processEvents();
    }
    // QTest clicks the centre of a control when no point is given; the fixed point keeps the click
    // near the left edge whatever the width of the control.
    void Cliquer(const char* ANom) { QTest::mouseClick(&Fiche->CheckBox(ANom), Qt::LeftButton, {}, QPoint(5, 8)); }
    // A click on a resource list's heading (its tab shown first, as the user does).
    void Ajouter(const char* ATitre)
    {
        QWidget& titre = Fiche->Controle(ATitre);
        test::MontrerPagesDe(titre);
        QTest::mouseClick(&titre, Qt::LeftButton);
    }
    static QStringList Textes(const QListWidget& AListe)
    {
        QStringList r;
        for (int i = 0; i < AListe.count(); ++i)
            r << AListe.item(i)->text();
        return r;
    }
    // The criteria sheet's rubrics: the subjects' heading and every resource.
    static std::vector<std::pair<TypeGenreRubrique, uint32_t>> Rubriques(const TCriteresExtractionCours& ACriteres)
    {
        // A rubric with resource number 0 is a heading. Those of other kinds are dropped to keep
        // the expected lists short, so a sheet without resources gives the single pair
        // {RubMatiere, 0}.
        std::vector<std::pair<TypeGenreRubrique, uint32_t>> r;
        for (const TRubriqueCritere& c : ACriteres.Fiche.Rubriques)
            if (c.NumeroRessource != 0 || c.Genre == TypeGenreRubrique::RubMatiere)
                r.emplace_back(c.Genre, c.NumeroRessource);
        return r;
    }
    void Bouton(const char* ANom) { QTest::mouseClick(&Fiche->Bouton(ANom), Qt::LeftButton); }
    void Souris(QEvent::Type AType, const TCoordonneeGrille& ACellule)
    {
        test::SourisSurCellule(Fiche->GrilleExtraction(), AType, ACellule);
    }
    // Plays a whole drag, with one move for each cell of AVers. Cells are {column, row}, that is
    // day then place of the day. An empty AVers makes a plain click on ADe.
    void Glisser(const TCoordonneeGrille& ADe, std::initializer_list<TCoordonneeGrille> AVers)
    {
        Souris(QEvent::MouseButtonPress, ADe);
        for (const TCoordonneeGrille& c : AVers)
            Souris(QEvent::MouseMove, c);
        // The release falls on the last cell reached, or on the starting cell when there was no
        // move; initializer_list has no back(), hence the pointer arithmetic.
        Souris(QEvent::MouseButtonRelease, AVers.size() ? *(AVers.end() - 1) : ADe);
    }
    // The chosen places, as numbers (8 places a day).
    std::vector<uint32_t> Choisies() const
    {
        // Read from the criteria sheet and not from the grid, which shows that a drag is stored at
        // once, before any button is pressed. Each element of the set holds 32 places, and a place
        // is day * 8 + row: cell {1, 2} gives 10.
        std::vector<uint32_t> r;
        const TypeOccupation& plages = Criteres.Fiche.DisponibilitesFiche;
        for (uint32_t p = 0; p < plages.size() * 32; ++p)
            if (TMethodesBitSet::BitIsIncluded(plages, uint16_t(p)))
                r.push_back(p);
        return r;
    }

    // Members are destroyed in reverse order, so the dialog, declared last, goes before the
    // context, world, criteria and recorder it may still use. Keep Fiche at the end.
    test::TEnregistreurMessages Messages;
    TCriteresExtractionCours Criteres;
    TEtatExtraction Etat;
    TExtractionEspion Extraction;
    test::TMondeExtractionCoursEssai Monde;
    // Binds references to Criteres and Etat, which are therefore declared above it. The two
    // callbacks for calendars are not listed and keep their empty defaults.
    TContexteFicheExtractionCours Contexte{test::TempsEssai(8, 4), Criteres, Etat, nullptr, {}, {}, {}, {}, nullptr};
    // Empty as long as the dialog has not asked to change the display weeks, which tells "not
    // called" apart from a call with some domain.
    std::optional<TypeDomaine> NouvelAffichage;
    int Actualisations = 0;
    Possede<TFicheExtractionCours> Fiche;
};

TEST_F(FicheExtraction, SansCritereUnGroupeVeutDireToutes)
{
    // Leftovers of an earlier use of the criteria do not survive the boxes.
    Criteres.AvecPlaces = false;
    // Set after the fixture opened the dialog, so these values are overwritten by the press of the
    // button and not by the opening.
    Criteres.FixeMobiles = false;
    Etat.ModeExtraction = cModeExtractionEnlever;
    Bouton("BtnExtraire");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    // The mode comes from the button pressed, so the removal mode left in Etat just above must not
    // come through.
    EXPECT_EQ(Extraction.Appels[0].Mode, cModeExtractionRemplacer);
    const TCriteresExtractionCours& c = Extraction.Appels[0].Criteres;
    for (bool b : {c.AvecVerrouilles, c.AvecPlaces, c.AvecNonPlaces, c.AvecNonPlacables, c.AvecEnEchec,
                   c.AvecFractionnes, c.AvecNonFractionnes, c.SansFiltrePlacement, c.FixeNonMobiles, c.FixeMobiles,
                   c.VariableDetermines, c.VariableMobiles, c.VariableCumulables})
        EXPECT_TRUE(b);
    // Nobody touched the week editor, so the period is still the display weeks. It does not go
    // beyond them, which is why no question is recorded below.
    EXPECT_EQ(c.DomaineExtraction, test::Intervalle(1, 10));
    EXPECT_FALSE(Messages.Messages.size());
    EXPECT_EQ(Actualisations, 1);
    EXPECT_FALSE(Fiche->isVisible());
}

TEST_F(FicheExtraction, ChaqueActionAtteintLExtractionAvecSesCriteres)
{
    const struct
    {
        const char* Bouton;
        int32_t Mode;
    } cas[] = {{"BtnExtraire", cModeExtractionRemplacer},
               {"BtnAjouter", cModeExtractionAjouter},
               {"BtnEnlever", cModeExtractionEnlever}};
    for (const auto& a : cas) {
        Extraction.Appels.clear();
        // A click toggles a box, so each round needs a dialog with blank boxes; on the previous
        // one the same clicks would untick them.
        Ouvrir();
        Cliquer("CheckBoxNonPlaces");
        Cliquer("CheckBoxNonFractionnes");
        Cliquer("CheckBoxVariableCumulables");
        // This control is a check box in spite of its prefix, which is why it goes through Cliquer
        // and not Bouton. Ticking it is what sets LimiterAuxExtraits.
        Cliquer("BtnDepuisListeCrs");
        test::TaperDansLeCompteur(static_cast<QSpinBox&>(Fiche->Controle("EditAuMoinsUnProf")), 2);
        // One ticked child out of three leaves the parent box grey.
        EXPECT_EQ(Fiche->CheckBox("CheckBoxVariable").State(), TCheckBoxState::cbGrayed);
        Bouton(a.Bouton);
        ASSERT_EQ(Extraction.Appels.size(), 1u) << a.Bouton;
        EXPECT_EQ(Extraction.Appels[0].Mode, a.Mode);
        EXPECT_TRUE(Extraction.Appels[0].LimiterAuxExtraits);
        const TCriteresExtractionCours& c = Extraction.Appels[0].Criteres;
        EXPECT_TRUE(c.AvecNonPlaces);
        // As soon as one box of a group is ticked, the others count as refused. With none ticked
        // they would all be true, as the test above shows.
        EXPECT_FALSE(c.AvecPlaces || c.AvecVerrouilles || c.AvecEnEchec || c.AvecNonPlacables);
        EXPECT_TRUE(c.AvecNonFractionnes);
        EXPECT_FALSE(c.AvecFractionnes);
        // Ticking a placement property turns the filter on; this flag is true when no such
        // property is chosen.
        EXPECT_FALSE(c.SansFiltrePlacement);
        EXPECT_TRUE(c.VariableCumulables);
        EXPECT_FALSE(c.VariableMobiles || c.VariableDetermines || c.FixeMobiles || c.FixeNonMobiles);
        EXPECT_EQ(c.NombreMinProfesseurs, 2u);
        // The buttons go off once an action has run: "BtnAjouter" is disabled whichever of the
        // three was pressed.
        EXPECT_FALSE(Fiche->Bouton("BtnAjouter").isEnabled());
    }
    // Without an extraction to run, the actions stay off.
    Contexte.Extraction = nullptr;
    Ouvrir();
    EXPECT_FALSE(Fiche->Bouton("BtnExtraire").isEnabled());
    EXPECT_FALSE(Fiche->Bouton("BtnEnlever").isEnabled());
    EXPECT_TRUE(Fiche->Bouton("BtnAnnuler").isEnabled());
    // Put back so that the empty call list below is due to cancelling and not to the lack of an
    // extraction.
    Contexte.Extraction = &Extraction;
    // Cancelling reaches nothing.
    Extraction.Appels.clear();
    Ouvrir();
    Bouton("BtnAnnuler");
    EXPECT_TRUE(Extraction.Appels.empty());
    EXPECT_FALSE(Fiche->isVisible());
}

// Follows the parent box through its three states. Clicking the parent ticks both children; then
// unticking one child makes it grey and unticking the second leaves it unchecked.
TEST_F(FicheExtraction, CasesParentsDesProprietesDePlacement)
{
    TSXSkinCheckBox& fixe = Fiche->CheckBox("CheckBoxFixe");
    Cliquer("CheckBoxFixe"); // grey without any child: checked, with both children
    EXPECT_EQ(fixe.State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxFixeMobiles").Checked());
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxFixeDetermines").Checked());
    Cliquer("CheckBoxFixeMobiles");
    EXPECT_EQ(fixe.State(), TCheckBoxState::cbGrayed);
    Cliquer("CheckBoxFixeDetermines");
    EXPECT_EQ(fixe.State(), TCheckBoxState::cbUnchecked);
    // The two parents are independent: the clicks on the fixed group have not reached the variable
    // one.
    EXPECT_FALSE(Fiche->CheckBox("CheckBoxVariableMobiles").Checked());
}

TEST_F(FicheExtraction, GlisserAjouteRetireEtRestaure)
{
    // With no place chosen there is no range for a course to lie within or overlap, so the choice
    // between the two is disabled until the first drag.
    EXPECT_FALSE(Fiche->RBDansPlage().isEnabled());
    // From a free place: the rectangle of columns 1..2 and rows 2..3 is added.
    Glisser({1, 2}, {{2, 2}, {2, 3}});
    // Place numbers are column * 8 + row: column 1 gives 8 + 2 and 8 + 3, column 2 gives 16 + 2
    // and 16 + 3.
    EXPECT_EQ(Choisies(), (std::vector<uint32_t>{10, 11, 18, 19}));
    EXPECT_TRUE(Fiche->RBDansPlage().isEnabled());
    EXPECT_TRUE(Fiche->RBChevauchantPlage().isEnabled());
    // Drawing brought back the placed and locked states.
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxPlaces").Checked());
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxVerouilles").Checked());

    // From a chosen place the drag removes; moving back shrinks the rectangle and restores.
    Souris(QEvent::MouseButtonPress, {2, 2});
    Souris(QEvent::MouseMove, {1, 3});
    EXPECT_TRUE(Choisies().empty());
    Souris(QEvent::MouseMove, {2, 3});
    EXPECT_EQ(Choisies(), (std::vector<uint32_t>{10, 11}));
    Souris(QEvent::MouseButtonRelease, {2, 3});

    QTest::mouseClick(&Fiche->RBDansPlage(), Qt::LeftButton, {}, QPoint(5, 8));
    Bouton("BtnAjouter");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    EXPECT_TRUE(Extraction.Appels[0].Criteres.EntierementDansPlage);
    // The remaining places 10 and 11 travel with the criteria; choosing the radio button has not
    // cleared them.
    EXPECT_FALSE(TMethodesBitSet::IsEmpty(Extraction.Appels[0].Criteres.Fiche.DisponibilitesFiche));
}

// Chosen places hold as long as the placed or the locked state is ticked. Losing both empties
// them, and drawing again ticks both, so places are not left chosen with neither state.
TEST_F(FicheExtraction, DecocherPlacesEtVerrouillesVideLesPlages)
{
    Glisser({0, 0}, {{0, 1}});
    ASSERT_EQ(Choisies().size(), 2u);
    Cliquer("CheckBoxPlaces");
    EXPECT_EQ(Choisies().size(), 2u); // "Verrouillés" still holds them
    Cliquer("CheckBoxVerouilles");
    EXPECT_TRUE(Choisies().empty());
    // A click without any move chooses a single place: 3 * 8 + 5 = 29.
    Glisser({3, 5}, {});
    EXPECT_EQ(Choisies(), std::vector<uint32_t>{29});
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxPlaces").Checked());
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxVerouilles").Checked());
}

TEST_F(FicheExtraction, LEditeurDeSemainesMontreLesSemainesAffichees)
{
    auto& editeur = static_cast<TSXSkinObjetDomaine&>(Fiche->Controle("DomaineExtraction"));
    EXPECT_EQ(editeur.DonnerDomaine(1).Domaine(), test::Intervalle(1, 10));
    // One week chosen: the days of the range grid are titled by their dates.
    Fiche->SetDomaineExtraction(test::Intervalle(2, 2));
    EXPECT_EQ(editeur.DonnerDomaine(1).Domaine(), test::Intervalle(2, 2));
    // The first week begins on 2 September 2024, so column 0, the first day of week 2, is the 9th.
    EXPECT_TRUE(Fiche->GrilleExtraction().PanelColonnes().Libelles.value(0).contains(QStringLiteral("09")));
}

TEST_F(FicheExtraction, PeriodeHorsAffichageConfirmeeOuNon)
{
    for (const bool oui : {false, true}) {
        Extraction.Appels.clear();
        Messages.Messages.clear();
        NouvelAffichage.reset();
        // Answering yes leaves weeks 1 to 12 in the context. Those already cover 8 to 12 and would
        // raise no question, so each round starts again from 1 to 10.
        Contexte.DomaineAffichage = test::Intervalle(1, 10);
        Ouvrir();
        // Must come after Ouvrir, since each showing sets the period back to the display weeks.
        // Weeks 11 and 12 are the ones outside.
        Fiche->SetDomaineExtraction(test::Intervalle(8, 12));
        // Set before the click, because the question is put and answered while the click is being
        // handled.
        Messages.Reponse = [oui](const test::TMessageEnregistre&) { return oui ? mrYes : mrNo; };
        Bouton("BtnExtraire");
        ASSERT_EQ(Messages.Messages.size(), 1);
        EXPECT_EQ(Messages.Messages[0].Type, TOzMMsgDlgType::MDTConfirmation);
        // Declining still extracts, the display weeks unchanged.
        ASSERT_EQ(Extraction.Appels.size(), 1u) << oui;
        EXPECT_EQ(Extraction.Appels[0].Criteres.DomaineExtraction, test::Intervalle(8, 12));
        EXPECT_EQ(NouvelAffichage.has_value(), oui);
        // The widened weeks are the union of both periods: 1 to 10 with 8 to 12 gives 1 to 12, not
        // just the weeks of the extraction.
        EXPECT_EQ(Contexte.DomaineAffichage, oui ? test::Intervalle(1, 12) : test::Intervalle(1, 10));
    }
}

TEST_F(FicheExtraction, LesListesEtLesChoixRemplissentLesCriteres)
{
    // A course type shows its colour's swatch before its name.
    EXPECT_EQ(W<QListWidget>("ListeTypologie").item(0)->data(Qt::DecorationRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_FALSE(W<QListWidget>("ListeTypologie").item(1)->data(Qt::DecorationRole).isValid());
    // This list has no special row, so row 1 is the second typology, number 2. The next lists do
    // begin with special rows: row 2 of the groupings is "B", number 8, and row 3 of the sites is
    // "Sud", number 52.
    Cocher("ListeTypologie", 1);
    Cocher("ListeRegroupementCours", 0); // the courses without grouping
    Cocher("ListeRegroupementCours", 2);
    Cocher("ListeSite", 1);              // sites that disagree
    Cocher("ListeSite", 3);
    // Row 0 of these choices is blank and means no criterion. Row 3 is thus a duration of three
    // places, and row 2 of the weightings is the second one, number 4.
    test::ChoisirDansLaListe(W<QComboBox>("ComboBoxDuree"), 3);
    test::ChoisirDansLaListe(W<QComboBox>("ComboBoxPonderation"), 2);
    test::ChoisirDansLaListe(W<QComboBox>("ComboBoxProprietaire"), 1);
    test::ChoisirDansLaListe(W<QComboBox>("ComboBoxAcces"), 1);
    auto& rubriques = W<QTreeWidget>("ChoixRubriquesTreeControl");
    // The tree has families at the top and their members below: child 1 of "Niveaux" is "Master",
    // number 42.
    test::CocherItem(rubriques, rubriques.model()->index(1, 0, rubriques.model()->index(0, 0)));
    QTest::mouseClick(&Fiche->Controle("rbToutesLesRubriques"), Qt::LeftButton, {}, QPoint(5, 8));
    Bouton("BtnExtraire");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    const TCriteresExtractionCours& c = Extraction.Appels[0].Criteres;
    EXPECT_TRUE(c.AvecTypologies);
    EXPECT_EQ(c.TypologiesChoisies, (std::set<uint32_t>{2}));
    EXPECT_TRUE(c.AvecRegroupements);
    // The row for courses without grouping is stored as number 0 among the chosen ones.
    EXPECT_EQ(c.RegroupementsChoisis, (std::set<uint32_t>{0, 8}));
    EXPECT_TRUE(c.Sites.GetSansSiteExtraction());
    // The special row raises the flag checked above and is not counted as a site, so two ticked
    // rows give a count of one.
    EXPECT_EQ(c.Sites.NombreSitesExtraction(), 1u);
    EXPECT_TRUE(c.Sites.SiteExtractionChoisi(52));
    EXPECT_TRUE(c.AvecDuree);
    EXPECT_EQ(c.Fiche.DureeDesCours, 3);
    EXPECT_TRUE(c.AvecPonderation);
    EXPECT_EQ(c.NumeroPonderation, 4u);
    EXPECT_EQ(c.NomProprietaire, QStringLiteral("admin"));
    // Only the copies an access may name are offered for it.
    EXPECT_EQ(W<QComboBox>("ComboBoxAcces").count(), 2);
    EXPECT_EQ(c.UtilisateurAcces, 32u);
    EXPECT_TRUE(c.AvecFamilles);
    EXPECT_EQ(c.SousFamillesChoisies, (std::set<uint32_t>{42}));
    EXPECT_FALSE(c.AuMoinsUneSousFamille);

    // A new showing starts from empty lists and blank choices.
    Extraction.Appels.clear();
    Ouvrir();
    Bouton("BtnExtraire");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    const TCriteresExtractionCours& d = Extraction.Appels[0].Criteres;
    EXPECT_FALSE(d.AvecTypologies || d.AvecRegroupements || d.AvecDuree || d.AvecPonderation || d.AvecFamilles);
    EXPECT_TRUE(d.NomProprietaire.isEmpty());
    EXPECT_EQ(d.UtilisateurAcces, 0u);
    EXPECT_EQ(d.Sites.NombreSitesExtraction(), 0u);
    EXPECT_FALSE(d.Sites.GetSansSiteExtraction());
}

TEST_F(FicheExtraction, RessourcesToutesOuAuMoinsUne)
{
    using G = TypeGenreRubrique;
    // What the test world answers when a heading asks it for resources of that kind; nothing is
    // added until the heading is clicked.
    Monde.Choix[G::RubMatiere] = {5};
    Monde.Choix[G::RubProfesseur] = {12};
    Monde.Choix[G::RubSalle] = {21};
    auto& toutes = W<TSXSkinRadioButton>("BtnRadioToutesLesRessources");
    EXPECT_FALSE(toutes.isEnabled());
    Ajouter("TitreListeMatieres");
    Ajouter("TitreListeEnseignants");
    // Subjects do not count: one resource leaves nothing to choose.
    EXPECT_FALSE(toutes.isEnabled());
    Ajouter("TitreListeSalles");
    // The teacher and the room make two resources that count, so all of them or at least one of
    // them now means something different.
    EXPECT_TRUE(toutes.isEnabled());
    QTest::mouseClick(&toutes, Qt::LeftButton, {}, QPoint(5, 8));
    Bouton("BtnExtraire");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    const TCriteresExtractionCours& c = Extraction.Appels[0].Criteres;
    EXPECT_TRUE(c.ToutesLesRessources);
    // A heading per kind, then the chosen resources of that kind.
    EXPECT_EQ(Rubriques(c), (std::vector<std::pair<G, uint32_t>>{{G::RubMatiere, 0}, {G::RubMatiere, 5},
                                                                  {G::RubProfesseur, 12}, {G::RubSalle, 21}}));
    // Three chosen resources and seven headings; Rubriques above leaves out the headings other
    // than that of the subjects.
    EXPECT_EQ(c.Fiche.Rubriques.size(), 10u);
}

// The lists show only the resources of the criteria sheet: the heading asks the selection
// dialog of its kind for more (a resource already there is not added twice, a dialog left
// without a choice adds nothing), Delete takes the selected one off the sheet.
TEST_F(FicheExtraction, LesListesNeMontrentQueLesRessourcesDeLaFicheDeCriteres)
{
    using G = TypeGenreRubrique;
    auto& enseignants = W<QListWidget>("ListeEnseignants");
    EXPECT_EQ(enseignants.count(), 0);
    EXPECT_FALSE(W<QToolButton>("TitreListeEnseignants").icon().isNull());
    Ajouter("TitreListeEnseignants");
    // The request was made although no answer was prepared. It names the kind and the heading
    // clicked, and the empty answer leaves the list as it was.
    ASSERT_EQ(Monde.ChoixDemandes.size(), 1u);
    EXPECT_EQ(Monde.ChoixDemandes[0].first, G::RubProfesseur);
    EXPECT_EQ(Monde.ChoixDemandes[0].second, &Fiche->Controle("TitreListeEnseignants"));
    EXPECT_EQ(enseignants.count(), 0);

    // The order of the choice is kept, "Martin" before "Durand", rather than sorted by number or
    // name. Asking for 11 once more must change nothing.
    Monde.Choix[G::RubProfesseur] = {12, 11};
    Ajouter("TitreListeEnseignants");
    Monde.Choix[G::RubProfesseur] = {11};
    Ajouter("TitreListeEnseignants");
    EXPECT_EQ(Textes(enseignants), (QStringList{QStringLiteral("Martin"), QStringLiteral("Durand")}));
    EXPECT_EQ(Rubriques(Criteres), (std::vector<std::pair<G, uint32_t>>{{G::RubMatiere, 0}, {G::RubProfesseur, 12},
                                                                         {G::RubProfesseur, 11}}));

    // Delete with no line selected does nothing; on "Martin" it takes Martin off.
    enseignants.setFocus();
    QTest::keyClick(&enseignants, Qt::Key_Delete);
    EXPECT_EQ(enseignants.count(), 2);
    CliquerLigne(enseignants, 0);
    QTest::keyClick(&enseignants, Qt::Key_Delete);
    EXPECT_EQ(Textes(enseignants), QStringList{QStringLiteral("Durand")});
    EXPECT_EQ(Rubriques(Criteres), (std::vector<std::pair<G, uint32_t>>{{G::RubMatiere, 0}, {G::RubProfesseur, 11}}));

    // The selected rubric stays selected when another list grows.
    CliquerLigne(enseignants, 0);
    Monde.Choix[G::RubSalle] = {21};
    Ajouter("TitreListeSalles");
    ASSERT_NE(enseignants.currentItem(), nullptr);
    EXPECT_TRUE(enseignants.currentItem()->isSelected());
    EXPECT_EQ(W<QListWidget>("ListeSalles").item(0)->text(), QStringLiteral("S101"));

    // The next showing starts with an empty criteria sheet.
    Fiche->hide();
    Fiche->show();
    EXPECT_EQ(enseignants.count(), 0);
    EXPECT_EQ(Rubriques(Criteres), (std::vector<std::pair<G, uint32_t>>{{G::RubMatiere, 0}}));
}

// A name typed into a resource list: after the last line it starts the choice of the resources
// to add from that name, on a selected line the choice of the one resource that replaces it;
// Escape gives the name up.
TEST_F(FicheExtraction, UnNomTapeDansUneListeChoisitSesRessources)
{
    using G = TypeGenreRubrique;
    auto& enseignants = W<QListWidget>("ListeEnseignants");
    // The teachers' list is on the second tab; it has to be on show to take the keyboard focus.
    test::CliquerOnglet(W<QTabWidget>("MultiListesExtraction"), 1);
    enseignants.setFocus();
    // Types as a user does: the first letter goes to the list, which must open an editor over the
    // line, and the rest goes to that editor. Returns false when no editor appeared. The text
    // received later includes the first letter, so the key that opens the editor is not lost.
    const auto taper = [&](const QString& ASuite, bool AValider = true) {
        QTest::keyClicks(&enseignants, ASuite.left(1));
        auto* editeur = enseignants.viewport()->findChild<QLineEdit*>(QStringLiteral("SaisieLigne"));
        if (editeur == nullptr || !editeur->isVisible())
            return false;
        QTest::keyClicks(editeur, ASuite.mid(1));
        QTest::keyClick(editeur, AValider ? Qt::Key_Return : Qt::Key_Escape);
        return true;
    };

    Monde.Choix[G::RubProfesseur] = {11};
    ASSERT_TRUE(taper(QStringLiteral("Du")));
    ASSERT_EQ(Monde.SaisiesDemandees.size(), 1u);
    EXPECT_EQ(Monde.SaisiesDemandees[0].Genre, G::RubProfesseur);
    EXPECT_EQ(Monde.SaisiesDemandees[0].Texte, QStringLiteral("Du"));
    // With no line selected, several resources may be added; on a selected line the request is for
    // a single one, as checked further down.
    EXPECT_FALSE(Monde.SaisiesDemandees[0].UneSeule);
    EXPECT_EQ(Monde.SaisiesDemandees[0].Controle, &enseignants);
    EXPECT_EQ(Textes(enseignants), QStringList{QStringLiteral("Durand")});

    // On the selected line "Durand": Martin takes its place and stays selected.
    CliquerLigne(enseignants, 0);
    Monde.Choix[G::RubProfesseur] = {12};
    ASSERT_TRUE(taper(QStringLiteral("Mar")));
    ASSERT_EQ(Monde.SaisiesDemandees.size(), 2u);
    EXPECT_EQ(Monde.SaisiesDemandees[1].Texte, QStringLiteral("Mar"));
    EXPECT_TRUE(Monde.SaisiesDemandees[1].UneSeule);
    EXPECT_EQ(Textes(enseignants), QStringList{QStringLiteral("Martin")});
    ASSERT_NE(enseignants.currentItem(), nullptr);
    EXPECT_TRUE(enseignants.currentItem()->isSelected());
    // The replacement reaches the criteria sheet too: 12 stands where 11 was, not next to it.
    EXPECT_EQ(Rubriques(Criteres), (std::vector<std::pair<G, uint32_t>>{{G::RubMatiere, 0}, {G::RubProfesseur, 12}}));

    // A choice left empty, a name given up and a key with Ctrl change nothing.
    Monde.Choix.erase(G::RubProfesseur);
    enseignants.clearSelection();
    ASSERT_TRUE(taper(QStringLiteral("Zo")));
    EXPECT_EQ(Monde.SaisiesDemandees.size(), 3u);
    ASSERT_TRUE(taper(QStringLiteral("Du"), false));
    QTest::keyClick(&enseignants, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A opens no editor, and the one given up with Escape is gone from the viewport. The
    // request count stays at 3, so neither of them asked for a choice.
    EXPECT_EQ(enseignants.viewport()->findChild<QLineEdit*>(QStringLiteral("SaisieLigne")), nullptr);
    EXPECT_EQ(Monde.SaisiesDemandees.size(), 3u);
    EXPECT_EQ(Textes(enseignants), QStringList{QStringLiteral("Martin")});

    // The subjects' list types a subject's name the same way.
    Monde.Choix[G::RubMatiere] = {5};
    test::CliquerOnglet(W<QTabWidget>("MultiListesExtraction"), 0);
    auto& matieres = W<QListWidget>("ListeMatieres");
    matieres.setFocus();
    QTest::keyClicks(&matieres, QStringLiteral("m"));
    auto* editeur = matieres.viewport()->findChild<QLineEdit*>(QStringLiteral("SaisieLigne"));
    ASSERT_NE(editeur, nullptr);
    QTest::keyClick(editeur, Qt::Key_Return);
    EXPECT_EQ(Monde.SaisiesDemandees.back().Genre, G::RubMatiere);
    EXPECT_EQ(Textes(matieres), QStringList{QStringLiteral("Maths")});
}

// A room with a site shows the site's colour as a triangle before its name; a room without one
// is drawn as any line, its name from the left.
TEST_F(FicheExtraction, UneSalleAvecSiteMontreLeTriangleDeSaCouleur)
{
    using G = TypeGenreRubrique;
    const QColor vert(0, 160, 0);
    // The fourth value is the colour of the room's site; the empty one stands for a room without a
    // site.
    Monde.RessourcesParGenre[G::RubSalle] = {{21, QStringLiteral("S101"), {}, vert}, {22, QStringLiteral("S202"), {}, {}}};
    Ouvrir();
    Monde.Choix[G::RubSalle] = {21, 22};
    Ajouter("TitreListeSalles");
    auto& salles = W<QListWidget>("ListeSalles");
    ASSERT_EQ(Textes(salles), (QStringList{QStringLiteral("S101"), QStringLiteral("S202")}));
    // The list lays its lines out once the events run.
    QCoreApplication::processEvents();
    const QImage image = salles.viewport()->grab().toImage();
    const auto couleurs = [&](int ALigne) {
        const QRect r = salles.visualItemRect(salles.item(ALigne));
        // The position comes from the layout function of the display code, with the item's own
        // font and text, so the test needs no fixed pixel positions.
        const TypeDispositionTriangle d =
            DispositionSiteAvecTriangle(QFontMetrics(salles.item(ALigne)->font()), r, true, true, salles.item(ALigne)->text());
        const QPoint centre = d.Triangle.boundingRect().center() + QPoint(0, 1);
        // The layout is in logical pixels and the grabbed image in device pixels: at a ratio of 2
        // the point (10, 8) is pixel (20, 16).
        return std::make_pair(d.AvecTriangle, image.pixelColor(centre * image.devicePixelRatio()));
    };
    const auto [avecTriangle, dansLeTriangle] = couleurs(0);
    ASSERT_TRUE(avecTriangle);
    EXPECT_EQ(dansLeTriangle, vert);
    // Samples the second line where a triangle would stand if that room had a site.
    EXPECT_NE(couleurs(1).second, vert);
    EXPECT_TRUE(salles.item(0)->font().bold());
}

TEST_F(FicheExtraction, SansCouleursDeSitesNiFamillesLeursListesDisparaissent)
{
    // isHidden tells whether the panel itself was hidden; isVisible would also be false for a
    // panel on a tab that is not on show.
    EXPECT_FALSE(Fiche->Controle("PanelFenetreSite").isHidden());
    EXPECT_FALSE(Fiche->Controle("PanelFenetreFamille").isHidden());
    Monde.SitesVisibles = false;
    Monde.ListeFamilles.clear();
    Ouvrir();
    EXPECT_TRUE(Fiche->Controle("PanelFenetreSite").isHidden());
    EXPECT_TRUE(Fiche->Controle("PanelFenetreFamille").isHidden());
    // Durations: a blank line, then one a place of the day.
    EXPECT_EQ(W<QComboBox>("ComboBoxDuree").count(), 9);
    EXPECT_EQ(W<QComboBox>("ComboBoxDuree").itemText(2), QStringLiteral("2h"));
}

// The week editor is bound to the user's calendars while the dialog shows and unbound when it
// is hidden; the calendar button edits them and binds again; the week hint stays the dialog's.
TEST_F(FicheExtraction, LesCalendriersSontLiesPendantQueLeDialogueSeMontre)
{
    std::vector<bool> liaisons;
    int editions = 0;
    // Acts as a binding that installs its own week hint. The dialog has to set its hint again
    // after each binding, or the weeks would show this text instead of their date.
    Contexte.LierCalendriers = [&](TSXSkinObjetDomaine& AEditeur, bool ALier) {
        liaisons.push_back(ALier);
        AEditeur.SurAccederInfoFantome = [](TSXSkinObjetDomaine&, TSXSkinCustomDomaine&, int32_t) {
            return QStringLiteral("semaine du calendrier");
        };
    };
    Ouvrir();
    auto& editeur = static_cast<TSXSkinObjetDomaine&>(Fiche->Controle("DomaineExtraction"));
    EXPECT_EQ(liaisons, std::vector<bool>{true});
    // No calendar editing was given in the context, so the button has nothing to open.
    EXPECT_FALSE(editeur.BoutonCalendrier2Enabled());
    EXPECT_EQ(editeur.SurAccederInfoFantome(editeur, editeur.DonnerDomaine(1), 1), QStringLiteral("02/09/2024"));
    Fiche->hide();
    EXPECT_EQ(liaisons, (std::vector<bool>{true, false}));

    Contexte.EditerCalendriers = [&] { ++editions; };
    liaisons.clear();
    Ouvrir();
    auto& nouvel = static_cast<TSXSkinObjetDomaine&>(Fiche->Controle("DomaineExtraction"));
    EXPECT_TRUE(nouvel.BoutonCalendrier2Enabled());
    ASSERT_TRUE(nouvel.SurClickBoutonCalendrier2);
    nouvel.SurClickBoutonCalendrier2(nouvel.BoutonCalendrier2());
    EXPECT_EQ(editions, 1);
    // One binding at the opening and one after the editing, with no unbinding between the two.
    EXPECT_EQ(liaisons, (std::vector<bool>{true, true}));
    EXPECT_EQ(nouvel.SurAccederInfoFantome(nouvel, nouvel.DonnerDomaine(1), 1), QStringLiteral("02/09/2024"));
}

TEST_F(FicheExtraction, UneSemaineSurvoleeDitSaDate)
{
    auto& editeur = static_cast<TSXSkinObjetDomaine&>(Fiche->Controle("DomaineExtraction"));
    ASSERT_TRUE(editeur.SurAccederInfoFantome);
    // The first week begins on 2 September 2024.
    EXPECT_EQ(editeur.SurAccederInfoFantome(editeur, editeur.DonnerDomaine(1), 3), QStringLiteral("16/09/2024"));
    EXPECT_EQ(Fiche->InfoSemaine(1), QStringLiteral("02/09/2024"));
    // Weeks are numbered from 1, so 0 gives an empty text and not the week before the first.
    EXPECT_TRUE(Fiche->InfoSemaine(0).isEmpty());
}

// The weighting list draws each weighting's reduced fraction from 3 to 67 pixels and its decimal
// value from 70 pixels on; its first item is empty.
TEST_F(FicheExtraction, LaListeDesPonderationsDessineSesDeuxLibelles)
{
    QComboBox& ponderations = W<QComboBox>("ComboBoxPonderation");
    ASSERT_EQ(ponderations.count(), 3);
    EXPECT_TRUE(ponderations.itemText(0).isEmpty());
    QAbstractItemDelegate* dessin = ponderations.itemDelegate();
    ASSERT_NE(dessin, nullptr);
    // Paints one item alone on a white image and tells, for each pixel column, whether it holds
    // ink. Black text on white makes a grey level under 128 a safe sign of a letter, even with
    // smoothed edges.
    const auto colonnesEncrees = [&](int AItem) {
        QImage image(200, 18, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = ponderations.font();
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        QPainter peintre(&image);
        dessin->paint(&peintre, option, ponderations.model()->index(AItem, 0));
        peintre.end();
        std::vector<bool> encrees(size_t(image.width()), false);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    encrees[size_t(x)] = true;
        return encrees;
    };
    // Item 0 is the blank one, so item 2 is the second weighting, drawn as "3/2" and "1,500".
    const std::vector<bool> deuxiemes = colonnesEncrees(2);
    // The end is excluded: entre(67, 70) looks at columns 67, 68 and 69, the gap that keeps the
    // two texts apart.
    const auto entre = [&](int ADebut, int AFin) {
        return std::any_of(deuxiemes.begin() + ADebut, deuxiemes.begin() + AFin, [](bool b) { return b; });
    };
    EXPECT_TRUE(entre(3, 67)) << "the fraction";
    EXPECT_TRUE(entre(70, 200)) << "the decimal value";
    EXPECT_FALSE(entre(0, 3));
    EXPECT_FALSE(entre(67, 70)) << "nothing between the two";
}

} // namespace
} // namespace orv
