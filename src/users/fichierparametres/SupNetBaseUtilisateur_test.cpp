#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include "business/partitions/PartitionRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/testing/ReferentielEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/Visibilites.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace orv {

namespace {

// The main base of the relations test base, its settings file in a temporary folder, the
// connected user "dupont"; messages to the user are recorded.
class SupNetBaseUtilisateurTest : public ::testing::Test
{
protected:
    Possede<TSupNetBaseUtilisateur> Creer(uint32_t ARang)
    {
        auto net = orv::Creer<TSupNetBaseUtilisateur>(ARang, Base.Base, 0u, nullptr, nullptr, nullptr);
        net->SetNomBase(Dossier.filePath(QStringLiteral("lycee.orv")), false);
        net->DefinirSignalement([this](const QString& ATitre, const QString& ATexte) {
            Signalements << ATitre + QStringLiteral(" | ") + ATexte;
        });
        return net;
    }
    // Loads the settings as the opening of a base does.
    void Charger(TSupNetBaseUtilisateur& ANet)
    {
        (void)ANet.InitialiserInfosUtilisateur();
        ANet.ChargerInfosUtilisateurDepuisFichier(0, Ident(), nullptr);
    }
    uint32_t Ident() { return Env.IdentUtilisateur(Dupont); }
    QString NomFichier() { return Net->GetNomFichierInfosUtilisateur(0, Ident()); }
    void EcrireFichier(const QByteArray& AOctets)
    {
        QDir().mkpath(QFileInfo(NomFichier()).absolutePath());
        QFile f(NomFichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    static QByteArray Cardinaux(std::initializer_list<uint32_t> AValeurs)
    {
        QByteArray b;
        for (uint32_t v : AValeurs)
            b.append(reinterpret_cast<const char*>(&v), 4);
        return b;
    }

    test::TBaseEssaiRelations Base;
    test::TEnvironnementUtilisateursEssai Env;
    uint32_t Dupont = [this] {
        const uint32_t u = Env.Utilisateur(QStringLiteral("dupont"));
        Env.Connecter(u);
        Base.Connecte->Ident = Env.IdentUtilisateur(u); // the user the base is opened for
        return u;
    }();
    QTemporaryDir Temporaire;
    QDir Dossier{Temporaire.path()};
    QStringList Signalements;
    Possede<TSupNetBaseUtilisateur> Net = Creer(0);
};

TEST_F(SupNetBaseUtilisateurTest, PremiereOuvertureExtraitToutesLesMatieres)
{
    Base.Matiere(QStringLiteral("Maths"));
    Charger(*Net);
    ASSERT_NE(Net->ParametresUtilisateur(), nullptr);
    EXPECT_TRUE(Net->BaseUtilisateurChargee());
    EXPECT_EQ(uint32_t(Net->ParametresUtilisateur()->MatieresExtraites.Count()),
              Base.Base->XiMatiere()->NombreArticles());
    EXPECT_TRUE(DonnerExtension<IFiltrageRessourcesUtilisateur>());
    EXPECT_GT(Net->Visibilites()->Nombre(TypeArticleVisible::Ressource), 0u);
    Net->FermerBase();
    EXPECT_EQ(Net->ParametresUtilisateur(), nullptr);
    EXPECT_FALSE(DonnerExtension<IFiltrageRessourcesUtilisateur>());
}

TEST_F(SupNetBaseUtilisateurTest, EnregistreEtRelitLeFichier)
{
    Charger(*Net);
    Net->ParametresUtilisateur()->SetConfirmerMessages(false);
    Net->Visibilites()->ModifierVisibilite(TypeArticleVisible::Ressource, Base.Martin, false);
    Net->SauvegarderInfosUtilisateurDansFichier(0, Ident(), nullptr);
    ASSERT_TRUE(QFile::exists(NomFichier()));
    Charger(*Net);
    EXPECT_FALSE(Net->ParametresUtilisateur()->ConfirmerMessages());
    EXPECT_FALSE(Net->Visibilites()->EstVisible(TypeArticleVisible::Ressource, Base.Martin));
    EXPECT_TRUE(Net->Visibilites()->EstVisible(TypeArticleVisible::Ressource, Base.Durand));
    EXPECT_TRUE(Signalements.isEmpty()) << Signalements.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SupNetBaseUtilisateurTest, FichierIllisibleSignaleUneFoisEtGardeDeCote)
{
    Charger(*Net);
    Net->ParametresUtilisateur()->SetConfirmerMessages(false);
    Net->SauvegarderInfosUtilisateurDansFichier(0, Ident(), nullptr);
    QFile f(NomFichier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tronque = f.readAll().left(200);
    f.close();
    EcrireFichier(tronque);
    // A private settings file keeps a private copy, whatever the umask.
    ASSERT_TRUE(QFile::setPermissions(NomFichier(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const mode_t umask = ::umask(022);
    Charger(*Net);
    ::umask(umask);
    ASSERT_EQ(Signalements.size(), 1);
    EXPECT_TRUE(Signalements[0].contains(QStringLiteral(".illisible")));
    EXPECT_FALSE(Net->ParametresUtilisateur()->ConfirmerMessages()); // read before the cut
    QFile copie(NomFichier() + QStringLiteral(".illisible"));
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), tronque);
    EXPECT_EQ(copie.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                     QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // No copy can be kept (a folder at its name): the message says so and why, never a copy
    // that is not there.
    ASSERT_TRUE(copie.remove());
    ASSERT_TRUE(QDir().mkdir(NomFichier() + QStringLiteral(".illisible")));
    Signalements.clear();
    Charger(*Net);
    ASSERT_EQ(Signalements.size(), 1);
    EXPECT_TRUE(Signalements[0].contains(QStringLiteral("Aucune copie du fichier n'a pu être gardée : Le fichier")))
        << Signalements[0].toStdString();
    EXPECT_TRUE(Signalements[0].endsWith(QStringLiteral("un dossier porte ce nom."))) << Signalements[0].toStdString();
}

TEST_F(SupNetBaseUtilisateurTest, VersionsDuFichier)
{
    // Older than 6.0.0: refused with its message, the defaults stay.
    EcrireFichier(Cardinaux({5, 2, 0, 0, 0, 0, 0, 0}));
    Charger(*Net);
    ASSERT_EQ(Signalements.size(), 1);
    EXPECT_TRUE(Net->ParametresUtilisateur()->ConfirmerMessages());

    // An old first record shorter than 128 bytes: every setting at its default.
    Signalements.clear();
    EcrireFichier(Cardinaux({7, 5, 0, 0, 0, 0, 0, 0}));
    Charger(*Net);
    EXPECT_TRUE(Net->ParametresUtilisateur()->ConfirmerMessages());
    EXPECT_EQ(Signalements.size(), 1);

    // A 7.5.0 file goes to the old reader: its first record is taken.
    Signalements.clear();
    QByteArray ancien(256, '\0');
    const QByteArray entete = Cardinaux({7, 5, 0});
    ancien.replace(0, entete.size(), entete);
    ancien[108] = 1; // ConfirmerMessages comes from offset 252, which holds 0
    EcrireFichier(ancien);
    Charger(*Net);
    EXPECT_FALSE(Net->ParametresUtilisateur()->ConfirmerMessages());
}

TEST_F(SupNetBaseUtilisateurTest, BaseSecondaireNiLueNiEcrite)
{
    Charger(*Net);
    Net->ParametresUtilisateur()->SetConfirmerMessages(false);
    EXPECT_TRUE(Net->GereInfosUtilisateur(false)); // the saves and the close write it
    const QString nom = NomFichier();
    Net->FermerBaseAvecGestionParamUser(true, 0, nullptr, Ident());
    ASSERT_TRUE(QFile::exists(nom));

    auto secondaire = Creer(1);
    EXPECT_FALSE(secondaire->GereInfosUtilisateur(true));
    Charger(*secondaire);
    ASSERT_NE(secondaire->ParametresUtilisateur(), nullptr);
    EXPECT_TRUE(secondaire->ParametresUtilisateur()->ConfirmerMessages());
    EXPECT_EQ(secondaire->Visibilites(), nullptr);
    EXPECT_FALSE(DonnerExtension<IFiltrageRessourcesUtilisateur>());
}

} // namespace

} // namespace orv
