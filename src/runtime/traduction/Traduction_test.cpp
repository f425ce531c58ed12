/*
 * Tests the translation layer from the table of translations up to language changes, updates and
 * damaged files. Most tests write small modules and a Config.lng into a temporary folder, point
 * TChangementDeLangue at it, load, and then read texts through Txt_ or LoadResString. The
 * dictionary, the language state and the table of modules are process-wide, so the fixture resets
 * them before and after each test. Updates are served from a folder, from a local HTTP server or
 * by a transport function of the test, and messages are counted through TCaptureMessages.
 */
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/Hachage.h"
#include "runtime/traduction/HooksTraduction.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ResourceString.h"
#include "runtime/traduction/TxtFormat.h"
#include "core/trace/Trace.h"
#include "platform/rtl/Exception.h"
#include "platform/testing/CaptureMessagesEssai.h"
#include "platform/testing/PetitDisqueEssai.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace orv;

namespace {

// The first string is translated by some test modules, the second by none, and the third has an
// empty built-in text. The fourth takes identifier 65535, the one by which
// ModuleDeRessourcesCharge tells that the strings are bound. All go to the program module, so
// their identifiers must differ.
ORV_RESOURCESTRING(Essai_RS_Traduite, 64001, "Texte intégré")
ORV_RESOURCESTRING(Essai_RS_NonTraduite, 64002, "Reste en français")
ORV_RESOURCESTRING(Essai_RS_Vide, 64003, "")
ORV_RESOURCESTRING(SysConst_SIntOverflow_Essai, 65535, "Integer overflow")

QByteArray Chaines(const QString& xml)
{
    return xml.toUtf8();
}

// Each test starts with the program module alone, no dictionary and a language folder of its own.
class Traduction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        // The reset must precede the declarations below: it replaces the program's record, and
        // strings declared earlier would go with it.
        Reinitialiser();
        TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
        TModulesProcessus::DeclarerResourceStrings(
            {&Essai_RS_Traduite, &Essai_RS_NonTraduite, &Essai_RS_Vide, &SysConst_SIntOverflow_Essai});
    }
    void TearDown() override { Reinitialiser(); }

    // This state is static and outlives the fixture object: a module left attached by one test
    // would change the texts seen by the next.
    static void Reinitialiser()
    {
        TDictionnaire::Reinitialiser();
        TChangementDeLangue::Reinitialiser();
        TModulesProcessus::Reinitialiser();
        DefinirFichierDRCDeveloppement(QString());
    }

    // The file is closed when the function returns, so the bytes are on disk before a test loads
    // the path it gets back.
    QString EcrireModule(const QString& nom, const QHash<QString, QByteArray>& sections)
    {
        const QString chemin = QDir(FDossier.path()).filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TLangueFichier::Ecrire(sections));
        return chemin;
    }
    void EcrireConfig(const QByteArray& contenu)
    {
        // The contents are flushed at the latest when this object goes at the end of the function;
        // the configuration is to be read after that.
        QFile f(QDir(FDossier.path()).filePath(QStringLiteral("Config.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        TChangementDeLangue::DefinirDossierProgramme(FDossier.path()); // forget the earlier reading
    }

    // Removed with the fixture object, after TearDown has reset the modules loaded from it.
    QTemporaryDir FDossier;
};

} // namespace

TEST(TTableTraductions, ClesSansCassePremierGagne)
{
    TTableTraductions t;
    EXPECT_TRUE(t.CreerTraduction(QStringLiteral("SupColonEtiquette"), 0, QStringLiteral("premier"), 0));
    EXPECT_FALSE(t.CreerTraduction(QStringLiteral("SUPCOLONETIQUETTE"), 0, QStringLiteral("second"), 0));
    // A third spelling, unlike both created ones, still finds the entry; FCle keeps the spelling
    // of the first creation.
    const TTraduction* tr = t.ChercherTraduction(u"supColonEtiquette");
    ASSERT_NE(tr, nullptr);
    EXPECT_EQ(tr->FValeur, QStringLiteral("premier"));
    EXPECT_EQ(tr->FCle, QStringLiteral("SupColonEtiquette"));
    EXPECT_EQ(t.ChercherTraduction(0, 0), nullptr) << "identifier 0 and no module: found by key only";
    EXPECT_EQ(t.NombreArticles(), 1);
}

TEST(TTableTraductions, ModifierTraductionDeplaceLaPaire)
{
    TTableTraductions t;
    ASSERT_TRUE(t.CreerTraduction(QStringLiteral("Nom"), 64938, QStringLiteral("v"), 0x100));
    TTraduction* tr = t.ChercherTraduction(64938, 0x100);
    ASSERT_NE(tr, nullptr);
    // Same identifier, other module: the old pair must stop answering, and the new one must give
    // the very same object with its value untouched.
    t.ModifierTraduction(tr, 64938, 0x200);
    EXPECT_EQ(t.ChercherTraduction(64938, 0x100), nullptr);
    EXPECT_EQ(t.ChercherTraduction(64938, 0x200), tr);
    EXPECT_EQ(tr->FValeur, QStringLiteral("v"));
    // A pair already bound to another translation is a duplicate.
    ASSERT_TRUE(t.CreerTraduction(QStringLiteral("Autre"), 0, QStringLiteral("w"), 0));
    EXPECT_THROW(t.ModifierTraduction(t.ChercherTraduction(u"Autre"), 64938, 0x200), EListError);

    // Both ways of binding a pair already taken fail with the dictionaries' duplicate error and
    // change nothing.
    const std::function<void()> doublons[] = {
        [&] { t.ModifierTraduction(t.ChercherTraduction(u"Autre"), 64938, 0x200); },
        [&] { t.CreerTraduction(QStringLiteral("Troisieme"), 64938, QStringLiteral("z"), 0x200); },
    };
    // Caught by hand because the message is compared too, which EXPECT_THROW does not do.
    for (const auto& doublon : doublons) {
        try {
            doublon();
            ADD_FAILURE() << "a duplicate pair was accepted";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
        }
    }
    EXPECT_EQ(t.ChercherTraduction(64938, 0x200), tr);
    // The pair is checked before the key map is written, so the refused creation leaves no entry
    // under its key.
    EXPECT_EQ(t.ChercherTraduction(u"Troisieme"), nullptr);
    EXPECT_EQ(t.ChercherTraduction(u"Autre")->FIdRessource, 0);
}

TEST(TTableTraductions, ChangementEtCompteurs)
{
    TTableTraductions t;
    t.CreerTraduction(QStringLiteral("a"), 0, QStringLiteral("x"), 0);
    t.CreerTraduction(QStringLiteral("b"), 0, QStringLiteral("y"), 0);
    // The texts given above are static data without a reference counter. Appending gives each an
    // allocated buffer of its own, which the counting below depends on.
    t.EffectuerChangementTraduction([](QString& s) { s += QLatin1Char('!'); });
    EXPECT_EQ(t.ChercherTraduction(u"a")->FValeur, QStringLiteral("x!"));
    EXPECT_EQ(t.ChercherTraduction(u"b")->FValeur, QStringLiteral("y!"));

    TCustomTraceur traceur; // in memory
    auto* flux = qobject_cast<QBuffer*>(traceur.Stream());
    ASSERT_NE(flux, nullptr);
    // Copying a QString shares its buffer: the table and this variable make 2. The text of "b" has
    // one holder and must not be traced, hence the comparison with a single line.
    const QString partage = t.ChercherTraduction(u"a")->FValeur; // a second holder
    t.VerifierCompteursDeReferences(traceur);
    EXPECT_EQ(QString::fromUtf8(flux->data()).trimmed(), QStringLiteral("Le compteur de références de Txt_('a') est 2"));
}

TEST(DRC, ValeursEchappees)
{
    // Backslashes are doubled once for C++ and once for the DRC: four in the source are two in the
    // text and one in the value. The last two line-break cases differ: \r\n stays one CR LF, while
    // a lone \n is completed to CR LF.
    struct Cas
    {
        const char16_t* source;
        const char16_t* attendu;
    } cas[] = {
        {u"\tN,\t\"!\\\\+999;0;-;\"\r\n", u"!\\+999;0;-;"},
        {u"\tN,\t\"ligne 1\\r\\nligne 2\"\r\n", u"ligne 1\r\nligne 2"},
        {u"\tN,\t\"dit \\\"oui\\\"\"\r\n", u"dit \"oui\""},
        {u"\tN,\t\"seul\\n\"\r\n", u"seul\r\n"},
    };
    for (const auto& c : cas) {
        // The position is passed by reference, so each case starts from its own zero.
        qsizetype pos = 0;
        EXPECT_EQ(TDictionnaire::ExtraireValeurDRC(QStringLiteral("N"), QString::fromUtf16(c.source), pos),
                  QString::fromUtf16(c.attendu));
    }
}

TEST(DRC, AnalyseLieOuCree)
{
    // The padding zeros do not make the numbers octal: 00042 is found below as 42.
    const QString drc = QStringLiteral(
        "/* commentaire */\r\n"
        "#define U_RS_Traduite 00042\r\n"
        "#define U_RS_Integree 00043\r\n"
        "#define U_RS_Vide 00044\r\n"
        "STRINGTABLE\r\nBEGIN\r\n"
        "\tU_RS_Traduite,\t\"Built in\"\r\n"
        "\tU_RS_Integree,\t\"Intégré\"\r\n"
        "\tU_RS_Vide,\t\"\"\r\n"
        "END\r\n");
    TTableTraductions t;
    // Entered without a pair and in lower case: the analysis has to find it by name whatever the
    // case and bind it to (42, 7).
    t.CreerTraduction(QStringLiteral("u_rs_traduite"), 0, QStringLiteral("Traduit"), 0);
    TDictionnaire::AnalyserDRC(t, drc, 7);
    // The existing translation keeps its value; "Built in" does not replace it. Identifier 43 has
    // no translation, so its entry is created with the built-in text.
    EXPECT_EQ(t.ChercherTraduction(42, 7)->FValeur, QStringLiteral("Traduit"));
    EXPECT_EQ(t.ChercherTraduction(43, 7)->FValeur, QStringLiteral("Intégré"));
    EXPECT_EQ(t.ChercherTraduction(44, 7), nullptr) << "an empty built-in text gives no entry";

    TTableTraductions u;
    // A number that does not parse raises an error; the line is not passed over.
    EXPECT_THROW(TDictionnaire::AnalyserDRC(u, QStringLiteral("#define X 12a45\r\n"), 7), EConvertError);
}

TEST_F(Traduction, TexteParCleEtRessource)
{
    // The second key differs from the first only in case, including the accented letter. "Lignes"
    // holds one line break typed as such and one written as a character reference, besides escaped
    // markup.
    EcrireModule(QStringLiteral("fr.lng"),
                 {{QStringLiteral("CHAINES"),
                   Chaines(QStringLiteral("<chaines>\n"
                                          "<chaine cle=\"SupConstDurée2\">Durée</chaine>\n"
                                          "<chaine cle=\"supconstdurée2\">Doublon</chaine>\n"
                                          "<chaine cle=\"Essai_RS_Traduite\">Traduit</chaine>\n"
                                          "<chaine cle=\"Lignes\">a\nb&#10;c &lt;x&gt; &amp;</chaine>\n"
                                          "</chaines>"))}});
    EcrireConfig("Defaut=fr.lng\r\n");
    // An empty optional means no locale, which leaves the choice to the Defaut line. Its type also
    // selects this overload over the one that takes a file name.
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>()));

    EXPECT_EQ(Txt_(u"SUPCONSTDURÉE2"), QStringLiteral("Durée")) << "any case, first entry wins";
    EXPECT_EQ(Txt_(u"Absente"), QString()) << "an absent key gives the empty string, not the key";
    // A typed line break comes back as CR LF, the one written &#10; stays a lone LF.
    EXPECT_EQ(Txt_(u"Lignes"), QStringLiteral("a\r\nb\nc <x> &"));
    // Same text with the three markup characters escaped again; the line breaks do not change.
    EXPECT_EQ(TxtXml_(u"Lignes"), QStringLiteral("a\r\nb\nc &lt;x&gt; &amp;"));
    EXPECT_EQ(LoadResString(Essai_RS_Traduite), QStringLiteral("Traduit"));
    // The module has no entry for this name, so the built-in text answers.
    EXPECT_EQ(LoadResString(Essai_RS_NonTraduite), QStringLiteral("Reste en français"));
    EXPECT_EQ(LoadResString(Essai_RS_Vide), QString());
    EXPECT_TRUE(ModuleDeRessourcesCharge());
    EXPECT_NO_THROW(VerifierModuleDeRessources());

    // The label customisation passes every text through a procedure.
    ModifierToutesLesTraductions([](QString& s) { s = s.toUpper(); });
    // Only values pass through the procedure: the key is still found, and the accented letter is
    // raised as well.
    EXPECT_EQ(Txt_(u"supconstdurée2"), QStringLiteral("DURÉE"));
}

