// The scheduled text exports and imports on a base the program opened (a copy of the reference
// base): the course export set for each save writes its file into its folder when the base is
// saved; a teachers' file dropped in the import slot's folder, with its format beside it, is
// imported at the closing and renamed "…_traite_le_…"; the journal tells both. The settings
// set through the dialogs of "Export automatique des cours" and "Import automatique des
// enseignants" are stored in the base, shown again when the dialog reopens, and run: at the
// save, and at once by "Exporter maintenant" / "Importer maintenant".

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/AssociationParMenuEssai.h"

#include "timetable/parametres/LieuxConfirmes.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "exchange/auto/ExportsTexteAutomatiques.h"
#include "exchange/auto/ImportsTexteAutomatiques.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/JournauxEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include "controls/testing/ClicsEssai.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A recorder in place of the program's journals while it lives, the program's own put back after:
// the runs that went through are read from it.
class TJournauxRemplaces
{
public:
    // FProgramme is set in the initialiser list, before the body withdraws the registration, so
    // the program's journals stay referenced while they are out of the dictionary.
    TJournauxRemplaces() : FProgramme(DonnerExtension<IJournauxEvenements>())
    {
        // The identifier is freed before the recorder is built, so the program's journals and the
        // recorder are not registered together.
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        FEnregistreur.emplace();
    }
    TJournauxRemplaces(const TJournauxRemplaces&) = delete;
    TJournauxRemplaces& operator=(const TJournauxRemplaces&) = delete;
    // The reverse of the constructor: the recorder goes first, then the program's journals return
    // under the same identifier. When none were registered at construction, nothing is put back.
    ~TJournauxRemplaces()
    {
        FEnregistreur.reset();
        if (FProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(FProgramme.get()));
    }
    // Keeps the traces that contain the success text, whatever surrounds it. The list covers
    // everything since construction and is not emptied by reading, so a second call returns the
    // earlier lines again, followed by the newer ones.
    QStringList Reussites() const { return (*FEnregistreur)->Traces.filter(QStringLiteral("Opération réussie")); }

private:
    // Null when the program had no journals registered.
    IPtr<IJournauxEvenements> FProgramme;
    // Optional so that its lifetime can be narrower than the object's: built after the withdrawal
    // in the constructor, destroyed by hand before the restoration in the destructor.
    std::optional<test::TJournauxInstallesEssai> FEnregistreur;
};

