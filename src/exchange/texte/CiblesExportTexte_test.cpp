/*
 * Runs small exports of in-memory rows through the separated-text, fixed-column, XML and clipboard
 * targets and compares what they leave with literal text or bytes. Each fixture test fills
 * Export->Donnees, asks Colonnes for a correspondence and passes both it and a target to Exporter,
 * while conversion errors gather in the shared Rapport. Some results are then read back by an
 * independent path: the text source for separated text, xmllint and QXmlStreamReader for XML. The
 * clipboard tests share one process-wide resource, so their fixture clears it before and after
 * each of them.
 */
#include "exchange/texte/CibleExportClipBoard.h"
#include "exchange/texte/CibleExportTxt.h"
#include "exchange/texte/CibleExportTxtColonnesFixes.h"
#include "exchange/texte/CibleExportTxtXML.h"
#include "exchange/texte/FichierSortieExport.h"
#include "exchange/texte/SourceImportClipboard.h"
#include "exchange/texte/SourceImportTxt.h"

#include "core/serialisation/Stream.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/ExportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// The byte-order marks expected at the head of the output. ANSI text has none, so its cases use an
// empty QByteArray.
const QByteArray KMarqueUtf8("\xEF\xBB\xBF");
const QByteArray KMarqueUtf16("\xFF\xFE");

// An export of the test kind's rows into a target made for the correspondence's columns:
// "CODE", then "RUE" and "VILLE" (or the composite "ADRESSE" when asked).
class CiblesTexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Export = Creer<test::TExportEssai>();
        Export->SetNombreTuple(-1);
    }

    // Fields are looked up in Export, so SetUp must have run, and the order of the calls is the
    // order of the columns in the output. ANom matters to the XML target, which makes the table's
    // nom and the record elements from it.
    Possede<TCorrespondanceExport> Colonnes(const QString& ANom, bool AAdresseComposite = false) const
    {
        Possede<TCorrespondanceExport> c = FairePossede<TCorrespondanceExport>(ANom);
        c->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("CODE")));
        if (AAdresseComposite) {
            c->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("ADRESSE")));
        } else {
            c->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("RUE")));
            c->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("VILLE")));
        }
        return c;
    }

    // Gives back the count from LancerExport, which leaves out skipped rows: five rows with one in
    // error give 4. Errors are added to Rapport and stay there until it is cleared.
    int32_t Exporter(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance)
    {
        return Export->LancerExport(ACible, ACorrespondance, Rapport.Handler(), nullptr);
    }

    Possede<test::TExportEssai> Export;
    // Targets and sources keep a reference to these options, so they must live as long as the
    // fixture's tests use them.
    TOptionsFormatImportExport Options;
    test::TRapportErreursEssai Rapport;
};

