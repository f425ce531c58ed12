// The calls-not-made print in the program with the program's print catalogue, on a copy of the
// school-size base: over the calls-not-made display in view, the catalogue opens the dialog on
// the display's rows; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionCatalogueProgrammeEssai.h"

#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/impression/absences/FicheImpAppelsNonFaits.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"

#include <QTemporaryDir>

using namespace orv;

TEST(ImpressionAppelsNonFaitsBaseOuverte, LaListeDeLaBaseEcoleEnPdf)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    const test::TImpressionCatalogue r = test::ImprimerParCatalogueEnPdf<IFicheAppelsNonFaits, TFicheImpAppelsNonFaits>(
        programme, dossier.path(),
        {QStringLiteral("ABSENCES"), QStringLiteral("GESTIONAPPELS"), QStringLiteral("APPELSNONFAITS")},
        {QStringLiteral("GESTIONAPPELS"), QStringLiteral("APPELSNONFAITS")});
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(r.Vue) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(r.Titre.startsWith(QStringLiteral("Impression de la liste des appels non faits par "))) << r.Titre.toStdString();
    EXPECT_GT(r.Lignes, 0);
    EXPECT_TRUE(r.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(r.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(r.Texte.contains(QStringLiteral("Liste des appels non faits"))) << r.Texte.left(2000).toStdString();
    EXPECT_TRUE(r.Texte.contains(QStringLiteral("Promotion")));
}