TEST_F(Traduction, ChangementRefuseSansChaines)
{
    EcrireModule(QStringLiteral("fr.lng"),
                 {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">Français</chaine>"))}});
    // A well-formed file whose only section has another name, so the refusal comes from the absent
    // translation base and not from the format.
    const QString vide = EcrireModule(QStringLiteral("vide.lng"), {{QStringLiteral("AUTRE"), QByteArray("x")}});
    const QString fr = QDir(FDossier.path()).filePath(QStringLiteral("fr.lng"));
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(fr));
    EXPECT_EQ(Txt_(u"K"), QStringLiteral("Français"));
    // The handle is compared as well as the text: a refused module must not be attached even for a
    // language that would read the same.
    const HMODULE avant = TModulesProcessus::InstanceRessourcesProgramme();

    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(vide));
    EXPECT_EQ(Txt_(u"K"), QStringLiteral("Français"));
    EXPECT_EQ(TModulesProcessus::InstanceRessourcesProgramme(), avant);
    // A path without a file is refused in the same way, with false and no exception.
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(QStringLiteral("/inexistant.lng")));
}

TEST_F(Traduction, ApresFinalisationTxtRepondEncore)
{
    EcrireModule(QStringLiteral("fr.lng"),
                 {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">V</chaine>"))}});
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(QDir(FDossier.path()).filePath(QStringLiteral("fr.lng"))));
    TDictionnaire::PasserEnModePostFinalisation();
    EXPECT_EQ(Txt_(u"K"), QStringLiteral("V"));
    // Asked twice on purpose: one answer after finalisation must not use up the text for the next.
    EXPECT_EQ(Txt_(u"K"), QStringLiteral("V"));
    EXPECT_EQ(TxtFormat_(u"K", {}), QStringLiteral("V"));
}

