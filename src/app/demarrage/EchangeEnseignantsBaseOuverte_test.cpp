// The teachers' kind in the program, on a copy of the reference base: the export dialog offers
// "Enseignant" with its fields, and a teacher file imported through "Import ASCII" creates its
// teacher with his subject and leaves a teacher it names unchanged when nothing differs; the
// teachers exported through the export dialog and imported back change nothing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/rapport/Messages.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class EchangeEnseignantsBaseOuverte : public ::testing::Test
{
protected:
    // Both roots lie in this fixture's own folder and are set before the program starts, so a
    // format remembered by one test is not met by the next.
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    // The roots are given up before the fixture, and with it the temporary folder, is destroyed.
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The position of the current kind's field of that reference name.
    static int32_t Champ(const TFicheNewImport& AFiche, const QString& ANom)
    {
        // The fields searched are those of the kind currently chosen in the dialog; a position
        // found for one kind says nothing about another.
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
            // The name must be the whole path or its last part after "~": "PRENOM" is not taken
            // for "NOM". The first match is returned, -1 if there is none.
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // The teacher of that name and first name; 0 for none.
    static uint32_t Professeur(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom)
    {
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            const TypeRessource r = ABase.XiRessource()->Get(n);
            // The resources table holds other kinds as well, so the genre is tested too: a
            // promotion bearing the same name is not taken for the teacher.
            if (r.Genre == TypeGenreRessource::Professeur && r.Nom == ANom && r.Prenom == APrenom)
                return n;
        }
        return 0;
    }
    // The labels stay in the order the relation gives. A test expecting several subjects would
    // have to sort them before comparing.
    static QStringList Matieres(TBaseXiOV& ABase, uint32_t AProfesseur)
    {
        QStringList noms;
        for (const uint32_t m : ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(AProfesseur))
            noms << ABase.XiMatiere()->Get(m).Libelle;
        return noms;
    }

    // Every named teacher's own row of the teachers list extracted and shown, as the export
    // dialog exports the teachers the list shows; their count.
    static int32_t ExtraireProfesseurs(TNetBaseTrans& ANet, TBaseXiOV& ABase)
    {
        // One transaction spans the whole loop and is committed once after it, so the rows are
        // made or changed together.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        int32_t nombre = 0;
        for (const uint32_t p : ABase.XiRessource()->NumerosArticles()) {
            const TypeRessource prof = ABase.XiRessource()->Get(p);
            // Teachers without a name get no row here and are not counted. The count returned is
            // what the round trip compares with the number of exported lines.
            if (prof.Genre != TypeGenreRessource::Professeur || prof.Nom.isEmpty())
                continue;
            TypeRelationRessources ligne;
            // A teacher's own row has the same number on both sides, hence (p, p). A result of 0
            // means that the list has no such row yet.
            if (const uint32_t n = ABase.RequetesRessources()->NumeroRelationRessources(p, p)) {
                ligne = ABase.XiRelationRessources()->Get(n);
                // An existing row keeps its other values; only the two flags that make it shown
                // and extracted are changed.
                ligne.EstVisualisable = ligne.EstExtrait = true;
                ABase.XiRelationRessources()->ModifierCS(n, ligne);
            } else {
                // The new row is initialised first, then filled: the values set below must be the
                // last ones written before the row is created.
                ABase.XiRelationRessources()->InitialiserArticle(ligne);
                ligne.GenreRessource1 = ligne.GenreRessource2 = TypeGenreRessource::Professeur;
                ligne.NumeroRessource1 = ligne.NumeroRessource2 = p;
                ligne.NomRessource1 = ligne.NomRessource2 = prof.Nom;
                ligne.EstVisualisable = ligne.EstExtrait = true;
                (void)ABase.XiRelationRessources()->CreerCS(ligne);
            }
            // Counted whether the row was changed or created. With three named teachers and one
            // unnamed, the result is 3 and the exported file should have 4 lines, titles included.
            ++nombre;
        }
        t->Commit();
        return nombre;
    }

private:
    // Holds the settings for the life of one fixture; QTemporaryDir deletes the folder when it is
    // destroyed.
    QTemporaryDir FReglages;
};

TEST_F(EchangeEnseignantsBaseOuverte, LeDialogueDExportOffreLesEnseignants)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QStringList genres;
    // Starts at 0, so if the export dialog never appears the check on the number of fields fails
    // instead of passing unnoticed.
    int32_t champs = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            for (const auto& table : fiche->ViewBase().ListeDescTable())
                genres << table.NomRef;
            // The position is looked up by reference name, whatever the place of the kind in the
            // combo. The fields are counted after this choice, as the view's table follows the
            // kind.
            test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            champs = fiche->ViewBase().ViewTable()->GetNombreChamps();
            // Closing the dialog lets the menu command return; nothing is exported in this test.
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(genres.contains(QStringLiteral("Enseignant"))) << genres.join(u',').toStdString();
    // At least 31 fields are needed, as the bound itself does not pass.
    EXPECT_GT(champs, 30);
}

