/*
 * Reads and writes connection strings made of "key=value" parts separated by ";". Each reader and
 * editor first splits the text with Parties, so all of them see keys, braces and blanks alike. The
 * editors filter or extend that list, and Composer joins it again, putting braces back where a
 * value needs them. Key names are compared without regard to case, and several spellings can stand
 * for one setting.
 */
#include "exchange/sql/ChaineConnexionSQL.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace orv {

namespace {

struct TPartie
{
    QString Cle;
    QString Valeur;
};

// The "key=value" parts in order; a braced value keeps its ';' and loses its braces.
std::vector<TPartie> Parties(const QString& AChaine)
{
    std::vector<TPartie> r;
    qsizetype i = 0;
    const qsizetype n = AChaine.size();
    while (i < n) {
        const qsizetype egal = AChaine.indexOf(u'=', i);
        const qsizetype finSansValeur = AChaine.indexOf(u';', i);
        // In "Trusted;Server=a" the ";" at 7 comes before the "=" at 14, so "Trusted" is a key
        // alone and reading resumes at 8.
        if (egal < 0 || (finSansValeur >= 0 && finSansValeur < egal)) {
            // A part without a value: kept as a key alone.
            const qsizetype fin = finSansValeur < 0 ? n : finSansValeur;
            const QString cle = AChaine.mid(i, fin - i).trimmed();
            if (!cle.isEmpty())
                r.push_back({cle, QString()});
            i = fin + 1;
            continue;
        }
        TPartie p{AChaine.mid(i, egal - i).trimmed(), QString()};
        qsizetype j = egal + 1;
        while (j < n && AChaine.at(j) == u' ')
            ++j;
        if (j < n && AChaine.at(j) == u'{') {
            const qsizetype ferme = AChaine.indexOf(u'}', j + 1);
            // Without a closing brace the value runs to the end of the text.
            const qsizetype fin = ferme < 0 ? n : ferme;
            p.Valeur = AChaine.mid(j + 1, fin - j - 1);
            // The search starts at the closing brace, so a ";" inside the value does not end the
            // part. In "PWD={a;b};UID=x" the value is "a;b" and reading resumes at 10. Braced
            // values are not trimmed, unlike plain ones.
            const qsizetype suite = AChaine.indexOf(u';', fin);
            i = suite < 0 ? n : suite + 1;
        } else {
            const qsizetype fin = AChaine.indexOf(u';', j);
            p.Valeur = AChaine.mid(j, (fin < 0 ? n : fin) - j).trimmed();
            i = fin < 0 ? n : fin + 1;
        }
        if (!p.Cle.isEmpty())
            r.push_back(std::move(p));
    }
    return r;
}

bool EstCle(const QString& ACle, std::initializer_list<const char*> ANoms)
{
    for (const char* nom : ANoms)
        if (ACle.compare(QLatin1String(nom), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool EstCleMotDePasse(const QString& ACle) { return EstCle(ACle, {"PWD", "Password"}); }

// Braces protect what Parties would otherwise cut or trim: "a;b" becomes "{a;b}", and a value with
// a blank at either end keeps it.
QString Valeur(const QString& AValeur)
{
    return AValeur.contains(u';') || AValeur.contains(u'{') || AValeur.startsWith(u' ') || AValeur.endsWith(u' ')
               ? QLatin1Char('{') + AValeur + QLatin1Char('}')
               : AValeur;
}

QString Composer(const std::vector<TPartie>& AParties)
{
    QStringList r;
    for (const TPartie& p : AParties)
        r << p.Cle + QLatin1Char('=') + Valeur(p.Valeur);
    return r.join(u';');
}

} // namespace

TChaineConnexionSQL AnalyserChaineConnexionSQL(const QString& AChaine)
{
    TChaineConnexionSQL r;
    // Applies when the text names no "Pilote".
    r.Pilote = QStringLiteral("QODBC");
    // The text as received, only trimmed: it still holds all its parts, the password included.
    r.ChaineODBC = AChaine.trimmed();
    // When a key comes twice the last value wins, and unknown keys are ignored. toInt gives 0 for
    // a text that is not a number, so such a port becomes -1, as does a port of 0 or less.
    for (const TPartie& p : Parties(AChaine)) {
        if (EstCle(p.Cle, {"Pilote"}))
            r.Pilote = p.Valeur.toUpper();
        else if (EstCle(p.Cle, {"Server", "Serveur", "Host"}))
            r.Serveur = p.Valeur;
        else if (EstCle(p.Cle, {"Port"}))
            r.Port = p.Valeur.toInt() > 0 ? p.Valeur.toInt() : -1;
        else if (EstCle(p.Cle, {"Database", "Base"}))
            r.Base = p.Valeur;
        else if (EstCle(p.Cle, {"UID", "User"}))
            r.Utilisateur = p.Valeur;
        else if (EstCleMotDePasse(p.Cle))
            r.MotDePasse = p.Valeur;
    }
    return r;
}

QString SansMotDePasse(const QString& AChaine)
{
    std::vector<TPartie> parties = Parties(AChaine);
    // Drops every password part under either spelling, not just the first.
    std::erase_if(parties, [](const TPartie& p) { return EstCleMotDePasse(p.Cle); });
    return Composer(parties);
}

// A password key with an empty value counts as no password.
bool AMotDePasse(const QString& AChaine)
{
    for (const TPartie& p : Parties(AChaine))
        if (EstCleMotDePasse(p.Cle) && !p.Valeur.isEmpty())
            return true;
    return false;
}

QString AvecMotDePasse(const QString& AChaine, const QString& AMotDePasse)
{
    std::vector<TPartie> parties = Parties(AChaine);
    std::erase_if(parties, [](const TPartie& p) { return EstCleMotDePasse(p.Cle); });
    // The old password is already gone here, so an empty one simply removes it. A new one goes at
    // the end as "PWD", even if it was spelled "Password" before.
    if (!AMotDePasse.isEmpty())
        parties.push_back({QStringLiteral("PWD"), AMotDePasse});
    return Composer(parties);
}

QString ComposerChaineConnexionSQL(const QString& APilote, const QString& AServeur, const QString& ABase,
                                   const QString& AUtilisateur)
{
    // The driver and the database are written even when empty; the server and the user only when
    // given.
    std::vector<TPartie> parties{{QStringLiteral("Pilote"), APilote}};
    if (!AServeur.isEmpty())
        parties.push_back({QStringLiteral("Server"), AServeur});
    parties.push_back({QStringLiteral("Database"), ABase});
    if (!AUtilisateur.isEmpty())
        parties.push_back({QStringLiteral("UID"), AUtilisateur});
    return Composer(parties);
}

} // namespace orv
