// The course types page over a small base with the real course-type service and a fake world,
// headless: its rows and the consultation mode, the pencil and the context menu, the duration
// given to the selection (and the display shown again), the deletion that keeps the used type
// selected, the service's refusal told with its reason, the default type's information, the
// name typed in place (13 characters at most, the default type refused), and the
// compulsory-presence dialog.

#include "screens/parametres/typologies/FicheParametresListeTypes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/typologies/FicheSelecAppelObligTypeCours.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/testing/MenuContextuelCheminEssai.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/modeles/Module.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

using A = TypeAppelObligTypologieCours;
using Numeros = std::vector<uint32_t>;

// Stands in for the program around the page: each answer comes from a public field that a test may
// change, and the counters tell how often the page asked for a duration or for the display to be
// shown again.
class TMondeTypologiesEssai : public test::THoteEcranEssai<IMondeTypologies>
{
public:
    bool EnConsultation() override { return LectureSeule; }
    bool ChoisirCouleur(TColor& ACouleur) override
    {
        ACouleur = Couleur;
        return true;
    }
    bool ChoisirDuree(QWidget*, uint32_t& ADuree) override
    {
        ++DureesDemandees;
        ADuree = Duree;
        // A duration of 0 plays the user who closes the chooser without choosing.
        return Duree != 0;
    }
    void ReafficherAffichageDesTypes() override { ++Reaffichages; }
    // The page edits no weighting.
    IDialogueSaisiePonderation& SaisiePonderation() override { return SansSaisie; }

    // The interface returns a reference, so an object has to exist even though it refuses every
    // input.
    struct : IDialogueSaisiePonderation
    {
        bool Saisir(uint32_t&) override { return false; }
    } SansSaisie;
    bool LectureSeule = false;
    TColor Couleur = 0x00112233;
    uint32_t Duree = 3;
    int DureesDemandees = 0;
    int Reaffichages = 0;
};

// The message boxes, a question running PendantLaQuestion before it is answered (what another
// user does while the box is up).
class TDialoguesTypesEssai : public test::TDialoguesEssai
{
public:
    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                       TOzMMsgDlgButtons ABoutons) override
    {
        // Only a confirmation triggers the hook, and it runs before the answer is given. What it
        // changes is therefore in place when the page acts on that answer.
        if (AType == TOzMMsgDlgType::MDTConfirmation && PendantLaQuestion)
            PendantLaQuestion();
        return test::TDialoguesEssai::OzmMessage(AMessage, ATitre, AType, ABoutons);
    }

    std::function<void()> PendantLaQuestion;
};

// Runs AAction once the next modal loop has started.
void EnsuiteDansLaBoucle(std::function<void()> AAction)
{
    // A zero timer fires when an event loop next runs. Scheduled before a blocking call, the
    // action runs inside that call's own loop, the one place from which the open input or dialog
    // can be driven.
    QTimer::singleShot(0, qApp, std::move(AAction));
}

// Once the in-place input is open over the list, its text replaced by what the user types, then
// Return.
void TaperDansLaSaisieEnPlace(QWidget& AListe, const QString& AFrappe)
{
    // The text is captured by value because this function returns before the timer fires; the list
    // is captured by reference and must still exist then.
    EnsuiteDansLaBoucle([&AListe, AFrappe] {
        QLineEdit* editeur = AListe.findChild<QLineEdit*>();
        // An assertion inside the lambda leaves the lambda only: the test goes on, marked as
        // failed.
        ASSERT_NE(editeur, nullptr);
        // With everything selected, the first key typed replaces the old name instead of adding to
        // it.
        editeur->selectAll();
        QTest::keyClicks(editeur, AFrappe);
        QTest::keyClick(editeur, Qt::Key_Return);
    });
}

