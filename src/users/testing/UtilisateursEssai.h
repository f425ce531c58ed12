/*
 * Articles are created through one shared ident counter, and the tables return article numbers,
 * which the helpers take and return; idents come into play only for the connected user and inside
 * the records. The base class fills the tables first, then the derived environment hands their
 * addresses to the service objects, wraps each service in a local proxy, and publishes the base
 * management and the connected user as process-wide extensions. A call made through a proxied
 * service is logged, then changes the same tables that the helpers filled. Because the extensions
 * and the current profile are global, one environment should live at a time.
 */
#pragma once
// For tests and benches only: a users base with its initial articles (the supervisor "ZIR", the
// guest "INV", the administration group and the single-workstation profile), users and groups
// added in one call, a connected user whose ident the test sets, the users-base services of
// groups and users applied straight to the tables (recording the calls), and the fixture that
// registers them and resets the process-wide state around each test.
//
//   TEnvironnementUtilisateursEssai env;           // registered; withdrawn by its destructor
//   uint32_t g = env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif, droits);
//   uint32_t u = env.Utilisateur(QStringLiteral("dupont"), g);
//   env.Connecter(u);

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "platform/rtl/Possede.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

#include <QStringList>

#include <memory>

namespace orv::test {

// Makes a users base with its initial articles; idents are given in creation order.
class TBaseUtilisateursEssai
{
public:
    // Idents follow the order of the statements: supervisor 1, guest 2, administration group 3,
    // profile 4, so the first article a test adds gets 5. Reordering or inserting a creation here
    // shifts the idents that tests see.
    TBaseUtilisateursEssai() : Base(TBaseXi::CreerBase<TBaseXiUtilisateursOV>(0u))
    {
        TypeUtilisateur zir;
        zir.GenreUtilisateur = TypeGenreUtilisateur::GU_SuperUtilisateur;
        zir.NomUtilisateur = QStringLiteral("Superviseur");
        zir.LoginUtilisateur.Affecter(QStringLiteral("ZIR"));
        Superviseur = CreerUtilisateur(zir);
        TypeUtilisateur inv;
        inv.GenreUtilisateur = TypeGenreUtilisateur::GU_Invite;
        inv.NomUtilisateur = QStringLiteral("Invité");
        inv.LoginUtilisateur.Affecter(QStringLiteral("INV"));
        Invite = CreerUtilisateur(inv);
        // The tables keep the numbers returned by the creations, not the idents, so the articles
        // must exist before these fields are set.
        Utilisateurs()->FNumeroSuperUtilisateur = Superviseur;
        Utilisateurs()->FNumeroInvite = Invite;
        Utilisateurs()->AjouterPreExistant(Superviseur);
        Utilisateurs()->AjouterPreExistant(Invite);

        // Goes through the same helper as the tests' own groups, with the default rights of the
        // administration kind; only the two statements below set it apart.
        Administration = Groupe(QStringLiteral("Administrateurs"), TypeGenreAutorisation::GA_Admin,
                                DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Admin));
        Groupes()->FNumeroGroupeAdministration = Administration;
        Groupes()->AjouterPreExistant(Administration);

        TypeProfilServeur p;
        p.Ident = ++FIdent;
        p.Nom = QStringLiteral("MonoProfil");
        p.PortTcpEcoute = QStringLiteral("49300");
        Profil = Base->FXiProfilServeur->CreerCS(p);
        // The flag and the number go together: the number designates the profile just created.
        Base->FXiProfilServeur->FMonoProfil = true;
        Base->FXiProfilServeur->FNumeroMonoProfil = Profil;
    }

    TXiUtilisateur* Utilisateurs() const { return Base->FXiUtilisateur; }
    TXiGroupeUtilisateurs* Groupes() const { return Base->FXiGroupeUtilisateurs; }
    TXiAffectationUtilisateur* Affectations() const { return Base->FXiAffectationUtilisateur; }

