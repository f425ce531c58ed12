// The missed-courses print in the program with the program's print catalogue, on a copy of the
// school-size base (whose absences cover courses; the reference base's cover none in its
// display weeks): over the missed-courses display in view, the catalogue opens the dialog on the
// display's rows; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionCatalogueProgrammeEssai.h"

#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/coursmanques/ecran/IFicheListeCoursManques.h"
#include "screens/impression/absences/FicheImpCoursManques.h"

#include <QTemporaryDir>

using namespace orv;

TEST(ImpressionCoursManquesBaseOuverte, LaListeDeLaBaseEcoleEnPdf)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    const test::TImpressionCatalogue r = test::ImprimerParCatalogueEnPdf<IFicheListeCoursManques, TFicheImpCoursManques>(
        programme, dossier.path(),
        {QStringLiteral("ABSENCES"), QStringLiteral("ETUDIANTS"), QStringLiteral("COURSMANQUES")},
        {QStringLiteral("ETUDIANTS"), QStringLiteral("COURSMANQUES")});
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(r.Vue) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(r.Titre.startsWith(QStringLiteral("Impression de la liste des cours manqués par "))) << r.Titre.toStdString();
    EXPECT_GT(r.Lignes, 0);
    EXPECT_TRUE(r.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(r.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(r.Texte.contains(QStringLiteral("Liste des cours manqués des étudiants"))) << r.Texte.left(2000).toStdString();
}
