// The weekly apprenticeship follow-up on its real lists, offscreen, over a world held in memory:
// the no-selection message, the rows and columns, the totals list's height, the in-place
// contribution, the menu's contribution command, the course detail of a cell, the settings
// button, the contribution dialog, and the picture of the display.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/FicheSaisieQuotite.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"
#include "screens/cfa/testing/MondeSuiviHebdomadaireCFAEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

using C = TypeColonneSuiviCFA;

// Inputs and the world's hour entries are in minutes, while contributions are in hundredths of an
// hour: 30 h is 1800 here but 3000 as a contribution.
constexpr int32_t HeuresEcranSuivi(int32_t h) { return h * 60; }

// Holds a world in memory with two teachers, Dupont selected, and a follow-up built over it but
// not yet entered. A test sets up the world first, then calls Entrer, and calls Actualiser on the
// frame after any later change to the world. The world and the parent widget are declared before
// the frame, so both outlive it.
class EcranSuiviHebdomadaireCFA : public ::testing::Test
{
protected:
    EcranSuiviHebdomadaireCFA()
    {
        // The texts are loaded before the frame is built, and several tests compare whole strings
        // made from them, such as the title and the overtime hint. Changing a text here changes
        // those expectations and the reference picture.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstTotal1"), QStringLiteral("Total")},
                                         {QStringLiteral("SupConstSélection2"), QStringLiteral("Sélection")},
                                         {QStringLiteral("EcrQuotiteCFATitreLigneTotauxRealise"), QStringLiteral("Réalisé")},
                                         {QStringLiteral("SupConstSem.2"), QStringLiteral("Sem.")},
                                         {QStringLiteral("SupConstApport1"), QStringLiteral("Apport")},
                                         {QStringLiteral("SupConstT12"), QStringLiteral("T1")},
                                         {QStringLiteral("SupConstT2_conv.5"), QStringLiteral("T2 conv.")},
                                         {QStringLiteral("SupConstT2_prog.5"), QStringLiteral("T2 prog.")},
                                         {QStringLiteral("SupConstT2_réal.6"), QStringLiteral("T2 réal.")},
                                         {QStringLiteral("SupConstEcart_t24"), QStringLiteral("Ecart T2")},
                                         {QStringLiteral("SupConstT32"), QStringLiteral("T3")},
                                         {QStringLiteral("SupConstA12"), QStringLiteral("A1")},
                                         {QStringLiteral("SupConstTotal12"), QStringLiteral("Total 1")},
                                         {QStringLiteral("SupConstHs/s4"), QStringLiteral("HS/s")},
                                         {QStringLiteral("SupConstA22"), QStringLiteral("A2")},
                                         {QStringLiteral("EcrQuotiteCFATotal2"), QStringLiteral("Total 2")},
                                         {QStringLiteral("SupConstHc/m4"), QStringLiteral("HC/M")},
                                         {QStringLiteral("EcrQuotiteCFAHintHSHebdo"), QStringLiteral("Au-delà de")},
                                         {QStringLiteral("EcrQuotiteCFAHintHSHebdo2"), QStringLiteral("[au plus")},
                                         {QStringLiteral("SupConstSuivi_par_semaine_de_lenseignant"),
                                          QStringLiteral("Suivi par semaine")}}));
        Dupont = M.Ajouter(QStringLiteral("Dupont"));
        Martin = M.Ajouter(QStringLiteral("Martin"), 3000);
        // Kept different from the 35h00 that Dupont's weeks show in the tests, so a week that read
        // this default instead of its own contribution would be noticed.
        M.Profs[Dupont].ApportParDefaut = 2900;
        M.Profs[Dupont].QuotiteT1MaxHebdo = 2000;
        // Week first, then minutes. Weeks 2 and 3 get different categories, so a total over both
        // weeks can be told from a total over either one.
        M.Entrees[Dupont].HebdoT1.SetValeur(2, HeuresEcranSuivi(21));
        M.Entrees[Dupont].HebdoT3.SetValeur(3, HeuresEcranSuivi(6));
        M.Entrees[Dupont].HebdoA2.SetValeur(3, HeuresEcranSuivi(2));
        M.Selection = {Dupont};
        Fiche.reset(TImplFrameAffichage::Construire<TFicheSuiviHebdomadaireCFA>(nullptr, M));
    }
    ~EcranSuiviHebdomadaireCFA() override { Fiche.reset(); }

    // The display entered, laid out at width level 4 in AParent's room, and refreshed.
    void Entrer(int ALargeur = 1200, int AHauteur = 700)
    {
        // The parent takes its size before the frame is shown in it, so that the room matches the
        // rectangle given to Redimensionner below.
        Parent.resize(ALargeur, AHauteur);
        static_cast<TImplFrameAffichage*>(Fiche.get())->AfficherDansParent(&Parent);
        QPoint taille(ALargeur, AHauteur);
        // The point goes in holding the room and comes out with the width the level needs, 850 at
        // level 4. Redimensionner therefore receives the needed size and, separately, the full
        // rectangle.
        Fiche->CalculerTailleNecessaire(4, taille);
        Fiche->Redimensionner(4, taille, TRectangle{0, 0, ALargeur, AHauteur});
        Fiche->Actualiser();
        Parent.show();
    }
    // The title rows are fixed rows and are taken off, leaving one row per week.
    int32_t LignesDonnees() const { return Fiche->ListeSemaines()->RowCount() - Fiche->ListeSemaines()->FixedRows(); }
    // Gives the position from 0 among the columns currently shown, which is also the grid column.
    // A kind that is not shown gives the number of columns, one past the last, so callers must ask
    // for a shown column and ask again after the options change.
    int32_t ColonneDe(C AGenre) const
    {
        const std::vector<C>& c = Fiche->Suivi().Colonnes();
        return int32_t(std::find(c.begin(), c.end(), AGenre) - c.begin());
    }

    test::TTraductionsEssai Traductions;
    test::TMondeSuiviHebdomadaireCFAEssai M;
    uint32_t Dupont = 0, Martin = 0;
    QWidget Parent;
    Possede<TFicheSuiviHebdomadaireCFA> Fiche;
};

