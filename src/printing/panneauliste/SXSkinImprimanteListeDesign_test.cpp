// The layout layer of the list print panel, offscreen: the standard font sizes offered, the
// areas shown or hidden with what they leave behind, the control following the active tab, the
// buttons strip, the insertion panels, the transfer control's events reaching the dialog or the
// column manager, and the picture of the whole panel with its columns panel.

#include "printing/panneauliste/SXSkinImprimanteListeDesign.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/panneauliste/SXSkinPanelAvecScroll.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include <vector>

namespace orv {

namespace {

// Records the transfer control's questions and moves as the column manager hears them.
class TGestionnaireTransfert : public TObjetInterfacable, public IGestionnaireColonnes
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireColonnes)

    void ActualiserStructureInfosColonnes() override {}
    void ActualiserSelectionColonnes() override {}
    // Moves and questions share one entry shape: a name and up to two numbers, with unused numbers
    // left at 0. A sort request of 1 is therefore recorded as {"tri", 1, 0}, and one vector can
    // hold the whole sequence of calls.
    void TrierColonnes(uint8_t ATris) override { Appels.push_back({"tri", ATris, 0}); }
    void SelectionClickBoutonBas(uint32_t AInf, uint32_t ASup) override { Appels.push_back({"bas", AInf, ASup}); }
    void SelectionClickBoutonHaut(uint32_t AInf, uint32_t ASup) override { Appels.push_back({"haut", AInf, ASup}); }
    bool SelectionSurAutoriserBoutonBas() override
    {
        Appels.push_back({"autoriser bas", 0, 0});
        // Without a manager the panel answers yes to this question, so a no can only come from
        // here. That makes the returned value enough to tell which side answered.
        return false;
    }
    bool SelectionSurAutoriserBoutonHaut() override
    {
        Appels.push_back({"autoriser haut", 0, 0});
        return false;
    }
    void SelectionColonnesChange() override { Appels.push_back({"change", 0, 0}); }
    bool SelectionColonnesSurRequetePassage(uint32_t AElement) override
    {
        Appels.push_back({"passage", AElement, 0});
        // Element 3 alone is refused. The test asks about 3 and then 4, which shows that the
        // element number gets through and that the answer is passed back rather than fixed.
        return AElement != 3;
    }

    struct TAppel
    {
        std::string Nom;
        uint32_t A = 0, B = 0;
        // Lets a test compare the whole vector of calls in one check, which also fixes their order
        // and fails on a missing or repeated call.
        friend bool operator==(const TAppel&, const TAppel&) = default;
    };
    std::vector<TAppel> Appels;
};

// GoogleTest finds this operator beside the type and prints a failed comparison as "passage(3, 0)"
// rather than as raw bytes.
std::ostream& operator<<(std::ostream& AFlux, const TGestionnaireTransfert::TAppel& AAppel)
{
    return AFlux << AAppel.Nom << '(' << AAppel.A << ", " << AAppel.B << ')';
}

// Gives each test a fresh panel inside a host widget that is not shown. FinChargement is left to
// the test, since some set bounds or visible areas before it and others check the setters without
// it. Tests that click on tabs must show the host themselves.
struct PanneauImpression : ::testing::Test
{
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use
        // Panneau while it is still null.
        ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
        Hote.resize(640, 620);
        // After release() the Qt parent is the owner: Hote deletes the panel when the fixture
        // goes. Panneau is only a pointer to it and must not be deleted by a test.
        Panneau = FairePossede<TSXSkinImprimanteListeDesign>(&Hote).release();
        // Replaces the system's font families, so the results don't depend on the machine. The
        // names are deliberately usable as a sorting check: Arial comes second here but must be
        // first in the combo. It has to be in place before FinChargement fills the combos.
        Panneau->PolicesImprimante = [] {
            return QStringList{QStringLiteral("Verdana"), QStringLiteral("Arial"), QStringLiteral("Courier New")};
        };
        Panneau->setGeometry(0, 0, 640, 620);
    }
    QStringList Tailles() const
    {
        QStringList r;
        for (int i = 0; i < Panneau->ETailleFont->count(); ++i)
            r << Panneau->ETailleFont->itemText(i);
        return r;
    }

    QWidget Hote;
    TSXSkinImprimanteListeDesign* Panneau = nullptr;
};

} // namespace

