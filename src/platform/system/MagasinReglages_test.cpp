#include "platform/system/MagasinReglages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const QString KCle = QStringLiteral("Software\\Sarvex\\Test\\1.0\\Session");

class MagasinReglages : public ::testing::Test
{
protected:
    QTemporaryDir FDir;

    void SetUp() override { TMagasinReglages::DefinirRacines(FDir.filePath("machine"), FDir.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // A machine root that nobody can write, not even an administrator: its folder would have
    // to be created under a plain file.
    void MachineProtegee()
    {
        QFile f(FDir.filePath("fichier"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        TMagasinReglages::DefinirRacines(FDir.filePath("fichier/machine"), FDir.filePath("user"));
    }
};

} // namespace

TEST_F(MagasinReglages, LesDeuxRacinesSontDistinctes)
{
    QVariant v;
    EXPECT_FALSE(TMagasinReglages::Lire(TypeRacineReglages::Machine, KCle, "Base 1", v));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, KCle, "Base 1", "/a/M.orv"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "Base 1", "/a/U.orv"));
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Machine, KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/a/M.orv");
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/a/U.orv");
    // Both separators name the same key.
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Machine, "Software/Sarvex/Test/1.0/Session/", "Base 1", v));
    EXPECT_EQ(v.toString(), "/a/M.orv");
}

TEST_F(MagasinReglages, DestructionDUneSousCle)
{
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software\\X\\A\\B", "v", 3));
    EXPECT_TRUE(TMagasinReglages::CleExiste(TypeRacineReglages::Utilisateur, "Software\\X\\A"));
    EXPECT_TRUE(TMagasinReglages::DetruireCle(TypeRacineReglages::Utilisateur, "Software\\X", "A"));
    EXPECT_FALSE(TMagasinReglages::CleExiste(TypeRacineReglages::Utilisateur, "Software\\X\\A"));
}

TEST_F(MagasinReglages, UneSousCleVideNeDetruitRien)
{
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software\\X\\A", "v", 3));
    // An empty name (or one made only of separators) names no sub-key: neither the key itself
    // nor, from the root, the whole store may go.
    const struct { const char* Chemin; const char* SousCle; } cas[] = {
        {"Software\\X\\A", ""}, {"Software\\X\\A", "\\"}, {"", ""}, {"", "/"}};
    for (const auto& c : cas) {
        QString erreur;
        EXPECT_FALSE(TMagasinReglages::DetruireCle(TypeRacineReglages::Utilisateur, c.Chemin, c.SousCle, &erreur))
            << c.Chemin << " | " << c.SousCle;
        EXPECT_FALSE(erreur.isEmpty());
        QVariant v;
        ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, "Software\\X\\A", "v", v))
            << c.Chemin << " | " << c.SousCle;
        EXPECT_EQ(v.toInt(), 3);
    }
}

TEST_F(MagasinReglages, MachineNonInscriptibleRetombeSurLUtilisateur)
{
    MachineProtegee();
    EXPECT_FALSE(TMagasinReglages::PeutEcrire(TypeRacineReglages::Machine));
    QString erreur;
    EXPECT_FALSE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, KCle, "Base 1", "x", &erreur));
    EXPECT_FALSE(erreur.isEmpty());

    TypeRacineReglages utilisee = TypeRacineReglages::Machine;
    ASSERT_TRUE(TMagasinReglages::EcrireMachineOuUtilisateur(KCle, "Base 1", "/b/cours.orv", &utilisee));
    EXPECT_EQ(utilisee, TypeRacineReglages::Utilisateur);
    QVariant v;
    ASSERT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/b/cours.orv");
}

TEST_F(MagasinReglages, LectureDAbordLaOuLOnEcrit)
{
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, KCle, "n", "machine"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "n", "user"));
    QVariant v;
    ASSERT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "n", v));
    EXPECT_EQ(v.toString(), "machine");
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "seul", "user"));
    ASSERT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "seul", v));
    EXPECT_EQ(v.toString(), "user");
}
