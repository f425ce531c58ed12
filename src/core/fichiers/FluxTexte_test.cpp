/*
 * Checks text reading and writing against literal byte sequences, through memory blocks, real
 * files and a resource name. The first tests cover the choice of encoding and the round trip, the
 * later ones empty texts, failures and a full disk. Files live in a QTemporaryDir local to each
 * test, so no test depends on another.
 */
#include "core/fichiers/FluxTexte.h"

#include "core/fichiers/CheminsFichiers.h"
#include "platform/rtl/Exception.h"
#include "platform/testing/PetitDisqueEssai.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(FluxTexte, LaMarqueChoisitLEncodage)
{
    // One decoding case: the input bytes and default encoding, then the text and effective
    // encoding expected.
    struct Cas
    {
        QByteArray octets;
        TypeEncodage defaut;
        QString texte;
        TypeEncodage effectif;
    };
    // The UTF-16 inputs pass their length, 6, because they contain zero bytes that would otherwise
    // end the literal early. The third case gives UTF8 as default and still expects UTF16BE, which
    // shows that a mark outranks the default.
    const std::vector<Cas> cas = {
        {QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), TypeEncodage::Defaut, QStringLiteral("été"), TypeEncodage::UTF8},
        {QByteArray("\xFF\xFE\xE9\x00" "a\x00", 6), TypeEncodage::Defaut, QStringLiteral("éa"), TypeEncodage::UTF16LE},
        {QByteArray("\xFE\xFF\x00\xE9\x00" "a", 6), TypeEncodage::UTF8, QStringLiteral("éa"), TypeEncodage::UTF16BE},
        {QByteArray("\xE9t\xE9 \x80"), TypeEncodage::Defaut, QStringLiteral("été €"), TypeEncodage::Ansi},
        {QByteArray("\xC3\xA9"), TypeEncodage::UTF8SansMarque, QStringLiteral("é"), TypeEncodage::UTF8SansMarque},
        {QByteArray(), TypeEncodage::Defaut, QString(), TypeEncodage::Ansi},
    };
    for (const Cas& c : cas) {
        // Starts with old content so that the empty input proves the text is replaced, not merely
        // left alone.
        QString texte = QStringLiteral("ancien");
        TypeEncodage effectif = TypeEncodage::Defaut;
        EXPECT_EQ(TFluxMemoireTexte(c.octets).LireContenu(texte, c.defaut, &effectif), c.octets.size());
        EXPECT_EQ(texte, c.texte);
        EXPECT_EQ(effectif, c.effectif);
    }
}

TEST(FluxTexte, EcritureAvecMarqueEtRelecture)
{
    QTemporaryDir dir;
    TFichierTexte fichier(dir.filePath("t.txt"));
    // Every character exists in Windows-1252, the euro sign included; otherwise the Ansi pass
    // could not give the same text back. The CR LF checks that line ends are not translated.
    const QString texte = QStringLiteral("Élève\r\n€ ligne 2");
    for (TypeEncodage e : {TypeEncodage::UTF8, TypeEncodage::UTF16LE, TypeEncodage::UTF16BE, TypeEncodage::Ansi}) {
        const int64_t ecrits = fichier.EcrireContenu(texte, e);
        EXPECT_EQ(ecrits, EncoderTexte(texte, e).size());
        QString relu;
        TypeEncodage trouve = TypeEncodage::Defaut;
        // Ansi is the default for every pass, so the three Unicode encodings can only be found by
        // their mark, and the last pass only by the default.
        EXPECT_EQ(fichier.LireContenu(relu, TypeEncodage::Ansi, &trouve), ecrits);
        EXPECT_EQ(relu, texte);
        EXPECT_EQ(trouve, e);
    }
    // The literal is split because "\xBFa" would be read as one longer hexadecimal escape.
    EXPECT_EQ(EncoderTexte("a", TypeEncodage::UTF8), QByteArray("\xEF\xBB\xBF" "a"));
}

TEST(FluxTexte, TexteVideDonneUnFichierVide)
{
    QTemporaryDir dir;
    TFichierTexte fichier(dir.filePath("t.txt"));
    // Gives the file something to lose, so that size 0 below shows a replacement.
    fichier.EcrireContenu(QStringLiteral("contenu"), TypeEncodage::UTF8);
    EXPECT_EQ(fichier.EcrireContenu(QString(), TypeEncodage::UTF8), 0);
    EXPECT_EQ(QFile(fichier.NomFichier()).size(), 0);
    TFluxMemoireTexte memoire(QByteArray("x"));
    // UTF-16LE has a mark, yet 0 bytes are expected: an empty text does not store even that.
    EXPECT_EQ(memoire.EcrireContenu(QString(), TypeEncodage::UTF16LE), 0);
    EXPECT_TRUE(memoire.Donnees().isEmpty());
}

TEST(FluxTexte, EchecsSignales)
{
    QTemporaryDir dir;
    QString texte;
    EXPECT_THROW(TFichierTexte(dir.filePath("absent")).LireContenu(texte), EFOpenError);
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_THROW(TFichierTexte(dir.filePath("absent/x.txt")).EcrireContenu("x", TypeEncodage::UTF8), EFCreateError);
    EXPECT_THROW(TRessourceTexte("absente.txt").LireContenu(texte), EFOpenError);
}

// A text file and a copy written on a disk that fills at their last bytes: refused, the earlier
// file byte for byte, no temporary left.
TEST(FluxTexte, UnDisquePleinGardeLeFichierPrecedent)
{
    QTemporaryDir dir;
    test::TPetitDisqueEssai disque(dir.filePath(QStringLiteral("disque")), 512 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString cible = disque.Chemin(QStringLiteral("rapport.txt"));
    {
        // The inner block closes the file, and so flushes it, before the disk is filled.
        QFile f(cible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("précédent");
    }
    const QString source = dir.filePath(QStringLiteral("source.txt"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(40 * 1024, 's'));
    }
    disque.Remplir(QStringLiteral("remplissage"), 8192);

    // Stays empty if nothing is thrown, in which case the check on its beginning fails.
    QString message;
    try {
        // In UTF-8 this makes 3 + 40960 = 40963 bytes, far more than the few bytes of the earlier
        // file.
        TFichierTexte(cible).EcrireContenu(QString(40 * 1024, QLatin1Char('t')), TypeEncodage::UTF8);
    } catch (const EFCreateError& e) {
        message = e.Message();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Disque plein : le fichier ") + cible)) << message.toStdString();
    EXPECT_FALSE(CopierFichier(source, cible, true));
    QFile relu(cible);
    ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
    EXPECT_EQ(relu.readAll(), QByteArray("précédent"));
    // A temporary left by either attempt would appear as a third entry.
    EXPECT_EQ(disque.Entrees(), (QStringList{"rapport.txt", "remplissage"}));
}
