// The users base as the program instantiates it: what a new users file holds, what an opened
// file lacking its initial articles gets back, and the annex data of a call.

#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/reseau/ServiceGestionProxies.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "runtime/testing/ApplicationEssai.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/locaux/GestionDonneesAnnexesBaseXi.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/locaux/Messages.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using G = TypeGenreAutorisation;

class InstanciationUtilisateurs : public ::testing::Test
{
protected:
    IPtr<TGestionBaseUtilisateurs> Ouvrir()
    {
        IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
            IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
        g->CreerObjets();
        EXPECT_TRUE(g->OuvrirOuCreerFichier(true));
        return g;
    }
    static TBaseXiUtilisateursOV* Base(TGestionBaseUtilisateurs& AGestion)
    {
        return static_cast<TBaseXiUtilisateursOV*>(AGestion.GetBaseXiUTI());
    }
    // Every article, as text, in a stable order.
    static QStringList Articles(TBaseXiUtilisateursOV& B)
    {
        QStringList r;
        for (uint32_t n : B.FXiProfilServeur->NumerosArticles()) {
            const TypeProfilServeur p = B.FXiProfilServeur->Get(n);
            r << QStringLiteral("profil %1 %2").arg(p.Nom, p.PortTcpEcoute);
        }
        for (uint32_t n : B.FXiUtilisateur->NumerosArticles()) {
            const TypeUtilisateur u = B.FXiUtilisateur->Get(n);
            r << QStringLiteral("utilisateur %1 %2 %3 mdp:%4")
                     .arg(u.NomUtilisateur, u.LoginUtilisateur.EnChaine())
                     .arg(int(u.GenreUtilisateur))
                     .arg(u.MotDePasse.EnChaine());
        }
        for (uint32_t n : B.FXiGroupeUtilisateurs->NumerosArticles()) {
            const TypeGroupeUtilisateurs g = B.FXiGroupeUtilisateurs->Get(n);
            r << QStringLiteral("groupe %1 %2").arg(g.Nom).arg(int(g.Autorisations));
        }
        for (uint32_t n : B.FXiAffectationUtilisateur->NumerosArticles()) {
            const TypeAffectationUtilisateur a = B.FXiAffectationUtilisateur->Get(n);
            r << QStringLiteral("affectation %1 %2 %3")
                     .arg(B.FXiProfilServeur->Get(a.NumeroProfilServeur).Nom,
                          B.FXiUtilisateur->Get(a.NumeroUtilisateur).NomUtilisateur,
                          B.FXiGroupeUtilisateurs->Get(a.NumeroGroupeUtilisateurs).Nom);
        }
        r.sort();
        return r;
    }
    QByteArray Fichier() const
    {
        QFile f(FDossier.filePath(utilisateurs::NomFichierUtilisateurs));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir FDossier;
    TFauxDialogues FDialogues;
    IPtr<TInstanciateurBaseUTIOV> FInstanciateur = CreerPartage<TInstanciateurBaseUTIOV>();
};

} // namespace

// A new users file holds exactly the initial articles, kept by the tables, and reads back byte
// for byte.
TEST_F(InstanciationUtilisateurs, UnNouveauFichierTientLesArticlesInitiaux)
{
    QByteArray ecrit;
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        TBaseXiUtilisateursOV& b = *Base(*g);
        EXPECT_EQ(Articles(b), (QStringList{
                                   QStringLiteral("affectation MonoProfil Invité Administration"),
                                   QStringLiteral("affectation MonoProfil Superviseur Administration"),
                                   QStringLiteral("groupe Administration 0"),
                                   QStringLiteral("groupe Consultation 3"),
                                   QStringLiteral("groupe Modification 1"),
                                   QStringLiteral("profil MonoProfil 49500"),
                                   QStringLiteral("utilisateur Invité INV 1 mdp:"),
                                   QStringLiteral("utilisateur Superviseur ZIR 0 mdp:"),
                               }));
        EXPECT_EQ(b.FXiProfilServeur->Get(b.FXiProfilServeur->NumeroMonoProfil()).Nom, QStringLiteral("MonoProfil"));
        EXPECT_EQ(b.FXiUtilisateur->Get(b.FXiUtilisateur->FNumeroSuperUtilisateur).NomUtilisateur, QStringLiteral("Superviseur"));
        EXPECT_FALSE(b.FXiUtilisateur->EstSupprimable(b.FXiUtilisateur->FNumeroInvite));
        const TypeGroupeUtilisateurs admin = b.FXiGroupeUtilisateurs->Get(b.FXiGroupeUtilisateurs->FNumeroGroupeAdministration);
        const TypeEnsembleDroits droits = TableauEnEnsembleDroits(admin.Droits);
        EXPECT_FALSE(ContientDroit(droits, 0));
        for (int bit = 1; bit < 256; ++bit)
            EXPECT_TRUE(ContientDroit(droits, bit)) << bit;
        ecrit = Fichier();
    }
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    EXPECT_EQ(Fichier(), ecrit) << "opened again: nothing to re-create, the same bytes written";
}

// The supervisor's first password comes from the parameters, enciphered; none is built in.
TEST_F(InstanciationUtilisateurs, MotDePasseInitialDesParametres)
{
    TParametresArticlesInitiauxUTI p;
    p.MotDePasseSuperviseur.Affecter(QStringLiteral("choisi"));
    FInstanciateur = CreerPartage<TInstanciateurBaseUTIOV>(p);
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TXiUtilisateur* t = Base(*g)->FXiUtilisateur;
    EXPECT_TRUE(TypeMotDePasseCrypte::Egal(t->Get(t->FNumeroSuperUtilisateur).MotDePasse, p.MotDePasseSuperviseur));
    EXPECT_TRUE(t->Get(t->FNumeroInvite).MotDePasse.EnChaine().isEmpty());
    EXPECT_TRUE(TParametresArticlesInitiauxUTI{}.MotDePasseSuperviseur.EnChaine().isEmpty());
}

