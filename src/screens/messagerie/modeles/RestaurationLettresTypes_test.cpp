// The restoring of the delivered letter templates from a temporary letter folder.

#include "screens/messagerie/modeles/RestaurationLettresTypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

void Ecrire(const QString& AChemin, const QByteArray& AContenu)
{
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

TEST(RestaurationLettresTypes, SeulesLesLivreesDontLeFichierExiste)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Ecrire(dossier.filePath(QStringLiteral("Releve.COU")), "{\\rtf1 releve}");
    Ecrire(dossier.filePath(QStringLiteral("Perso.COU")), "{\\rtf1 perso}");
    Ecrire(dossier.filePath(QStringLiteral("NonEnregistree.COU")), "{\\rtf1 x}");
    const std::vector<TypeLettreTypeARestaurer> lettres = {
        {1, true, true, QStringLiteral("Releve.COU")},
        // Created by a user: never overwritten, even with a file of its name in the folder.
        {2, false, true, QStringLiteral("Perso.COU")},
        // Delivered, but its file is missing from the folder.
        {3, true, true, QStringLiteral("Absente.COU")},
        // Delivered, its file not registered in the base.
        {4, true, false, QStringLiteral("NonEnregistree.COU")},
    };
    std::map<uint32_t, QByteArray> stockes;
    const auto stocker = [&stockes](uint32_t ANumero, const QByteArray& AContenu) {
        stockes[ANumero] = AContenu;
        return true;
    };
    EXPECT_EQ(RestaurerLettresTypesParDefaut(lettres, dossier.path(), stocker), 1u);
    EXPECT_EQ(stockes, (std::map<uint32_t, QByteArray>{{1, "{\\rtf1 releve}"}}));

    // No letter folder: nothing restored.
    stockes.clear();
    EXPECT_EQ(RestaurerLettresTypesParDefaut(lettres, dossier.filePath(QStringLiteral("absent")), stocker), 0u);
    EXPECT_TRUE(stockes.empty());
    // A refused store is not counted.
    EXPECT_EQ(RestaurerLettresTypesParDefaut(lettres, dossier.path(), [](uint32_t, const QByteArray&) { return false; }),
              0u);
}

} // namespace
} // namespace orv
