// The modules print dialog in the program with the program's print catalogue, on a copy of the
// reference base (its modules and cursus tab switched on, as the configuration may) and on the
// base of school size: "Imprimer" on the modules display opens it with its counts; its PDF target
// writes the list of every module, read back with pdftotext, naming every module of the base with
// one of the test's own made in a committed transaction. A first opening may choose the subjects of the modules and close the dialog: the
// next opening prints them, one list headed by every module, with the subject the test put in
// its module and that subject's hours.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/impression/rapports/FicheImpModule.h"
#include "timetable/base/BaseXiOV.h"

#include "controls/testing/ClicsEssai.h"
#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct TModulesImprimes
{
    test::TImpressionListeGenre Impression;
    // The subject the test's module holds.
    QString Matiere;
    bool ReglageVu = true;
};

// On the base ASource (the reference base when empty): a module of the test's own holding a
// subject of the base, every named
// module (in Impression.Noms), the modules display shown, AReglage (when given) on a first opening
// of the dialog, then the print of every module to PDF, read back.
TModulesImprimes ImprimerModules(const QString& ASource, const std::function<void(TFicheImpModule&)>& AReglage)
{
    TModulesImprimes r;
    QTemporaryDir dossier;
    test::TProgrammeSurBaseEssai programme(mrOk);
    if (!dossier.isValid() || !programme.Preparer(ASource)) {
        ADD_FAILURE() << "the program opens the base";
        return r;
    }
    test::InstallerCatalogueImpressionListe(programme);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        TypeModule m;
        ABase.XiModule()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Module imprimé");
        m.Code = QStringLiteral("MIMP");
        const uint32_t module = ABase.XiModule()->CreerCS(m);
        // One subject of the base in the module, with 12 hours of the first course type.
        for (const uint32_t n : ABase.XiMatiere()->NumerosArticles())
            if (TypeMatiere matiere; ABase.XiMatiere()->TryGet(n, matiere) && !matiere.Libelle.trimmed().isEmpty()) {
                TypeMatiereCursus entree;
                ABase.XiMatiereCursus()->InitialiserArticle(entree);
                entree.NumeroMatiere = n;
                entree.GenreApport = TypeGenreApport::ApportModule;
                entree.NumeroElement = module;
                entree.ECTS = 4;
                TypeApportCursus apport;
                ABase.XiApportCursus()->InitialiserArticle(apport);
                apport.NumeroMatiereCursus = ABase.XiMatiereCursus()->CreerCS(entree);
                const std::vector<uint32_t> types = ABase.XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom();
                apport.NumeroType = types.empty() ? 0 : types.front();
                apport.QuotiteMatiere = 1200;
                (void)ABase.XiApportCursus()->CreerCS(apport);
                r.Matiere = matiere.Libelle.trimmed();
                break;
            }
        t->Commit();
        for (const uint32_t n : ABase.XiModule()->NumerosArticles())
            if (TypeModule lu; ABase.XiModule()->TryGet(n, lu) && !lu.Libelle.trimmed().isEmpty())
                r.Impression.Noms << lu.Libelle.trimmed();
        // The reference base leaves the modules and cursus tab off: on, and the tabs again.
        if (TParametresConfiguration* configuration = ABase.ParametresConfiguration();
            configuration && !configuration->FModulesEtCursusActives) {
            configuration->FModulesEtCursusActives = true;
            if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
                (void)moteur->MettreAJour(true, true);
        }
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.MODULESCURSUS.MODULES"));
        if (AReglage)
            r.ReglageVu = test::ManipulerListe<TFicheImpModule>(programme, AReglage);
        r.Impression.Bilan = test::ImprimerListeEnPdf<TFicheImpModule>(programme, dossier.path());
    });
    if (r.Impression.Bilan.Fichiers.size() == 1)
        r.Impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(r.Impression.Bilan.Fichiers.first()));
    test::VerifierImpressionListe(r.Impression, programme, QStringLiteral("Impression des modules"),
                                  AReglage ? QStringLiteral("Modules") : QStringLiteral("Liste des modules"));
    return r;
}

QString Ecole()
{
    return qEnvironmentVariable("ORV_BASE_ECOLE");
}

} // namespace

TEST(ImpressionModulesBaseOuverte, ImprimerLaListeDesModulesEnPdfSurLesDeuxBases)
{
    ASSERT_FALSE(Ecole().isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), Ecole()}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        const TModulesImprimes r = ImprimerModules(source, {});
        // Every module of the base is a line of the list, the test's own with its code.
        for (const QString& n : r.Impression.Noms)
            EXPECT_TRUE(r.Impression.Texte.contains(n)) << n.toStdString() << "\n" << r.Impression.Texte.toStdString();
        EXPECT_TRUE(r.Impression.Texte.contains(QStringLiteral("MIMP"))) << r.Impression.Texte.toStdString();
    }
}

TEST(ImpressionModulesBaseOuverte, LesMatieresChoisiesSontImprimeesALOuvertureSuivante)
{
    ASSERT_FALSE(Ecole().isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    const TModulesImprimes r = ImprimerModules(Ecole(), [](TFicheImpModule& AFiche) {
        test::CliquerCase(*AFiche.RBFiche);
        EXPECT_TRUE(AFiche.RBFiche->Checked());
    });
    EXPECT_TRUE(r.ReglageVu);
    EXPECT_FALSE(r.Impression.Texte.contains(QStringLiteral("Liste des modules"))) << r.Impression.Texte.toStdString();
    // One list for all the modules: its heading names every one of them.
    const QString texte = r.Impression.Texte.simplified();
    for (const QString& n : r.Impression.Noms)
        EXPECT_TRUE(texte.contains(n)) << n.toStdString() << "\n" << texte.toStdString();
    ASSERT_FALSE(r.Matiere.isEmpty()) << "the base has subjects";
    EXPECT_TRUE(texte.contains(r.Matiere)) << r.Matiere.toStdString() << "\n" << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("12h00"))) << texte.toStdString();
}