TEST_F(EcranSuiviHebdomadaireCFA, SansSelectionLeMessageRemplaceLesListes)
{
    // Cleared before the display is entered, so the first layout already has no teacher; the
    // second half then goes from the message to the lists on the same frame.
    M.Selection.clear();
    Entrer();
    EXPECT_FALSE(Fiche->MessageAucuneSelection()->isHidden());
    EXPECT_TRUE(Fiche->PanelFenetre()->isHidden());
    EXPECT_TRUE(Fiche->PanelTitre()->isHidden());

    // The frame sees the new selection only through the refresh on the next line.
    M.Selection = {Dupont};
    Fiche->Actualiser();
    EXPECT_TRUE(Fiche->MessageAucuneSelection()->isHidden());
    EXPECT_FALSE(Fiche->PanelFenetre()->isHidden());
    EXPECT_EQ(LignesDonnees(), 52);
    EXPECT_EQ(Fiche->Titre()->text(), QStringLiteral("Dupont - Suivi par semaine"));
}

// The needed width depends on the level alone, so the frame is not entered here. The 2000 offered
// is replaced each time, and level 7 checks that levels above 5 keep the width of level 5.
TEST_F(EcranSuiviHebdomadaireCFA, LargeurNecessaireSelonLeNiveau)
{
    struct Cas
    {
        uint16_t niveau;
        int largeur;
    };
    for (const Cas& c : {Cas{1, 400}, Cas{2, 540}, Cas{3, 700}, Cas{4, 850}, Cas{5, 950}, Cas{7, 950}}) {
        QPoint taille(2000, 500);
        Fiche->CalculerTailleNecessaire(c.niveau, taille);
        EXPECT_EQ(taille.x(), c.largeur) << c.niveau;
    }
}