// Sets up an empty base, the real course-type service, the translations the texts are compared
// with, and a fake world; the page itself is opened by each test, once its types are in place.
class FicheParametresListeTypesEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_services_modeles(); }
    void SetUp() override
    {
        // The texts are short on purpose, and the tests compare whole messages with them:
        // "Supprimer" and "le type ?" come back joined as "Supprimer le type ?".
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstAucun1"), QStringLiteral("Aucun")},
                                         {QStringLiteral("EcrEtatModifImpossibleDefaut"), QStringLiteral("Par défaut.")},
                                         {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"),
                                          QStringLiteral("Déjà dans la liste.")},
                                         {QStringLiteral("EcrEditionTypes"), QStringLiteral("Types de cours")},
                                         {QStringLiteral("SupConstNom"), QStringLiteral("Nom")},
                                         {QStringLiteral("SupConstDurée"), QStringLiteral("Durée")},
                                         {QStringLiteral("EcrMenusModifier"), QStringLiteral("Modifier")},
                                         {QStringLiteral("EcrParametresListeTypesCreationType"),
                                          QStringLiteral("Créer un type")},
                                         {QStringLiteral("SupConstVoulez-vous_supprimer3"),
                                          QStringLiteral("Supprimer")},
                                         {QStringLiteral("SupAffTypologieCoursSelectionnee"),
                                          QStringLiteral("le type ?")},
                                         {QStringLiteral("SupEditeSuppressionImpossible"),
                                          QStringLiteral("Impossible")},
                                         {QStringLiteral("SupAffTypologieCoursSuppressionImpossibleDefaut"),
                                          QStringLiteral("Type par défaut.")}}));
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        // The base is given its transactions before any type is created; TearDown takes them away
        // again.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Services.Enregistrer<IServiceCours>(Services.Cours.get());
        (void)CreerPartage<TServiceTypologieCours>(&Services.Liste, nullptr, F.Base);
        Services.Attacher(F.Base);
        Monde.BaseOuverte = F.Base;
        // The empty base already holds the default type, so a test that creates two types sees
        // three rows.
        Defaut = Table()->FNumeroTypologieAucun;
    }
    void TearDown() override
    {
        // The page goes first, while the base and the services it reads are still complete.
        Page.reset();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    TXiTypologieCours* Table() { return F.Base->XiTypologieCours(); }
    // Creates the type through the real service rather than straight in the table. The number
    // starts at 0, which no test takes for a created type.
    uint32_t Type(const QString& ANom)
    {
        uint32_t n = 0;
        DonnerServiceTypologieCours(&Services.Liste)->Creer(ANom, n);
        return n;
    }
    // The course is made first, then read, given the type and written back whole, so its other
    // fields keep their values.
    void UtiliserParUnCours(uint32_t ATypologie)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroTypologie = ATypologie;
        F.Base->XiCours()->ModifierCS(c, cours);
    }
    // Opening again replaces the page held by the fixture. A reference returned by an earlier call
    // is dead after that.
    TFicheParametresListeTypes& Ouvrir()
    {
        Page = FairePossede<TFicheParametresListeTypes>(nullptr, Monde);
        Page->resize(823, 537);
        Page->show();
        return *Page;
    }
    // The data row (from 1) of the type.
    uint32_t Ligne(uint32_t ATypologie)
    {
        // The walk ends at the first row without a type, so an unknown type gives 0, which is no
        // data row.
        for (uint32_t l = 1; Page->TypologieDeLigneDonnees(l) != 0; ++l)
            if (Page->TypologieDeLigneDonnees(l) == ATypologie)
                return l;
        return 0;
    }
    // The types' rows chosen as a user picks them: a click on the first, Ctrl and a click on each
    // other; none, each chosen row dropped by Ctrl and a click.
    void Selectionner(std::initializer_list<uint32_t> ATypes)
    {
        TSXSkinListe& liste = *Page->ListeTypes();
        bool premier = true;
        for (uint32_t t : ATypes) {
            // The plain click starts a new selection, which drops what was selected before; the
            // Ctrl clicks then add to it.
            CliquerRangee(liste, Ligne(t), premier ? Qt::NoModifier : Qt::ControlModifier);
            premier = false;
        }
        // premier is still true here only when no type was asked for. An assertion that fails in
        // CliquerRangee leaves that function alone, so the loop also stops on a fatal failure.
        while (premier && liste.NombreLignesSelectionnees() > 0 && !::testing::Test::HasFatalFailure()) {
            const uint32_t avant = liste.NombreLignesSelectionnees();
            CliquerRangee(liste, liste.LigneSelectionnee(1), Qt::ControlModifier);
            // Each turn must shrink the selection; without this check a click that deselects
            // nothing would loop for ever.
            ASSERT_LT(liste.NombreLignesSelectionnees(), avant) << "Ctrl and a click keep the row chosen";
        }
    }
    static void CliquerRangee(TSXSkinListe& AListe, uint32_t ALigne, Qt::KeyboardModifiers AModificateurs)
    {
        // The row is brought into view first, because a mouse click needs a place inside the
        // viewport.
        ASSERT_TRUE(test::AmenerLigneEnVue(AListe, ALigne));
        TOzMStringList& liste = *AListe.Liste();
        // Data rows count from 1 and grid rows from 0 with the fixed ones first: with 3 fixed
        // rows, data row 1 is grid row 3 + 1 - 1 = 3. The cell is cut to the viewport so that its
        // centre can be clicked even when the cell is partly hidden.
        const QRect cellule = liste.CellRect(liste.LeftCol(), liste.FixedRows() + int32_t(ALigne) - 1) & liste.viewport()->rect();
        ASSERT_FALSE(cellule.isEmpty()) << "row " << ALigne << " is not on show";
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, AModificateurs, cellule.center());
        QApplication::processEvents();
    }
    TInfoColonne* Colonne(const char* ANom)
    {
        TOzMStringList* l = Page->ListeTypes()->Liste();
        // The column is found by its name, so the test does not depend on where the column stands
        // in the list.
        return l->Colonne(l->NumeroColonneParNom(QString::fromLatin1(ANom)));
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    test::TServicesEssai Services;
    TDialoguesTypesEssai Dialogues;
    TMondeTypologiesEssai Monde;
    uint32_t Defaut = 0;
    // Declared last, so that the page would still be destroyed before everything it refers to.
    Possede<TFicheParametresListeTypes> Page;
};

