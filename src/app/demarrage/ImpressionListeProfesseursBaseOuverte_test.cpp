// The teachers list print dialog in the program with the program's print catalogue, on a copy of
// the reference base and of a base of school size: "Imprimer" on the teacher list opens it with its
// counts; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "screens/impression/listes/FicheImpEnseignantListe.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeProfesseursBaseOuverte, ImprimerLaListeDesEnseignantsEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    // The reference base, then a base of school size.
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        const test::TImpressionListeGenre impression = test::ImprimerListeDuGenreEnPdf<TFicheImpEnseignantListe, TFicheListeProfesseur>(
            programme, dossier.path(), TypeGenreRessource::Professeur, QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression de la liste des enseignants"),
                                      QStringLiteral("Liste des enseignants"));
        // The resources of the list: most of them on the school's pages.
        int32_t trouvees = 0;
        for (const QString& n : impression.Noms)
            if (impression.Texte.contains(n))
                ++trouvees;
        EXPECT_GT(trouvees, source.isEmpty() ? 0 : int32_t(impression.Noms.size()) / 2) << impression.Texte.toStdString();
    }
}
