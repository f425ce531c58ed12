/*
 * Drives the confirmation boxes without a user: a hook takes the place of the message box, records
 * what it was asked, plays an action on the live panel and gives back a chosen answer. Boxes
 * without a panel land in FDialogues, those with one are counted in FAffichages. Tables of cases
 * compare the starting state, the state array and the caller's values after different answers. The
 * template tests add a connected user and two templates, and a second base checks that filter and
 * settings follow the base handed in.
 */
#include "presentation/confirmations/EcrConfi.h"

#include "platform/rtl/Possede.h"
#include "presentation/confirmations/Messages.h"
#include "presentation/confirmations/internal/Confirmation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/ModeleCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/ClicsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

#include <functional>

namespace orv {
namespace {

// What a box with a panel was asked.
struct TDemandeBoite
{
    QString Message;
    QString Titre;
    TOzMMsgDlgType Type = TOzMMsgDlgType::MDTInformation;
    TOzMMsgDlgButtons Boutons = 0;
    // Starts as the opposite of what the tests expect, so a request that was never recorded cannot
    // pass the check.
    bool LargeurAuto = true;
};

// What the box was asked, and the user's actions on the panel before the answer; a box without
// a panel is the application's (recorded by FDialogues).
class ConfirmationsEssai : public ::testing::Test
{
protected:
    ConfirmationsEssai()
    {
        // The order of the tests in the hook matters: a silenced box is answered first, then a box
        // without a container goes to the recorder, and only what remains is treated as a panel.
        HookOzmMessage() = [this](bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                                  TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage&, int32_t,
                                  bool ALargeurAuto, bool) {
            // A silenced box gets its default answer and leaves no trace in FDialogues or
            // FAffichages, which is how the tests tell it from a box that was shown.
            if (!AConfirme)
                return ReponseParDefautOzmMessage(AType, ABoutons);
            if (!AConteneur)
                return FDialogues.OzmMessage(AMessage, ATitre, AType, ABoutons);
            ++FAffichages;
            FDemande = {AMessage, ATitre, AType, ABoutons, ALargeurAuto};
            // The cast is unchecked: it holds because AfficherPanneau passes a TConfirmation. A
            // test that opens a box around another widget cannot use this hook.
            auto* panneau = static_cast<TConfirmation*>(AConteneur);
            FNombreBoites = panneau->NombreBoites();
            FRadio = panneau->BoitesSontRadio();
            // The action runs while the panel exists, and its clicks reach the handlers before the
            // answer is returned. The panel is a local of the routine under test, so an action
            // must copy out whatever the test reads later.
            if (FAction)
                FAction(*panneau);
            return FReponse;
        };
    }
    // The hook is global and captures this; left in place, it would reach a destroyed fixture at
    // the next box.
    ~ConfirmationsEssai() override { HookOzmMessage() = {}; }

