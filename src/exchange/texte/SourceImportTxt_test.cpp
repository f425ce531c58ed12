/*
 * Feeds byte arrays held in memory streams to the separated-text source and checks what comes out:
 * lines, column values, remarks, exceptions and progress. Most checks go through LireSource, which
 * runs the source in the order an import needs: map the columns, rewind, then alternate
 * ProchainTupleImport and ImporterTuple until no tuple is offered. The other tests build the
 * source themselves to reach a limit, a missing line, a call past the end or a complete import.
 * Streams and options are declared before the source that borrows them, so they are destroyed
 * after it.
 */
#include "exchange/texte/SourceImportTxt.h"

#include "core/serialisation/Stream.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/ImportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/texte/Messages.h"
#include "exchange/texte/TextStreamWriter.h"
#include "runtime/application/Progression.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using test::TChampImportTexteEssai;

// The bytes of a text in an encoding, with its byte-order mark when asked.
QByteArray OctetsTexte(const QString& ATexte, const TEncodage& AEncodage, bool AAvecMarque)
{
    return (AAvecMarque ? AEncodage.Preambule() : QByteArray()) + AEncodage.Encoder(ATexte);
}

// Every tuple the source offers, as the line joined again from its values (StrLigne) and as the
// values delivered to its columns (as many as the first line's values).
struct TLectureSource
{
    // Lignes and Valeurs grow together, one entry for each tuple, so the same index in both speaks
    // of the same line.
    QStringList Lignes;
    std::vector<QStringList> Valeurs;
    QStringList Remarques;
};

// Runs a whole import by hand, without an import object, so that a test sees the source's own
// results. The encoding default matters: with ANSI, unmarked bytes are first tried as UTF-8.
TLectureSource LireSource(const QByteArray& AOctets, QChar ASeparateur, int32_t AIgnorees = 0,
                          const TEncodage& ADefaut = TEncodage::ANSI())
{
    TMemoryStream flux(AOctets);
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, ASeparateur, AIgnorees, options, ADefaut);
    // Starts null, so the source makes the correspondence itself; it stays null when the first
    // line after the skipped ones is empty or missing.
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    std::vector<Possede<TChampImportTexteEssai>> champs;
    if (correspondance)
        for (int32_t i = 0; i < source.GetNbChampsSources(); ++i) {
            // Each field has its own owner in the vector. The correspondence receives the plain
            // pointer, which stays good when the vector grows, because the owners move and not the
            // fields.
            champs.push_back(FairePossede<TChampImportTexteEssai>(QStringLiteral("C%1").arg(i), false));
            correspondance->Associer(source.GetChampSource(i), champs.back().get());
        }
    // Stands in when no correspondence was made, so the lines are still read and counted although
    // no column receives a value.
    TCorrespondanceImport vide(true);
    TCorrespondanceImport& c = correspondance ? *correspondance : vide;
    TLectureSource lecture;
    // Has to come after the mapping, which reads the header and preview lines: this call rewinds,
    // so the first tuple is again the line just after the skipped ones.
    source.InitialiserSource();
    while (source.ProchainTupleImport()) {
        // Clears what the previous tuple left in the fields; otherwise an old value could pass for
        // one delivered by the current line.
        for (auto& champ : champs)
            champ->InitialiserValeur();
        source.ImporterTuple(c);
        lecture.Lignes.append(source.StrLigne());
        QStringList valeurs;
        for (auto& champ : champs)
            valeurs.append(champ->Val);
        lecture.Valeurs.push_back(valeurs);
    }
    // Taken once the loop is over, because lines with too many values are noticed while their
    // tuples are imported.
    lecture.Remarques = source.Remarques();
    return lecture;
}

