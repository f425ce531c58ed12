#pragma once
// Table structures for the SQL export: every stored table and parameter block describes itself
// as a table name, typed columns, a primary key, foreign keys and indexes, then fills the
// columns' values record by record. Each column kind gives its declaration and its value as SQL
// text in one of three dialects (generic SQL, MySQL, Oracle); the export composes the statements.
//
//   TStructureTable t(TypeFormatSpecifiqueSQL::FSSQL_MySQL);
//   t.SetNomTable("ORV_SITE");
//   TStructureChamp* ident = t.AjouterChamp(FairePossede<TStructureChampCardinal>("IDENT"));
//   ident->SetNullInterdit(true);
//   t.SetContraintePK(FairePossede<TStructureContraintePK>("PK_ORV_SITE", std::vector{ident}));
//   ident->SetValeur(uint32_t(3));
//   ident->GetDeclaration();   // "INTEGER UNSIGNED NOT NULL"
//   ident->GetValeur();        // "3"
//
// Texts are quoted with their single quotes doubled (and, for MySQL, their backslashes doubled
// first); their CR and LF are written so that a client reading the script line by line keeps them
// (MySQL '\r' '\n', the others 'a' || char(13) || char(10) || 'b', Oracle with CHR). Floating-point values are written with a decimal point whatever the format settings:
// the French comma would split a value in a list of values.

#include "core/objet/Interface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationStringObject.h"
#include "values/temps/Domaine.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

enum class TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };

class TStructureChamp : public TObject
{
public:
    explicit TStructureChamp(const QString& ANom) : FNom(ANom) {}
    TStructureChamp(const TStructureChamp&) = delete;
    TStructureChamp& operator=(const TStructureChamp&) = delete;

    // The column's type, followed by " NOT NULL" when nulls are refused.
    virtual QString GetDeclaration() const = 0;
    // The current value as SQL text.
    virtual QString GetValeur() const = 0;
    // Each kind takes the values of its own type; the others are ignored.
    virtual void SetValeur(const QString&) {}
    virtual void SetValeur(uint32_t) {}
    virtual void SetValeur(int32_t) {}
    // Floating-point values and dates.
    virtual void SetValeur(double) {}
    virtual void SetValeur(bool) {}
    virtual void SetValeur(const TypeDomaine&) {}

    const QString& Nom() const { return FNom; }
    TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQLST; }
    void SetFormatSQL(TypeFormatSpecifiqueSQL AFormat) { FFormatSQLST = AFormat; }
    bool NullInterdit() const { return FNullInterdit; }
    void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }

protected:
    QString AvecNullInterdit(const QString& AType) const;

    QString FNom;
    TypeFormatSpecifiqueSQL FFormatSQLST = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
    bool FNullInterdit = false;
};

class TStructureChampChaine : public TStructureChamp
{
public:
    TStructureChampChaine(const QString& ANom, int32_t ATaille) : TStructureChamp(ANom), FTaille(ATaille) {}
    using TStructureChamp::SetValeur;
    // "VARCHAR (n)".
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(const QString& AValeur) override { FValeurChaine = AValeur; }

    int32_t FTaille;
    QString FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp
{
public:
    using TStructureChamp::TStructureChamp;
    using TStructureChamp::SetValeur;
    // MySQL: "INTEGER UNSIGNED"; otherwise "INTEGER".
    QString GetDeclaration() const override;
    QString GetValeur() const override { return QString::number(FValeur); }
    void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }

    uint32_t FValeur = 0;
};

// The ident of another table's article: NULL for 0.
class TStructureChampReference : public TStructureChampCardinal
{
public:
    using TStructureChampCardinal::TStructureChampCardinal;
    QString GetValeur() const override;
};

class TStructureChampInteger : public TStructureChamp
{
public:
    using TStructureChamp::TStructureChamp;
    using TStructureChamp::SetValeur;
    QString GetDeclaration() const override { return AvecNullInterdit(QStringLiteral("INTEGER")); }
    QString GetValeur() const override { return QString::number(FValeur); }
    void SetValeur(int32_t AValeur) override { FValeur = AValeur; }

    int32_t FValeur = 0;
};

