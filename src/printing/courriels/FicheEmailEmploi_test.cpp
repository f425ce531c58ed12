// The print-or-mail dialog on its real controls: the kinds offered and chosen, the modes by the
// print right, OK writing the choices and Cancel leaving the options as they were.

#include "printing/courriels/FicheEmailEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "printing/rapport/OptionsEmailOV.h"
#include "printing/testing/ImprimantesEssai.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// One-bit masks; the tests join them with | and cast the result back to the mask type.
constexpr TypeEmailDestinatairesImp Etudiants = BitDestinataire(impDestEleve);
constexpr TypeEmailDestinatairesImp Enseignants = BitDestinataire(impDestProfesseur);

} // namespace

// Runs Init alone, without showing the dialog, and reads the state of the controls for each pair
// of offered and chosen masks.
TEST(FicheEmailEmploi, LesDestinatairesOffertsEtChoisisFontLaLigneEtLeBoutonValider)
{
    struct TCas
    {
        const char* Nom;
        TypeEmailDestinatairesImp Offerts, Choisis;
        bool Ligne, EtudiantsCoches, EnseignantsCoches, Valider;
    };
    // In the third row students are offered but teachers chosen: the two masks share no bit, so
    // nothing is ticked and Valider is grey. In the last row the chosen students are not offered,
    // and only the teachers' tick remains.
    const TCas cas[] = {
        {"promotions: les deux offerts et choisis", TypeEmailDestinatairesImp(Etudiants | Enseignants),
         TypeEmailDestinatairesImp(Etudiants | Enseignants), true, true, true, true},
        {"enseignants seuls: pas de ligne", Enseignants, Enseignants, false, false, true, true},
        {"étudiants seuls, non choisis: rien à valider", Etudiants, Enseignants, false, false, false, false},
        {"un choix hors de l'offre ne compte pas", Enseignants, TypeEmailDestinatairesImp(Etudiants | Enseignants), false,
         false, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Options and dialog are built anew for each row, so no tick or mask passes from one case
        // to the next.
        test::TImprimantesEssai imprimantes;
        TOptionsEmailOV options(imprimantes);
        options.DestinatairesDisponibles = c.Offerts;
        options.Destinataires = c.Choisis;
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, false);
        // Visibility is asked relative to the dialog, which is not on screen here.
        EXPECT_EQ(fiche.GroupBoxDestinataires->isVisibleTo(&fiche), c.Ligne);
        EXPECT_EQ(fiche.CBEtudiants->Checked(), c.EtudiantsCoches);
        EXPECT_EQ(fiche.CBEnseignants->Checked(), c.EnseignantsCoches);
        EXPECT_EQ(fiche.ButtonValider->isEnabled(), c.Valider);
    }
}

// With the teacher choice, the teachers that may be chosen are the options' teams per class: their
// count reads "Tous" when every one is chosen, "aucun" when there is none, and then teachers
// cannot be mailed.
TEST(FicheEmailEmploi, LeChoixDesEnseignantsParClasseCompteLesEquipes)
{
    using TEquipes = std::map<uint32_t, std::vector<uint32_t>>;
    struct TCas
    {
        const char* Nom;
        TypeEmailDestinatairesImp Offerts;
        bool AvecChoix;
        TEquipes Equipes;
        QString Compte;
        bool CompteVisible, EnseignantsActifs, Valider;
    };
    // The first row has 2 + 1 teachers possible and as many chosen, hence "Tous". In the third the
    // label is hidden although the teacher choice is asked for: teachers are the only kind
    // offered, so the whole group box goes and its children with it.
    const TCas cas[] = {
        {"deux classes et leurs équipes", TypeEmailDestinatairesImp(Etudiants | Enseignants), true,
         TEquipes{{10, {1, 2}}, {11, {3}}}, QStringLiteral("Tous"), true, true, true},
        {"une classe sans enseignant, les étudiants restent", TypeEmailDestinatairesImp(Etudiants | Enseignants), true,
         TEquipes{{10, {}}}, QStringLiteral("aucun"), true, false, true},
        {"aucune équipe et les enseignants seuls: rien à valider", Enseignants, true, TEquipes{}, QStringLiteral("aucun"),
         false, false, false},
        {"sans le choix des enseignants", TypeEmailDestinatairesImp(Etudiants | Enseignants), false, TEquipes{},
         QString(), false, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TImprimantesEssai imprimantes;
        TOptionsEmailOV options(imprimantes);
        options.DestinatairesDisponibles = c.Offerts;
        options.Destinataires = c.Offerts;
        // Init takes this table both as the possible teachers and as the chosen ones, so right
        // after it the label can read only "Tous" or "aucun", not a partial count.
        options.TableRessourceProfsSelectionnes = c.Equipes;
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, c.AvecChoix);
        EXPECT_EQ(fiche.LabelNombreProfesseurs->isVisibleTo(&fiche), c.CompteVisible);
        // Without the teacher choice Init does not count, so there is no text to check.
        if (c.AvecChoix) {
            EXPECT_EQ(fiche.LabelNombreProfesseurs->text(), c.Compte);
        }
        EXPECT_EQ(fiche.CBEnseignants->isEnabled(), c.EnseignantsActifs);
        EXPECT_EQ(fiche.ButtonValider->isEnabled(), c.Valider);
        // The teams are left as they were.
        EXPECT_EQ(options.TableRessourceProfsSelectionnes, c.Equipes);
    }
}

