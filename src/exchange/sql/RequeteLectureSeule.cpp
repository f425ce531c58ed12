#include "exchange/sql/RequeteLectureSeule.h"

#include <optional>
#include <vector>

namespace orv {

namespace {

// A word in capitals, or one of the signs that shape a statement: ( ) , ;
struct TJeton
{
    QString Mot;
    QChar Signe;
    bool EstMot(const char* AMot) const { return !Mot.isEmpty() && Mot == QLatin1String(AMot); }
    bool EstSigne(char ASigne) const { return Mot.isEmpty() && Signe == QLatin1Char(ASigne); }
};

bool EstLettreDeMot(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'@'; }

// The words and signs outside comments, literals and quoted names; nothing when the text cannot
// be read safely (an unterminated literal or comment, a backslash in a literal: drivers differ
// on whether it escapes the quote, so the statement's end could not be told).
std::optional<std::vector<TJeton>> Jetons(const QString& ATexte)
{
    std::vector<TJeton> r;
    const qsizetype n = ATexte.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = ATexte.at(i);
        const QChar suivant = i + 1 < n ? ATexte.at(i + 1) : QChar();
        if (c.isSpace()) {
            ++i;
        } else if ((c == u'-' && suivant == u'-') || c == u'#') {
            const qsizetype fin = ATexte.indexOf(u'\n', i);
            i = fin < 0 ? n : fin + 1;
        } else if (c == u'/' && suivant == u'*') {
            const qsizetype fin = ATexte.indexOf(QStringLiteral("*/"), i + 2);
            if (fin < 0)
                return std::nullopt;
            i = fin + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar fermant = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    return std::nullopt;
                const QChar d = ATexte.at(j);
                if (d == u'\\' && c != u'[' && c != u'`')
                    return std::nullopt;
                if (d == fermant) {
                    // A doubled quote stands for itself.
                    if (j + 1 < n && ATexte.at(j + 1) == fermant && c != u'[') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
        } else if (EstLettreDeMot(c)) {
            qsizetype j = i;
            while (j < n && EstLettreDeMot(ATexte.at(j)))
                ++j;
            r.push_back({ATexte.mid(i, j - i).toUpper(), QChar()});
            i = j;
        } else {
            if (c == u'(' || c == u')' || c == u',' || c == u';')
                r.push_back({QString(), c});
            ++i;
        }
    }
    return r;
}

// Words that begin a statement that writes, or runs something, when they open a parenthesis.
bool EcritEnTete(const std::vector<TJeton>& AJetons, size_t AIndice)
{
    static const char* const ecritures[] = {"UPDATE", "DELETE", "MERGE",  "CREATE", "DROP",  "ALTER",  "TRUNCATE",
                                            "CALL",   "EXEC",   "EXECUTE", "GRANT", "REVOKE", "ATTACH", "DETACH",
                                            "PRAGMA", "VACUUM", "LOAD",   "HANDLER", "DO",   "SET",    "LOCK",
                                            "UNLOCK", "COPY"};
    const TJeton& j = AJetons[AIndice];
    const bool suiviDeParenthese = AIndice + 1 < AJetons.size() && AJetons[AIndice + 1].EstSigne('(');
    // INSERT( and REPLACE( are string functions; INSERT INTO / REPLACE INTO write.
    if ((j.EstMot("INSERT") || j.EstMot("REPLACE")) && !suiviDeParenthese)
        return true;
    for (const char* mot : ecritures)
        if (j.EstMot(mot))
            return true;
    return false;
}

// From the '(' at AIndice, the index after its ')'; AJetons.size() when it is not closed.
size_t ApresGroupe(const std::vector<TJeton>& AJetons, size_t AIndice)
{
    int profondeur = 0;
    for (size_t i = AIndice; i < AJetons.size(); ++i) {
        if (AJetons[i].EstSigne('('))
            ++profondeur;
        else if (AJetons[i].EstSigne(')') && --profondeur == 0)
            return i + 1;
    }
    return AJetons.size();
}

} // namespace

bool RequeteLectureSeule(const QString& ARequete)
{
    const std::optional<std::vector<TJeton>> lus = Jetons(ARequete);
    if (!lus)
        return false;
    std::vector<TJeton> jetons = *lus;
    while (!jetons.empty() && jetons.back().EstSigne(';'))
        jetons.pop_back();
    if (jetons.empty())
        return false;
    int profondeur = 0;
    for (size_t i = 0; i < jetons.size(); ++i) {
        const TJeton& j = jetons[i];
        if (j.EstSigne(';'))
            return false;
        if (j.EstSigne('(')) {
            ++profondeur;
            if (i + 1 < jetons.size() && EcritEnTete(jetons, i + 1))
                return false;
        } else if (j.EstSigne(')')) {
            if (--profondeur < 0)
                return false;
        } else if (j.EstMot("INTO")) {
            // SELECT … INTO a table or a file writes.
            return false;
        } else if (j.EstMot("UPDATE") && !(i + 1 < jetons.size() && jetons[i + 1].EstSigne('('))) {
            // FOR UPDATE takes write locks.
            return false;
        }
    }
    if (profondeur != 0)
        return false;

    size_t i = 0;
    while (i < jetons.size() && jetons[i].EstSigne('('))
        ++i;
    if (i >= jetons.size())
        return false;
    if (jetons[i].EstMot("SELECT"))
        return true;
    if (!jetons[i].EstMot("WITH"))
        return false;
    // WITH [RECURSIVE] name [(columns)] AS [NOT] [MATERIALIZED] (body) [, …] then the main
    // statement, which must read.
    ++i;
    if (i < jetons.size() && jetons[i].EstMot("RECURSIVE"))
        ++i;
    for (;;) {
        if (i >= jetons.size() || jetons[i].Mot.isEmpty())
            return false;
        ++i;
        if (i < jetons.size() && jetons[i].EstSigne('('))
            i = ApresGroupe(jetons, i);
        if (i >= jetons.size() || !jetons[i].EstMot("AS"))
            return false;
        ++i;
        while (i < jetons.size() && (jetons[i].EstMot("NOT") || jetons[i].EstMot("MATERIALIZED")))
            ++i;
        if (i >= jetons.size() || !jetons[i].EstSigne('('))
            return false;
        i = ApresGroupe(jetons, i);
        if (i < jetons.size() && jetons[i].EstSigne(',')) {
            ++i;
            continue;
        }
        break;
    }
    while (i < jetons.size() && jetons[i].EstSigne('('))
        ++i;
    return i < jetons.size() && jetons[i].EstMot("SELECT");
}

} // namespace orv