class TStructureChampDouble : public TStructureChamp
{
public:
    using TStructureChamp::TStructureChamp;
    using TStructureChamp::SetValeur;
    QString GetDeclaration() const override { return AvecNullInterdit(QStringLiteral("DOUBLE PRECISION")); }
    // The shortest text of at most 15 significant digits, with a decimal point.
    QString GetValeur() const override;
    void SetValeur(double AValeur) override { FValeur = AValeur; }

    double FValeur = 0;
};

class TStructureChampDate : public TStructureChamp
{
public:
    using TStructureChamp::TStructureChamp;
    using TStructureChamp::SetValeur;
    // Oracle: "DATE"; otherwise "DATETIME".
    QString GetDeclaration() const override;
    // 'yyyy-mm-dd hh:nn:ss'; Oracle: To_Date('yyyy-mm-dd hh:nn:ss', 'YYYY-MM-DD HH24:MI:SS').
    QString GetValeur() const override;
    void SetValeur(double AValeur) override { FValeurDate = AValeur; }

    TDateTime FValeurDate;
};

class TStructureChampBoolean : public TStructureChamp
{
public:
    // 'oui' and 'non', VARCHAR (3).
    explicit TStructureChampBoolean(const QString& ANom);
    TStructureChampBoolean(const QString& ANom, const QString& AChaineTrue, const QString& AChaineFalse, int32_t ATaille);
    using TStructureChamp::SetValeur;
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(bool AValeur) override { FValeur = AValeur; }

    bool FValeur = false;
    int32_t FTaille;
    QString FChaineFalse;
    QString FChaineTrue;
};

// A week set: VARCHAR (160) holding the weeks 1 to 53 of the set as "01,02,10".
class TStructureChampDomaine : public TStructureChamp
{
public:
    using TStructureChamp::TStructureChamp;
    using TStructureChamp::SetValeur;
    QString GetDeclaration() const override { return AvecNullInterdit(QStringLiteral("VARCHAR (160)")); }
    QString GetValeur() const override;
    void SetValeur(const TypeDomaine& AValeur) override { FValeur = AValeur; }

    TypeDomaine FValeur;
};

// A colour, written as its red-green-blue value (system colours resolved).
class TStructureChampCouleur : public TStructureChamp
{
public:
    using TStructureChamp::TStructureChamp;
    using TStructureChamp::SetValeur;
    QString GetDeclaration() const override { return AvecNullInterdit(QStringLiteral("INTEGER")); }
    QString GetValeur() const override;
    void SetValeur(int32_t AValeur) override { FValeur = AValeur; }

    int32_t FValeur = 0;
};

// An index on columns of the table (not owned), in key order.
class TStructureIndex : public TObject
{
public:
    TStructureIndex(const QString& ANom, bool AUnique, std::vector<TStructureChamp*> AChamps)
        : FNom(ANom), FChamps(std::move(AChamps)), FUnique(AUnique)
    {
    }
    const QString& Nom() const { return FNom; }
    bool Unique() const { return FUnique; }
    int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
    TStructureChamp* GetChamp(int32_t AIndice) const { return FChamps.at(size_t(AIndice)); }

private:
    QString FNom;
    std::vector<TStructureChamp*> FChamps;
    bool FUnique;
};

class TStructureContraintePK : public TObject
{
public:
    TStructureContraintePK(const QString& ANom, std::vector<TStructureChamp*> AChamps)
        : FNom(ANom), FChamps(std::move(AChamps))
    {
    }
    const QString& Nom() const { return FNom; }
    int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
    TStructureChamp* GetChamp(int32_t AIndice) const { return FChamps.at(size_t(AIndice)); }

private:
    QString FNom;
    std::vector<TStructureChamp*> FChamps;
};

class TStructureTable;

// A foreign key from a column of this table to a column of another table's structure.
class TStructureContrainteFK : public TObject
{
public:
    // The name, the referenced column, the referenced table, then the referring column.
    TStructureContrainteFK(const QString& ANom, TStructureChamp* AChampFK, TStructureTable* ATableFK,
                           TStructureChamp* AChamp)
        : FNom(ANom), FChamp(AChamp), FTableFK(ATableFK), FChampFK(AChampFK)
    {
    }
    const QString& Nom() const { return FNom; }
    TStructureChamp* Champ() const { return FChamp; }
    TStructureTable* TableFK() const { return FTableFK; }
    TStructureChamp* ChampFK() const { return FChampFK; }

private:
    QString FNom;
    TStructureChamp* FChamp;
    TStructureTable* FTableFK;
    TStructureChamp* FChampFK;
};

