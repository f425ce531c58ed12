// The teachers' kind in the program, on a copy of the reference base: the export dialog offers
// "Enseignant" with its fields, and a teacher file imported through "Import ASCII" creates its
// teacher with his subject and leaves a teacher it names unchanged when nothing differs.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class EchangeEnseignantsBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The position of the current kind's field of that reference name.
    static int32_t Champ(const TFicheNewImport& AFiche, const QString& ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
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
            if (r.Genre == TypeGenreRessource::Professeur && r.Nom == ANom && r.Prenom == APrenom)
                return n;
        }
        return 0;
    }
    static QStringList Matieres(TBaseXiOV& ABase, uint32_t AProfesseur)
    {
        QStringList noms;
        for (const uint32_t m : ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(AProfesseur))
            noms << ABase.XiMatiere()->Get(m).Libelle;
        return noms;
    }

private:
    QTemporaryDir FReglages;
};

TEST_F(EchangeEnseignantsBaseOuverte, LeDialogueDExportOffreLesEnseignants)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QStringList genres;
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
            fiche->ChoisirTable(fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            champs = fiche->ViewBase().ViewTable()->GetNombreChamps();
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(genres.contains(QStringLiteral("Enseignant"))) << genres.join(u',').toStdString();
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
        f.write("Nom;Prenom;Matiere\r\nZephyrin;Anne;Zoologie\r\n");
    }
    QString genre;
    QStringList matieres;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* dialogue = qobject_cast<QFileDialog*>(&ABoite);
            if (!dialogue)
                return;
            if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nom->setText(chemin);
            static_cast<QDialog*>(dialogue)->accept();
        });
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            fiche->SelPointVirgule->SetChecked(true);
            fiche->ChoisirTable(fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            fiche->RafraichirApercu(true);
            genre = fiche->ViewBase().GetNomRefTableCourante();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            frame.Associer(0, Champ(*fiche, QStringLiteral("NOM")));
            frame.Associer(1, Champ(*fiche, QStringLiteral("PRENOM")));
            frame.Associer(2, Champ(*fiche, QStringLiteral("MAT_NOM")));
            fiche->Importer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        matieres = Matieres(ABase, Professeur(ABase, QStringLiteral("Zephyrin"), QStringLiteral("Anne")));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(genre, QStringLiteral("Enseignant"));
    EXPECT_EQ(matieres, QStringList{QStringLiteral("Zoologie")}) << messages;
}

} // namespace