TEST_F(PanneauImpression, LesTaillesStandardSuiventLesBornesAcceptees)
{
    struct TCas
    {
        int32_t Min, Max;
        int32_t AttenduMin, AttenduMax;
        // The size selected after loading. In these cases it is 8 when the range contains 8,
        // otherwise the smallest size offered: 10 for 10 to 20, and 30 for 30 to 40.
        const char* Choisie;
    };
    const TCas cas[] = {
        {5, 20, 5, 20, "8"},
        {10, 20, 10, 20, "10"},
        {5, 40, 5, 40, "8"},   // 40 is refused: the default maximum stands
        {0, 39, 1, 39, "8"},   // 0 is refused too
        {30, 20, 30, 40, "30"}, // a maximum below the minimum is refused
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Min << " - " << c.Max);
        // A new panel for each case, because accepted bounds persist and would limit what the next
        // case can set. Being a local child of Hote, it leaves its parent when it is destroyed at
        // the end of the turn, so it isn't deleted twice.
        TSXSkinImprimanteListeDesign p(&Hote);
        p.PolicesImprimante = [] { return QStringList(); };
        // The minimum goes first, and the last case depends on it: 30 is accepted against the
        // default maximum of 40, then 20 is refused for being below 30. In the reverse order 20
        // would be accepted and the final bounds would differ.
        p.SetTailleFontMin(c.Min);
        p.SetTailleFontMax(c.Max);
        p.FinChargement();
        EXPECT_EQ(p.TailleFontMin(), c.AttenduMin);
        EXPECT_EQ(p.TailleFontMax(), c.AttenduMax);
        // Both bounds are offered, hence the + 1: 5 to 20 gives 16 entries. The check is fatal
        // because the next ones read the entries.
        ASSERT_EQ(p.ETailleFont->count(), c.AttenduMax - c.AttenduMin + 1);
        EXPECT_EQ(p.ETailleFont->itemText(0), QString::number(c.AttenduMin));
        EXPECT_EQ(p.ETailleFont->currentText(), QString::fromLatin1(c.Choisie));
        EXPECT_EQ(p.EFont->count(), 0) << "no printer font, no entry";
    }
}

