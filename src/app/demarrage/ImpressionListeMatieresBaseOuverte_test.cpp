// The subject list print dialog in the program with the program's print catalogue, on a copy of
// the reference base and on a base of school size: "Imprimer" on the subject list opens it with
// its counts; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "domain/matieres/Matiere.h"
#include "screens/impression/listes/FicheImpMatiereListe.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeMatieresBaseOuverte, ImprimerLaListeDesMatieresEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    // An empty source stands for the reference base. Each pass builds its own folder, program and
    // results, so nothing is carried from one base to the other. An ASSERT that fails directly in
    // the loop ends the whole test, the second base included.
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        test::TImpressionListeGenre impression;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
            // Records that cannot be read and blank labels are passed over. Labels are trimmed
            // because outer spaces may not come back in the text of the PDF.
            for (const uint32_t n : ABase.XiMatiere()->NumerosArticles()) {
                TypeMatiere m;
                if (ABase.XiMatiere()->TryGet(n, m) && !m.Libelle.trimmed().isEmpty())
                    impression.Noms << m.Libelle.trimmed();
            }
            ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has subjects";
            ASSERT_NE(test::AfficherListeProgrammeEssai<TFichelisteMatiere>(QStringLiteral("PLANNINGS.MATIERES.LISTE")),
                      nullptr)
                << "the display shows the subject list";
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpMatiereListe>(programme, dossier.path());
        });
        // With no file or several, Texte stays empty; no name is then found and the last check
        // fails, as 0 is not greater than 0.
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression de la liste des matières"),
                                      QStringLiteral("Liste des matières"));
        int32_t trouvees = 0;
        for (const QString& n : impression.Noms)
            if (impression.Texte.contains(n))
                ++trouvees;
        // One subject found is enough on the reference base. The school base needs more than half:
        // with 41 names, 41 / 2 gives 20, so at least 21 must be found.
        EXPECT_GT(trouvees, source.isEmpty() ? 0 : int32_t(impression.Noms.size()) / 2) << impression.Texte.toStdString();
    }
}
