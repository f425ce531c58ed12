// The SQL import in the program, on a copy of the reference base: "Import SQL" opens the dialog
// over the open base's kinds and imports the teachers of an SQLite file of a temporary folder.
// The users list's text import asks the file, then imports a user from a three-line file.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/administration/Actualisable.h"
#include "app/administration/ImportsUtilisateurs.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "exchange/dialogues/utilisateurs/FicheImportAsciiUtilisateurOV.h"
#include "exchange/genres/utilisateurs/ViewImportBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/sql/FicheImportSQLOV.h"
#include "exchange/sql/SourceImportSQL.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Fixture shared by the two import tests: it prepares a small SQLite file and private settings,
// and offers lookups that turn names into positions or record numbers. GoogleTest builds a new
// fixture for each test, so both folders and the database start fresh every time. A fatal
// assertion in SetUp keeps the test body from running.
class ImportSQLBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings roots are process-wide, so they are moved before the program starts and
        // given up again in TearDown.
        TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user"));
        FFichier = FDossier.filePath(QStringLiteral("profs.db"));
        const QString nom = QStringLiteral("essai_import_sql_programme");
        {
            // The connection handle and the queries live in this inner block because Qt wants none
            // of them left when removeDatabase runs; otherwise it warns that the connection is
            // still in use.
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            base.setDatabaseName(FFichier);
            ASSERT_TRUE(base.open());
            for (const char* i : {"CREATE TABLE profs (nom VARCHAR(40), prenom VARCHAR(40))",
                                  "INSERT INTO profs VALUES ('Zephyrin', 'Anne')",
                                  "INSERT INTO profs VALUES ('Xavier', 'Paul')"}) {
                QSqlQuery q(base);
                ASSERT_TRUE(q.exec(QString::fromUtf8(i))) << i;
            }
        }
        QSqlDatabase::removeDatabase(nom);
    }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // Field names may be paths whose parts are joined by '~', so a name matches either the whole
    // path or its last part. Looking for "NOM" accepts "NOM" and "X~NOM" but not "PRENOM", which
    // has no '~' before the ending. Returns -1 when nothing matches.
    static int32_t Champ(const TFicheImportSQL& AFiche, const QString& ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // Position of a column in the connected source, or -1 if absent. Source() is dereferenced
    // unchecked, so call this only after a successful connection.
    static int32_t Colonne(const TFicheImportSQL& AFiche, const QString& AColonne)
    {
        return static_cast<int32_t>(AFiche.Source()->GetListeChamps().indexOf(AColonne));
    }
    // Scans the resources for a teacher with exactly this name and first name. Returns 0 for no
    // match, which is why the test compares the result with 0.
    static uint32_t Professeur(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom)
    {
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            const TypeRessource r = ABase.XiRessource()->Get(n);
            if (r.Genre == TypeGenreRessource::Professeur && r.Nom == ANom && r.Prenom == APrenom)
                return n;
        }
        return 0;
    }

    // Each QTemporaryDir deletes its folder and contents when the fixture is destroyed.
    QTemporaryDir FReglages;
    QTemporaryDir FDossier;
    QString FFichier;
};

