// The printed weekly follow-up's printable over the real report, through a test dialog on the
// shell of the apprenticeship-centre teacher prints that builds its rows from the weekly
// follow-up's model of two teachers (Dupont, then Martin with a monthly quota): the teacher's
// title over the page, the column titles of each page's layout, the cumul lines in bold, the
// week over its limit in red, and one document per teacher.

#include "screens/impression/cfa/FicheImpEnseignantRealiseParSemaine.h"
#include "screens/impression/cfa/ImprimableSuiviHebdomadaire.h"
#include "screens/impression/cfa/testing/MondeImpressionCFAEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"
#include "screens/cfa/testing/MondeSuiviHebdomadaireCFAEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <variant>

namespace orv {

namespace {

// Restated here because the printable's own constant is local to its source file; the test thus
// checks the colour that reaches the page.
constexpr TColor KRougeSuiviEssai = 0x000000FF;

// Smallest dialog that can drive the printable through a real report. CreerImprimable has to run
// before PreparerLignes, which uses the stored pointer without a check, and NombreLignes reflects
// the rows only once PreparerLignes has filled the table.
class TFicheSuiviHebdoEssai : public TFicheImpressionSansColonnes
{
public:
    TFicheSuiviHebdoEssai(IMondeImpressionCFA& AMonde, TSuiviHebdomadaireCFA& ASuivi, std::vector<uint32_t> AProfs)
        : TFicheImpressionSansColonnes(AMonde, {QStringLiteral("FicheSuiviHebdoEssai"), 478, 6, 3}, nullptr),
          FSuivi(ASuivi), FProfs(std::move(AProfs))
    {
        SetCaption(QStringLiteral("Suivi"));
        (void)CompterProfesseursCFA(AMonde, DecompteModifiable());
        TerminerPanneau();
    }
    // Belongs to the report, not to the dialog, and is null until CreerImprimable has run. It is
    // public so that the test can question NouveauDocument directly.
    TImprimableSuiviHebdomadaire* Imprimable = nullptr;
    // The table and the layouts are members because the printable keeps their addresses; locals of
    // PreparerLignes would be gone when the pages are drawn.
    TTableImpressionSuiviHebdo Table;
    TPagesSuiviHebdoCFA Pages;

protected:
    TImprimable& CreerImprimable(TRapportListeOV& ARapport) override
    {
        Imprimable = &ARapport.CreerImprimable<TImprimableSuiviHebdomadaire>();
        return *Imprimable;
    }
    bool PreparerLignes() override
    {
        // One number feeds both the filling of the table and Init. If they differed, the first-row
        // formula would look for a page's teacher in the wrong row.
        const int32_t L = RapportOldListe()->GetOptionsOldImprimable().NombreLignesParPage;
        Table = TTableImpressionSuiviHebdo{};
        RemplirTableSuiviHebdomadaire(Table, Pages, FSuivi, {.Professeurs = FProfs, .LignesParPage = L});
        Imprimable->Init(Table, Pages, FSuivi.Monde().OptionsSuivi(), L,
                         [](uint32_t AProf) { return QStringLiteral("Enseignant %1").arg(AProf); });
        return true;
    }
    int32_t NombreLignes() const override { return Table.Nombre(); }
    QString TitrePage() const override { return QStringLiteral("Suivi hebdomadaire"); }

private:
    TSuiviHebdomadaireCFA& FSuivi;
    std::vector<uint32_t> FProfs;
};

class ImprimableSuiviHebdomadaireEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing font or skin is
        // reported here and not as a wrong page.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        // These texts label the cumul lines that the tests look for, so changing one means
        // changing the matching expectation.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstTotal1"), QStringLiteral("Total")},
                                         {QStringLiteral("SupConstSélection2"), QStringLiteral("Sélection")},
                                         {QStringLiteral("EcrQuotiteCFATitreLigneTotauxRealise"), QStringLiteral("Réalisé")}}));
        Dupont = S.Ajouter(QStringLiteral("Dupont"), 3000);
        Martin = S.Ajouter(QStringLiteral("Martin"), 2000);
        // The monthly quota is what sets the two teachers' layouts apart: Martin's pages get the
        // month columns, Dupont's do not.
        S.Profs[Martin].QuotiteMensuelle = 5000;
        // Entered in minutes: 40 * 60 = 2400 is printed as 40h00. The limit below is in another
        // unit, since 2400 is less than 3500 as a plain number and yet the week is expected in
        // red.
        S.Entrees[Dupont].HebdoT1.SetValeur(2, 40 * 60);
        S.Profs[Dupont].QuotiteT1MaxHebdo = 3500;
        // The first test still prints both teachers, because its dialog takes them from its own
        // list and not from this selection.
        S.Selection = {Martin};
        // The model is prepared after the teachers, hours and quotas are in place, so the lists
        // and totals are built from them.
        Suivi.InitialiserListes();
        Suivi.PreparerAffichageSuivi(false);
        Suivi.InitialiserLignesTotauxSuivi({});
        Suivi.CalculerTotauxPremierEnseignant();
    }
    // Destroys the dialog while the skin, the worlds and the model it refers to still exist.
    void TearDown() override { Fiche.reset(); }

    TSXbsSkinData Skin;
    test::TTraductionsEssai Traductions;
    test::TMondeImpressionCFAEssai M;
    test::TMondeSuiviHebdomadaireCFAEssai S;
    // Built on S, so it must stay declared after it: members are constructed in order of
    // declaration.
    TSuiviHebdomadaireCFA Suivi{S};
    uint32_t Dupont = 0, Martin = 0;
    Possede<TFicheSuiviHebdoEssai> Fiche;
};