TEST_F(PanneauImpression, LeChargementRemplitLesListesEtPoseLesLibelles)
{
    Panneau->FinChargement();
    EXPECT_EQ(Panneau->EFont->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(Panneau->EFont->itemText(0), QStringLiteral("Arial")) << "sorted";
    EXPECT_EQ(Panneau->ELabelCopies->count(), 50);
    EXPECT_EQ(Panneau->ELabelCopies->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Panneau->RessAImprimerGBox->Caption(), QStringLiteral(" Données à imprimer "));
    EXPECT_EQ(Panneau->TitrePage->Caption(), QStringLiteral(" En-tête et pied de page "));
    EXPECT_EQ(Panneau->LabelTypeSortie->text(), QStringLiteral("  Type de sortie :"));
    EXPECT_EQ(Panneau->LabelImp2->text(), QStringLiteral("Aucune"));
    EXPECT_EQ(Panneau->PageControlePpy->tabText(0), QStringLiteral("Mise en page"));
    // Tab numbers are fixed positions, not ranks among the visible tabs. Options (2) and Autres
    // options (3) are empty and hidden at this point, yet the e-mail tab is still number 4.
    EXPECT_EQ(Panneau->PageControlePpy->tabText(4), QStringLiteral("Paramètres e-mail"));
    EXPECT_EQ(Panneau->BoxContenu->Caption(), QStringLiteral(" Personnalisation des colonnes "));

    // Without Arial the first font is chosen.
    TSXSkinImprimanteListeDesign p(&Hote);
    // Verdana is handed first but Courier New is expected: "first" means first after sorting.
    p.PolicesImprimante = [] { return QStringList{QStringLiteral("Verdana"), QStringLiteral("Courier New")}; };
    p.FinChargement();
    EXPECT_EQ(p.EFont->currentText(), QStringLiteral("Courier New"));
}

TEST_F(PanneauImpression, SansLigneDEnteteLaBoiteDisparait)
{
    Panneau->FinChargement();
    EXPECT_FALSE(Panneau->TitrePage->isHidden());
    // The box takes 23 pixels of its own plus 23 for each line shown: 92 with the header, title
    // and footer lines, 46 with the footer alone.
    EXPECT_EQ(Panneau->TitrePage->height(), 23 + 3 * 23);
    Panneau->SetAvecChoixInfosPageEntete(false);
    Panneau->SetAvecChoixInfosPageTitreDePage(false);
    EXPECT_FALSE(Panneau->TitrePage->isHidden());
    EXPECT_EQ(Panneau->TitrePage->height(), 23 + 23);
    EXPECT_EQ(Panneau->PanelPiedDePage->y(), Panneau->TitrePage->contentsRect().top()) << "the footer moves up";
    Panneau->SetAvecChoixInfosPagePiedDePage(false);
    EXPECT_TRUE(Panneau->TitrePage->isHidden());
    // A hidden Qt widget keeps its last geometry, so being hidden doesn't imply a height of 0. The
    // layout pass has to bring it down from 46 itself.
    EXPECT_EQ(Panneau->TitrePage->height(), 0);
}

TEST_F(PanneauImpression, LeDetailSansChoixDeDonneesGardeLaBoiteAZero)
{
    struct TCas
    {
        bool Donnees, Detail;
        int Hauteur;
    };
    // The cases run on the same panel, each starting from the state the previous one left. The
    // third closes a box that was 62 high while the detail stays on, and the last leaves the data
    // hidden, which the check after the loop needs. FinChargement isn't called: the setters alone
    // must redo the layout.
    for (const TCas& c : {TCas{true, false, 42}, TCas{true, true, 62}, TCas{false, true, 0}, TCas{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.Donnees << c.Detail);
        Panneau->SetAvecChoixDonnees(c.Donnees);
        Panneau->SetB_DetailRessources(c.Detail);
        EXPECT_EQ(Panneau->RessAImprimerGBox->height(), c.Hauteur);
        EXPECT_EQ(Panneau->RessAImprimerGBox->isHidden(), !c.Donnees);
        // isHidden() reads the label's own flag and not its parent's. In the third case the label
        // therefore counts as not hidden although the box around it is.
        EXPECT_EQ(Panneau->LabelTitreDetailRessources->isHidden(), !c.Detail);
    }
    // The order holds below a hidden data box: the output box comes first.
    EXPECT_EQ(Panneau->PanelSortieImpression->y(), 0);
}

TEST_F(PanneauImpression, UnControleSuitLOngletActif)
{
    // The Options page holds no control of a dialog, so its tab would stay hidden and could not be
    // clicked without this.
    Panneau->SetOptions_Affichage(true);
    Panneau->FinChargement();
    QLabel suiveur(QStringLiteral("colonnes"), &Hote);
    Panneau->AffectationOngletVisible(&suiveur);
    // The control is moved at once to the page of the current tab, without waiting for a tab
    // change. Its parent is the page's inner container, not the page itself.
    EXPECT_EQ(suiveur.parentWidget(), Panneau->PageMiseEnPage->GetPanelConteneur());
    // The tabs clicked on show, as a user turns them.
    Hote.show();
    QApplication::processEvents();
    test::CliquerOnglet(*Panneau->PageControlePpy, 2);
    EXPECT_EQ(suiveur.parentWidget(), Panneau->PageOptions->GetPanelConteneur());
    EXPECT_EQ(AlignementDe(suiveur), TAlign::alTop);
    test::CliquerOnglet(*Panneau->PageControlePpy, 0);
    EXPECT_EQ(suiveur.parentWidget(), Panneau->PageMiseEnPage->GetPanelConteneur());
    // Forgotten: a tab change moves it no more.
    Panneau->AffectationOngletVisible(nullptr);
    test::CliquerOnglet(*Panneau->PageControlePpy, 2);
    // Tab 2 is now active, but the label stays on the page where it was when the panel let go of
    // it: forgetting a control doesn't give it back to its former parent.
    EXPECT_EQ(suiveur.parentWidget(), Panneau->PageMiseEnPage->GetPanelConteneur());
    suiveur.setParent(&Hote);
}

TEST_F(PanneauImpression, SansBoutonLaBandeNeGardeAucuneMarge)
{
    Panneau->FinChargement();
    // Reference position with the three default buttons shown. The checks below measure how far
    // the tabs grow once the strip is empty, and that they come back to exactly this row.
    const int basOnglets = Panneau->PageControlePpy->geometry().bottom();
    // isVisibleTo() tells whether the button would show if the panel did. The host is never shown
    // in this test, so isVisible() would be false for every button and prove nothing.
    EXPECT_FALSE(Panneau->BoutonFormatImpression->isVisibleTo(Panneau));
    EXPECT_EQ(Panneau->BoutonPreview->x() + Panneau->BoutonPreview->width() + 2, Panneau->BoutonPrint->x());
    EXPECT_EQ(Panneau->BoutonQuitter->x() + Panneau->BoutonQuitter->width() + 2, Panneau->BoutonPreview->x());
    Panneau->SetBoutonsVisible(0);
    for (TSXbsSkinButton* b : {Panneau->BoutonPrint, Panneau->BoutonPreview, Panneau->BoutonQuitter, Panneau->BoutonFormatImpression})
        EXPECT_FALSE(b->isVisibleTo(Panneau));
    // The tabs gain the 26 pixels of the strip and the 5 of its margin. If only the buttons were
    // hidden, an empty band would remain below the tabs.
    EXPECT_EQ(Panneau->PageControlePpy->geometry().bottom(), basOnglets + 26 + 5);
    // QRect::bottom() is the last row inside the rectangle, so the + 1 gives the first row below
    // it, here the full height of the frame.
    EXPECT_EQ(Panneau->PageControlePpy->geometry().bottom() + 1, Panneau->Cadre->height());
    Panneau->SetBoutonsVisible(TousLesBoutons);
    EXPECT_TRUE(Panneau->BoutonFormatImpression->isVisibleTo(Panneau));
    EXPECT_EQ(Panneau->PageControlePpy->geometry().bottom(), basOnglets);
}

TEST_F(PanneauImpression, LesPanneauxDInsertionSEmpilentDansLOrdre)
{
    // The margin below an area depends on the area: 3 pixels under the top insertion panel, 8
    // under the others met here. The tops are therefore 0, then 33 (30 + 3), 83 (33 + 42 + 8), 207
    // (83 + 116 + 8) and 235 (207 + 20 + 8).
    Panneau->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, 30);
    Panneau->SetHauteurPanel(TypePanelInsertion::PanelSousChoixCible, 20);
    EXPECT_EQ(Panneau->PanelSurChoixDonnees->y(), 0);
    EXPECT_EQ(Panneau->RessAImprimerGBox->y(), 30 + 3);
    EXPECT_EQ(Panneau->PanelSortieImpression->y(), 33 + 42 + 8) << "the empty panel below the data takes no margin";
    EXPECT_EQ(Panneau->PanelSousChoixCible->y(), 83 + 116 + 8);
    EXPECT_EQ(Panneau->PageControlePpy->y(), 207 + 20 + 8);

    QLabel insere(QStringLiteral("à moi"), &Hote);
    Panneau->AffectationPanelInsertion(TypePanelInsertion::PanelSousChoixCible, &insere, TAlign::alClient);
    EXPECT_EQ(insere.parentWidget(), Panneau->PanelSousChoixCible);
    EXPECT_EQ(insere.geometry(), Panneau->PanelSousChoixCible->rect());
    // An unknown insertion point only aligns the control.
    QLabel perdu(&Hote);
    // The enumeration has a fixed underlying type, so 9 is a valid value that matches no
    // enumerator, and the call is well defined.
    Panneau->AffectationPanelInsertion(TypePanelInsertion(9), &perdu, TAlign::alBottom);
    EXPECT_EQ(perdu.parentWidget(), &Hote);
    EXPECT_EQ(AlignementDe(perdu), TAlign::alBottom);
    insere.setParent(&Hote);
}

TEST_F(PanneauImpression, UnOngletDOptionsSeMontreDesQuUnDialogueLuiConfieUnControle)
{
    Panneau->FinChargement();
    struct TCas
    {
        const char* Nom;
        int Onglet;
        // Pointers to members let the two tabs go through the same checks, so that they can't come
        // to follow different rules unnoticed.
        void (TSXSkinImprimanteListeDesign::*Affecter)(QWidget*, TAlign);
        bool (TSXSkinImprimanteListeDesign::*Affiche)() const;
    };
    const TCas cas[] = {
        {"Options", 2, &TSXSkinImprimanteListeDesign::AffectationOptions, &TSXSkinImprimanteListeDesign::Options_Affichage},
        {"Autres options", 3, &TSXSkinImprimanteListeDesign::AffectationOptions2, &TSXSkinImprimanteListeDesign::Options2_Affichage},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_FALSE(Panneau->PageControlePpy->isTabVisible(c.Onglet)) << "an empty tab stays hidden";
        QLabel confie(QStringLiteral("à moi"), &Hote);
        confie.resize(200, 40);
        (Panneau->*c.Affecter)(&confie, TAlign::alTop);
        EXPECT_TRUE(Panneau->PageControlePpy->isTabVisible(c.Onglet)) << "no call to show the tab is needed";
        EXPECT_TRUE((Panneau->*c.Affiche)());
        // Fatal on purpose: back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(Panneau->ControlesConfies().empty());
        EXPECT_EQ(Panneau->ControlesConfies().back().Controle, &confie);
        EXPECT_EQ(Panneau->ControlesConfies().back().Onglet, c.Onglet);
        // The dialog hides it: nothing left to show; shown again, the tab comes back.
        confie.hide();
        // No panel method is called after hide(): the tab has to react to the control's own change
        // of state. The host isn't shown yet either, so what counts is whether the dialog hid the
        // control, not whether it can be seen on screen.
        EXPECT_FALSE(Panneau->PageControlePpy->isTabVisible(c.Onglet));
        confie.show();
        EXPECT_TRUE(Panneau->PageControlePpy->isTabVisible(c.Onglet));
        // Taken back by the dialog: the tab goes.
        confie.setParent(&Hote);
        EXPECT_FALSE(Panneau->PageControlePpy->isTabVisible(c.Onglet));
    }
    // The control following the tabs fills no tab by itself.
    QLabel suiveur(QStringLiteral("colonnes"), &Hote);
    Panneau->AffectationOngletVisible(&suiveur);
    // The tab is forced open here so that it can be clicked and the following label can land on
    // its page. Once the setting is withdrawn, the tab must close although the label is still
    // there.
    Panneau->SetOptions_Affichage(true);
    Hote.show();
    QApplication::processEvents();
    test::CliquerOnglet(*Panneau->PageControlePpy, 2);
    ASSERT_EQ(suiveur.parentWidget(), Panneau->PageOptions->GetPanelConteneur());
    EXPECT_FALSE(Panneau->PageControlePpy->isTabVisible(3));
    Panneau->SetOptions_Affichage(false);
    EXPECT_FALSE(Panneau->PageControlePpy->isTabVisible(2));
    Panneau->AffectationOngletVisible(nullptr);
    // Takes the label back while it is still whole, rather than letting it leave the page from
    // within its own destructor.
    suiveur.setParent(&Hote);
}

TEST_F(PanneauImpression, UnPanneauDInsertionPrendLaHauteurDeSesControles)
{
    Panneau->FinChargement();
    QLabel choix(QStringLiteral("Choisissez votre impression"), &Hote);
    choix.resize(300, 44);
    QLabel sousOnglets(QStringLiteral("Période"), &Hote);
    sousOnglets.resize(300, 64);
    // No height set: each panel takes its control's, the control filling it.
    Panneau->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, &choix, TAlign::alClient);
    Panneau->AffectationPanelInsertion(TypePanelInsertion::PanelSousOnglet, &sousOnglets, TAlign::alClient);
    EXPECT_EQ(Panneau->HauteurPanel(TypePanelInsertion::PanelSurChoixDonnees), 44);
    EXPECT_EQ(Panneau->PanelSurChoixDonnees->height(), 44);
    EXPECT_EQ(choix.geometry(), Panneau->PanelSurChoixDonnees->rect());
    EXPECT_EQ(Panneau->RessAImprimerGBox->y(), 44 + 3);
    EXPECT_EQ(Panneau->PanelSousOnglet->height(), 64);
    // The panel sits 5 pixels above the button strip. The extra 1 is there because bottom() is the
    // last row inside the rectangle.
    EXPECT_EQ(Panneau->PanelSousOnglet->geometry().bottom() + 5 + 1, Panneau->Boutons->y());
    EXPECT_EQ(Panneau->PageControlePpy->geometry().bottom() + 5 + 1, Panneau->PanelSousOnglet->y());
    // A height set sizes the panel for the control filling it (the dialog sized its content);
    // none set any more, the control's own height is back.
    Panneau->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, 70);
    EXPECT_EQ(Panneau->PanelSurChoixDonnees->height(), 70);
    EXPECT_EQ(choix.height(), 70);
    Panneau->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, 0);
    // The panel goes back to 44, the label's height when it was handed over. The label itself was
    // stretched to 70 by filling the panel, so measuring its current height would keep the panel
    // at 70 for good.
    EXPECT_EQ(Panneau->PanelSurChoixDonnees->height(), 44);
    // Hidden by the dialog, it takes no room.
    choix.hide();
    EXPECT_EQ(Panneau->PanelSurChoixDonnees->height(), 0);
    // The 3-pixel margin goes away with the panel; otherwise the data box would start at 3.
    EXPECT_EQ(Panneau->RessAImprimerGBox->y(), 0);
    // Controls at the top keep their heights: a height set below theirs gives way.
    QLabel haut1(QStringLiteral("un"), &Hote), haut2(QStringLiteral("deux"), &Hote);
    haut1.resize(100, 20);
    haut2.resize(100, 25);
    Panneau->SetHauteurPanel(TypePanelInsertion::PanelSousChoixDonnees, 10);
    Panneau->AffectationPanelInsertion(TypePanelInsertion::PanelSousChoixDonnees, &haut1, TAlign::alTop);
    Panneau->AffectationPanelInsertion(TypePanelInsertion::PanelSousChoixDonnees, &haut2, TAlign::alTop);
    // The larger of the two heights wins: 20 + 25 = 45 against the 10 that was set.
    EXPECT_EQ(Panneau->PanelSousChoixDonnees->height(), 45);
    EXPECT_EQ(haut2.y(), 20);
    for (QLabel* l : {&choix, &sousOnglets, &haut1, &haut2})
        l->setParent(&Hote);
}