TEST_F(ImportSQLBaseOuverte, ImportSQLImporteLesEnseignantsDUnFichierSQLite)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool connecte = false;
    uint32_t zephyrin = 0, xavier = 0;
    // An ASSERT inside this lambda leaves only the lambda, so the results go to variables captured
    // by reference and are checked after the run.
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The step is queued before the menu command runs, since the command is what brings up the
        // dialog this step drives.
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheImportSQLOV*>(&ABoite);
            if (!fiche)
                return;
            // The kind comes first: Champ searches the fields of the current table, so the
            // pairings below depend on it.
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            test::TaperDansLaZone(*fiche->EditConnectionString, QStringLiteral("Pilote=QSQLITE;Database=") + FFichier);
            test::TaperDansLeMemo(*fiche->EditRequeteSQL, QStringLiteral("SELECT nom, prenom FROM profs"));
            // Source() is read after this click, and a null result means that no connection was
            // made. The dialog is then closed at once, before Colonne can dereference the null
            // source.
            test::CliquerBouton(*fiche->BtnConnexion);
            connecte = fiche->Source() != nullptr;
            if (!connecte)
                return fiche->FermerFenetre();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            // Pairs a source column with a field of the base. The query selects nom then prenom,
            // so their column positions are expected to be 0 and 1.
            frame.Associer(Colonne(*fiche, QStringLiteral("nom")), Champ(*fiche, QStringLiteral("NOM")));
            frame.Associer(Colonne(*fiche, QStringLiteral("prenom")), Champ(*fiche, QStringLiteral("PRENOM")));
            // Closed by the import itself (its box checked).
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportSQLClick, app->FicheMenus()->Item(u"CmdImportSQL"));
        // Read from the base itself, once the command has returned, so the test checks stored
        // records and not what the dialog displayed.
        zephyrin = Professeur(ABase, QStringLiteral("Zephyrin"), QStringLiteral("Anne"));
        xavier = Professeur(ABase, QStringLiteral("Xavier"), QStringLiteral("Paul"));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(connecte) << messages;
    EXPECT_NE(zephyrin, 0u) << messages;
    EXPECT_NE(xavier, 0u) << messages;
}

// Stand-alone observer that counts the refresh calls it receives from the import.
class TListeUtilisateursRafraichie : public IActualisable
{
public:
    void Actualiser() override { ++Fois; }
    int Fois = 0;
};

TEST_F(ImportSQLBaseOuverte, LImportTexteDesUtilisateursCreeUnUtilisateur)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = FDossier.filePath(QStringLiteral("utilisateurs.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A header, one complete user, and a line whose name is empty but whose login is filled
        // in, so only the missing name can explain its rejection.
        f.write("Nom;Identifiant;Courriel\r\nAnne Zephyrin;azephyrin;anne.zephyrin@lycee.fr\r\n;sansnom;\r\n");
    }
    bool enregistre = false, vue = false;
    uint32_t cree = 0, sansNom = 0;
    TListeUtilisateursRafraichie liste;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        const IPtr<IImportsUtilisateurs> imports = DonnerImportsUtilisateurs();
        // Recorded before the early return, so an absent import service shows up as its own failed
        // expectation.
        enregistre = bool(imports);
        if (!imports)
            return;
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // Two boxes are expected in this order: the file choice, then the import dialog.
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheImportAsciiUtilisateurOV*>(&ABoite);
            if (!fiche)
                return;
            vue = fiche->NomFichierSource() == chemin;
            test::CocherCase(*fiche->SelPointVirgule, true);
            // Same matching rule as the fixture's Champ, which accepts only the SQL dialog's type.
            const auto champ = [fiche](const char* ANom) {
                const TViewImportExportTable& table = *fiche->ViewBase().ViewTable();
                const QString nom = QString::fromLatin1(ANom);
                for (int32_t i = 0; i < table.GetNombreChamps(); ++i)
                    if (table.GetNomChampParPosition(i) == nom || table.GetNomChampParPosition(i).endsWith(u'~' + nom))
                        return i;
                return int32_t(-1);
            };
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            // Columns are given by their place in the text file: 0 for Nom, 1 for Identifiant, 2
            // for Courriel.
            frame.Associer(0, champ("Nom"));
            frame.Associer(1, champ("Login"));
            frame.Associer(2, champ("Mail"));
            // Closed by the import itself (its box checked).
            test::CliquerBouton(*fiche->BtnImporter);
        });
        // The list is passed as a plain pointer; it is declared outside the lambda and so outlives
        // the call.
        imports->AfficherImportTexte(&liste);
        if (TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs()) {
            cree = utilisateurs->NumeroDeNom(QStringLiteral("Anne Zephyrin"));
            sansNom = utilisateurs->NumeroDeNom(QString());
        }
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(enregistre);
    EXPECT_TRUE(vue) << messages;
    EXPECT_NE(cree, 0u) << messages;
    EXPECT_EQ(sansNom, 0u) << "a line without name creates nobody";
    // Two data lines were read, yet exactly one refresh is expected: it goes with the import, not
    // with each line.
    EXPECT_EQ(liste.Fois, 1);
}

} // namespace
