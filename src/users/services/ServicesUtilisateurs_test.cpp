// The users-base services over a users file: every refusal leaves the base and the file as they
// were; the allowed operations and their change notices; the deletions of a user, a group and a
// server profile remove the assignments first and are undone whole when they fail half-way.

#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/Stream.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/ApplicationEssai.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/ClientServiceUtilisateur.h"
#include "users/services/Messages.h"
#include "users/services/ServiceAffectationUtilisateur.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceImportBaseUtilisateurs.h"
#include "users/services/ServiceProfilServeur.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

namespace msg = servicesutilisateurs;
using G = TypeGenreAutorisation;
using P = IServiceProfilServeur;

// Stands for the connected user that ModifierMotDePasse finds in the extensions dictionary. A case
// becomes the supervisor by setting Superviseur, or an ordinary user by setting the inherited
// Ident to that user's.
class TConnecteEssai : public TUtilisateurConnecteEssai
{
public:
    bool EstSuperUtilisateur() override { return Superviseur; }
    bool Superviseur = false;
};

// The assignment service that fails at its Nth deletion (after deleting nothing that time).
class TAffectationsDefaillantes : public TObjetInterfacable, public virtual IServiceAffectationUtilisateur
{
public:
    // AVrai must be the real service, obtained before this one takes its place in the proxies
    // list; looked up afterwards it would be this object again, and Supprimer would call itself.
    // AEchec counts from 1.
    TAffectationsDefaillantes(IPtr<IServiceAffectationUtilisateur> AVrai, int AEchec) : FVrai(AVrai), FEchec(AEchec) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceAffectationUtilisateur)
    void Supprimer(uint32_t ANumero) override
    {
        // Counted before the comparison: with FEchec at 2, the first call makes FAppels 1 and is
        // forwarded, the second makes it 2 and throws with the real service untouched, and a third
        // would be forwarded again.
        if (++FAppels == FEchec)
            throw Exception(QStringLiteral("panne"));
        FVrai->Supprimer(ANumero);
    }

private:
    IPtr<IServiceAffectationUtilisateur> FVrai;
    int FEchec;
    int FAppels = 0;
};

