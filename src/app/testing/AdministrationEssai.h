#pragma once
// The world of the user administration tests: a users file in a temporary folder opened as the
// program opens it (initial articles and the users-base services), registered with a connected
// user whose login the test sets; the message box answered and recorded; the collaborators of the
// screens with a password confirmation that records its calls; a host widget that plays the
// administration window for a screen tested alone; and a pilot that answers each in-place editor
// with the next action of a queue (Escape once they run out).

#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "app/administration/UtilisateurConnecte.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/MessageOzm.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "runtime/testing/ApplicationEssai.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/testing/UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace orv::test {

// The connected user with a login.
class TConnecteAdministrationEssai : public TUtilisateurConnecteEssai
{
public:
    TypeLoginCrypte GetLogin() override { return Login; }
    bool EstSuperUtilisateur() override { return Superviseur; }
    TypeLoginCrypte Login;
    bool Superviseur = false;
};

// A users file as the program makes it, registered for the screens.
class TMondeAdministrationEssai
{
public:
    TMondeAdministrationEssai()
    {
        Nettoyer();
        Gestion = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(Instanciateur.get()),
                                                         utilisateurs::NomFichierUtilisateurs, Dossier.path());
        Gestion->CreerObjets();
        EXPECT_TRUE(Gestion->OuvrirOuCreerFichier(true));
        Enregistrer();
        DefinirNumeroProfilServeurCourant(Base()->FXiProfilServeur->FNumeroMonoProfil);
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Messages << AMessage;
            Titres << ATitre;
            return Reponse;
        };
        Contexte = TContexteAdministrationUtilisateurs::Programme();
        Contexte.ConfirmerMotDePasse = [this](const QString& ATitre, const QString& ALogin) {
            Confirmations << ATitre + QLatin1Char('|') + ALogin;
            return NumeroConfirme;
        };
        Contexte.ChoisirFichier = [this](QString& AFichier, const QString&, const QString&) {
            FichiersProposes << AFichier;
            if (FichierChoisi.isEmpty())
                return false;
            AFichier = FichierChoisi;
            return true;
        };
        Contexte.ServicesBaseOuverte = [] { return static_cast<TListeProxiesServicesInvocables*>(nullptr); };
        Contexte.Connecte = [] { return true; };
        Contexte.UtilisateurConnecte = [this] { return IPtr<IGestionUtilisateurConnecte>(Connecte.get()); };
        Contexte.FermerFenetrePrincipale = [this] { ++FermeturesFenetrePrincipale; };
        Contexte.DossierAnciennesVersions = [this] { return Dossier.path(); };
        Contexte.NomProgramme = [] { return QStringLiteral("Orvanel"); };
        // The users-base services let the supervisor change passwords and assignments.
        Connecter(Superviseur());
    }
    ~TMondeAdministrationEssai() { Nettoyer(); }

    // The users base and the connected user, as the program registers them (again after a base
    // of the tests registered its own connected user).
    void Enregistrer()
    {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionBaseUtilisateurs::IID, IPtr<IInterface>(static_cast<IGestionBaseUtilisateurs*>(Gestion.get())));
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID, IPtr<IInterface>(static_cast<IGestionUtilisateurConnecte*>(Connecte.get())));
    }
    TMondeAdministrationEssai(const TMondeAdministrationEssai&) = delete;
    TMondeAdministrationEssai& operator=(const TMondeAdministrationEssai&) = delete;

    static void Nettoyer()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        DefinirIdentProfilServeurCourant(0);
        HookOzmMessage() = {};
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    // Read afresh: replacing the users file makes a new base.
    TBaseXiUtilisateursOV* Base() const { return static_cast<TBaseXiUtilisateursOV*>(Gestion->GetBaseXiUTI()); }
    TXiUtilisateur& Utilisateurs() const { return *Base()->FXiUtilisateur; }
    uint32_t Superviseur() const { return Utilisateurs().FNumeroSuperUtilisateur; }
    uint32_t NumeroDeLogin(const QString& ALogin) const { return Utilisateurs().NumeroDeLoginEnClair(ALogin); }

    // A standard user through the users' service; with AAffecter, assigned to the administration
    // group of the single-workstation profile.
    uint32_t Utilisateur(const QString& ALogin, const QString& ANom, bool AAffecter = false, bool AAdminPotentiel = false)
    {
        TypeLoginCrypte login;
        login.Affecter(ALogin);
        uint32_t n = 0;
        DonnerServiceUtilisateur(Base()->ListeProxies())->Creer(ANom, login, TypeGenreUtilisateur::GU_Standard, n);
        DonnerServiceUtilisateur(Base()->ListeProxies())->ModifierAdminPotentiel(n, AAdminPotentiel);
        if (AAffecter) {
            uint32_t a = 0;
            DonnerServiceAffectationUtilisateur(Base()->ListeProxies())
                ->Creer(Base()->FXiProfilServeur->FNumeroMonoProfil, n, Base()->FXiGroupeUtilisateurs->FNumeroGroupeAdministration, a);
        }
        return n;
    }
    void Connecter(uint32_t ANumero)
    {
        Connecte->Ident = Utilisateurs().NumeroEnIdent(ANumero);
        Connecte->Numero = ANumero;
        Connecte->Login = Utilisateurs().Get(ANumero).LoginUtilisateur;
        Connecte->Superviseur = ANumero == Superviseur();
    }

    QTemporaryDir Dossier;
    TFauxDialogues Dialogues;
    IPtr<TInstanciateurBaseUTIOV> Instanciateur = CreerPartage<TInstanciateurBaseUTIOV>();
    IPtr<TGestionBaseUtilisateurs> Gestion;
    IPtr<TConnecteAdministrationEssai> Connecte = CreerPartage<TConnecteAdministrationEssai>();
    TContexteAdministrationUtilisateurs Contexte;
    QStringList Messages;
    QStringList Titres;
    int32_t Reponse = mrYes;
    QStringList Confirmations;
    uint32_t NumeroConfirme = 0;
    QStringList FichiersProposes;
    QString FichierChoisi;
    int FermeturesFenetrePrincipale = 0;
};