TEST_F(EchangeEnseignantsBaseOuverte, UnFichierDEnseignantsCreeSonEnseignantEtSaMatiere)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("enseignants.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One line for one teacher, with a name and a subject that the checks can tell from the
        // rest of the base.
        f.write("Nom;Prenom;Matiere\r\nZephyrin;Anne;Zoologie\r\n");
    }
    QString genre;
    QStringList matieres;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The file choice is answered first, then the import dialog; the two reactions must stay
        // in the order in which the boxes open.
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            test::CocherCase(*fiche->SelPointVirgule, true);
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            // The preview is refreshed once the separator and the kind are set, and before the
            // columns are mapped in the frame.
            fiche->RafraichirApercu(true);
            genre = fiche->ViewBase().GetNomRefTableCourante();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            frame.Associer(0, Champ(*fiche, QStringLiteral("NOM")));
            frame.Associer(1, Champ(*fiche, QStringLiteral("PRENOM")));
            // The third column is titled "Matiere" in the file, but the subject's name is the
            // field MAT_NOM: the mapping goes by reference name, not by title.
            frame.Associer(2, Champ(*fiche, QStringLiteral("MAT_NOM")));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        // Looks the teacher up again by name and first name, so the check covers both his creation
        // and his link to the subject.
        matieres = Matieres(ABase, Professeur(ABase, QStringLiteral("Zephyrin"), QStringLiteral("Anne")));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(genre, QStringLiteral("Enseignant"));
    // The whole list is compared: a second subject given to the teacher would fail as much as a
    // missing one.
    EXPECT_EQ(matieres, QStringList{QStringLiteral("Zoologie")}) << messages;
}

} // namespace

namespace {

// Export then import of the same teachers: every teacher the line names is found, nothing
// differs, so the report says no data was imported and the teachers are as they were.
TEST_F(EchangeEnseignantsBaseOuverte, LesEnseignantsExportesPuisReimportesNeChangentRien)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("aller-retour.txt"));
    // This one list selects the fields to export and later gives the number of columns expected in
    // the file, so adding a field here keeps both in step.
    const QStringList champs{QStringLiteral("NOM"), QStringLiteral("PRENOM"), QStringLiteral("CODE"),
                             QStringLiteral("CIVILITE"), QStringLiteral("EMAIL"), QStringLiteral("VILLE"),
                             QStringLiteral("MAT_NOM")};
    QStringList lignes;
    size_t avant = 0, apres = 0;
    int32_t professeurs = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // The rows are prepared before the export dialog opens, because the export takes the
        // teachers whose rows are extracted.
        professeurs = ExtraireProfesseurs(ANet, ABase);
        // Counts the resources of every genre, not only the teachers, so the comparison at the end
        // would also catch a resource of another kind made by mistake.
        avant = ABase.XiRessource()->NumerosArticles().size();
        {
            // The block ends the first pilot before the second is made, so each command is
            // answered by the reactions meant for it.
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
                if (!fiche)
                    return;
                test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
                test::CocherCase(*fiche->RBExportTexteAvecSeparateur, true);
                test::CocherCase(*fiche->RBSeparateurPointVirgule, true);
                test::CocherCase(*fiche->CBChampsPremiereLigne, true);
                TViewImportExportTable& table = *fiche->ViewBase().ViewTable();
                // All the fields are cleared first, then the seven wanted ones are chosen. In the
                // reverse order the clearing would undo the choice.
                table.SetChoixTous(false);
                for (const QString& champ : champs)
                    table.SetExportChampParNom(champ);
                // The destination is set directly and the file written from here, so this reaction
                // need not go through a file choice box.
                fiche->SetNomDestination(chemin);
                fiche->EcrireFichier();
                fiche->Fermer();
            });
            app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        }
        {
            QFile f(chemin);
            // Text mode turns the line ends into "\n" on reading, so the last title carries no
            // stray "\r" that would spoil its lookup.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
            QTextStream flux(&f);
            while (!flux.atEnd())
                lignes << flux.readLine();
        }
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            test::CocherCase(*fiche->SelPointVirgule, true);
            // The file begins with its titles, and the dialog is told so; otherwise that line
            // would stand among the teachers.
            test::CocherCase(*fiche->CBChampsPremiereLigne, true);
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            fiche->RafraichirApercu(true);
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            // The file's columns go in the kind's order under their column titles.
            const QStringList titres = lignes.front().split(QLatin1Char(';'));
            // The titles serve as reference names except one: the column titled "MATIERE" is the
            // field MAT_NOM. A new field whose title differs from its name needs its own case
            // here.
            for (int32_t i = 0; i < int32_t(titres.size()); ++i)
                frame.Associer(i, Champ(*fiche, titres[i] == QLatin1StringView("MATIERE") ? QStringLiteral("MAT_NOM") : titres[i]));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        apres = ABase.XiRessource()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    // Without a single teacher the round trip would prove nothing, so the test stops here rather
    // than pass on an empty file.
    ASSERT_GE(professeurs, 1);
    // One line for each extracted teacher and one for the titles.
    ASSERT_EQ(lignes.size(), professeurs + 1) << "the reference base's teachers exported, after the titles line";
    EXPECT_EQ(lignes.front().split(QLatin1Char(';')).size(), champs.size()) << lignes.front().toStdString();
    EXPECT_EQ(apres, avant) << lignes.join(QLatin1Char('\n')).toStdString();
    // The list is searched for a message equal to the whole resource text, not for a part of one.
    EXPECT_TRUE(programme.Messages.contains(LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee))) << messages;
}

} // namespace