QByteArray Contenu(const QString& AChemin)
{
    QFile f(AChemin);
    // A file that cannot be opened gives a text of its own, so that it compares unequal to an
    // empty file, which gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Gives the record form of a clear login. Case does not survive the trip: Login("zir") is expected
// to make Creer see "ZIR", which gives the fixture's supervisor a changeable password.
TypeLoginCrypte Login(const QString& ATexte)
{
    TypeLoginCrypte l;
    l.Affecter(ATexte);
    return l;
}

// Same for a password, where case does not count either: the records of "d" and "D" are expected
// to be equal.
TypeMotDePasseCrypte MotDePasse(const QString& ATexte)
{
    TypeMotDePasseCrypte m;
    m.Affecter(ATexte);
    return m;
}

// Builds a complete users base over a temporary file, with the five services reached through a
// proxies list and observers that turn each change notice into a line of Notes. The world holds a
// supervisor and a guest, three groups, one profile, and two ordinary users, Dupont in "Profs" and
// Martin in "Consultation". Tests that run a table of cases call SetUp and TearDown again for each
// row, so both must work repeatedly on the same fixture object.
class ServicesUtilisateurs : public ::testing::Test
{
public: // the tables of cases reach the world through the fixture

    // A new world each time: empty folder, list, change lists and connected user.
    void SetUp() override
    {
        // googletest has already run SetUp once when a table test calls it for its first row, so
        // the previous world is released before its file is removed. On the very first call there
        // is nothing to release, and TearDown has to accept that.
        TearDown();
        // The folder lasts as long as the fixture; without this removal OuvrirOuCreerFichier would
        // find the articles of the previous row, and creating the unique supervisor again would be
        // refused.
        QFile::remove(FDossier.filePath(utilisateurs::NomFichierUtilisateurs));
        FListe = FairePossede<TListeProxiesServicesInvocables>();
        // The change lists also outlive a world: observers left from an earlier SetUp would write
        // each notice into Notes once more.
        FChangements.Vider();
        FConnecte->Ident = 0;
        FConnecte->Superviseur = false;
        Notes.clear();
        FGestion = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                          utilisateurs::NomFichierUtilisateurs, FDossier.path());
        FGestion->CreerObjets();
        ASSERT_TRUE(FGestion->OuvrirOuCreerFichier(true));
        // Borrowed from FGestion, which must stay alive as long as B is used. The cast is
        // unchecked and relies on the instantiator making a TBaseXiUtilisateursOV.
        B = static_cast<TBaseXiUtilisateursOV*>(FGestion->GetBaseXiUTI());
        B->DefinirListeProxies(FListe.get());
        (void)CreerPartage<TServiceUtilisateur>(FListe.get(), B, &FChangements);
        (void)CreerPartage<TServiceGroupeUtilisateurs>(FListe.get(), B, &FChangements);
        (void)CreerPartage<TServiceProfilServeur>(FListe.get(), B, &FChangements);
        (void)CreerPartage<TServiceAffectationUtilisateur>(FListe.get(), B, &FChangements);
        (void)CreerPartage<TServiceImportBaseUtilisateurs>(FListe.get(), B,
                                                           IPtr<IInstanciateurBase>(FInstanciateur.get()), &FChangements);
        // The dictionary is shared by the whole program, so TearDown takes the entry out again.
        // FConnecte itself is kept by the fixture, which lets a case change who is connected after
        // the registration.
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                           IPtr<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));

        // The initial articles, as the program makes them.
        Utilisateurs()->Creer(QStringLiteral("Superviseur"), Login(QStringLiteral("zir")),
                              TypeGenreUtilisateur::GU_SuperUtilisateur, Zir);
        Utilisateurs()->Creer(QStringLiteral("Invité"), Login(QStringLiteral("INV")), TypeGenreUtilisateur::GU_Invite, Inv);
        B->FXiUtilisateur->AjouterPreExistant(Zir);
        B->FXiUtilisateur->AjouterPreExistant(Inv);
        Groupes()->Creer(QStringLiteral("Administration"), G::GA_Admin,
                         EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(G::GA_Admin)), Admin);
        B->FXiGroupeUtilisateurs->FNumeroGroupeAdministration = Admin;
        B->FXiGroupeUtilisateurs->AjouterPreExistant(Admin);
        // Set before the profile is created: the table is still empty, so the first creation
        // passes and a second is refused. Tests that need two profiles clear this flag first.
        B->FXiProfilServeur->FMonoProfil = true;
        B->FXiUtilisateur->FNumeroSuperUtilisateur = Zir;
        Profils()->Creer(QStringLiteral("MonoProfil"), QStringLiteral("49300"), Profil);

        Groupes()->Creer(QStringLiteral("Profs"), G::GA_Modif, {}, Profs);
        Groupes()->Creer(QStringLiteral("Consultation"), G::GA_Consult, {}, Consult);
        Utilisateurs()->Creer(QStringLiteral("Dupont"), Login(QStringLiteral("dupont")), TypeGenreUtilisateur::GU_Standard,
                              Dupont);
        Utilisateurs()->Creer(QStringLiteral("Martin"), Login(QStringLiteral("martin")), TypeGenreUtilisateur::GU_Standard,
                              Martin);
        Affectations()->Creer(Profil, Dupont, Profs, AffDupont);
        Affectations()->Creer(Profil, Martin, Consult, AffMartin);
        // The observers are added last, so that building the world leaves Notes empty. A line
        // holds the change kind as a number and the article's Ident: 0 is a creation, 1 a
        // modification and 2 a deletion, so removing a user with Ident 7 gives "utilisateur 2 7".
        FChangements.Utilisateurs.Ajouter([this](TypeChangementArticle K, uint32_t I, TXiUtilisateur*) {
            Notes << QStringLiteral("utilisateur %1 %2").arg(int(K)).arg(I);
        });
        FChangements.GroupesUtilisateurs.Ajouter([this](TypeChangementArticle K, uint32_t I, TXiGroupeUtilisateurs*) {
            Notes << QStringLiteral("groupe %1 %2").arg(int(K)).arg(I);
        });
        FChangements.ProfilsServeurs.Ajouter([this](TypeChangementArticle K, uint32_t I, TXiProfilServeur*) {
            Notes << QStringLiteral("profil %1 %2").arg(int(K)).arg(I);
        });
        FChangements.AffectationsUtilisateurs.Ajouter([this](TypeChangementArticle K, uint32_t I, TXiAffectationUtilisateur*) {
            Notes << QStringLiteral("affectation %1 %2").arg(int(K)).arg(I);
        });
    }
    void TearDown() override
    {
        // googletest calls this once more after a table test has torn down its last row, so the
        // steps must be repeatable. The base was given the list's raw pointer and therefore goes
        // before the list.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        B = nullptr;
        FGestion.reset();
        FListe.reset();
    }

    // The accessors look the service up at each call, so a proxy replaced in the list is met by
    // the next call.
    IPtr<IServiceUtilisateur> Utilisateurs() { return DonnerServiceUtilisateur(FListe.get()); }
    IPtr<IServiceGroupeUtilisateurs> Groupes() { return DonnerServiceGroupeUtilisateurs(FListe.get()); }
    IPtr<IServiceProfilServeur> Profils() { return DonnerServiceProfilServeur(FListe.get()); }
    IPtr<IServiceAffectationUtilisateur> Affectations() { return DonnerServiceAffectationUtilisateur(FListe.get()); }
    QByteArray Fichier() const { return Contenu(FDossier.filePath(utilisateurs::NomFichierUtilisateurs)); }
    // Operations take article numbers and notices give Idents; this translates from one to the
    // other, and has to be asked while the article still exists.
    uint32_t Ident(uint32_t AUtilisateur) const { return B->FXiUtilisateur->NumeroEnIdent(AUtilisateur); }
    // Every article of the four tables, as text.
    QStringList Etat() const
    {
        QStringList r;
        for (uint32_t n : B->FXiUtilisateur->NumerosArticles()) {
            const TypeUtilisateur u = B->FXiUtilisateur->Get(n);
            // The single arguments and the three-string call fill the markers in turn: Ident takes
            // %1, name, login and password %2 to %4, the two flags %5 and %6. Kind and e-mail are
            // not part of the line; the import cases that need them read them directly.
            r << QStringLiteral("U%1 %2 %3 %4 %5 %6").arg(u.Ident).arg(u.NomUtilisateur, u.LoginUtilisateur.EnChaine(),
                                                              u.MotDePasse.EnHexa()).arg(u.MDPModifiable).arg(u.AdminPotentiel);
        }
        for (uint32_t n : B->FXiGroupeUtilisateurs->NumerosArticles()) {
            const TypeGroupeUtilisateurs g = B->FXiGroupeUtilisateurs->Get(n);
            r << QStringLiteral("G%1 %2 %3").arg(g.Ident).arg(g.Nom).arg(int(g.Autorisations));
        }
        for (uint32_t n : B->FXiProfilServeur->NumerosArticles()) {
            const TypeProfilServeur p = B->FXiProfilServeur->Get(n);
            r << QStringLiteral("P%1 %2 %3 %4 %5 %6").arg(p.Ident).arg(p.Nom, p.BaseAssociee, p.PosteHote).arg(p.Charge).arg(p.EnService);
        }
        for (uint32_t n : B->FXiAffectationUtilisateur->NumerosArticles()) {
            const TypeAffectationUtilisateur a = B->FXiAffectationUtilisateur->Get(n);
            // Links are written as article numbers, not Idents, so an undone deletion compares
            // equal only if the articles return under their former numbers.
            r << QStringLiteral("A%1 %2 %3 %4").arg(a.Ident).arg(a.NumeroProfilServeur).arg(a.NumeroUtilisateur).arg(a.NumeroGroupeUtilisateurs);
        }
        return r;
    }
    void ChargerLocalement()
    {
        // Accepted from the local caller because the fixture's profile has no host yet; the call
        // also makes "poste" its host.
        Profils()->ModifierPlanningCharge(Profil, P::IdentConnexionLocale, true, QStringLiteral("poste"));
    }

    QTemporaryDir FDossier;
    TFauxDialogues FDialogues;
    IPtr<TInstanciateurBaseUTIMono> FInstanciateur = CreerPartage<TInstanciateurBaseUTIMono>();
    IPtr<TGestionBaseUtilisateurs> FGestion;
    Possede<TListeProxiesServicesInvocables> FListe;
    TChangementsBaseUtilisateurs FChangements;
    IPtr<TConnecteEssai> FConnecte = CreerPartage<TConnecteEssai>();
    TBaseXiUtilisateursOV* B = nullptr;
    uint32_t Zir = 0, Inv = 0, Admin = 0, Profil = 0, Profs = 0, Consult = 0, Dupont = 0, Martin = 0;
    uint32_t AffDupont = 0, AffMartin = 0;
    QStringList Notes;
};

} // namespace