    test::TGlobalesBaseOVEssai FGlobales;
    test::TFauxDialogues FDialogues;
    std::function<void(TConfirmation&)> FAction;
    int32_t FReponse = mrYes;
    int FAffichages = 0;
    TDemandeBoite FDemande;
    // -1 tells "no panel seen" from a panel with 0 boxes, a count one of the template tests
    // expects.
    int FNombreBoites = -1;
    bool FRadio = false;
};

TEST_F(ConfirmationsEssai, SansCaseLeReglageDecideSiLaQuestionEstPosee)
{
    // Without a base the write goes to the process-wide values, which the calls below, also
    // without a base, read back.
    DefinirConfirmerMessages(nullptr, false);
    EXPECT_EQ(
        DemanderConfirmationAvecCase(nullptr, QStringLiteral("Supprimer ?"), QString(), false, QStringLiteral("T")),
        mrYes);
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
    // Forced: the question is asked all the same, to the application's box.
    EXPECT_EQ(DemanderConfirmationForceeAvecCase(nullptr, QStringLiteral("Supprimer ?"), QString(), false), mrOk);
    // The mrOk just received is the recorder's reply and not the mrYes of a silenced box, so the
    // forced question did reach the application's box.
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message, QStringLiteral("Supprimer ?"));
    EXPECT_EQ(FDialogues.Messages[0].Type, TOzMMsgDlgType::MDTConfirmation);
    DefinirConfirmerMessages(nullptr, true);
    DemanderConfirmationAvecCase(nullptr, QStringLiteral("Encore ?"), QString(), false, QStringLiteral("T"));
    // One message from the forced question and one from this last one; the silenced question added
    // none.
    EXPECT_EQ(FDialogues.Messages.size(), 2);
    EXPECT_EQ(FAffichages, 0);
}

TEST_F(ConfirmationsEssai, LeReglageVientDesParametresDeLaBaseOuverte)
{
    test::TBaseEssaiVide base;
    // The reference is to the settings the base now holds, so p is not used once they are released
    // further down.
    TParametresUtilisateur& p =
        RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*base.Base));
    p.SetConfirmerMessages(false);
    EXPECT_FALSE(ConfirmerMessages(base.Base));
    EXPECT_EQ(
        DemanderConfirmationAvecCase(base.Base, QStringLiteral("Supprimer ?"), QString(), false, QStringLiteral("T")),
        mrYes);
    EXPECT_TRUE(FDialogues.Messages.isEmpty()) << "no box while the user's settings say no";
    // Written through the free function and read on the object itself: this shows that the base's
    // settings, not the shared record, took the value.
    DefinirIdentModeleCoursCourant(base.Base, 7);
    EXPECT_EQ(p.IdentModeleCoursCourant(), 7u);

    LibererParametresUtilisateurDeLaBase(base.Base);
    // Neither the false nor the 7 written above reached the shared record, so the lookups fall
    // back to true and 0 once the base has no settings.
    EXPECT_TRUE(ConfirmerMessages(base.Base)) << "a new user's value after the close";
    EXPECT_EQ(IdentModeleCoursCourant(base.Base), 0u);
    DemanderConfirmationAvecCase(base.Base, QStringLiteral("Supprimer ?"), QString(), false, QStringLiteral("T"));
    EXPECT_EQ(FDialogues.Messages.size(), 1);
}

TEST_F(ConfirmationsEssai, UneCaseDansLePanneauEtSonEtatRenduSelonLaReponse)
{
    // The second row traced: forced with false, the box starts unticked, the click sets entry 1 to
    // true, and the yes copies it to the caller. The third row has the same click but a no, so
    // entry 1 is true while the caller keeps false. In the fourth the caller's true is neither
    // shown nor overwritten.
    const struct
    {
        bool Forcer;
        bool EtatAvant;
        bool Cocher; // the user ticks the box (else leaves it)
        int32_t Reponse;
        bool EtatDepart;
        bool EtatApres;
    } cas[] = {
        {true, true, false, mrYes, true, true},
        {true, false, true, mrYes, false, true},
        {true, false, true, mrNo, false, false},  // no: the caller's value stays
        {false, true, false, mrYes, false, true},  // not forced: starts unticked, never written
        {false, false, true, mrYes, false, false},
    };
    for (const auto& c : cas) {
        FReponse = c.Reponse;
        // Preset to the wrong value, so that the comparison fails if the action never runs.
        bool departVu = !c.EtatDepart;
        FAction = [&](TConfirmation& p) {
            departVu = p.Boite(1)->isChecked();
            if (c.Cocher)
                p.Boite(1)->click();
        };
        bool etat = c.EtatAvant;
        EXPECT_EQ(AfficherConfirmationAvecCase(nullptr, QStringLiteral("Message"), QStringLiteral("Case"), true,
                                               c.Forcer, etat, QStringLiteral("Titre"), false),
                  c.Reponse);
        EXPECT_EQ(departVu, c.EtatDepart) << c.Forcer << c.EtatAvant;
        EXPECT_EQ(etat, c.EtatApres) << c.Forcer << c.EtatAvant << c.Reponse;
        // A click flips the starting state, hence the !=: false with a click gives true, true
        // without one gives true. The answer plays no part, as the handler writes the array before
        // the box closes.
        EXPECT_EQ(EtatsBoitesConfirmation()[1], c.EtatDepart != c.Cocher);
    }
    // From here on the checks look at what the last round recorded.
    EXPECT_EQ(FNombreBoites, 1);
    EXPECT_FALSE(FRadio);
    // The message and title are in the panel, the box has none.
    EXPECT_TRUE(FDemande.Message.isEmpty());
    EXPECT_TRUE(FDemande.Titre.isEmpty());
    EXPECT_EQ(FDemande.Boutons, MDBYes | MDBNo);
    EXPECT_FALSE(FDemande.LargeurAuto);
}

