// The self-test floor in the running program, on a copy of the reference base, its extension
// registered as the program's main registers it: "Options debug" opens "Options dynamiques" over
// the program's option records, and "Test identité Serialiser/Deserialiser" writes a report of
// the whole base without an error line, read back from its file.

#include "selftest/programme/OutilsAutotestProgramme.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Cp1252.h"
#include "runtime/options/OptionsWrapper.h"
#include "selftest/options/SXFicParametrageSarvex.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QAction* ItemMenuPrincipal(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

TSXFicheParametrageSarvex* FenetreOptions()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TSXFicheParametrageSarvex*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

class AutotestProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Programme.Preparer());
        TablesVidesMemorisees().reset();
        // The option files of the test's own folder: none.
        DefinirRepertoireOptions(Programme.Dossier.filePath(QStringLiteral("options")));
        TEnvironnementIdentite identite;
        identite.FichierRapport = Programme.Dossier.filePath(QStringLiteral("identite.txt"));
        identite.OuvrirRapport = [this](const QString& AFichier) { Ouverts << AFichier; };
        Programme.Environnement.Extensions.push_back(ExtensionOutilsAutotest(identite));
    }
    void TearDown() override
    {
        TablesVidesMemorisees().reset();
        DefinirRepertoireOptions(QString());
    }

    test::TProgrammeSurBaseEssai Programme{mrYes};
    QStringList Ouverts;
};

TEST_F(AutotestProgramme, OptionsDebugOuvreLesOptionsDynamiques)
{
    QString titre;
    QStringList noms;
    bool demo = false;
    int lignes = 0;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        QAction* item = ItemMenuPrincipal(QStringLiteral("CmdOptionsDebug"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        QPointer<TSXFicheParametrageSarvex> f = FenetreOptions();
        ASSERT_FALSE(f.isNull());
        titre = f->Caption();
        for (int i = 0; i < f->ComboOptions->count(); ++i)
            noms << f->ComboOptions->itemText(i);
        demo = f->BtnDemo->isVisible();
        lignes = f->ListeParam->RowCount() - f->ListeParam->FixedRows();
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Programme.BaseOuverte);
    EXPECT_EQ(titre, QStringLiteral("Options dynamiques"));
    EXPECT_EQ(noms, (QStringList{"Options Librairies", "Options CommunProduits", "Options OV Debug",
                                 "Options Grille OV Debug"}));
    EXPECT_TRUE(demo);
    EXPECT_EQ(lignes, 15) << "the libraries' options listed first";
    EXPECT_TRUE(Programme.Messages.isEmpty()) << Programme.Messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(AutotestProgramme, LeTestDIdentiteDeLaBaseDeReferenceNeTrouveAucuneErreur)
{
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        QAction* item = ItemMenuPrincipal(QStringLiteral("CmdtestIdentiteSerialiserDeserialiser"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Programme.BaseOuverte);
    const QString fichier = Programme.Dossier.filePath(QStringLiteral("identite.txt"));
    EXPECT_EQ(Ouverts, QStringList{fichier});
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = DepuisCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty());
    for (const QString& l : lignes)
        EXPECT_FALSE(l.startsWith(QStringLiteral("Erreur")) || l.startsWith(QStringLiteral("Exception")))
            << l.toStdString();
    EXPECT_EQ(lignes.first(), QStringLiteral("*********************************************************"));
    EXPECT_TRUE(lignes.last().endsWith(QStringLiteral(" tables vides")));
    // Every stored table of the base was seen.
    ASSERT_TRUE(TablesVidesMemorisees().has_value());
    EXPECT_GT(TablesVidesMemorisees()->size(), 20);
    EXPECT_GT(TablesVidesMemorisees()->value(QStringLiteral("COURS")), 0u);
}

} // namespace