    // The record is taken by value, so the caller's copy keeps its own ident; whatever ident it
    // carried is overwritten here.
    uint32_t CreerUtilisateur(TypeUtilisateur AUtilisateur)
    {
        AUtilisateur.Ident = ++FIdent;
        return Utilisateurs()->CreerCS(AUtilisateur);
    }
    uint32_t Groupe(const QString& ANom, TypeGenreAutorisation AGenre, const TypeEnsembleDroits& ADroits)
    {
        TypeGroupeUtilisateurs g;
        g.Ident = ++FIdent;
        g.Nom = ANom;
        g.Autorisations = AGenre;
        // The record stores rights as an array, hence the conversion from the set; the recording
        // service receives that array form already and stores it directly.
        g.Droits = EnsembleDroitsEnTableau(ADroits);
        return Groupes()->CreerCS(g);
    }
    // A standard user; with a group, assigned to it for the profile.
    uint32_t Utilisateur(const QString& ALogin, uint32_t AGroupe = 0)
    {
        TypeUtilisateur u;
        // The login serves as the display name too, so a test can find the user by either.
        u.NomUtilisateur = ALogin;
        u.LoginUtilisateur.Affecter(ALogin);
        const uint32_t n = CreerUtilisateur(u);
        // Zero stands for no group: the user is then created without any assignment, and only one
        // ident is consumed instead of two.
        if (AGroupe != 0)
            Affecter(n, AGroupe, Profil);
        return n;
    }
    // All three arguments are article numbers. Neither their existence nor an earlier assignment
    // of the same user is checked here.
    uint32_t Affecter(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil)
    {
        TypeAffectationUtilisateur a;
        a.Ident = ++FIdent;
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        a.NumeroProfilServeur = AProfil;
        return Affectations()->CreerCS(a);
    }
    uint32_t IdentUtilisateur(uint32_t ANumero) const { return Utilisateurs()->NumeroEnIdent(ANumero); }

    // Owns the tables. The services and the management object hold plain pointers to it; as a
    // member of the base class it is destroyed after the members of the derived environment.
    Possede<TBaseXiUtilisateursOV> Base;
    uint32_t Superviseur = 0;
    uint32_t Invite = 0;
    uint32_t Administration = 0;
    uint32_t Profil = 0;

private:
    // Shared by all the tables and incremented before use, so the first ident is 1 and 0 stays
    // free to mean nobody or nothing.
    uint32_t FIdent = 0;
};

// The connected user: only his ident matters here.
class TUtilisateurConnecteEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
    uint8_t GetGenre() override { return 0; }
    TypeLoginCrypte GetLogin() override { return {}; }
    uint32_t GetIdent() override { return Ident; }
    void SetIdentSiNecessaire() override {}
    uint32_t GetNumero() override { return Numero; }
    uint8_t GetGenreConnexion() override { return 0; }
    void SetGenreConnexion(uint8_t) override {}
    void SetLogin(const TypeLoginCrypte&) override {}
    void SetValeurLogin(const QString&) override {}
    // Leaves the same ident as connecting user 0: nobody is connected.
    void Reset() override { Ident = Numero = 0; }
    void TestSynchroLoginIdent() override {}
    // False even when the ident set is the supervisor's; code that needs to recognise him must
    // compare idents or look in the base.
    bool EstSuperUtilisateur() override { return false; }
    bool EstAdministrateurDuProfil(uint32_t) override { return false; }
    // Refuses every login and leaves both output parameters untouched.
    bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte&, const TypeMotDePasseCrypte&, uint8_t&, uint32_t&) override
    {
        return false;
    }

    uint32_t Ident = 0;
    uint32_t Numero = 0;
};

// The users-base management as the accessors see it: only its base.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
public:
    // The base is borrowed, not owned, and must outlive this object.
    explicit TGestionBaseUtilisateursEssai(TBaseXiUtilisateurs* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
    TBaseXiUtilisateurs* GetBaseXiUTI() override { return FBase; }
    // There is no network base, so code under test that asks for one receives null.
    TNetBaseUtilisateurs* GetNetBaseUTI() override { return nullptr; }
    QString GetNomFichier() override { return {}; }
    void CreerObjets() override {}
    void LibererObjets() override {}
    void InstancierAutreBase(Possede<TBaseXi>&, Possede<INetBase>&) override {}
    // Reports success without touching a file, since the base is already built in memory.
    TStatut OuvrirOuCreerFichier(bool) override { return TStatut::Succes(); }
    void SerialiserVersStream(TStream*, bool) override {}
    void DeserialiserDepuisStream(TStream*, bool) override {}
    // The one operation here that reports failure, which lets the error path of an import be
    // exercised.
    TStatut ImporterDepuis(const QString&) override { return TStatut::Echec(QStringLiteral("import impossible")); }
    // Claims the save was done although nothing is written.
    TypeEnregistrementUtilisateurs EnregistrerSiModifiable() override { return TypeEnregistrementUtilisateurs::Enregistre; }
    void FusionnerAvec(IBinaryFormatter*) override {}
    TStream* GetStreamFichier() override { return nullptr; }

private:
    TBaseXiUtilisateurs* FBase;
};

