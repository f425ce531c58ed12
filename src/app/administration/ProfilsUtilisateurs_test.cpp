// The profiles and rights display driven offscreen through its real lists, in-place editors and
// check boxes, over a users file made as the program makes it: what an administrator profile
// and a profile with users allow, the rights that depend on another, the creation, renaming and
// switching of a profile, and the categories each kind shows.

#include "app/testing/AdministrationEssai.h"
#include "app/administration/FicheProfilsUtilisateurs.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/OperationsGroupesUtilisateurs.h"

#include <QLabel>

namespace orv {
namespace {

using test::TPiloteSaisiesEssai;

// Gives each test a fresh world with two users and two profiles, Profs able to modify and Lecteurs
// only consulting. No window is open at the start: a test calls Ouvrir with the administering
// user, after any assignment that must exist beforehand. It then acts through mouse and keyboard
// events and checks both the widgets and what the users file holds.
class ProfilsUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dupont = Monde.Utilisateur(QStringLiteral("DUPONT"), QStringLiteral("Dupont"), true, true);
        Martin = Monde.Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Martin"));
        Profs = Groupe(QStringLiteral("Professeurs"), TypeGenreAutorisation::GA_Modif);
        Lecteurs = Groupe(QStringLiteral("Lecteurs"), TypeGenreAutorisation::GA_Consult);
    }
    // The screen goes before the window, which is its Qt parent and would otherwise delete it
    // first. Pointers already reset are simply reset again, so a test may call this itself to
    // close its window midway.
    void TearDown() override
    {
        Fiche.reset();
        Fenetre.reset();
    }