// Every refusal: the operation raises (with its message when it has one), no change notice is
// given, and neither the tables nor the file change.
TEST_F(ServicesUtilisateurs, LesRefusLaissentLaBaseEtLeFichierInchanges)
{
    const struct
    {
        const char* Cas;
        // Takes the fixture as a parameter because SetUp rebuilds the world after the table is
        // made: numbers such as T.Martin have to be read when the operation runs, not when the row
        // is written.
        std::function<void(ServicesUtilisateurs&)> Operation;
        QString Message; // empty: the framework's refusal
    } refus[] = {
        {"second superviseur",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             T.Utilisateurs()->Creer(QStringLiteral("Autre"), Login(QStringLiteral("autre")),
                                     TypeGenreUtilisateur::GU_SuperUtilisateur, n);
         },
         msg::MsgGenreUniqueExistant()},
        {"second invité",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             T.Utilisateurs()->Creer(QStringLiteral("Autre"), Login(QStringLiteral("autre")), TypeGenreUtilisateur::GU_Invite, n);
         },
         msg::MsgGenreUniqueExistant()},
        {"login déjà pris, en minuscules",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             // The capital and the surrounding spaces must not make a new login: it has to collide
             // with the fixture's "dupont".
             T.Utilisateurs()->Creer(QStringLiteral("Autre"), Login(QStringLiteral(" Dupont ")),
                                     TypeGenreUtilisateur::GU_Standard, n);
         },
         {}},
        {"mot de passe d'un autre",
         [](ServicesUtilisateurs& T) {
             T.FConnecte->Ident = T.Ident(T.Dupont);
             // Martin's password is made changeable so that the difference of Ident is the one
             // reason left for refusing. This preparation gives a notice, hence the clearing after
             // it.
             T.Utilisateurs()->ModifierMDPModifiable(T.Martin, true);
             T.Notes.clear();
             T.Utilisateurs()->ModifierMotDePasse(T.Martin, MotDePasse(QStringLiteral("x")));
         },
         msg::MsgModificationMotDePasseRefusee()},
        {"son mot de passe non modifiable",
         [](ServicesUtilisateurs& T) {
             // Here the Ident matches, but Dupont's login is not "ZIR", so he was created without
             // the right to change his password.
             T.FConnecte->Ident = T.Ident(T.Dupont);
             T.Utilisateurs()->ModifierMotDePasse(T.Dupont, MotDePasse(QStringLiteral("x")));
         },
         msg::MsgModificationMotDePasseRefusee()},
        {"suppression du superviseur", [](ServicesUtilisateurs& T) { T.Utilisateurs()->Supprimer(T.Zir); }, {}},
        {"suppression de l'invité", [](ServicesUtilisateurs& T) { T.Utilisateurs()->Supprimer(T.Inv); }, {}},
        {"utilisateur absent", [](ServicesUtilisateurs& T) { T.Utilisateurs()->ModifierNom(999, QStringLiteral("x")); }, {}},
        {"second groupe Admin",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             T.Groupes()->Creer(QStringLiteral("Direction"), G::GA_Admin, {}, n);
         },
         msg::MsgGroupeAdminExistant()},
        {"renommer le groupe d'administration",
         [](ServicesUtilisateurs& T) { T.Groupes()->ModifierNom(T.Admin, QStringLiteral("Direction")); },
         {}},
        {"supprimer le groupe d'administration", [](ServicesUtilisateurs& T) { T.Groupes()->Supprimer(T.Admin); }, {}},
        {"nom de groupe déjà pris",
         [](ServicesUtilisateurs& T) { T.Groupes()->ModifierNom(T.Profs, QStringLiteral("Consultation")); },
         {}},
        {"administrateur non potentiel",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             T.Utilisateurs()->ModifierAdminPotentiel(T.Martin, false);
             // Martin's existing assignment is removed first; otherwise the creation could be
             // refused for being his second one for this profile, as in the next case.
             T.Affectations()->Supprimer(T.AffMartin);
             T.Notes.clear();
             T.Affectations()->Creer(T.Profil, T.Martin, T.Admin, n);
         },
         msg::MsgUtilisateurNonAdministrateur()},
        {"seconde affectation pour le profil",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             T.Affectations()->Creer(T.Profil, T.Dupont, T.Consult, n);
         },
         {}},
        {"groupe absent", [](ServicesUtilisateurs& T) { T.Affectations()->ModifierGroupe(T.AffDupont, 999); }, {}},
        {"second profil en mono",
         [](ServicesUtilisateurs& T) {
             uint32_t n = 0;
             T.Profils()->Creer(QStringLiteral("Autre"), QStringLiteral("49301"), n);
         },
         msg::MsgPlusieursProfilsEnMono()},
        {"association d'un planning chargé",
         [](ServicesUtilisateurs& T) {
             // The planning is loaded by an accepted call first, and its notice cleared, so that
             // the refusal comes from the loaded state.
             T.ChargerLocalement();
             T.Notes.clear();
             T.Profils()->SupprimerAssociationPosteHote(T.Profil);
         },
         msg::MsgViderAssociationPlanningCharge()},
        {"base associée sans planning chargé",
         [](ServicesUtilisateurs& T) {
             T.Profils()->ModifierBaseAssociee(T.Profil, P::IdentConnexionLocale, QStringLiteral("/b.orv"), false);
         },
         msg::MsgBaseAssocieeSansPlanningCharge()},
        {"base associée d'un émetteur inconnu",
         [](ServicesUtilisateurs& T) {
             T.ChargerLocalement();
             T.Notes.clear();
             // Connection 12 is known to no registry. The planning is loaded beforehand so that
             // the sender check is reached instead of the refusal of the previous case.
             T.Profils()->ModifierBaseAssociee(T.Profil, 12, QStringLiteral("/b.orv"), false);
         },
         msg::MsgBaseAssocieeDepuisCePoste()},
        {"chargement depuis une connexion",
         [](ServicesUtilisateurs& T) { T.Profils()->ModifierPlanningCharge(T.Profil, 12, true, QString()); },
         msg::MsgEmetteurInconnu()},
        {"mise en service, même locale",
         [](ServicesUtilisateurs& T) { T.Profils()->ModifierPlanningEnService(T.Profil, P::IdentConnexionLocale, true); },
         msg::MsgEmetteurInconnu()},
    };
    for (const auto& r : refus) {
        SetUp();
        const QStringList avant = Etat();
        const QByteArray fichierAvant = Fichier();
        Notes.clear();
        // Distinguishes an operation that raised nothing from one that raised an empty message.
        QString message = QStringLiteral("<rien levé>");
        try {
            r.Operation(*this);
        } catch (const Exception& e) {
            message = e.Message();
        }
        if (!r.Message.isEmpty()) {
            EXPECT_EQ(message, r.Message) << r.Cas;
        } else {
            EXPECT_NE(message, QStringLiteral("<rien levé>")) << r.Cas;
        }
        EXPECT_TRUE(Notes.isEmpty()) << r.Cas << ": " << Notes.join(QStringLiteral(", ")).toStdString();
        // The cases that prepare something compare with the state after their preparation: the
        // file then holds what the tables hold.
        IPtr<TGestionBaseUtilisateurs> relu = CreerPartage<TGestionBaseUtilisateurs>(
            IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
        // A second manager opens the same file read-only, so what follows compares the disk, in b,
        // with the live tables, in B.
        relu->CreerObjets();
        ASSERT_TRUE(relu->OuvrirFichierUtilisateurs(FDossier.filePath(utilisateurs::NomFichierUtilisateurs),
                                                    {TypeModeOuvertureFichier::GOF_LectureSeule}));
        TBaseXiUtilisateursOV* b = static_cast<TBaseXiUtilisateursOV*>(relu->GetBaseXiUTI());
        EXPECT_EQ(b->FXiUtilisateur->NombreArticles(), B->FXiUtilisateur->NombreArticles()) << r.Cas;
        EXPECT_EQ(b->FXiAffectationUtilisateur->NombreArticles(), B->FXiAffectationUtilisateur->NombreArticles()) << r.Cas;
        // The bytes are compared for rows without a lasting preparation. When, for instance,
        // Martin's MDPModifiable was set first, Etat() differs from avant and the file has a
        // reason to differ too.
        if (Etat() == avant) {
            EXPECT_EQ(Fichier(), fichierAvant) << r.Cas;
        }
        TearDown();
    }
}

