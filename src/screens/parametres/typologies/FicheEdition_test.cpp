// The small list editor over a small base with the real course-type and establishment-kind
// services, headless: which entries each kind lists, the consultation mode, an establishment
// kind renamed in place that moves in the order and stays selected, and the deletion of a kind
// still used by an establishment refused with its message.

#include "screens/parametres/typologies/FicheEdition.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "screens/parametres/typologies/EditeursSelectionTypologies.h"
#include "screens/parametres/typologies/GenresEtablissement.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "data/acces/Enveloppes.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Civilite.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "screens/testing/HoteEcranEssai.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/modeles/Module.h"
#include "services/referentiel/ServicesListesSimples.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/BaseOVEssai.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;

// A world whose choosers behave as if the user cancelled: colour and duration both answer false. A
// duration that changes in a test therefore did not come through ChoisirDuree. LectureSeule is the
// switch for the consultation mode.
class TMondeEditionEssai : public test::THoteEcranEssai<IMondeTypologies>
{
public:
    bool EnConsultation() override { return LectureSeule; }
    bool ChoisirCouleur(TColor&) override { return false; }
    bool ChoisirDuree(QWidget*, uint32_t&) override { return false; }
    void ReafficherAffichageDesTypes() override {}
    IDialogueSaisiePonderation& SaisiePonderation() override { return Saisie; }

    // The weighting entry the world hands in: notes the value it is opened on, not validated.
    struct TSaisie : IDialogueSaisiePonderation
    {
        // The value is noted before the refusal and AValeur is left as it was, so a test can check
        // both what the dialog was opened on and that a cancelled entry writes nothing.
        bool Saisir(uint32_t& AValeur) override
        {
            Proposees.push_back(AValeur);
            return false;
        }
        Numeros Proposees;
    } Saisie;
    bool LectureSeule = false;
};

class FicheEditionEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_services_modeles(); }
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstAucun1"), QStringLiteral("Aucun")},
                                         {QStringLiteral("SupEditeSuppressionImpossible"), QStringLiteral("Impossible")}}));
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        // The base receives an interface pointer, while the fixture's own member keeps the
        // concrete object for the whole test.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceTypologieCours>(&Liste, nullptr, F.Base);
        (void)CreerPartage<TServiceGenreEtablissementOV>(&Liste, nullptr, F.Base);
        (void)CreerPartage<TServiceCiviliteOV>(&Liste, nullptr, F.Base);
        // The services created above are not kept in variables: they register with Liste, and it
        // is through Liste that they are reached afterwards, as the last test does with
        // DonnerServiceTypologieCours.
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        Monde.BaseOuverte = F.Base;
        // The blank kind is created before the labelled ones and declared as the table's empty
        // entry. It is the one the editor leaves out: with Lycée and Collège added, the table
        // holds three kinds and the list two.
        Vide = Genre(QString());
        Genres()->FNumeroArticleVide = Vide;
    }
    void TearDown() override
    {
        // Both pointers are withdrawn while their targets still exist. The members are destroyed
        // after TearDown in reverse order of declaration, so Liste and Transactions go before F,
        // and the base would otherwise be left holding pointers to destroyed objects.
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    TXiGenreEtablissement* Genres() { return F.Base->XiGenreEtablissement(); }
    // Writes straight into the table, without the service's duplicate check that
    // CreerGenreEtablissement meets, and answers the new entry's number. The caller has to choose
    // distinct labels.
    uint32_t Genre(const QString& ALibelle)
    {
        TypeGenreEtablissement g;
        Genres()->InitialiserArticle(g);
        g.Libelle = TypeChaineCourte<25>(ALibelle);
        return Genres()->CreerCS(g);
    }
    uint32_t Civilite(const QString& ANom)
    {
        TypeCivilite c;
        F.Base->XiCivilite()->InitialiserArticle(c);
        c.Nom = TypeChaineCourte<5>(ANom);
        return F.Base->XiCivilite()->CreerCS(c);
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    test::TDialoguesEssai Dialogues;
    TMondeEditionEssai Monde;
    uint32_t Vide = 0;
};

// The editor works on the base its world hands in: over a second base while the fixture's base
// is the process's open one, it lists that base's kinds and moves that base's cursor only.
TEST_F(FicheEditionEssai, LEditeurTravailleSurLaBaseDeSonMonde)
{
    (void)Genre(QStringLiteral("Lycée"));
    // The open base holds one labelled kind and the second will hold two, so the lists differ in
    // length even if both bases number their entries alike.
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV* autre = seconde.Base;
    TXiGenreEtablissement* genres = autre->XiGenreEtablissement();
    const auto creer = [&](const QString& ALibelle) {
        TypeGenreEtablissement g;
        genres->InitialiserArticle(g);
        g.Libelle = TypeChaineCourte<25>(ALibelle);
        return genres->CreerCS(g);
    };
    // SetUp declared an empty kind for the fixture's base only; the second base needs its own, or
    // the expected list of two would not hold.
    genres->FNumeroArticleVide = creer(QString());
    const uint32_t ecole = creer(QStringLiteral("École")), iut = creer(QStringLiteral("IUT"));
    // Noted before the editor is built, so that a move of the cursor during construction would be
    // caught as well as one made by the click or by Actualiser.
    const uint32_t courantAvant = Genres()->_Courant()->Numero();

    Monde.BaseOuverte = autre;
    TFicheEdition fiche(TypeListeEdition::GenresEtablissement, Monde);
    EXPECT_EQ(fiche.Entrees(), (Numeros{ecole, iut})) << "the second base's kinds, not the open base's";
    fiche.show();
    // Data rows count from 1, without the creation row: row 2 is IUT, after École. Actualiser then
    // has to leave the second base's cursor on that selected entry.
    test::CliquerLigne(*fiche.ListeParametresDonnees(), 2);
    fiche.Actualiser();
    EXPECT_EQ(genres->_Courant()->Numero(), iut);
    EXPECT_EQ(Genres()->_Courant()->Numero(), courantAvant) << "the open base's cursor stays where it was";
}

TEST_F(FicheEditionEssai, LesEntreesDeChaqueListeEtLeModeConsultation)
{
    // Lycée is created first but expected second: the entries follow the order of the labels, not
    // that of creation.
    const uint32_t lycee = Genre(QStringLiteral("Lycée")), college = Genre(QStringLiteral("Collège"));
    // The list drops whichever civility comes first by name. A blank one is added when the table
    // is empty, so that M. is not the one dropped.
    if (F.Base->XiCivilite()->NombreArticles() == 0)
        (void)Civilite(QString());
    const uint32_t m = Civilite(QStringLiteral("M.")), mme = Civilite(QStringLiteral("Mme"));
    EXPECT_EQ(EntreesListeEdition(*F.Base, TypeListeEdition::GenresEtablissement), (Numeros{college, lycee}))
        << "the blank kind is never listed";
    const Numeros civilites = EntreesListeEdition(*F.Base, TypeListeEdition::Civilites);
    // Ranks in the name index start at 1, so this is the civility left out. In a table that
    // started empty there are three entries (blank, M., Mme) and two are listed.
    const uint32_t premiere = F.Base->XiCivilite()->FIndexParNom->NumeroDuRang(1);
    EXPECT_EQ(std::count(civilites.begin(), civilites.end(), premiere), 0) << "nor the first civility";
    EXPECT_EQ(int32_t(civilites.size()), int32_t(F.Base->XiCivilite()->NombreArticles()) - 1);
    EXPECT_EQ(std::count(civilites.begin(), civilites.end(), m), 1);
    EXPECT_EQ(std::count(civilites.begin(), civilites.end(), mme), 1);

    struct Cas
    {
        TypeListeEdition Genre;
        bool Consultation;
        int32_t LignesFixes;
        bool Creation;
    };
    // The creation row is one of the fixed rows. Consultation removes it, which takes one off each
    // count: 3 to 2 for course types, 1 to 0 for establishment kinds.
    const Cas cas[] = {
        {TypeListeEdition::Typologies, false, 3, true},
        {TypeListeEdition::Typologies, true, 2, false},
        {TypeListeEdition::GenresEtablissement, false, 1, true},
        {TypeListeEdition::GenresEtablissement, true, 0, false},
        {TypeListeEdition::Civilites, false, 1, true},
    };
    for (const Cas& c : cas) {
        // Set before the editor is built, because the checks follow construction directly, without
        // showing the window. Each case builds a new editor, so no mode carries over from the case
        // before.
        Monde.LectureSeule = c.Consultation;
        TFicheEdition fiche(c.Genre, Monde);
        TSXSkinListe* liste = fiche.ListeParametresDonnees();
        EXPECT_EQ(liste->FixedRows(), c.LignesFixes) << int(c.Genre) << c.Consultation;
        EXPECT_EQ((liste->Liste()->OzMOptions() & AvecCreation) != 0, c.Creation) << int(c.Genre) << c.Consultation;
        EXPECT_EQ(fiche.Entrees(), EntreesListeEdition(*F.Base, c.Genre));
        // RowCount includes the fixed rows: with Collège and Lycée the kinds give 1 + 2 = 3 rows,
        // and 0 + 2 = 2 in consultation.
        EXPECT_EQ(liste->RowCount(), c.LignesFixes + int32_t(fiche.Entrees().size()));
    }
}

TEST_F(FicheEditionEssai, UnGenreRenommeResteSelectionne)
{
    const uint32_t college = Genre(QStringLiteral("Collège"));
    Genre(QStringLiteral("Lycée"));
    Genre(QStringLiteral("École"));
    TFicheEdition fiche(TypeListeEdition::GenresEtablissement, Monde);
    fiche.show();
    TSXSkinListe* liste = fiche.ListeParametresDonnees();
    // Reads the entries again at each call, so it gives the row where the kind stands now, counted
    // from 1. A kind that is not listed gives one more than the number of entries.
    const auto ligne = [&](uint32_t AGenre) {
        const Numeros& e = fiche.Entrees();
        return uint32_t(std::find(e.begin(), e.end(), AGenre) - e.begin()) + 1;
    };
    ASSERT_EQ(ligne(college), 1u);
    test::CliquerLigne(*liste, ligne(college));
    // The typing is queued before the edit starts, because AppliquerProcedureEdition returns only
    // when the entry is finished; the zero-delay timer fires while the line editor is waiting. The
    // assertion inside leaves only the lambda, not the test.
    QTimer::singleShot(0, &fiche, [&] {
        QLineEdit* editeur = liste->Liste()->findChild<QLineEdit*>();
        ASSERT_NE(editeur, nullptr);
        // Without selecting the old label first, the typed text would be added to it instead of
        // replacing it.
        editeur->selectAll();
        QTest::keyClicks(editeur, QStringLiteral("Universite"));
        QTest::keyClick(editeur, Qt::Key_Return);
    });
    TInfoColonne* colonne = liste->Liste()->Colonne(1);
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    // This expects a grid row, counted from 0 with the fixed rows. It equals the data row here
    // only because there is exactly one fixed row: Collège is data row 1 and grid row 0 + 1 = 1.
    // The grid column 0 is likewise Colonne(1).
    colonne->AppliquerProcedureEdition(0, int32_t(ligne(college)), touche, continuer);
    EXPECT_EQ(Genres()->Get(college).Libelle.EnChaine(), QStringLiteral("Universite"));
    EXPECT_EQ(ligne(college), 3u) << "now last in the order";
    EXPECT_EQ(fiche.EntreesSelectionnees(), Numeros{college}) << "and still selected";
}

// A civility renamed to a name already in the list: the service refuses, nothing changes, and
// the screen tells its alert once with the service's reason on the line after it.
TEST_F(FicheEditionEssai, UneCiviliteRenommeeEnDoublonDitLeRefusUneFois)
{
    ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"),
                                      QStringLiteral("Ce nom est déjà dans la liste.")}}));
    if (F.Base->XiCivilite()->NombreArticles() == 0)
        (void)Civilite(QString());
    const uint32_t m = Civilite(QStringLiteral("M.")), mme = Civilite(QStringLiteral("Mme"));
    TFicheEdition fiche(TypeListeEdition::Civilites, Monde);
    fiche.show();
    TSXSkinListe* liste = fiche.ListeParametresDonnees();
    const Numeros& e = fiche.Entrees();
    // Grid row of Mme: its position in the entries plus the fixed rows. With M. and Mme alone in
    // the list that is 1 + 1 = 2.
    const int32_t ligne = int32_t(std::find(e.begin(), e.end(), mme) - e.begin()) + liste->FixedRows();
    // The name double-clicked and retyped as the other one, validated by Return.
    test::TSaisiesAuClavier saisies;
    saisies.Taper(QStringLiteral("M."));
    // Cleared just before the double-click, so that the count below covers this rename alone.
    Dialogues.Textes.clear();
    test::DoubleCliquerCellule(*liste, 0, uint32_t(ligne));
    EXPECT_EQ(F.Base->XiCivilite()->Get(mme).Nom.EnChaine(), QStringLiteral("Mme")) << "nothing changed";
    EXPECT_EQ(F.Base->XiCivilite()->Get(m).Nom.EnChaine(), QStringLiteral("M."));
    ASSERT_EQ(Dialogues.Textes.size(), 1) << "told once";
    // The first line is the screen's own alert and is compared exactly. The second comes from the
    // service, and only its presence is checked.
    const QStringList lignes = Dialogues.Textes.front().split(QLatin1Char('\n'));
    ASSERT_EQ(lignes.size(), 2) << Dialogues.Textes.front().toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("Ce nom est déjà dans la liste."));
    EXPECT_FALSE(lignes[1].isEmpty()) << "the service's reason";
}

