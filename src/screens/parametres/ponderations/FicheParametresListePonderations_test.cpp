// The weightings page offscreen on the real list, over a small base with a weighting service of
// the test and a scripted entry dialog: rows in value order, a weighting created from the creation
// row and one changed from its row, a value already listed refused, the deletion that selects
// what stays, and consultation (one fixed row, no creation, no edit, a disabled menu).

#include "screens/parametres/ponderations/FicheParametresListePonderations.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Exception.h"
#include "presentation/ponderations/Module.h"
#include "presentation/ponderations/Ponderations.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/ponderations/MondeListePonderations.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;

// Refuses a value already in the table, as the base's service does.
class TServicePonderationPage : public TObjetInterfacable, public virtual IServicePonderation
{
public:
    // Both service calls go through Refuser before anything else, so a refused value throws before
    // it is logged or written: Appels lists accepted calls only and the table stays as it was.
    ORV_INTERFACES(TObjetInterfacable, IServicePonderation)
    explicit TServicePonderationPage(TBaseXiOV& ABase) : FBase(ABase) {}

    void Creer(uint32_t AValeur, uint32_t& ANumero) override
    {
        Refuser(AValeur);
        Appels << QStringLiteral("Creer %1").arg(AValeur);
        TypePonderation p;
        // The record is initialised before Valeur is set, so the order of these two lines matters:
        // the other way round, the initialisation could overwrite the value.
        FBase.XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        ANumero = FBase.XiPonderation()->CreerCS(p);
    }
    // Reads the record, changes Valeur alone and writes it back, so the other fields keep their
    // content. Refuser does not exclude ANumero: passing the value the row already has throws too.
    void ModifierValeur(uint32_t ANumero, uint32_t AValeur) override
    {
        Refuser(AValeur);
        Appels << QStringLiteral("ModifierValeur %1").arg(AValeur);
        TypePonderation p = FBase.XiPonderation()->Get(ANumero);
        p.Valeur = AValeur;
        FBase.XiPonderation()->ModifierCS(ANumero, p);
    }
    // The lookup answers 0 when no record carries the value. The exception's own text is not the
    // one the tests expect on screen: they look for the dictionary's "Déjà là.".
    void Refuser(uint32_t AValeur)
    {
        if (FBase.XiPonderation()->NumeroArticleDePONParValeur(AValeur) != 0)
            throw Exception(QStringLiteral("déjà dans la liste"));
    }

    QStringList Appels;

private:
    // Held by reference: the base must outlive the service.
    TBaseXiOV& FBase;
};

// Stands in for the user: each call notes the value the page proposed, answers with Valeur and
// reports acceptance. It never cancels, so the tests here do not exercise a cancelled entry.
class TDialogueSaisieScripte : public IDialogueSaisiePonderation
{
public:
    bool Saisir(uint32_t& AValeur) override
    {
        // AValeur is both input and output, so the proposal has to be noted before the answer
        // overwrites it.
        Proposees.push_back(AValeur);
        AValeur = Valeur;
        return true;
    }
    uint32_t Valeur = 0;
    std::vector<uint32_t> Proposees;
};

// Gives the page its table, its entry dialog, its consultation flag and its deletion, all backed
// by the fixture's base, and keeps the requested deletions for the tests to read.
class TMondeListePonderationsEssai : public test::THoteEcranEssai<IMondeListePonderations>
{
public:
    TMondeListePonderationsEssai(TBaseXiOV& ABase, IDialogueSaisiePonderation& ASaisie) : FBase(ABase), FSaisie(ASaisie)
    {
        // An inherited member, which the initialiser list cannot reach, hence the assignment in
        // the body.
        BaseOuverte = &ABase;
    }
    TXiPonderation& TablePonderations() override { return *FBase.XiPonderation(); }
    IDialogueSaisiePonderation& SaisiePonderation() override { return FSaisie; }
    bool Consultation() override { return EnConsultation; }
    // Notes the full request first, then deletes all of it but Garder, and answers true even if
    // that one was kept. A test can thus tell what the page asked for from what really went.
    bool SupprimerPonderations(const Numeros& APonderations) override
    {
        Supprimees.push_back(APonderations);
        for (uint32_t p : APonderations)
            if (p != Garder)
                FBase.XiPonderation()->DetruireCS(p);
        return true;
    }