TEST_F(PanneauImpression, LesQuatreBoutonsNeSeCouvrentPasALaLargeurDuDialogue)
{
    Panneau->SetBoutonsVisible(TousLesBoutons);
    Panneau->FinChargement();
    // The panel of a 555-pixel dialog, of a wider one and of a very narrow one.
    Hote.show();
    // The order of the widths matters. The narrow one comes before the widest, so the check after
    // the loop sees a caption that was shortened and has to be restored, not one that was never
    // cut.
    for (const int largeur : {545, 300, 660}) {
        SCOPED_TRACE(largeur);
        Panneau->setGeometry(0, 0, largeur, 620);
        QApplication::processEvents();
        const std::vector<TSXbsSkinButton*> boutons{Panneau->BoutonFormatImpression, Panneau->BoutonQuitter,
                                                    Panneau->BoutonPreview, Panneau->BoutonPrint};
        for (size_t i = 0; i < boutons.size(); ++i) {
            EXPECT_GE(boutons[i]->x(), 0);
            EXPECT_LE(boutons[i]->geometry().right(), Panneau->Boutons->width() - 1);
            // Starting at i + 1 compares each pair once and never a button with itself, which
            // would always intersect.
            for (size_t j = i + 1; j < boutons.size(); ++j)
                EXPECT_FALSE(boutons[i]->geometry().intersects(boutons[j]->geometry()))
                    << boutons[i]->Caption().toStdString() << " / " << boutons[j]->Caption().toStdString();
        }
        // Shortened, the whole caption is in the hint.
        const QString entier = QStringLiteral("Gestion des paramètres d'impression");
        if (largeur == 300) {
            EXPECT_NE(Panneau->BoutonFormatImpression->Caption(), entier);
            EXPECT_EQ(Panneau->BoutonFormatImpression->toolTip(), entier);
        }
    }
    EXPECT_EQ(Panneau->BoutonFormatImpression->Caption(), QStringLiteral("Gestion des paramètres d'impression"))
        << "the room back, the whole caption is back";
}

