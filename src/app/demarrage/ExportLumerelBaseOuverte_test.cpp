// The export to Lumerel on a base the program opened (a copy of the reference base, the guest
// connected): "Vers LUMEREL" writes the 25 files into the folder chosen in its dialog, over the
// weeks chosen there (read back by dbfread); the automatic export, set from its menu command through its dialog towards a folder, it writes
// the 25 files Lumerel reads at the next save (read back by dbfread) and journals one success;
// the hosted command stores the hosting number on the main establishment, and turning the hosted
// export off clears it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/DetailExportListeCoursEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/mondes/listecours/CadreDetailExportProgramme.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/etablissements/Etablissement.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "exchange/lumerel/AffichageDetailExportLumerel.h"
#include "exchange/lumerel/detail/CadreDetailCoursExportLUMEREL.h"
#include "exchange/lumerel/dialogues/FicheExportationAutoLumerel.h"
#include "exchange/lumerel/manuel/FicheExportManuelLumerel.h"
#include "exchange/testing/DbfLuEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <functional>
#include <optional>
#include <type_traits>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Runs a menu command whose dialog (of the automatic export to Lumerel, unless told) AValider
// fills and validates once it is shown.
template <class TFiche = TFicheExportationAutoLumerel>
void ExecuterAvecDialogue(TypeCommandeMenu ACommande, const std::type_identity_t<std::function<void(TFiche&)>>& AValider)
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->FicheMenus(), nullptr);
    QTimer attente;
    bool vu = false;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fiche = dynamic_cast<TFiche*>(w);
            if (fiche && fiche->isVisible() && !vu) {
                vu = true;
                AValider(*fiche);
            }
        }
    });
    attente.start(20);
    QAction item;
    item.setProperty(ProprieteTagItem, 0);
    app->FicheMenus()->Executer(ACommande, &item);
    EXPECT_TRUE(vu) << "the dialog was not shown";
}

QString NumeroHebergement(TBaseXiOV& ABase)
{
    TXiEtablissement* e = ABase.XiEtablissement();
    return e->Get(e->FNumeroEtablissementPrincipal).NumeroHebergement;
}

} // namespace

TEST(ExportLumerelBaseOuverte, VersLumerelWritesTheFilesOfTheChosenWeeksIntoTheChosenFolder)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString dossier = programme.Dossier.filePath(QStringLiteral("manuel"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    TComptesExportLumerel comptes;
    double premiereDate = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        premiereDate = ABase.ParametresTemps()->PremiereDate().Valeur();
        ExecuterAvecDialogue<TFicheExportManuelLumerel>(
            TypeCommandeMenu::CmdExporterVersLumerelClick, [&](TFicheExportManuelLumerel& f) {
                TSXSkinObjetDomaine& panneau = *f.FrameDomaine()->DomaineImp;
                panneau.DonnerDomaine(1).SetDomaine(DomainePlein);
                panneau.SurPostModificationDomaine(panneau, 1);
                comptes = f.Comptes();
                f.SetRepertoire(dossier);
                test::CliquerBouton(*f.BtnValider);
            });
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_GT(comptes.Total, 0u);
    EXPECT_EQ(comptes.Notation + comptes.Ozm + comptes.NonExporte, comptes.Total);
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("OZM_*.dbf")}, QDir::Files);
    EXPECT_EQ(fichiers.size(), 25) << programme.Messages.join(u'\n').toStdString();
    for (const QString& nom : fichiers) {
        QString erreur;
        (void)test::LireAvecDbfread(QDir(dossier).filePath(nom), &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << nom.toStdString() << erreur.toStdString();
    }
    // Over the whole year every course that can go has its rows; the reference base's one course
    // (a sub-course) has neither student nor teacher, so its COURS file holds no row.
    QString erreur;
    const test::TDbfLu cours = test::LireAvecDbfread(QDir(dossier).filePath(QStringLiteral("OZM_COURS.dbf")), &erreur);
    EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    EXPECT_EQ(cours.Enregistrements.empty(), comptes.Notation + comptes.Ozm == 0)
        << "year from " << premiereDate << ", " << comptes.Notation << " + " << comptes.Ozm << " exported";
    EXPECT_FALSE(cours.Champs.empty()) << "the COURS file keeps its fields";
}

