// The user administration window and its users list driven offscreen through their real
// widgets and in-place editors, over a users file made as the program makes it: who may open
// the window, its tab and displays, the refusal of an activation while an input runs; what each
// administrator may change in the list, the creation row, the deletion, the continuation of
// edition and the recovery of an older users file.
// The world of the tests is in AdministrationEssai.h.

#include "app/testing/AdministrationEssai.h"
#include "app/administration/AffichageOV.h"
#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "app/administration/FicheAdministrationUtilisateurs.h"
#include "app/administration/FicheListeUtilisateurs.h"
#include "app/administration/FrameDecoSelecRemplacant.h"
#include "app/administration/ImportsUtilisateurs.h"
#include "app/administration/OngletUtilisateurs.h"
#include "app/administration/UtilisateurConnecte.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/principal/groupes/GroupeDeTravailOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/base/ServiceOV.h"
#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/testing/UtilisateursEssai.h"

#include <QFile>

namespace orv {
namespace {

using test::TPiloteSaisiesEssai;

// An in-place input that is open: its loop would read the end-of-input flags.
class TSaisieOuverteEssai : public IControleDynamiqueSaisie
{
public:
    // Ending the input does nothing here: the test looks at the shared end-of-input flags, and the
    // object stays registered until the test withdraws it.
    void TerminerSaisie(bool) override {}
    bool EstVisible() override { return true; }
};

class AdministrationUtilisateurs : public ::testing::Test
{
protected:
    // The registered input and its flags are reached through free functions, so they outlast a
    // test. The input is a local object of the test body, and a pointer left behind would dangle
    // in the next test.
    void TearDown() override
    {
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    // The window as AfficherAdministrationUtilisateurs makes it, shown without its modal loop.
    Possede<TFicheAdministrationUtilisateurs> Fenetre(bool ABaseOuverte)
    {
        auto f = FairePossede<TFicheAdministrationUtilisateurs>(Monde.Contexte, ABaseOuverte);
        f->SetNumeroUtilisateur(Monde.Superviseur());
        f->show();
        // An EXPECT, since the ASSERT macros return without a value and can't be used in a
        // function that returns the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    static TAffichage* Affichage(TFicheAdministrationUtilisateurs& F, const QString& AID)
    {
        return F.Onglet()->Affichages().AffichageDeID(AID);
    }

    // The windows are locals of the tests, so they are destroyed before this member, whose
    // Contexte they were given.
    test::TMondeAdministrationEssai Monde;
};

TEST_F(AdministrationUtilisateurs, UnFichierEnLectureSeuleDonneLAlerteDAcces)
{
    for (TypeModeOuvertureFichier mode :
         {TypeModeOuvertureFichier::GOF_LectureSeule, TypeModeOuvertureFichier::GOF_LectureSeuleExclusive}) {
        Monde.Messages.clear();
        // The mode is captured by value, so the function kept in the context stays correct after
        // the loop variable is gone.
        Monde.Contexte.ModeOuvertureFichierUtilisateurs = [mode] { return mode; };
        EXPECT_FALSE(AfficherAdministrationUtilisateurs(true, Monde.Contexte));
        EXPECT_EQ(Monde.Messages.size(), 1);
        // QStringList::value gives an empty string when the list has no such entry, so a missing
        // message fails the comparison instead of stopping the run.
        EXPECT_TRUE(Monde.Messages.value(0).startsWith(QStringLiteral("Accès impossible !")));
        EXPECT_EQ(Monde.Titres.value(0), QStringLiteral("Administration des utilisateurs"));
    }
    EXPECT_TRUE(Monde.Confirmations.isEmpty()) << "no password is asked";
}

TEST_F(AdministrationUtilisateurs, UnMauvaisMotDePasseLaisseLaFenetreFermee)
{
    Monde.Connecter(Monde.Superviseur());
    Monde.Contexte.ModeOuvertureFichierUtilisateurs = [] { return TypeModeOuvertureFichier::GOF_LectureEcritureExclusive; };
    // Zero is the answer of a confirmation that identified nobody; further down, the supervisor's
    // number makes the same call succeed.
    Monde.NumeroConfirme = 0;
    int fenetres = 0;
    QTimer guetteur;
    // A modal window would hold this thread inside its own loop, so a timer has to look for it.
    // Closing whatever window it finds also keeps a failing test from hanging.
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheAdministrationUtilisateurs*>(w); f && f->isVisible()) {
                ++fenetres;
                f->close();
            }
    });
    guetteur.start(5);
    EXPECT_FALSE(AfficherAdministrationUtilisateurs(true, Monde.Contexte));
    EXPECT_EQ(Monde.Confirmations, QStringList{QStringLiteral("Confirmation du mot de passe|ZIR")});
    EXPECT_EQ(fenetres, 0);

    // The right one opens it modally, the confirmed user administering.
    Monde.NumeroConfirme = Monde.Superviseur();
    bool superviseur = false;
    // Without this disconnection the first watcher would run as well, counting the window and
    // closing it before the second could look at its list, and the count of 1 expected below would
    // not hold.
    QObject::disconnect(&guetteur, nullptr, nullptr, nullptr);
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheAdministrationUtilisateurs*>(w); f && f->isVisible()) {
                ++fenetres;
                auto* liste = dynamic_cast<TFicheListeUtilisateurs*>(f->Frame());
                // A frame that is not the users list leaves the flag false, so the last
                // expectation also checks which screen is shown first.
                superviseur = liste && liste->AdministrationDuZIR();
                // The click ends the modal loop and hides the window, so the next tick of the
                // timer no longer counts it.
                test::CliquerBouton(*f->BtnFermer);
            }
    });
    EXPECT_TRUE(AfficherAdministrationUtilisateurs(false, Monde.Contexte));
    EXPECT_EQ(fenetres, 1);
    EXPECT_TRUE(superviseur) << "the users list knows who administers";
}