// Fixture for the three scenarios below. It redirects the settings store to a temporary folder and
// gives them the helpers that write an import format, find a field by name and run a menu command.
class ExportsPlanifiesBaseOuverte : public ::testing::Test
{
protected:
    // Both settings roots point into the temporary folder, so what the program stores there during
    // a test stays out of the user's real settings.
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The teachers' format beside the file: its three columns paired with the teacher's name,
    // first name and subject, ";" between the values.
    static bool EcrireFormatEnseignants(TBaseXiOV& ABase, const QString& AFichier)
    {
        Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(TContexteTypesOV::DepuisBase(ABase, false, false), true);
        // The teachers' table has to be made current first: the import object and the field list
        // read below are both taken from the view after this choice.
        if (!vue->SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique::tiaEnseignant))
            return false;
        auto* import = dynamic_cast<TImport*>(vue->GetTable());
        if (!import)
            return false;
        // Finds a field by its full path or by the last part of it after "~". The "~" is part of
        // the comparison because PRENOM and MAT_NOM both end with NOM: a bare suffix test could
        // return either of them for the name. The first match in position order wins, and null
        // means that no field matched.
        const auto champ = [&](const QString& ANom) -> TChampImportExport* {
            const TViewImportExportTable& table = *vue->ViewTable();
            for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
                const QString chemin = table.GetNomChampParPosition(i);
                if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                    return import->GetChampParPath(chemin);
            }
            return nullptr;
        };
        // The columns are named by their number as text, starting at "1". The menu helper used in
        // the import dialog test counts the same columns from 0.
        TCorrespondanceImport correspondance(true);
        correspondance.Associer(QStringLiteral("1"), champ(QStringLiteral("NOM")));
        correspondance.Associer(QStringLiteral("2"), champ(QStringLiteral("PRENOM")));
        correspondance.Associer(QStringLiteral("3"), champ(QStringLiteral("MAT_NOM")));
        TViewImportSimulationOV simul(TypeSourceImport::tsiTexteAvecSeparateur);
        simul.ViewSourceTxt()->SetSeparateur(u';');
        TImportExportSauvegardeFormat format;
        // The format goes into the folder of the data file under the fixed name
        // KNomFormatImportAuto, whatever the data file is called. The result tells whether it was
        // written.
        return format.EcrireLesParametresDImport(QFileInfo(AFichier).dir().filePath(QString::fromLatin1(KNomFormatImportAuto)),
                                                 vue.get(), &correspondance, &simul);
    }

    // The position of the import dialog's field of that reference name; -1 for none.
    static int32_t ChampImportPlanifie(const TFicheNewImport& AFiche, const QString& ANom)
    {
        // Same matching rule as the lookup in EcrireFormatEnseignants, but the position is
        // returned rather than the field, since the pairing by menu takes a position.
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // The menu command of that name run on the program's main menus.
    static void CommandePlanifiee(TypeCommandeMenu ACommande, const char16_t* AItem)
    {
        // The assertion leaves only this helper when the running application is of another type;
        // the calling test goes on and fails on its own checks.
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        app->FicheMenus()->Executer(ACommande, app->FicheMenus()->Item(AItem));
    }

    // Declared in the fixture so that the folder outlives the test body and is removed with the
    // fixture, after TearDown has moved the settings roots away from it.
    QTemporaryDir FReglages;
};

} // namespace