TEST(SourceImportTxt, ReadingAndSplittingLines)
{
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        TEncodage Defaut;
        QStringList Lignes;
    };
    const TEncodage utf8 = TEncodage::UTF8();
    const TEncodage utf16 = TEncodage::Unicode();
    const TEncodage ansi = TEncodage::ANSI();
    // The expected lines are joined again from the split values, so they may differ from the
    // input. An unclosed x;"abc;def comes back with its closing quote, and "ab"cd;e becomes
    // ab;cd;e because text after a closing quote counts as a value of its own. A lone empty value
    // is written as two quotes, which tells it from an empty line. A quote that no later line
    // closes ends with its own line, so the lines below it are still read as separate tuples.
    const Cas cas[] = {
        {"UTF-8 marqué sur un défaut UTF-16", OctetsTexte(u"é;à\r\nÇ;ü"_qs, utf8, true), utf16, {"é;à", "Ç;ü"}},
        {"UTF-16 marqué sur un défaut ANSI", OctetsTexte(u"Œuvre;€\nz"_qs, utf16, true), ansi, {"Œuvre;€", "z"}},
        {"UTF-16 gros-boutiste marqué", OctetsTexte(u"élève;b"_qs, TEncodage::BigEndianUnicode(), true), ansi,
         {"élève;b"}},
        {"UTF-8 sans marque sur le défaut ANSI", OctetsTexte(u"Prénom;Ville"_qs, utf8, false), ansi,
         {"Prénom;Ville"}},
        {"ANSI qui n'est pas de l'UTF-8", OctetsTexte(u"Prénom;€"_qs, ansi, false), ansi, {"Prénom;€"}},
        {"UTF-16 sans marque sur le défaut UTF-16", OctetsTexte(u"a;b\rc;d"_qs, utf16, false), utf16, {"a;b", "c;d"}},
        {"saut de ligne final", "a;b\r\nc;d\r\n", ansi, {"a;b", "c;d"}},
        {"fins de ligne mêlées", "a\rb\nc\r\nd", ansi, {"a", "b", "c", "d"}},
        {"guillemets doublés", "\"il dit \"\"oui\"\"\";x", ansi, {"\"il dit \"\"oui\"\"\";x"}},
        {"séparateur entre guillemets", "\"a;b\";c", ansi, {"\"a;b\";c"}},
        {"guillemet jamais fermé", "x;\"abc;def", ansi, {"x;\"abc;def\""}},
        {"texte après un guillemet fermant", "\"ab\"cd;e", ansi, {"ab;cd;e"}},
        {"séparateur final", "a;b;", ansi, {"a;b;"}},
        {"espaces gardés", " a ; b", ansi, {" a ; b"}},
        {"une seule valeur vide", "\"\"\r\nx", ansi, {"\"\"", "x"}},
        {"ligne vide", "a;b\r\n\r\nc;d", ansi, {"a;b", "", "c;d"}},
        {"valeur sur plusieurs lignes", "\"ligne 1\r\nligne 2\";b\r\nc;d", ansi, {"\"ligne 1\r\nligne 2\";b", "c;d"}},
        {"saut de ligne seul gardé", "\"a\nb\rc\";d", ansi, {"\"a\nb\rc\";d"}},
        {"guillemets doublés en fin de ligne d'une valeur ouverte", "\"a\"\"\r\nb\";c", ansi, {"\"a\"\"\r\nb\";c"}},
        {"valeur ouverte puis une autre", "\"a\r\nb\";\"c\r\nd\";e\r\nf", ansi, {"\"a\r\nb\";\"c\r\nd\";e", "f"}},
        {"guillemet ouvert jamais fermé: sa ligne seule", "\"a;b\r\nc;d\r\ne", ansi, {"\"a;b\"", "c;d", "e"}},
    };
    // Nothing is skipped here, so the first line of the bytes is both the start of the preview and
    // the first tuple.
    for (const Cas& c : cas)
        EXPECT_EQ(LireSource(c.Octets, QLatin1Char(';'), 0, c.Defaut).Lignes, c.Lignes) << c.Nom;
}

