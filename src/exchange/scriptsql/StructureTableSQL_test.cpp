// The statements of one table in each dialect, as one table of cases per dialect: a table with
// its key, a foreign key and two indexes, a table with neither key nor index, the foreign keys
// added after the tables, and rows holding quotes, backslashes, weeks and a date.

#include "exchange/scriptsql/StructureTableSQL.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orv;

namespace {

using F = TypeFormatSpecifiqueSQL;
using A = TypeActionSQL;

// Sets in FValeur the bit whose number is the week's, so {1, 2, 36} gives 2 + 4 + 2^36 and is
// written '01,02,36'. A week given twice changes nothing, the bits being joined by OR. Numbers
// must stay below 64: a wider shift of a uint64_t is undefined.
TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.FValeur |= uint64_t(1) << s;
    return d;
}

// A subject table, and a course table naming it: key IDENT, a foreign key to the subjects, an
// index on the label and a unique one on the label and the subject.
class TTablesEssai
{
public:
    // The three tables take the same format, so one object gives the whole schema in one dialect.
    // ORV_MATIERE is built first because the foreign key of ORV_COURS needs its key field and its
    // address.
    explicit TTablesEssai(F AFormat) : Matieres(AFormat), Cours(AFormat), SansCle(AFormat)
    {
        Matieres.SetNomTable(QStringLiteral("ORV_MATIERE"));
        // The field is handed over as a temporary; the pointer that comes back is what the primary
        // key below and the foreign key of ORV_COURS use.
        auto* identMatiere = Matieres.AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
        identMatiere->SetNullInterdit(true);
        Matieres.SetContraintePK(FairePossede<TStructureContraintePK>(QStringLiteral("PK_ORV_MATIERE"),
                                                                      std::vector<TStructureChamp*>{identMatiere}));

        Cours.SetNomTable(QStringLiteral("ORV_COURS"));
        auto* ident = Cours.AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
        // Gives the NOT NULL expected after IDENT; the other columns of this table leave nulls
        // allowed and are written without it.
        ident->SetNullInterdit(true);
        Libelle = Cours.AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("LIBELLE"), 40));
        Matiere = Cours.AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTMATIERE")));
        Semaines = Cours.AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINE")));
        Date = Cours.AjouterChamp(FairePossede<TStructureChampDate>(QStringLiteral("DATEMODIF")));
        Ident = ident;
        Cours.SetContraintePK(
            FairePossede<TStructureContraintePK>(QStringLiteral("PK_ORV_COURS"), std::vector<TStructureChamp*>{ident}));
        // The arguments are the referenced field, its table, then the field of this table. Both
        // fields are TStructureChamp pointers, so swapping them would still compile and only the
        // expected text would tell.
        Cours.AjouterContrainteFK(
            FairePossede<TStructureContrainteFK>(QStringLiteral("FK_COURSMATIERE"), identMatiere, &Matieres, Matiere));
        // The flag is the uniqueness: false leaves the word out and gives "CREATE  INDEX" with its
        // two spaces, true gives "CREATE UNIQUE INDEX".
        Cours.AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_COURS"), false,
                                                         std::vector<TStructureChamp*>{Libelle}));
        // The order of the vector is the order of the columns in the statement: (LIBELLE,
        // IDENTMATIERE).
        Cours.AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_COURS_MATIERE"), true,
                                                         std::vector<TStructureChamp*>{Libelle, Matiere}));

        // Neither key nor index: the last clause is its last column.
        SansCle.SetNomTable(QStringLiteral("ORV_JOURNAL"));
        // A signed integer, where the IDENT columns are cardinals: in MySQL this one reads INTEGER
        // and those read INTEGER UNSIGNED.
        SansCle.AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("RANG")));
        SansCle.AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("TEXTE"), 10));
    }

    // The course row of the cases: ident 7, label, subject 3, weeks and a date.
    void Ligne(const QString& ALibelle, const TypeDomaine& ASemaines, TDateTime ADate, uint32_t AMatiere = 3)
    {
        // The values are put in the fields of Cours themselves, and GetSQLDonnees then writes the
        // row from them. The cast makes the literal a uint32_t, the type the subject is also given
        // in.
        Ident->SetValeur(uint32_t(7));
        Libelle->SetValeur(ALibelle);
        // A subject of 0 is written NULL, not 0, so a row without a subject does not name a
        // missing one.
        Matiere->SetValeur(AMatiere);
        Semaines->SetValeur(ASemaines);
        Date->SetValeur(double(ADate));
    }

    // Declared before Cours, whose foreign key is given the address of this table; members are
    // destroyed in reverse order, so the subjects outlive the courses.
    TStructureTableSQL Matieres;
    TStructureTableSQL Cours;
    TStructureTableSQL SansCle;
    // These five pointers own nothing: they name columns held by Cours, for Ligne to fill and for
    // tests to build further constraints on.
    TStructureChamp* Ident = nullptr;
    TStructureChamp* Libelle = nullptr;
    TStructureChamp* Matiere = nullptr;
    // Inside the class this name hides the function Semaines above; the cases, written outside it,
    // still reach the function.
    TStructureChamp* Semaines = nullptr;
    TStructureChamp* Date = nullptr;
};