// What the checks let through, and the notice of each change.
TEST_F(ServicesUtilisateurs, OperationsPermisesEtLeursAvis)
{
    // A login "ZIR" may change its password; no other new user may.
    EXPECT_TRUE(B->FXiUtilisateur->Get(Zir).MDPModifiable);
    EXPECT_FALSE(B->FXiUtilisateur->Get(Dupont).MDPModifiable);
    uint32_t a = 0, b = 0;
    Notes.clear();
    Utilisateurs()->Creer(QStringLiteral("A"), Login(QStringLiteral("a")), TypeGenreUtilisateur::GU_Standard, a);
    Utilisateurs()->Creer(QStringLiteral("B"), Login(QStringLiteral("b")), TypeGenreUtilisateur::GU_Standard, b);
    EXPECT_EQ(Notes, (QStringList{QStringLiteral("utilisateur 0 %1").arg(Ident(a)), QStringLiteral("utilisateur 0 %1").arg(Ident(b))}));

    // The supervisor changes anyone's password; a user his own when he may.
    FConnecte->Superviseur = true;
    Utilisateurs()->ModifierMotDePasse(Martin, MotDePasse(QStringLiteral("m")));
    FConnecte->Superviseur = false;
    // With the supervisor flag down, the password change below passes on the other half of the
    // check: same Ident and, after the following line, MDPModifiable.
    FConnecte->Ident = Ident(Dupont);
    Utilisateurs()->ModifierMDPModifiable(Dupont, true);
    Notes.clear();
    Utilisateurs()->ModifierMotDePasse(Dupont, MotDePasse(QStringLiteral("d")));
    EXPECT_EQ(Notes, QStringList{QStringLiteral("utilisateur 1 %1").arg(Ident(Dupont))});
    EXPECT_TRUE(TypeMotDePasseCrypte::Egal(B->FXiUtilisateur->Get(Dupont).MotDePasse, MotDePasse(QStringLiteral("D"))));

    // Moving a non-potential administrator into the administration group is not refused; nor is
    // a second group made GA_Admin afterwards.
    Utilisateurs()->ModifierAdminPotentiel(Martin, false);
    Affectations()->ModifierGroupe(AffMartin, Admin);
    EXPECT_EQ(B->FXiAffectationUtilisateur->Get(AffMartin).NumeroGroupeUtilisateurs, Admin);
    Groupes()->ModifierAutorisations(Profs, G::GA_Admin);
    EXPECT_EQ(B->FXiGroupeUtilisateurs->Get(Profs).Autorisations, G::GA_Admin);

    // The local caller loads a profile without host and unloads it; the same value is no change.
    ChargerLocalement();
    TypeProfilServeur p = B->FXiProfilServeur->Get(Profil);
    EXPECT_TRUE(p.Charge);
    EXPECT_EQ(p.PosteHote, QStringLiteral("poste"));
    Notes.clear();
    ChargerLocalement();
    EXPECT_TRUE(Notes.isEmpty());
    Profils()->ModifierPlanningCharge(Profil, P::IdentConnexionLocale, false, QString());
    EXPECT_FALSE(B->FXiProfilServeur->Get(Profil).Charge);
    EXPECT_EQ(Notes, QStringList{QStringLiteral("profil 1 %1").arg(B->FXiProfilServeur->NumeroEnIdent(Profil))});
    // A copy of the planning changes the associated base without a host.
    Profils()->ModifierBaseAssociee(Profil, 12, QStringLiteral("/copie.orv"), true);
    // The planning is unloaded and connection 12 unknown, so without the copy flag this call would
    // have been refused.
    EXPECT_EQ(B->FXiProfilServeur->Get(Profil).BaseAssociee, QStringLiteral("/copie.orv"));
    Notes.clear();
    // Now without the copy flag: a different name would raise here, since no planning is loaded.
    // The comparison with the current name, which ignores case, must therefore come before the
    // refusals.
    Profils()->ModifierBaseAssociee(Profil, 12, QStringLiteral("/COPIE.ORV"), false);
    EXPECT_TRUE(Notes.isEmpty()) << "the same name in another case changes nothing";
}

