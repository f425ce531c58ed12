// The leftovers of a save killed before it ended (hidden temporaries, former files moved aside) are
// removed at the next opening for writing, each journalled once; what is not this base's stays. A
// base missing beside its moved-aside former file gets it back (see the lifecycle tests).

#include "data/testing/BaseFichierEssai.h"

#include "data/testing/SystemeFichiersEssai.h"
#include "platform/rtl/Guid.h"
#include "runtime/testing/JournauxEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class RestesMonoFichier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TNetParametresEssaiB::EchecEcriture = false;
    }

    QString Chemin(const QString& ANom = QStringLiteral("lycee.orv")) const { return FDir.filePath(ANom); }
    // A file with that content, last changed a day ago (before this process started).
    void Ancien(const QString& ANom, const QByteArray& AContenu) const
    {
        QFile f(Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    QStringList Fichiers() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir FDir;
    test::TJournauxInstallesEssai FJournaux;
};

} // namespace

TEST_F(RestesMonoFichier, RestesDUnEnregistrementTueSupprimesALOuverture)
{
    QByteArray contenu;
    {
        TBaseFichierEssai b;
        b.Initialiser();
        b.CreerMatiere(QStringLiteral("Français"), 120);
        ASSERT_FALSE(b.CreerDansFichier(Chemin()));
        contenu = LireFichierEssai(Chemin());
    }
    // A save killed after its temporary was written, a replacement killed with the former file
    // moved aside; beside them another base's temporary and moved-aside file, and a temporary of
    // this base being written by another process now.
    const QString tmp = QStringLiteral(".lycee.orv.") + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    const QString original = TGUID::Nouveau().ToString() + QStringLiteral(".orv");
    const QString tmpEtranger = QStringLiteral(".autre.orv.") + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    const QString originalEtranger = TGUID::Nouveau().ToString() + QStringLiteral(".orv");
    const QString tmpRecent = QStringLiteral(".lycee.orv.") + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    Ancien(tmp, contenu.left(100));
    Ancien(original, contenu);
    Ancien(tmpEtranger, "autre");
    QByteArray autreBase = contenu;
    autreBase[300] = char(autreBase[300] ^ 1); // another identifier
    Ancien(originalEtranger, autreBase);
    {
        QFile f(Chemin(tmpRecent));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // A reader leaves them all: another process may be writing.
    {
        TBaseFichierEssai lecteur;
        ASSERT_FALSE(lecteur.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule));
        EXPECT_EQ(Fichiers().size(), 6);
    }
    TBaseFichierEssai b;
    ASSERT_FALSE(b.Ouvrir(Chemin()));
    EXPECT_EQ(b.Matieres(), QStringList{"1:Français:120"});
    QStringList attendus{QStringLiteral("lycee.orv"), tmpEtranger, originalEtranger, tmpRecent};
    attendus.sort();
    EXPECT_EQ(Fichiers(), attendus);
    ASSERT_EQ(FJournaux->Traces.size(), 2) << FJournaux->Traces.join('\n').toStdString();
    EXPECT_TRUE(FJournaux->Traces.join('\n').contains(tmp));
    EXPECT_TRUE(FJournaux->Traces.join('\n').contains(original));

    // Once gone, they are not journalled again.
    TBaseFichierEssai encore;
    b.Net->GetNetFichier(0)->FermerFichier();
    ASSERT_FALSE(encore.Ouvrir(Chemin()));
    EXPECT_EQ(FJournaux->Traces.size(), 2);
}

// A copy killed before its rename leaves its hidden temporary (the automatic save's beside the
// base, any copy's beside its target): the next opening for writing removes the automatic save's,
// the next copy to a target removes that target's; a reader removes nothing.
TEST_F(RestesMonoFichier, TemporairesDeCopiesTueesSupprimes)
{
    {
        TBaseFichierEssai b;
        b.Initialiser();
        b.CreerMatiere(QStringLiteral("Français"), 120);
        ASSERT_FALSE(b.CreerDansFichier(Chemin()));
    }
    const QString sauvegarde = QStringLiteral(".lycee_SAUV.orv.") + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    const QString copie = QStringLiteral(".copie.orv.") + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    Ancien(sauvegarde, "début d'une copie");
    Ancien(copie, "début d'une copie");
    {
        TBaseFichierEssai lecteur;
        ASSERT_FALSE(lecteur.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule));
        EXPECT_TRUE(Fichiers().contains(sauvegarde));
    }
    TBaseFichierEssai b;
    ASSERT_FALSE(b.Ouvrir(Chemin()));
    EXPECT_FALSE(Fichiers().contains(sauvegarde));
    EXPECT_TRUE(FJournaux->Traces.join('\n').contains(sauvegarde));
    EXPECT_TRUE(Fichiers().contains(copie));
    EXPECT_FALSE(b.Net->GetNetFichier(0)->EcrireCopie(Chemin(QStringLiteral("copie.orv")), 0600, nullptr));
    EXPECT_EQ(Fichiers(), (QStringList{QStringLiteral("copie.orv"), QStringLiteral("lycee.orv")}));
}