    // Creates the profile with the default rights of its kind, as the tests on default and
    // dependent rights expect. The number stays 0 if the creation fails without setting it.
    uint32_t Groupe(const QString& ANom, TypeGenreAutorisation AGenre)
    {
        uint32_t n = 0;
        EXPECT_TRUE(CreerGroupeUtilisateurs(ANom, AGenre, EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(AGenre)), n,
                                            Monde.Base()));
        return n;
    }
    // Writes the assignment through the service rather than the screen, so it can be made before
    // or after the window opens. The number of the new assignment is not needed.
    void Affecter(uint32_t AUtilisateur, uint32_t AGroupe)
    {
        uint32_t a = 0;
        DonnerServiceAffectationUtilisateur(Monde.Base()->ListeProxies())
            ->Creer(Monde.Base()->FXiProfilServeur->FNumeroMonoProfil, AUtilisateur, AGroupe, a);
    }
    void Ouvrir(uint32_t AAdministrateur)
    {
        Fenetre = FairePossede<test::TFenetreAdministrationEssai>(Monde);
        // Set before the screen is built, so that the administering user is already known when the
        // screen is created inside the window.
        Fenetre->Ident = Monde.Utilisateurs().NumeroEnIdent(AAdministrateur);
        Fenetre->resize(900, 500);
        Fiche.reset(FairePossede<TFicheProfilsUtilisateurs>(Fenetre.get(), Monde.Contexte).release());
        Fiche->setGeometry(0, 0, 900, 500);
        Fenetre->show();
        // Mouse events are sent only once the window is exposed and its lists have their geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get()));
    }
    TOzMStringList* Liste() const { return Fiche->ListeProfilsUtilisateurs->Liste(); }
    QRect Cellule(int32_t ACol, uint32_t AGroupe) const
    {
        return Liste()->CellRect(ACol, Fiche->LigneDeGroupe(AGroupe) + Liste()->FixedRows() - 1);
    }
    void Selectionner(uint32_t AGroupe)
    {
        QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, Cellule(0, AGroupe).center());
        // Proves that the click reached the intended row, since what follows in a test acts on the
        // current profile.
        ASSERT_EQ(Fiche->ProfilCourant(), AGroupe);
    }
    void DoubleClic(int32_t ACol, uint32_t AGroupe)
    {
        QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, Cellule(ACol, AGroupe).center());
    }
    // ALigne counts from 1 below the fixed rows, with the same conversion as for the profiles.
    // Nothing is checked here: the tests look at the visible box afterwards.
    void Categorie(int32_t ALigne)
    {
        TOzMStringList* l = Fiche->ListeCategorie->Liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(0, ALigne + l->FixedRows() - 1).center());
    }
    // Clicks at the left end of the check box, halfway down, as a user would, so a disabled box
    // gets the click too and must ignore it. An unknown name fails before the pointer is used.
    void Cocher(const QString& ACase)
    {
        TSXSkinCheckBox* c = Fiche->CaseACocher(ACase);
        ASSERT_NE(c, nullptr) << ACase.toStdString();
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    TypeGroupeUtilisateurs G(uint32_t AGroupe) const { return Monde.Base()->FXiGroupeUtilisateurs->Get(AGroupe); }
    // Works out the rights from the users base and not from the check boxes, so a test sees what
    // was really stored after a click.
    TypeDroitsFonctionnels Droits(uint32_t AGroupe) const
    {
        TypeContexteDroits c;
        c.Base = Monde.Base();
        return DonnerDroitsFonctionnelsGroupe(c, AGroupe);
    }
    // The check boxes of the visible box that are enabled.
    int CasesActives() const
    {
        int n = 0;
        // No visible box also gives 0, so a test expecting 0 has to make sure by itself that a box
        // is shown.
        if (TSXSkinGroupBox* b = Fiche->BoiteVisible())
            for (QWidget* w : b->findChildren<QWidget*>()) {
                // The skinned check boxes declare no meta-object of their own.
                auto* c = dynamic_cast<TSXSkinCheckBox*>(w);
                // isVisibleTo asks whether the box would show if the group did, which leaves out
                // check boxes inside a hidden panel. The whole && chain is the condition of the
                // ternary, so a widget of another class adds 0.
                n += c && c->isEnabled() && c->isVisibleTo(b) ? 1 : 0;
            }
        return n;
    }
    uint32_t Administration() const { return Monde.Base()->FXiGroupeUtilisateurs->FNumeroGroupeAdministration; }

    // Declared before the window and the screen, and therefore destroyed after them, because both
    // are built on it.
    test::TMondeAdministrationEssai Monde;
    Possede<test::TFenetreAdministrationEssai> Fenetre;
    Possede<TFicheProfilsUtilisateurs> Fiche;
    // Actions holds the inputs to play in the in-place editors and must be filled before the click
    // that opens one; Editeurs counts the editors opened.
    TPiloteSaisiesEssai Pilote;
    uint32_t Dupont = 0;
    uint32_t Martin = 0;
    uint32_t Profs = 0;
    uint32_t Lecteurs = 0;
};

TEST_F(ProfilsUtilisateurs, LeProfilAdministrationSeMontreSansJamaisChanger)
{
    Ouvrir(Monde.Superviseur());
    EXPECT_TRUE(Fiche->AdministrationDuZIR());
    EXPECT_FALSE(Fiche->PanelDetailsAutorisations->isVisibleTo(Fiche.get())) << "no profile yet";
    Selectionner(Administration());
    EXPECT_TRUE(Fiche->PanelDetailsAutorisations->isVisibleTo(Fiche.get()));
    const std::vector<uint8_t> avant = G(Administration()).Droits;
    for (int32_t categorie = 1; categorie <= 9; ++categorie) {
        Categorie(categorie);
        // Needed for the count below to mean anything, as CasesActives is also 0 when no box is
        // visible.
        ASSERT_NE(Fiche->BoiteVisible(), nullptr) << categorie;
        EXPECT_EQ(CasesActives(), 0) << categorie;
    }
    Categorie(1);
    // The box is ticked although disabled: the profile has the right, and only changing it is
    // barred.
    EXPECT_TRUE(Fiche->CaseACocher(QStringLiteral("SBActiverUsageExclusif1"))->Checked()) << "its rights are shown";
    Cocher(QStringLiteral("SBActiverUsageExclusif1"));
    // Compared with the array copied before the categories were visited, so neither browsing them
    // nor clicking the disabled box may have written anything.
    EXPECT_EQ(G(Administration()).Droits, avant);

    // Neither renamed nor switched nor deleted.
    DoubleClic(0, Administration());
    DoubleClic(1, Administration());
    QTest::keyClick(Liste(), Qt::Key_Delete);
    EXPECT_EQ(Pilote.Editeurs, 0);
    // One message per attempt: the double click on the name, the one on the kind and the Delete
    // key. The list comparison also fails on any extra message.
    EXPECT_EQ(Monde.Messages, QStringList(3, Txt_(u"ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur")));
    EXPECT_EQ(G(Administration()).Autorisations, TypeGenreAutorisation::GA_Admin);
    EXPECT_TRUE(Monde.Base()->FXiGroupeUtilisateurs->Existe(Administration()));
}