// Deleting a user, a group or a profile deletes its assignments first, one notice each, then the
// article; the file is written once the whole deletion is done.
TEST_F(ServicesUtilisateurs, SuppressionsAvecLeursAffectations)
{
    uint32_t autre = 0;
    // The single-profile rule has to be lifted for Dupont to have two assignments, as a user has
    // at most one per profile.
    B->FXiProfilServeur->FMonoProfil = false;
    Profils()->Creer(QStringLiteral("Second"), QStringLiteral("49301"), autre);
    uint32_t aff2 = 0;
    Affectations()->Creer(autre, Dupont, Consult, aff2);
    const uint32_t identAff1 = B->FXiAffectationUtilisateur->NumeroEnIdent(AffDupont);
    const uint32_t identAff2 = B->FXiAffectationUtilisateur->NumeroEnIdent(aff2);
    const uint32_t identDupont = Ident(Dupont);
    Notes.clear();
    Utilisateurs()->Supprimer(Dupont);
    EXPECT_EQ(Notes, (QStringList{QStringLiteral("affectation 2 %1").arg(identAff1), QStringLiteral("affectation 2 %1").arg(identAff2),
                                  QStringLiteral("utilisateur 2 %1").arg(identDupont)}));
    EXPECT_EQ(B->FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral("dupont")), 0u);

    Groupes()->Supprimer(Consult);
    // Dupont's two assignments went with him, so Martin's was the last one left, and it goes with
    // the group.
    EXPECT_EQ(B->FXiAffectationUtilisateur->NombreArticles(), 0u);
    EXPECT_NE(B->FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral("martin")), 0u) << "members keep their account";

    // Martin lost his assignment with "Consultation"; a new one gives the profile deletion
    // something to remove.
    Affectations()->Creer(Profil, Martin, Profs, AffMartin);
    Profils()->Supprimer(Profil);
    EXPECT_EQ(B->FXiAffectationUtilisateur->NombreArticles(), 0u);
    EXPECT_EQ(B->FXiProfilServeur->NombreArticles(), 1u);

    // Read back from disk to show that the deletions were written, not merely applied to the
    // tables: one profile, no assignment and three users, namely the supervisor, the guest and
    // Martin.
    IPtr<TGestionBaseUtilisateurs> relu = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
    relu->CreerObjets();
    ASSERT_TRUE(relu->OuvrirFichierUtilisateurs(FDossier.filePath(utilisateurs::NomFichierUtilisateurs),
                                                {TypeModeOuvertureFichier::GOF_LectureSeule}));
    TBaseXiUtilisateursOV* b = static_cast<TBaseXiUtilisateursOV*>(relu->GetBaseXiUTI());
    EXPECT_EQ(b->FXiProfilServeur->NombreArticles(), 1u);
    EXPECT_EQ(b->FXiAffectationUtilisateur->NombreArticles(), 0u);
    EXPECT_EQ(b->FXiUtilisateur->NombreArticles(), B->FXiUtilisateur->NombreArticles());
}

// A deletion that fails after its first assignment is gone puts everything back, the profile's
// as well as the user's and the group's, and leaves the file as it was.
TEST_F(ServicesUtilisateurs, UneSuppressionInterrompueEstDefaiteEntiere)
{
    const struct
    {
        const char* Cas;
        std::function<void(ServicesUtilisateurs&)> Supprimer;
    } cas[] = {
        {"utilisateur", [](ServicesUtilisateurs& T) { T.Utilisateurs()->Supprimer(T.Dupont); }},
        {"groupe", [](ServicesUtilisateurs& T) { T.Groupes()->Supprimer(T.Profs); }},
        {"profil", [](ServicesUtilisateurs& T) { T.Profils()->Supprimer(T.Profil); }},
    };
    for (const auto& c : cas) {
        SetUp();
        // Two assignments for the article deleted: Dupont in "Profs" for two profiles.
        B->FXiProfilServeur->FMonoProfil = false;
        // Despite its name, aff3 receives the user number of Durand and is passed as the user of
        // the last assignment made below.
        uint32_t autre = 0, aff = 0, aff3 = 0;
        Profils()->Creer(QStringLiteral("Second"), QStringLiteral("49301"), autre);
        Affectations()->Creer(autre, Dupont, Profs, aff);
        Utilisateurs()->Creer(QStringLiteral("Durand"), Login(QStringLiteral("durand")), TypeGenreUtilisateur::GU_Standard, aff3);
        uint32_t aff4 = 0;
        // Each target now has at least two assignments, which the failure at the second deletion
        // needs: Dupont has two (one per profile), "Profs" three (Dupont twice, Durand once) and
        // the first profile three (Dupont, Martin, Durand).
        Affectations()->Creer(Profil, aff3, Profs, aff4);
        const QStringList avant = Etat();
        const QByteArray fichierAvant = Fichier();
        IPtr<IServiceAffectationUtilisateur> vrai = Affectations();
        IPtr<IProxyServiceInvocable> proxy = CreerPartage<TProxyServiceLocal>();
        proxy->SetService(IServiceAffectationUtilisateur::IID);
        proxy->SetServiceImpl(CreerPartage<TAffectationsDefaillantes>(vrai, 2).get());
        // The deletions look up the assignment service in this list while they run, so replacing
        // the proxy puts the failing service in their path without rebuilding them.
        FListe->DefinirProxy(IServiceAffectationUtilisateur::IID, proxy.get());

        // The first assignment is really deleted through the real service, the second call throws,
        // and the exception has to cross the transaction, which puts the first one back.
        EXPECT_ANY_THROW(c.Supprimer(*this)) << c.Cas;
        EXPECT_EQ(Etat(), avant) << c.Cas;
        EXPECT_EQ(Fichier(), fichierAvant) << c.Cas;
        TearDown();
    }
}