// The window is rebuilt for each case, as the open-base flag is given to its constructor. The
// display of conflicts is the one that differs: it accounts for the fourth button when a base is
// open.
TEST_F(AdministrationUtilisateurs, SansBaseOuverteLesUtilisateursDeLaBaseNeSontNiVisiblesNiActifs)
{
    for (bool baseOuverte : {false, true}) {
        SCOPED_TRACE(baseOuverte);
        auto f = Fenetre(baseOuverte);
        TAffichage* conflits = Affichage(*f, TOngletUtilisateurs::IDGestionConflitsBase);
        ASSERT_NE(conflits, nullptr);
        EXPECT_EQ(conflits->Visible, baseOuverte);
        EXPECT_EQ(conflits->Actif, baseOuverte);
        EXPECT_EQ(f->ControleOnglets->BoutonsAffichage().size(), baseOuverte ? 4u : 3u);
        EXPECT_EQ(f->Onglet()->Affichages().AffichageCourant(), Affichage(*f, TOngletUtilisateurs::IDListeUtilisateurs));
        EXPECT_NE(dynamic_cast<TFicheListeUtilisateurs*>(f->Frame()), nullptr);
        EXPECT_EQ(f->GroupeDeTravail().ID(), QStringLiteral("PRNCP"));
        EXPECT_EQ(f->Onglet()->ID(), QStringLiteral("UTLS"));
    }
}

TEST_F(AdministrationUtilisateurs, UnClicSurUnAutreAffichagePendantUneSaisieLAnnuleEtGardeLAffichage)
{
    auto f = Fenetre(true);
    QWidget* liste = f->Frame();
    // Protects the access to button 1 on the next line.
    ASSERT_GE(f->ControleOnglets->BoutonsAffichage().size(), 2u);
    TSXFlatBoutonImage* profils = f->ControleOnglets->BoutonsAffichage()[1];

    TSaisieOuverteEssai saisie;
    DefinirControleDynamiqueSaisie(&saisie);
    // Cleared so that the bits read after the click can only come from that click.
    IndicateursSaisieDynamique() = 0;
    QTest::mouseClick(profils, Qt::LeftButton, {}, profils->rect().center());
    // The mask sets other flags aside and the comparison requires both bits: an input merely
    // ended, without the cancelled bit, would fail.
    EXPECT_EQ(IndicateursSaisieDynamique() & (SaisieTerminee | SaisieAnnulee), SaisieTerminee | SaisieAnnulee)
        << "ended as cancelled";
    EXPECT_EQ(f->Onglet()->Affichages().AffichageCourant(), Affichage(*f, TOngletUtilisateurs::IDListeUtilisateurs));
    // The same pointer means the screen was kept, not destroyed and rebuilt under the same
    // display.
    EXPECT_EQ(f->Frame(), liste);

    // Without an input the display changes and its screen replaces the list.
    DefinirControleDynamiqueSaisie(nullptr);
    // The first click left both end bits set; they are cleared so that the second one starts as if
    // no input had taken place.
    IndicateursSaisieDynamique() = 0;
    QTest::mouseClick(profils, Qt::LeftButton, {}, profils->rect().center());
    EXPECT_EQ(f->Onglet()->Affichages().AffichageCourant(), Affichage(*f, TOngletUtilisateurs::IDProfils));
    EXPECT_EQ(dynamic_cast<TFicheListeUtilisateurs*>(f->Frame()), nullptr);
    EXPECT_NE(f->Frame(), nullptr);
}

TEST_F(AdministrationUtilisateurs, LUtilisateurAdministrantSuitSonIdent)
{
    auto f = Fenetre(false);
    TypeLoginCrypte login;
    f->GetLoginUtilisateur(login);
    EXPECT_EQ(login.EnChaine(), QStringLiteral("ZIR"));
    EXPECT_EQ(f->GetNumeroUtilisateur(), Monde.Superviseur());
    // Zero stands for no administering user. The login variable still holds ZIR from the first
    // reading, so the final check shows that GetLoginUtilisateur empties it rather than leaving it
    // alone.
    f->SetNumeroUtilisateur(0);
    EXPECT_EQ(f->GetNumeroUtilisateur(), 0u);
    f->GetLoginUtilisateur(login);
    EXPECT_TRUE(login.EnChaine().isEmpty());
}