// One expected statement. The text is a function and not a string because the tables do not exist
// yet when the list is written: Verifier makes them in its format and passes them in.
struct TCasStructure
{
    const char* Libelle;
    std::function<QString(TTablesEssai&)> Texte;
    const char* Attendu;
};

// The date counts whole days and the time is a fraction of a day, 8.5 / 24 or about 0.354 for
// 08:30, so their sum is the one moment written '2011-09-05 08:30:00'.
TDateTime Rentree()
{
    return TDateTime(double(EncodeDate(2011, 9, 5)) + double(EncodeTime(8, 30, 0, 0)));
}

QString Structure(TStructureTableSQL& ATable, A AAction)
{
    return ATable.GetSQLStructure(AAction);
}

// Runs the cases in one dialect. The format comes from here and not from the case, which lets
// CasCommuns serve the three dialects unchanged.
void Verifier(F AFormat, const std::vector<TCasStructure>& ACas)
{
    for (const TCasStructure& c : ACas) {
        // New tables for each case: the values set by one Ligne call cannot reach the next case,
        // and the order of the list does not matter.
        TTablesEssai t(AFormat);
        // The comparison is exact, spaces and "\r\n" included. toStdString gives UTF-8, so the
        // accented literals must be compiled as UTF-8 too. EXPECT lets the remaining cases run
        // after a failure, and the label says which one failed.
        EXPECT_EQ(c.Texte(t).toStdString(), std::string(c.Attendu)) << c.Libelle;
    }
}

// The cases that read the same in every dialect: no alter foreign keys, the indexes.
std::vector<TCasStructure> CasCommuns()
{
    // ORV_COURS does have a foreign key, FK_COURSMATIERE, but it belongs to the table's creation:
    // the two actions on added keys leave it out and give an empty text. With two indexes, ";\r\n"
    // stands between the statements and nothing follows the last.
    return {
        {"sans clé ajoutée après coup : rien à retirer", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_DropAlterFK); },
         ""},
        {"sans clé ajoutée après coup : rien à ajouter", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_AlterFK); },
         ""},
        {"sans index : rien", [](TTablesEssai& t) { return Structure(t.SansCle, A::AS_CreateIndex); }, ""},
        {"deux index joints, sans terminateur final", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_CreateIndex); },
         "CREATE  INDEX IX_ORV_COURS ON ORV_COURS (LIBELLE);\r\n"
         "CREATE UNIQUE INDEX IX_ORV_COURS_MATIERE ON ORV_COURS (LIBELLE, IDENTMATIERE)"},
    };
}

} // namespace