namespace {

// The other users base of an import, as a client receives it: a users file of its own, its
// articles made in the tables, serialised into a stream.
class TAutreBase
{
public:
    // The articles go straight into the tables, bypassing the services and their checks. The
    // profile has the same name and port as the one here, ready for the assignments Utilisateur
    // adds. No supervisor, guest or administration group is made here; a case adds what it needs.
    explicit TAutreBase(IInstanciateurBase* AInstanciateur)
        : FGestion(CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(AInstanciateur),
                                                          utilisateurs::NomFichierUtilisateurs, FDossier.path()))
    {
        FGestion->CreerObjets();
        (void)FGestion->OuvrirOuCreerFichier(true);
        B = static_cast<TBaseXiUtilisateursOV*>(FGestion->GetBaseXiUTI());
        TypeProfilServeur p;
        p.Nom = QStringLiteral("MonoProfil");
        p.PortTcpEcoute = QStringLiteral("49300");
        Profil = B->FXiProfilServeur->CreerCS(p);
    }
    uint32_t Groupe(const QString& ANom, G AGenre, uint32_t ADelai = 900)
    {
        TypeGroupeUtilisateurs g;
        g.Nom = ANom;
        g.Autorisations = AGenre;
        g.Droits = EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(AGenre));
        g.DelaiDeconnexion = ADelai;
        return B->FXiGroupeUtilisateurs->CreerCS(g);
    }
    // AGroupe 0 creates the user alone; another value also assigns him to that group for the
    // profile made in the constructor.
    uint32_t Utilisateur(const QString& ALogin, const QString& ANom, uint32_t AGroupe = 0,
                         TypeGenreUtilisateur AGenre = TypeGenreUtilisateur::GU_Standard)
    {
        TypeUtilisateur u;
        u.NomUtilisateur = ANom;
        u.LoginUtilisateur = Login(ALogin);
        u.GenreUtilisateur = AGenre;
        u.Email = ALogin + QStringLiteral("@ailleurs.fr");
        const uint32_t n = B->FXiUtilisateur->CreerCS(u);
        if (AGroupe != 0) {
            TypeAffectationUtilisateur a;
            a.NumeroProfilServeur = Profil;
            a.NumeroUtilisateur = n;
            a.NumeroGroupeUtilisateurs = AGroupe;
            B->FXiAffectationUtilisateur->CreerCS(a);
        }
        return n;
    }
    // Each call serialises the tables as they stand into a new stream owned by the caller, so
    // articles have to be added before it.
    Possede<TMemoryStream> Flux() const
    {
        auto flux = FairePossede<TMemoryStream>();
        FGestion->SerialiserVersStream(flux.get(), false);
        return flux;
    }

    TBaseXiUtilisateursOV* B = nullptr;
    uint32_t Profil = 0;

private:
    // Has to be declared before FGestion: members are initialised in declaration order, and the
    // constructor passes FDossier.path() to the manager. It also makes the folder outlast this
    // object's hold on the manager at destruction.
    QTemporaryDir FDossier;
    IPtr<TGestionBaseUtilisateurs> FGestion;
};

struct TCompteurs
{
    // The order matters, since the expected values are written as bare lists: {1, 0, 0, 1} is one
    // group created and one user modified.
    uint32_t GroupesCrees = 0, GroupesModifies = 0, UtilisateursCrees = 0, UtilisateursModifies = 0;
    bool operator==(const TCompteurs&) const = default;
};

// Lets googletest show a failed comparison as, for example, 1/0/0/1 instead of raw bytes.
std::ostream& operator<<(std::ostream& AFlux, const TCompteurs& C)
{
    return AFlux << C.GroupesCrees << '/' << C.GroupesModifies << '/' << C.UtilisateursCrees << '/' << C.UtilisateursModifies;
}

} // namespace