TEST_F(CiblesTexte, SeparatedTextQuotesWhatItMustAndReadsBackTheSameValues)
{
    // One case a row: a separator with quotes, a CR LF, an empty middle value, a code that fails
    // to convert ("!"), and a lone LF.
    Export->Donnees = {{"C1", "12; rue \"Haute\"", "Lyon"},
                       {"C2", "ligne 1\r\nligne 2", ""},
                       {"C3", "", "Saint-Étienne"},
                       {"!", "jamais écrite", "x"},
                       {"C5", "a\nb", "fin"}};
    TMemoryStream flux;
    Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("Adresses"));
    {
        TCibleExportTxt cible(flux, TEncodage::UTF8(), QLatin1Char(';'), Options);
        // This target writes no header unless asked, unlike the clipboard target, which starts
        // with one.
        EXPECT_FALSE(cible.AvecEntete());
        cible.SetAvecEntete(true);
        EXPECT_EQ(Exporter(cible, *colonnes), 4);
    }
    // Inner quotes are doubled before the value is wrapped, so the three quotes after Haute are
    // one doubled quote and the closing one. Line breaks inside a value keep their own form, LF or
    // CR LF, while records end in CR LF. An empty value among others is written as nothing, hence
    // the ";" that ends the C2 record.
    EXPECT_EQ(flux.Donnees(), KMarqueUtf8 + QStringLiteral("Code;Rue;Ville\r\n"
                                                           "C1;\"12; rue \"\"Haute\"\"\";Lyon\r\n"
                                                           "C2;\"ligne 1\r\nligne 2\";\r\n"
                                                           "C3;;Saint-Étienne\r\n"
                                                           "C5;\"a\nb\";fin\r\n")
                                               .toUtf8());
    // A field error skips its own line only.
    EXPECT_EQ(Rapport.Codes(), (std::vector<int32_t>{22}));
    // The number counts the rows given, from 1, and not the rows written: "!" is the fourth row.
    EXPECT_EQ(Rapport.Reports[0].NumeroTuple, 4);

    // Read back by the text source, every value is whole again.
    TSourceImportTxt source(flux, QLatin1Char(';'), 1, Options);
    Possede<TCorrespondanceImport> correspondance;
    // This creates the correspondence, still null here, and reads ahead to count the columns.
    // InitialiserSource must follow, because it rewinds to the first tuple.
    source.InitialiserCorrespondance(correspondance);
    source.InitialiserSource();
    QStringList lignes;
    while (source.ProchainTupleImport()) {
        source.ImporterTuple(*correspondance);
        lignes.append(source.StrLigne());
    }
    // StrLigne is joined again from the values after splitting, so equality checks both
    // directions. The six lines after the header give four tuples because C2 and C5 each span two.
    EXPECT_EQ(lignes, QStringList({"C1;\"12; rue \"\"Haute\"\"\";Lyon", "C2;\"ligne 1\r\nligne 2\";", "C3;;Saint-Étienne",
                                   "C5;\"a\nb\";fin"}));
}

TEST_F(CiblesTexte, EveryEncodingBeginsWithItsMark)
{
    // These three characters all exist in windows-1252, so the ANSI case can hold them as well as
    // the Unicode ones.
    Export->Donnees = {{"é", "€", "Œ"}};
    struct Cas
    {
        TEncodage Encodage;
        QByteArray Marque;
    };
    for (const Cas& c : {Cas{TEncodage::UTF8(), KMarqueUtf8}, Cas{TEncodage::Unicode(), KMarqueUtf16},
                         Cas{TEncodage::ANSI(), QByteArray()}}) {
        TMemoryStream flux;
        Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("T"));
        TCibleExportTxt cible(flux, c.Encodage, QChar(u'\t'), Options);
        Exporter(cible, *colonnes);
        // The target is still alive here: its bytes must have reached the stream by the time
        // LancerExport returns.
        EXPECT_EQ(flux.Donnees(), c.Marque + c.Encodage.Encoder(u"é\t€\tŒ\r\n"_qs)) << c.Encodage.Nom().toStdString();
    }
}

TEST_F(CiblesTexte, SupprimeQuoteCharQuotesWithSpaces)
{
    Export->Donnees = {{"a b", "x;y", ""}, {"", "", ""}};
    TMemoryStream flux;
    Possede<TCorrespondanceExport> colonnes = FairePossede<TCorrespondanceExport>(QStringLiteral("T"));
    colonnes->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("CODE")));
    colonnes->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("RUE")));
    // VILLE is empty in both rows, so this one-column correspondence adds two lines of a single
    // empty value after the two lines of the first export.
    Possede<TCorrespondanceExport> seule = FairePossede<TCorrespondanceExport>(QStringLiteral("T"));
    seule->AjouterChampAExporter(Export->ChercherChampParNomRef(QStringLiteral("VILLE")));
    {
        TCibleExportTxt cible(flux, TEncodage::ANSI(), QLatin1Char(';'), Options);
        cible.SetSupprimeQuoteChar(true);
        Exporter(cible, *colonnes);
        // A line of one empty value.
        Exporter(cible, *seule);
    }
    // With a space as the quote character, a space inside a value is doubled like an inner quote:
    // "a b" becomes space, a, two spaces, b, space. "x;y" holds the separator and is just wrapped.
    // Two empty values stay bare and leave only ";", but an empty value alone on its line is
    // written as an opening and a closing quote, here two spaces.
    EXPECT_EQ(flux.Donnees(), QByteArray(" a  b ; x;y \r\n;\r\n  \r\n  \r\n"));
}

