// The print of the teachers' course programmes in the program with the program's print
// catalogue: "Imprimer" on the teachers' programmes display opens its dialog with the counts of
// the teachers; printing all of them to PDF, read back with pdftotext, gives the programmes of
// the base. On a copy of the reference base and on the base of school size, a teacher of the
// base is given a programme of two contents and an empty one in a committed transaction: the
// text names the teacher and the programmes, the contents with their lesson numbers, and the
// empty one's line.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "domain/cursus/Programme.h"
#include "domain/ressources/Ressource.h"
#include "printing/rapports/FicheImpProgramme.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerProgrammeEssai(TBaseXiOV& ABase, uint32_t AProfesseur, const QString& ANom)
{
    TypeProgramme p;
    ABase.XiProgramme()->InitialiserArticle(p);
    p.NoRessource = AProfesseur;
    p.Nom = ANom;
    return ABase.XiProgramme()->CreerCS(p);
}

void CreerContenuEssai(TBaseXiOV& ABase, uint32_t AProgramme, const QString& ANom, int32_t AOrdre, int32_t ANbSeance)
{
    TypeProgrammeContenu c;
    ABase.XiProgrammeContenu()->InitialiserArticle(c);
    c.NoProgramme = AProgramme;
    c.Nom = ANom;
    c.NoOrdre = AOrdre;
    c.NbSeance = ANbSeance;
    (void)ABase.XiProgrammeContenu()->CreerCS(c);
}

} // namespace

TEST(ImpressionProgrammeBaseOuverte, ImprimerLesProgrammesEnPdfSurLesDeuxBases)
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
        QString professeur;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
            ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has teachers";
            uint32_t prof = 0;
            for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
                if (const TypeRessource r = ABase.XiRessource()->Get(n);
                    r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty()) {
                    prof = n;
                    professeur = r.Nom;
                    break;
                }
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            const uint32_t cours = CreerProgrammeEssai(ABase, prof, QStringLiteral("Programme imprimé"));
            CreerContenuEssai(ABase, cours, QStringLiteral("Introduction imprimée"), 1, 4);
            CreerContenuEssai(ABase, cours, QStringLiteral("Exercices imprimés"), 2, 3);
            (void)CreerProgrammeEssai(ABase, prof, QStringLiteral("Programme vide imprimé"));
            t->Commit();
            (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.PROFESSEURS.PROGRAMME"));
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpProgramme>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression des programmes des cours"),
                                      QStringLiteral("Programmes des cours"));
        // pdftotext joins "fi" into its ligature and drops the blanks of narrow cells.
        QString texte = impression.Texte;
        texte.replace(QChar(0xFB01), QStringLiteral("fi"));
        for (const QString& attendu :
             {professeur, QStringLiteral("Programme imprimé"), QStringLiteral("Introduction imprimée"),
              QStringLiteral("Exercices imprimés"), QStringLiteral("Programme vide imprimé"),
              QStringLiteral("Aucune séance définie pour ce programme")})
            EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
        const QString compact = QString(texte).remove(u' ');
        for (const QString& numeros : {QStringLiteral("1-44"), QStringLiteral("5-73")})
            EXPECT_TRUE(compact.contains(numeros)) << "lesson numbers then count " << numeros.toStdString();
    }
}
