// "Export e*SA" in the program: the command opens the vIZ dialog offscreen, whose "Exporter..."
// writes one file per displayed week into the folder its settings name, each read back line by
// line with the fourteen columns vIZ reads: on a copy of the reference base, whose one placed
// course has no week, every file is its header; on the base of school size the files list its
// courses. The user's documents folder, where those settings are kept, is one of the test's own.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/demarrage/DocumentsProgrammeEssai.h"
#include "app/demarrage/LangueProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"
#include "exchange/viz/FicheExport_eStarSA.h"
#include "exchange/viz/SemaineVIZ.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/temps/Domaine.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace orv;

namespace {

QStringList Lignes(const QString& AChemin)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    while (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// What the command wrote for weeks 10 to 12 of the base: the files' names (expected and found)
// and their lines.
struct TExportVIZProgramme
{
    bool Vue = false;
    QStringList Attendus;
    QStringList Trouves;
    std::map<QString, QStringList> Lignes;
    QStringList Messages;
    bool BaseOuverte = false;
};

// AFrancais: the program on its own French texts (the days' names are words of the module).
TExportVIZProgramme ExporterDepuisLeMenu(const QString& ASource, bool AFrancais)
{
    TExportVIZProgramme r;
    // The French module is loaded for the whole process: the next tests find the texts they
    // expect only when it is unloaded again.
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    if (!programme.Preparer(ASource))
        return r;
    if (AFrancais) {
        const QString module = qEnvironmentVariable("ORV_DOSSIER_MODULE_FRANCAIS");
        EXPECT_FALSE(module.isEmpty()) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
        TChangementDeLangue::DefinirDossierProgramme(module);
        programme.Environnement.ChargerLangue = [] {
            (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
        };
    }
    test::TDocumentsProgrammeEssai documents(programme.Dossier.path());
    EXPECT_EQ(QDir(TExportSauvegaredeFormat_eStarSA::RepertoireDocuments()).canonicalPath(),
              QDir(documents.Documents).canonicalPath());
    const QString sortie = programme.Dossier.filePath(QStringLiteral("vIZ"));
    QDir().mkpath(sortie);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine semaines;
        semaines.AjouterIntervalle(10, 12);
        parametres->SetDomaineAffichage(semaines);
        for (uint32_t s = 10; s <= 12; ++s)
            r.Attendus << NomFichierSemaineVIZ(ABase, s);
        {
            // The settings the user left: the folder of the files and every class.
            TContexteTypesOV contexte;
            contexte.Base = &ABase;
            Possede<TViewExportBase_eStarSA> vueBase = Creer<TViewExportBase_eStarSA>(contexte);
            vueBase->SetTableActive(0);
            TViewExportCibleOV vueCible;
            ASSERT_TRUE(TExportSauvegaredeFormat_eStarSA(documents.Documents)
                            .EnregistrerLesParametresDexport(*vueBase, vueCible, sortie + QLatin1Char('/'),
                                                             TypeChoixDonneesImp::impTout));
        }
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            QPointer<TFicheExport_eStarSA> fiche = dynamic_cast<TFicheExport_eStarSA*>(&ABoite);
            r.Vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            EXPECT_TRUE(fiche->BtnExporter->isEnabled()) << "the base has classes and weeks are displayed";
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->BtnExporter); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExporteStarSAClick);
    });
    test::ReinitialiserLangueProgrammeEssai();
    r.BaseOuverte = programme.BaseOuverte;
    r.Messages = programme.Messages;
    r.Attendus.sort();
    r.Trouves = QDir(sortie).entryList(QDir::Files, QDir::Name);
    for (const QString& nom : r.Trouves)
        r.Lignes[nom] = Lignes(QDir(sortie).filePath(nom));
    return r;
}

const QString KEntete = QStringLiteral(
    "NUMERO\tDUREE\tFREQUENCE\tENSEIGNANT\tCODEMAT\tMATIERE\tCLASSE\tSALLE\tDISCIPLINE\tALTERNANCE\tMODALITE\tPONDERATION\tJOUR\tHEURE");

// The course lines of the files, each checked as vIZ reads it.
qsizetype VerifierLignes(const TExportVIZProgramme& AExport)
{
    const QStringList jours{QStringLiteral("lundi"), QStringLiteral("mardi"),    QStringLiteral("mercredi"),
                            QStringLiteral("jeudi"), QStringLiteral("vendredi"), QStringLiteral("samedi"),
                            QStringLiteral("dimanche")};
    qsizetype cours = 0;
    for (const auto& [nom, lignes] : AExport.Lignes) {
        EXPECT_FALSE(lignes.isEmpty()) << nom.toStdString();
        if (lignes.isEmpty())
            continue;
        EXPECT_EQ(lignes[0], KEntete) << nom.toStdString();
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QStringList colonnes = lignes[i].split(u'\t');
            EXPECT_EQ(colonnes.size(), 14) << nom.toStdString() << ": " << lignes[i].toStdString();
            EXPECT_EQ(colonnes.value(0), QString::number(i)) << nom.toStdString();
            EXPECT_EQ(colonnes.value(2), QStringLiteral("H"));
            EXPECT_FALSE(colonnes.value(6).isEmpty()) << "every course names its classes: " << lignes[i].toStdString();
            EXPECT_TRUE(jours.contains(colonnes.value(12))) << "the day: " << lignes[i].toStdString();
            EXPECT_FALSE(colonnes.value(13).isEmpty() || colonnes.value(13).contains(u' ')) << lignes[i].toStdString();
        }
        cours += lignes.size() - 1;
    }
    return cours;
}

} // namespace

TEST(ExportVIZBaseOuverte, SurLaBaseDeReferenceUnFichierDEnteteParSemaine)
{
    const TExportVIZProgramme e = ExporterDepuisLeMenu(QString(), false);
    ASSERT_TRUE(e.BaseOuverte) << e.Messages.join(u'|').toStdString();
    EXPECT_TRUE(e.Vue) << "the command opens the vIZ dialog";
    EXPECT_TRUE(e.Messages.isEmpty()) << e.Messages.join(u'|').toStdString();
    EXPECT_EQ(e.Trouves, e.Attendus);
    EXPECT_EQ(VerifierLignes(e), 0) << "its one placed course has no week";
}

TEST(ExportVIZBaseOuverte, SurLaBaseDeTailleEcoleLesCoursDesSemaines)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    const TExportVIZProgramme e = ExporterDepuisLeMenu(source, true);
    ASSERT_TRUE(e.BaseOuverte) << e.Messages.join(u'|').toStdString();
    EXPECT_TRUE(e.Vue);
    EXPECT_TRUE(e.Messages.isEmpty()) << e.Messages.join(u'|').toStdString();
    EXPECT_EQ(e.Trouves, e.Attendus);
    EXPECT_GT(VerifierLignes(e), 0) << "the school's classes have placed courses in weeks 10 to 12";
}
