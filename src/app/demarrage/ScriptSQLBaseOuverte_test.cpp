// The automatic SQL export on a base the program opened (a copy of the reference base, the guest
// connected): the main menu's "Exporter automatiquement vers SQL ..." opens its dialog, the
// settings validated there (on, at each save, MySQL, a folder of the test) reach the base's tasks
// block; saving the base then writes "_OV_SQL.sql" in that folder and the journal holds the
// success; closing it writes nothing more.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "platform/system/MagasinReglages.h"
#include "services/referentiel/InterfacesParametres.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "exchange/scriptsql/FicheExportAutoSQL.h"
#include "runtime/testing/JournauxEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>
#include <QTest>

using namespace orv;

namespace {

TFicheExportAutoSQL* DialogueOuvert()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheExportAutoSQL*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

// The user's settings (where the confirmed places are kept) in a folder of the test's own.
struct TReglagesEssai
{
    QTemporaryDir Dossier;
    TReglagesEssai() { TMagasinReglages::DefinirRacines(Dossier.filePath("machine"), Dossier.filePath("user")); }
    ~TReglagesEssai() { TMagasinReglages::DefinirRacines(QString(), QString()); }
};

TEST(ScriptSQLBaseOuverte, LesReglagesDuDialogueEcriventLeScriptALEnregistrement)
{
    TReglagesEssai reglages;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString dossier = programme.Dossier.filePath(QStringLiteral("sql"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString script = QDir(dossier).filePath(QStringLiteral("_OV_SQL.sql"));
    bool dialogueVu = false, enregistree = false, fermee = false;
    QString dialogueAvant;
    TParametresExportAutoSQL stockes;
    QStringList apresEnregistrement, apresFermeture;
    QByteArray ecrit;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = programme.Application->FicheMenus();
        ASSERT_NE(menus, nullptr);
        // The program's journals step aside for the recorder while the base is saved and closed.
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);
        test::TJournauxInstallesEssai& journaux = *enregistreur;

        // The user turns the export on, at each save, in MySQL, towards the test's folder.
        QTimer saisie;
        saisie.setInterval(10);
        QObject::connect(&saisie, &QTimer::timeout, [&] {
            TFicheExportAutoSQL* f = DialogueOuvert();
            if (!f)
                return;
            saisie.stop();
            dialogueVu = true;
            dialogueAvant = f->EditChemin1Etab->text();
            test::CliquerCase(*f->CheckBoxActiver);
            test::CliquerCase(*f->RadioSave);
            test::ChoisirDansLaListe(*f->CBFormat, 1);
            f->ChoisirFichier = [&](QString& AChemin) {
                AChemin = script;
                return true;
            };
            test::CliquerBouton(*f->ParcourirOne);
            test::CliquerBouton(*f->BtnValider);
            if (f->isVisible())
                test::CliquerBouton(*f->BtnFermer);
        });
        saisie.start();
        menus->Executer(TypeCommandeMenu::CmdExportAutoSQLClick);
        saisie.stop();
        stockes = ABase.ParametresTaches()->ExportAutoSQL();

        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        apresEnregistrement = journaux->Traces.filter(QStringLiteral("SQL"));
        QFile f(script);
        if (f.open(QIODevice::ReadOnly))
            ecrit = f.readAll();
        f.close();
        QFile::remove(script);
        fermee = FermerBaseAvecConfirmation(true);
        apresFermeture = journaux->Traces.filter(QStringLiteral("SQL"));
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(dialogueVu);
    // A base whose settings name no folder shows the folder of its own file.
    EXPECT_EQ(QDir::fromNativeSeparators(dialogueAvant), QDir(programme.Dossier.path()).filePath(QStringLiteral("_OV_SQL.sql")));
    EXPECT_TRUE(stockes.Actif);
    EXPECT_EQ(stockes.Frequence, TypeFrequenceImportExport::FE_Enregistrement);
    EXPECT_EQ(stockes.Format, TypeFormatSpecifiqueSQL::FSSQL_MySQL);
    EXPECT_EQ(stockes.Repertoire, dossier + QLatin1Char('/'));
    EXPECT_EQ(stockes.NomFichier, QStringLiteral("_OV_SQL.sql"));

    EXPECT_TRUE(enregistree);
    EXPECT_TRUE(ecrit.startsWith("\xEF\xBB\xBF/* Version : ORVANEL"));
    EXPECT_TRUE(ecrit.contains("/* Script  : MySQL */"));
    EXPECT_TRUE(ecrit.contains("CREATE TABLE IF NOT EXISTS ORV_COURS ("));
    EXPECT_TRUE(ecrit.contains("INSERT INTO ORV_COURS ("));
    EXPECT_EQ(apresEnregistrement, QStringList({QStringLiteral("Export automatique SQL : Opération réussie")}));
    // Set for the save, the export does nothing at the closing.
    EXPECT_TRUE(fermee);
    EXPECT_EQ(apresFermeture, apresEnregistrement);
    EXPECT_FALSE(QFile::exists(script));
}

// A base received from elsewhere whose automatic SQL export names a folder holding the user's
// ".bashrc", and that name: saving it leaves the file as it was and the journal says why; the
// base's own name for the script in that folder is not written either until the user validates
// the export's settings in their dialog on this machine; then the script is written there.
TEST(ScriptSQLBaseOuverte, UneBaseVenueDAilleursNEcritSonScriptQuApresLaConfirmation)
{
    TReglagesEssai reglages;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString dossier = programme.Dossier.filePath(QStringLiteral("maison"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString profil = QDir(dossier).filePath(QStringLiteral(".bashrc"));
    const QByteArray contenu = "alias ls='ls --color'\n";
    {
        QFile f(profil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    const QString script = QDir(dossier).filePath(QStringLiteral("_OV_SQL.sql"));
    QStringList traces;
    bool ecritAvant = true, ecritApres = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);
        test::TJournauxInstallesEssai& journaux = *enregistreur;
        const IPtr<IServiceParametresTaches> taches = DonnerServiceOV<IServiceParametresTaches>(ABase.ListeProxies());
        ASSERT_TRUE(taches);
        // The settings as the base brought them, written by nobody on this machine.
        for (const QString& nom : {QStringLiteral(".bashrc"), QStringLiteral("_OV_SQL.sql")}) {
            taches->ModifierParametresExportAutoSQL(dossier + QLatin1Char('/'), true, TypeFrequenceImportExport::FE_Enregistrement,
                                                    TDateTime(), 0, TypeFormatSpecifiqueSQL::FSSQL_MySQL, nom);
            ASSERT_TRUE(CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante());
        }
        traces = journaux->Traces.filter(QStringLiteral("SQL"));
        ecritAvant = QFile::exists(script);

        // The user validates the export's settings in its dialog, as they stand.
        QTimer saisie;
        saisie.setInterval(10);
        QObject::connect(&saisie, &QTimer::timeout, [&] {
            TFicheExportAutoSQL* f = DialogueOuvert();
            if (!f)
                return;
            saisie.stop();
            QTest::mouseClick(f->BtnValider, Qt::LeftButton, {}, f->BtnValider->rect().center());
            if (f->isVisible())
                test::CliquerBouton(*f->BtnFermer);
        });
        saisie.start();
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExportAutoSQLClick);
        saisie.stop();
        ASSERT_TRUE(CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante());
        ecritApres = QFile::exists(script);
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    QFile f(profil);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), contenu);
    ASSERT_EQ(traces.size(), 2) << traces.join(u'|').toStdString();
    EXPECT_TRUE(traces[0].contains(QStringLiteral(".bashrc"))) << traces[0].toStdString();
    EXPECT_TRUE(traces[1].contains(QStringLiteral("n'a pas été confirmé sur ce poste"))) << traces[1].toStdString();
    EXPECT_FALSE(ecritAvant);
    EXPECT_TRUE(ecritApres);
}