TEST_F(FicheParametresListeTypesEssai, LesLignesEtLeModeConsultation)
{
    // TP is created before CM, so the order of creation and the order of names differ and the
    // check on the rows can tell them apart.
    const uint32_t tp = Type(QStringLiteral("TP")), cm = Type(QStringLiteral("CM"));
    struct Cas
    {
        bool Consultation;
        int32_t LignesFixes;
        bool Creation;
        bool ActionsActives;
    };
    // The same types are shown in both modes: 3 + 3 = 6 grid rows when editing, 2 + 3 = 5 in
    // consultation. The mode is set before opening because the page reads it while it is being
    // built.
    for (const Cas& c : {Cas{false, 3, true, true}, Cas{true, 2, false, false}}) {
        Monde.LectureSeule = c.Consultation;
        TFicheParametresListeTypes& page = Ouvrir();
        TSXSkinListe* liste = page.ListeTypes();
        EXPECT_EQ(liste->FixedRows(), c.LignesFixes) << c.Consultation;
        EXPECT_EQ(liste->RowCount(), c.LignesFixes + 3) << "the default type and two others";
        EXPECT_EQ((liste->Liste()->OzMOptions() & AvecCreation) != 0, c.Creation);
        // Name order: Aucun, CM, TP.
        EXPECT_EQ((Numeros{page.TypologieDeLigneDonnees(1), page.TypologieDeLigneDonnees(2), page.TypologieDeLigneDonnees(3)}),
                  (Numeros{Defaut, cm, tp}));
        EXPECT_FALSE(page.BtnCrayonDuree()->isEnabled()) << "no row selected";
        Selectionner({tp});
        EXPECT_EQ(page.BtnCrayonDuree()->isEnabled(), !c.Consultation);
        // Checked in consultation mode too: selecting moves the table's cursor even where nothing
        // may be edited.
        EXPECT_EQ(Table()->_Courant()->Numero(), tp) << "the table follows the selection";
        // Called directly, as the menu would just before it opens, so the entries can be checked
        // without a popup.
        page.PreparerMenuContextuel();
        for (QAction* a : {page.ActionToutSelectionner(), page.ActionModifier(), page.ActionDuree(), page.ActionPresence(),
                           page.ActionSupprimer()}) {
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->isEnabled(), c.ActionsActives) << a->text().toStdString();
        }
        Selectionner({});
        EXPECT_FALSE(page.BtnCrayonDuree()->isEnabled());
    }
}

