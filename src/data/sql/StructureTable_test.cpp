/*
 * Checks the SQL text that table columns produce in each dialect, the structure of a table
 * (columns, keys, index) and the resolving of system colours. A data-driven test builds one column
 * per case, adds it to a table of the case's dialect, fills it through the base class and compares
 * its declaration and value literal. A second test assembles two linked tables and reads back what
 * was put in. Tables take ownership of columns and constraints, so the tests keep plain pointers
 * that hold only while the table lives.
 */
#include "data/sql/StructureTable.h"

#include "data/sql/Couleur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orv;

namespace {

using TypeDialecte = TypeFormatSpecifiqueSQL;

// Sets bit s for week s, so {1, 2, 10} gives 2 + 4 + 1024 = 0x406. The shift is done on 64 bits,
// which limits the week numbers passed here to 0 to 63.
TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.FValeur |= uint64_t(1) << s; // weeks beyond 52 too, as a stored set may hold them
    return d;
}

// One column case. Values are set through the base pointer, so the type of the argument in Remplir
// picks the SetValeur overload; that is why the cases write 7u, int32_t(-5) or 2.5 with care.
struct TypeCasColonne
{
    // Shown with a failure, as all the cases run through the same assertions.
    const char* Libelle;
    TypeDialecte Dialecte;
    // A factory rather than a column, because the table takes ownership: each case needs a fresh
    // object.
    std::function<Possede<TStructureChamp>()> Creer;
    std::function<void(TStructureChamp*)> Remplir;
    // Expected without NOT NULL; the loop appends that suffix itself for its second check.
    const char* Declaration;
    const char* Valeur;
};

} // namespace