// Runs both scheduled exchanges without any dialog: the settings are written straight into the
// base, then one save and one closing are expected to trigger exactly one run each.
TEST_F(ExportsPlanifiesBaseOuverte, LExportALEnregistrementEtLImportALaFermeture)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString sorties = programme.Dossier.filePath(QStringLiteral("exports"));
    const QString depot = programme.Dossier.filePath(QStringLiteral("depot"));
    ASSERT_TRUE(QDir().mkpath(sorties));
    ASSERT_TRUE(QDir().mkpath(depot));
    const QString exporte = QDir(sorties).filePath(QStringLiteral("EXPAUTO_CRS.txt"));
    const QString enseignants = QDir(depot).filePath(QStringLiteral("enseignants.txt"));
    {
        QFile f(enseignants);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A title line, then a single teacher. The column order has to match the pairing made in
        // EcrireFormatEnseignants: 1 name, 2 first name, 3 subject.
        f.write("Nom;Prenom;Matiere\r\nZephyrin;Anne;Zoologie\r\n");
    }
    // Each flag starts at the value that fails its check, which is why ecritAvantEnregistrement
    // alone starts at true. If the callback stops early or never runs, the test cannot pass by
    // default.
    bool format = false, enregistree = false, fermee = false, ecritAvantEnregistrement = true;
    // Compared below with 14 bytes: 2 for the byte-order mark and 2 for each of the 6 letters of
    // NUMERO. The length is given explicitly there because the text holds zero bytes, at which a
    // plain C string would end.
    QByteArray ecrit;
    QStringList apresEnregistrement, apresFermeture;
    // The callback works on the open base and copies what it sees into the locals above; most
    // checks are made once Executer has returned, on those copies and on the files left in the
    // folders.
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Lives until the end of the callback, so it covers the save and the closing, and the
        // program's own journals are back before Executer carries on.
        TJournauxRemplaces journaux;

        TParametresExportAutoASCII e;
        e.Actif = true;
        e.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
        // The folder is stored with its final "/", the same shape as the one the export dialog
        // stores in the next test.
        e.Repertoire = sorties + u'/';
        e.NomFichier = QStringLiteral("EXPAUTO_CRS");
        e.Extension = QStringLiteral(".txt");
        ABase.ParametresTaches()->SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), e);
        TParametresImportAutoASCII i;
        i.Actif = true;
        i.Frequence = TypeFrequenceImportExport::FE_Fermeture;
        // For an import, Repertoire holds the full path of the file to read, not that of its
        // folder as for an export.
        i.Repertoire = enseignants;
        ABase.ParametresTaches()->SetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaEnseignant), i);
        format = EcrireFormatEnseignants(ABase, enseignants);
        // Set in the base, the places run only once the user confirmed them on this machine (the
        // dialogs confirm what they validate).
        ASSERT_TRUE(ConfirmerLieuPourBase(ANet.GetNomBase(), sorties, QStringLiteral("EXPAUTO_CRS.txt")));
        // The import place is confirmed as folder plus file name, although the setting holds them
        // as one path. An assertion failing here leaves the callback only, and the flags above
        // then make the test fail.
        ASSERT_TRUE(ConfirmerLieuPourBase(ANet.GetNomBase(), depot, QStringLiteral("enseignants.txt")));
        // Taken after the settings are in place and before the save, so the file found later can
        // only be credited to the save, not to the act of setting the export.
        ecritAvantEnregistrement = QFile::exists(exporte);

        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        // Read before the closing, so that this copy holds the export's line alone.
        apresEnregistrement = journaux.Reussites();
        QFile f(exporte);
        // When the file is missing, ecrit stays empty and the check on its first bytes reports the
        // failure.
        if (f.open(QIODevice::ReadOnly))
            ecrit = f.readAll();
        // The scheduled import runs inside this call. It is the last use made of the base: what
        // follows reads only the recorder.
        fermee = FermerBaseAvecConfirmation(true);
        // The recorder accumulates, so this list holds the export's line followed by the import's:
        // two entries, not one.
        apresFermeture = journaux.Reussites();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    // Checked before the rest because the import has no column pairing to work with if the format
    // was not written.
    ASSERT_TRUE(format);
    EXPECT_FALSE(ecritAvantEnregistrement);
    EXPECT_TRUE(enregistree);
    // The course kind's file: its byte-order mark, then the header of every field.
    EXPECT_TRUE(ecrit.startsWith(QByteArray("\xFF\xFEN\0U\0M\0E\0R\0O\0", 14))) << ecrit.left(40).toHex().toStdString();
    // Stops the test on a wrong count, so that at(0) below is never read from an empty list.
    ASSERT_EQ(apresEnregistrement.size(), 1) << apresEnregistrement.join(u'|').toStdString();
    EXPECT_TRUE(apresEnregistrement.at(0).startsWith(QStringLiteral("Export automatique : ")));

    EXPECT_TRUE(fermee);
    EXPECT_FALSE(QFile::exists(enseignants));
    // The mark is inserted between the base name and the extension, so enseignants.txt becomes
    // enseignants_traite_le__ plus a variable part plus .txt. The wildcard stands for that
    // variable part.
    const QStringList renommes = QDir(depot).entryList({QStringLiteral("enseignants_traite_le__*.txt")}, QDir::Files);
    EXPECT_EQ(renommes.size(), 1) << QDir(depot).entryList().join(u',').toStdString();
    // Entry 0 is the export already seen at the save; entry 1 must be the import of the closing.
    ASSERT_EQ(apresFermeture.size(), 2) << apresFermeture.join(u'|').toStdString();
    EXPECT_TRUE(apresFermeture.at(1).startsWith(QStringLiteral("Import automatique : ")));
    if (!renommes.isEmpty()) {
        // The journal names the file by its path after the renaming, which is where it can still
        // be found.
        EXPECT_TRUE(apresFermeture.at(1).endsWith(QDir(depot).filePath(renommes.at(0))));
    }
}