TEST_F(Traduction, SansModuleLesTextesIntegres)
{
    // A plain key has nothing to fall back on and gives the empty string, while a resource string
    // has its built-in text.
    EXPECT_EQ(Txt_(u"N'importe"), QString());
    EXPECT_EQ(LoadResString(Essai_RS_Traduite), QStringLiteral("Texte intégré"));
    // True without a language module: the declared string 65535 is enough.
    EXPECT_TRUE(ModuleDeRessourcesCharge());
}

TEST_F(Traduction, ConfigLngChoisitLeModule)
{
    const QLocale fr(QLocale::French, QLocale::France);
    // Modules without sections will do, since this test only asks for names and loads nothing.
    EcrireModule(QStringLiteral("defaut.lng"), {});
    EcrireModule(QStringLiteral("fr.lng"), {});
    EcrireConfig("Defaut=defaut.lng\r\nfr=fr.lng\r\n");
    const QDir d(FDossier.path());
    // Both lines suit the locale and both files exist, so the order of lines alone decides.
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, true), d.filePath(QStringLiteral("defaut.lng")))
        << "the first matching line wins";

    EcrireConfig("fr-FR=absent.lng\r\nfr=fr.lng\r\n");
    // The second argument asks for a file that exists: fr-FR matches first, but its file is
    // absent.
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, true), d.filePath(QStringLiteral("fr.lng")))
        << "a missing module is skipped";
    // Without that demand the first match is given though no such file exists.
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, false), d.filePath(QStringLiteral("absent.lng")));
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(std::nullopt, true), QString())
        << "locale 0 matches only Defaut";

    EcrireConfig("fr-FR=absent.lng\r\nCheminMiseAJour=http://localhost/maj/\r\n");
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, true), d.filePath(QStringLiteral("absent.lng")))
        << "with an update address, a missing module can be fetched";
    EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), QStringLiteral("http://localhost/maj/"));

    EcrireConfig("MenuChangementDeLangue=Visible\r\n");
    // The same setting is ignored on line one and obeyed on line two just below.
    EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise()) << "not on the first line";
    EcrireConfig("Defaut=x\r\nMenuChangementDeLangue=Visible\r\n");
    EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