TEST_F(ConfirmationsEssai, LaDemandeAvecCaseLaisseLEtatDansLaPremiereEntree)
{
    // The click goes through the real control, so the test also covers the link from the check box
    // to its handler.
    FAction = [](TConfirmation& p) { p.Boite(1)->click(); };
    EXPECT_EQ(DemanderConfirmationAvecCase(nullptr, QStringLiteral("M"), QStringLiteral("Ne plus demander"), true,
                                           QStringLiteral("T")),
              mrYes);
    // The array is the one place to find this state: the routine's own variable is gone when it
    // returns.
    EXPECT_TRUE(EtatsBoitesConfirmation()[1]);
    EXPECT_EQ(FAffichages, 1);
}

TEST_F(ConfirmationsEssai, InformationAvecCaseRepondOK)
{
    // An information box accepts OK only; with the fixture's usual mrYes the state would not be
    // copied to the caller.
    FReponse = mrOk;
    FAction = [](TConfirmation& p) { p.Boite(1)->click(); };
    bool etat = false;
    EXPECT_EQ(
        AfficherInformationAvecCase(nullptr, QStringLiteral("M"), QStringLiteral("C"), true, true, etat, QString()),
        mrOk);
    EXPECT_TRUE(etat);
    EXPECT_EQ(FDemande.Type, TOzMMsgDlgType::MDTInformation);
    EXPECT_EQ(FDemande.Boutons, MDBOK);
}

TEST_F(ConfirmationsEssai, DeuxChoixEnBoutonsRadioOuEnCases)
{
    // Same start (true, false) and same click on box 2 in both modes. The radio handler clears the
    // array before setting entry 2, giving false and true; the check box handler changes entry 2
    // alone, giving true and true.
    for (bool radio : {true, false}) {
        FAction = [](TConfirmation& p) { p.Boite(2)->click(); };
        bool un = true, deux = false;
        EXPECT_EQ(AfficherConfirmationAvecChoix(nullptr, QStringLiteral("M"), QStringLiteral("Un"),
                                                QStringLiteral("Deux"), true, true, radio, un, deux, QString(), false),
                  mrYes);
        EXPECT_EQ(FRadio, radio);
        EXPECT_EQ(FNombreBoites, 2);
        EXPECT_EQ(un, !radio) << radio; // a radio button unticks the other one
        EXPECT_TRUE(deux);
    }
    // Answered no: both values stay.
    FReponse = mrNo;
    // The action left by the loop still clicks button 2, so the array does change; the no is what
    // keeps these two variables as they are.
    bool un = true, deux = false;
    AfficherConfirmationAvecChoix(nullptr, QStringLiteral("M"), QStringLiteral("Un"), QStringLiteral("Deux"), true,
                                  true, true, un, deux, QString(), false);
    EXPECT_TRUE(un);
    EXPECT_FALSE(deux);
}