TEST_F(PanneauImpression, LesEvenementsDuTransfertVontAuDialogueSinonAuGestionnaire)
{
    TSXSkinTransfert& t = *Panneau->OzmSelection;
    // Neither: moves do nothing, questions are answered yes.
    EXPECT_TRUE(t.SurRequetePassage(&t, 3));
    EXPECT_TRUE(t.SurAutoriserBoutonBas(&t));
    // The transfer control's callbacks are called directly, as the control would call them. With
    // neither a dialog event nor a manager set, the move must simply return.
    t.OnClicDown(&t, 1, 2);

    auto g = CreerPartage<TGestionnaireTransfert>();
    TSXSkinListeParametrable colonnes(&Hote);
    Panneau->SetListeParametrable(&colonnes);
    Panneau->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(g.get()));
    t.OnListeChange(&t);
    EXPECT_FALSE(t.SurRequetePassage(&t, 3));
    EXPECT_TRUE(t.SurRequetePassage(&t, 4));
    EXPECT_FALSE(t.SurAutoriserBoutonBas(&t));
    EXPECT_FALSE(t.SurAutoriserBoutonHaut(&t));
    t.OnClicDown(&t, 5, 6);
    t.OnClicUp(&t, 7, 8);
    using A = TGestionnaireTransfert::TAppel;
    // The exact sequence is expected, so each event must reach the manager once, in order and with
    // its own numbers. The pairs 5, 6 and 7, 8 differ so that swapping down and up would show.
    EXPECT_EQ(g->Appels, (std::vector<A>{{"change", 0, 0}, {"passage", 3, 0}, {"passage", 4, 0}, {"autoriser bas", 0, 0},
                                         {"autoriser haut", 0, 0}, {"bas", 5, 6}, {"haut", 7, 8}}));

    // The dialog's own events come first.
    std::vector<std::pair<uint32_t, uint32_t>> bas;
    // Answers yes for element 3, which the manager refuses. The result below can therefore only be
    // true if the dialog's answer is the one used.
    Panneau->OnOzmSelectionSurRequetePassage = [&](TSXSkinImprimanteListeDesign* S, TSXSkinTransfert* T, uint32_t) {
        EXPECT_EQ(S, Panneau);
        EXPECT_EQ(T, &t);
        return true;
    };
    Panneau->OnOzmSelectionClickBoutonBas = [&](TSXSkinImprimanteListeDesign*, TSXSkinTransfert*, uint32_t AInf,
                                                uint32_t ASup) { bas.push_back({AInf, ASup}); };
    // Emptied so that the last check can prove the manager is not told at all when the dialog has
    // its own event, rather than told second.
    g->Appels.clear();
    EXPECT_TRUE(t.SurRequetePassage(&t, 3));
    t.OnClicDown(&t, 9, 10);
    EXPECT_EQ(bas, (std::vector<std::pair<uint32_t, uint32_t>>{{9, 10}}));
    EXPECT_TRUE(g->Appels.empty());
    // The panel keeps a plain pointer to the columns panel, which is a local and dies before the
    // fixture's panel. Without this line the panel would hold a dangling pointer.
    Panneau->SetListeParametrable(nullptr);
}

