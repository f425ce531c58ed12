// The cursus print dialog in the program with the program's print catalogue, on a base of school
// size: "Imprimer" on the cursus display opens it with its counts; its PDF target writes the list
// of every cursus, read back with pdftotext, naming every cursus the base holds and the promotions
// that follow them.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "display/arbre/InterfacesAffichage.h"
#include "domain/cursus/Cursus.h"
#include "screens/impression/cursus/FicheImpCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionCursusBaseOuverte, ImprimerLaListeDesCursusEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    test::TImpressionListeGenre impression;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        for (const uint32_t n : ABase.XiCursus()->NumerosArticles()) {
            TypeCursus c;
            if (ABase.XiCursus()->TryGet(n, c) && !c.Libelle.trimmed().isEmpty())
                impression.Noms << c.Libelle.trimmed();
        }
        ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has cursus";
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"));
        impression.Bilan = test::ImprimerListeEnPdf<TFicheImpCursus>(programme, dossier.path());
    });
    if (impression.Bilan.Fichiers.size() == 1)
        impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
    test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression des cursus"),
                                  QStringLiteral("Liste des cursus"));
    // Every cursus of the base is a line of the list, with the promotion that follows it.
    for (const QString& n : impression.Noms)
        EXPECT_TRUE(impression.Texte.contains(n)) << n.toStdString() << "\n" << impression.Texte.toStdString();
    EXPECT_TRUE(impression.Texte.contains(QStringLiteral("Classe "))) << impression.Texte.toStdString();
}
