// The SQL source against real databases: an SQLite file the test writes, read directly and
// through the SQLite ODBC driver with a DSN-less string, and a MariaDB server the test starts on
// the loopback, read through Qt's MySQL driver and through MariaDB's ODBC driver. Rows, limits,
// the row count, the values as text, and the failures with our own messages.

#include "exchange/sql/SourceImportSQL.h"

#include "core/objet/ObjetInterfacable.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/sql/Messages.h"
#include "exchange/sql/Module.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/ServeurMariaDBEssai.h"
#include "runtime/application/Progression.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

// Keeps the last value and maximum it is given, for the tests to compare. Interruption answers
// false, so it does not ask for a stop.
class TProgressionSQLEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)

    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeur) override { Maximum = AValeur; }
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}

    uint32_t Valeur = 0;
    uint32_t Maximum = 0;
};

// The 25 teachers both databases hold: "NOM01" … "NOM25", aged 30 to 54, the last without a
// first name.
QStringList ScriptProfesseurs()
{
    // Each entry is one statement, because the SQLite side runs them one at a time while the
    // MariaDB side joins them with ';'. The types are ones both databases accept.
    QStringList s{QStringLiteral("CREATE TABLE profs (nom VARCHAR(40), prenom VARCHAR(40), age INTEGER)"),
                  QStringLiteral("CREATE TABLE vide (nom VARCHAR(40))"),
                  QStringLiteral("CREATE TABLE seances (jour DATE, debut DATETIME, minuit DATETIME, duree DOUBLE)"),
                  QStringLiteral("INSERT INTO seances VALUES ('2024-01-15', '2024-03-02 08:30:00', "
                                 "'2024-03-02 00:00:00', 1.5)")};
    // The number is padded to two digits so that sorting the names as text follows the numbers:
    // "NOM02" comes before "NOM10". The age is 29 + i, so ages below 40 are those of rows 1 to 10.
    for (int i = 1; i <= 25; ++i)
        s << QStringLiteral("INSERT INTO profs VALUES ('NOM%1', %2, %3)")
                 .arg(i, 2, 10, QLatin1Char('0'))
                 .arg(i == 25 ? QStringLiteral("NULL") : QStringLiteral("'Prénom%1'").arg(i))
                 .arg(29 + i);
    return s;
}

// Plays the part of the import engine: one full reading in the order the source requires, with
// each row returned as a map from column name to text.
std::vector<std::map<QString, QString>> LireLignes(TSourceImportSQL& ASource, const QStringList& AColonnes)
{
    // Declared before the mapping, so the fields outlive the object that was given their raw
    // pointers. Growth of the vector moves the owners, not the fields.
    std::vector<Possede<test::TChampImportTexteEssai>> champs;
    TCorrespondanceImport correspondance(true);
    for (const QString& c : AColonnes) {
        champs.push_back(FairePossede<test::TChampImportTexteEssai>(c, false));
        correspondance.Associer(c, champs.back().get());
    }
    std::vector<std::map<QString, QString>> lignes;
    ASource.InitialiserSource();
    while (ASource.ProchainTupleImport()) {
        for (auto& c : champs)
            c->InitialiserValeur();
        ASource.ImporterTuple(correspondance);
        std::map<QString, QString> ligne;
        for (size_t i = 0; i < champs.size(); ++i)
            ligne[AColonnes.at(qsizetype(i))] = champs[i]->Val;
        lignes.push_back(ligne);
    }
    ASource.FinaliserSource();
    return lignes;
}

// Returns an empty text when nothing is raised, so a comparison with an expected message fails in
// that case. Another type of exception is not caught and fails the test.
QString MessageDe(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (const EErreurRechercheSQL& e) {
        return e.Message();
    }
    return QString();
}

// One way to reach the data. The string comes from a function because the file path and server
// port are known only once SetUpTestSuite has run, after this table is built.
struct TAcces
{
    const char* Nom;
    // The connection string over the suite's databases; AInjoignable: one that reaches nothing.
    std::function<QString(bool AInjoignable)> Chaine;
    const char* Pilote;
};