TEST_F(ImprimableSuiviHebdomadaireEssai, UnDocumentParEnseignantAvecSesColonnes)
{
    Fiche = FairePossede<TFicheSuiviHebdoEssai>(M, Suivi, std::vector<uint32_t>{Dupont, Martin});
    TProprietes reglages;
    Fiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("CFASUIVIHEBDO")}, &reglages, nullptr, QStringLiteral("Essai"));
    Fiche->show();
    QApplication::processEvents();
    // The date and time left off the page heading by their box on the panel.
    ASSERT_TRUE(Fiche->QRVCLImprimante1->ImpressionDateEtHeure->Checked());
    test::CliquerCase(*Fiche->QRVCLImprimante1->ImpressionDateEtHeure);
    ASSERT_FALSE(Fiche->RapportListe()->Options().AvecDate);
    std::vector<std::vector<TOpTexte>> pages;
    std::vector<QString> documents;
    // Takes the place of the preview window: it generates the pages, records their texts and frees
    // them before returning. The vectors are captured by reference and outlive the click that
    // triggers it.
    Fiche->RapportListe()->AfficherApercu = [&](TRapport& ARapport, std::function<bool()>) {
        ARapport.GenererPages();
        for (int32_t p = 1; p <= ARapport.NumeroDernierePage(); ++p) {
            // The text operations are copied, because the pages they come from are released at the
            // end of the callback.
            std::vector<TOpTexte> textes;
            for (const auto& op : ARapport.GetPage(p)->Operations())
                if (const auto* t = std::get_if<TOpTexte>(&op))
                    textes.push_back(*t);
            pages.push_back(std::move(textes));
            QString nom;
            // Asked page by page in rising order, as a name is recorded just where a document
            // starts. A teacher spread over three pages therefore adds one name.
            if (Fiche->Imprimable->NouveauDocument(p, nom))
                documents.push_back(nom);
        }
        ARapport.LibererPages();
        return false;
    };
    test::CliquerCase(*Fiche->QRVCLImprimante1->RBSortieImprimante);
    ASSERT_EQ(Fiche->QRVCLImprimante1->CibleImpression(), TypeCibleRapport::impCibleImprimante);
    test::CliquerBouton(*Fiche->QRVCLImprimante1->BoutonPreview);
    // Two teachers cannot share a page, since a page has one title and one layout, so fewer than
    // two pages means one of them is missing.
    ASSERT_GE(pages.size(), 2u);
    // Returns an iterator into the page it is given, so the result must be compared with the end
    // of that same page. The match is on the whole text, not on a part of it.
    const auto contient = [](const std::vector<TOpTexte>& APage, const QString& ATexte) {
        return std::find_if(APage.begin(), APage.end(), [&](const TOpTexte& T) { return T.Texte == ATexte; });
    };
    // Dupont's first page: his title, week 2 over his limit in red, no complementary hours.
    const std::vector<TOpTexte>& premiere = pages.front();
    EXPECT_NE(contient(premiere, QStringLiteral("Suivi par semaine de l'enseignant Dupont")), premiere.end());
    const auto t1 = contient(premiere, QStringLiteral("40h00"));
    ASSERT_NE(t1, premiere.end());
    EXPECT_EQ(t1->Couleur, KRougeSuiviEssai);
    // The absence matters as much as the presence on Martin's page: together they show that the
    // columns are redefined from page to page.
    EXPECT_EQ(contient(premiere, QStringLiteral("HC/M")), premiere.end());
    // Martin's pages show his title and the complementary-hours title.
    const auto martin = std::find_if(pages.begin(), pages.end(), [&](const std::vector<TOpTexte>& P) {
        return contient(P, QStringLiteral("Suivi par semaine de l'enseignant Martin")) != P.end();
    });
    ASSERT_NE(martin, pages.end());
    EXPECT_NE(contient(*martin, QStringLiteral("HC/M")), martin->end());
    // One document per teacher, named after him.
    EXPECT_EQ(documents, (std::vector<QString>{QStringLiteral("Enseignant %1").arg(Dupont),
                                               QStringLiteral("Enseignant %1").arg(Martin)}));
    // The cumul line of the year in bold.
    bool totalGras = false;
    // Looks through all the pages, since the line's place is not fixed. The style is masked, so
    // bold combined with another style counts too.
    for (const auto& p : pages)
        for (const TOpTexte& t : p)
            if (t.Texte == QStringLiteral("Total") && (t.Style & fsBold))
                totalGras = true;
    EXPECT_TRUE(totalGras);
}