TEST(SourceImportTxt, SkippedLinesThenNumberedUnboundColumns)
{
    // Two lines are skipped and the second, with its four names, counts for the columns. Martin,
    // which has one value, does not reduce them.
    TMemoryStream flux(QByteArray("Titre\r\nNom;Ville;Age;Code\r\nDupont;Lyon;42;D1\r\nMartin\r\n"));
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, QLatin1Char(';'), 2, options);
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    ASSERT_TRUE(correspondance);
    EXPECT_TRUE(correspondance->AutoCorrection());
    EXPECT_EQ(source.ChampsSource(), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(correspondance->NbChampsSources(), 4);
    // The columns exist but lead to no field yet; binding them is left to the caller, as
    // LireSource does with Associer.
    EXPECT_EQ(correspondance->NbChampsAssocies(), 0);

    // A line shorter than the columns delivers empty values.
    const TLectureSource lecture =
        LireSource("Titre\r\nNom;Ville;Age;Code\r\nDupont;Lyon;42;D1\r\nMartin\r\n", QLatin1Char(';'), 2);
    // Two tuples from four lines: Titre and the line of names are skipped and not offered.
    ASSERT_EQ(lecture.Valeurs.size(), 2u);
    EXPECT_EQ(lecture.Valeurs[0], QStringList({"Dupont", "Lyon", "42", "D1"}));
    EXPECT_EQ(lecture.Valeurs[1], QStringList({"Martin", "", "", ""}));
    // The widest line of the preview gives the columns: a third line with two more values than
    // the first keeps them.
    const TLectureSource longue = LireSource("a;b\r\nc;d\r\ne;f;g;h\r\n", QLatin1Char(';'));
    // The third line has four values and lies within the preview's ten lines, so there are four
    // columns, and the first line's a and b are followed by two empty values.
    ASSERT_EQ(longue.Valeurs.size(), 3u);
    EXPECT_EQ(longue.Valeurs[0], QStringList({"a", "b", "", ""}));
    EXPECT_EQ(longue.Valeurs[2], QStringList({"e", "f", "g", "h"}));
    // And the header line, wider than the lines after it.
    const TLectureSource entete = LireSource("Nom;Ville;Age\r\nDupont;Lyon\r\n", QLatin1Char(';'), 1);
    ASSERT_EQ(entete.Valeurs.size(), 1u);
    EXPECT_EQ(entete.Valeurs[0], QStringList({"Dupont", "Lyon", ""}));
}

// A line of separators (a wrong separator chosen, a broken file) would make a column of every
// one: past 4,096 columns the source refuses with a message, at once; 4,096 are mapped.
TEST(SourceImportTxt, MoreColumnsThanTheBoundAreRefusedWithAMessage)
{
    {
        // 100,000 separators delimit 100,001 empty values, since a line has one value more than
        // its separators. That is the number the message must quote, beside the bound of 4096.
        TMemoryStream flux(QByteArray(100000, ';') + "\r\na;b\r\n");
        TOptionsFormatImportExport options;
        TSourceImportTxt source(flux, QLatin1Char(';'), 0, options);
        Possede<TCorrespondanceImport> correspondance;
        try {
            source.InitialiserCorrespondance(correspondance);
            ADD_FAILURE() << "100,001 columns accepted";
        } catch (const EExceptionImportExport& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("100001 colonnes"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("4096"))) << e.Message().toStdString();
        }
        // The refusal must leave the caller's pointer null, with no half-filled correspondence
        // behind it.
        EXPECT_FALSE(correspondance);
    }
    // The largest accepted width: 4,095 separators give exactly 4,096 columns. One separator more
    // would be refused.
    TMemoryStream flux(QByteArray(TSourceImportTxt::ColonnesMax - 1, ';') + "\r\n");
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, QLatin1Char(';'), 0, options);
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    ASSERT_TRUE(correspondance);
    EXPECT_EQ(correspondance->NbChampsSources(), TSourceImportTxt::ColonnesMax);
}

TEST(SourceImportTxt, AnEmptyOrMissingFirstLineLeavesTheCorrespondance)
{
    // With one line skipped, the first input has nothing left and the second has an empty line
    // followed by a;b. The empty line ends the search: the source does not look further down for
    // columns.
    for (const QByteArray& octets : {QByteArray("Titre\r\n"), QByteArray("Titre\r\n\r\na;b")}) {
        TMemoryStream flux(octets);
        TOptionsFormatImportExport options;
        TSourceImportTxt source(flux, QLatin1Char(';'), 1, options);
        Possede<TCorrespondanceImport> correspondance;
        source.InitialiserCorrespondance(correspondance);
        EXPECT_FALSE(correspondance);
        // The same rule for a correspondence that already exists: its single column X must survive
        // the call, neither removed nor joined by numbered ones.
        correspondance = FairePossede<TCorrespondanceImport>(false);
        correspondance->Associer(QStringLiteral("X"), nullptr);
        source.InitialiserCorrespondance(correspondance);
        EXPECT_EQ(correspondance->NbChampsSources(), 1);
    }
}

