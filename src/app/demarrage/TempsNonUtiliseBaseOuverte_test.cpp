// The teachers' time-not-used print in the program with the program's print catalogue, on a copy
// of the reference base and of a base of school size put in apprenticeship-centre mode: on the
// recap-states tab's time-not-used display, "Imprimer" opens its print dialog, whose PDF target
// writes the teacher's row, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/SelectionProgrammeEssai.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/impression/cfa/FicheImpEnseignantVisualisationTempsNonUtilise.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

// For each of the two bases, the test first writes what the display needs: a teacher, the
// activation setting, a course family and the teacher's extraction mark. Only then does it show
// the list and print it, so the list is built on committed data. The PDF's text is finally
// searched for the report's title and for the teacher made at the start.
TEST(TempsNonUtiliseBaseOuverte, ImprimerLeTempsNonUtiliseEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    // Checked before the loop, since an empty path would select the reference base a second time.
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        // Stays false if an assertion leaves the callback early, which the final check reports.
        bool verifie = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            // The PDF is searched for this surname at the end, which ties the printed row to this
            // teacher.
            const uint32_t prof = CreerProfesseurViaService(ABase, QStringLiteral("CFATNU"), QStringLiteral("Inemployé"),
                                                            QStringLiteral("Lou"), 123400).Valeur();
            ASSERT_NE(prof, 0u);
            {
                // The block ends the transaction object's life before the list is shown. If the
                // marking below fails, its assertion leaves the callback before Commit.
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                ABase.ParametresConfiguration()->FActivationCFA = true;
                TypeFamille f;
                ABase.XiFamille()->InitialiserArticle(f);
                f.Nom = QStringLiteral("CFA");
                f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
                (void)ABase.XiFamille()->CreerCS(f);
                ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
                t->Commit();
            }
            auto* liste = test::AfficherListeProgrammeEssai<TFicheListeEcartsT3ProfesseursCFA>(
                QStringLiteral("ETATS.PROFESSEURS.CFAECARTST3"));
            ASSERT_NE(liste, nullptr) << "the program shows the list";
            QTemporaryDir dossier;
            ASSERT_TRUE(dossier.isValid());
            const test::TBilanImpressionListe bilan =
                test::ImprimerListeEnPdf<TFicheImpEnseignantVisualisationTempsNonUtilise>(programme, dossier.path());
            EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the print dialog";
            EXPECT_EQ(bilan.Titre, QStringLiteral("Impression du temps non utilisé des enseignants"));
            EXPECT_GT(bilan.Tout, 0u);
            EXPECT_TRUE(bilan.Fermee);
            // Fatal because the next step takes the first file, which an empty list does not have.
            ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
            // The accented surname also shows that accents survive the print and the reading back.
            EXPECT_TRUE(texte.contains(QStringLiteral("Inemployé"))) << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("Temps non utilisé des enseignants"))) << texte.toStdString();
            verifie = true;
        });
        EXPECT_TRUE(verifie);
    }
}