// Plays the administration window for a screen placed inside it.
class TFenetreAdministrationEssai : public QWidget, public IUtilisateurConnecte
{
public:
    explicit TFenetreAdministrationEssai(TMondeAdministrationEssai& AMonde) : FMonde(AMonde) {}
    uint32_t GetNumeroUtilisateur() override { return FMonde.Utilisateurs().IdentEnNumero(Ident); }
    void SetNumeroUtilisateur(uint32_t ANumero) override
    {
        Ident = ANumero ? FMonde.Utilisateurs().NumeroEnIdent(ANumero) : 0;
        Historique << ANumero;
    }
    void GetLoginUtilisateur(TypeLoginCrypte& ALogin) override { ALogin = FMonde.Utilisateurs().LoginUtilisateurDIdent(Ident); }

    uint32_t Ident = 0;
    QList<uint32_t> Historique;

private:
    TMondeAdministrationEssai& FMonde;
};

// Answers every in-place editor that opens with the next action; Escape once they run out. A
// run that never ends its input fails instead of waiting for ever.
class TPiloteSaisiesEssai : public QObject
{
public:
    using TAction = std::function<void(QWidget* AEditeur)>;

    TPiloteSaisiesEssai()
    {
        connect(&FMinuterie, &QTimer::timeout, this, [this] { Examiner(); });
        FMinuterie.start(5);
    }
    ~TPiloteSaisiesEssai() override { FMinuterie.stop(); }

    static TAction Taper(const QString& ATexte, Qt::Key AFin = Qt::Key_Return)
    {
        return [ATexte, AFin](QWidget* AEditeur) {
            QTest::keyClick(AEditeur, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(AEditeur, Qt::Key_Delete);
            if (!ATexte.isEmpty())
                QTest::keyClicks(AEditeur, ATexte);
            QTest::keyClick(AEditeur, AFin);
        };
    }

    std::deque<TAction> Actions;
    int Editeurs = 0;
    // The text each editor held when it opened.
    QStringList TextesInitiaux;

private:
    void Examiner()
    {
        auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
        if (!editeur || editeur == FDernier || !editeur->isVisible())
            return;
        FDernier = editeur;
        ++Editeurs;
        if (Editeurs > 50) {
            ADD_FAILURE() << "too many inputs";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
            return;
        }
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur))
            TextesInitiaux << ligne->text();
        TAction action = Actions.empty() ? Taper(QString(), Qt::Key_Escape) : Actions.front();
        if (!Actions.empty())
            Actions.pop_front();
        action(editeur);
    }

    QTimer FMinuterie;
    QPointer<QWidget> FDernier;
};

} // namespace orv::test