// Tests fill Pilote.Actions, open the screen with Ouvrir, act through the helpers below, then look
// at the users file and at the messages collected by Monde. Users have to exist before Ouvrir for
// the list to be built with them.
class ListeUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Dupont is the administrator who is not the supervisor: other tests need his
        // AdminPotentiel mark and his link to a profile. Martin, made without the two flags, is
        // the ordinary user whose cells get edited.
        Dupont = Monde.Utilisateur(QStringLiteral("DUPONT"), QStringLiteral("Dupont"), true, true);
        Martin = Monde.Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Martin"));
    }
    // The screen goes first because it was built on the window: Qt deletes a parent's children,
    // and Fiche owns the same object. Tests also call this by hand to close one window before
    // opening another; with both pointers empty it does nothing.
    void TearDown() override
    {
        Fiche.reset();
        Fenetre.reset();
    }

    // The screen inside a window whose administering user is AAdministrateur.
    void Ouvrir(uint32_t AAdministrateur)
    {
        // A second call needs a TearDown before it. Otherwise this assignment destroys the former
        // window while Fiche still refers to the screen built on it.
        Fenetre = FairePossede<test::TFenetreAdministrationEssai>(Monde);
        // The window holds the user's ident, not the number by which the tests know the user,
        // hence the conversion.
        Fenetre->Ident = Monde.Utilisateurs().NumeroEnIdent(AAdministrateur);
        Fenetre->resize(1000, 500);
        Fiche.reset(FairePossede<TFicheListeUtilisateurs>(Fenetre.get(), Monde.Contexte).release());
        Fiche->setGeometry(0, 0, 1000, 500);
        Fenetre->show();
        // A failed ASSERT leaves this function but not the test that called it, which goes on with
        // a window that was not exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get()));
    }
    TOzMStringList* Liste() const { return Fiche->ListeUtilisateurs->Liste(); }
    // The grid column of a column name.
    int32_t Colonne(const QString& ANom) const
    {
        // Grid columns count from 0 and displayed columns from 1, hence c + 1. The displayed
        // position is then turned into the column's own number, by which its name is found, so the
        // search holds even if the display order differs. An unknown name gives -1.
        for (int32_t c = 0; c < Liste()->ColCount(); ++c)
            if (Liste()->NomColonne(Liste()->NumeroColonneAffichee(c + 1)) == ANom)
                return c;
        return -1;
    }
    // The list line (from 1) of a user, 0 when absent.
    int32_t Ligne(uint32_t AUtilisateur) const
    {
        // The search goes through the displayed list and not the users file, so a result of 0 also
        // serves the tests as proof that a user is not shown.
        for (int32_t l = 1; l <= Fiche->TableAffichage().NombreArticles(); ++l)
            if (Fiche->NumeroUtilisateurDeLigne(l) == AUtilisateur)
                return l;
        return 0;
    }
    QRect Cellule(const QString& AColonne, uint32_t AUtilisateur) const
    {
        return Liste()->CellRect(Colonne(AColonne), Ligne(AUtilisateur) + Liste()->FixedRows() - 1);
    }
    void DoubleClic(const QString& AColonne, uint32_t AUtilisateur)
    {
        // The event goes to the viewport because the cell rectangles are in its coordinates. The
        // in-place editors are answered by Pilote while the click is handled, so its actions must
        // be set beforehand and the result can be checked straight after.
        QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, Cellule(AColonne, AUtilisateur).center());
    }
    void CliquerLigneCreation()
    {
        // The creation row is the last of the fixed rows, just above the first user; the click
        // falls in its login cell.
        QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {},
                          Liste()->CellRect(Colonne(TFicheListeUtilisateurs::ColLogin), Liste()->FixedRows() - 1).center());
    }
    // Returns a copy, so a record taken before an action keeps the old values for comparison
    // afterwards.
    TypeUtilisateur U(uint32_t ANumero) const { return Monde.Utilisateurs().Get(ANumero); }
    // Puts the name between quotes after the translated text: for Dupont the message ends with "
    // 'Dupont' !".
    static QString Nomme(const char16_t* ACle, const QString& ANom) { return Txt_(ACle) + QStringLiteral(" '") + ANom + QStringLiteral("' !"); }

    // Declared first, so destroyed last: the window and the screen below are built with it or with
    // its context.
    test::TMondeAdministrationEssai Monde;
    Possede<test::TFenetreAdministrationEssai> Fenetre;
    Possede<TFicheListeUtilisateurs> Fiche;
    // Its Editeurs count adds up over a whole test, so a test with several steps compares it with
    // an earlier reading.
    TPiloteSaisiesEssai Pilote;
    uint32_t Dupont = 0;
    uint32_t Martin = 0;
};

TEST_F(ListeUtilisateurs, LInviteEstAbsentEtLesCellulesDuSuperviseurNeSeModifientPas)
{
    Ouvrir(Dupont);
    EXPECT_FALSE(Fiche->AdministrationDuZIR());
    // Every user but the guest, in login order.
    EXPECT_EQ(Fiche->TableAffichage().NombreArticles(), int32_t(Monde.Utilisateurs().NombreArticles()) - 1);
    EXPECT_EQ(Ligne(Monde.Utilisateurs().FNumeroInvite), 0);
    EXPECT_LT(Ligne(Dupont), Ligne(Martin));
    EXPECT_LT(Ligne(Martin), Ligne(Monde.Superviseur()));

    const QString nomZir = U(Monde.Superviseur()).NomUtilisateur;
    DoubleClic(TFicheListeUtilisateurs::ColLogin, Monde.Superviseur());
    DoubleClic(TFicheListeUtilisateurs::ColNom, Monde.Superviseur());
    // The refusal comes before any editor opens; the messages are then compared as a whole list,
    // which fixes their number and their order.
    EXPECT_EQ(Pilote.Editeurs, 0);
    EXPECT_EQ(Monde.Messages, (QStringList{Nomme(u"ListeUtilisateursEcrAdminModifCodeUtilImpossible", nomZir),
                                           Nomme(u"ListeUtilisateursEcrAdminModifNomUtilImpossible", nomZir)}));

    // The supervisor's cells are painted as cells that cannot be edited; another user's are not.
    Liste()->DeselectionnerLignes();
    const QImage image = Liste()->viewport()->grab().toImage();
    // The colour is an integer with red in its lowest byte, then green, then blue: 0xC0D0E0
    // unpacks to red E0, green D0, blue C0. QColor takes them in that order.
    const QColor nonEditable(TSXSkinListe::GetCouleurNonEditable(Liste()) & 0xFF,
                             (TSXSkinListe::GetCouleurNonEditable(Liste()) >> 8) & 0xFF,
                             (TSXSkinListe::GetCouleurNonEditable(Liste()) >> 16) & 0xFF);
    const auto fond = [&](const QString& AColonne, uint32_t AUtilisateur) {
        const QRect r = Cellule(AColonne, AUtilisateur);
        // Reads one pixel near the right edge at mid-height, as the background of the cell. A text
        // long enough to reach that point would change the colour read.
        return image.pixelColor(r.right() - 3, r.center().y());
    };
    for (const QString& colonne : {TFicheListeUtilisateurs::ColLogin, TFicheListeUtilisateurs::ColNom, TFicheListeUtilisateurs::ColEmail}) {
        EXPECT_EQ(fond(colonne, Monde.Superviseur()), nonEditable) << colonne.toStdString();
        EXPECT_NE(fond(colonne, Martin), nonEditable) << colonne.toStdString();
    }
}