TEST_F(CiblesTexte, FixedColumnsCutAndPadToTheirWidths)
{
    Export->Donnees = {{"abcd", "x", "Villeurbanne"}, {"?", "jamais", ""}, {"", "", ""}};
    TMemoryStream flux;
    Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("T"));
    TCibleExportTxtColonnesFixes cible(flux, TEncodage::ANSI(), Options);
    cible.SetAvecEntete(true);
    // VILLE has no width of its own: that of ADRESSE, which holds it.
    cible.SetTableLongueur({{QStringLiteral("CODE"), {}, QString(), 3},
                            {QStringLiteral("ADRESSE~RUE"), {}, QString(), 5},
                            {QStringLiteral("ADRESSE"), {}, QString(), 7}});
    EXPECT_EQ(Exporter(cible, *colonnes), 2);
    // Titles are cut and padded like values, and nothing separates the columns, so each line has 3
    // + 5 + 7 = 15 characters. "abcd" loses its last letter, "x" gains four spaces, and a row of
    // empty values is 15 spaces. The "?" row leaves no line.
    EXPECT_EQ(flux.Donnees(), QByteArray("CodRue  Ville  \r\n"
                                         "abcx    Villeur\r\n"
                                         "               \r\n"));
    // A conversion error of another kind is wrapped and skips its line.
    EXPECT_EQ(Rapport.Codes(), (std::vector<int32_t>{22}));
    EXPECT_EQ(Rapport.Reports[0].ClasseException, QStringLiteral("EWrappeurExceptionChampImportExport"));
    EXPECT_EQ(cible.GetTailleFixe(Export->ChercherChampParNomRef(QStringLiteral("VILLE"))), 7);
    // A null field is accepted and answers -1.
    EXPECT_EQ(cible.GetTailleFixe(nullptr), -1);
}

TEST_F(CiblesTexte, FixedColumnsWithoutWidthWriteTheWholeValue)
{
    Export->Donnees = {{"abcd", "x", "y"}};
    TMemoryStream flux;
    Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("T"));
    TCibleExportTxtColonnesFixes cible(flux, TEncodage::ANSI(), Options);
    cible.SetTableLongueur({{QStringLiteral("ADRESSE~RUE"), {}, QString(), 2}});
    Exporter(cible, *colonnes);
    // CODE and VILLE have no width, nor has ADRESSE to lend one, so "abcd" and "y" are written as
    // they are. Only RUE is padded, "x" to two characters.
    EXPECT_EQ(flux.Donnees(), QByteArray("abcdx y\r\n"));
}

TEST(NomBaliseXML, NamesAreValidXmlNames)
{
    struct Cas
    {
        const char* Texte;
        const char* Nom;
    };
    // An empty text must still give a name, hence "_". A "-" or "." is kept inside a name and only
    // calls for a "_" in front when it comes first.
    const Cas cas[] = {
        {"Salles et labos", "Salles_et_labos"}, {"Élève (classe)", "Eleve_classe"}, {"1ère année", "_1ere_annee"},
        {"N° / code?", "N__/_code_"},           {"l'été", "l_ete"},                 {"", "_"},
        {"-x.y", "_-x.y"},                      {"a:b", "a_b"},                     {"日本", "__"},
    };
    for (const Cas& c : cas) {
        QString attendu = QString::fromUtf8(c.Nom);
        // The "/" in an expected name only shows where the slash stood. "N__/_code_" is thus
        // compared as "N____code_", with one "_" each for the degree sign, the space, the slash
        // and the second space.
        attendu.replace(QLatin1Char('/'), QLatin1Char('_'));
        EXPECT_EQ(NomBaliseXML(QString::fromUtf8(c.Texte)), attendu) << c.Texte;
    }
}