class SourceImportSQL : public ::testing::TestWithParam<TAcces>
{
protected:
    // Runs once for all the access ways, since starting a server for each test would be slow. The
    // tests share the data, so none may change it. Failures are stored in the two flags and
    // reported by SetUp.
    static void SetUpTestSuite()
    {
        InitialiserModule_exchange_sql();
        FDossier = FairePossede<QTemporaryDir>();
        FErreur = FairePossede<QString>();
        FFichier = FairePossede<QString>(QDir(FDossier->path()).filePath(QStringLiteral("eleves.db")));
        {
            // The writing connection and its query stay inside this block: both must be gone
            // before removeDatabase is called.
            QSqlDatabase ecriture = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("essai_ecriture"));
            ecriture.setDatabaseName(*FFichier);
            FSQLitePret = ecriture.open();
            QSqlQuery q(ecriture);
            // The && stops at the first failure: no later statement runs once the flag is false.
            for (const QString& s : ScriptProfesseurs())
                FSQLitePret = FSQLitePret && q.exec(s);
            ecriture.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("essai_ecriture"));
        FServeur = FairePossede<test::TServeurMariaDBEssai>();
        // Three steps, each run only if the one before succeeded: start the server, create the
        // database, feed it the script. FErreur is handed to each for the reason of a failure. The
        // join puts no ';' after the last statement, hence the one added, and the text goes as
        // UTF-8 for the accented first names.
        FMariaDBPret = FServeur->Demarrer(QDir(FDossier->path()).filePath(QStringLiteral("mariadb")), FErreur.get()) &&
                       FServeur->Executer({QStringLiteral("-e"), QStringLiteral("CREATE DATABASE essai")}, {}, nullptr, FErreur.get()) &&
                       FServeur->Executer({QStringLiteral("essai")}, ScriptProfesseurs().join(QStringLiteral(";\n")).toUtf8() + ";\n",
                                          nullptr, FErreur.get());
    }
    static void TearDownTestSuite()
    {
        // The server goes first because its data directory lies inside the temporary folder.
        FServeur.reset();
        FDossier.reset();
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a database that could not be
        // prepared shows as such and not as wrong rows.
        ASSERT_TRUE(FSQLitePret);
        ASSERT_TRUE(FMariaDBPret) << FErreur->toStdString();
    }
    static Possede<TSourceImportSQL> Source(const QString& ARequete, bool AInjoignable = false)
    {
        // With null options the source makes its own, so the tests see the default date and number
        // symbols. A connection failure is raised from this call, because the constructor
        // connects.
        return FairePossede<TSourceImportSQL>(GetParam().Chaine(AInjoignable), ARequete, nullptr);
    }

public:
    // Public because the free functions and the lambdas of KAcces below read these members from
    // outside the fixture.
    static inline Possede<QTemporaryDir> FDossier;
    static inline Possede<QString> FFichier;
    static inline Possede<QString> FErreur;
    static inline Possede<test::TServeurMariaDBEssai> FServeur;
    static inline bool FSQLitePret = false;
    static inline bool FMariaDBPret = false;
};

// The parent folder does not exist either, so even a driver that creates a new database file
// cannot open this one.
QString Absent() { return QDir(SourceImportSQL::FDossier->path()).filePath(QStringLiteral("absent/aucune.db")); }
// Port 1 stands for the unreachable server, where nothing is expected to listen.
uint16_t Port(bool AInjoignable) { return AInjoignable ? uint16_t(1) : SourceImportSQL::FServeur->Port(); }

// The same data through four drivers: each database once by its own Qt driver and once by ODBC.
// Pilote is the Qt name, so both ODBC entries expect "QODBC".
const TAcces KAcces[] = {
    {"SQLite", [](bool i) { return QStringLiteral("Pilote=QSQLITE;Database=") + (i ? Absent() : *SourceImportSQL::FFichier); },
     "QSQLITE"},
    {"SQLiteODBC", [](bool i) { return QStringLiteral("DRIVER=SQLite3;Database=") + (i ? Absent() : *SourceImportSQL::FFichier); },
     "QODBC"},
    {"MariaDB",
     [](bool i) { return QStringLiteral("Pilote=QMYSQL;Server=127.0.0.1;Port=%1;Database=essai;UID=root").arg(Port(i)); },
     "QMYSQL"},
    {"MariaDBODBC",
     [](bool i) {
         // The driver name holds a space and is braced as ODBC allows; the source hands the string
         // on unchanged.
         return QStringLiteral("DRIVER={MariaDB Unicode};Server=127.0.0.1;Port=%1;Database=essai;UID=root").arg(Port(i));
     },
     "QODBC"},
};

