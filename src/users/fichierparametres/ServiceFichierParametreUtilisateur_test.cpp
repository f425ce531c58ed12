#include "users/fichierparametres/ServiceFichierParametreUtilisateur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/testing/ReferentielEssai.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orv {

namespace {

class ServiceFichierParametreTest : public ::testing::Test
{
protected:
    QString Nom(uint32_t AIdent) { return Net->GetNomFichierInfosUtilisateur(0, AIdent); }
    void Creer(const QString& ANom)
    {
        QDir().mkpath(QFileInfo(ANom).absolutePath());
        QFile f(ANom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    test::TBaseEssaiVide Base;
    test::TEnvironnementUtilisateursEssai Env;
    QTemporaryDir Temporaire;
    Possede<TSupNetBaseUtilisateur> Net = [this] {
        auto n = orv::Creer<TSupNetBaseUtilisateur>(0u, Base.Base, 0u, nullptr, nullptr, nullptr);
        n->SetNomBase(QDir(Temporaire.path()).filePath(QStringLiteral("lycee.orv")), false);
        return n;
    }();
    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceFichierParametreUtilisateur> Service =
        CreerPartage<TServiceFichierParametreUtilisateur>(&Liste, Net.get(), Base.Base);
    uint32_t Connecte = [this] {
        const uint32_t u = Env.Utilisateur(QStringLiteral("moi"));
        Env.Connecter(u);
        Base.Connecte->Ident = Env.IdentUtilisateur(u); // the user the base is opened for
        return Env.IdentUtilisateur(u);
    }();
    uint32_t Autre = Env.IdentUtilisateur(Env.Utilisateur(QStringLiteral("autre")));
};

TEST_F(ServiceFichierParametreTest, ConnecteInexistantSupprimeEtEchec)
{
    bool connecte = false;
    bool inexistant = false;
    Creer(Nom(Connecte));
    EXPECT_FALSE(Service->SupprimerFichierParametreUtilisateur(Connecte, connecte, inexistant));
    EXPECT_TRUE(connecte);
    EXPECT_FALSE(inexistant);
    EXPECT_TRUE(QFile::exists(Nom(Connecte)));

    EXPECT_FALSE(Service->SupprimerFichierParametreUtilisateur(Autre, connecte, inexistant));
    EXPECT_FALSE(connecte);
    EXPECT_TRUE(inexistant);

    Creer(Nom(Autre));
    EXPECT_FALSE(Service->SupprimerFichierParametreUtilisateur(Autre, connecte, inexistant));
    EXPECT_FALSE(inexistant);
    EXPECT_FALSE(QFile::exists(Nom(Autre)));

    // A folder in the file's place cannot be deleted: the answer names it.
    QDir().mkpath(Nom(Autre) + QStringLiteral("/plein"));
    IPtr<IResultat> r = Service->SupprimerFichierParametreUtilisateur(Autre, connecte, inexistant);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_TRUE(r->GetStrMessage().contains(Nom(Autre)));
}

TEST_F(ServiceFichierParametreTest, LienSupprimeSansSaCible)
{
    const QString cible = QDir(Temporaire.path()).filePath(QStringLiteral("cible.util"));
    Creer(cible);
    const QString nom = Net->GetNomFichierImpressionUtilisateur(0, Autre);
    QDir().mkpath(QFileInfo(nom).absolutePath());
    ASSERT_TRUE(QFile::link(cible, nom));
    bool connecte = false;
    bool inexistant = true;
    EXPECT_FALSE(Service->SupprimerFichierParametreImpression(Autre, connecte, inexistant));
    EXPECT_FALSE(inexistant);
    EXPECT_FALSE(QFileInfo(nom).isSymLink());
    EXPECT_TRUE(QFile::exists(cible));
}

TEST_F(ServiceFichierParametreTest, EnregistreSousSonInterface)
{
    IPtr<IProxyServiceInvocable> proxy = Liste.DonnerProxy(IServiceFichierParametreUtilisateur::IID);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), -1);
}

} // namespace

} // namespace orv