// How the list looks outside supervisor mode: the supervisor's row greyed, the potential
// administrators ticked, the locked passwords marked, the stars of a password.
TEST_F(ListeUtilisateurs, ImageDeLaListe)
{
    TypeMotDePasseCrypte motDePasse;
    motDePasse.Affecter(QStringLiteral("SECRET"));
    // The password, the e-mail and the right to change one's password are set through the service
    // before Ouvrir, so that the list is painted with them.
    DonnerServiceUtilisateur(Monde.Base()->ListeProxies())->ModifierMotDePasse(Martin, motDePasse);
    DonnerServiceUtilisateur(Monde.Base()->ListeProxies())->ModifierEmail(Martin, QStringLiteral("martin@exemple.fr"));
    DonnerServiceUtilisateur(Monde.Base()->ListeProxies())->ModifierMDPModifiable(Dupont, true);
    Ouvrir(Dupont);
    Liste()->DeselectionnerLignes();
    // The reference picture depends on the size given in Ouvrir, on the users made in SetUp and on
    // the changes above; altering one of these calls for a new reference.
    EXPECT_TRUE(test::ComparerAvecReference(Liste()->viewport()->grab().toImage(),
                                            ::orv::test::DossierReferencesEssai(), QStringLiteral("liste_utilisateurs")));
}

TEST_F(ListeUtilisateurs, UnLoginDejaUtiliseEstRefuseEtRienNEstCree)
{
    Ouvrir(Dupont);
    const uint32_t avant = Monde.Utilisateurs().NombreArticles();
    // The leading blank and the lower case are deliberate: the entry must still be recognised as
    // the existing login DUPONT.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral(" dupont"))};
    CliquerLigneCreation();
    EXPECT_EQ(Monde.Messages, QStringList{Txt_(u"ListeUtilisateursEcrAdminLoginDejaExistant")});
    EXPECT_EQ(Pilote.Editeurs, 1) << "the name is not asked";
    EXPECT_EQ(Monde.Utilisateurs().NombreArticles(), avant);
}

TEST_F(ListeUtilisateurs, UnNouvelUtilisateurEstStandardEtPasAdministrateurPotentiel)
{
    Ouvrir(Dupont);
    // Creation asks two questions in turn, the login and then the name, and each takes one action.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("nouveau")),
                      TPiloteSaisiesEssai::Taper(QStringLiteral("Nouveau Venu"))};
    CliquerLigneCreation();
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'|').toStdString();
    // The login was typed in lower case and is looked up in capitals, the form in which it is
    // stored.
    const uint32_t n = Monde.NumeroDeLogin(QStringLiteral("NOUVEAU"));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(U(n).NomUtilisateur, QStringLiteral("Nouveau Venu"));
    EXPECT_EQ(U(n).GenreUtilisateur, TypeGenreUtilisateur::GU_Standard);
    EXPECT_FALSE(U(n).AdminPotentiel);
    EXPECT_NE(Ligne(n), 0) << "the list was rebuilt";

    // A name already used is refused with its message, and nobody is created.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("autre")), TPiloteSaisiesEssai::Taper(QStringLiteral("Martin"))};
    CliquerLigneCreation();
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Ce nom est déjà utilisé")});
    EXPECT_EQ(Monde.NumeroDeLogin(QStringLiteral("AUTRE")), 0u);
}

TEST_F(ListeUtilisateurs, HorsModeSuperviseurNiMotDePasseNiMarqueNeChangent)
{
    Ouvrir(Dupont);
    const QString nomZir = U(Monde.Superviseur()).NomUtilisateur;
    struct Cas
    {
        QString Colonne;
        uint32_t Utilisateur;
        QString Message;
    };
    // Each column is tried on an ordinary row and on the supervisor's, as the reason given
    // differs. The first case is Dupont's own password: administering the users does not let him
    // change even that one.
    const Cas cas[] = {
        {TFicheListeUtilisateurs::ColMotDePasse, Dupont, Txt_(u"ListeUtilisateursEcrAdminSeulZIRPeutModifierMotDePasse")},
        {TFicheListeUtilisateurs::ColMotDePasse, Monde.Superviseur(), Nomme(u"ListeUtilisateursEcrAdminModifMotPasseImpossible", nomZir)},
        {TFicheListeUtilisateurs::ColAdministrateur, Martin, Txt_(u"ListeUtilisateursEcrAdminSeulZIRPeutAffecterAdminPotentiel")},
        {TFicheListeUtilisateurs::ColAdministrateur, Monde.Superviseur(), Txt_(u"ListeUtilisateursEcrAdminLeZIREstToujoursAdministrateurs")},
    };
    for (const Cas& c : cas) {
        Monde.Messages.clear();
        // A copy taken before the double click, against which the mark and the password are
        // compared afterwards.
        const TypeUtilisateur avant = U(c.Utilisateur);
        DoubleClic(c.Colonne, c.Utilisateur);
        EXPECT_EQ(Monde.Messages, QStringList{c.Message});
        EXPECT_EQ(U(c.Utilisateur).AdminPotentiel, avant.AdminPotentiel);
        EXPECT_EQ(U(c.Utilisateur).MotDePasse.EnChaine(), avant.MotDePasse.EnChaine());
    }
    // Covers the four cases together, since the count is not reset between them.
    EXPECT_EQ(Pilote.Editeurs, 0);
}