TEST_F(FicheParametresListeTypesEssai, LaDureeDeLaSelectionEtLAffichageMontreDeNouveau)
{
    const uint32_t tp = Type(QStringLiteral("TP")), cm = Type(QStringLiteral("CM")), td = Type(QStringLiteral("TD"));
    TFicheParametresListeTypes& page = Ouvrir();
    // CM lies between the two chosen types in name order and stays out, which shows that the
    // duration goes to the selected rows and not to a range.
    Selectionner({tp, td});
    // Calls are counted from here, so the figures below concern the duration alone.
    const int avant = Monde.Reaffichages;
    test::CliquerBouton(*page.BtnCrayonDuree());
    // One question serves both selected types, and the display is shown again once for the whole
    // selection, not once per type.
    EXPECT_EQ(Monde.DureesDemandees, 1);
    EXPECT_EQ(Table()->Get(tp).Duree, 3);
    EXPECT_EQ(Table()->Get(td).Duree, 3);
    EXPECT_NE(Table()->Get(cm).Duree, 3) << "not selected";
    EXPECT_EQ(Monde.Reaffichages, avant + 1) << "the modules screen shows the new duration";

    // The same command, now through the context menu and with a chooser that gives nothing: the
    // page asks a second time, then stops before its refresh.
    Monde.Duree = 0;
    test::ChoisirCheminDuMenuDeLaLigne(*page.ListeTypes(), Ligne(tp), {QStringLiteral("Modifier"), QStringLiteral("Durée")});
    EXPECT_EQ(Monde.DureesDemandees, 2);
    EXPECT_EQ(Monde.Reaffichages, avant + 1) << "no duration chosen: nothing to show again";
}

TEST_F(FicheParametresListeTypesEssai, LaSuppressionGardeLeTypeUtiliseSelectionne)
{
    const uint32_t tp = Type(QStringLiteral("TP")), cm = Type(QStringLiteral("CM")), td = Type(QStringLiteral("TD"));
    // A course uses CM before the deletion is asked for, so CM has to survive while TP and TD go.
    UtiliserParUnCours(cm);
    TFicheParametresListeTypes& page = Ouvrir();
    Selectionner({tp, cm, td});
    // The answer is set before the key is sent, since the question is asked and answered while the
    // key is handled.
    Dialogues.Reponse = mrYes;
    QTest::keyClick(page.ListeTypes()->Liste(), Qt::Key_Delete);
    EXPECT_FALSE(Table()->GetArticle(tp));
    EXPECT_FALSE(Table()->GetArticle(td));
    ASSERT_TRUE(Table()->GetArticle(cm));
    // Three fixed rows, then the default type and CM.
    EXPECT_EQ(page.ListeTypes()->RowCount(), 3 + 2);
    // The kept type is compared by number: the page has dropped its rows, reread them and selected
    // CM again.
    EXPECT_EQ(page.TypologiesSelectionnees(), Numeros{cm});
    EXPECT_EQ(Monde.Reaffichages, 1);
}