TEST_F(Traduction, SansNotifiableLeModuleEstAttacheATous)
{
    // Drop the dictionary's registration: no notifiable remains.
    TDictionnaire::Reinitialiser();
    // A second program module, so that attaching to all can be told from attaching to the program
    // alone.
    const HMODULE paquet = TModulesProcessus::AjouterModule(QStringLiteral("paquet.bpl"));
    const QString m = EcrireModule(QStringLiteral("m.lng"),
                                   {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">V</chaine>"))}});
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(m));
    const HMODULE hProgramme = TModulesProcessus::InstanceRessourcesProgramme();
    const HMODULE hPaquet = TModulesProcessus::Module(paquet)->InstanceRessources;
    EXPECT_NE(hProgramme, TModulesProcessus::ModuleProgramme());
    EXPECT_NE(hPaquet, 0u);
    // One file is loaded once per program module, and each load draws a new handle, even for the
    // same path.
    EXPECT_NE(hPaquet, hProgramme) << "each module gets a handle of its own";
    // Naming a module gives the language handle attached to it, and an unknown name gives 0.
    EXPECT_EQ(LoadResourceModuleModifiee(QStringLiteral("paquet.bpl")), hPaquet);
    EXPECT_EQ(LoadResourceModuleModifiee(QStringLiteral("absent")), 0u);
}