TEST_F(ListeUtilisateurs, LeSuperviseurChangeMotsDePasseEtMarques)
{
    Ouvrir(Monde.Superviseur());
    EXPECT_TRUE(Fiche->AdministrationDuZIR());
    // Martin may not change his own password: the supervisor still sets it.
    ASSERT_FALSE(U(Martin).MDPModifiable);
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("SECRET"))};
    DoubleClic(TFicheListeUtilisateurs::ColMotDePasse, Martin);
    EXPECT_EQ(U(Martin).MotDePasse.EnChaine(), QStringLiteral("SECRET"));

    // A double click on a mark flips it at once, without an editor, so no action is prepared for
    // this column or the lock one.
    DoubleClic(TFicheListeUtilisateurs::ColAdministrateur, Martin);
    EXPECT_TRUE(U(Martin).AdminPotentiel);
    DoubleClic(TFicheListeUtilisateurs::ColVerrou, Martin);
    EXPECT_TRUE(U(Martin).MDPModifiable);
    // The e-mail is kept without the blanks around it.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("  martin@exemple.fr "))};
    DoubleClic(TFicheListeUtilisateurs::ColEmail, Martin);
    EXPECT_EQ(U(Martin).Email, QStringLiteral("martin@exemple.fr"));
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'|').toStdString();
}

TEST_F(ListeUtilisateurs, UnAdministrateurDUnProfilGardeSaMarque)
{
    Ouvrir(Monde.Superviseur());
    ASSERT_TRUE(U(Dupont).AdminPotentiel);
    // Even the supervisor can't remove this mark while Dupont administers a profile. ASSERT_TRUE
    // above makes sure that there was a mark to lose.
    DoubleClic(TFicheListeUtilisateurs::ColAdministrateur, Dupont);
    EXPECT_TRUE(U(Dupont).AdminPotentiel);
    EXPECT_EQ(Monde.Messages, QStringList{Txt_(u"ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur")});
    EXPECT_EQ(Monde.Titres, QStringList{Txt_(u"ListeUtilisateursModificationImpossible")});
}

TEST_F(ListeUtilisateurs, UnUtilisateurAffecteNeSeSupprimeQuEnModeSuperviseur)
{
    struct Cas
    {
        bool Superviseur;
        bool Supprime;
    };
    for (const Cas c : {Cas{false, false}, Cas{true, true}}) {
        SCOPED_TRACE(c.Superviseur);
        // Closes the window of the previous pass before another administrator opens the list; on
        // the first pass there is nothing to close.
        TearDown();
        Monde.Messages.clear();
        // Each pass makes its own user with its own login and name, as the first one, whose
        // deletion is refused, is still in the file during the second.
        const uint32_t affecte = Monde.Utilisateur(c.Superviseur ? QStringLiteral("AFF2") : QStringLiteral("AFF1"),
                                                   c.Superviseur ? QStringLiteral("Affecté 2") : QStringLiteral("Affecté 1"), true, true);
        // Read before the deletion, because the expected message needs the login and the record
        // may be gone by then.
        const QString login = U(affecte).LoginUtilisateur.EnChaine();
        Ouvrir(c.Superviseur ? Monde.Superviseur() : Dupont);
        test::CliquerLigne(*Fiche->ListeUtilisateurs, uint32_t(Ligne(affecte)));
        QTest::keyClick(Liste(), Qt::Key_Delete);
        EXPECT_EQ(Monde.Utilisateurs().Existe(affecte), !c.Supprime);
        // In supervisor mode the one message is a question, which Monde answers with its standing
        // reply and the deletion goes ahead. Otherwise it is a plain refusal.
        EXPECT_EQ(Monde.Messages, QStringList{c.Superviseur ? Txt_(u"ListeUtilisateursConfirmerSuppression") +
                                                                  QStringLiteral(" '") + login + QStringLiteral("'?")
                                                            : Txt_(u"ListeUtilisateursImpossibleSupprimerUtilisateurAffecte")});
        EXPECT_EQ(Ligne(affecte) == 0, c.Supprime) << "the list follows";
    }
    // The supervisor is never deleted.
    Monde.Messages.clear();
    // The window of the last pass is still open in supervisor mode, so this refusal protects the
    // supervisor's record even from the supervisor.
    test::CliquerLigne(*Fiche->ListeUtilisateurs, uint32_t(Ligne(Monde.Superviseur())));
    QTest::keyClick(Liste(), Qt::Key_Delete);
    EXPECT_TRUE(Monde.Utilisateurs().Existe(Monde.Superviseur()));
    EXPECT_EQ(Monde.Messages, QStringList{Txt_(u"ListeUtilisateursImpossibleSupprimerZIR")});
}