// The errors xmllint finds in the file, empty when it reads it whole; it must be installed
// (libxml2-utils, scripts/setup).
QString ErreursXmllint(const QString& AChemin)
{
    // A missing tool gives a message instead of an empty string, so the test fails rather than
    // passing without having checked anything.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint est absent : lancez scripts/setup");
    QProcess processus;
    // xmllint reports on its error channel; merging the channels lets one readAll collect
    // everything.
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(xmllint, {QStringLiteral("--noout"), AChemin});
    // The wait also returns false when the process could not start, not only after the 30 seconds.
    if (!processus.waitForFinished(30000))
        return QStringLiteral("xmllint ne répond pas");
    const QString sortie = QString::fromUtf8(processus.readAll());
    // The exit code means something only after a normal exit, so the status is tested first. With
    // --noout a well-formed file prints nothing, and a warning that leaves the exit code at 0 is
    // still returned and fails the comparison.
    return processus.exitStatus() == QProcess::NormalExit && processus.exitCode() == 0 ? sortie
                                                                                        : QStringLiteral("échec : ") + sortie;
}

// The records QXmlStreamReader reads: each record's element name, number and its leaves'
// "name=text" in order.
struct TLectureXML
{
    QString Erreur;
    QString Table;
    QStringList Enregistrements;
};

// The nesting depth tells what an element is: 1 the table, 2 a record, 3 or more a field. A
// composite's parts sit at depth 4, and since feuille follows the latest opening element, their
// text is listed under the part's name and not the composite's.
TLectureXML LireXML(const QByteArray& AOctets)
{
    TLectureXML lecture;
    QXmlStreamReader xml(AOctets);
    QString courant;
    int profondeur = 0;
    QString feuille;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++profondeur;
            if (profondeur == 1)
                lecture.Table = xml.attributes().value(QStringLiteral("nom")).toString();
            else if (profondeur == 2)
                courant = xml.name().toString() + QLatin1Char('#') + xml.attributes().value(QStringLiteral("numero")).toString();
            else
                feuille = xml.name().toString();
        } else if (xml.isCharacters() && !xml.isWhitespace() && profondeur >= 3) {
            // The line breaks between elements also arrive as characters and are left out by the
            // whitespace test. An empty field has no text, so it leaves no trace in the record.
            courant += QLatin1Char(' ') + feuille + QLatin1Char('=') + xml.text().toString();
        } else if (xml.isEndElement()) {
            // The depth is lowered after this test, so 2 here means the record itself is closing.
            if (profondeur == 2)
                lecture.Enregistrements.append(courant);
            --profondeur;
        }
    }
    // The loop ends on an error as well as at the end of the document; the records closed before
    // the error are kept.
    if (xml.hasError())
        lecture.Erreur = xml.errorString();
    return lecture;
}