// The import's edge cases, each from the same base here (groups "Administration", "Profs",
// "Consultation"; Dupont in "Profs", Martin in "Consultation") and another base made for it.
TEST_F(ServicesUtilisateurs, ImportDUneAutreBase)
{
    const struct
    {
        const char* Cas;
        // Passed to RecupererDonnees in this order. Creer governs elements unknown here,
        // MettreAJour those already known; the first row shows the exception, a group brought in
        // by a known member with both off.
        bool Creer, MettreAJour;
        std::function<void(TAutreBase&)> Autre;
        TCompteurs Attendu;
        std::function<void(ServicesUtilisateurs&)> Verifier;
    } cas[] = {
        {"groupe inconnu d'un membre connu, sans création ni mise à jour", false, false,
         [](TAutreBase& A) {
             // The group is created before the user, since its number is an argument. Dupont
             // exists here, so his unknown group comes over although creation is off; Durand does
             // not exist, so neither he nor "Cantine" does. That makes one group created and
             // nothing else.
             A.Utilisateur(QStringLiteral("dupont"), QStringLiteral("Dupont"), A.Groupe(QStringLiteral("Surveillants"), G::GA_Consult, 300));
             A.Utilisateur(QStringLiteral("durand"), QStringLiteral("Durand"), A.Groupe(QStringLiteral("Cantine"), G::GA_Consult));
         },
         {1, 0, 0, 0},
         [](ServicesUtilisateurs& T) {
             const uint32_t g = T.B->FXiGroupeUtilisateurs->NumeroDeNom(QStringLiteral("Surveillants"));
             ASSERT_NE(g, 0u);
             EXPECT_EQ(T.B->FXiGroupeUtilisateurs->Get(g).DelaiDeconnexion, 300u) << "the whole record comes over";
             EXPECT_EQ(T.B->FXiGroupeUtilisateurs->NumeroDeNom(QStringLiteral("Cantine")), 0u);
             // Without update, Dupont's own assignment stays where it was even though the new
             // group exists.
             EXPECT_EQ(T.B->FXiAffectationUtilisateur->Get(T.AffDupont).NumeroGroupeUtilisateurs, T.Profs);
         }},
        {"groupe inconnu d'un membre connu, avec mise à jour", false, true,
         [](TAutreBase& A) {
             // With update on, the new group counts as the one creation and Dupont as the one user
             // modified; his existing assignment is moved, keeping its article number.
             A.Utilisateur(QStringLiteral("dupont"), QStringLiteral("Dupont L."), A.Groupe(QStringLiteral("Surveillants"), G::GA_Consult));
         },
         {1, 0, 0, 1},
         [](ServicesUtilisateurs& T) {
             EXPECT_EQ(T.B->FXiAffectationUtilisateur->Get(T.AffDupont).NumeroGroupeUtilisateurs,
                       T.B->FXiGroupeUtilisateurs->NumeroDeNom(QStringLiteral("Surveillants")));
             EXPECT_EQ(T.B->FXiUtilisateur->Get(T.Dupont).NomUtilisateur, QStringLiteral("Dupont L."));
         }},
        {"le groupe d'administration n'est jamais écrasé", true, true,
         [](TAutreBase& A) { A.Groupe(QStringLiteral("Administration"), G::GA_Consult); },
         {0, 0, 0, 0},
         [](ServicesUtilisateurs& T) {
             // The incoming group has the same name but GA_Consult; had it been merged, the
             // administration group would have lost its kind.
             EXPECT_EQ(T.B->FXiGroupeUtilisateurs->Get(T.Admin).Autorisations, G::GA_Admin);
         }},
        {"le superviseur n'est jamais écrasé", true, true,
         [](TAutreBase& A) {
             // Matches the supervisor here by login, and both flags are on, so the protection is
             // the one thing that keeps his name.
             A.Utilisateur(QStringLiteral("ZIR"), QStringLiteral("Intrus"), 0, TypeGenreUtilisateur::GU_SuperUtilisateur);
         },
         {0, 0, 0, 0},
         [](ServicesUtilisateurs& T) {
             EXPECT_EQ(T.B->FXiUtilisateur->Get(T.Zir).NomUtilisateur, QStringLiteral("Superviseur"));
         }},
        // The kinds other than the ordinary one are unique and carry rights: an update keeps the
        // kind the user has here.
        {"un utilisateur mis à jour garde son genre", true, true,
         [](TAutreBase& A) {
             A.Utilisateur(QStringLiteral("dupont"), QStringLiteral("Dupont L."), 0, TypeGenreUtilisateur::GU_SuperUtilisateur);
         },
         {0, 0, 0, 1},
         [](ServicesUtilisateurs& T) {
             const TypeUtilisateur d = T.B->FXiUtilisateur->Get(T.Dupont);
             EXPECT_EQ(d.NomUtilisateur, QStringLiteral("Dupont L."));
             EXPECT_EQ(d.GenreUtilisateur, TypeGenreUtilisateur::GU_Standard);
             EXPECT_FALSE(TXiUtilisateur::EstSuperUtilisateur(d));
         }},
        {"affectation d'un groupe reconnu mais non mis à jour", true, false,
         [](TAutreBase& A) {
             // "Profs" is known by name and, with update off, is not touched; the new user is
             // created but left without an assignment to it.
             A.Utilisateur(QStringLiteral("durand"), QStringLiteral("Durand"), A.Groupe(QStringLiteral("Profs"), G::GA_Modif));
         },
         {0, 0, 1, 0},
         [](ServicesUtilisateurs& T) {
             const uint32_t d = T.B->FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral("durand"));
             ASSERT_NE(d, 0u);
             EXPECT_EQ(T.B->FXiUtilisateur->Get(d).Email, QStringLiteral("durand@ailleurs.fr"));
             EXPECT_TRUE(T.B->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(d).empty());
         }},
        {"création et affectation", true, false,
         [](TAutreBase& A) {
             A.Utilisateur(QStringLiteral("durand"), QStringLiteral("Durand"), A.Groupe(QStringLiteral("Cantine"), G::GA_Consult));
         },
         {1, 0, 1, 0},
         [](ServicesUtilisateurs& T) {
             const uint32_t d = T.B->FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral("durand"));
             ASSERT_EQ(T.B->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(d).size(), 1u);
         }},
    };
    for (const auto& c : cas) {
        SetUp();
        TAutreBase autre(FInstanciateur.get());
        c.Autre(autre);
        const Possede<TMemoryStream> flux = autre.Flux();
        IPtr<IServiceImportBaseUtilisateurs> import = DonnerServiceOV<IServiceImportBaseUtilisateurs>(FListe.get());
        TCompteurs n;
        IPtr<IResultat> r = import->RecupererDonnees(flux.get(), c.Creer, c.MettreAJour, n.GroupesCrees, n.GroupesModifies,
                                                     n.UtilisateursCrees, n.UtilisateursModifies);
        // An empty answer means that no element failed. The message expression runs when the
        // expectation fails, in other words when r is set, so r is not dereferenced while empty.
        EXPECT_FALSE(r) << c.Cas << ": " << r->GetStrMessage().toStdString();
        EXPECT_EQ(n, c.Attendu) << c.Cas;
        // An ASSERT inside a Verifier leaves that lambda, not the test, so the rest of the row
        // still runs.
        c.Verifier(*this);
        // The same stream again, creation only: nothing more to create.
        const QStringList apres = Etat();
        // The counters keep the values of the first run on entry; getting zeros afterwards shows
        // that the import sets them rather than adding to them.
        r = import->RecupererDonnees(flux.get(), true, false, n.GroupesCrees, n.GroupesModifies, n.UtilisateursCrees,
                                     n.UtilisateursModifies);
        // Rows that ran with creation off are left out: in the first one, Durand and "Cantine" are
        // still unknown and this second import may create them.
        if (c.Creer) {
            EXPECT_EQ(n, TCompteurs{}) << c.Cas << " (again)";
            EXPECT_EQ(Etat(), apres) << c.Cas << " (again)";
        }
        TearDown();
    }
}