TEST(FicheEmailEmploi, ValiderEcritLesChoixAnnulerLesLaisse)
{
    test::TImprimantesEssai imprimantes;
    TOptionsEmailOV options(imprimantes);
    options.DestinatairesDisponibles = TypeEmailDestinatairesImp(Etudiants | Enseignants);
    options.Destinataires = Enseignants;
    options.Mode = TypeModeEmail::impMail;
    options.TexteImpression = false;
    // Sets each control to the opposite of what the options hold, so that any field written shows
    // up in the comparisons.
    const auto choisir = [](QWidget& ABoite) {
        auto& fiche = dynamic_cast<TFicheEmailEmploi&>(ABoite);
        fiche.CBEtudiants->SetChecked(true);
        fiche.CBEnseignants->SetChecked(false);
        fiche.RBImprimerDoubleMail->SetChecked(true);
        fiche.CBTexteImpression->SetChecked(true);
    };
    {
        TFicheEmailEmploi fiche(true);
        // The teacher choice is on and no team is given, so CBEnseignants is grey and Valider
        // starts disabled. Ticking the students has to enable it.
        fiche.Init(options, true, true);
        test::TPiloteBoites pilote;
        // The steps are handed over before Executer, which returns only once the dialog has
        // closed.
        pilote.Puis([&](QWidget& ABoite) {
            choisir(ABoite);
            fiche.ButtonAnnuler->ButtonClick();
        });
        EXPECT_EQ(fiche.Executer(), mrCancel);
    }
    // The controls had changed before Annuler was clicked; the options had not.
    EXPECT_EQ(options.Destinataires, Enseignants);
    EXPECT_EQ(options.Mode, TypeModeEmail::impMail);
    EXPECT_FALSE(options.TexteImpression);
    {
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, true);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            choisir(ABoite);
            fiche.ButtonValider->ButtonClick();
        });
        EXPECT_EQ(fiche.Executer(), mrOk);
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Imprimer/Mailer"));
    }
    // The teachers' bit is gone and not merely joined by the students' one: the mask is rebuilt
    // from the boxes.
    EXPECT_EQ(options.Destinataires, Etudiants);
    EXPECT_EQ(options.Mode, TypeModeEmail::impImprimerDoubleMail);
    EXPECT_TRUE(options.TexteImpression);
}

TEST(FicheEmailEmploi, SansDroitDImpressionSeulLEnvoiEstOffert)
{
    test::TImprimantesEssai imprimantes;
    TOptionsEmailOV options(imprimantes);
    // The options start with a mode that prints, so the test shows that the missing right wins
    // over the stored choice.
    options.Mode = TypeModeEmail::impImprimerDoubleMail;
    options.TexteImpression = true;
    TFicheEmailEmploi fiche(false);
    fiche.Init(options, true, false);
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Mailer"));
    EXPECT_TRUE(fiche.RBMail->Checked());
    EXPECT_FALSE(fiche.RBMailSinonImprimer->isEnabled());
    EXPECT_FALSE(fiche.RBImprimerDoubleMail->isEnabled());
    // Asked for in Init, yet hidden: the box needs the print right as well.
    EXPECT_FALSE(fiche.CBTexteImpression->isVisibleTo(&fiche));
    // Validated, the mail-only mode is written; nothing goes to paper.
    test::TPiloteBoites pilote;
    // No recipients are set in this test: it counts on new options offering and choosing at least
    // one kind, without which Valider would be grey and mrOk not returned.
    pilote.Puis([&](QWidget&) { fiche.ButtonValider->ButtonClick(); });
    EXPECT_EQ(fiche.Executer(), mrOk);
    EXPECT_EQ(options.Mode, TypeModeEmail::impMail);
    // Still true because Valider does not read the hidden box.
    EXPECT_TRUE(options.TexteImpression);
}