// The service's refusal reaches the user once, with its reason, through the page: the type was
// free when the question was asked and is used by a course when the deletion runs.
TEST_F(FicheParametresListeTypesEssai, UneSuppressionRefuseeDitLaRaisonDuService)
{
    const uint32_t tp = Type(QStringLiteral("TP"));
    TFicheParametresListeTypes& page = Ouvrir();
    Selectionner({tp});
    Dialogues.Reponse = mrYes;
    // The type becomes used after the question has been put and before its answer. A check made
    // before the question cannot see this, so the refusal has to come from the deletion itself.
    Dialogues.PendantLaQuestion = [&] { UtiliserParUnCours(tp); };
    QTest::keyClick(page.ListeTypes()->Liste(), Qt::Key_Delete);
    EXPECT_TRUE(Table()->GetArticle(tp)) << "the service kept the type";
    // The order counts: first the question, then a single alert with the service's reason.
    EXPECT_EQ(Dialogues.Textes, (QStringList{QStringLiteral("Supprimer le type ?"),
                                             QStringLiteral("L'élement est déjà affecté")}));
    EXPECT_EQ(Dialogues.Types, (QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTConfirmation, TOzMMsgDlgType::MDTAlerte}));
    EXPECT_EQ(page.TypologiesSelectionnees(), Numeros{tp}) << "the kept type stays selected";
}

TEST_F(FicheParametresListeTypesEssai, LeTypeParDefautNeDemandeRienEtResteLa)
{
    Type(QStringLiteral("TP"));
    TFicheParametresListeTypes& page = Ouvrir();
    Selectionner({Defaut});
    // No answer is prepared, as no question is expected: the default type gives an information
    // message with its own title and stays.
    QTest::keyClick(page.ListeTypes()->Liste(), Qt::Key_Delete);
    EXPECT_TRUE(Table()->GetArticle(Defaut));
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Type par défaut.")});
    EXPECT_EQ(Dialogues.Titres, QStringList{QStringLiteral("Impossible")});
    EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTInformation});
    EXPECT_EQ(Monde.Reaffichages, 0) << "nothing deleted, nothing shown again";
}

TEST_F(FicheParametresListeTypesEssai, LeNomSaisiEnPlace)
{
    const uint32_t tp = Type(QStringLiteral("TP"));
    Type(QStringLiteral("CM"));
    TFicheParametresListeTypes& page = Ouvrir();
    TOzMStringList* liste = page.ListeTypes()->Liste();
    TInfoColonne* nom = Colonne("2");
    ASSERT_NE(nom, nullptr);
    // The number found by name counts from 1 and the edit procedure takes a grid column from 0,
    // hence one less.
    const int32_t colonne = liste->NumeroColonneParNom(QStringLiteral("2")) - 1;
    // Turns a type into its grid row: data row plus 3 fixed rows less 1, so data row 1 is grid row
    // 3.
    const auto rangee = [&](uint32_t ATypologie) { return int32_t(Ligne(ATypologie)) + 2; };

    struct Cas
    {
        const char* Nom;
        QString Frappe;
        QString Attendu;
        QString Message; // empty: none
    };
    // The cases run in order on the same type. "Travaux pratiq" has 14 characters and is cut to
    // the 13 of "Travaux prati"; the next cases expect that name to be still there, because each
    // of them is refused or changes nothing.
    const Cas cas[] = {
        {"a 14th character is refused", QStringLiteral("Travaux pratiq"), QStringLiteral("Travaux prati"), {}},
        {"a name already used", QStringLiteral("CM"), QStringLiteral("Travaux prati"), QStringLiteral("Déjà dans la liste.")},
        {"a name already used, in another case", QStringLiteral("cM"), QStringLiteral("Travaux prati"),
         QStringLiteral("Déjà dans la liste.")},
        {"blanks change nothing", QStringLiteral("   "), QStringLiteral("Travaux prati"), {}},
    };
    for (const Cas& c : cas) {
        Dialogues.Textes.clear();
        // The typing is scheduled before the edit starts, because the edit returns only once its
        // input has ended.
        TaperDansLaSaisieEnPlace(*liste, c.Frappe);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        nom->AppliquerProcedureEdition(colonne, rangee(tp), touche, continuer);
        EXPECT_EQ(Table()->Get(tp).Nom, c.Attendu) << c.Nom;
        // The page's text alone, once: the service's duplicate text would tell it again.
        EXPECT_EQ(Dialogues.Textes, c.Message.isEmpty() ? QStringList{} : QStringList{c.Message}) << c.Nom;
        // No case asks to go on to another cell, whether the name was taken or refused.
        EXPECT_FALSE(continuer) << c.Nom;
    }

    // The default type opens no input.
    Dialogues.Textes.clear();
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    // No typing is scheduled this time: an input that opened would have nobody to end it. The
    // message alone is expected, and the name stays.
    nom->AppliquerProcedureEdition(colonne, rangee(Defaut), touche, continuer);
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Par défaut.")});
    EXPECT_EQ(Table()->Get(Defaut).Nom, QStringLiteral("Aucun"));
}