// The dialog of the program: the selection-only option offered only while lines of the display
// are selected, saved with the settings, and then only the selected weeks with the selection's
// cumul line printed, under no page title.
TEST_F(ImprimableSuiviHebdomadaireEssai, DialogueLignesSelectionnees)
{
    M.Suivi = &Suivi;
    M.Tous = std::vector<uint32_t>{Dupont, Martin};
    TProprietes reglages;
    // Stored as ticked before any dialog opens, to show that a saved choice has no effect while no
    // line is selected.
    reglages.Affecter(QStringLiteral("AvecLignesSelectionnees"), TypeValeurProp::DepuisBoolean(true));
    // Each call opens a new dialog on the same settings, so what one dialog stores can be seen by
    // the next. The caller owns the dialog returned.
    const auto ouvrir = [&] {
        auto fiche = FairePossede<TFicheImpEnseignantRealiseParSemaine>(M);
        fiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("CFASUIVIHEBDO")}, &reglages, nullptr,
                    QStringLiteral("ImpEnseignantRealiseParSemaine"));
        fiche->show();
        QApplication::processEvents();
        return fiche;
    };
    {
        // Confined to this block so that the first dialog is destroyed before the selection
        // changes and the second one opens.
        auto fiche = ouvrir();
        EXPECT_FALSE(fiche->CheckBoxLignesSelection->isEnabled());
        // The box keeps its stored tick although it is greyed; SelectionSeule must therefore
        // depend on more than the tick.
        EXPECT_TRUE(fiche->CheckBoxLignesSelection->Checked());
        EXPECT_FALSE(fiche->SelectionSeule());
        EXPECT_FALSE(fiche->RapportListe()->GetOptionsImprimable().AvecTitre);
    }
    M.LignesSuivi = {3, 4};
    // The cumul lines are rebuilt for weeks 3 and 4; setting the selection in M alone would not
    // give the model its selection line.
    Suivi.InitialiserLignesTotauxSuivi(M.LignesSuivi);
    auto fiche = ouvrir();
    EXPECT_TRUE(fiche->CheckBoxLignesSelection->isEnabled());
    EXPECT_TRUE(fiche->SelectionSeule());
    // The date and time left off the page heading by their box on the panel.
    ASSERT_TRUE(fiche->QRVCLImprimante1->ImpressionDateEtHeure->Checked());
    test::CliquerCase(*fiche->QRVCLImprimante1->ImpressionDateEtHeure);
    ASSERT_FALSE(fiche->RapportListe()->Options().AvecDate);
    QStringList textes;
    fiche->RapportListe()->AfficherApercu = [&](TRapport& ARapport, std::function<bool()>) {
        ARapport.GenererPages();
        for (int32_t p = 1; p <= ARapport.NumeroDernierePage(); ++p)
            for (const auto& op : ARapport.GetPage(p)->Operations())
                if (const auto* t = std::get_if<TOpTexte>(&op))
                    textes << t->Texte;
        ARapport.LibererPages();
        return false;
    };
    test::CliquerCase(*fiche->QRVCLImprimante1->RBSortieImprimante);
    test::CliquerCase(*fiche->QRVCLImprimante1->ChkBoxTout);
    ASSERT_EQ(fiche->QRVCLImprimante1->CibleImpression(), TypeCibleRapport::impCibleImprimante);
    ASSERT_EQ(fiche->QRVCLImprimante1->ChoixDonnees(), TypeChoixDonneesImp::impTout);
    test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPreview);
    // The list is searched for whole texts, so "3" has to be a cell of its own; an hour figure
    // containing a 3 does not satisfy it.
    EXPECT_TRUE(textes.contains(QStringLiteral("3")) && textes.contains(QStringLiteral("4")));
    EXPECT_FALSE(textes.contains(QStringLiteral("5")));
    // The cumul titles, shortened to the week column.
    const auto commence = [&textes](const QString& ADebut) {
        // Compares beginnings because the week column is narrow and a label too long for it is cut
        // and ended with ".", which would defeat a whole-text search.
        return std::any_of(textes.begin(), textes.end(), [&](const QString& T) { return T.startsWith(ADebut); });
    };
    EXPECT_TRUE(commence(QStringLiteral("Sél")));
    EXPECT_FALSE(textes.contains(QStringLiteral("Total")));
    EXPECT_FALSE(commence(QStringLiteral("Réa")));
    // Unticked, the option goes back into the settings when the dialog closes.
    test::CliquerCase(*fiche->CheckBoxLignesSelection);
    EXPECT_FALSE(fiche->CheckBoxLignesSelection->Checked());
    EXPECT_FALSE(fiche->SelectionSeule());
    // The settings are written on closing, so they are read back after the close and the pending
    // events.
    fiche->close();
    QApplication::processEvents();
    // The fallback passed is true, so a missing entry would fail the check as well; it passes when
    // false has really been stored.
    EXPECT_FALSE(reglages.Get(QStringLiteral("AvecLignesSelectionnees"), true));
}