TEST_F(CiblesTexte, XmlFilesAreReadBackWholeInEveryEncoding)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Markup characters test the escaping and "!" the skipped row. The character U+0001 is not
    // allowed in XML 1.0 and is expected back as "?".
    Export->Donnees = {{"C<1>", "12 rue \"Haute\" & co", "Lyon"},
                       {"!", "jamais écrite", ""},
                       {QString::fromUtf8("Cé\x01"), "", "Œuvre €"}};
    struct Cas
    {
        const char* Fichier;
        TEncodage Encodage;
        QByteArray Debut;
    };
    // In the nom attribute the spaces become "_" while "&" and the quotes are kept and escaped.
    // The record elements need a valid name, so there the same title becomes "Salles____labos_".
    const Cas cas[] = {
        {"utf8.xml", TEncodage::UTF8(),
         KMarqueUtf8 + "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><TABLE nom=\"Salles_&amp;_&quot;labos&quot;\">\r\n"},
        {"utf16.xml", TEncodage::Unicode(),
         KMarqueUtf16 + TEncodage::Unicode().Encoder(QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?><TABLE nom=\"Salles_&amp;_&quot;labos&quot;\">\r\n"))},
        {"ansi.xml", TEncodage::ANSI(),
         "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?><TABLE nom=\"Salles_&amp;_&quot;labos&quot;\">\r\n"},
    };
    for (const Cas& c : cas) {
        // The report is shared by the three cases; without this the second would see two errors.
        Rapport.Reports.clear();
        TFichierSortieExport fichier(dossier.filePath(QString::fromUtf8(c.Fichier)));
        Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("Salles & \"labos\""), true);
        {
            TCibleExportTxtXML cible(fichier.Flux(), c.Encodage, Options);
            EXPECT_EQ(Exporter(cible, *colonnes), 2) << c.Fichier;
            // Records are numbered as written: the line skipped takes no number.
            EXPECT_EQ(cible.NumeroData(), 3) << c.Fichier;
        }
        // The target has been destroyed by now, and the file exists at its path only from this
        // call on.
        fichier.Valider();
        EXPECT_EQ(Rapport.Codes(), (std::vector<int32_t>{22})) << c.Fichier;
        QFile lu(fichier.Chemin());
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        const QByteArray octets = lu.readAll();
        EXPECT_TRUE(octets.startsWith(c.Debut)) << c.Fichier;
        EXPECT_EQ(ErreursXmllint(fichier.Chemin()), QString()) << c.Fichier;
        const TLectureXML lecture = LireXML(octets);
        EXPECT_EQ(lecture.Erreur, QString()) << c.Fichier;
        EXPECT_EQ(lecture.Table, QStringLiteral("Salles_&_\"labos\"")) << c.Fichier;
        // The second record has no Rue because its value is empty. Its number is 2 although it
        // comes from the third row.
        EXPECT_EQ(lecture.Enregistrements,
                  QStringList({"Salles____labos_#1 Code=C<1> Rue=12 rue \"Haute\" & co Ville=Lyon",
                               "Salles____labos_#2 Code=Cé? Ville=Œuvre €"}))
            << c.Fichier;
    }
}

TEST_F(CiblesTexte, XmlRecordsAreFollowedByABlankLine)
{
    Export->Donnees = {{"C1", "", "Lyon"}};
    TMemoryStream flux;
    Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("Salles et labos"), true);
    {
        TCibleExportTxtXML cible(flux, TEncodage::ANSI(), Options);
        Exporter(cible, *colonnes);
    }
    // The composite becomes an element around its parts, and the empty street a self-closing
    // element instead of being left out. The ANSI output starts directly with the declaration,
    // without a mark.
    EXPECT_EQ(flux.Donnees(), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>"
                                         "<TABLE nom=\"Salles_et_labos\">\r\n"
                                         "<Salles_et_labos numero=\"1\">\r\n"
                                         "<Code>C1</Code>\r\n"
                                         "<ADRESSE>\r\n"
                                         "<Rue/>\r\n"
                                         "<Ville>Lyon</Ville>\r\n"
                                         "</ADRESSE>\r\n"
                                         "</Salles_et_labos>\r\n"
                                         "\r\n"
                                         "</TABLE>\r\n"));
}