TEST(StructureTableSQL, Generique)
{
    Verifier(F::FSSQL_Aucun, CasCommuns());
    // Without a dialect the table is dropped with IF EXISTS but created without IF NOT EXISTS, and
    // line breaks in texts are written with char().
    Verifier(F::FSSQL_Aucun, {
        {"suppression si elle existe", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_Drop); },
         "DROP TABLE IF EXISTS ORV_COURS"},
        {"création avec clé primaire et clé étrangère", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_CreateTable); },
         "CREATE TABLE ORV_COURS (\r\n"
         "   IDENT INTEGER NOT NULL,\r\n"
         "   LIBELLE VARCHAR (40),\r\n"
         "   IDENTMATIERE INTEGER,\r\n"
         "   DOMAINE VARCHAR (160),\r\n"
         "   DATEMODIF DATETIME,\r\n"
         "   CONSTRAINT PK_ORV_COURS PRIMARY KEY (IDENT),\r\n"
         "   CONSTRAINT FK_COURSMATIERE FOREIGN KEY (IDENTMATIERE) REFERENCES ORV_MATIERE (IDENT))"},
        {"création sans clé : la dernière colonne ferme", [](TTablesEssai& t) { return Structure(t.SansCle, A::AS_CreateTable); },
         "CREATE TABLE ORV_JOURNAL (\r\n   RANG INTEGER,\r\n   TEXTE VARCHAR (10))"},
        {"apostrophe doublée, barre gardée, semaines 1, 2 et 36",
         [](TTablesEssai& t) {
             // The C++ literal holds a single backslash, and so does the expected text: here only
             // the apostrophe is escaped, by doubling it.
             t.Ligne(QStringLiteral("l'été a\\b"), Semaines({1, 2, 36}), Rentree());
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, 'l''été a\\b', 3, '01,02,36', '2011-09-05 08:30:00')"},
        {"texte vide, référence nulle, aucune semaine",
         [](TTablesEssai& t) {
             // A null QString and an empty set of weeks both give '', while the subject 0 gives
             // NULL: emptiness is written by the kind of column.
             t.Ligne(QString(), TypeDomaine{}, Rentree(), 0);
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, '', NULL, '', '2011-09-05 08:30:00')"},
        {"retours à la ligne par char(), joints par ||",
         [](TTablesEssai& t) {
             // The text is cut at its breaks: 'a', 13, 10, 'b', 10. Nothing stands between or
             // after the breaks as an empty '' piece, so the value ends on char(10).
             t.Ligne(QStringLiteral("a\r\nb\n"), TypeDomaine{}, Rentree());
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, 'a' || char(13) || char(10) || 'b' || char(10), 3, '', '2011-09-05 08:30:00')"},
    });
}

TEST(StructureTableSQL, MySQL)
{
    Verifier(F::FSSQL_MySQL, CasCommuns());
    // What changes in MySQL: creation with IF NOT EXISTS, unsigned cardinals, the character set
    // after the closing parenthesis, and backslash escapes in texts.
    Verifier(F::FSSQL_MySQL, {
        {"suppression si elle existe", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_Drop); },
         "DROP TABLE IF EXISTS ORV_COURS"},
        // Declared in utf8mb4 with its binary collation: "œ" and "€", outside Latin-1, load as they are.
        {"création en utf8mb4", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_CreateTable); },
         "CREATE TABLE IF NOT EXISTS ORV_COURS (\r\n"
         "   IDENT INTEGER UNSIGNED NOT NULL,\r\n"
         "   LIBELLE VARCHAR (40),\r\n"
         "   IDENTMATIERE INTEGER UNSIGNED,\r\n"
         "   DOMAINE VARCHAR (160),\r\n"
         "   DATEMODIF DATETIME,\r\n"
         "   CONSTRAINT PK_ORV_COURS PRIMARY KEY (IDENT),\r\n"
         "   CONSTRAINT FK_COURSMATIERE FOREIGN KEY (IDENTMATIERE) REFERENCES ORV_MATIERE (IDENT))"
         " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"},
        {"création sans clé", [](TTablesEssai& t) { return Structure(t.SansCle, A::AS_CreateTable); },
         "CREATE TABLE IF NOT EXISTS ORV_JOURNAL (\r\n   RANG INTEGER,\r\n   TEXTE VARCHAR (10))"
         " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"},
        {"apostrophe doublée, barre doublée",
         [](TTablesEssai& t) {
             // MySQL reads a backslash in a string as the start of an escape by default, so the
             // one of a\b is written twice, which the C++ literal shows as four.
             t.Ligne(QStringLiteral("l'été a\\b"), Semaines({1, 2, 36}), Rentree());
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, 'l''été a\\\\b', 3, '01,02,36', '2011-09-05 08:30:00')"},
        {"retours à la ligne en échappements",
         [](TTablesEssai& t) {
             // Holds a real carriage return and line feed, then "a", a backslash and the letter r.
             // The breaks become \r\n and the typed backslash is doubled, so the end loads as two
             // characters and not as a break. Doubling backslashes after writing the breaks would
             // spoil the breaks' own escapes.
             t.Ligne(QStringLiteral("\r\na\\r"), TypeDomaine{}, Rentree());
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, '\\r\\na\\\\r', 3, '', '2011-09-05 08:30:00')"},
    });
}