TEST(ExportLumerelBaseOuverte, TheFolderExportSetFromItsCommandRunsAtTheNextSave)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString dossier = programme.Dossier.filePath(QStringLiteral("lumerel"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    TParametresExportAutoLumerel reglages;
    QStringList journal;
    QStringList avantEnregistrement;
    bool enregistree = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        test::TTraductionsEssai traductions;
        ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSuccesOperation"), QStringLiteral("Opération réussie")},
                                         {QStringLiteral("SupConstEchecOperation"), QStringLiteral("Échec")}}));
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);

        ExecuterAvecDialogue(TypeCommandeMenu::CmdExporterAutoVersLumerelClick, [&](TFicheExportationAutoLumerel& f) {
            test::CocherCase(*f.CheckBoxActiver, true);
            test::CocherCase(*f.RadioSave, true);
            test::CocherCase(*f.RadioSupprimer, true);
            // The folder, shown but not typed, chosen in the chooser its button opens; the dialog
            // back on top is left open for its "Valider".
            {
                test::TPiloteBoites pilote;
                pilote.DefinirDelaiEchap(20000);
                pilote.PuisBoite<QFileDialog>([&](QFileDialog& AChoix) {
                    if (auto* nom = AChoix.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        test::TaperDansLaZone(*nom, dossier);
                    static_cast<QDialog&>(AChoix).accept();
                });
                pilote.Puis([](QWidget&) {});
                test::CliquerBouton(*f.ParcourirOne);
            }
            EXPECT_EQ(QDir::fromNativeSeparators(f.EditChemin1Etab->text()), dossier + QLatin1Char('/'));
            test::CliquerBouton(*f.BtnValider);
        });
        reglages = ABase.ParametresTaches()->ExportationAutoLumerel();
        avantEnregistrement = QDir(dossier).entryList(QDir::Files);
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        journal = (*enregistreur)->Traces.filter(QStringLiteral("LUMEREL"));
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(reglages.Actif);
    EXPECT_EQ(reglages.Frequence, TypeFrequenceImportExport::FE_Enregistrement);
    EXPECT_EQ(reglages.GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_Suppression);
    EXPECT_EQ(reglages.Repertoire, dossier + QLatin1Char('/'));
    EXPECT_TRUE(avantEnregistrement.isEmpty());
    EXPECT_TRUE(enregistree);
    EXPECT_EQ(journal, QStringList({QStringLiteral("Export automatique LUMEREL : Opération réussie")}))
        << programme.Messages.join(u'\n').toStdString();
    EXPECT_EQ(QDir(dossier).entryList({QStringLiteral("OZM_*.dbf")}, QDir::Files).size(), 25);
    // The base's establishments, teacher and class, as Lumerel reads them.
    for (const char* nom : {"OZM_ETAB.dbf", "OZM_PROFESSEUR.dbf", "OZM_CLASSE.dbf", "OZM_CONSTANTE.dbf"}) {
        QString erreur;
        const test::TDbfLu lu = test::LireAvecDbfread(QDir(dossier).filePath(QLatin1String(nom)), &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << nom << erreur.toStdString();
        EXPECT_FALSE(lu.Enregistrements.empty()) << nom;
    }
}

TEST(ExportLumerelBaseOuverte, TheHostedCommandStoresTheHostingNumberAndClearsItWhenTurnedOff)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString apresActivation, apresDesactivation;
    TParametresExportAutoLumerel reglages;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ExecuterAvecDialogue(TypeCommandeMenu::CmdExportAutoLumerelHebergeClick, [&](TFicheExportationAutoLumerel& f) {
            EXPECT_TRUE(f.ModeHeberge());
            test::CocherCase(*f.CheckBoxActiver, true);
            test::TaperDansLaZone(*f.EdtNumHeberge, QStringLiteral("H2026"));
            test::CliquerBouton(*f.BtnValider);
        });
        apresActivation = NumeroHebergement(ABase);
        reglages = ABase.ParametresTaches()->ExportationAutoLumerel();
        ExecuterAvecDialogue(TypeCommandeMenu::CmdExportAutoLumerelHebergeClick, [&](TFicheExportationAutoLumerel& f) {
            EXPECT_EQ(f.EdtNumHeberge->text(), QStringLiteral("H2026"));
            test::CocherCase(*f.CheckBoxActiver, false);
            test::CliquerBouton(*f.BtnValider);
        });
        apresDesactivation = NumeroHebergement(ABase);
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(apresActivation, QStringLiteral("H2026"));
    EXPECT_TRUE(reglages.Actif);
    EXPECT_TRUE(reglages.Repertoire.isEmpty());
    EXPECT_TRUE(apresDesactivation.isEmpty());
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'\n').toStdString();
}

// The course list's long click on an export status asks the start-up's frame: on the open base
// every course gets one, which shows only when it has rows, and the simulation leaves the base's
// courses as they were. The reference base's one course (a sub-course without student or
// teacher) and its parent have nothing to show.
TEST(ExportLumerelBaseOuverte, TheExportDetailFrameOfEachCourseOfTheOpenBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const std::vector<uint32_t> avant = ABase.XiCours()->NumerosArticles();
        ASSERT_FALSE(avant.empty());
        for (const uint32_t c : avant) {
            SCOPED_TRACE(c);
            bool afficher = true;
            Possede<QWidget> cadre = CreerCadreDetailExportProgramme(ABase, c, afficher);
            ASSERT_TRUE(cadre);
            // The frames carry no meta-object of their own: findChild would take any widget.
            TCadreDetailCoursExportLUMEREL* detail = test::CadreDetailExportDe(*cadre);
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(afficher, detail->Table().NombreLignes() > 0);
            EXPECT_FALSE(afficher);
        }
        EXPECT_EQ(ABase.XiCours()->NumerosArticles(), avant);
    });
    EXPECT_EQ(code, 0);
}