TEST_F(Traduction, MiseAJourVerifieeAvantRemplacement)
{
    QTemporaryDir serveur;
    const QString ancien = EcrireModule(QStringLiteral("fr.lng"),
                                        {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">ancien</chaine>"))}});
    const QByteArray nouveau = TLangueFichier::Ecrire(
        {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">nouveau</chaine>"))}});
    // Publishes a module and a digest chosen separately, so that a test can make them disagree.
    // Both files are closed when the lambda returns, before the update reads them.
    auto publier = [&](const QByteArray& module, const QByteArray& md5) {
        QFile m(QDir(serveur.path()).filePath(QStringLiteral("fr.lng")));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(module);
        QFile d(QDir(serveur.path()).filePath(QStringLiteral("fr.lng.md5")));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(md5);
    };
    // A file address lets the update run without a server; the trailing slash makes it name a
    // folder.
    const QString url = QUrl::fromLocalFile(serveur.path() + QLatin1Char('/')).toString();
    // Opens the file anew at each call, because an update may put another file under the same
    // name.
    auto lireLocal = [&] {
        QFile f(ancien);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray octetsAnciens = lireLocal();

    // A digest that does not match what is served: the old module stays.
    publier(nouveau, QByteArray(32, '0'));
    TModuleDeRessources m(ancien);
    // The digest is made of 32 zeros, which is not that of the module served.
    EXPECT_FALSE(m.MettreAJour(url));
    EXPECT_EQ(lireLocal(), octetsAnciens);

    // The digest of the module already there, in lower case: up to date.
    QBuffer b;
    b.setData(octetsAnciens);
    b.open(QIODevice::ReadOnly);
    // The digest is that of the old module while the new one is served: unchanged local bytes
    // therefore show that nothing was downloaded. Lower case checks that the case of the digits
    // does not count.
    publier(nouveau, OctetsEnHexa(HacherFluxMD5(b)).toLower().toLatin1());
    // True here means up to date, not replaced.
    EXPECT_TRUE(m.MettreAJour(url));
    EXPECT_EQ(lireLocal(), octetsAnciens);

    // The right digest of the new module: downloaded, checked, put in place.
    QBuffer bn;
    bn.setData(nouveau);
    bn.open(QIODevice::ReadOnly);
    publier(nouveau, OctetsEnHexa(HacherFluxMD5(bn)).toLatin1());
    EXPECT_TRUE(m.MettreAJour(url));
    EXPECT_EQ(lireLocal(), nouveau);

    // No digest published: nothing can be checked, nothing is replaced.
    QFile::remove(QDir(serveur.path()).filePath(QStringLiteral("fr.lng.md5")));
    QFile::remove(QDir(serveur.path()).filePath(QStringLiteral("fr.lng")));
    // The module served is removed together with its digest, and the local one, by now the new
    // version, has to survive.
    EXPECT_FALSE(m.MettreAJour(url));
    EXPECT_EQ(lireLocal(), nouveau);

    // A module checked but too large for the disk left: the module in use stays whole, with no
    // temporary beside it.
    QTemporaryDir local;
    test::TPetitDisqueEssai disque(local.filePath(QStringLiteral("disque")), 512 * 1024);
    // The skip ends only the part about the full disk; the checks above have already run.
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString enPlace = disque.Chemin(QStringLiteral("fr.lng"));
    ASSERT_TRUE(QFile::copy(ancien, enPlace));
    const QByteArray grand(40 * 1024, 'm');
    QBuffer bg;
    bg.setData(grand);
    bg.open(QIODevice::ReadOnly);
    // The digest is right for these bytes, so the check passes and the update gets as far as
    // writing, as the message expected below confirms.
    publier(grand, OctetsEnHexa(HacherFluxMD5(bg)).toLatin1());
    disque.Remplir(QStringLiteral("remplissage"), 8192);
    // Set up before the update, since the message to count comes out during it.
    const test::TCaptureMessages capture;
    TModuleDeRessources plein(enPlace);
    EXPECT_FALSE(plein.MettreAJour(url));
    QFile f(enPlace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), nouveau);
    EXPECT_EQ(disque.Entrees(), (QStringList{"fr.lng", "remplissage"}));
    EXPECT_EQ(capture.Nombre(QStringLiteral("Disque plein : le fichier ") + enPlace), 1);
}