// Tests the handlers without a message box: the panel is built directly and clicked, so neither
// the hook nor an answer takes part.
TEST(PanneauConfirmation, LesGestionnairesTiennentLesEtats)
{
    test::TGlobalesBaseOVEssai globales;
    TConfirmation panneau;
    TListeCheckBox boites;
    // The list counts from 0 and Tags from 1: i = 2 is the button reached as Boite(3), whose state
    // is entry 3.
    for (size_t i = 0; i < 3; ++i)
        boites[i] = {QStringLiteral("R%1").arg(i + 1), panneau.EvenementRadioButton(), i == 0};
    // Filling all 11 entries, beyond the three buttons in use, shows that a radio click clears the
    // whole array and not just the entries of its panel.
    EtatsBoitesConfirmation().fill(true);
    panneau.CreerPanelOZMMessageAvecCheckBox(QString(), QString(), 418, 118, 418, false, true, 3, boites);
    panneau.Boite(3)->click();
    // The braces set all entries to false, so entry 3 is the only true one expected.
    TEtatsBoitesConfirmation attendu{};
    attendu[3] = true;
    EXPECT_EQ(EtatsBoitesConfirmation(), attendu);
}

// Adds a base whose connected user has a copy and two templates. They are created in the order
// Amphi, TD, so the combo rows are 0 for "none", 1 for Amphi and 2 for TD; the row numbers in the
// tests rest on that order.
class ModelesCoursEssai : public ConfirmationsEssai
{
protected:
    ModelesCoursEssai()
    {
        CopieDuConnecte(*FBase.Base);
        // Has to equal the NoOriginal given to the copy, which ties the connected user to it.
        FBase.Connecte->Numero = 1;
        FAmphi = Modele(QStringLiteral("Amphi"));
        FTD = Modele(QStringLiteral("TD"));
    }
    // The connected user's copy (number 1), whose templates are those he may apply.
    static void CopieDuConnecte(TBaseXiOV& ABase)
    {
        TypeCopieUtilisateur copie;
        ABase.XiCopieUtilisateur()->InitialiserArticle(copie);
        copie.NoOriginal = 1;
        copie.Nom = QStringLiteral("Moi");
        ABase.XiCopieUtilisateur()->CreerCS(copie);
    }
    // Takes the base as a parameter so that the second base of the filter test can be filled the
    // same way.
    static uint32_t Modele(TBaseXiOV& ABase, const QString& ANom)
    {
        TypeModeleCours m;
        ABase.XiModeleCours()->InitialiserArticle(m);
        m.Nom = ANom;
        return ABase.XiModeleCours()->CreerCS(m);
    }
    uint32_t Modele(const QString& ANom) { return Modele(*FBase.Base, ANom); }
    // The tests hold template numbers while the setting stores idents, so expected settings go
    // through this conversion.
    uint32_t Ident(uint32_t AModele) { return FBase.Base->XiModeleCours()->Get(AModele).Ident; }

    test::TBaseEssaiRelations FBase;
    uint32_t FAmphi = 0, FTD = 0;
    QStringList FNomsVus;
    int FPositionVue = -1;
};

