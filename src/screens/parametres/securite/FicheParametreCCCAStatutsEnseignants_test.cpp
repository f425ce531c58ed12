// The apprenticeship-centre page over a world of spies: the weekly contribution in red when the
// weeks worked and the flat-rate T2 do not add up to the quota, on stored hundredths (16 h 40 min
// typed is 16.67 h); the worked weeks of two selected statuses greyed where they differ and a
// ticked grey week sent to both; an empty set of weeks refused; duplicate names refused; a new
// status from the selected one; the cycle bounded to 0..52; the module's switch and the rights;
// refusals told with the stored values shown again.

#include "screens/parametres/securite/FicheParametreCCCAStatutsEnseignants.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/securite/MondeStatutsEnseignantsEssai.h"
#include "screens/testing/PageConstruiteEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace orv {
namespace {

using Page = TFicheParametreCCCAStatutsEnseignants;


TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

bool EnRouge(const Page& APage, int ALigne)
{
    return APage.ListeStatuts()->item(ALigne, Page::ColApportHebdo)->foreground().color() == QColor(Qt::red);
}

TEST(PageStatuts, LApportHebdomadaireEnRougeSurLesCentiemesStockes)
{
    struct Cas
    {
        const char* Nom;
        int32_t T2;
        int32_t Hebdo;
        bool Rouge;
    };
    // 600 h over 34 weeks.
    for (const Cas& c : {Cas{"34 × 15 + 100", 10000, 1500, true}, Cas{"34 × 15 + 90", 9000, 1500, false},
                         Cas{"16,67 × 36 sans T2", 0, 1667, true}}) {
        test::TMondeStatutsEnseignantsEssai monde;
        monde.Statut(1).T2Forfait = c.T2;
        monde.Statut(1).QuotiteHebdomadaire = c.Hebdo;
        if (c.Hebdo == 1667)
            monde.Statut(1).DomaineApplication = Semaines(1, 36);
        auto page = test::ConstruirePageSansAppels<Page>(monde);
        EXPECT_EQ(EnRouge(*page, page->PremiereLigneStatut()), c.Rouge) << c.Nom;
    }
    EXPECT_TRUE(ApportHebdomadaireIncoherent(test::TMondeStatutsEnseignantsEssai().Statut(2)) == false);
}

TEST(PageStatuts, UneDureeSaisieEnMinutesEstStockeeEnCentiemes)
{
    test::TMondeStatutsEnseignantsEssai monde;
    auto page = test::ConstruirePageSansAppels<Page>(monde);
    const int ligne = page->PremiereLigneStatut() + 1; // "Mi-temps"
    page->AppliquerDuree(ligne, Page::ColApportHebdo, 16 * 60 + 40);
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierChampStatut 2 6 1667"}));
    EXPECT_EQ(monde.Statut(2).QuotiteHebdomadaire, 1667);
    EXPECT_EQ(page->ListeStatuts()->item(ligne, Page::ColApportHebdo)->text(), "16h40");
    page->AppliquerDuree(ligne, Page::ColQuotite, 600 * 60);
    EXPECT_EQ(monde.Statut(2).Quotite, 60000);

    monde.Journal.Refuser = {"ModifierChampStatut"};
    page->AppliquerDuree(ligne, Page::ColT1, 60);
    EXPECT_EQ(monde.Statut(2).T1, 0);
    EXPECT_EQ(monde.Messages.size(), 1);
}

TEST(PageStatuts, LesSemainesDeDeuxStatutsEtUneSemaineGrisee)
{
    test::TMondeStatutsEnseignantsEssai monde;
    auto page = test::ConstruirePageSansAppels<Page>(monde);
    const int premiere = page->PremiereLigneStatut();
    // "Mi-temps" works weeks 1 to 30, "Vacataire" 1 to 20.
    page->show();
    test::CliquerLigneVue(*page->ListeStatuts(), premiere + 1);
    test::CliquerLigneVue(*page->ListeStatuts(), premiere + 2, Qt::ControlModifier);
    TSXSkinCustomDomaine& editeur = *page->DomaineApplication();
    EXPECT_EQ(editeur.Domaine(), Semaines(1, 30));
    EXPECT_EQ(editeur.DomaineGrise(), Semaines(21, 30));
    EXPECT_TRUE(editeur.Selectionne());

    // Week 25 ticked as worked by both (its grey state left for the others), week 40 added.
    TypeDomaine saisi = Semaines(1, 30);
    saisi.Ajouter(40);
    TypeDomaine grise = Semaines(21, 30);
    grise = TypeDomaine(grise.Masquee() & ~Semaines(25, 25).Masquee());
    editeur.SetDomaineGrise(grise);
    page->AppliquerSemaines(saisi);
    TypeDomaine ajoute = Semaines(1, 20);
    ajoute.Ajouter(25);
    ajoute.Ajouter(40);
    EXPECT_EQ(monde.Statut(3).DomaineApplication, ajoute);
    TypeDomaine miTemps = Semaines(1, 30);
    miTemps.Ajouter(40);
    EXPECT_EQ(monde.Statut(2).DomaineApplication, miTemps);

    // No week at all is refused, nothing sent.
    monde.Journal.Appels.clear();
    page->AppliquerSemaines(DomaineVide);
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());
    EXPECT_EQ(monde.Messages, QStringList({"Le domaine d'application du statut doit contenir au moins une semaine !"}));
    EXPECT_EQ(monde.Statut(2).DomaineApplication, miTemps);