// The users-base service of groups, applied to the tables directly; every call is recorded by
// name ("ModifierDroits 4"), the user service's too.
class TServicesUtilisateursEssai : public TObjetInterfacable, public virtual IServiceGroupeUtilisateurs
{
public:
    explicit TServicesUtilisateursEssai(TBaseXiUtilisateursOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceGroupeUtilisateurs)

    void Creer(const QString& ANom, TypeGenreAutorisation AAutorisations, const std::vector<uint8_t>& ADroits,
               uint32_t& ANumero) override
    {
        // Logged before the work, here and in the other methods, so a call that fails afterwards
        // still appears in the list.
        Appels << QStringLiteral("Creer %1").arg(ANom);
        TypeGroupeUtilisateurs g;
        // The call has just been logged, so the size is at least 1: a creation that is the third
        // recorded call gets ident 1003. Starting above 1000 keeps these idents apart from the
        // fixture's counter, provided that one stays below and the log only grows.
        g.Ident = 1000 + uint32_t(Appels.size());
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        g.Droits = ADroits;
        ANumero = FBase->FXiGroupeUtilisateurs->CreerCS(g);
    }
    void ModifierNom(uint32_t AGroupe, const QString& ANom) override
    {
        Appels << QStringLiteral("ModifierNom %1").arg(AGroupe);
        // The lambda captures by reference, which is fine because Modifier runs it before
        // returning.
        Modifier(AGroupe, [&](TypeGroupeUtilisateurs& g) { g.Nom = ANom; });
    }
    void ModifierAutorisations(uint32_t AGroupe, TypeGenreAutorisation AAutorisations) override
    {
        Appels << QStringLiteral("ModifierAutorisations %1").arg(AGroupe);
        Modifier(AGroupe, [&](TypeGroupeUtilisateurs& g) { g.Autorisations = AAutorisations; });
    }
    void ModifierDroits(uint32_t AGroupe, const std::vector<uint8_t>& ADroits) override
    {
        Appels << QStringLiteral("ModifierDroits %1").arg(AGroupe);
        Modifier(AGroupe, [&](TypeGroupeUtilisateurs& g) { g.Droits = ADroits; });
    }
    void ModifierOptionsDeconnexionAutomatique(uint32_t AGroupe, bool ADeconnexionAuto, uint32_t ADelai) override
    {
        Appels << QStringLiteral("ModifierOptionsDeconnexionAutomatique %1").arg(AGroupe);
        // Both options change in a single write of the record.
        Modifier(AGroupe, [&](TypeGroupeUtilisateurs& g) {
            g.DeconnexionAuto = ADeconnexionAuto;
            g.DelaiDeconnexion = ADelai;
        });
    }
    // The group and its assignments.
    void Supprimer(uint32_t AGroupe) override
    {
        // The logged name differs from the method's so that, in the shared list, deleting a group
        // can be told from deleting a user.
        Appels << QStringLiteral("SupprimerGroupe %1").arg(AGroupe);
        // Assignments go first, so that none is left pointing at a deleted group.
        for (uint32_t a : FBase->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(AGroupe))
            FBase->FXiAffectationUtilisateur->DetruireCS(a);
        FBase->FXiGroupeUtilisateurs->DetruireCS(AGroupe);
    }

    // Calls of both services in the order they arrived; the user service appends through a pointer
    // to this list.
    QStringList Appels;

private:
    // Reads the group into a local copy, lets the callable change it, then writes the whole record
    // back, so the fields the callable leaves alone keep their values.
    template <class F>
    void Modifier(uint32_t AGroupe, F AChangement)
    {
        TypeGroupeUtilisateurs g = FBase->FXiGroupeUtilisateurs->Get(AGroupe);
        AChangement(g);
        FBase->FXiGroupeUtilisateurs->ModifierCS(AGroupe, g);
    }

    TBaseXiUtilisateursOV* FBase;
};