TEST(StructureTable, DeclarationsEtValeursDesColonnes)
{
    // Factories shared by several cases. The column name passed here appears in neither expected
    // text: declaration and value are compared without it.
    const auto chaine = [] { return FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 20); };
    const auto cardinal = [] { return FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")); };
    const auto reference = [] { return FairePossede<TStructureChampReference>(QStringLiteral("IDENTSITE")); };
    const auto date = [] { return FairePossede<TStructureChampDate>(QStringLiteral("DATEMODIF")); };
    const auto domaine = [] { return FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINE")); };
    const auto booleen = [] { return FairePossede<TStructureChampBoolean>(QStringLiteral("ACTIF")); };
    // Worked values: 45000.5 is a count of days from 1899-12-30, so 45000 falls on 2023-03-15 and
    // .5 is noon. 4000000000 exceeds a signed 32-bit integer and must print unsigned. A reference
    // of 0 becomes NULL, while a cardinal left unset by a value of the wrong type prints 0. Quotes
    // are doubled in the three dialects tried, backslashes for MySQL and not for Oracle. Week 0 is
    // dropped like 54 and 55. The system colour is stored resolved: 0xF0F0F0 is 15790320.
    const TypeCasColonne cas[] = {
        {"texte avec apostrophe", TypeDialecte::FSSQL_Aucun, chaine,
         [](TStructureChamp* c) { c->SetValeur(QStringLiteral("l'an")); }, "VARCHAR (20)", "'l''an'"},
        {"texte MySQL : barres doublées", TypeDialecte::FSSQL_MySQL, chaine,
         [](TStructureChamp* c) { c->SetValeur(QStringLiteral("C:\\cours\\l'an")); }, "VARCHAR (20)",
         "'C:\\\\cours\\\\l''an'"},
        {"texte Oracle : barres gardées", TypeDialecte::FSSQL_Oracle, chaine,
         [](TStructureChamp* c) { c->SetValeur(QStringLiteral("a\\b")); }, "VARCHAR (20)", "'a\\b'"},
        {"cardinal", TypeDialecte::FSSQL_Aucun, cardinal, [](TStructureChamp* c) { c->SetValeur(4000000000u); },
         "INTEGER", "4000000000"},
        {"cardinal MySQL", TypeDialecte::FSSQL_MySQL, cardinal, [](TStructureChamp* c) { c->SetValeur(7u); },
         "INTEGER UNSIGNED", "7"},
        {"référence nulle", TypeDialecte::FSSQL_Aucun, reference, [](TStructureChamp* c) { c->SetValeur(0u); },
         "INTEGER", "NULL"},
        {"référence", TypeDialecte::FSSQL_MySQL, reference, [](TStructureChamp* c) { c->SetValeur(12u); },
         "INTEGER UNSIGNED", "12"},
        {"entier", TypeDialecte::FSSQL_Aucun, [] { return FairePossede<TStructureChampInteger>(QStringLiteral("N")); },
         [](TStructureChamp* c) { c->SetValeur(int32_t(-5)); }, "INTEGER", "-5"},
        {"réel : point décimal", TypeDialecte::FSSQL_Aucun,
         [] { return FairePossede<TStructureChampDouble>(QStringLiteral("X")); },
         [](TStructureChamp* c) { c->SetValeur(2.5); }, "DOUBLE PRECISION", "2.5"},
        {"date", TypeDialecte::FSSQL_Aucun, date, [](TStructureChamp* c) { c->SetValeur(45000.5); }, "DATETIME",
         "'2023-03-15 12:00:00'"},
        {"date MySQL", TypeDialecte::FSSQL_MySQL, date, [](TStructureChamp* c) { c->SetValeur(45000.5); }, "DATETIME",
         "'2023-03-15 12:00:00'"},
        {"date Oracle", TypeDialecte::FSSQL_Oracle, date, [](TStructureChamp* c) { c->SetValeur(45000.5); }, "DATE",
         "To_Date('2023-03-15 12:00:00', 'YYYY-MM-DD HH24:MI:SS')"},
        {"booléen vrai", TypeDialecte::FSSQL_Aucun, booleen, [](TStructureChamp* c) { c->SetValeur(true); },
         "VARCHAR (3)", "'oui'"},
        {"booléen faux", TypeDialecte::FSSQL_Aucun, booleen, [](TStructureChamp* c) { c->SetValeur(false); },
         "VARCHAR (3)", "'non'"},
        {"booléen à textes", TypeDialecte::FSSQL_Aucun,
         [] { return FairePossede<TStructureChampBoolean>(QStringLiteral("B"), QStringLiteral("V"), QStringLiteral("F"), 1); },
         [](TStructureChamp* c) { c->SetValeur(true); }, "VARCHAR (1)", "'V'"},
        {"semaines", TypeDialecte::FSSQL_Aucun, domaine,
         [](TStructureChamp* c) { c->SetValeur(Semaines({1, 2, 10})); }, "VARCHAR (160)", "'01,02,10'"},
        {"semaines 53 à 55 : 54 et 55 écartées", TypeDialecte::FSSQL_Aucun, domaine,
         [](TStructureChamp* c) { c->SetValeur(Semaines({0, 9, 53, 54, 55})); }, "VARCHAR (160)", "'09,53'"},
        {"aucune semaine", TypeDialecte::FSSQL_Aucun, domaine, [](TStructureChamp* c) { c->SetValeur(TypeDomaine()); },
         "VARCHAR (160)", "''"},
        {"couleur", TypeDialecte::FSSQL_Aucun,
         [] { return FairePossede<TStructureChampCouleur>(QStringLiteral("COULEUR")); },
         [](TStructureChamp* c) { c->SetValeur(int32_t(0x0000FF)); }, "INTEGER", "255"},
        {"couleur système", TypeDialecte::FSSQL_Aucun,
         [] { return FairePossede<TStructureChampCouleur>(QStringLiteral("COULEUR")); },
         [](TStructureChamp* c) { c->SetValeur(int32_t(clBtnFace)); }, "INTEGER", "15790320"},
        {"valeur d'un autre type ignorée", TypeDialecte::FSSQL_Aucun, cardinal,
         [](TStructureChamp* c) { c->SetValeur(QStringLiteral("12")); }, "INTEGER", "0"},
    };
    for (const TypeCasColonne& c : cas) {
        SCOPED_TRACE(c.Libelle);
        // The dialect is given to the table alone; the column has to take it over when added.
        TStructureTable table(c.Dialecte);
        // Ownership moves into the table, and the returned pointer is used for the rest of the
        // case.
        TStructureChamp* champ = table.AjouterChamp(c.Creer());
        // Checked before any text is compared, since both the declaration and the value depend on
        // the dialect.
        EXPECT_EQ(champ->FormatSQL(), c.Dialecte);
        c.Remplir(champ);
        EXPECT_EQ(champ->GetDeclaration(), QString::fromUtf8(c.Declaration));
        EXPECT_EQ(champ->GetValeur(), QString::fromUtf8(c.Valeur));
        // Set only after the plain declaration was checked, so that one column covers both forms.
        champ->SetNullInterdit(true);
        EXPECT_EQ(champ->GetDeclaration(), QString::fromUtf8(c.Declaration) + QStringLiteral(" NOT NULL"));
    }
}

TEST(StructureTable, ColonnesClesEtIndex)
{
    // Declared before the table that refers to it: the foreign key below points to this table and
    // its column, and locals are destroyed in reverse order, so the target outlives the reference.
    TStructureTable sites(TypeDialecte::FSSQL_MySQL);
    sites.SetNomTable(QStringLiteral("ORV_SITE"));
    TStructureChamp* identSite = sites.AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));

    TStructureTable cours(TypeDialecte::FSSQL_MySQL);
    cours.SetNomTable(QStringLiteral("ORV_COURS"));
    TStructureChamp* ident = cours.AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
    TStructureChamp* site = cours.AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTSITE")));
    TStructureChamp* nom = cours.AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 30));
    EXPECT_EQ(cours.NombreChamps(), 3);
    EXPECT_EQ(cours.GetChamp(1), site);
    // Three columns give indexes 0 to 2, so 3 is the first one past the end; a negative index is
    // refused in the same way.
    EXPECT_THROW(cours.GetChamp(3), ERangeError);
    EXPECT_THROW(cours.GetChamp(-1), ERangeError);
    // The lookup by name ignores case, and an unknown name gives a null pointer rather than an
    // exception.
    EXPECT_EQ(cours.ChercherChamp(QStringLiteral("identSite")), site);
    EXPECT_EQ(cours.ChercherChamp(QStringLiteral("ABSENT")), nullptr);

    // A table holds a single primary key: the second call replaces this one, which the name and
    // column checks below confirm.
    cours.SetContraintePK(FairePossede<TStructureContraintePK>(QStringLiteral("PK_ANCIEN"), std::vector{nom}));
    cours.SetContraintePK(FairePossede<TStructureContraintePK>(QStringLiteral("PK_ORV_COURS"), std::vector{ident}));
    EXPECT_EQ(cours.ContraintePK()->Nom(), QStringLiteral("PK_ORV_COURS"));
    EXPECT_EQ(cours.ContraintePK()->GetChamp(0), ident);
    // The referenced column and table come first, the referring column last. Both columns have the
    // same static type, so swapping them would still compile.
    cours.AjouterContrainteFK(
        FairePossede<TStructureContrainteFK>(QStringLiteral("FK_COURSSITE"), identSite, &sites, site));
    ASSERT_EQ(cours.NombreContraintesFK(), 1);
    EXPECT_EQ(cours.GetContrainteFK(0)->Champ(), site);
    EXPECT_EQ(cours.GetContrainteFK(0)->ChampFK(), identSite);
    EXPECT_EQ(cours.GetContrainteFK(0)->TableFK(), &sites);
    // Keys added by AjouterContrainteFK are not counted among the Alter ones.
    EXPECT_EQ(cours.NombreContraintesAlterFK(), 0);
    // The flag makes the index unique, and the column order given is kept: nom at 0, site at 1.
    cours.AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_COURS"), true, std::vector{nom, site}));
    ASSERT_EQ(cours.NombreIndex(), 1);
    EXPECT_TRUE(cours.GetIndex(0)->Unique());
    EXPECT_EQ(cours.GetIndex(0)->NombreChamps(), 2);
    EXPECT_EQ(cours.GetIndex(0)->GetChamp(1), site);

    // The dictionary finds columns by name but refers to the table's own objects, so a value set
    // through it is seen through the site pointer.
    TDictionnaireStructureChamp colonnes;
    for (int32_t i = 0; i < cours.NombreChamps(); ++i)
        colonnes.Add(cours.GetChamp(i));
    colonnes.GetChamp(QStringLiteral("IDENTSITE"))->SetValeur(0u);
    EXPECT_EQ(site->GetValeur(), QStringLiteral("NULL"));
    // Unlike ChercherChamp on the table, the dictionary throws for an unknown name, so its result
    // can be used directly.
    EXPECT_THROW(colonnes.GetChamp(QStringLiteral("ABSENT")), EListError);
}

TEST(StructureTable, CouleursSysteme)
{
    // A plain colour passes through unchanged; only values carrying the system flag are looked up.
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x000000);
    // An unknown index gives 0, the same result as clWindowText above, so the two cannot be told
    // apart from the returned colour.
    EXPECT_EQ(ColorToRGB(clSystemColor | 200), 0); // no such system colour
}