TEST_F(ListeUtilisateurs, LaSaisieContinueSurLaLigneSuivanteSansMotDePasse)
{
    // In login order the list is AAA, BBB, CCC, DUPONT, MARTIN, ZIR. BBB, Dupont and Martin are
    // given a password below, so that an edition started on AAA has to jump over BBB, stop at CCC,
    // then jump over two more lines to the supervisor's.
    const uint32_t a = Monde.Utilisateur(QStringLiteral("AAA"), QStringLiteral("A"));
    const uint32_t b = Monde.Utilisateur(QStringLiteral("BBB"), QStringLiteral("B"));
    const uint32_t c = Monde.Utilisateur(QStringLiteral("CCC"), QStringLiteral("C"));
    TypeMotDePasseCrypte x;
    x.Affecter(QStringLiteral("X"));
    DonnerServiceUtilisateur(Monde.Base()->ListeProxies())->ModifierMotDePasse(b, x);
    DonnerServiceUtilisateur(Monde.Base()->ListeProxies())->ModifierMotDePasse(Dupont, x);
    DonnerServiceUtilisateur(Monde.Base()->ListeProxies())->ModifierMotDePasse(Martin, x);
    Ouvrir(Monde.Superviseur());
    // AAA, then CCC (BBB has one), then the supervisor's, which is left.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("UN")), TPiloteSaisiesEssai::Taper(QStringLiteral("DEUX"))};
    DoubleClic(TFicheListeUtilisateurs::ColMotDePasse, a);
    EXPECT_EQ(U(a).MotDePasse.EnChaine(), QStringLiteral("UN"));
    EXPECT_EQ(U(b).MotDePasse.EnChaine(), QStringLiteral("X"));
    EXPECT_EQ(U(c).MotDePasse.EnChaine(), QStringLiteral("DEUX"));
    // AAA and CCC take one editor each. A third opens on the supervisor's line if that account has
    // no password, and finds no action left; if it has one, the line is skipped and the count
    // stays at 2.
    EXPECT_EQ(Pilote.Editeurs, U(Monde.Superviseur()).MotDePasse.EnChaine().isEmpty() ? 3 : 2);

    // A password that was already there ends the edition.
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("TROIS"))};
    // BBB already has a password, so replacing it must open exactly one more editor than were
    // counted so far, even if a later line has none.
    const int avant = Pilote.Editeurs;
    DoubleClic(TFicheListeUtilisateurs::ColMotDePasse, b);
    EXPECT_EQ(U(b).MotDePasse.EnChaine(), QStringLiteral("TROIS"));
    EXPECT_EQ(Pilote.Editeurs, avant + 1);
}

TEST_F(ListeUtilisateurs, LaRecuperationRemplaceLeFichierEtRedemandeLeMotDePasse)
{
    // A users file of an older version, made by hand beside the current one.
    QTemporaryDir ancienDossier;
    const QString ancien = ancienDossier.filePath(QStringLiteral("Orvanel2010.Profils"));
    {
        // The older file is written by a manager of its own, released before the recovery starts,
        // so that the file is complete and no longer in use when it is read.
        auto g = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(Monde.Instanciateur.get()),
                                                        QStringLiteral("Orvanel2010.Profils"), ancienDossier.path());
        g->CreerObjets();
        ASSERT_TRUE(g->OuvrirOuCreerFichier(true));
        // The manager returns a more general base type; the cast gives access to the list of
        // services through which the user is created.
        auto* b = static_cast<TBaseXiUtilisateursOV*>(g->GetBaseXiUTI());
        TypeLoginCrypte login;
        login.Affecter(QStringLiteral("ANCIEN"));
        uint32_t n = 0;
        DonnerServiceUtilisateur(b->ListeProxies())->Creer(QStringLiteral("Ancien"), login, TypeGenreUtilisateur::GU_Standard, n);
        g->LibererObjets();
    }
    // The recovery itself succeeds in both cases. What differs is the password confirmation asked
    // afterwards: a confirmed user leaves the main window open, while 0, nobody confirmed, closes
    // it once.
    struct Cas
    {
        uint32_t Confirme;
        int Fermetures;
    };
    for (const Cas c : {Cas{1, 0}, Cas{0, 1}}) {
        TearDown();
        Monde.Connecter(Monde.Superviseur());
        // Plays the file picked in the dialog. FichiersProposes records the path the dialog was
        // offered, which is why the two are checked separately: the name and folder offered follow
        // the version chosen in the list.
        Monde.FichierChoisi = ancien;
        Monde.Confirmations.clear();
        Monde.FichiersProposes.clear();
        Monde.FermeturesFenetrePrincipale = 0;
        Monde.NumeroConfirme = c.Confirme;
        Ouvrir(Monde.Superviseur());
        test::ChoisirDansLaListe(*Fiche->CBVersions, 1);
        test::CliquerBouton(*Fiche->BtnValider);

        ASSERT_EQ(Monde.FichiersProposes.size(), 1);
        EXPECT_EQ(QFileInfo(Monde.FichiersProposes[0]).fileName(), QStringLiteral("Orvanel2010.Profils"));
        EXPECT_EQ(QFileInfo(Monde.FichiersProposes[0]).dir().dirName(), QStringLiteral("Orvanel 2010"));
        EXPECT_NE(Monde.NumeroDeLogin(QStringLiteral("ANCIEN")), 0u);
        EXPECT_EQ(Monde.NumeroDeLogin(QStringLiteral("DUPONT")), 0u) << "the users file was replaced";
        // Being in the file is not enough: the open list must have been rebuilt from the new one.
        // The numbers kept in Dupont and Martin belong to the replaced file and are of no use from
        // here on.
        EXPECT_NE(Ligne(Monde.NumeroDeLogin(QStringLiteral("ANCIEN"))), 0);
        EXPECT_EQ(Monde.Confirmations, QStringList{QStringLiteral("Confirmation du mot de passe|ZIR")});
        // first() and last() must not be called on an empty list, hence an ASSERT.
        ASSERT_FALSE(Fenetre->Historique.isEmpty());
        EXPECT_EQ(Fenetre->Historique.first(), 0u) << "the administering user is cleared during the replacement";
        // The supervisor is set again as administering user in both cases, even when the
        // confirmation fails and the main window is closed.
        EXPECT_EQ(Fenetre->Historique.last(), Monde.Superviseur());
        EXPECT_EQ(Monde.FermeturesFenetrePrincipale, c.Fermetures);
    }

    // Refusing the confirmation keeps the users file.
    TearDown();
    Monde.Reponse = mrNo;
    Ouvrir(Monde.Superviseur());
    const uint32_t avant = Monde.Utilisateurs().NombreArticles();
    // Called directly, without the version list or the file dialog, so that the answer mrNo
    // applies to the recovery's own question. The result is false because nothing was attempted.
    EXPECT_FALSE(Fiche->RecupererProfil(ancien));
    EXPECT_EQ(Monde.Utilisateurs().NombreArticles(), avant);
}