TEST_F(EcranSuiviHebdomadaireCFA, ColonnesLargeursEtHauteurDesTotaux)
{
    // The options are a bit set in which bits 1 to 3 each switch one totals row. Clearing 0b1110
    // removes all three rows, and clearing 0b0110 leaves only bit 3, the whole year.
    struct Cas
    {
        const char* nom;
        uint32_t options;
        int32_t lignesTotaux;
    };
    const Cas cas[] = {
        {"trois lignes", 255, 3},
        {"aucune ligne", 255u & ~0b1110u, 0},
        {"l'année seule", 255u & ~0b0110u, 1},
    };
    for (const Cas& c : cas) {
        // The same frame is entered again for each case, going from three totals rows to none and
        // then to one, so a height or width left over from the case before would show.
        M.Options = BitSet{c.options};
        Entrer();
        TSXSkinListe* totaux = Fiche->ListeTotaux();
        EXPECT_EQ(Fiche->Suivi().NbInfosCumul(), c.lignesTotaux) << c.nom;
        if (c.lignesTotaux > 0) {
            EXPECT_EQ(totaux->RowCount(), c.lignesTotaux) << c.nom;
        }
        // Each row takes its height plus one pixel, and three more are added for the whole list.
        // Without totals rows the list still has a height of 3, which is why its row count is
        // checked only when there are some.
        EXPECT_EQ(totaux->height(), (Fiche->Dimensions.HauteurLigne + 1) * c.lignesTotaux + 3) << c.nom;
        // Both lists carry the shown columns with the widths of the model.
        const std::vector<int32_t> largeurs = Fiche->Suivi().Largeurs(4, Fiche->Dimensions);
        ASSERT_EQ(Fiche->ListeSemaines()->ColCount(), int32_t(largeurs.size())) << c.nom;
        ASSERT_EQ(totaux->ColCount(), int32_t(largeurs.size())) << c.nom;
        for (size_t i = 0; i < largeurs.size(); ++i) {
            EXPECT_EQ(Fiche->ListeSemaines()->ColWidths(int32_t(i)), largeurs[i]) << c.nom << ' ' << i;
            EXPECT_EQ(totaux->ColWidths(int32_t(i)), largeurs[i]) << c.nom << ' ' << i;
        }
    }
}

TEST_F(EcranSuiviHebdomadaireCFA, ApportSaisiSurPlaceEtEnConsultation)
{
    Entrer();
    const int32_t col = ColonneDe(C::Quotite);
    // This list counts its columns from 1 and the grid from 0, hence the col + 1 here and the
    // plain col passed to EditerApport.
    TOzMStringList* grille = Fiche->ListeSemaines()->Liste();
    ASSERT_TRUE(grille->Colonne(col + 1)->Editable);
    // What the simulated input will return: 1800 minutes, which the service must receive as 3000
    // hundredths of an hour and the cell must show as 30h00.
    M.MinutesSaisie = HeuresEcranSuivi(30);
    TypeToucheDeValidation touche{};
    bool continuer = true;
    Fiche->EditerApport(col, 4, touche, continuer); // row 4: week 4
    // The input opens on the stored contribution of the week, converted to minutes: 35h00 gives
    // 2100.
    EXPECT_EQ(M.DepartSaisie, HeuresEcranSuivi(35));
    EXPECT_EQ(M.MaximumSaisie, 50000000);
    ASSERT_EQ(M.Appels.size(), 1u);
    EXPECT_EQ(M.Appels[0].Semaines.EnTableau(), std::vector<uint32_t>{4});
    EXPECT_EQ(M.Appels[0].Valeur, 3000);
    EXPECT_EQ(Fiche->Suivi().TexteApportSemaine(4), QStringLiteral("30h00"));

    // A cancelled input changes nothing; in consultation nothing is offered.
    M.FinSaisie = TypeFinSaisie::Annulee;
    Fiche->EditerApport(col, 5, touche, continuer);
    EXPECT_EQ(M.Appels.size(), 1u);
    // Consultation reaches the column through the refresh: until then the column keeps the
    // Editable flag it had.
    M.Consult = true;
    Fiche->Actualiser();
    EXPECT_FALSE(grille->Colonne(col + 1)->Editable);
    // The input is set to validate again, so that if no call follows, the cause is consultation
    // and not the cancellation tested just before.
    M.FinSaisie = TypeFinSaisie::Validee;
    Fiche->EditerApport(col, 5, touche, continuer);
    EXPECT_EQ(M.Appels.size(), 1u);
    // Nor does the menu's command open its dialog.
    test::CliquerLignes(*Fiche->ListeSemaines(), {5});
    // The command answers true because a follow-up is displayed, even though it does nothing here.
    // A row is selected beforehand, so the lack of a selection cannot be what keeps the dialog
    // closed.
    EXPECT_TRUE(AffecterApportSuiviHebdomadaireCFA(Fiche.get()));
    EXPECT_TRUE(M.DepartsDialogue.empty());
    EXPECT_EQ(M.Appels.size(), 1u);
}