// The users-base service of users: deletes the user and his assignments (a missing user raises).
class TServiceUtilisateurEssai : public TObjetInterfacable, public virtual IServiceUtilisateur
{
public:
    // Both pointers are borrowed: the base and the list must outlive the service.
    TServiceUtilisateurEssai(TBaseXiUtilisateursOV* ABase, QStringList* AAppels) : FBase(ABase), FAppels(AAppels) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceUtilisateur)
    void Supprimer(uint32_t AUtilisateur) override
    {
        *FAppels << QStringLiteral("SupprimerUtilisateur %1").arg(AUtilisateur);
        (void)FBase->FXiUtilisateur->Get(AUtilisateur);
        // The lookup above is there only to raise for a missing user, before any assignment is
        // removed; the call is already in the log by then.
        for (uint32_t a : FBase->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(AUtilisateur))
            FBase->FXiAffectationUtilisateur->DetruireCS(a);
        FBase->FXiUtilisateur->DetruireCS(AUtilisateur);
    }

private:
    TBaseXiUtilisateursOV* FBase;
    QStringList* FAppels;
};

// The users base registered with its services and a connected user; the process-wide state the
// users layer reads (extensions, current profile) is reset on construction and destruction.
class TEnvironnementUtilisateursEssai : public TBaseUtilisateursEssai
{
public:
    TEnvironnementUtilisateursEssai()
    {
        // Clears whatever an earlier test may have left before registering anything. The base and
        // its profile already exist at this point, built by the parent constructor.
        Reinitialiser();
        Base->DefinirListeProxies(&Proxies);
        Services = CreerPartage<TServicesUtilisateursEssai>(Base.get());
        Enregistrer(IServiceGroupeUtilisateurs::IID, Services.get());
        // No member keeps this service: the temporary pointer ends with the statement, and the
        // proxy is what holds it from then on. It writes to the log owned by Services, which must
        // therefore be created first.
        Enregistrer(IServiceUtilisateur::IID, CreerPartage<TServiceUtilisateurEssai>(Base.get(), &Services->Appels).get());
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionBaseUtilisateurs::IID, IPtr<IInterface>(CreerPartage<TGestionBaseUtilisateursEssai>(Base.get())));
        // The dictionary and the environment share the same object, so a later change of ident is
        // seen at once by the code under test.
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(Connecte));
        DefinirNumeroProfilServeurCourant(Profil);
    }
    // Runs before the members are destroyed, so the extensions are withdrawn while the objects and
    // the base they refer to still exist.
    ~TEnvironnementUtilisateursEssai() { Reinitialiser(); }
    // A copy would share the process-wide registrations, and its destructor would withdraw them
    // under the original.
    TEnvironnementUtilisateursEssai(const TEnvironnementUtilisateursEssai&) = delete;
    TEnvironnementUtilisateursEssai& operator=(const TEnvironnementUtilisateursEssai&) = delete;

    // Takes an article number and stores the matching ident; 0 disconnects without a lookup. With
    // the example at the top, the group gets ident 5 and the user 6, so connecting that user sets
    // 6. Numero is left unchanged.
    void Connecter(uint32_t AUtilisateur) { Connecte->Ident = AUtilisateur != 0 ? IdentUtilisateur(AUtilisateur) : 0; }

    // Needs no instance, and withdraws the extensions by interface, whichever environment
    // registered them.
    static void Reinitialiser()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        DefinirIdentProfilServeurCourant(0);
    }

    // The base receives the address of this list, so it has to stay in place for as long as the
    // base is used.
    TListeProxiesServicesInvocables Proxies;
    IPtr<TServicesUtilisateursEssai> Services;
    // Created by its initializer, before the constructor body registers it.
    IPtr<TUtilisateurConnecteEssai> Connecte = CreerPartage<TUtilisateurConnecteEssai>();

private:
    // The proxy is given its interface and implementation before it enters the list, under the
    // same identifier that callers use to find it.
    void Enregistrer(const TGUID& AIID, IInterface* AService)
    {
        IPtr<IProxyServiceInvocable> proxy = CreerPartage<TProxyServiceLocal>();
        proxy->SetService(AIID);
        proxy->SetServiceImpl(AService);
        Proxies.DefinirProxy(AIID, proxy.get());
    }
};

} // namespace orv::test