// "Export automatique des cours": the folder chosen, the automation set at each save, a name
// typed with "/" and the format saved beside the files; the settings are in the base, the save
// writes the file, the dialog reopened shows them and "Exporter maintenant" writes it again.
TEST_F(ExportsPlanifiesBaseOuverte, LeDialogueDExportAutomatiqueRegleEtLanceLExportDesCours)
{
    // Three phases share this one program: the dialog is filled in and validated, the base is
    // saved, then the dialog is opened again and its immediate run is used.
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString sorties = programme.Dossier.filePath(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(sorties));
    const QString exporte = QDir(sorties).filePath(QStringLiteral("coursauto.txt"));
    // The same path is given to the file chooser when the format is saved, and checked for
    // existence at the end.
    const QString format = QDir(sorties).filePath(QString::fromLatin1(KNomFormatExportAuto));
    QString genre, reouvert, nomReouvert;
    bool valide = false, ecritAvant = true, ecritALEnregistrement = false, ecritMaintenant = false, lance = false;
    bool actifReouvert = false, saveReouvert = false;
    TParametresExportAutoASCII stocke;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        {
            // The steps are queued in the order in which the boxes will appear, before the command
            // that opens the first one. The inner block ends this pilot before the second dialog
            // gets its own.
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.PuisBoite<TFicheNewExport>([&](TFicheNewExport& AFiche) {
                genre = AFiche.ViewBase().GetNomRefTableCourante();
                // This click opens the folder chooser answered by the next queued step; the dialog
                // is then taken up again by the step after it.
                test::CliquerBouton(*AFiche.PanelAuto->ParcourirChemin);
            });
            pilote.PuisChoisirFichier(sorties);
            pilote.PuisBoite<TFicheNewExport>([&](TFicheNewExport& AFiche) {
                // A click toggles the box, so it is made only when the box is clear; clicking a
                // box already ticked would switch the automation off.
                if (!AFiche.PanelAuto->CheckBoxActiver->Checked())
                    test::CliquerCase(*AFiche.PanelAuto->CheckBoxActiver);
                EXPECT_TRUE(AFiche.PanelAuto->CheckBoxActiver->Checked());
                test::CliquerCase(*AFiche.PanelAuto->RadioSave);
                EXPECT_TRUE(AFiche.PanelAuto->RadioSave->Checked());
                // "/" typed is dropped at once: the field shows the name made valid.
                TSXbsSkinEdit& nom = *AFiche.PanelAuto->EditNomFichierExport;
                // The keys are typed only if the field could be clicked and made ready for
                // retyping. Otherwise nothing is typed, and the comparison below fails on the old
                // text.
                if (test::CliquerPourRetaper(nom, nom))
                    test::TaperLesTouches(nom, QStringLiteral("cours/auto"));
                EXPECT_EQ(nom.text(), QStringLiteral("coursauto"));
                test::CliquerBouton(*AFiche.BtnExporter);
                // Read once the click has returned: a dialog that refused the settings would still
                // be visible, and valide would stay false.
                valide = !AFiche.isVisible();
            });
            pilote.PuisChoisirFichier(format);
            CommandePlanifiee(TypeCommandeMenu::CmdExportASCIIAutoClick, u"CmdExportASCIIAuto");
        }
        // Read from the base rather than from the dialog, which shows that validating really
        // stored the settings.
        stocke = ABase.ParametresTaches()->GetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours));
        // Expected to be false: validating the dialog stores the settings but does not run the
        // export.
        ecritAvant = QFile::exists(exporte);
        (void)CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        ecritALEnregistrement = QFile::exists(exporte);
        // The file written by the save is removed, so that its presence later proves the run
        // started from the dialog.
        QFile::remove(exporte);
        // Installed only now, after the save, so the line of the save's export is not recorded and
        // the immediate run must give exactly one success.
        TJournauxRemplaces journaux;
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisBoite<TFicheNewExport>([&](TFicheNewExport& AFiche) {
            reouvert = AFiche.PanelAuto->EditChemin->text();
            nomReouvert = AFiche.PanelAuto->EditNomFichierExport->text();
            actifReouvert = AFiche.PanelAuto->CheckBoxActiver->Checked();
            saveReouvert = AFiche.PanelAuto->RadioSave->Checked();
            test::CliquerBouton(*AFiche.PanelAuto->ButtonTester);
            // Looked at while the dialog is still open, straight after the click: the run has to
            // be finished and recorded when the click returns.
            lance = journaux.Reussites().size() == 1;
            ecritMaintenant = QFile::exists(exporte);
            test::CliquerBouton(*AFiche.ButtonFermer);
        });
        CommandePlanifiee(TypeCommandeMenu::CmdExportASCIIAutoClick, u"CmdExportASCIIAuto");
    });
    const std::string messages = programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(genre, QStringLiteral("Cours"));
    EXPECT_TRUE(valide) << messages;
    EXPECT_TRUE(QFile::exists(format));
    EXPECT_TRUE(stocke.Actif);
    EXPECT_EQ(stocke.Frequence, TypeFrequenceImportExport::FE_Enregistrement);
    // cleanPath removes a final "/", so this compares the folders whatever their ending; the
    // separator itself is checked on the next line.
    EXPECT_EQ(QDir::cleanPath(stocke.Repertoire), QDir::cleanPath(sorties));
    EXPECT_TRUE(stocke.Repertoire.endsWith(u'/'));
    // Name and extension are stored apart: "coursauto" and ".txt" together give the coursauto.txt
    // looked for in the folder.
    EXPECT_EQ(stocke.NomFichier, QStringLiteral("coursauto"));
    EXPECT_EQ(stocke.Extension, QStringLiteral(".txt"));
    EXPECT_FALSE(ecritAvant);
    EXPECT_TRUE(ecritALEnregistrement);
    // Compared without cleaning, so the reopened dialog must show the stored text exactly, final
    // "/" included.
    EXPECT_EQ(reouvert, stocke.Repertoire);
    EXPECT_EQ(nomReouvert, QStringLiteral("coursauto"));
    EXPECT_TRUE(actifReouvert);
    EXPECT_TRUE(saveReouvert);
    EXPECT_TRUE(lance);
    EXPECT_TRUE(ecritMaintenant);
}