TEST_F(EcranSuiviHebdomadaireCFA, LaCommandeDuMenuTravailleSurLesLignesSelectionnees)
{
    // The frame exists but has not been entered. The command's answer tells whether a follow-up
    // took it, not whether a contribution was changed.
    EXPECT_FALSE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
    EXPECT_FALSE(AffecterApportSuiviHebdomadaireCFA(Fiche.get()));
    Entrer();
    EXPECT_TRUE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
    EXPECT_FALSE(LignesSuiviHebdomadaireCFASelectionnees(Fiche.get()));
    test::CliquerLignes(*Fiche->ListeSemaines(), {7, 8});
    EXPECT_TRUE(LignesSuiviHebdomadaireCFASelectionnees(Fiche.get()));

    // Cancelled: no call, the rows as they were.
    M.DialogueValide = false;
    EXPECT_TRUE(AffecterApportSuiviHebdomadaireCFA(Fiche.get()));
    EXPECT_TRUE(M.Appels.empty());
    EXPECT_EQ(LignesDonnees(), 52);
    EXPECT_EQ(Fiche->Suivi().TexteApportSemaine(7), QStringLiteral("35h00"));

    M.DialogueValide = true;
    M.ValeurDialogue = 2000;
    EXPECT_TRUE(AffecterApportSuiviHebdomadaireCFA(Fiche.get()));
    // Both weeks travel in a single call for the teacher, as a set, rather than one call per week.
    ASSERT_EQ(M.Appels.size(), 1u);
    EXPECT_EQ(M.Appels[0].Semaines.EnTableau(), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(Fiche->Suivi().TexteApportSemaine(8), QStringLiteral("20h00"));

    // Leaving the display is enough to make the command answer false again; the frame itself still
    // exists.
    static_cast<TImplFrameAffichage*>(Fiche.get())->Retirer();
    EXPECT_FALSE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
    EXPECT_FALSE(AffecterApportSuiviHebdomadaireCFA(Fiche.get()));
}

// Two follow-ups over two worlds in one process: the screen keeps no record of itself, so the menu's
// command on one reaches that one's world alone, and leaving one leaves the other entered.
TEST_F(EcranSuiviHebdomadaireCFA, DeuxSuivisSurDeuxMondesNeSeTouchentPas)
{
    // Declared before its frame, as is the parent widget below, so that even when an assertion
    // ends the test early the frame is destroyed first.
    test::TMondeSuiviHebdomadaireCFAEssai autreMonde;
    const uint32_t durand = autreMonde.Ajouter(QStringLiteral("Durand"));
    autreMonde.Selection = {durand};
    QWidget autreParent;
    autreParent.resize(1200, 700);
    Possede<TFicheSuiviHebdomadaireCFA> autre(
        TImplFrameAffichage::Construire<TFicheSuiviHebdomadaireCFA>(nullptr, autreMonde));
    Entrer();
    static_cast<TImplFrameAffichage*>(autre.get())->AfficherDansParent(&autreParent);
    autre->Actualiser();
    autreParent.show();
    ASSERT_TRUE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
    ASSERT_TRUE(SuiviHebdomadaireCFAAffiche(autre.get()));

    // The row is selected in the second list only; the first list must still report no selection
    // after the command.
    test::CliquerLignes(*autre->ListeSemaines(), {4});
    autreMonde.ValeurDialogue = 1500;
    EXPECT_TRUE(AffecterApportSuiviHebdomadaireCFA(autre.get()));
    ASSERT_EQ(autreMonde.Appels.size(), 1u);
    EXPECT_TRUE(M.Appels.empty()) << "the first world is not asked";
    EXPECT_FALSE(LignesSuiviHebdomadaireCFASelectionnees(Fiche.get()));

    // Leaving and destroying are checked apart, because either one could wrongly take the first
    // follow-up out of its entered state.
    static_cast<TImplFrameAffichage*>(autre.get())->Retirer();
    EXPECT_FALSE(SuiviHebdomadaireCFAAffiche(autre.get()));
    EXPECT_TRUE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
    autre.reset();
    EXPECT_TRUE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
}

TEST_F(EcranSuiviHebdomadaireCFA, LeSuiviRemplacePendantLeDialogueNePerdPasLApport)
{
    // One teacher who accepts and one who refuses, so that both the write and the message must
    // survive the loss of the frame.
    M.Selection = {Dupont, Martin};
    M.Refus[Martin] = QStringLiteral("Apport verrouillé");
    Entrer();
    test::CliquerLignes(*Fiche->ListeSemaines(), {9});
    M.ValeurDialogue = 2200;
    // The display is replaced while the dialog is shown: the frame goes with its model.
    M.PendantDialogue = [this] { Fiche.reset(); };
    // The frame that runs the command is destroyed before the command returns. After the dialog,
    // the code may therefore use only what it holds itself, neither the frame nor its model.
    EXPECT_TRUE(AffecterApportSuiviHebdomadaireCFA(Fiche.get()));
    EXPECT_EQ(Fiche, nullptr);
    // The pointer is null by now, and the query must answer false for it.
    EXPECT_FALSE(SuiviHebdomadaireCFAAffiche(Fiche.get()));
    // The validated value still reached the base, and the refusal was told.
    EXPECT_EQ(M.Profs[Dupont].Quotites[8], 2200);
    // The array counts from 0, so index 8 above is week 9, the selected row. The one refusal makes
    // one alert, which names its teacher.
    ASSERT_EQ(M.Alertes.size(), 1);
    EXPECT_TRUE(M.Alertes[0].contains(QStringLiteral("Martin : Apport verrouillé")));
}

TEST_F(EcranSuiviHebdomadaireCFA, LaSelectionDesLignesFaitLaLigneDeTotal)
{
    Entrer();
    test::CliquerLignes(*Fiche->ListeSemaines(), {2, 3});
    // Run directly, as the list's selection handler would be, so that the selected rows become the
    // weeks of the selection total.
    Fiche->ListeSurSelection();
    TSuiviHebdomadaireCFA& s = Fiche->Suivi();
    EXPECT_EQ(s.DomaineCumul(TypeCumulSuiviCFA::Selection).EnTableau(), (std::vector<uint32_t>{2, 3}));
    // Computed after the selection is known. In the cells read below, 2 is the totals row and not
    // a week: the T3 hours lie in week 3 and are read with the same 2.
    s.CalculerTotauxPremierEnseignant();
    // T1 21 h in week 2 and T3 6 h in week 3.
    EXPECT_EQ(s.CelluleTotal(C::T1, 2).Texte, QStringLiteral("21h00"));
    EXPECT_EQ(s.CelluleTotal(C::T3, 2).Texte, QStringLiteral("6h00"));
}

TEST_F(EcranSuiviHebdomadaireCFA, UnClicSurUneHeureOuvreSesCours)
{
    Entrer();
    test::CliquerLignes(*Fiche->ListeSemaines(), {2});
    Fiche->CliquerCellule(ColonneDe(C::T1), 2);
    ASSERT_EQ(M.Details.size(), 1u);
    EXPECT_EQ(M.Details[0].SousFamille, QStringLiteral("T1"));
    EXPECT_EQ(M.Details[0].Professeurs, std::vector<uint32_t>{Dupont});
    EXPECT_EQ(M.Details[0].Semaines.EnTableau(), std::vector<uint32_t>{2});
    // The other columns and the title row open nothing.
    Fiche->CliquerCellule(ColonneDe(C::Quotite), 2);
    Fiche->CliquerCellule(ColonneDe(C::Total1), 2);
    // A2 is a column that opens courses, so here it is row 0, the title, that must stop the click.
    Fiche->CliquerCellule(ColonneDe(C::A2), 0);
    EXPECT_EQ(M.Details.size(), 1u);
}

TEST_F(EcranSuiviHebdomadaireCFA, LeBoutonDesParametresRelitLesReglages)
{
    Entrer();
    // Counted before the options change, so the test depends on one column going away and not on
    // how many the model shows.
    const size_t avant = Fiche->Suivi().Colonnes().size();
    // The option is changed in the world without a refresh, so the new column set can only come
    // from the click on the settings button.
    M.Options = BitSet{255u & ~(1u << options_suivi_cfa::EcartT2)};
    const int recalculs = M.Recalculs;
    Parent.show();
    // Lets the pending show and layout events run, so that the button is in place when it is
    // clicked.
    QApplication::processEvents();
    test::CliquerBouton(*Fiche->BoutonParametres());
    EXPECT_EQ(M.Parametrages, 1);
    // The new column set makes the engine lay the display out again.
    EXPECT_GT(M.Recalculs, recalculs);
    EXPECT_EQ(Fiche->Suivi().Colonnes().size(), avant - 1);
    EXPECT_EQ(Fiche->ListeSemaines()->ColCount(), int32_t(avant - 1));
}

TEST_F(EcranSuiviHebdomadaireCFA, BullesDesSemainesEtDesTitres)
{
    Entrer();
    // Column 0 holds the week, and with one title row the grid row is the week's number.
    EXPECT_EQ(Fiche->HintCellule(0, 3), QStringLiteral("Semaine 3"));
    EXPECT_TRUE(Fiche->HintCellule(1, 3).isEmpty());
    // The hint is put together from two translated pieces and two durations, with the closing
    // bracket added after the second.
    EXPECT_EQ(Fiche->HintCellule(ColonneDe(C::HSS), 0), QStringLiteral("Au-delà de 35h00 [au plus 3h00]"));
}

TEST_F(EcranSuiviHebdomadaireCFA, LeDialogueDApportGardeOuLaisseLaValeur)
{
    struct Cas
    {
        const char* bouton;
        bool attendu;
        int32_t valeur;
    };
    // The dialog is given 2500 in both cases while the caller holds 3500: validating must copy the
    // new value out, and cancelling must leave the caller's untouched.
    for (const Cas& c : {Cas{"BtnValider", true, 2500}, Cas{"BtnAnnuler", false, 3500}}) {
        int32_t valeur = 3500;
        QString legende;
        // The dialog shown as the program shows it; the pilot clicks its button once it is up.
        test::TPiloteBoites pilote;
        // Queued before the dialog opens, because the call below returns only once the dialog is
        // closed and nothing after it could click the button.
        pilote.PuisBoite<TFicheSaisieQuotite>([&](TFicheSaisieQuotite& AFiche) {
            test::CliquerBouton(*AFiche.findChild<TSXbsSkinButton*>(QString::fromLatin1(c.bouton)));
        });
        const bool r = SaisirApportHebdomadaire(valeur, [&](TFicheSaisieQuotite& AFiche) {
            // Read while the form exists, since the form is not available to the test after the
            // call.
            legende = static_cast<QWidget*>(AFiche.PanelSaisieQuotite)->objectName();
            AFiche.DefinirQuotiteSaisie(2500);
            AFiche.Afficher();
        });
        EXPECT_EQ(pilote.NombreBoitesVues(), 1) << c.bouton;
        EXPECT_EQ(r, c.attendu) << c.bouton;
        EXPECT_EQ(valeur, c.valeur) << c.bouton;
        EXPECT_EQ(legende, QStringLiteral("PanelSaisieQuotite"));
    }
}

TEST_F(EcranSuiviHebdomadaireCFA, ImageDuSuivi)
{
    // A monthly quota brings in the complementary hours column, and the hours of month 1 give its
    // first block a figure to draw.
    M.Profs[Dupont].QuotiteMensuelle = 10000;
    M.Entrees[Dupont].MoisT1.SetValeur(1, HeuresEcranSuivi(110));
    // The current week is fixed, so the weeks drawn as realised do not change with the day the
    // test is run.
    M.SemaineJour = 3;
    Entrer(900, 420);
    test::CliquerLignes(*Fiche->ListeSemaines(), {5});
    Fiche->ListeSurSelection();
    // The picture depends on the size, the selected row, the texts and the figures set above;
    // changing one of them calls for a new reference picture.
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("suivi_hebdomadaire_cfa")));
}

} // namespace
} // namespace orv
