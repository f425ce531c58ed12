#include "data/sql/StructureTable.h"

#include "core/serialisation/Messages.h"
#include "data/sql/Couleur.h"
#include "data/sql/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

namespace orv {

namespace {

QString EntreApostrophes(const QString& ATexte)
{
    QString t = ATexte;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// A text literal whose line breaks survive the client that reads the script: a client reading
// the script line by line takes a CR before a LF for the end of its own line, so a memo's CR LF
// came back as LF. MySQL writes them as its escapes \r and \n (its backslashes doubled first);
// the other dialects join the quoted pieces with the character functions (SQLite's char, Oracle's
// CHR) by ||.
QString LitteralTexte(const QString& ATexte, TypeFormatSpecifiqueSQL AFormat)
{
    if (AFormat == TypeFormatSpecifiqueSQL::FSSQL_MySQL) {
        QString t = ATexte;
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return EntreApostrophes(t);
    }
    if (!ATexte.contains(QLatin1Char('\r')) && !ATexte.contains(QLatin1Char('\n')))
        return EntreApostrophes(ATexte);
    const QString fonction = AFormat == TypeFormatSpecifiqueSQL::FSSQL_Oracle ? QStringLiteral("CHR") : QStringLiteral("char");
    QStringList morceaux;
    QString courant;
    for (const QChar c : ATexte) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            courant += c;
            continue;
        }
        if (!courant.isEmpty())
            morceaux << EntreApostrophes(courant);
        courant.clear();
        morceaux << QStringLiteral("%1(%2)").arg(fonction).arg(c.unicode());
    }
    if (!courant.isEmpty())
        morceaux << EntreApostrophes(courant);
    return morceaux.join(QStringLiteral(" || "));
}

} // namespace

QString TStructureChamp::AvecNullInterdit(const QString& AType) const
{
    return FNullInterdit ? AType + QStringLiteral(" NOT NULL") : AType;
}

QString TStructureChampChaine::GetDeclaration() const
{
    return AvecNullInterdit(QStringLiteral("VARCHAR (%1)").arg(FTaille));
}

QString TStructureChampChaine::GetValeur() const
{
    return LitteralTexte(FValeurChaine, FFormatSQLST);
}

QString TStructureChampCardinal::GetDeclaration() const
{
    return AvecNullInterdit(FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_MySQL ? QStringLiteral("INTEGER UNSIGNED")
                                                                              : QStringLiteral("INTEGER"));
}

QString TStructureChampReference::GetValeur() const
{
    return FValeur == 0 ? QStringLiteral("NULL") : QString::number(FValeur);
}

QString TStructureChampDouble::GetValeur() const
{
    return FloatToStr(FValeur, FormatSettingsInvariant());
}

QString TStructureChampDate::GetDeclaration() const
{
    return AvecNullInterdit(FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_Oracle ? QStringLiteral("DATE")
                                                                               : QStringLiteral("DATETIME"));
}

QString TStructureChampDate::GetValeur() const
{
    const QString date = FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), FValeurDate, FormatSettingsInvariant());
    if (FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_Oracle)
        return QStringLiteral("To_Date('%1', 'YYYY-MM-DD HH24:MI:SS')").arg(date);
    return QLatin1Char('\'') + date + QLatin1Char('\'');
}

TStructureChampBoolean::TStructureChampBoolean(const QString& ANom)
    : TStructureChampBoolean(ANom, QStringLiteral("oui"), QStringLiteral("non"), 3)
{
}

TStructureChampBoolean::TStructureChampBoolean(const QString& ANom, const QString& AChaineTrue,
                                               const QString& AChaineFalse, int32_t ATaille)
    : TStructureChamp(ANom), FTaille(ATaille), FChaineFalse(AChaineFalse), FChaineTrue(AChaineTrue)
{
}

QString TStructureChampBoolean::GetDeclaration() const
{
    return AvecNullInterdit(QStringLiteral("VARCHAR (%1)").arg(FTaille));
}

QString TStructureChampBoolean::GetValeur() const
{
    return EntreApostrophes(FValeur ? FChaineTrue : FChaineFalse);
}

QString TStructureChampDomaine::GetValeur() const
{
    // Written for every course of a script: two digits a week, no formatting call.
    QString semaines;
    semaines.reserve(2 + 3 * 53);
    semaines += QLatin1Char('\'');
    bool premiere = true;
    for (uint32_t semaine = 1; semaine <= 53; ++semaine) {
        if (((FValeur.FValeur >> semaine) & 1u) == 0)
            continue;
        if (!premiere)
            semaines += QLatin1Char(',');
        premiere = false;
        semaines += QLatin1Char(char('0' + semaine / 10));
        semaines += QLatin1Char(char('0' + semaine % 10));
    }
    semaines += QLatin1Char('\'');
    return semaines;
}

QString TStructureChampCouleur::GetValeur() const
{
    return QString::number(ColorToRGB(FValeur));
}

// --- the table -----------------------------------------------------------------------------------

TStructureTable::~TStructureTable()
{
    // Keys and indexes refer to the columns: they go first.
    FContraintesAlterFK.clear();
    FContraintesFK.clear();
    FContraintePK.reset();
    FIndex.clear();
    FChamps.clear();
}

TStructureChamp* TStructureTable::AjouterChamp(Possede<TStructureChamp> AChamp)
{
    if (!AChamp)
        return nullptr;
    AChamp->SetFormatSQL(FFormatSQL);
    FChamps.push_back(std::move(AChamp));
    return FChamps.back().get();
}

TStructureChamp* TStructureTable::ChercherChamp(const QString& ANom) const
{
    for (const Possede<TStructureChamp>& c : FChamps)
        if (c->Nom().compare(ANom, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

TStructureChamp* TStructureTable::GetChamp(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= NombreChamps())
        throw ERangeError(sql::MsgChampHorsLimites().arg(AIndice));
    return FChamps[size_t(AIndice)].get();
}

void TStructureTable::AjouterIndex(Possede<TStructureIndex> AIndex)
{
    if (AIndex)
        FIndex.push_back(std::move(AIndex));
}

void TStructureTable::AjouterContrainteFK(Possede<TStructureContrainteFK> AContrainte)
{
    if (AContrainte)
        FContraintesFK.push_back(std::move(AContrainte));
}

void TStructureTable::AjouterContrainteAlterFK(Possede<TStructureContrainteFK> AContrainte)
{
    if (AContrainte)
        FContraintesAlterFK.push_back(std::move(AContrainte));
}

void TStructureTable::SetContraintePK(Possede<TStructureContraintePK> AContrainte)
{
    FContraintePK = std::move(AContrainte);
}

void TDictionnaireStructureChamp::Add(TStructureChamp* AChamp)
{
    if (AChamp)
        FAssoc.insert(AChamp->Nom(), AChamp);
}

TStructureChamp* TDictionnaireStructureChamp::GetChamp(const QString& ANom) const
{
    TStructureChamp* c = FAssoc.value(ANom, nullptr);
    if (!c)
        throw EListError(serialisation::MsgElementIntrouvable());
    return c;
}

} // namespace orv
