/*
 * Checks the bounded reader with one table of paths, all read with a bound of 64 bytes: accepted
 * files must match what QFile reads, and refused ones must give the expected reason.
 */
#include "platform/system/LectureFichierOrdinaire.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orv {
namespace {

TEST(LectureFichierOrdinaire, UnFichierOrdinaireJusquALaBorneEtRienDAutre)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Returns the path, and the file is closed as the lambda ends, so its bytes are on disk before
    // the reader opens it. EXPECT is used because ASSERT cannot return from a function that gives
    // a value.
    const auto ecrire = [&](const char* ANom, const QByteArray& AOctets) {
        QFile f(dossier.filePath(QString::fromLatin1(ANom)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
        return f.fileName();
    };
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));
    // Files are written while the table is built. Raison is only a fragment of the message, since
    // the full one starts with a temporary path that changes at each run.
    const struct
    {
        const char* Nom;
        QString Chemin;
        bool Lu;
        const char* Raison;
    } cas[] = {
        {"vide", ecrire("vide.txt", {}), true, ""},
        {"à la borne", ecrire("borne.txt", QByteArray(64, 'a')), true, ""},
        {"un octet de trop", ecrire("trop.txt", QByteArray(65, 'a')), false, "au-delà des 64 octets"},
        {"absent", dossier.filePath(QStringLiteral("absent.txt")), false, "n'existe pas"},
        {"un dossier", dossier.filePath(QStringLiteral("sous")), false, "pas un fichier ordinaire"},
        {"un périphérique", QStringLiteral("/dev/zero"), false, "pas un fichier ordinaire"},
    };
    for (const auto& c : cas) {
        const TStatutOu<QByteArray> lu = LireFichierOrdinaire(c.Chemin, 64);
        EXPECT_EQ(bool(lu), c.Lu) << c.Nom;
        if (lu) {
            QFile f(c.Chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.Nom;
            EXPECT_EQ(lu.Valeur(), f.readAll()) << c.Nom;
        } else
            EXPECT_TRUE(lu.Statut().Message().contains(QString::fromUtf8(c.Raison)))
                << c.Nom << ": " << lu.Statut().Message().toStdString();
    }
}

} // namespace
} // namespace orv
