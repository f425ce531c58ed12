// The French language module as the build makes it from its source
// (src/runtime/traduction/francais/Chaines.txt) and installs it with "Config.lng": the program
// started without any language setting takes it as its default module and shows its texts.

#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/HooksTraduction.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/TxtFormat.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

using namespace orv;

namespace {

class ModuleFrancais : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reinitialiser();
        TChangementDeLangue::DefinirDossierProgramme(qEnvironmentVariable("ORV_DOSSIER_MODULE_FRANCAIS"));
    }
    void TearDown() override { Reinitialiser(); }

    static void Reinitialiser()
    {
        TDictionnaire::Reinitialiser();
        TChangementDeLangue::Reinitialiser();
        TModulesProcessus::Reinitialiser();
        DefinirFichierDRCDeveloppement(QString());
    }
};

TEST_F(ModuleFrancais, ConfigNommeLeModuleParDefautQuiSeCharge)
{
    const QString module = TChangementDeLangue::NomModulePourLaLocale(std::nullopt, true);
    ASSERT_TRUE(module.endsWith(QStringLiteral("/Orvanel_fr.lng"))) << module.toStdString();
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>()));

    struct Cas
    {
        const char16_t* Cle;
        const char* Texte;
    };
    const Cas cas[] = {
        {u"SupConstLundi", "lundi"},
        {u"SupConstDimanche", "dimanche"},
        {u"SupConstMer.4", "mer."},
        {u"supconstjeudi", "jeudi"}, // keys compared without regard to case
        {u"SupConst&options2", "P&aramètres"}, // XML entities of the module decoded (key and text)
        {u"SupFichiChoisirAutreNomOuEnregistrerSous",
         "Choisissez un autre nom ou utilisez \"Enregistrer sous\"."},
        {u"EcrSelecUniquementLesIntervenants", "Uniquement les intervenants"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Txt_(c.Cle), QString::fromUtf8(c.Texte)) << QString::fromUtf16(c.Cle).toStdString();
    EXPECT_EQ(TxtFormat_(u"SupTrajetSitePasAvantNJours", {3}), QStringLiteral("Pas avant 3 jours"));
}

// Every line of the source is in the module, its text as written (escapes decoded): nothing is
// lost or cut on the way (a quote, an ampersand, a "<", a line break).
TEST_F(ModuleFrancais, ChaqueLigneDeLaSourceDonneSonTexte)
{
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>()));
    QFile f(qEnvironmentVariable("ORV_TEST_DATA") + QStringLiteral("/francais/Chaines.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream flux(&f);
    flux.setEncoding(QStringConverter::Utf8);
    int lignes = 0;
    while (!flux.atEnd()) {
        const QString ligne = flux.readLine();
        if (ligne.trimmed().isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        ASSERT_GT(egal, 0) << ligne.toStdString();
        QString attendu = ligne.mid(egal + 1);
        attendu.replace(QStringLiteral("\\\\"), QStringLiteral("\x01"))
            .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"))
            .replace(QStringLiteral("\x01"), QStringLiteral("\\"));
        EXPECT_EQ(Txt_(ligne.left(egal)), attendu) << ligne.toStdString();
        ++lignes;
    }
    EXPECT_GT(lignes, 1000);
}

} // namespace