TEST(SourceImportTxt, NombreTuplesAImporterIsTheMostOffered)
{
    QByteArray octets;
    for (int i = 1; i <= 30; ++i)
        octets += QByteArray::number(i) + ";x\r\n";
    struct Cas
    {
        int32_t Nombre;
        int32_t Offerts;
    };
    // The four limits cover each side of the 30 lines: 10 stops early, -1 takes them all, 0 offers
    // nothing, and 40 ends at the last line without inventing tuples.
    for (const Cas c : {Cas{10, 10}, Cas{-1, 30}, Cas{0, 0}, Cas{40, 30}}) {
        TMemoryStream flux(octets);
        TOptionsFormatImportExport options;
        TSourceImportTxt source(flux, QLatin1Char(';'), 0, options);
        // Set before the loop starts, because ProchainTupleImport compares the tuples already
        // offered with this limit.
        source.SetNombreTuplesAImporter(c.Nombre);
        TCorrespondanceImport correspondance(true);
        source.InitialiserSource();
        int32_t offerts = 0;
        while (source.ProchainTupleImport()) {
            source.ImporterTuple(correspondance);
            ++offerts;
        }
        EXPECT_EQ(offerts, c.Offerts) << c.Nombre;
    }
}

TEST(SourceImportTxt, AnEmptyStreamOffersNoTupleAndReadingPastTheEndRaises)
{
    // A byte-order mark alone is skipped by the reader and leaves no text, so it must behave like
    // the empty stream. The third input shows the same end after one line that has no line break.
    for (const QByteArray& octets : {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("a;b")}) {
        TMemoryStream flux(octets);
        TOptionsFormatImportExport options;
        TSourceImportTxt source(flux, QLatin1Char(';'), 0, options);
        TCorrespondanceImport correspondance(true);
        source.InitialiserSource();
        while (source.ProchainTupleImport())
            source.ImporterTuple(correspondance);
        // Asking again after the end must still answer false; the loop's last call was not a
        // one-time signal.
        EXPECT_FALSE(source.ProchainTupleImport());
        try {
            // ImporterTuple called without a tuple on offer raises an exception instead of
            // delivering empty values, so a caller that ignores ProchainTupleImport notices it.
            source.ImporterTuple(correspondance);
            ADD_FAILURE() << "aucune exception";
        } catch (const EExceptionImportExport& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Import demandé après fin des données"));
        }
    }
}

// Keeps the maximum and the last value it was given.
class TProgressionTexte : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)

    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    // Keeps the calls in order, repeats included, so that a test can compare the exact sequence
    // and not just the final position.
    void SetValeur(uint32_t AValeur) override { Valeurs.push_back(AValeur); }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeur) override { Max = AValeur; }
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}

    uint32_t Max = 0;
    std::vector<uint32_t> Valeurs;
};

// What the report is told of the file: each line imported with more values than the columns
// (the columns come from the header and the preview's lines, so a wider line further down loses
// its last values), by its number in the file; beyond a hundred such lines, their count; and a
// file that is not UTF-8, read as Windows-1252.
TEST(SourceImportTxt, TheRemarksNameTheLongerLinesAndAWindows1252File)
{
    // Repeats a line with its CR LF, to push a wider line beyond the preview or to exceed the
    // number of remarks.
    const auto lignes = [](int32_t ANombre, const QByteArray& ALigne) {
        QByteArray octets;
        for (int32_t i = 0; i < ANombre; ++i)
            octets += ALigne + "\r\n";
        return octets;
    };
    const QString enTrop = QString::fromUtf8(MessagesTexteImportExport::ValeursEnTrop);
    const QString ansi = QString::fromUtf8(MessagesTexteImportExport::LuEnWindows1252);
    QStringList cent;
    for (int32_t i = 0; i < TSourceImportTxt::RemarquesLignesMax; ++i)
        cent.append(enTrop.arg(13 + i).arg(5).arg(3));
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        QStringList Remarques;
    };
    const Cas cas[] = {
        {"des lignes de même largeur", "a;b;c\r\n" + lignes(20, "1;2;3"), {}},
        {"la ligne 13, après l'aperçu, a deux valeurs de plus",
         "a;b;c\r\n" + lignes(11, "1;2;3") + "1;2;3;4;5\r\n" + lignes(2, "1;2"),
         {enTrop.arg(13).arg(5).arg(3)}},
        {"une valeur entre guillemets sur deux lignes compte pour sa première",
         "a;b;c\r\n" + lignes(11, "1;2;3") + "1;\"x\r\ny\";3;4\r\n1;2;3\r\n",
         {enTrop.arg(13).arg(4).arg(3)}},
        {"au-delà de cent lignes, leur nombre", "a;b;c\r\n" + lignes(11, "1;2;3") + lignes(103, "1;2;3;4;5"),
         cent + QStringList{QString::fromUtf8(MessagesTexteImportExport::AutresLignesValeursEnTrop).arg(3)}},
        {"UTF-8 accentué", "Matière;Salle\r\nFrançais;101\r\n", {}},
        {"Windows-1252", "Mati\xE8re;Salle\r\nFran\xE7\x61is;101\r\n", {ansi}},
        {"Windows-1252 et une ligne longue", "Mati\xE8re;Salle\r\n" + lignes(11, "x;y") + "Fran\xE7\x61is;101;102\r\n",
         {ansi, enTrop.arg(13).arg(3).arg(2)}},
    };
    for (const Cas& c : cas) {
        const TLectureSource lecture = LireSource(c.Octets, QLatin1Char(';'), 1);
        EXPECT_EQ(lecture.Remarques, c.Remarques) << c.Nom << ": " << lecture.Remarques.join(u'|').toStdString();
    }
}