    bool EnConsultation = false;
    // 0 is also the "not found" answer of the table's lookup, so by default nothing is held back.
    uint32_t Garder = 0;
    std::vector<Numeros> Supprimees;

private:
    TBaseXiOV& FBase;
    IDialogueSaisiePonderation& FSaisie;
};

class PagePonderations : public ::testing::Test
{
protected:
    // Runs once for the whole suite, while TearDown resets the weightings after each test.
    static void SetUpTestSuite() { InitialiserModule_presentation_ponderations(); }
    void SetUp() override
    {
        // Loads texts of the test's own, so the messages compared below do not depend on the real
        // dictionary.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("EcrEtatValeurDejaDansListe"), QStringLiteral("Déjà là.")},
                                         {QStringLiteral("EcrEtatModifImpossiblePonderation"),
                                          QStringLiteral("Non modifiable.")},
                                         {QStringLiteral("SupConstCoefficient1"), QStringLiteral("Coefficient")}}));
        Services.Enregistrer<IServicePonderation>(static_cast<IServicePonderation*>(Service.get()));
        // The default weighting is already in the base and is only read here; the other two are
        // added around it.
        Defaut = F.Base->XiPonderation()->FNumeroArticleDefaut;
        // Double is created before Demi on purpose of order: a list showing records as they were
        // created would give Double first and fail the value order check.
        Double = Ponderation(72000);
        Demi = Ponderation(18000);
    }
    void TearDown() override { ReinitialiserPonderations(); }

    // Writes straight to the table without going through the service, so Appels is still empty
    // when a test begins.
    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p;
        F.Base->XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        return F.Base->XiPonderation()->CreerCS(p);
    }
    TFicheParametresListePonderations* Creer()
    {
        auto* page = TImplFrameAffichage::Construire<TFicheParametresListePonderations>(&Fenetre, Monde);
        page->resize(400, 300);
        return page;
    }
    // Edits the row as a click on it does.
    static void Editer(TFicheParametresListePonderations& APage, int32_t ARow)
    {
        // The column is looked up by its name, "1", not by position. The ASSERT lines leave only
        // this helper, not the calling test, which goes on after the failure is recorded.
        TOzMStringList* liste = APage.ListePonderations()->Liste();
        TInfoColonne* colonne = liste->Colonne(liste->NumeroColonneParNom(QStringLiteral("1")));
        ASSERT_NE(colonne, nullptr);
        ASSERT_TRUE(colonne->EditableAvecProcedureEdition());
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        // Starts at true so that the final check proves the edit procedure itself cleared it.
        bool continuer = true;
        colonne->AppliquerProcedureEdition(0, ARow, touche, continuer);
        EXPECT_FALSE(continuer);
    }
    // Starts after the fixed rows, so the header and the creation row are left out in normal mode
    // and only the header in consultation.
    static Numeros Lignes(TFicheParametresListePonderations& APage)
    {
        Numeros n;
        TSXSkinListe* liste = APage.ListePonderations();
        for (int32_t r = liste->FixedRows(); r < liste->RowCount(); ++r)
            n.push_back(APage.NumeroDeLigne(r));
        return n;
    }

    // The order of these members counts: they are built from top to bottom and destroyed in
    // reverse. F comes before everything that takes *F.Base, Saisie before Monde, and Fenetre,
    // built after Monde, is destroyed before it.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    test::TServicesReglesEssai Services{*F.Base};
    test::TDialoguesEssai Dialogues;
    TDialogueSaisieScripte Saisie;
    IPtr<TServicePonderationPage> Service{CreerPartage<TServicePonderationPage>(*F.Base)};
    TMondeListePonderationsEssai Monde{*F.Base, Saisie};
    QWidget Fenetre;
    uint32_t Defaut = 0, Double = 0, Demi = 0;
};