TEST(StructureTableSQL, Oracle)
{
    Verifier(F::FSSQL_Oracle, CasCommuns());
    // Oracle drops the table without IF EXISTS, types the date column DATE and not DATETIME, and
    // leaves the backslash alone.
    Verifier(F::FSSQL_Oracle, {
        {"suppression", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_Drop); }, "DROP TABLE ORV_COURS"},
        {"création : les dates en DATE", [](TTablesEssai& t) { return Structure(t.Cours, A::AS_CreateTable); },
         "CREATE TABLE ORV_COURS (\r\n"
         "   IDENT INTEGER NOT NULL,\r\n"
         "   LIBELLE VARCHAR (40),\r\n"
         "   IDENTMATIERE INTEGER,\r\n"
         "   DOMAINE VARCHAR (160),\r\n"
         "   DATEMODIF DATE,\r\n"
         "   CONSTRAINT PK_ORV_COURS PRIMARY KEY (IDENT),\r\n"
         "   CONSTRAINT FK_COURSMATIERE FOREIGN KEY (IDENTMATIERE) REFERENCES ORV_MATIERE (IDENT))"},
        {"la date par To_Date",
         [](TTablesEssai& t) {
             // The date goes through To_Date with its own mask, so the statement does not hang on
             // the date format of the session that runs it.
             t.Ligne(QStringLiteral("l'été"), Semaines({1, 2, 36}), Rentree());
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, 'l''été', 3, '01,02,36', To_Date('2011-09-05 08:30:00', 'YYYY-MM-DD HH24:MI:SS'))"},
        {"retours à la ligne par CHR()",
         [](TTablesEssai& t) {
             // Both rules meet in one value: the apostrophe is doubled inside its quoted piece,
             // and the breaks stand between the pieces as CHR(13) and CHR(10).
             t.Ligne(QStringLiteral("l'a\r\nb"), TypeDomaine{}, Rentree());
             return t.Cours.GetSQLDonnees();
         },
         "INSERT INTO ORV_COURS (IDENT, LIBELLE, IDENTMATIERE, DOMAINE, DATEMODIF) "
         "VALUES (7, 'l''a' || CHR(13) || CHR(10) || 'b', 3, '', To_Date('2011-09-05 08:30:00', 'YYYY-MM-DD HH24:MI:SS'))"},
    });
}

// The foreign keys added once every table exists, in the dialects' two forms of removal.
TEST(StructureTableSQL, ClesAjouteesApresLesTables)
{
    // MySQL alone removes such a key with DROP FOREIGN KEY; the two others use DROP CONSTRAINT.
    const struct
    {
        F Format;
        const char* Retrait;
    } cas[] = {
        {F::FSSQL_Aucun, "ALTER TABLE ORV_COURS DROP CONSTRAINT FK_A;\r\nALTER TABLE ORV_COURS DROP CONSTRAINT FK_B"},
        {F::FSSQL_MySQL, "ALTER TABLE ORV_COURS DROP FOREIGN KEY FK_A;\r\nALTER TABLE ORV_COURS DROP FOREIGN KEY FK_B"},
        {F::FSSQL_Oracle, "ALTER TABLE ORV_COURS DROP CONSTRAINT FK_A;\r\nALTER TABLE ORV_COURS DROP CONSTRAINT FK_B"},
    };
    for (const auto& c : cas) {
        TTablesEssai t(c.Format);
        // The subjects' key was a local of the TTablesEssai constructor, so it is found again by
        // name.
        TStructureChamp* ident = t.Matieres.ChercherChamp(QStringLiteral("IDENT"));
        // Two keys, on the same column, show both the separator and the order: statements come in
        // the order the keys were added, for removal as for addition.
        for (const char* nom : {"FK_A", "FK_B"})
            t.Cours.AjouterContrainteAlterFK(
                FairePossede<TStructureContrainteFK>(QString::fromLatin1(nom), ident, &t.Matieres, t.Matiere));
        EXPECT_EQ(t.Cours.GetSQLStructure(A::AS_DropAlterFK).toStdString(), c.Retrait);
        EXPECT_EQ(t.Cours.GetSQLStructure(A::AS_AlterFK).toStdString(),
                  "ALTER TABLE ORV_COURS ADD CONSTRAINT FK_A FOREIGN KEY (IDENTMATIERE) REFERENCES ORV_MATIERE (IDENT);\r\n"
                  "ALTER TABLE ORV_COURS ADD CONSTRAINT FK_B FOREIGN KEY (IDENTMATIERE) REFERENCES ORV_MATIERE (IDENT)");
        // Added after the tables: not inside the table's creation.
        EXPECT_FALSE(t.Cours.GetSQLStructure(A::AS_CreateTable).contains(QStringLiteral("FK_A")));
    }
}

