// The teachers list print dialog in the program with the program's print catalogue, on a copy
// of the reference base: "Imprimer" on the teacher list opens it with its counts; its PDF target
// writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "screens/impression/listes/FicheImpEnseignantListe.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeProfesseursBaseOuverte, ImprimerLaListeDesEnseignantsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    const test::TImpressionListeGenre impression = test::ImprimerListeDuGenreEnPdf<TFicheImpEnseignantListe, TFicheListeProfesseur>(
        programme, dossier.path(), TypeGenreRessource::Professeur, QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
    test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression de la liste des enseignants"),
                                  QStringLiteral("Liste des enseignants"));
    // The first resources of the list.
    int32_t trouvees = 0;
    for (const QString& n : impression.Noms)
        if (impression.Texte.contains(n))
            ++trouvees;
    EXPECT_GT(trouvees, 0) << impression.Texte.toStdString();
}