TEST_F(Traduction, ChainesNumeroteesEtReentrance)
{
    const HMODULE second = TModulesProcessus::AjouterModule(QStringLiteral("second"));
    TModulesProcessus::DeclarerChaineNumerotee(10, QStringLiteral("programme"));
    // Number 10 exists in both modules, 11 and 12 only in the second, so the search must go on
    // past the program module.
    TModulesProcessus::DeclarerChaineNumerotee(10, QStringLiteral("second"), second);
    TModulesProcessus::DeclarerChaineNumerotee(11, QString(2000, QLatin1Char('x')), second);
    TModulesProcessus::DeclarerChaineNumerotee(12, QStringLiteral("%d jours"), second);
    EXPECT_EQ(LoadStrModifiee(10), QStringLiteral("programme")) << "the first module in list order";
    // The text of 2000 characters comes back cut to 1023.
    EXPECT_EQ(LoadStrModifiee(11).size(), 1023);
    // A number declared nowhere gives the empty string.
    EXPECT_EQ(LoadStrModifiee(99), QString());
    EXPECT_EQ(FmtLoadStrModifiee(12, {5}), QStringLiteral("5 jours"));
}

TEST_F(Traduction, LaRechercheDUnThreadNeDetournePasCelleDUnAutre)
{
    EcrireModule(QStringLiteral("fr.lng"),
                 {{QStringLiteral("CHAINES"),
                   Chaines(QStringLiteral("<chaine cle=\"Essai_RS_Traduite\">Traduit</chaine>"))}});
    EcrireConfig("Defaut=fr.lng\r\n");
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>()));
    // Checked on one thread first: a built-in text seen later can then only come from lookups
    // running at the same time.
    ASSERT_EQ(LoadResString(Essai_RS_Traduite), QStringLiteral("Traduit"));

    // Services look their texts up from threads of their own: a lookup under way on one thread
    // must not make another fall back to the built-in text.
    std::atomic<int> nonTraduites{0};
    // The threads only count, and the comparison with 0 is made once they have ended. Three
    // threads of 3000 turns make 9000 lookups.
    const auto chercher = [&] {
        for (int i = 0; i < 3000; ++i)
            if (LoadResString(Essai_RS_Traduite) != QStringLiteral("Traduit"))
                ++nonTraduites;
    };
    std::thread a(chercher), b(chercher), c(chercher);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(nonTraduites.load(), 0);
}

TEST_F(Traduction, ModuleEndommageRefuseAvantDEtreAttache)
{
    // Each damaged translation base is refused whether a dictionary exists yet or not; texts
    // keep answering from the language in place.
    const struct { const char* Cas; QHash<QString, QByteArray> Sections; const char* Raison; } cas[] = {
        {"entite nue", {{QStringLiteral("CHAINES"), "<chaine cle=\"K\">Tom & Jerry</chaine>"}}, "entrée 1"},
        {"entite inconnue", {{QStringLiteral("CHAINES"), "<chaine cle=\"&bof;\">x</chaine>"}}, "entrée 1"},
        {"fin de valeur absente", {{QStringLiteral("CHAINES"), "<chaine cle=\"A\">a</chaine><chaine cle=\"K\">x"}},
         "entrée 2 non terminée"},
        {"fin de cle absente", {{QStringLiteral("CHAINES"), "<chaine cle=\"K"}}, "entrée 1 non terminée"},
        {"section vide", {{QStringLiteral("CHAINES"), ""}}, "aucune entrée"},
        {"sans section", {{QStringLiteral("AUTRE"), "x"}}, "CHAINES"},
        {"octets non UTF-8", {{QStringLiteral("CHAINES"), "<chaine cle=\"K\">caf\xE9</chaine>"}}, "UTF-8"},
    };
    const QString bon = EcrireModule(QStringLiteral("bon.lng"),
                                     {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">Bon</chaine>"))}});
    // Seven damaged bases in two rounds, fourteen refusals: first with no language in place, then
    // with "bon.lng" loaded.
    for (bool avecDictionnaire : {false, true}) {
        for (const auto& c : cas) {
            // Each case starts afresh, so a module attached for the one before cannot answer. The
            // reset also drops the declared strings, hence the declaration two lines below.
            Reinitialiser();
            TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
            // One string is enough here: VerifierModuleDeRessources, called at the end of each
            // case, is expected not to throw.
            TModulesProcessus::DeclarerResourceStrings({&SysConst_SIntOverflow_Essai});
            if (avecDictionnaire) {
                ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(bon));
            }
            const QString mauvais = EcrireModule(QStringLiteral("mauvais.lng"), c.Sections);
            // Begins after the good module was loaded, so the counts concern the refused one
            // alone.
            test::TCaptureMessages capture;
            EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(mauvais)) << c.Cas;
            EXPECT_EQ(capture.Nombre(QStringLiteral("refusé : ")), 1) << c.Cas;
            // Entries are numbered from 1: in the case with two, the first is complete and the
            // message must name the second.
            EXPECT_EQ(capture.Nombre(QString::fromUtf8(c.Raison)), 1)
                << c.Cas << " " << capture.Messages().join('\n').toStdString();
            // Compares two truths: the program is its own resource instance exactly when no good
            // module was loaded before.
            EXPECT_EQ(TModulesProcessus::InstanceRessourcesProgramme() == TModulesProcessus::ModuleProgramme(),
                      !avecDictionnaire)
                << c.Cas;
            // Without a dictionary the key gives an empty text; with one, the earlier language
            // still answers.
            EXPECT_NO_THROW(EXPECT_EQ(Txt_(u"K"), avecDictionnaire ? QStringLiteral("Bon") : QString())) << c.Cas;
            EXPECT_NO_THROW(VerifierModuleDeRessources()) << c.Cas;
        }
    }
}