// A rename refused for another reason than a name already used (here the service is gone) is
// told by its reason alone, never as a duplicate: also when the name typed is another type's,
// since the refusal, not the table, says what happened.
TEST_F(FicheParametresListeTypesEssai, UnRenommageRefuseSansDoublonDitSaRaisonSeule)
{
    const uint32_t tp = Type(QStringLiteral("TP"));
    Type(QStringLiteral("CM"));
    TFicheParametresListeTypes& page = Ouvrir();
    TOzMStringList* liste = page.ListeTypes()->Liste();
    TInfoColonne* nom = Colonne("2");
    ASSERT_NE(nom, nullptr);
    // The services are emptied after the types exist and the page is open, so creating them worked
    // and only the rename finds no service.
    Services.Liste.Vider();
    struct Cas
    {
        const char* Nom;
        QString Frappe;
    };
    // The second name does exist in the table. A page that looked there to explain the refusal
    // would wrongly announce a duplicate.
    const Cas cas[] = {
        {"a free name", QStringLiteral("Travaux")},
        {"another type's name", QStringLiteral("CM")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Dialogues.Textes.clear();
        TaperDansLaSaisieEnPlace(*liste, c.Frappe);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        nom->AppliquerProcedureEdition(liste->NumeroColonneParNom(QStringLiteral("2")) - 1, int32_t(Ligne(tp)) + 2,
                                       touche, continuer);
        EXPECT_EQ(Table()->Get(tp).Nom, QStringLiteral("TP"));
        // The size is asserted before the first text is read, as an empty list has no element 0.
        ASSERT_EQ(Dialogues.Textes.size(), 1);
        // The wording of the reason is left free; what matters is that there is one and that it is
        // not the duplicate text.
        EXPECT_FALSE(Dialogues.Textes[0].isEmpty());
        EXPECT_FALSE(Dialogues.Textes[0].contains(QStringLiteral("Déjà dans la liste.")))
            << Dialogues.Textes[0].toStdString();
        EXPECT_FALSE(continuer);
    }
}

TEST_F(FicheParametresListeTypesEssai, LaPageCommeLaVoitLUtilisateur)
{
    const uint32_t tp = Type(QStringLiteral("TP")), cm = Type(QStringLiteral("CM"));
    auto service = DonnerServiceTypologieCours(&Services.Liste);
    // The values are written through the service before the page opens, so the picture shows them
    // without any edit on the page.
    service->ModifierCouleur(tp, 0x0000C000);
    service->ModifierCouleur(cm, 0x00C06000);
    service->ModifierAppelObligatoire(cm, A::aotcOui);
    service->ModifierDuree(tp, 3);
    TFicheParametresListeTypes& page = Ouvrir();
    // A selected row is part of the picture, and with it the enabled pencil.
    Selectionner({cm});
    EXPECT_TRUE(test::ComparerAvecReference(page.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("page_types_cours")));
}

TEST_F(FicheParametresListeTypesEssai, LaLigneDeCreationCreeJusquAuNomAbandonne)
{
    Type(QStringLiteral("CM"));
    TFicheParametresListeTypes& page = Ouvrir();
    TOzMStringList* liste = page.ListeTypes()->Liste();
    // Each editor that opens: a name, a name already used (refused, the input opens again), a new
    // name, then Escape.
    QStringList frappes{QStringLiteral("TP"), QStringLiteral("CM"), QStringLiteral("DS")};
    int editeurs = 0;
    // A repeating timer is used instead of a single shot because the creation opens several inputs
    // one after the other, all before the mouse calls below return.
    QTimer sonde;
    sonde.setInterval(5);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        // The input is looked up again at each tick, since every step may bring another editor.
        // The cast gives null when there is none or when it is no text field.
        auto* e = dynamic_cast<QLineEdit*>(dynamic_cast<QWidget*>(ControleDynamiqueSaisie()));
        // A new input starts with no end-of-input flag; the key sent below sets one at once.
        if (!e || !e->isVisible() || IndicateursSaisieDynamique() != 0)
            return;
        ++editeurs;
        // Once the three names are used up, the next input is abandoned, which ends the creation.
        if (frappes.isEmpty()) {
            QTest::keyClick(e, Qt::Key_Escape);
            return;
        }
        e->selectAll();
        // The name is taken off the list before Return is sent, so an input opened while that key
        // is being handled gets the next name.
        QTest::keyClicks(e, frappes.takeFirst());
        QTest::keyClick(e, Qt::Key_Return);
    });
    sonde.start();
    // Grid row 2 is the last of the three fixed rows, the creation row of a page that can be
    // edited.
    const QRect creation = liste->CellRect(1, 2);
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, creation.center());
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, creation.center());
    sonde.stop();
    // Three inputs for the typed names and a fourth for Escape. The refused CM counts as one of
    // them, and DS goes into the input opened after it.
    EXPECT_EQ(editeurs, 4);
    EXPECT_NE(Table()->NumeroArticleDeNom(QStringLiteral("TP")), 0u);
    EXPECT_NE(Table()->NumeroArticleDeNom(QStringLiteral("DS")), 0u);
    EXPECT_EQ(Table()->_Courant()->Numero(), Table()->NumeroArticleDeNom(QStringLiteral("DS")))
        << "the walk's last new type is the table's current one, for its row's cells";
    // The base starts with the default type, the test adds CM, and the creation row adds TP and
    // DS; the refused CM adds nothing.
    EXPECT_EQ(Table()->NombreArticles(), 4u) << "Aucun, CM, DS, TP";
    // The name refused, told once: the page's text alone, not the service's duplicate text again.
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Déjà dans la liste.")});
    EXPECT_EQ(page.ListeTypes()->RowCount(), 3 + 4);
    // Two types were created, so the display is shown again at least twice; more refreshes are
    // accepted.
    EXPECT_GE(Monde.Reaffichages, 2);
}