TEST_P(SourceImportSQL, LesColonnesEtLesLignesEnTexte)
{
    auto source = Source(QStringLiteral("SELECT nom, prenom, age FROM profs ORDER BY nom"));
    EXPECT_EQ(source->Pilote(), QLatin1String(GetParam().Pilote));
    source->InitialiserListeChamps();
    EXPECT_EQ(source->ChampsSource(), (QStringList{"nom", "prenom", "age"}));
    // One selectable pair per column; the table name is empty because a query result does not say
    // which table to show.
    ASSERT_EQ(source->TousLesChampsSource().size(), 3u);
    EXPECT_TRUE(source->TousLesChampsSource()[0].Table.isEmpty());

    struct TCas
    {
        int32_t Nombre;
        size_t Lignes;
    };
    // The order matters. After 10 rows, -1 must start again and not go on at row 11. After all 25,
    // the limit 0 must give none, and the last 10 must still find "NOM01" first.
    for (const TCas& c : {TCas{10, 10}, TCas{-1, 25}, TCas{0, 0}, TCas{10, 10}}) {
        SCOPED_TRACE(c.Nombre);
        source->SetNombreLignes(c.Nombre);
        const auto lignes = LireLignes(*source, {"nom", "prenom", "age"});
        ASSERT_EQ(lignes.size(), c.Lignes);
        if (c.Lignes == 0)
            continue;
        // Every reading starts at the first row.
        EXPECT_EQ(lignes.front().at("nom"), "NOM01");
        EXPECT_EQ(lignes.front().at("prenom"), QStringLiteral("Prénom1"));
        EXPECT_EQ(lignes.front().at("age"), "30");
        if (c.Lignes == 25) {
            EXPECT_EQ(lignes.back().at("nom"), "NOM25");
            EXPECT_TRUE(lignes.back().at("prenom").isEmpty()) << "a null value is an empty text";
        }
    }
}

// Dates, times and reals arrive as the text a user would type, in the symbols of the format
// options, so that the date, duration and real fields read them; SQLite keeps its dates as the
// text they were written as, and that text is given as it stands.
TEST_P(SourceImportSQL, LesDatesEtLesReelsEnTexteDesOptions)
{
    auto source = Source(QStringLiteral("SELECT jour, debut, minuit, duree FROM seances"));
    source->InitialiserListeChamps();
    source->SetNombreLignes(-1);
    const auto lignes = LireLignes(*source, {"jour", "debut", "minuit", "duree"});
    ASSERT_EQ(lignes.size(), 1u);
    // Only Qt's own SQLite driver gives dates as text here. The same file read through ODBC has
    // typed dates, so it follows the options like MariaDB.
    const bool texte = QLatin1String(GetParam().Pilote) == QLatin1String("QSQLITE");
    EXPECT_EQ(lignes[0].at("jour"), texte ? QStringLiteral("2024-01-15") : QStringLiteral("15/01/2024"));
    EXPECT_EQ(lignes[0].at("debut"), texte ? QStringLiteral("2024-03-02 08:30:00") : QStringLiteral("02/03/2024 08:30:00"));
    // A date and time at midnight is written as the date alone: 2024-03-02 00:00:00 becomes
    // "02/03/2024", while 08:30:00 on the same day keeps its time.
    EXPECT_EQ(lignes[0].at("minuit"), texte ? QStringLiteral("2024-03-02 00:00:00") : QStringLiteral("02/03/2024"));
    // The real is the same for each driver, SQLite included, because it arrives as a number: 1.5
    // is written with the decimal comma of the options.
    EXPECT_EQ(lignes[0].at("duree"), QStringLiteral("1,5"));
}