TEST_F(ProfilsUtilisateurs, UnProfilQuiADesUtilisateursNeChangeQuEnModeSuperviseur)
{
    // Assigned before the window opens, so that the profile already has a user when the screen
    // first shows it.
    Affecter(Martin, Profs);
    {
        // Dupont is an ordinary administering user here, not the supervisor, which
        // AdministrationDuZIR confirms by answering false.
        Ouvrir(Dupont);
        EXPECT_FALSE(Fiche->AdministrationDuZIR());
        Selectionner(Profs);
        EXPECT_EQ(CasesActives(), 0);
        DoubleClic(0, Profs);
        EXPECT_EQ(Pilote.Editeurs, 0);
        EXPECT_EQ(Monde.Messages, QStringList{Txt_(u"ListeProfilsUtilisateursImpossibleModifierGroupeUtilise")});
        // A profile without users changes in every mode.
        Selectionner(Lecteurs);
        EXPECT_GT(CasesActives(), 0);
        // Closes Dupont's window before the supervisor's is opened; the users base stays, with the
        // assignment still in it.
        TearDown();
    }
    // Messages pile up over the whole test, so the refusal given to Dupont must go before the
    // empty list is checked below.
    Monde.Messages.clear();
    Ouvrir(Monde.Superviseur());
    Selectionner(Profs);
    EXPECT_GT(CasesActives(), 0);
    // The same double click that was refused to Dupont now opens one editor, and the typed name
    // reaches the users file.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("Enseignants"))};
    DoubleClic(0, Profs);
    EXPECT_EQ(Pilote.Editeurs, 1);
    EXPECT_TRUE(Monde.Messages.isEmpty());
    EXPECT_EQ(G(Profs).Nom, QStringLiteral("Enseignants"));
}

TEST_F(ProfilsUtilisateurs, DecocherLUsageExclusifRetireLesDroitsQuiEnDependent)
{
    Ouvrir(Monde.Superviseur());
    Selectionner(Profs);
    Categorie(1);
    // Starting point: the default rights of a modifying profile tick the three boxes. Without this
    // check, finding them unticked later would prove nothing.
    for (const char* nom : {"SBActiverUsageExclusif1", "SBPlacementAutomatique1", "SBRepartirSalles1"}) {
        EXPECT_TRUE(Fiche->CaseACocher(QString::fromLatin1(nom))->Checked()) << nom;
        EXPECT_TRUE(Fiche->CaseACocher(QString::fromLatin1(nom))->isEnabled()) << nom;
    }
    Cocher(QStringLiteral("SBActiverUsageExclusif1"));
    for (const char* nom : {"SBActiverUsageExclusif1", "SBPlacementAutomatique1", "SBRepartirSalles1"})
        EXPECT_FALSE(Fiche->CaseACocher(QString::fromLatin1(nom))->Checked()) << nom;
    // The box that commands the others stays enabled so that it can be ticked again, while the two
    // that depend on it are disabled as well as unticked.
    EXPECT_TRUE(Fiche->CaseACocher(QStringLiteral("SBActiverUsageExclusif1"))->isEnabled());
    EXPECT_FALSE(Fiche->CaseACocher(QStringLiteral("SBPlacementAutomatique1"))->isEnabled());
    EXPECT_FALSE(Fiche->CaseACocher(QStringLiteral("SBRepartirSalles1"))->isEnabled());
    // The same result is read from the users base: the dependent rights are withdrawn in the
    // stored profile and not merely greyed on screen.
    const TypeDroitsFonctionnels d = Droits(Profs);
    EXPECT_FALSE(d.ActivationUsageExclusif);
    EXPECT_FALSE(d.LancementPlacementAuto);
    EXPECT_FALSE(d.RepartirSalles);
    EXPECT_TRUE(d.ActivationImpressions) << "the others are kept";

    // A right shown twice: both of its check boxes follow one click.
    Categorie(5);
    // The starting value is read rather than assumed, so the test holds both ways: from true, the
    // right and its second box must become false, and from false, true.
    const bool avant = Fiche->CaseACocher(QStringLiteral("SBReserversalleModif1"))->Checked();
    Cocher(QStringLiteral("SBReserversalleModif1"));
    EXPECT_EQ(Droits(Profs).ReservationDeSalle, !avant);
    EXPECT_EQ(Fiche->CaseACocher(QStringLiteral("SBReserverSalleCoursModif1"))->Checked(), !avant);
}