TEST(SourceImportTxt, AnImportRunReadsTheFileAndReportsItsBadLines)
{
    // CODE ID RUE TEL, as the test import's mandatory rules want them; line 3 lacks its code,
    // line 4 holds a value its field refuses.
    TMemoryStream flux(QByteArray("Code;Id;Rue;Tel\r\nC1;1;\"rue \"\"A\"\"\";05\r\n;2;r;06\r\nC3;!;r;07\r\nC4;4;r;08"));
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, QLatin1Char(';'), 1, options);
    IPtr<TProgressionTexte> progression = CreerPartage<TProgressionTexte>();
    source.SetProgression(progression);
    Possede<test::TImportEssai> import = Creer<test::TImportEssai>();
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    ASSERT_TRUE(correspondance);
    // Column i + 1 is bound to the field at index i, since the source numbers its columns from 1.
    const char* champs[] = {"CODE", "ID", "RUE", "RESP_NOM"};
    for (int i = 0; i < 4; ++i)
        correspondance->Associer(QString::number(i + 1), import->ChercherChampParNomRef(QString::fromUtf8(champs[i])));
    import->ChercherChampParNomRef(QStringLiteral("RESP"))->SetEstObligatoire(false);
    test::TRapportErreursEssai rapport;
    EXPECT_EQ(import->LancerImport(source, *correspondance, rapport.Handler()), 2);
    EXPECT_EQ(import->Acceptes, QStringList({"1:C1", "4:C4"}));
    EXPECT_EQ(import->Champ(QStringLiteral("RUE"))->Val, QStringLiteral("r"));
    EXPECT_EQ(rapport.Codes(), (std::vector<int32_t>{1, 31, 21}));
    EXPECT_EQ(progression->Max, 5u);
    EXPECT_EQ(progression->Valeurs, (std::vector<uint32_t>{0, 2, 3, 4, 5}));
}

TEST(SourceImportTxt, TheSkippedLinesAreCopiedToAWriter)
{
    TMemoryStream flux(QByteArray("\"Titre\r\nsur deux lignes\"\r\nNom;Ville\r\na;b\r\n"));
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, QLatin1Char(';'), 2, options);
    // Counts physical lines: the quoted title takes two, so there are four. The 2 given to the
    // source counts joined lines, and so covers the first three physical ones.
    EXPECT_EQ(source.GetNbLignes(), 4);
    TMemoryStream copie;
    TTextStreamWriter writer(copie, TEncodage::UTF8());
    source.CopierLignesIgnorees(writer);
    // The mark comes from the writer, created on an empty stream. The title keeps its quotes and
    // inner line break, without which it would read back as two lines, and a;b is not copied.
    EXPECT_EQ(copie.Donnees(), QByteArray("\xEF\xBB\xBF\"Titre\r\nsur deux lignes\"\r\nNom;Ville\r\n"));
}

} // namespace
} // namespace orv