// A users file that cannot be read is told once, with its reason, by the list that asked; the
// users file in use stays.
TEST_F(ListeUtilisateurs, UneRecuperationIllisibleEstDiteUneFoisAvecSaRaison)
{
    QTemporaryDir ancienDossier;
    const QString illisible = ancienDossier.filePath(QStringLiteral("Orvanel2010.Profils"));
    {
        // The file object lives in its own block, so the text is flushed and the file closed
        // before the recovery opens it.
        QFile f(illisible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas une base");
    }
    Monde.FichierChoisi = illisible;
    Ouvrir(Monde.Superviseur());
    const uint32_t avant = Monde.Utilisateurs().NombreArticles();
    Monde.Messages.clear();
    // The result is true although the reading fails: it does not tell that the file was replaced.
    // Compare with the false given when the confirmation is refused; the users file has to be
    // examined to know the outcome.
    EXPECT_TRUE(Fiche->RecupererProfil(illisible));
    // The failure is the second message, so telling it twice would make three. The ASSERT also
    // protects the access to entry 1 below.
    ASSERT_EQ(Monde.Messages.size(), 2) << Monde.Messages.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(Monde.Messages[1].startsWith(QStringLiteral("Lecture de la base utilisateurs Orvanel2010.Profils impossible")))
        << Monde.Messages[1].toStdString();
    EXPECT_NE(Monde.NumeroDeLogin(QStringLiteral("DUPONT")), 0u) << "the users file in use stays";
    EXPECT_EQ(Monde.Utilisateurs().NombreArticles(), avant);
}

// The import screens as their library registers them: each call names the screen to refresh.
class TImportsEssai : public TObjetInterfacable, public virtual IImportsUtilisateurs
{
public:
    ORV_INTERFACES(TObjetInterfacable, IImportsUtilisateurs)
    void AfficherImportLDAP(IActualisable* AARafraichir) override { Appels << QStringLiteral("LDAP"); Rafraichir = AARafraichir; }
    void AfficherImportTexte(IActualisable* AARafraichir) override { Appels << QStringLiteral("Texte"); Rafraichir = AARafraichir; }
    QStringList Appels;
    // Holds the screen passed by the latest call, without owning it; an earlier call's value is
    // overwritten.
    IActualisable* Rafraichir = nullptr;
};

TEST_F(ListeUtilisateurs, LesImportsEnregistresSOuvrentDepuisLeursBoutons)
{
    IPtr<TImportsEssai> imports = CreerPartage<TImportsEssai>();
    // Registered before the screen opens, as the buttons' state is checked as soon as it is shown.
    // The cast goes through IImportsUtilisateurs so that the dictionary receives that interface of
    // the object.
    TSingletonDictionnaireExtensions::AjouterExtension(IImportsUtilisateurs::IID,
                                                       IPtr<IInterface>(static_cast<IImportsUtilisateurs*>(imports.get())));
    struct TRetrait
    {
        // Undoes the registration even when an ASSERT leaves the test early. The dictionary is
        // shared by the whole program, and an entry left there would enable the buttons in the
        // next test, which expects them inactive.
        ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IImportsUtilisateurs::IID); }
    } retrait;
    Ouvrir(Dupont);
    ASSERT_TRUE(Fiche->BtnImporter->isEnabled());
    ASSERT_TRUE(Fiche->BtnImportAscii->isEnabled());
    test::CliquerBouton(*Fiche->BtnImporter);
    test::CliquerBouton(*Fiche->BtnImportAscii);
    EXPECT_EQ(imports->Appels, (QStringList{QStringLiteral("LDAP"), QStringLiteral("Texte")}));
    // The cast gives the address of the screen's IActualisable part, the one handed to the
    // imports, so that like is compared with like.
    EXPECT_EQ(imports->Rafraichir, static_cast<IActualisable*>(Fiche.get()));
}

TEST_F(ListeUtilisateurs, SansImportsEnregistresLeursBoutonsSontInactifs)
{
    Ouvrir(Dupont);
    EXPECT_FALSE(Fiche->BtnImporter->isEnabled());
    EXPECT_FALSE(Fiche->BtnImportAscii->isEnabled());
    EXPECT_EQ(Fiche->CBVersions->count(), 6);
    EXPECT_EQ(Fiche->CBVersions->currentIndex(), 1);
}

