#include "exchange/scriptsql/StructureTableSQL.h"

#include <QStringList>

#include <vector>

namespace orv {

namespace {

// Between two statements of one action.
const QString KEntreRequetes = QStringLiteral(";\r\n");
// Before each clause of a CREATE TABLE.
const QString KDebutClause = QStringLiteral("\r\n   ");

// MySQL keeps a row of VARCHAR columns within 65,535 bytes, and InnoDB, MySQL's engine, within
// half a page of 16 KB (8,126 bytes) with the columns it cannot move out of the page, four bytes
// a character in utf8mb4; a TEXT column is moved beside the row, where the page keeps a pointer
// of 20 bytes. The bytes counted per kind of column (the widest a value may take, with its
// length bytes) err on the safe side.
constexpr int64_t KOctetsMaxLigneMySQL = 8000;
constexpr int64_t KOctetsParCaractere = 4;
constexpr int64_t KOctetsColonneFixe = 8;
constexpr int64_t KOctetsColonneTexte = 20;

// The bytes a column may take in the row; 0 for the columns that are no text.
int64_t OctetsTexte(const TStructureChamp* AChamp)
{
    if (const auto* chaine = dynamic_cast<const TStructureChampChaine*>(AChamp))
        return KOctetsParCaractere * chaine->FTaille + 2;
    if (const auto* booleen = dynamic_cast<const TStructureChampBoolean*>(AChamp))
        return KOctetsParCaractere * booleen->FTaille + 2;
    return 0;
}

template <class TCles>
QString NomsDesChamps(const TCles& ACle)
{
    QStringList noms;
    for (int32_t i = 0; i < ACle.NombreChamps(); ++i)
        noms.append(ACle.GetChamp(i)->Nom());
    return noms.join(QStringLiteral(", "));
}

} // namespace

QString TStructureTableSQL::GetSQLStructure(TypeActionSQL AAction) const
{
    switch (AAction) {
    case TypeActionSQL::AS_DropAlterFK:
        return SQLDropAlterFK();
    case TypeActionSQL::AS_Drop:
        return SQLDrop();
    case TypeActionSQL::AS_CreateTable:
        return SQLCreateTable();
    case TypeActionSQL::AS_CreateIndex:
        return SQLCreateIndex();
    case TypeActionSQL::AS_AlterFK:
        return SQLAlterFK();
    }
    return {};
}

QString TStructureTableSQL::SQLDropAlterFK() const
{
    const QString forme = EstMySQL() ? QStringLiteral("ALTER TABLE %1 DROP FOREIGN KEY %2")
                                     : QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2");
    QStringList requetes;
    for (int32_t i = 0; i < NombreContraintesAlterFK(); ++i)
        requetes.append(forme.arg(NomTable(), GetContrainteAlterFK(i)->Nom()));
    return requetes.join(KEntreRequetes);
}

QString TStructureTableSQL::SQLDrop() const
{
    // SQLite, MySQL, PostgreSQL and SQL Server drop only what is there with IF EXISTS, so a script
    // loads into an empty database without an error; Oracle's script goes on after its errors
    // (WHENEVER SQLERROR CONTINUE) and knows no IF EXISTS.
    return (FormatSQL() == TypeFormatSpecifiqueSQL::FSSQL_Oracle ? QStringLiteral("DROP TABLE ")
                                                                   : QStringLiteral("DROP TABLE IF EXISTS ")) +
           NomTable();
}

std::vector<bool> TStructureTableSQL::ColonnesEnTexteMySQL() const
{
    const int32_t n = NombreChamps();
    std::vector<bool> enTexte(size_t(n), false);
    // The columns of a key or an index stay VARCHAR: MySQL indexes no TEXT without a prefix.
    std::vector<bool> cle(size_t(n), false);
    const auto marquer = [&](const TStructureChamp* AChamp) {
        for (int32_t i = 0; i < n; ++i)
            if (GetChamp(i) == AChamp)
                cle[size_t(i)] = true;
    };
    if (const TStructureContraintePK* pk = ContraintePK())
        for (int32_t k = 0; k < pk->NombreChamps(); ++k)
            marquer(pk->GetChamp(k));
    for (int32_t x = 0; x < NombreIndex(); ++x)
        for (int32_t k = 0; k < GetIndex(x)->NombreChamps(); ++k)
            marquer(GetIndex(x)->GetChamp(k));
    for (int32_t x = 0; x < NombreContraintesFK(); ++x)
        marquer(GetContrainteFK(x)->Champ());
    for (int32_t x = 0; x < NombreContraintesAlterFK(); ++x)
        marquer(GetContrainteAlterFK(x)->Champ());

    int64_t octets = (n + 7) / 8; // the null flags
    for (int32_t i = 0; i < n; ++i) {
        const int64_t texte = OctetsTexte(GetChamp(i));
        octets += texte > 0 ? texte : KOctetsColonneFixe;
    }
    // The widest texts outside the keys move out of the row, widest first, until it fits.
    while (octets > KOctetsMaxLigneMySQL) {
        int32_t plusLarge = -1;
        for (int32_t i = 0; i < n; ++i)
            if (dynamic_cast<const TStructureChampChaine*>(GetChamp(i)) && !cle[size_t(i)] && !enTexte[size_t(i)] &&
                (plusLarge < 0 || OctetsTexte(GetChamp(i)) > OctetsTexte(GetChamp(plusLarge))))
                plusLarge = i;
        if (plusLarge < 0)
            break;
        enTexte[size_t(plusLarge)] = true;
        octets += KOctetsColonneTexte - OctetsTexte(GetChamp(plusLarge));
    }
    return enTexte;
}

QString TStructureTableSQL::SQLCreateTable() const
{
    QString texte = (EstMySQL() ? QStringLiteral("CREATE TABLE IF NOT EXISTS ") : QStringLiteral("CREATE TABLE ")) +
                    NomTable() + QStringLiteral(" (");
    const std::vector<bool> enTexte = EstMySQL() ? ColonnesEnTexteMySQL() : std::vector<bool>();
    for (int32_t i = 0; i < NombreChamps(); ++i) {
        const TStructureChamp* champ = GetChamp(i);
        if (i > 0)
            texte += QLatin1Char(',');
        const QString declaration =
            !enTexte.empty() && enTexte[size_t(i)]
                ? (champ->NullInterdit() ? QStringLiteral("TEXT NOT NULL") : QStringLiteral("TEXT"))
                : champ->GetDeclaration();
        texte += KDebutClause + champ->Nom() + QLatin1Char(' ') + declaration;
    }
    if (const TStructureContraintePK* cle = ContraintePK())
        texte += QLatin1Char(',') + KDebutClause +
                 QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(cle->Nom(), NomsDesChamps(*cle));
    for (int32_t i = 0; i < NombreContraintesFK(); ++i) {
        const TStructureContrainteFK* cle = GetContrainteFK(i);
        texte += QLatin1Char(',') + KDebutClause +
                 QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                     .arg(cle->Nom(), cle->Champ()->Nom(), cle->TableFK()->NomTable(), cle->ChampFK()->Nom());
    }
    texte += QLatin1Char(')');
    if (EstMySQL())
        texte += QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    return texte;
}

QString TStructureTableSQL::SQLCreateIndex() const
{
    QStringList requetes;
    for (int32_t i = 0; i < NombreIndex(); ++i) {
        const TStructureIndex* index = GetIndex(i);
        requetes.append(QStringLiteral("CREATE %1 INDEX %2 ON %3 (%4)")
                            .arg(index->Unique() ? QStringLiteral("UNIQUE") : QString(), index->Nom(), NomTable(),
                                 NomsDesChamps(*index)));
    }
    return requetes.join(KEntreRequetes);
}

QString TStructureTableSQL::SQLAlterFK() const
{
    QStringList requetes;
    for (int32_t i = 0; i < NombreContraintesAlterFK(); ++i) {
        const TStructureContrainteFK* cle = GetContrainteAlterFK(i);
        requetes.append(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)")
                            .arg(NomTable(), cle->Nom(), cle->Champ()->Nom(), cle->TableFK()->NomTable(),
                                 cle->ChampFK()->Nom()));
    }
    return requetes.join(KEntreRequetes);
}

QString TStructureTableSQL::GetSQLDonnees() const
{
    // Written once per row of the base: built in one text, no list.
    QString colonnes;
    QString valeurs;
    for (int32_t i = 0; i < NombreChamps(); ++i) {
        const TStructureChamp* champ = GetChamp(i);
        if (i > 0) {
            colonnes += QStringLiteral(", ");
            valeurs += QStringLiteral(", ");
        }
        colonnes += champ->Nom();
        valeurs += champ->GetValeur();
    }
    return QStringLiteral("INSERT INTO ") + NomTable() + QStringLiteral(" (") + colonnes + QStringLiteral(") VALUES (") +
           valeurs + QLatin1Char(')');
}

} // namespace orv
