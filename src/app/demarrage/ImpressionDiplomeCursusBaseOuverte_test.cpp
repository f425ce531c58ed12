// The print dialog of the cursus of promotions in the program with the program's print catalogue:
// "Imprimer" on the subject-contribution display opens it with the counts of the promotions;
// its PDF target writes one list a promotion, read back with pdftotext: on a copy of the reference
// base (its promotions listed) the title of every promotion with its calendar, on the base of
// school size the titles of the promotions that follow cursus and the headings of those cursus.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "display/arbre/InterfacesAffichage.h"
#include "domain/cursus/Cursus.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/cursus/FicheImpDiplomeCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionDiplomeCursusBaseOuverte, ImprimerLesApportsDesPromotionsEnPdfSurLesDeuxBases)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        test::TImpressionListeGenre impression;
        QStringList cursus;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe);
            ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has promotions";
            for (const uint32_t n : ABase.XiCursus()->NumerosArticles()) {
                TypeCursus c;
                if (ABase.XiCursus()->TryGet(n, c) && !c.Libelle.trimmed().isEmpty())
                    cursus << c.Libelle.trimmed();
            }
            (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.CLASSES.APPMATIERE"));
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpDiplomeCursus>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        test::VerifierImpressionListe(impression, programme,
                                      QStringLiteral("Impression des apports des cursus des promotions"),
                                      QStringLiteral("Liste des apports des matières par promotion"));
        // A promotion's list is titled with its calendar; on the reference base every promotion
        // has one, on the school base those that follow a cursus (a list without rows prints
        // nothing).
        int32_t titrees = 0;
        for (const QString& n : impression.Noms) {
            const bool titree = impression.Texte.contains(n + QStringLiteral(" ("));
            titrees += titree ? 1 : 0;
            if (source.isEmpty()) {
                EXPECT_TRUE(titree) << n.toStdString() << "\n" << impression.Texte.toStdString();
            }
        }
        EXPECT_GT(titrees, 0) << impression.Texte.toStdString();
        if (!source.isEmpty()) {
            ASSERT_FALSE(cursus.isEmpty()) << "the school base has cursus";
            int32_t suivis = 0;
            for (const QString& c : cursus)
                if (impression.Texte.contains(c))
                    ++suivis;
            EXPECT_GT(suivis, 0) << "the headings name the cursus followed\n" << impression.Texte.toStdString();
        }
    }
}