// The compulsory-presence dialog, driven while it is shown.
class SaisirAppelObligatoireEssai : public ::testing::Test
{
protected:
    // Looks through the program's windows because SaisirAppelObligatoire makes the dialog itself
    // and returns no pointer to it. Hidden windows are passed over, so null also means that the
    // dialog has closed. The cast relies on the object name alone.
    static TFicheSelecAppelObligTypeCours* Fiche()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(TFicheSelecAppelObligTypeCours::NomObjet))
                return static_cast<TFicheSelecAppelObligTypeCours*>(w);
        return nullptr;
    }
};

TEST_F(SaisirAppelObligatoireEssai, ValiderAnnulerEtAucuneLigne)
{
    struct Cas
    {
        const char* Nom;
        A Depart;
        uint32_t LigneVue; // the row selected when it opens
        std::function<void(TFicheSelecAppelObligTypeCours&)> Action;
        bool Resultat;
        A Attendu;
    };
    // Returns the action to run later, with the row captured by value because the call that
    // received it is over by then.
    const auto choisir = [](uint32_t ALigne) {
        return [ALigne](TFicheSelecAppelObligTypeCours& AFiche) {
            test::CliquerLigne(*AFiche.ListeSelection, ALigne);
            test::CliquerBouton(*AFiche.BoutonValider);
        };
    };
    // The rows stand in the order not filled in, "Oui", "Non": that is why a start on aotcNon
    // opens on row 3 and a click on row 2 gives aotcOui.
    const Cas cas[] = {
        {"\"Non\" validated", A::aotcNonRenseignee, 1, choisir(3), true, A::aotcNon},
        {"\"Oui\" by a double click", A::aotcNon, 3,
         [](TFicheSelecAppelObligTypeCours& AFiche) {
             // A double click's first press and release choose the row, as for a user.
             test::CliquerLigne(*AFiche.ListeSelection, 2);
             test::DoubleCliquerCellule(*AFiche.ListeSelection, AFiche.ListeSelection->Liste()->LeftCol(), 2);
         },
         true, A::aotcOui},
        {"cancelled", A::aotcOui, 2,
         [](TFicheSelecAppelObligTypeCours& AFiche) {
             // Another row is chosen before cancelling, so the case shows that the choice is
             // dropped and the value stays aotcOui.
             test::CliquerLigne(*AFiche.ListeSelection, 3);
             test::CliquerBouton(*AFiche.BoutonAnnuler);
         },
         false, A::aotcOui},
    };
    for (const Cas& c : cas) {
        uint32_t vue = 0;
        // Capturing by reference works here because the dialog call below blocks until the action
        // has run, while c and vue are still alive.
        EnsuiteDansLaBoucle([&] {
            TFicheSelecAppelObligTypeCours* f = Fiche();
            ASSERT_NE(f, nullptr) << c.Nom;
            // Stays at 0 unless exactly one row is selected, so a dialog that opens with no row or
            // with several fails the comparison with LigneVue.
            vue = f->ListeSelection->NombreLignesSelectionnees() == 1 ? f->ListeSelection->LigneSelectionnee(1) : 0;
            c.Action(*f);
        });
        // The value goes in as the starting choice and comes out as the result, so a copy is used
        // and the table of cases stays as written.
        A valeur = c.Depart;
        EXPECT_EQ(SaisirAppelObligatoire(valeur), c.Resultat) << c.Nom;
        EXPECT_EQ(valeur, c.Attendu) << c.Nom;
        EXPECT_EQ(vue, c.LigneVue) << c.Nom;
        EXPECT_EQ(Fiche(), nullptr) << c.Nom << ": the dialog is gone";
    }

    // No row: "Valider" is disabled and a double click elsewhere leaves the dialog open.
    TFicheSelecAppelObligTypeCours fiche;
    // Shown without its own modal loop, so the test can go on driving it. The pending events are
    // then handled, because the cells have their final places only after the layout.
    fiche.show();
    QCoreApplication::processEvents();
    // The three rows show whole inside the list.
    const TOzMStringList& liste = *fiche.ListeSelection->Liste();
    for (int32_t ligne = 0; ligne < 3; ++ligne) {
        const QRect cellule = liste.CellRect(0, ligne);
        EXPECT_FALSE(cellule.isEmpty()) << "row " << ligne;
        // The bottom of a QRect is its last pixel, not the one after: a cell starting at 38 and 19
        // high ends at 56 and just fits a viewport 57 high.
        EXPECT_LE(cellule.bottom(), liste.viewport()->height() - 1) << "row " << ligne << " is cut";
    }
    // Starts from a valid choice, so the button is seen going from enabled to disabled and not
    // merely starting out disabled.
    fiche.SelectionnerValeur(A::aotcOui);
    EXPECT_TRUE(fiche.BoutonValider->isEnabled());
    fiche.ListeSelection->DeselectionnerLignes();
    // The selection handler is called directly after the rows are dropped, so the state of the
    // button is checked from a known call.
    fiche.ListeSelectionSurSelection();
    EXPECT_FALSE(fiche.BoutonValider->isEnabled());
    // The double click below the last row, where the list has no row to take it.
    const QRect derniere = liste.CellRect(0, liste.RowCount() - 1);
    // The click below needs free space under the last row; without it the double click would land
    // on a row and could validate the dialog.
    ASSERT_LT(derniere.bottom() + 2, liste.viewport()->height()) << "no room below the rows";
    QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, QPoint(derniere.center().x(), liste.viewport()->height() - 1));
    QApplication::processEvents();
    EXPECT_TRUE(fiche.isVisible());
    // Both are checked, since a dialog could stay on screen and yet be marked as validated.
    EXPECT_FALSE(fiche.Valide());
}

} // namespace
} // namespace orv
