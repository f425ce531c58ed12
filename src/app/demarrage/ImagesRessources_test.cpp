// The pictures of the program's resources, as the program links them: each loads as a real
// picture under its own name (never the 2 x 2 placeholder of a missing name), whatever class
// it is asked as. scripts/images-utilisees checks that every name the sources ask is one of
// them (CTest orv_images_utilisees); the screen tour, that no screen asks for another.

#include "controls/images/GraphiqueRessource.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImagesRessources, ChaqueImageDesRessourcesSeChargeSousSonNom)
{
    (void)PrendreGraphiquesAbsents();
    const QStringList fichiers = QDir(QStringLiteral(":/orvanel/images")).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_GT(fichiers.size(), 250) << "the pictures of every library of the program";
    for (const QString& f : fichiers) {
        // A file writes "&" as "%26" (the resource list is XML); the program asks by the name.
        const QString nom = f.chopped(4).replace(QStringLiteral("%26"), QStringLiteral("&"));
        for (TypeClasseGraphique classe : {TypeClasseGraphique::Png, TypeClasseGraphique::Bitmap}) {
            const QImage image = ChargerGraphiqueRessource(classe, nom);
            EXPECT_FALSE(image.isNull()) << nom.toStdString();
            EXPECT_NE(image.size(), QSize(2, 2)) << nom.toStdString() << " loads as the placeholder";
        }
    }
    EXPECT_TRUE(PrendreGraphiquesAbsents().isEmpty());
    // A name no picture has is told, once.
    (void)ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("AucuneImageDeCeNom"));
    (void)ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("AucuneImageDeCeNom"));
    EXPECT_EQ(PrendreGraphiquesAbsents(), QStringList{QStringLiteral("AucuneImageDeCeNom")});
    EXPECT_TRUE(PrendreGraphiquesAbsents().isEmpty()) << "taken, the list is empty";
}

// The course list's Lumerel export states ask for their pictures by names holding "&".
TEST(ImagesRessources, LesEtatsDExportLumerelOntLeursImages)
{
    (void)PrendreGraphiquesAbsents();
    for (const char* nom : {"CoursExportLMCours&Service", "CoursExportLMCours&ServiceRouge", "CoursExportLMCours",
                            "CoursExportLMCoursRouge"}) {
        const QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QString::fromLatin1(nom));
        EXPECT_EQ(image.size(), QSize(16, 16)) << nom;
    }
    const QStringList absentes = PrendreGraphiquesAbsents();
    EXPECT_TRUE(absentes.isEmpty()) << absentes.join(u' ').toStdString();
}