TEST_F(ModelesCoursEssai, UnModeleChoisiDevientLeModeleCourant)
{
    // Copied out during the action, because the label goes away with the panel.
    QString texteAvantCombo;
    FAction = [&](TConfirmation& p) {
        for (int i = 0; i < p.ComboBox()->count(); ++i)
            FNomsVus << p.ComboBox()->itemText(i);
        FPositionVue = p.ComboBox()->currentIndex();
        texteAvantCombo = p.LibelleAvantCombo()->text();
        // The panel on show as the box shows it, its template chosen in the combo by clicks.
        p.show();
        QApplication::processEvents();
        // Row 2 is TD: "none" takes row 0 and Amphi row 1.
        test::ChoisirDansLaListe(*p.ComboBox(), 2);
    };
    // Both start at values the box must replace: 99 by the number of TD, and true by false, since
    // without choices there is no second one to take.
    uint32_t modele = 99;
    bool second = true;
    EXPECT_EQ(DemanderConfirmationAvecModeleCours(*FBase.Base, QStringLiteral("Créer ?"), modele, second, QString(),
                                                  QStringLiteral("Sans"), QStringLiteral("T")),
              mrYes);
    EXPECT_EQ(FNomsVus, (QStringList{Txt_(u"SupConstAucun1"), QStringLiteral("Amphi"), QStringLiteral("TD")}));
    EXPECT_EQ(FPositionVue, 0);
    EXPECT_EQ(FNombreBoites, 0); // one of the two choice texts is empty
    EXPECT_EQ(modele, FTD);
    EXPECT_FALSE(second);
    EXPECT_EQ(IdentModeleCoursCourant(FBase.Base), Ident(FTD));
    EXPECT_EQ(texteAvantCombo, LoadResString(RS_EcrConfiEnUtilisantModeleCours));

    // The next box starts on the current template; "none" keeps the caller's number.
    FAction = [this](TConfirmation& p) {
        // Read before the new choice, this is the row the box opened on. The ident stored by the
        // first box is converted back to a number and found at row 2.
        FPositionVue = p.ComboBox()->currentIndex();
        p.show();
        QApplication::processEvents();
        test::ChoisirDansLaListe(*p.ComboBox(), 0);
    };
    modele = 99;
    DemanderConfirmationAvecModeleCours(*FBase.Base, QStringLiteral("Créer ?"), modele, second, QString(), QString(), QString());
    EXPECT_EQ(FPositionVue, 2);
    EXPECT_EQ(modele, 99u);
    // Choosing "none" does not clear the setting: the user's current template is still TD after a
    // yes.
    EXPECT_EQ(IdentModeleCoursCourant(FBase.Base), Ident(FTD));
}