// An element that cannot be merged is a child of the answer and the others go on; a stream that
// cannot be read merges nothing and answers the reading's error.
TEST_F(ServicesUtilisateurs, ImportAvecEchecs)
{
    TAutreBase autre(FInstanciateur.get());
    // Written directly into the other base's table. Here a guest already exists, so the merge
    // meets the rule of one user per special kind.
    autre.Utilisateur(QStringLiteral("invite2"), QStringLiteral("Autre invité"), 0, TypeGenreUtilisateur::GU_Invite);
    autre.Utilisateur(QStringLiteral("durand"), QStringLiteral("Durand"));
    const Possede<TMemoryStream> flux = autre.Flux();
    IPtr<IServiceImportBaseUtilisateurs> import = DonnerServiceOV<IServiceImportBaseUtilisateurs>(FListe.get());
    TCompteurs n;
    IPtr<IResultat> r = import->RecupererDonnees(flux.get(), true, false, n.GroupesCrees, n.GroupesModifies,
                                                 n.UtilisateursCrees, n.UtilisateursModifies);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    ASSERT_EQ(r->NombreFils(), 1);
    EXPECT_TRUE(r->Fils().front()->GetStrMessage().contains(msg::MsgGenreUniqueExistant()))
        << r->Fils().front()->GetStrMessage().toStdString();
    EXPECT_EQ(n, (TCompteurs{0, 0, 1, 0}));
    EXPECT_NE(B->FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral("durand")), 0u);

    // A stream cut short.
    TAutreBase autre2(FInstanciateur.get());
    autre2.Utilisateur(QStringLiteral("leroy"), QStringLiteral("Leroy"));
    const Possede<TMemoryStream> complet = autre2.Flux();
    TMemoryStream coupe;
    // Rewound so that the copy starts at the first byte; taking half the size then leaves the end
    // of the stream missing.
    complet->SetPosition(0);
    coupe.CopyFrom(*complet, complet->GetSize() / 2);
    const QStringList avant = Etat();
    r = import->RecupererDonnees(&coupe, true, true, n.GroupesCrees, n.GroupesModifies, n.UtilisateursCrees,
                                 n.UtilisateursModifies);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    // n still held one created user from the first import, so zeros show that the counters are
    // reset even when the reading fails.
    EXPECT_EQ(n, TCompteurs{});
    EXPECT_EQ(Etat(), avant);
}

// The screens' calls answer whether the change was made; a refusal is false and changes nothing.
TEST_F(ServicesUtilisateurs, AppelsClientsDuServiceDesUtilisateurs)
{
    FConnecte->Superviseur = true;
    EXPECT_TRUE(ModifierLoginUtilisateur(B, Dupont, QStringLiteral("dupont2")));
    EXPECT_EQ(B->FXiUtilisateur->Get(Dupont).LoginUtilisateur.EnChaine(), Login(QStringLiteral("dupont2")).EnChaine());
    EXPECT_TRUE(ModifierNomUtilisateur(B, Dupont, QStringLiteral("Dupond")));
    EXPECT_EQ(B->FXiUtilisateur->Get(Dupont).NomUtilisateur, QStringLiteral("Dupond"));
    EXPECT_TRUE(ModifierAdminPotentielUtilisateur(B, Dupont, false));
    EXPECT_FALSE(B->FXiUtilisateur->Get(Dupont).AdminPotentiel);

    // A password: unforced only for a user who may change his own; never for an unknown user.
    const QString avant = B->FXiUtilisateur->Get(Dupont).MotDePasse.EnHexa();
    // Refused although a supervisor is connected: unforced, the call goes by Dupont's own
    // MDPModifiable, which is still false.
    EXPECT_FALSE(ModifierMotDePasseUtilisateur(B, Dupont, QStringLiteral("x"), false));
    EXPECT_EQ(B->FXiUtilisateur->Get(Dupont).MotDePasse.EnHexa(), avant);
    EXPECT_TRUE(ModifierMotDePasseUtilisateur(B, Dupont, QStringLiteral("x"), true));
    EXPECT_TRUE(TypeMotDePasseCrypte::Egal(B->FXiUtilisateur->Get(Dupont).MotDePasse, MotDePasse(QStringLiteral("x"))));
    EXPECT_TRUE(ModifierMDPModifiableUtilisateur(B, Dupont, true));
    EXPECT_TRUE(ModifierMotDePasseUtilisateur(B, Dupont, QStringLiteral("y"), false));
    EXPECT_FALSE(ModifierMotDePasseUtilisateur(B, 999, QStringLiteral("y"), true));

    // Refusals: a second login "ZIR", the supervisor's deletion, no users base.
    const QStringList etat = Etat();
    const QByteArray fichier = Fichier();
    EXPECT_FALSE(ModifierLoginUtilisateur(B, Martin, QStringLiteral("ZIR")));
    EXPECT_FALSE(SupprimerUtilisateur(B, Zir));
    // A null base gives false, without an exception.
    EXPECT_FALSE(SupprimerUtilisateur(nullptr, Martin));
    EXPECT_EQ(Etat(), etat);
    EXPECT_EQ(Fichier(), fichier);

    // Martin still has his assignment, so the client call covers the whole deletion, assignments
    // included.
    EXPECT_TRUE(SupprimerUtilisateur(B, Martin));
    EXPECT_FALSE(B->FXiUtilisateur->Existe(Martin));
}