    // Without a selection: nothing editable.
    page->ListeStatuts()->clearSelection();
    EXPECT_EQ(editeur.Domaine(), DomaineVide);
    EXPECT_EQ(editeur.MaskDomaine(), DomaineVide);
    EXPECT_FALSE(editeur.Selectionne());
}

TEST(PageStatuts, NomsCreationEtDoublons)
{
    test::TMondeStatutsEnseignantsEssai monde;
    auto page = test::ConstruirePageSansAppels<Page>(monde);
    const int premiere = page->PremiereLigneStatut();
    ASSERT_EQ(page->LigneCreation(), 0);
    page->AppliquerNom(premiere + 1, "  VACATAIRE ");
    EXPECT_EQ(monde.Messages, QStringList({"Ce nom est déjà dans la liste."}));
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());
    page->AppliquerNom(premiere + 1, "Temps partiel");
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierNomStatut 2 Temps partiel"}));
    // A new status takes the quota of the selected one.
    monde.Journal.Appels.clear();
    page->show();
    test::CliquerLigneVue(*page->ListeStatuts(), premiere + 2);
    page->AppliquerNom(page->LigneCreation(), "Intervenant");
    EXPECT_EQ(monde.Journal.Appels, QStringList({"CreerStatut Intervenant 20000 0 0"}));
    EXPECT_EQ(page->ListeStatuts()->rowCount(), premiere + 4);
    EXPECT_EQ(page->ComboStatutParDefaut()->count(), 4);
    EXPECT_EQ(page->ComboStatutParDefaut()->currentText(), "Temps plein");
}

TEST(PageStatuts, CycleHeuresSupEtSuppression)
{
    test::TMondeStatutsEnseignantsEssai monde;
    auto page = test::ConstruirePageSansAppels<Page>(monde);
    for (const auto& [semaines, stocke] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {52, 52}, {53, 52}, {-1, 52}}) {
        page->AppliquerCycle(semaines);
        EXPECT_EQ(monde.Bloc.FCycleT1, stocke) << semaines;
    }
    EXPECT_EQ(page->PanelSaisieCycleT1CFA()->text(), "52");
    page->AppliquerHeuresSup(Page::SeuilHSS, 36 * 60);
    EXPECT_EQ(monde.Bloc.FSeuilHSS, 3600);
    EXPECT_EQ(page->ChampHeuresSup(Page::SeuilHSS)->text(), "36h00");

    monde.Journal.Appels.clear();
    page->show();
    test::CliquerLigneVue(*page->ListeStatuts(), page->PremiereLigneStatut() + 2);
    page->SupprimerSelection();
    EXPECT_EQ(monde.Journal.Appels, QStringList({"SupprimerStatutsAvecConfirmation 3"}));
    EXPECT_EQ(page->ListeStatuts()->rowCount(), page->PremiereLigneStatut() + 2);
}

TEST(PageStatuts, LeModuleEtLesDroits)
{
    test::TMondeStatutsEnseignantsEssai monde;
    auto page = test::ConstruirePageSansAppels<Page>(monde);
    page->show();
    test::CliquerCase(*page->CheckBoxActiverCFA());
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierActivationCFA 0"}));
    EXPECT_FALSE(page->EditionAutorisee());
    EXPECT_EQ(page->LigneCreation(), -1);
    EXPECT_EQ(page->ListeStatuts()->rowCount(), 3);
    EXPECT_FALSE(page->PanelSaisieCycleT1CFA()->isEnabled());
    EXPECT_FALSE(page->ComboStatutParDefaut()->isEnabled());
    EXPECT_TRUE(page->CheckBoxActiverCFA()->isEnabled());
    // Switched off, the stored values stay and nothing is sent.
    monde.Journal.Appels.clear();
    page->AppliquerDuree(0, Page::ColQuotite, 60);
    page->AppliquerCycle(10);
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());

    monde.Active = true;
    monde.Modification = false;
    auto consultation = test::ConstruirePageSansAppels<Page>(monde);
    EXPECT_FALSE(consultation->CheckBoxActiverCFA()->isEnabled());
    EXPECT_FALSE(consultation->EditionAutorisee());

    monde.Modification = true;
    monde.Journal.Refuser = {"ModifierActivationCFA"};
    auto refus = test::ConstruirePageSansAppels<Page>(monde);
    refus->show();
    test::CliquerCase(*refus->CheckBoxActiverCFA());
    EXPECT_TRUE(refus->CheckBoxActiverCFA()->isChecked());
    EXPECT_EQ(monde.Messages.size(), 1);
}

} // namespace
} // namespace orv