// The filter answers for the base the box shows: over the open base and over a second base
// beside it, each with its own hidden template, the box offers what that base's filter lets
// through; a current template the filter hides leaves "none".
TEST_F(ModelesCoursEssai, UnModeleCacheParLeFiltreLaisseAucun)
{
    test::TBaseEssaiSeconde seconde(FBase);
    TBaseXiOV& s = *seconde.Base;
    CopieDuConnecte(s);
    seconde.Connecte->Numero = 1;
    const uint32_t amphiSeconde = Modele(s, QStringLiteral("Grand amphi"));
    const uint32_t coursSeconde = Modele(s, QStringLiteral("Cours"));
    // The filter hides amphiSeconde in the second base, and the check near the end expects FTD to
    // be visible there. Were the two numbers equal, that check would fail for the wrong reason.
    ASSERT_NE(amphiSeconde, FTD);
    // The base is told by its address: for the open base FTD is hidden, for another one
    // amphiSeconde. The lambda refers to locals of this test, so the filter must be removed before
    // the test ends.
    DefinirFiltreModelesCours([&](const TBaseXiOV& ABaseModele, uint32_t m) {
        return m != (&ABaseModele == FBase.Base ? FTD : amphiSeconde);
    });

    // In the first case the current template is itself hidden, so no row matches and the position
    // stays 0. In the second "Grand amphi" is left out, Cours moves up right after "none", and the
    // position is 1.
    const struct
    {
        const char* Nom;
        TBaseXiOV* Base;
        uint32_t Courant;
        QStringList Proposes;
        int Position;
    } cas[] = {
        {"the open base hides TD, its current template", FBase.Base, FTD,
         {Txt_(u"SupConstAucun1"), QStringLiteral("Amphi")}, 0},
        {"the second base hides its large lecture hall", &s, coursSeconde,
         {Txt_(u"SupConstAucun1"), QStringLiteral("Cours")}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        DefinirIdentModeleCoursCourant(c.Base, c.Base->XiModeleCours()->Get(c.Courant).Ident);
        // Cleared for each case, since the action appends to the list and the first case's names
        // would otherwise remain.
        FNomsVus.clear();
        FPositionVue = -1;
        FAction = [this](TConfirmation& p) {
            FPositionVue = p.ComboBox()->currentIndex();
            for (int i = 0; i < p.ComboBox()->count(); ++i)
                FNomsVus << p.ComboBox()->itemText(i);
        };
        uint32_t modele = 0;
        bool second = false;
        DemanderConfirmationAvecModeleCours(*c.Base, QStringLiteral("M"), modele, second, QString(), QString(),
                                            QString());
        EXPECT_EQ(FNomsVus, c.Proposes);
        EXPECT_EQ(FPositionVue, c.Position);
    }
    EXPECT_FALSE(ModeleCoursEstVisibleSelonFiltrage(*FBase.Base, FTD));
    EXPECT_TRUE(ModeleCoursEstVisibleSelonFiltrage(s, FTD)) << "the open base's filter is not the second base's";
    // An empty function turns filtering off and also lets go of the lambda that refers to this
    // test's locals.
    DefinirFiltreModelesCours({});
    EXPECT_TRUE(ModeleCoursEstVisibleSelonFiltrage(*FBase.Base, FTD)) << "no filter: every template";
}

TEST_F(ModelesCoursEssai, DeuxChoixSuiventLeReglageEtLeChangent)
{
    // The second row traced: setting true, so button 1 starts ticked; the click on 2 makes entry 2
    // true, the yes sets second to true and the setting to its opposite, false. The last row makes
    // a click too, but the no leaves second at its initial true and the setting at false.
    const struct
    {
        bool Reglage;
        int Clic; // 0: none
        int32_t Reponse;
        bool SecondAttendu;
        bool ReglageApres;
    } cas[] = {
        {true, 0, mrYes, false, true},
        {true, 2, mrYes, true, false},
        {false, 1, mrYes, false, true},
        {false, 1, mrNo, true, false}, // no: nothing written
    };
    for (const auto& c : cas) {
        // Set again in each round because the previous case may have changed it.
        DefinirChoixCreationCoursAvecResidus(FBase.Base, c.Reglage);
        FReponse = c.Reponse;
        bool departUn = false;
        FAction = [&](TConfirmation& p) {
            departUn = p.Boite(1)->isChecked();
            if (c.Clic)
                p.Boite(c.Clic)->click();
        };
        uint32_t modele = 0;
        // Starts true so that the rows expecting false prove a write, and the row answered no
        // proves there was none.
        bool second = true;
        DemanderConfirmationAvecModeleCours(*FBase.Base, QStringLiteral("M"), modele, second, QStringLiteral("Avec"),
                                            QStringLiteral("Sans"), QString());
        EXPECT_TRUE(FRadio);
        EXPECT_EQ(FNombreBoites, 2);
        EXPECT_EQ(departUn, c.Reglage);
        EXPECT_EQ(second, c.SecondAttendu) << c.Reglage << c.Clic;
        EXPECT_EQ(ChoixCreationCoursAvecResidus(FBase.Base), c.ReglageApres) << c.Reglage << c.Clic;
        // No template is current, so the combo stays on "none" and the caller's number is left
        // alone.
        EXPECT_EQ(modele, 0u);
    }
}

TEST_F(ConfirmationsEssai, SortiePromotionAvecUneDateOuDefinitive)
{
    test::TBaseEssaiRelations base;
    const TDateTime avant = TDateTime::DepuisQDate(QDate(2026, 10, 5));
    const TDateTime choisie = TDateTime::DepuisQDate(QDate(2027, 1, 11));
    // The fourth row clicks the first choice without touching the date: the panel was seeded with
    // the caller's date, so 5 October comes back. The third row takes the second choice, for which
    // no date is written. The last row edits the date and the choice, yet its no keeps both.
    const struct
    {
        bool SortirAvant;
        std::function<void(TConfirmation&)> Action;
        int32_t Reponse;
        bool SortirApres;
        TDateTime DateApres;
    } cas[] = {
        {true, [&](TConfirmation& p) { p.DefinirDateDuChamp(1, choisie); }, mrYes, true, choisie},
        // A date cleared to 0 does not replace the chosen date.
        {true, [&](TConfirmation& p) { p.DefinirDateDuChamp(1, choisie), p.DefinirDateDuChamp(1, TDateTime(0)); },
         mrYes, true, choisie},
        {true, [](TConfirmation& p) { p.Boite(2)->click(); }, mrYes, false, avant},
        {false, [](TConfirmation& p) { p.Boite(1)->click(); }, mrYes, true, avant},
        {true, [&](TConfirmation& p) { p.DefinirDateDuChamp(1, choisie), p.Boite(2)->click(); }, mrNo, true, avant},
    };
    for (const auto& c : cas) {
        FAction = c.Action;
        FReponse = c.Reponse;
        // Fresh copies for each case, as an accepted box writes into them.
        TDateTime date = avant;
        bool sortir = c.SortirAvant;
        EXPECT_EQ(ConfirmerSortiePromotion(*base.Base, date, sortir, QStringLiteral("Promotion")), c.Reponse);
        EXPECT_EQ(sortir, c.SortirApres);
        EXPECT_EQ(date.Valeur(), c.DateApres.Valeur());
    }
    EXPECT_EQ(FNombreBoites, 2);
    EXPECT_TRUE(FRadio);
}

TEST_F(ConfirmationsEssai, LeChampDateEstBorneParLAnnee)
{
    test::TBaseEssaiRelations base;
    QDate min, max, depart;
    QString texte;
    // Starts false, so the check that the second choice has no date field also needs the action to
    // have run.
    bool sansDateSecond = false;
    FAction = [&](TConfirmation& p) {
        min = p.ChampDate(1)->minimumDate();
        max = p.ChampDate(1)->maximumDate();
        depart = p.ChampDate(1)->date();
        texte = p.LibelleTexte()->text();
        sansDateSecond = p.ChampDate(2) == nullptr;
    };
    TDateTime date = TDateTime::DepuisQDate(QDate(2026, 11, 16));
    // With false the second choice is the ticked one, yet the first still gets its date field,
    // with its bounds and starting date.
    bool sortir = false;
    ConfirmerSortiePromotion(*base.Base, date, sortir, QString());
    EXPECT_EQ(min, QDate(2026, 8, 31));
    EXPECT_EQ(max, base.Base->ParametresTemps()->DerniereDateCorrecte().VersQDate());
    EXPECT_EQ(depart, QDate(2026, 11, 16));
    EXPECT_EQ(texte, LoadResString(RS_ConfirmezVousQue));
    // Only the first choice asks for a date, so there is no field to return for the second.
    EXPECT_TRUE(sansDateSecond);
    // No button was clicked: this is the seeded state, entry 1 taken from sortir.
    EXPECT_FALSE(EtatsBoitesConfirmation()[1]);
}

// The user's settings are those of the base handed in: over a second base beside the current one,
// each setting is read from and written to the second base's settings, the current base's stay as
// they were, and a base that holds no settings answers a new user's values.
TEST_F(ConfirmationsEssai, LesReglagesSontCeuxDeLaBaseDonnee)
{
    // This base gets settings that differ from the process-wide values for the course choice (true
    // against false) and for the template (5 against 0), so a read from the wrong place shows up
    // there.
    test::TBaseEssaiVide courante;
    TParametresUtilisateur& reglagesCourante =
        RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*courante.Base));
    reglagesCourante.SetConfirmerMessages(true);
    reglagesCourante.ChoixCreationCoursAvecResidus = true;
    reglagesCourante.SetIdentModeleCoursCourant(5);
    test::TBaseEssaiSeconde seconde(courante);
    const TBaseXiOV* S = seconde.Base;
    // The rest of the test needs the first base to stay the current one while the second is
    // addressed by pointer.
    ASSERT_EQ(DonnerParametresUtilisateur(), &reglagesCourante) << "the first base stays the current one";

    // Reading, writing and looking into the stored object are lambdas over uint32_t, so two
    // booleans and an ident go through the same steps. A new setting needs one more row.
    const struct
    {
        const char* Nom;
        std::function<uint32_t(const TBaseXiOV*)> Lire;
        std::function<void(const TBaseXiOV*, uint32_t)> Definir;
        std::function<uint32_t(const TParametresUtilisateur&)> Stocke;
        uint32_t Defaut;  // a new user's value, for a base without settings
        uint32_t Ecrite;  // written over the second base
    } cas[] = {
        {"confirm messages", [](const TBaseXiOV* B) { return uint32_t(ConfirmerMessages(B)); },
         [](const TBaseXiOV* B, uint32_t V) { DefinirConfirmerMessages(B, V != 0); },
         [](const TParametresUtilisateur& P) { return uint32_t(P.ConfirmerMessages()); }, 1, 0},
        {"course creation's first choice",
         [](const TBaseXiOV* B) { return uint32_t(ChoixCreationCoursAvecResidus(B)); },
         [](const TBaseXiOV* B, uint32_t V) { DefinirChoixCreationCoursAvecResidus(B, V != 0); },
         [](const TParametresUtilisateur& P) { return uint32_t(P.ChoixCreationCoursAvecResidus); }, 0, 0},
        {"current course template", [](const TBaseXiOV* B) { return IdentModeleCoursCourant(B); },
         [](const TBaseXiOV* B, uint32_t V) { DefinirIdentModeleCoursCourant(B, V); },
         [](const TParametresUtilisateur& P) { return P.IdentModeleCoursCourant(); }, 0, 9},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Taken before anything is written over the second base, to be compared once the write is
        // done.
        const uint32_t courant = c.Stocke(reglagesCourante);
        EXPECT_EQ(c.Lire(S), c.Defaut) << "the second base holds no settings yet";
        EXPECT_EQ(c.Lire(nullptr), c.Defaut);

        TParametresUtilisateur& reglagesSeconde =
            RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*seconde.Base));
        // The starting value is read from the new settings object itself, so the test does not
        // assume that it equals the shared default.
        const uint32_t neuf = c.Stocke(reglagesSeconde);
        EXPECT_EQ(c.Lire(S), neuf);
        c.Definir(S, c.Ecrite);
        EXPECT_EQ(c.Stocke(reglagesSeconde), c.Ecrite);
        EXPECT_EQ(c.Lire(S), c.Ecrite);
        EXPECT_EQ(c.Stocke(reglagesCourante), courant) << "the current base's settings are not written";
        EXPECT_EQ(c.Lire(courante.Base), courant);
        EXPECT_EQ(c.Lire(nullptr), c.Defaut) << "nor are a new user's values";

        // Leaves the second base without settings, as the next case expects at its start;
        // reglagesSeconde must not be used past this line.
        LibererParametresUtilisateurDeLaBase(seconde.Base);
        EXPECT_EQ(c.Lire(S), c.Defaut);
    }

    // A box without a check box follows the settings of the base it is asked over.
    TParametresUtilisateur& reglagesSeconde =
        RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*seconde.Base));
    // The two bases now disagree, false here and true for the current one, so the same question
    // asked over each tells whose setting is followed.
    reglagesSeconde.SetConfirmerMessages(false);
    EXPECT_EQ(DemanderConfirmationAvecCase(S, QStringLiteral("Supprimer ?"), QString(), false, QString()), mrYes);
    EXPECT_TRUE(FDialogues.Messages.isEmpty()) << "the second base's user confirms nothing";
    DemanderConfirmationAvecCase(courante.Base, QStringLiteral("Supprimer ?"), QString(), false, QString());
    EXPECT_EQ(FDialogues.Messages.size(), 1) << "the current base's user confirms";
    // Both sets of settings are released while their bases still exist, as the bases are locals
    // destroyed at the end of the test.
    LibererParametresUtilisateurDeLaBase(seconde.Base);
    LibererParametresUtilisateurDeLaBase(courante.Base);
}

} // namespace
} // namespace orv