// A weighting's value is typed in the entry dialog the world hands in, opened on its value.
TEST_F(FicheEditionEssai, UnePonderationSeSaisitDansLaFenetreDuMonde)
{
    TypePonderation p;
    F.Base->XiPonderation()->InitialiserArticle(p);
    p.Valeur = 54000;
    const uint32_t troisDemis = F.Base->XiPonderation()->CreerCS(p);
    TFicheEdition fiche(TypeListeEdition::Ponderations, Monde);
    fiche.show();
    const Numeros& entrees = fiche.Entrees();
    const auto rang = std::find(entrees.begin(), entrees.end(), troisDemis);
    // Both row numbers below are computed from this position; had the entry been missing, they
    // would point past the last row.
    ASSERT_NE(rang, entrees.end());
    TSXSkinListe* liste = fiche.ListeParametresDonnees();
    // Two numberings of the same row: the edit procedure takes the grid row, fixed rows included,
    // while CliquerLigne takes the data row from 1. The first entry would be FixedRows() for one
    // and 1 for the other.
    const int32_t ligne = liste->FixedRows() + int32_t(rang - entrees.begin());
    test::CliquerLigne(*liste, uint32_t(rang - entrees.begin()) + 1);
    // Puts the table's cursor on this weighting explicitly, so that the edit starts from it
    // whatever the click did to the cursor.
    ASSERT_TRUE(F.Base->XiPonderation()->_Courant()->Acceder(troisDemis));
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    liste->Liste()->Colonne(1)->AppliquerProcedureEdition(0, ligne, touche, continuer);
    EXPECT_EQ(Monde.Saisie.Proposees, Numeros{54000});
    // Not validated: nothing changed, nothing told.
    EXPECT_EQ(F.Base->XiPonderation()->Get(troisDemis).Valeur, 54000u);
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

// A kind created through the service answers its number and leaves the kinds' cursor on the row
// it was on; a refusal (a label already in the list) answers the service's reason.
TEST_F(FicheEditionEssai, UnGenreCreeRepondSonNumeroSansBougerLeCurseur)
{
    const QString table = QStringLiteral("TXiGenreEtablissement");
    const uint32_t college = Genre(QStringLiteral("Collège"));
    // Gives the cursor a known place other than the kind about to be created, so that a creation
    // that moved it would show.
    ASSERT_TRUE(enveloppes::RendreCourant(*F.Base, table, college));
    const TStatutOu<uint32_t> cree = CreerGenreEtablissement(*F.Base, QStringLiteral("Lycée"));
    ASSERT_TRUE(cree) << cree.Message().toStdString();
    TypeGenreEtablissement g;
    ASSERT_TRUE(Genres()->TryGet(cree.Valeur(), g));
    EXPECT_EQ(g.Libelle.EnChaine(), QStringLiteral("Lycée"));
    EXPECT_EQ(enveloppes::NumeroCourant(*F.Base, table), college);

    // The same label again, now that the first call has stored it: this one is refused as a
    // duplicate, and the cursor must stay on Collège on this path too.
    const TStatutOu<uint32_t> refus = CreerGenreEtablissement(*F.Base, QStringLiteral("Lycée"));
    EXPECT_FALSE(refus);
    EXPECT_FALSE(refus.Message().isEmpty());
    EXPECT_EQ(enveloppes::NumeroCourant(*F.Base, table), college);
}

TEST_F(FicheEditionEssai, UnGenreUtiliseNePeutPasPartir)
{
    const uint32_t college = Genre(QStringLiteral("Collège")), lycee = Genre(QStringLiteral("Lycée"));
    TypeEtablissement e;
    F.Base->XiEtablissement()->InitialiserArticle(e);
    e.Nom = QStringLiteral("Jean Moulin");
    // This reference is what puts Collège in use; Lycée has none and can be deleted.
    e.NumeroGenreEtablissement = college;
    F.Base->XiEtablissement()->CreerCS(e);

    TFicheEdition fiche(TypeListeEdition::GenresEtablissement, Monde);
    fiche.show();
    TSXSkinListe* liste = fiche.ListeParametresDonnees();
    struct Cas
    {
        uint32_t Genre;
        bool Reste;
        QString Message;
    };
    // The refused kind comes first and stays in the list, so the second pass still finds Lycée
    // below it. Lycée expects no text at all: an establishment kind is deleted without a
    // confirmation.
    const Cas cas[] = {
        {college, true, QStringLiteral("C'est un genre par défaut ou un genre encore référencé")},
        {lycee, false, {}},
    };
    for (const Cas& c : cas) {
        Dialogues.Textes.clear();
        // Read again on each pass, because a deletion changes the entries and the row to click is
        // worked out from them.
        const Numeros& entrees = fiche.Entrees();
        test::CliquerLigne(*liste, uint32_t(std::find(entrees.begin(), entrees.end(), c.Genre) - entrees.begin()) + 1);
        QTest::keyClick(liste->Liste(), Qt::Key_Delete);
        EXPECT_EQ(Genres()->GetArticle(c.Genre) != nullptr, c.Reste);
        EXPECT_EQ(Dialogues.Textes.isEmpty() ? QString() : Dialogues.Textes.back(), c.Message);
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(Dialogues.Titres.back(), QStringLiteral("Impossible"));
        }
    }
    EXPECT_EQ(fiche.Entrees(), Numeros{college});
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Opened from the selection dialog's "Nouveau": the editor's durations come from a drop-down
// menu, so that the selection dialog under it keeps what it shows.
TEST_F(FicheEditionEssai, UneDureeChoisieDepuisLaSelectionLaLaisseIntacte)
{
    uint32_t tp = 0;
    DonnerServiceTypologieCours(&Liste)->Creer(QStringLiteral("TP"), tp);
    TEtatSelection etat;
    TFicheSelection dialogue(etat);
    dialogue.SetCaption(QStringLiteral("Types de cours"));
    TEditeursSelectionTypologies editeurs(Monde, dialogue);
    bool editeurVu = false, menuVu = false;
    // Editer blocks until the editor closes, so everything done to the editor is queued
    // beforehand. The editor is created inside that call, hence the search among the top-level
    // windows.
    QTimer::singleShot(0, [&] {
        TFicheEdition* fiche = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheEdition*>(w); f && f->isVisible())
                fiche = f;
        if (!fiche)
            return;
        editeurVu = true;
        const std::vector<uint32_t>& e = fiche->Entrees();
        test::CliquerLigne(*fiche->ListeParametresDonnees(), uint32_t(std::find(e.begin(), e.end(), tp) - e.begin()) + 1);
        // Queued before the pencil is clicked, for the same reason: the click opens the menu and
        // returns once a line is chosen. The button that closes the editor is clicked after that.
        QTimer::singleShot(0, [&] {
            if (auto* menu = dynamic_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuVu = true;
                // Actions count from 0, so index 2 is the third line, which must store a Duree of
                // 3.
                menu->setActiveAction(menu->actions().at(2));
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        test::CliquerBouton(*fiche->BtnCrayonDuree());
        test::CliquerBouton(*fiche->BoutonValider());
    });
    EXPECT_TRUE(editeurs.Editer(TypeGenreEdition::EditionTypologie));
    EXPECT_TRUE(editeurVu);
    EXPECT_TRUE(menuVu);
    EXPECT_EQ(F.Base->XiTypologieCours()->Get(tp).Duree, 3) << "the third line: 6 places";
    EXPECT_EQ(dialogue.Caption(), QStringLiteral("Types de cours"));
}

} // namespace
} // namespace orv