TEST_F(Traduction, ConfigLngAFinsDeLigneLFEtNomsDeModuleConfines)
{
    const QLocale fr(QLocale::French, QLocale::France);
    EcrireModule(QStringLiteral("fr.lng"), {});
    const QDir d(FDossier.path());
    EcrireConfig("Defaut=fr.lng\nCheminMiseAJour=http://localhost/maj/\nMenuChangementDeLangue=Visible\n");
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, true), d.filePath(QStringLiteral("fr.lng")));
    EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), QStringLiteral("http://localhost/maj/"));
    EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());

    // A module is a plain file name of the program's folder: any other is skipped, with a
    // message, and the next line is tried.
    for (const char* nom : {"../dehors/malin.lng", "/tmp/malin.lng", "sous/malin.lng", "..\\malin.lng", "C:malin.lng", ".."}) {
        // One capture per name, so that exactly one message is counted for each.
        test::TCaptureMessages capture;
        EcrireConfig(QByteArray("fr=") + nom + "\r\nDefaut=fr.lng\r\n");
        // Existence is not asked for here (false), so the first line is skipped for the form of
        // its name and not because the file is absent.
        EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, false), d.filePath(QStringLiteral("fr.lng"))) << nom;
        EXPECT_EQ(capture.Nombre(QStringLiteral("refusé")), 1) << nom;
    }

    // A file far larger than a language file is not read.
    EcrireConfig("Defaut=fr.lng\n" + QByteArray(TailleMaxConfigLangue, '#'));
    // The contents begin with a valid line, and fr.lng exists; the empty answer shows that no part
    // of the file was used. It is over the limit by the 14 bytes of that line.
    EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(fr, false), QString());
}

namespace {

// A local HTTP server whose answers a test shapes: each request gets the handler's bytes.
class TServeurHttpEssai : public QObject
{
public:
    using TReponse = std::function<void(QTcpSocket* ASocket, const QByteArray& AChemin)>;
    explicit TServeurHttpEssai(TReponse AReponse) : FReponse(std::move(AReponse))
    {
        // No port is given, so the system picks a free one; Adresse reads it back.
        EXPECT_TRUE(FServeur.listen(QHostAddress::LocalHost));
        QObject::connect(&FServeur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = FServeur.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in several pieces: they are gathered until the blank
                    // line that ends the headers.
                    FRequete[s] += s->readAll();
                    if (!FRequete[s].contains("\r\n\r\n"))
                        return;
                    // The request line reads "GET /fr.lng HTTP/1.1"; cut at the spaces, item 1 is
                    // the path.
                    const QByteArray chemin = FRequete[s].split(' ').value(1);
                    FReponse(s, chemin);
                });
            }
        });
    }
    QString Adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FServeur.serverPort()); }

private:
    QTcpServer FServeur;
    // Bytes received so far, kept apart for each connection.
    QHash<QTcpSocket*, QByteArray> FRequete;
    TReponse FReponse;
};

} // namespace

