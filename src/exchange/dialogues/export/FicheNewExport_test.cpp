#include "exchange/dialogues/export/FicheNewExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/dialogues/export/MondeExportEssai.h"
#include "exchange/vues/ViewImportExportTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orv {
namespace {

class FicheNewExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_cours();
        // The registry of kinds is the process's: only the course kind, whatever ran before.
        OublierTypesOV();
        EnregistrerTypesCours();
        Monde.ContexteTypes.Base = B.Base;
    }
    void TearDown() override { OublierTypesOV(); }

    test::TBaseImportOVEssai B;
    test::TMondeExportEssai Monde;
    QTemporaryDir Dossier;
};

// The course kind is offered and chosen; its preview shows the header line with the separator.
TEST_F(FicheNewExport, OffersTheCoursesAndPreviewsThem)
{
    TFicheNewExport f(Monde);
    ASSERT_EQ(f.ViewBase().GetNomRefTableCourante(), QStringLiteral("Cours"));
    f.ConstruireApercu();
    const QString premiere = f.TexteApercu().section(u'\n', 0, 0);
    ASSERT_FALSE(premiere.isEmpty()) << f.TexteApercu().toStdString();
    EXPECT_TRUE(premiere.contains(u';')) << premiere.toStdString();
    f.RBTabulation->SetChecked(true);
    EXPECT_TRUE(f.TexteApercu().section(u'\n', 0, 0).contains(QChar(0x00BB))) << f.TexteApercu().toStdString();
    f.RBLongueurFixe->SetChecked(true);
    EXPECT_FALSE(f.TexteApercu().section(u'\n', 0, 0).contains(QChar(0x00BB)));
    EXPECT_FALSE(f.TexteApercu().isEmpty());
}

// The destination gets the target's extension; the same file again does not mark the format
// modified, another one does; a file chosen is written with its header line.
TEST_F(FicheNewExport, DestinationTakesTheTargetsExtension)
{
    TFicheNewExport f(Monde);
    struct TCas
    {
        const char* Choisi;
        const char* Attendu;
    };
    for (const TCas& c : {TCas{"sortie.csv", "sortie.txt"}, TCas{"sortie", "sortie.txt"}, TCas{"a.b.dat", "a.b.txt"}}) {
        SCOPED_TRACE(c.Choisi);
        Monde.Fichiers = {QDir(Dossier.path()).filePath(QString::fromLatin1(c.Choisi))};
        ASSERT_TRUE(f.SpecifierDestination());
        EXPECT_EQ(f.NomDestination(), QDir(Dossier.path()).filePath(QString::fromLatin1(c.Attendu)));
    }
    f.RBSeparateur->SetChecked(true); // settles the modified flag on a known state
    const QString chemin = QDir(Dossier.path()).filePath(QStringLiteral("cours.txt"));
    Monde.Fichiers = {chemin};
    f.Exporter();
    ASSERT_TRUE(QFile::exists(chemin)) << Monde.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();

    // The same file again: asked to replace it (Yes), not modified.
    {
        TFicheNewExport g(Monde);
        g.ViewBase().ViewTable()->SetNomFichier(chemin);
        Monde.Fichiers = {chemin};
        Monde.Reponses = {true};
        ASSERT_TRUE(g.SpecifierDestination());
        EXPECT_EQ(Monde.Questions.size(), 1);
        EXPECT_FALSE(g.ParametresModifies());
        Monde.Fichiers = {QDir(Dossier.path()).filePath(QStringLiteral("autre.txt"))};
        ASSERT_TRUE(g.SpecifierDestination());
        EXPECT_TRUE(g.ParametresModifies());
    }
    // An existing file not to be replaced: nothing chosen.
    Monde.Fichiers = {chemin};
    Monde.Reponses = {false};
    TFicheNewExport h(Monde);
    EXPECT_FALSE(h.SpecifierDestination());
}

// "Autre" with an empty box would put NUL bytes between the values: the export stays disabled
// until a character is typed.
TEST_F(FicheNewExport, AnEmptyOtherSeparatorDisablesTheExport)
{
    TFicheNewExport f(Monde);
    EXPECT_TRUE(f.BtnExporter->isEnabled());
    f.RBAutre->SetChecked(true);
    EXPECT_TRUE(f.ViewCible().Separateur().isNull());
    EXPECT_FALSE(f.BtnExporter->isEnabled());
    f.EditAutre->setText(QStringLiteral("|"));
    EXPECT_EQ(f.ViewCible().Separateur(), QChar(u'|'));
    EXPECT_TRUE(f.BtnExporter->isEnabled());
    EXPECT_TRUE(f.TexteApercu().section(u'\n', 0, 0).contains(u'|'));
}

// The clipboard command on a display without list stops before exporting, and says so once.
TEST_F(FicheNewExport, ClipboardWithoutListStops)
{
    TFicheNewExport f(Monde);
    Monde.Titres.reset();
    EXPECT_FALSE(f.ExporterVersClipboard());
    EXPECT_EQ(Monde.Messages.size(), 1);
}

} // namespace
} // namespace orv