// A table whose texts would pass what InnoDB keeps in a row at four bytes a character (40
// columns of 255 characters): in MySQL its widest texts outside the keys become TEXT until the
// row fits, the indexed one stays VARCHAR; the other dialects keep every VARCHAR.
TEST(StructureTableSQL, LesTextesDUneTableLargeSortentDeLaLigneEnMySQL)
{
    // The same table is made anew in each format, since the format is given once, at construction.
    for (const F format : {F::FSSQL_Aucun, F::FSSQL_MySQL, F::FSSQL_Oracle}) {
        TStructureTableSQL t(format);
        t.SetNomTable(QStringLiteral("ORV_TACHES"));
        auto* ident = t.AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
        ident->SetNullInterdit(true);
        t.SetContraintePK(FairePossede<TStructureContraintePK>(QStringLiteral("PK_ORV_TACHES"), std::vector<TStructureChamp*>{ident}));
        // Must stay VARCHAR whatever its width: MySQL refuses a TEXT column in an index unless a
        // prefix length is given.
        auto* indexe = t.AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 255));
        t.AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_TACHES"), true, std::vector<TStructureChamp*>{indexe}));
        // Only the first of the 40 forbids nulls, to see further down that NOT NULL survives the
        // change of type.
        for (int i = 0; i < 40; ++i)
            t.AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("REPERTOIRE%1").arg(i), 255))
                ->SetNullInterdit(i == 0);
        t.AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("CODE"), 10));
        const QString creation = t.GetSQLStructure(A::AS_CreateTable);
        // Adds the number of the format to any failure below, as the three dialects share these
        // lines.
        SCOPED_TRACE(int(format));
        // The three spaces and the comma tie the match to this whole column. CODE, though the last
        // column, has its comma too, because the primary key's clause follows it.
        EXPECT_TRUE(creation.contains(QStringLiteral("   NOM VARCHAR (255),")));
        EXPECT_TRUE(creation.contains(QStringLiteral("   CODE VARCHAR (10),")));
        // Stops before the end of the type, so that it matches INTEGER as well as MySQL's INTEGER
        // UNSIGNED.
        EXPECT_TRUE(creation.contains(QStringLiteral("   IDENT INTEGER")));
        if (format != F::FSSQL_MySQL) {
            // Holds because no name in this table contains TEXT; a column called TEXTE, as in
            // ORV_JOURNAL, would break it.
            EXPECT_FALSE(creation.contains(QStringLiteral("TEXT")));
            continue;
        }
        // 8,000 bytes hold the key, the index, the short code and 6 texts of 1,022 bytes.
        EXPECT_EQ(creation.count(QStringLiteral(" VARCHAR (255)")), 1 + 6);
        // One wide text takes 255 x 4 + 2 = 1,022 bytes. With about 1,070 for the key, NOM and
        // CODE, six more make about 7,200 and a seventh would pass 8,000, so 40 - 6 = 34 leave the
        // row.
        EXPECT_EQ(creation.count(QStringLiteral(" TEXT")), 34);
        EXPECT_TRUE(creation.contains(QStringLiteral("   REPERTOIRE0 TEXT NOT NULL,")));
    }
}