TEST_F(CiblesTexte, AnExportFileReplacesTheEarlierOneOnlyWhenWholeWritten)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("export.csv"));
    {
        QFile ancien(chemin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        // Known content in the earlier file lets the test tell "not touched yet" from "replaced".
        ancien.write("ancien");
    }
    Export->Donnees = {{"C1", "r", "v"}};
    TFichierSortieExport fichier(chemin);
    Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("T"));
    {
        TCibleExportTxt cible(fichier.Flux(), TEncodage::UTF8(), QLatin1Char(';'), Options);
        Exporter(cible, *colonnes);
        // Nothing reaches the file before it is committed.
        QFile lu(chemin);
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        EXPECT_EQ(lu.readAll(), QByteArray("ancien"));
    }
    fichier.Valider();
    QFile lu(chemin);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    EXPECT_EQ(lu.readAll(), KMarqueUtf8 + "C1;r;v\r\n");

    // A folder that does not exist: the error names the file.
    TFichierSortieExport absent(dossier.filePath(QStringLiteral("absent/export.csv")));
    // Writing succeeds although the folder is missing, since the stream is in memory; the error
    // can only come from Valider.
    absent.Flux().Write("x", 1);
    try {
        absent.Valider();
        // Reached only when nothing was thrown, which would otherwise let the test pass.
        ADD_FAILURE() << "aucune exception";
    } catch (const EStreamError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("absent/export.csv"))) << e.Message().toStdString();
    }
    // Neither the write that succeeded nor the one that failed may leave a temporary file in the
    // folder.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList({"export.csv"}));
}

// The clipboard is the process's: each test starts and ends with it empty.
class PressePapiersTexte : public CiblesTexte
{
protected:
    void SetUp() override
    {
        // The base SetUp creates Export, which Colonnes dereferences. The clipboard itself needs a
        // QGuiApplication made before the tests run.
        CiblesTexte::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(PressePapiersTexte, TheClipboardTargetPlacesItsTextWhenFreed)
{
    Export->Donnees = {{"C1", "rue\tHaute", "Lyon"}, {"C2", "", "Œuvre"}};
    Possede<TCorrespondanceExport> colonnes = Colonnes(QStringLiteral("T"));
    {
        TCibleExportClipBoard cible(Options);
        EXPECT_TRUE(cible.AvecEntete());
        EXPECT_FALSE(cible.SupprimeQuoteChar());
        EXPECT_EQ(cible.SeparateurChamps(), QChar(u'\t'));
        Exporter(cible, *colonnes);
        // The export is over but the target still lives, so the clipboard must still be empty; the
        // text appears when the block ends.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    }
    // Only the value that holds a tab, the separator here, is quoted.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Code\tRue\tVille\r\nC1\t\"rue\tHaute\"\tLyon\r\nC2\t\tŒuvre\r\n"));
}

TEST_F(PressePapiersTexte, TheClipboardSourceReadsWhatWasCopied)
{
    // The source takes the text when it is constructed, so this must come first. The text mixes CR
    // LF and LF line ends, has a quoted value over two lines and no final line break.
    QGuiApplication::clipboard()->setText(QStringLiteral("Nom\tVille\r\nDupré\tLyon\nMartin\t\"Saint\r\nÉtienne\""));
    TSourceImportClipboard source(QChar(u'\t'), 1, Options);
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    ASSERT_TRUE(correspondance);
    // Columns are named by their position from "1", not by the titles in the skipped header.
    EXPECT_EQ(source.ChampsSource(), QStringList({"1", "2"}));
    source.InitialiserSource();
    QStringList lignes;
    while (source.ProchainTupleImport()) {
        source.ImporterTuple(*correspondance);
        lignes.append(source.StrLigne());
    }
    EXPECT_EQ(lignes, QStringList({"Dupré\tLyon", "Martin\t\"Saint\r\nÉtienne\""}));

    QGuiApplication::clipboard()->clear();
    // A new source is needed to see the cleared clipboard, as the first keeps the text it took.
    TSourceImportClipboard vide(QChar(u'\t'), 0, Options);
    vide.InitialiserSource();
    EXPECT_FALSE(vide.ProchainTupleImport());
}

} // namespace
} // namespace orv