TEST_F(ProfilsUtilisateurs, UnNouveauProfilEstEnModificationAvecSesDroitsParDefaut)
{
    Ouvrir(Monde.Superviseur());
    const int avant = int(Monde.Base()->FXiGroupeUtilisateurs->NombreArticles());
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("Vacataires"))};
    // The creation input opens from the last fixed row, just above the first profile: with 2 fixed
    // rows that is grid row 1. The name to type was queued beforehand.
    QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, Liste()->CellRect(0, Liste()->FixedRows() - 1).center());
    ASSERT_EQ(int(Monde.Base()->FXiGroupeUtilisateurs->NombreArticles()), avant + 1);
    const uint32_t cree = Monde.Base()->FXiGroupeUtilisateurs->NumeroDeNom(QStringLiteral("Vacataires"));
    // 0 is the answer for a name that no profile bears, so this proves that the typed name was
    // stored.
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(G(cree).Autorisations, TypeGenreAutorisation::GA_Modif);
    // Compared as sets of rights after conversion, so the layout of the stored array does not
    // matter.
    EXPECT_EQ(TableauEnEnsembleDroits(G(cree).Droits), DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    EXPECT_GT(Fiche->LigneDeGroupe(cree), 0);

    // Another profile's name is refused, its own accepted.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("Lecteurs"))};
    DoubleClic(0, cree);
    EXPECT_EQ(Monde.Messages, QStringList{Txt_(u"EcrAdminGroupeDejaExistant")});
    EXPECT_EQ(G(cree).Nom, QStringLiteral("Vacataires"));
    Monde.Messages.clear();
    // Typing the unchanged name again must not count as a duplicate, so the uniqueness test has to
    // leave out the profile being renamed.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("Vacataires"))};
    DoubleClic(0, cree);
    EXPECT_TRUE(Monde.Messages.isEmpty());
    EXPECT_EQ(G(cree).Nom, QStringLiteral("Vacataires"));
    EXPECT_TRUE(Monde.Base()->FXiGroupeUtilisateurs->Existe(Lecteurs));
}

