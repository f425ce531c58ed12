// The rooms list print dialog in the program with the program's print catalogue, on a copy of
// the reference base: "Imprimer" on the room list opens it with its counts; its PDF target
// writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "screens/impression/listes/FicheImpSalleListe.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeSallesBaseOuverte, ImprimerLaListeDesSallesEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    const test::TImpressionListeGenre impression = test::ImprimerListeDuGenreEnPdf<TFicheImpSalleListe, TFicheListeSalle>(
        programme, dossier.path(), TypeGenreRessource::Salle, QStringLiteral("PLANNINGS.SALLES.LISTE"));
    test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression de la liste des salles"),
                                  QStringLiteral("Liste des salles"));
    // The first resources of the list.
    int32_t trouvees = 0;
    for (const QString& n : impression.Noms)
        if (impression.Texte.contains(n))
            ++trouvees;
    EXPECT_GT(trouvees, 0) << impression.Texte.toStdString();
}