TEST_F(PanneauImpression, LeGestionnaireVaAuPanneauDesColonnes)
{
    TSXSkinListeParametrable colonnes(&Hote);
    // SetListeParametrable only stores the pointer, so the list has to be known before the manager
    // is set: it is the manager's setter that passes the manager on to it.
    Panneau->SetListeParametrable(&colonnes);
    auto g = CreerPartage<TGestionnaireTransfert>();
    Panneau->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(g.get()));
    EXPECT_EQ(Panneau->GestionnaireColonnes().get(), g.get());
    // The columns panel now reports its changes to the same manager.
    colonnes.SkinListe()->SurTrierColonnes(colonnes.SkinListe(), 1);
    EXPECT_EQ(g->Appels, (std::vector<TGestionnaireTransfert::TAppel>{{"tri", 1, 0}}));
    Panneau->SetListeParametrable(nullptr);
}

TEST(PanneauImpressionImage, PanneauCompletAvecSesColonnes)
{
    ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
    // Declared before the host so that it is destroyed after it: the controls never outlive the
    // skin they were given.
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    TSXSkinPanel hote;
    hote.resize(660, 640);
    auto* panneau = FairePossede<TSXSkinImprimanteListeDesign>(&hote).release();
    panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
    panneau->SetContenu_Affichage(true);
    panneau->SetBoutonsVisible(TousLesBoutons);
    // The bounds come before FinChargement, which fills the size combo from them.
    panneau->SetTailleFontMin(5);
    panneau->SetTailleFontMax(20);
    panneau->FinChargement();
    panneau->BoutonPrint->SetCaption(QStringLiteral("Imprimer"));
    panneau->setGeometry(0, 0, 660, 640);

    auto* colonnes = FairePossede<TSXSkinListeParametrable>(&hote).release();
    colonnes->resize(620, 190);
    colonnes->SetNombreTris(0);
    colonnes->FinChargement();
    // The columns below add up to 450 + 400 + 300 + 400 + 600 = 2150 tenths of a millimetre, or
    // 215 mm. That is more than this 190 mm page, so the picture covers columns that run past the
    // printed width.
    colonnes->SetLargeurPageMM(190);
    for (const auto& [nom, dixiemes] :
         std::vector<std::pair<QString, int32_t>>{{QStringLiteral("Nom"), 450}, {QStringLiteral("Prénom"), 400},
                                                  {QStringLiteral("Classe"), 300}, {QStringLiteral("Régime"), 400},
                                                  {QStringLiteral("Option"), 600}}) {
        auto c = colonnes->ListeInterieure()->CreerColonne(nom, colonnes->LargeurDiziemeMMEnLargeurColonne(dixiemes) - 1, dixiemes);
        c->ProcedureDrawCell = colonnes->ProcedureAffichageTaille();
        c->ProcedureDrawCellTitre = [](TOzMStringList* AListe, int32_t ACol, int32_t, QRect& ARect, TListOzMDrawState) {
            AListe->Canevas()->Peintre().setPen(Qt::black);
            // The title is inset by 3 pixels on the left and 2 on the right. The column number
            // received here is one less than the one NomColonneAffichee takes, hence the + 1.
            AListe->Canevas()->Peintre().drawText(ARect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                                  AListe->NomColonneAffichee(ACol + 1));
        };
        // The column is moved into the list, and c must not be used afterwards. Its drawing
        // procedures are therefore set first.
        colonnes->SkinListe()->AjouterColonne(std::move(c));
    }
    colonnes->AjusterLargeurPanelZoneImprimee();
    panneau->SetListeParametrable(colonnes);
    // Moves the columns panel from the host to the page of the active tab, which is where the
    // picture shows it.
    panneau->AffectationOngletVisible(colonnes);
    hote.SetSXSkinData(&skin);
    hote.show();
    QApplication::processEvents();
    // The selection box and the printer output ticked by clicks, as a user does.
    test::CocherCase(*panneau->ChkBoxSelection, true);
    test::CocherCase(*panneau->RBSortieImprimante, true);
    // Lets the repaints caused by the two clicks run before the picture is taken.
    QApplication::processEvents();
    // The host is grabbed whole, so a shift in layout, font or skin anywhere in the panel can make
    // the comparison with the stored picture fail.
    EXPECT_TRUE(test::ComparerAvecReference(hote.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("panneau-impression-liste")));
}

} // namespace orv