// A timetable base open beside the users file, with the services of its copies of users.
class CopiesDeLaBaseOuverte : public ListeUtilisateurs
{
protected:
    // The users and their services come first, then the transactions of the timetable base, then
    // the copy services that work on it. The context gets the services last, before any test opens
    // the list.
    void SetUp() override
    {
        Monde.Enregistrer();
        ListeUtilisateurs::SetUp();
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesCopiesUtilisateurs(&Services, nullptr, F.Base, {},
                                        {[this] { return Monde.Base(); },
                                         [this] { return Monde.Base()->FXiProfilServeur->FNumeroMonoProfil; }});
        Monde.Contexte.ServicesBaseOuverte = [this] { return &Services; };
    }
    void TearDown() override
    {
        // The order matters: closing the list aligns the copies through Services, so the screen
        // goes while the services and the transactions are still in place. The services are
        // emptied next, and the base loses its transactions last.
        ListeUtilisateurs::TearDown();
        Services.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    uint32_t Copie(uint32_t AOriginal, const QString& ANom)
    {
        TypeCopieUtilisateur c;
        // Gives each copy its own ident, starting at 1001.
        c.Ident = ++FIdent;
        c.NoOriginal = AOriginal;
        c.Nom = ANom;
        return F.Base->XiCopieUtilisateur()->CreerCS(c);
    }

    // Must stay declared before Transactions, whose initialiser uses F.Base.
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Services;

private:
    uint32_t FIdent = 1000;
};

TEST_F(CopiesDeLaBaseOuverte, QuitterLaListeAligneLesCopiesSurLeFichierDesUtilisateurs)
{
    Ouvrir(Dupont);
    Pilote.Actions = {TPiloteSaisiesEssai::Taper(QStringLiteral("nouveau")), TPiloteSaisiesEssai::Taper(QStringLiteral("Nouveau"))};
    CliquerLigneCreation();
    const uint32_t nouveau = Monde.NumeroDeLogin(QStringLiteral("NOUVEAU"));
    ASSERT_NE(nouveau, 0u);
    // Zero means no copy: creating a user in the list does not touch the timetable base while the
    // list is open.
    EXPECT_EQ(F.Base->XiCopieUtilisateur()->GetCopieUtilisateurDeNoOriginal(nouveau), 0u);
    // Destroying the screen is what leaving the list amounts to here, and it is the step that
    // makes the missing copy.
    Fiche.reset();
    const uint32_t copie = F.Base->XiCopieUtilisateur()->GetCopieUtilisateurDeNoOriginal(nouveau);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(F.Base->XiCopieUtilisateur()->Get(copie).Nom, QStringLiteral("Nouveau"));
}

TEST_F(CopiesDeLaBaseOuverte, LeRemplacantSeChoisitParmiLesCopiesDontLUtilisateurExiste)
{
    const uint32_t zoe = Copie(Martin, QStringLiteral("Zoé"));
    const uint32_t albert = Copie(Dupont, QStringLiteral("Albert"));
    // Three copies must be left out: this one has no original, the next belongs to the guest, and
    // the last points to user 999, who is not in the users file.
    const uint32_t detache = Copie(0, QStringLiteral("Détaché"));
    Copie(Monde.Utilisateurs().FNumeroInvite, QStringLiteral("Invité"));
    Copie(999, QStringLiteral("Parti"));
    TFrameDecoSelecRemplacant contenu(*F.Base->XiCopieUtilisateur(), &Monde.Utilisateurs());

    struct Cas
    {
        uint32_t Choisie;
        TTableauEntiers Selection;
        uint32_t Selectionnee;
    };
    // The candidates are Albert at index 0 and Zoé at index 1, so choosing Zoé selects {1}. The
    // detached copy is not a candidate: nothing is selected and the choice falls back to 0.
    for (const Cas& c : {Cas{zoe, {1}, zoe}, Cas{detache, {}, 0}}) {
        contenu.SetSelectionnee(c.Choisie);
        // The second array starts with a value on purpose, to show that RecalculerChoix empties it
        // rather than adding to it.
        TTableauEntiers plus, moins{3};
        int32_t nombre = 0;
        EXPECT_FALSE(contenu.RecalculerChoix(nullptr, plus, moins, nombre, false));
        EXPECT_EQ(contenu.Utilisateurs(), (std::vector<uint32_t>{albert, zoe})) << "in name order";
        EXPECT_EQ(nombre, 2);
        EXPECT_EQ(plus, c.Selection);
        EXPECT_TRUE(moins.empty());
        EXPECT_EQ(contenu.Selectionnee(), c.Selectionnee);
    }
    // Index 0 is the first candidate in name order, so the choice becomes Albert, whatever was
    // chosen before.
    EXPECT_TRUE(contenu.ValiderSelection(nullptr, {0}, {}));
    EXPECT_EQ(contenu.Selectionnee(), albert);
    QFont police;
    int32_t fond = 0;
    QRect rect;
    uint32_t format = 0;
    // Lines are indices into the same candidates, so 1 is Zoé; line -1 stands for the heading and
    // gives the title.
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 1, false, police, fond, rect, format, 0), QStringLiteral("Zoé"));
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, -1, false, police, fond, rect, format, 0),
              Txt_(u"SupSelectionUtilisateurRemplacantTitre"));
}

} // namespace
} // namespace orv