TEST_F(ProfilsUtilisateurs, UnProfilDeConsultationMontreSeptCategoriesPuisNeufApresLeBasculement)
{
    Ouvrir(Monde.Superviseur());
    Selectionner(Lecteurs);
    // RowCount includes the fixed rows, so they are taken off to count the categories alone.
    EXPECT_EQ(Fiche->ListeCategorie->RowCount() - Fiche->ListeCategorie->FixedRows(), 7);
    Categorie(1);
    // Visibility is asked relative to the box, so the answer concerns the panel itself and not the
    // state of the window around it.
    EXPECT_FALSE(Fiche->PanelModif->isVisibleTo(Fiche->BoiteVisible()));
    EXPECT_TRUE(Fiche->PanelModifEtConsult->isVisibleTo(Fiche->BoiteVisible()));
    // Leaves the first category, so that the return to the general box after the switch can be
    // seen below.
    Categorie(2);
    EXPECT_EQ(Fiche->BoiteVisible(), Fiche->Boite(QStringLiteral("GBAutorisationMatiere")));

    // A "No" keeps the kind.
    Monde.Reponse = mrNo;
    DoubleClic(1, Lecteurs);
    EXPECT_EQ(G(Lecteurs).Autorisations, TypeGenreAutorisation::GA_Consult);
    Monde.Reponse = mrYes;
    DoubleClic(1, Lecteurs);
    EXPECT_EQ(G(Lecteurs).Autorisations, TypeGenreAutorisation::GA_Modif);
    // Two identical questions, one for the double click answered No and one for the Yes: the
    // confirmation is asked each time.
    EXPECT_EQ(Monde.Messages, QStringList(2, Txt_(u"EcrListeProfilsUtilisateursConfirmerModification")));
    EXPECT_EQ(Fiche->ListeCategorie->RowCount() - Fiche->ListeCategorie->FixedRows(), 9);
    // The switch rebuilds the categories, from 7 to 9, and brings the display back to the general
    // box instead of keeping the category chosen before it.
    EXPECT_EQ(Fiche->BoiteVisible(), Fiche->Boite(QStringLiteral("GBAutorisationGeneraliteModif")));
    EXPECT_TRUE(Fiche->PanelModif->isVisibleTo(Fiche->BoiteVisible()));
}

TEST_F(ProfilsUtilisateurs, LaSuppressionDemandeConfirmationPuisRetireLeProfil)
{
    Ouvrir(Monde.Superviseur());
    // Assigned once the screen is already open: the longer question expected below shows that the
    // screen does not rely on the assignments as they stood at opening.
    Affecter(Martin, Profs);
    Selectionner(Profs);
    Monde.Reponse = mrNo;
    QTest::keyClick(Liste(), Qt::Key_Delete);
    ASSERT_EQ(Monde.Messages.size(), 1);
    // A profile with users gets a two-part question with its name in the middle; the unused one
    // further down gets a single sentence ending with the name and a question mark.
    EXPECT_EQ(Monde.Messages[0], Txt_(u"ListeProfilsUtilisateursConfirmerSuppression2") + QStringLiteral(" 'Professeurs'.\r\n") +
                                     Txt_(u"ListeProfilsUtilisateursConfirmerSuppression3"));
    EXPECT_TRUE(Monde.Base()->FXiGroupeUtilisateurs->Existe(Profs));
    Monde.Reponse = mrYes;
    Selectionner(Lecteurs);
    QTest::keyClick(Liste(), Qt::Key_Delete);
    // value(1) gives an empty string when there is no second message, so the test fails cleanly
    // instead of reading past the end.
    EXPECT_EQ(Monde.Messages.value(1), Txt_(u"ListeProfilsUtilisateursConfirmerSuppression") + QStringLiteral(" 'Lecteurs'?"));
    EXPECT_FALSE(Monde.Base()->FXiGroupeUtilisateurs->Existe(Lecteurs));
    // After the deletion no profile is current and the deleted one has no line: 0 stands for none
    // in both cases.
    EXPECT_EQ(Fiche->ProfilCourant(), 0u);
    EXPECT_EQ(Fiche->LigneDeGroupe(Lecteurs), 0);
}

TEST_F(ProfilsUtilisateurs, LaDeconnexionAutomatiqueEstConstruiteEtCachee)
{
    Ouvrir(Monde.Superviseur());
    Selectionner(Profs);
    // isHidden tells that the box itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(Fiche->GBDeconnexionAutomatique->isHidden());
    // The field shows the stored delay divided by 60 in whole numbers: 600 shows as 10 and 90 as
    // 1.
    EXPECT_EQ(Fiche->EditDelaiDeconnexion->text(), QString::number(G(Profs).DelaiDeconnexion / 60));
}

} // namespace
} // namespace orv