class TStructureTable : public TObject
{
public:
    explicit TStructureTable(TypeFormatSpecifiqueSQL AFormatSQL) : FFormatSQL(AFormatSQL) {}
    ~TStructureTable() override;
    TStructureTable(const TStructureTable&) = delete;
    TStructureTable& operator=(const TStructureTable&) = delete;

    const QString& NomTable() const { return FNomTable; }
    void SetNomTable(const QString& ANom) { FNomTable = ANom; }
    TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQL; }

    int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
    // Appends the column with the table's dialect; answers it.
    TStructureChamp* AjouterChamp(Possede<TStructureChamp> AChamp);
    // The first column of that name, case ignored; none when absent.
    TStructureChamp* ChercherChamp(const QString& ANom) const;
    // The column at that index from 0; ERangeError outside.
    TStructureChamp* GetChamp(int32_t AIndice) const;

    void AjouterIndex(Possede<TStructureIndex> AIndex);
    void AjouterContrainteFK(Possede<TStructureContrainteFK> AContrainte);
    void AjouterContrainteAlterFK(Possede<TStructureContrainteFK> AContrainte);
    // Frees the previous key and keeps this one.
    void SetContraintePK(Possede<TStructureContraintePK> AContrainte);

    int32_t NombreIndex() const { return static_cast<int32_t>(FIndex.size()); }
    TStructureIndex* GetIndex(int32_t AIndice) const { return FIndex.at(size_t(AIndice)).get(); }
    TStructureContraintePK* ContraintePK() const { return FContraintePK.get(); }
    int32_t NombreContraintesFK() const { return static_cast<int32_t>(FContraintesFK.size()); }
    TStructureContrainteFK* GetContrainteFK(int32_t AIndice) const { return FContraintesFK.at(size_t(AIndice)).get(); }
    int32_t NombreContraintesAlterFK() const { return static_cast<int32_t>(FContraintesAlterFK.size()); }
    TStructureContrainteFK* GetContrainteAlterFK(int32_t AIndice) const
    {
        return FContraintesAlterFK.at(size_t(AIndice)).get();
    }

private:
    QString FNomTable;
    std::vector<Possede<TStructureChamp>> FChamps;
    std::vector<Possede<TStructureIndex>> FIndex;
    TypeFormatSpecifiqueSQL FFormatSQL;
    Possede<TStructureContraintePK> FContraintePK;
    std::vector<Possede<TStructureContrainteFK>> FContraintesFK;
    std::vector<Possede<TStructureContrainteFK>> FContraintesAlterFK;
};

// The columns of one table by name (not owned), to fill the values of one record.
class TDictionnaireStructureChamp
{
public:
    void Add(TStructureChamp* AChamp);
    // EListError "Elément introuvable" for a name that is not there.
    TStructureChamp* GetChamp(const QString& ANom) const;

private:
    QHash<QString, TStructureChamp*> FAssoc;
};

// Offered by the stored tables that take part in the SQL export.
struct IGestionStructure : virtual IInterface
{
    ORV_INTERFACE("{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}")
    // Declares the table in AInfos; AStructuresTable holds the structures declared before, by
    // the class name of their in-memory table. False when the table is not exported.
    virtual bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) = 0;
    // Sets the columns' values from one stored article.
    virtual void GetValeursStructure(TDictionnaireStructureChamp& AChamps, const void* ANetArticle) = 0;
};

// Offered by the parameter blocks.
struct IGestionStructureParam : virtual IInterface
{
    ORV_INTERFACE("{16A6B774-8459-4E04-A99C-1C4498A56BFF}")
    virtual bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) = 0;
    // Sets the values of the record numbered from 1.
    virtual void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) = 0;
    virtual int32_t NombreEnregistrements() = 0;
};

} // namespace orv