// Sent to the printer, the job bears the follow-up's name; the page title's box is greyed and
// unticked.
TEST_F(ImprimableSuiviHebdomadaireEssai, NomDuTravailEtTitreGrise)
{
    // Loaded before the dialog is built and the job is sent, so the translated name is there
    // whenever it is read.
    ASSERT_TRUE(Traductions.Charger(
        {{QStringLiteral("EcrImpEnseignantRealiseParSemaineNomJob"), QStringLiteral("Suivi des formateurs")}}));
    M.Suivi = &Suivi;
    M.Tous = std::vector<uint32_t>{Dupont, Martin};
    TProprietes reglages;
    auto fiche = FairePossede<TFicheImpEnseignantRealiseParSemaine>(M);
    fiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("CFASUIVIHEBDO")}, &reglages, nullptr,
                QStringLiteral("ImpEnseignantRealiseParSemaine"));
    fiche->show();
    QApplication::processEvents();
    EXPECT_FALSE(fiche->QRVCLImprimante1->ChkTitre->isEnabled());
    EXPECT_FALSE(fiche->QRVCLImprimante1->ChkTitre->Checked());
    test::CliquerCase(*fiche->QRVCLImprimante1->RBSortieImprimante);
    // Choosing the whole list keeps the job independent of any page range; the two assertions that
    // follow stop the test before printing if a click did not register.
    test::CliquerCase(*fiche->QRVCLImprimante1->ChkBoxTout);
    ASSERT_EQ(fiche->QRVCLImprimante1->CibleImpression(), TypeCibleRapport::impCibleImprimante);
    ASSERT_EQ(fiche->QRVCLImprimante1->ChoixDonnees(), TypeChoixDonneesImp::impTout);
    test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint);
    // One job is expected although two teachers are set up, and its title is the follow-up's name,
    // not a teacher's.
    ASSERT_EQ(M.ImprimanteEssai.Travaux.size(), 1u);
    EXPECT_EQ(M.ImprimanteEssai.Travaux[0].Titre, QStringLiteral("Suivi des formateurs"));
}

} // namespace

} // namespace orv
