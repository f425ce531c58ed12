// The promotions list print dialog in the program with the program's print catalogue, on a copy
// of the reference base: "Imprimer" on the promotion list opens it with its counts; its PDF
// target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "screens/impression/listes/FicheImpDiplomeListe.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListePromotionsBaseOuverte, ImprimerLaListeDesPromotionsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    const test::TImpressionListeGenre impression = test::ImprimerListeDuGenreEnPdf<TFicheImpDiplomeListe, TFicheListeClasse>(
        programme, dossier.path(), TypeGenreRessource::Classe, QStringLiteral("PLANNINGS.CLASSES.LISTE"));
    test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression de la liste des promotions"),
                                  QStringLiteral("Liste des promotions"));
    for (const QString& n : impression.Noms)
        EXPECT_TRUE(impression.Texte.contains(n)) << n.toStdString() << "\n" << impression.Texte.toStdString();
}