// What was removed outside the program is made again at the next opening: the supervisor with
// login "ZIR" and an empty password, the administration group (not the examples once other
// groups exist), the profile and the assignments.
TEST_F(InstanciationUtilisateurs, LesArticlesInitiauxManquantsSontRecrees)
{
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        TBaseXiUtilisateursOV& b = *Base(*g);
        // Removed as another program would: straight from the tables, then saved.
        b.FXiAffectationUtilisateur->Vider();
        const uint32_t zir = b.FXiUtilisateur->FNumeroSuperUtilisateur;
        TypeUtilisateur u = b.FXiUtilisateur->Get(zir);
        b.FXiUtilisateur->DetruireArticle(zir);
        b.FXiGroupeUtilisateurs->DetruireArticle(b.FXiGroupeUtilisateurs->FNumeroGroupeAdministration);
        b.FXiGroupeUtilisateurs->DetruireArticle(b.FXiGroupeUtilisateurs->NumeroDeNom(QStringLiteral("Modification")));
        ASSERT_EQ(g->EnregistrerSiModifiable(), TypeEnregistrementUtilisateurs::Enregistre);
    }
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TBaseXiUtilisateursOV& b = *Base(*g);
    EXPECT_EQ(Articles(b), (QStringList{
                               QStringLiteral("affectation MonoProfil Invité Administration"),
                               QStringLiteral("affectation MonoProfil Superviseur Administration"),
                               QStringLiteral("groupe Administration 0"),
                               QStringLiteral("groupe Consultation 3"),
                               QStringLiteral("profil MonoProfil 49500"),
                               QStringLiteral("utilisateur Invité INV 1 mdp:"),
                               QStringLiteral("utilisateur Superviseur ZIR 0 mdp:"),
                           }));
    // Renaming the administration group is refused, so that it is found by name again.
    EXPECT_ANY_THROW(DonnerServiceGroupeUtilisateurs(b.ListeProxies())
                         ->ModifierNom(b.FXiGroupeUtilisateurs->FNumeroGroupeAdministration, QStringLiteral("Direction")));
}

// A call's annex data: "SIMULATION" runs it in a simulation undone when it ends, even a
// successful one; none commits it; anything else is refused before a transaction is opened.
TEST_F(InstanciationUtilisateurs, DonneesAnnexesDUnAppel)
{
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TBaseXiUtilisateursOV& b = *Base(*g);
    IGestionDonneesAnnexes* annexes = b.ListeProxies()->GestionDonneesAnnexes();
    ASSERT_NE(annexes, nullptr);
    const QStringList avant = Articles(b);
    const QByteArray fichierAvant = Fichier();
    const auto appel = [&](const QByteArray& ADonnees, const QString& ANom) {
        IPtr<ITransactionBase> t;
        annexes->CommencerInvocation(ADonnees, t);
        uint32_t n = 0;
        DonnerServiceGroupeUtilisateurs(b.ListeProxies())->Creer(ANom, G::GA_Consult, {}, n);
        annexes->TerminerInvocation(t.get(), true);
    };

    appel(QByteArray("SIMULATION"), QStringLiteral("Essai"));
    EXPECT_EQ(Articles(b), avant);
    EXPECT_EQ(Fichier(), fichierAvant);

    QByteArray donnees;
    annexes->DonnerDonneesAnnexes(donnees);
    EXPECT_TRUE(donnees.isEmpty());

    for (const QByteArray& inconnues : {QByteArray("SIMULATIO"), QByteArray("simulation"), QByteArray("\x01", 1)}) {
        IPtr<ITransactionBase> t;
        try {
            annexes->CommencerInvocation(inconnues, t);
            ADD_FAILURE() << inconnues.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
        }
        EXPECT_FALSE(t);
    }

    appel(QByteArray(), QStringLiteral("Réel"));
    EXPECT_NE(b.FXiGroupeUtilisateurs->NumeroDeNom(QStringLiteral("Réel")), 0u);
    EXPECT_NE(Fichier(), fichierAvant);
}

// The list hands a kind of client the proxies it may see, with the list's annex-data manager.
TEST_F(InstanciationUtilisateurs, ProxiesSelonLeClient)
{
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TListeProxiesServicesInvocables* liste = Base(*g)->ListeProxies();
    QList<IPtr<IProxyServiceInvocable>> proxies;
    IPtr<IGestionDonneesAnnexes> annexes;
    liste->DonnerInterface<IServiceGestionProxies>()->RecupererProxies(VisibiliteServicesUtilisateurs, proxies, annexes);
    QSet<TGUID> services;
    for (const IPtr<IProxyServiceInvocable>& p : proxies)
        services.insert(p->GetService());
    EXPECT_EQ(services, (QSet<TGUID>{IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID, IServiceProfilServeur::IID,
                                     IServiceAffectationUtilisateur::IID,
                                     TGUID::Parse("{03638431-D4AB-4983-9913-2CD19A3CC7D0}")}));
    EXPECT_EQ(annexes.get(), liste->GestionDonneesAnnexes());
    liste->DonnerInterface<IServiceGestionProxies>()->RecupererProxies(VisibiliteServicesDonnees, proxies, annexes);
    EXPECT_TRUE(proxies.isEmpty());
}
