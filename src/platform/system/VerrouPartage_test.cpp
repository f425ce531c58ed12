/*
 * Checks the sharing rules by opening one real file several times in the same process and placing
 * locks through each descriptor. A table covers pairs of openers in a given order; the other tests
 * cover what remains after a refusal, a release, a close and a bad descriptor. The openers stay
 * open while they are compared, because closing a descriptor drops its locks.
 */
#include "platform/system/VerrouPartage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace orv;

namespace {

struct TypeOuvreur
{
    TypeAccesPartage Acces;
    TypeRefusPartage Refus;
};

// The four opening modes of the base files.
const TypeOuvreur KLectureSeule{TypeAccesPartage::Lecture, TypeRefusPartage::Aucun};
const TypeOuvreur KLectureEcriture{TypeAccesPartage::LectureEcriture, TypeRefusPartage::Ecriture};
const TypeOuvreur KExclusif{TypeAccesPartage::LectureEcriture, TypeRefusPartage::Tout};
// The refusal is Ecriture, not Tout: other readers, even of this same mode, are accepted, and only
// an opener that writes conflicts.
const TypeOuvreur KLectureSeuleExclusive{TypeAccesPartage::Lecture, TypeRefusPartage::Ecriture};

class VerrouPartage : public ::testing::Test
{
protected:
    QTemporaryDir FDir;
    QByteArray FNom;

    void SetUp() override
    {
        // ::open takes bytes, so the name is converted once to the file system's encoding and kept
        // for each opening.
        FNom = QFile::encodeName(FDir.filePath("base.orv"));
        QFile f(FDir.filePath("base.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenu");
    }

    // A new open file description: locks of two of them conflict even inside one process.
    int Ouvrir(const TypeOuvreur& AOuvreur)
    {
        return ::open(FNom.constData(), (AOuvreur.Acces == TypeAccesPartage::Lecture ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    }
};

struct TypeCasPartage
{
    const char* Libelle;
    TypeOuvreur Premier;
    TypeOuvreur Second;
    bool SecondAccepte;
};

} // namespace

TEST_F(VerrouPartage, UnSecondOuvreurEstRefuseSelonLesPartages)
{
    // Two rows traced: in "lecture-écriture puis lecture-écriture" the second finds the first's
    // lock on the write-refusal byte. In "lecture puis exclusif" the reader refuses nothing, but
    // the exclusive opener refuses reading, so it looks at the read-access byte and finds the
    // reader there.
    const TypeCasPartage cas[] = {
        {"lecture puis lecture", KLectureSeule, KLectureSeule, true},
        {"lecture puis lecture-écriture", KLectureSeule, KLectureEcriture, true},
        {"lecture-écriture puis lecture", KLectureEcriture, KLectureSeule, true},
        {"lecture-écriture puis lecture-écriture", KLectureEcriture, KLectureEcriture, false},
        {"lecture-écriture puis lecture seule exclusive", KLectureEcriture, KLectureSeuleExclusive, false},
        {"lecture seule exclusive puis lecture", KLectureSeuleExclusive, KLectureSeule, true},
        {"lecture seule exclusive puis la même", KLectureSeuleExclusive, KLectureSeuleExclusive, true},
        {"lecture seule exclusive puis lecture-écriture", KLectureSeuleExclusive, KLectureEcriture, false},
        {"exclusif puis lecture", KExclusif, KLectureSeule, false},
        {"lecture puis exclusif", KLectureSeule, KExclusif, false},
        {"lecture-écriture puis exclusif", KLectureEcriture, KExclusif, false},
    };
    for (const TypeCasPartage& c : cas) {
        SCOPED_TRACE(c.Libelle);
        // Both descriptors exist before either takes a lock: opening never conflicts by itself,
        // only Poser decides.
        const int premier = Ouvrir(c.Premier);
        const int second = Ouvrir(c.Second);
        ASSERT_GE(premier, 0);
        ASSERT_GE(second, 0);
        EXPECT_EQ(TVerrouPartage::Poser(premier, c.Premier.Acces, c.Premier.Refus), TypeResultatVerrou::Pose);
        EXPECT_EQ(TVerrouPartage::Poser(second, c.Second.Acces, c.Second.Refus),
                  c.SecondAccepte ? TypeResultatVerrou::Pose : TypeResultatVerrou::Conflit);
        ::close(second);
        ::close(premier);
    }
}

TEST_F(VerrouPartage, UnRefusNeLaissePasDeVerrouEtLaFermetureLibereLeFichier)
{
    const int premier = Ouvrir(KLectureEcriture);
    const int refuse = Ouvrir(KExclusif);
    ASSERT_EQ(TVerrouPartage::Poser(premier, KLectureEcriture.Acces, KLectureEcriture.Refus), TypeResultatVerrou::Pose);
    // The exclusive opener has locked its four bytes by the time it meets the first one's write
    // refusal, so this conflict has locks to undo.
    ASSERT_EQ(TVerrouPartage::Poser(refuse, KExclusif.Acces, KExclusif.Refus), TypeResultatVerrou::Conflit);
    // The refused opener keeps nothing: a reader is still welcome.
    const int lecteur = Ouvrir(KLectureSeule);
    // A reader checks the read-refusal byte alone. The first opener refuses only writing, so a
    // conflict here could come only from a lock the refused opener had left.
    EXPECT_EQ(TVerrouPartage::Poser(lecteur, KLectureSeule.Acces, KLectureSeule.Refus), TypeResultatVerrou::Pose);
    ::close(lecteur);
    ::close(refuse);

    // Once the first opener is gone, the exclusive one gets the file.
    ::close(premier);
    // The reader had to be closed too: its lock on the read-access byte would make an exclusive
    // opening conflict.
    const int exclusif = Ouvrir(KExclusif);
    EXPECT_EQ(TVerrouPartage::Poser(exclusif, KExclusif.Acces, KExclusif.Refus), TypeResultatVerrou::Pose);
    ::close(exclusif);
}

TEST_F(VerrouPartage, LeverRendLeFichierSansLeFermer)
{
    const int premier = Ouvrir(KExclusif);
    ASSERT_EQ(TVerrouPartage::Poser(premier, KExclusif.Acces, KExclusif.Refus), TypeResultatVerrou::Pose);
    // The descriptor stays open until the end of the test, so it is the unlocking, not a close,
    // that lets the second opener in.
    TVerrouPartage::Lever(premier);
    const int second = Ouvrir(KLectureEcriture);
    EXPECT_EQ(TVerrouPartage::Poser(second, KLectureEcriture.Acces, KLectureEcriture.Refus), TypeResultatVerrou::Pose);
    ::close(second);
    ::close(premier);
}

TEST_F(VerrouPartage, UnDescripteurInvalideEstUneErreur)
{
    int erreur = 0;
    // With -1, fcntl fails on the first byte. Poser copies errno before it calls Lever, so the
    // caller receives the cause of the first failure.
    EXPECT_EQ(TVerrouPartage::Poser(-1, TypeAccesPartage::Lecture, TypeRefusPartage::Aucun, &erreur),
              TypeResultatVerrou::Erreur);
    EXPECT_NE(erreur, 0);
}