TEST_F(PagePonderations, CreationEtModificationParLaSaisie)
{
    TFicheParametresListePonderations* page = Creer();
    ASSERT_EQ(page->ListePonderations()->FixedRows(), 2);
    EXPECT_EQ(Lignes(*page), (Numeros{Demi, Defaut, Double})) << "value order";

    // 3/2 from the creation row: the dialog opens on 0, the new weighting takes its place.
    Saisie.Valeur = 54000;
    // Row 0 is the header and row 1 the creation row, so the weightings begin at row 2.
    Editer(*page, 1);
    EXPECT_EQ(Saisie.Proposees, (std::vector<uint32_t>{0}));
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("Creer 54000")});
    // The page does not hand back the new number, so it is found again through its value.
    const uint32_t nouvelle = F.Base->XiPonderation()->NumeroArticleDePONParValeur(54000);
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(Lignes(*page), (Numeros{Demi, Defaut, nouvelle, Double}));

    // The row of the double opens on its value and changes it.
    Saisie.Valeur = 108000;
    // After the creation the rows are 2 Demi, 3 Defaut, 4 the new one and 5 Double.
    Editer(*page, 5);
    EXPECT_EQ(Saisie.Proposees.back(), 72000u);
    EXPECT_EQ(F.Base->XiPonderation()->Get(Double).Valeur, 108000u);

    // A value already listed is told and changes nothing.
    Saisie.Valeur = 18000;
    // 18000 is the value of Demi, so the service refuses it and the list keeps its 4 weightings.
    Editer(*page, 1);
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Déjà là.")});
    EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTAlerte});
    EXPECT_EQ(Lignes(*page).size(), 4u);
}

TEST_F(PagePonderations, LaPonderationParDefautEstRefuseeUneFoisSansOuvrirLaSaisie)
{
    TFicheParametresListePonderations* page = Creer();
    ASSERT_EQ(Lignes(*page), (Numeros{Demi, Defaut, Double}));
    // A value that would be accepted: had the dialog opened, the change would show in Appels,
    // which must stay empty.
    Saisie.Valeur = 54000;
    // Rows 2, 3 and 4 are Demi, Defaut and Double, so 3 is the default weighting. Comparing the
    // whole list of messages also catches one shown twice.
    Editer(*page, 3);
    EXPECT_TRUE(Saisie.Proposees.empty()) << "the entry dialog does not open on the default weighting";
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Non modifiable.")});
    EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTAlerte});
    EXPECT_TRUE(Service->Appels.isEmpty());
}

TEST_F(PagePonderations, SuppressionEtToutSelectionner)
{
    TFicheParametresListePonderations* page = Creer();
    page->ToutSelectionner();
    EXPECT_EQ(page->PonderationsSelectionnees(), (Numeros{Demi, Defaut, Double}));

    // The default weighting stays and is selected again at its new rank.
    Monde.Garder = Defaut;
    page->ListePonderationsSurSuppression();
    ASSERT_EQ(Monde.Supprimees.size(), 1u);
    // The request still holds Defaut because Monde notes it before sparing that one.
    EXPECT_EQ(Monde.Supprimees[0], (Numeros{Demi, Defaut, Double}));
    EXPECT_EQ(Lignes(*page), Numeros{Defaut});
    // Defaut moves from row 3 to row 2 once Demi is gone, so a selection kept by row number would
    // be lost or wrong.
    EXPECT_EQ(page->PonderationsSelectionnees(), Numeros{Defaut});

    page->PreparerMenuPonderations();
    EXPECT_TRUE(page->ActionToutSelectionner()->isEnabled());
    EXPECT_TRUE(page->ActionSupprimer()->isEnabled());
}

TEST_F(PagePonderations, EnConsultation)
{
    // Set before the page is built, so that it is created in consultation from the start.
    Monde.EnConsultation = true;
    TFicheParametresListePonderations* page = Creer();
    TSXSkinListe* liste = page->ListePonderations();
    EXPECT_EQ(liste->FixedRows(), 1) << "no creation row";
    EXPECT_EQ(liste->Liste()->OzMOptions() & (AvecCreation | AvecModification | AvecSuppression), 0u);
    EXPECT_EQ(Lignes(*page), (Numeros{Demi, Defaut, Double})) << "the first row is a weighting";
    // Editer would stop on its own ASSERT here, so the column is questioned directly.
    TInfoColonne* colonne = liste->Liste()->Colonne(liste->NumeroColonneParNom(QStringLiteral("1")));
    ASSERT_NE(colonne, nullptr);
    EXPECT_FALSE(colonne->EditableAvecProcedureEdition());
    page->PreparerMenuPonderations();
    EXPECT_FALSE(page->ActionToutSelectionner()->isEnabled());
    EXPECT_FALSE(page->ActionSupprimer()->isEnabled());
    // Calls the two methods directly, past the disabled menu: the deletion must be blocked in the
    // page as well, with no request reaching Monde.
    page->ToutSelectionner();
    page->ListePonderationsSurSuppression();
    EXPECT_TRUE(Monde.Supprimees.empty());
}

} // namespace
} // namespace orv
