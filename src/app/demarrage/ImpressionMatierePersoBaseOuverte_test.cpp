// The personalised subjects print dialog in the program with the program's print catalogue, on a
// base of school size (the promotions list of the reference base shows no promotion to the guest,
// so its print has nothing to print): "Imprimer" on the promotions' personalised subjects opens
// it with its counts; its PDF target writes one list of all the promotions, read back with
// pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "display/arbre/InterfacesAffichage.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/FicheImpMatierePerso.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionMatierePersoBaseOuverte, ImprimerLesMatieresPersonnaliseesEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    {
        const QString& source = ecole;
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        test::TImpressionListeGenre impression;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
            for (const uint32_t n : ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false)) {
                TypeRessource r;
                if (ABase.XiRessource()->TryGet(n, r) && !r.Nom.trimmed().isEmpty())
                    impression.Noms << r.Nom.trimmed();
            }
            ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has classes";
            (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.CLASSES.MATIEREPERSO"));
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpMatierePerso>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        test::VerifierImpressionListe(impression, programme,
                                      QStringLiteral("Impression des matières personnalisées par promotion"),
                                      QStringLiteral("Matières personnalisées par promotion"));
        // The one list names the promotions in its heading.
        int32_t trouvees = 0;
        for (const QString& n : impression.Noms)
            if (impression.Texte.contains(n))
                ++trouvees;
        EXPECT_GT(trouvees, 0) << impression.Texte.toStdString();
    }
}