TEST_F(Traduction, MiseAJourBorneeDansLeTempsEtEnTaille)
{
    const QString module = EcrireModule(QStringLiteral("fr.lng"),
                                        {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">V</chaine>"))}});
    QFile f(module);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    TChangementDeLangue::DefinirDelaiMiseAJour(400);

    // A server that sends one byte at a time, slowly: the deadline ends the update.
    TServeurHttpEssai goutte([](QTcpSocket* s, const QByteArray&) {
        // 100000 bytes are promised at one per 50 ms, which would take 5000 seconds; about eight
        // are sent when the 400 ms run out. Data keeps coming, so a limit on silence alone would
        // not end this.
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // The timer is a child of the socket and stops with it.
        auto* t = new QTimer(s);
        QObject::connect(t, &QTimer::timeout, s, [s] { s->write("0"); });
        t->start(50);
    });
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_FALSE(TModuleDeRessources(module).MettreAJour(goutte.Adresse()));
    // Far above 400 ms to allow for a slow machine, far below the time the server would need.
    EXPECT_LT(chrono.elapsed(), 20000) << "ended by the deadline, not by the server";

    // A server that floods: the transfer stops past the size a module may have, whether the
    // size is announced or not.
    TChangementDeLangue::DefinirDelaiMiseAJour(DelaiMaxMiseAJourMs);
    for (bool annonce : {true, false}) {
        TServeurHttpEssai deluge([annonce](QTcpSocket* s, const QByteArray& AChemin) {
            if (AChemin.endsWith(".md5")) {
                // The digest is served normally; otherwise the update would stop before it asked
                // for the module.
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 32\r\n\r\n" + QByteArray(32, 'A'));
                return;
            }
            if (annonce) {
                // Announces far more than the 33554432 bytes a module may have, and more than a
                // signed 32-bit number holds.
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 4000000000\r\n\r\n");
            } else {
                // No length is given, so the end would be marked by closing the connection and the
                // receiver can only count what arrives.
                s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            }
            const QByteArray bloc(1024 * 1024, 'x');
            QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, bloc] {
                // A block is added only when less than one is waiting, so the queue stays under 2
                // MiB however slowly the other side reads.
                if (s->bytesToWrite() < bloc.size())
                    s->write(bloc);
            });
            s->write(bloc);
        });
        EXPECT_FALSE(TModuleDeRessources(module).MettreAJour(deluge.Adresse())) << annonce;
    }
    QFile apres(module);
    ASSERT_TRUE(apres.open(QIODevice::ReadOnly));
    // Neither the slow server nor the floods may have touched the module on disk.
    EXPECT_EQ(apres.readAll(), avant);
}

TEST_F(Traduction, ModulePresentChargeAussitotEtMisAJourEnFond)
{
    const QString module = EcrireModule(QStringLiteral("fr.lng"),
                                        {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">ancien</chaine>"))}});
    const QByteArray nouveau = TLangueFichier::Ecrire(
        {{QStringLiteral("CHAINES"), Chaines(QStringLiteral("<chaine cle=\"K\">nouveau</chaine>"))}});
    QBuffer b;
    b.setData(nouveau);
    b.open(QIODevice::ReadOnly);
    // Computed before the load, since the transport below reads it from another thread.
    const QByteArray digest = OctetsEnHexa(HacherFluxMD5(b)).toLatin1();
    // The transport waits until the test lets it answer: the load must not wait for it.
    std::atomic<bool> libere{false};
    // The function captures local variables by reference, so the background update must be over
    // before the test returns; the wait further down sees to that.
    TChangementDeLangue::DefinirTransport([&](const QUrl& AUrl, const TLimitesTransfert&) -> std::optional<QByteArray> {
        while (!libere)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return AUrl.path().endsWith(QLatin1String(".md5")) ? digest : nouveau;
    });
    // The host is never contacted: the address only makes the update start, and the transport
    // above answers for it.
    EcrireConfig("Defaut=fr.lng\r\nCheminMiseAJour=http://serveur/maj/\r\n");
    ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>()));
    // Read while the transport is still held back: the old text shows that the load did not wait
    // for the update.
    EXPECT_EQ(Txt_(u"K"), QStringLiteral("ancien"));
    // Must come before the wait, which would otherwise last for ever: the transport loops until
    // this is set.
    libere = true;
    TChangementDeLangue::AttendreMiseAJourEnFond(false);
    QFile f(module);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), nouveau) << "the next start takes the new module";
}

TEST(LangueFichier, FichiersRefuses)
{
    const QByteArray bon = TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), QByteArray("abc")}});
    ASSERT_TRUE(TLangueFichier::Lire(bon).has_value());
    EXPECT_EQ(TLangueFichier::Lire(bon)->value(QStringLiteral("CHAINES")), QByteArray("abc"));
    // Loses the last data byte: the section announces 3 bytes and 2 are left.
    QByteArray tronque = bon.left(bon.size() - 1);
    QByteArray tailleEnorme = bon;
    // Signature 8, count 4, name length 2 and the 7 letters of CHAINES put the section size at
    // byte 21. With FF 00 00 7F there, it reads 0x7F0000FF, over two thousand million bytes.
    tailleEnorme[8 + 4 + 2 + 7] = '\xFF'; // section size low byte
    tailleEnorme[8 + 4 + 2 + 7 + 3] = '\x7F'; // ... and high byte: far beyond the bytes left
    // In order: no bytes at all, a foreign signature, a cut file, an excessive size, and one byte
    // too many after the last section.
    const QByteArray cas[] = {QByteArray(), QByteArray("MZ\x90\x00", 4), tronque, tailleEnorme, bon + 'x'};
    for (const QByteArray& c : cas)
        EXPECT_FALSE(TLangueFichier::Lire(c).has_value());
}