TEST_P(SourceImportSQL, LeNombreDeLignesEtLaProgression)
{
    auto source = Source(QStringLiteral("SELECT nom FROM profs WHERE age < 40"));
    source->InitialiserListeChamps();
    // Counted right after the fields are read, with the row limit still 0: the count does not
    // depend on it.
    EXPECT_EQ(source->NombreLignesResultat(), 10);
    auto progression = CreerPartage<TProgressionSQLEssai>();
    source->SetProgression(IPtr<IProgression>(progression.get()));
    source->SetNombreLignes(-1);
    EXPECT_EQ(LireLignes(*source, {"nom"}).size(), 10u) << "the count leaves the rows to read";
    // The maximum comes from the count made by InitialiserSource, and the value from the last row
    // imported, so the two meet at 10.
    EXPECT_EQ(progression->Maximum, 10u);
    EXPECT_EQ(progression->Valeur, 10u);
}

TEST_P(SourceImportSQL, UneRequeteSansLigne)
{
    auto source = Source(QStringLiteral("SELECT nom FROM vide"));
    source->InitialiserListeChamps();
    // The column is known although no row exists, since the fields come from the description of
    // the result.
    EXPECT_EQ(source->ChampsSource(), QStringList{"nom"});
    source->SetNombreLignes(-1);
    source->InitialiserSource();
    EXPECT_FALSE(source->ProchainTupleImport());
    // The failed fetch just above already marked the rows as read, so this count first runs the
    // query again.
    EXPECT_EQ(source->NombreLignesResultat(), 0);
}

TEST_P(SourceImportSQL, LesEchecsDonnentNosMessages)
{
    const QString connexion = QStringLiteral("Erreur durant la connection à la base de données.");
    const QString requete = QStringLiteral("Erreur pendant la requete SQL.");
    // The connection error comes from creating the source; no query has been run at that point.
    EXPECT_EQ(MessageDe([] { (void)Source(QStringLiteral("SELECT nom FROM profs"), true); }), connexion);
    // Creating the source succeeds even for an absent table, because the query runs only in
    // InitialiserListeChamps. The query is a valid reading form, so it reaches the server and
    // fails there.
    auto source = Source(QStringLiteral("SELECT nom FROM absente"));
    EXPECT_EQ(MessageDe([&] { source->InitialiserListeChamps(); }), requete);
    auto syntaxe = Source(QStringLiteral("SELECT nom FROM profs WHERE"));
    EXPECT_EQ(MessageDe([&] { syntaxe->InitialiserListeChamps(); }), requete);
    // A column the result lacks.
    auto colonnes = Source(QStringLiteral("SELECT nom FROM profs"));
    colonnes->InitialiserListeChamps();
    // One row must be allowed: with the initial limit of 0, ImporterTuple would not be called and
    // the unknown column would go unnoticed.
    colonnes->SetNombreLignes(1);
    EXPECT_EQ(MessageDe([&] { (void)LireLignes(*colonnes, {"prenom"}); }),
              QStringLiteral("Le champ « prenom » n'est pas une colonne du résultat de la requête."));
}

TEST_P(SourceImportSQL, SeuleUneLectureEstExecutee)
{
    // These sources connect normally; the refusal comes when the query is about to run, and
    // differs from the message of a query the server rejects.
    for (const char* texte : {"DELETE FROM profs", "SELECT nom FROM profs; DELETE FROM profs", "DROP TABLE profs",
                              "UPDATE profs SET nom = 'X'"}) {
        SCOPED_TRACE(texte);
        auto source = Source(QString::fromUtf8(texte));
        EXPECT_EQ(MessageDe([&] { source->InitialiserListeChamps(); }), LoadResString(ImportSQL_RS_RequeteRefusee));
        // The refusal is raised before any column is added to the fields.
        EXPECT_TRUE(source->ChampsSource().isEmpty());
    }
    // The table is whole.
    auto compte = Source(QStringLiteral("WITH p AS (SELECT nom FROM profs) SELECT COUNT(*) AS n FROM p"));
    compte->InitialiserListeChamps();
    compte->SetNombreLignes(-1);
    // The alias n gives the count a known column name with all the drivers. The 25 rows also show
    // that a WITH query is accepted and run.
    const auto lignes = LireLignes(*compte, {"n"});
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].at("n"), "25");
}

// The access name ends each test's name, so it must be unique and made of letters and digits, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Acces, SourceImportSQL, ::testing::ValuesIn(KAcces),
                         [](const ::testing::TestParamInfo<TAcces>& AInfo) { return std::string(AInfo.param.Nom); });

} // namespace
} // namespace orv
