// The students' and parents' kinds in the program, on a copy of the reference base managed by
// students: the export dialog offers "Etudiants" and "Parents", and a student file imported
// through "Import ASCII" creates its students with their promotions and tells the report.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class EchangeElevesBaseOuverte : public ::testing::Test
{
protected:
    // The roots are set before the test body opens the program, so the session works with the
    // folder's paths. Google Test builds a new fixture for each test, so no settings pass from one
    // test to the next.
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    // The roots are replaced while FReglages still exists; its folder is deleted later, with the
    // fixture, and the store must not keep paths into it.
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The base managed by students, as the kinds of students and parents need.
    static void GererParEleves(TBaseXiOV& ABase)
    {
        // The setter is called only when the flag is off; a base already managed by students is
        // left as it is.
        if (!ABase.ParametresConfiguration()->FGestionParEleves)
            ABase.ParametresConfiguration()->SetGestionParEleves(true);
    }
    // The position of the current kind's field of that reference name.
    static int32_t Champ(const TFicheNewImport& AFiche, const QString& ANom)
    {
        // The table belongs to the kind selected at the time of the call, so a position is good
        // for that kind only: choose the kind first, then ask for positions.
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            // A path matches whole or by its last part after "~". The "~" in the comparison
            // matters: without it "PRENOM" would also end with "NOM" and the wrong column could be
            // returned. The first match wins.
            const QString chemin = table.GetNomChampParPosition(i);
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // The student's promotions, TD and options by name, sorted.
    static QStringList Promotions(TBaseXiOV& ABase, uint32_t AEleve)
    {
        QStringList noms;
        for (const uint32_t r : ABase.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(AEleve))
            noms << ABase.XiRessource()->Get(r).Nom;
        // Sorting makes the result independent of the order in which the relation gives the
        // numbers, so the tests can compare whole lists.
        noms.sort();
        return noms;
    }
    // Reads the students one by one and returns the number of the first whose name and first name
    // both match exactly, or 0 when there is none.
    static uint32_t Eleve(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom)
    {
        for (const uint32_t n : ABase.XiEleve()->NumerosArticles()) {
            const TypeEleve e = ABase.XiEleve()->Get(n);
            if (e.Nom == ANom && e.Prenom == APrenom)
                return n;
        }
        return 0;
    }

private:
    QTemporaryDir FReglages;
};

TEST_F(EchangeElevesBaseOuverte, LeDialogueDExportOffreLesEtudiantsEtLesParents)
{
    // Everything the checks need is copied out of the callback into locals, because the base and
    // the dialogs are reached only inside it.
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QStringList genres;
    int vues = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        GererParEleves(ABase);
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        // A failed ASSERT leaves only the callback, not the test: the checks after Executer still
        // run and report too.
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The reaction is queued before the menu command because the dialog opens and closes
        // inside that command; the count of boxes is read right after it.
        pilote.Puis([&](QWidget& ABoite) {
            // Another kind of box is left alone. The list of kinds then stays empty and the checks
            // at the end fail with the program's messages.
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            for (const auto& table : fiche->ViewBase().ListeDescTable())
                genres << table.NomRef;
            // Each of the two kinds opens with its fields.
            for (const char* nom : {"Etudiants", "Parents"}) {
                // The combo is driven by position, and the position is looked up from the
                // reference name, so the test does not depend on the order of the kinds.
                test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(QString::fromLatin1(nom)));
                EXPECT_EQ(fiche->ViewBase().GetNomRefTableCourante(), QString::fromLatin1(nom));
                // The bound is strict: 16 fields pass, 15 do not.
                EXPECT_GT(fiche->ViewBase().ViewTable()->GetNombreChamps(), 15) << nom;
            }
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        vues = pilote.NombreBoitesVues();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // One box means that the export dialog was the only one met on the way; a further message box
    // would make it 2.
    EXPECT_EQ(vues, 1);
    EXPECT_TRUE(genres.contains(QStringLiteral("Etudiants"))) << genres.join(u',').toStdString();
    EXPECT_TRUE(genres.contains(QStringLiteral("Parents"))) << genres.join(u',').toStdString();
}

TEST_F(EchangeElevesBaseOuverte, UnFichierDEtudiantsCreeSesEtudiantsEtLeursPromotions)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("etudiants.txt"));
    {
        // The inner block closes the file when f is destroyed, so its bytes are written out before
        // the import reads it.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Semicolons separate the columns and the comma separates promotions inside one column:
        // Anne gets two promotions, Paul one, and "Seconde Z" is named by both lines.
        f.write("Nom;Prenom;Promotions\r\nZephyrin;Anne;Seconde Z,Option Z\r\nYvelin;Paul;Seconde Z\r\n");
    }
    QString genre;
    int vues = 0;
    QStringList promotionsAnne, promotionsPaul;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        GererParEleves(ABase);
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The reactions follow the order of the boxes: the file choice first, then the import
        // dialog.
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            test::CocherCase(*fiche->SelPointVirgule, true);
            // As the kind's combo does: the kind, then the grid of its fields over the file.
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Etudiants")));
            fiche->RafraichirApercu(true);
            genre = fiche->ViewBase().GetNomRefTableCourante();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            // Columns count from 0 in the file's order. Champ is called only now, after the kind
            // was chosen, since it searches the current kind's fields. The titles differ from the
            // reference names: "Promotions" goes to PROMOTION.
            frame.Associer(0, Champ(*fiche, QStringLiteral("NOM")));
            frame.Associer(1, Champ(*fiche, QStringLiteral("PRENOM")));
            frame.Associer(2, Champ(*fiche, QStringLiteral("PROMOTION")));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        vues = pilote.NombreBoitesVues();
        // Read once the command has returned, thus after the import, and still inside the callback
        // where the base is at hand.
        promotionsAnne = Promotions(ABase, Eleve(ABase, QStringLiteral("Zephyrin"), QStringLiteral("Anne")));
        promotionsPaul = Promotions(ABase, Eleve(ABase, QStringLiteral("Yvelin"), QStringLiteral("Paul")));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    // Two boxes: the file choice and the import dialog.
    EXPECT_EQ(vues, 2) << messages;
    EXPECT_EQ(genre, QStringLiteral("Etudiants"));
    // "Option Z" comes first because Promotions sorts the names, although the file gives "Seconde
    // Z" first.
    EXPECT_EQ(promotionsAnne, (QStringList{QStringLiteral("Option Z"), QStringLiteral("Seconde Z")})) << messages;
    EXPECT_EQ(promotionsPaul, QStringList{QStringLiteral("Seconde Z")}) << messages;
    // The messages are joined so that the sentence is found even inside a longer message. The file
    // has three lines, yet two students are expected: the titles line must not count as one.
    EXPECT_TRUE(programme.Messages.join(u'\n').contains(QStringLiteral("2 étudiants ont été ajoutés"))) << messages;
}

} // namespace