// "Import automatique des enseignants": the file chosen, its columns paired, the automation set
// at each closing and the format saved beside it; reopened, the dialog shows the file and
// "Importer maintenant" imports it (the teacher created) and renames it.
TEST_F(ExportsPlanifiesBaseOuverte, LeDialogueDImportAutomatiqueRegleEtLanceLImportDesEnseignants)
{
    // Same course as the export test, with two differences: the file's columns have to be paired
    // in the dialog, and the run is started by hand although the setting says at the closing.
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString depot = programme.Dossier.filePath(QStringLiteral("depot"));
    ASSERT_TRUE(QDir().mkpath(depot));
    const QString enseignants = QDir(depot).filePath(QStringLiteral("enseignants.txt"));
    {
        QFile f(enseignants);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Nom;Prenom;Matiere\r\nZephyrin;Anne;Zoologie\r\n");
    }
    QString genre, reouvert;
    bool valide = false, importe = false, actifReouvert = false;
    TParametresImportAutoASCII stocke;
    // Turned true only by a teacher found in the base itself, independently of what the journal
    // says.
    bool creee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        {
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.PuisBoite<TFicheNewImport>([&](TFicheNewImport& AFiche) {
                genre = AFiche.ViewBase().GetNomRefTableCourante();
                test::CliquerBouton(*AFiche.PanelAuto->ParcourirChemin);
            });
            // The chooser is answered with the file itself, where the export dialog was given a
            // folder.
            pilote.PuisChoisirFichier(enseignants);
            pilote.PuisBoite<TFicheNewImport>([&](TFicheNewImport& AFiche) {
                // The separator is chosen before the pairing: the line "Nom;Prenom;Matiere" makes
                // three columns only when it is cut at ";", and the pairing below needs columns 0,
                // 1 and 2.
                test::CliquerCase(*AFiche.SelPointVirgule);
                EXPECT_TRUE(AFiche.SelPointVirgule->Checked());
                if (!AFiche.CBChampsPremiereLigne->Checked())
                    test::CliquerCase(*AFiche.CBChampsPremiereLigne);
                EXPECT_TRUE(AFiche.CBChampsPremiereLigne->Checked());
                TFrameImportSelectionChamps& frame = AFiche.FrameChoixChamps();
                // Columns are counted from 0 here. A field name that is not found gives position
                // -1, which is handed to the menu helper as it is, and the expectation covers the
                // result.
                EXPECT_TRUE(test::AssocierParLeMenu(frame, 0, ChampImportPlanifie(AFiche, QStringLiteral("NOM"))));
                EXPECT_TRUE(test::AssocierParLeMenu(frame, 1, ChampImportPlanifie(AFiche, QStringLiteral("PRENOM"))));
                EXPECT_TRUE(test::AssocierParLeMenu(frame, 2, ChampImportPlanifie(AFiche, QStringLiteral("MAT_NOM"))));
                if (!AFiche.PanelAuto->CheckBoxActiver->Checked())
                    test::CliquerCase(*AFiche.PanelAuto->CheckBoxActiver);
                EXPECT_TRUE(AFiche.PanelAuto->CheckBoxActiver->Checked());
                // The closing is chosen so that the import has no reason to run before the dialog
                // is opened again.
                test::CliquerCase(*AFiche.PanelAuto->RadioFermeture);
                EXPECT_TRUE(AFiche.PanelAuto->RadioFermeture->Checked());
                test::CliquerBouton(*AFiche.BtnImporter);
                valide = !AFiche.isVisible();
            });
            // The format is saved in the same folder as the file, under the fixed name also used
            // by EcrireFormatEnseignants.
            pilote.PuisChoisirFichier(QDir(depot).filePath(QString::fromLatin1(KNomFormatImportAuto)));
            CommandePlanifiee(TypeCommandeMenu::CmdImportASCIIAutoClick, u"CmdImportASCIIAuto");
        }
        // Taken before the immediate run, so it shows what validating alone has stored.
        stocke = ABase.ParametresTaches()->GetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaEnseignant));
        TJournauxRemplaces journaux;
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisBoite<TFicheNewImport>([&](TFicheNewImport& AFiche) {
            reouvert = AFiche.PanelAuto->EditChemin->text();
            actifReouvert = AFiche.PanelAuto->CheckBoxActiver->Checked();
            test::CliquerBouton(*AFiche.PanelAuto->ButtonTester);
            // One success exactly, and counted before the dialog is closed: the run belongs to the
            // button, not to the closing of the base.
            importe = journaux.Reussites().size() == 1;
            test::CliquerBouton(*AFiche.BtnFermer);
        });
        CommandePlanifiee(TypeCommandeMenu::CmdImportASCIIAutoClick, u"CmdImportASCIIAuto");
        // Goes through the resources after the dialog has closed. Kind, name and first name must
        // all match on one article, so another kind of resource with the same name does not count.
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            const TypeRessource r = ABase.XiRessource()->Get(n);
            creee = creee || (r.Genre == TypeGenreRessource::Professeur && r.Nom == u"Zephyrin" && r.Prenom == u"Anne");
        }
    });
    const std::string messages = programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(genre, QStringLiteral("Enseignant"));
    EXPECT_TRUE(valide) << messages;
    EXPECT_TRUE(stocke.Actif);
    EXPECT_EQ(stocke.Frequence, TypeFrequenceImportExport::FE_Fermeture);
    // The stored path is the file's, as in the first test, and is cleaned on both sides before the
    // comparison.
    EXPECT_EQ(QDir::cleanPath(stocke.Repertoire), QDir::cleanPath(enseignants));
    EXPECT_TRUE(stocke.NomFormat.isEmpty()) << stocke.NomFormat.toStdString();
    EXPECT_EQ(reouvert, stocke.Repertoire);
    EXPECT_TRUE(actifReouvert);
    EXPECT_TRUE(importe) << messages;
    EXPECT_TRUE(creee) << messages;
    EXPECT_FALSE(QFile::exists(enseignants));
    // Looked for after Executer has returned: one renamed file in all, so the file was handled
    // once over the whole life of the program.
    EXPECT_EQ(QDir(depot).entryList({QStringLiteral("enseignants_traite_le__*.txt")}, QDir::Files).size(), 1)
        << QDir(depot).entryList().join(u',').toStdString();
}
