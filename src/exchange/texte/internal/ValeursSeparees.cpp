/*
 * Splits, scans and joins lines of separated text. The splitter and the quote scanner apply the
 * same quoting rule, so a caller can use the scanner to find where a record really ends, then
 * split the whole record. The joiner quotes whatever the splitter would otherwise cut or misread,
 * provided its quote character is the double quote used here.
 */
#include "exchange/texte/internal/ValeursSeparees.h"

namespace orv {

namespace {

constexpr char16_t KGuillemet = u'"';

} // namespace

// With a comma, the line a,"b""c"d, gives four values: a, then b"c, then d (the text after the
// closing quote), then an empty one for the final comma.
QStringList DecouperValeursSeparees(QStringView ALigne, QChar ASeparateur)
{
    QStringList valeurs;
    const qsizetype n = ALigne.size();
    if (n == 0)
        return valeurs;
    qsizetype i = 0;
    for (;;) {
        // A quote counts only as the first character of a value; further on it is ordinary text.
        if (i < n && ALigne[i] == KGuillemet) {
            QString valeur;
            ++i;
            bool ferme = false;
            while (i < n) {
                const qsizetype guillemet = ALigne.indexOf(KGuillemet, i);
                if (guillemet < 0) {
                    valeur += ALigne.mid(i);
                    i = n;
                    break;
                }
                valeur += ALigne.mid(i, guillemet - i);
                // The doubled quote is tested before closing, otherwise "b""c" would end after b.
                if (guillemet + 1 < n && ALigne[guillemet + 1] == KGuillemet) {
                    valeur += QChar(KGuillemet);
                    i = guillemet + 2;
                    continue;
                }
                i = guillemet + 1;
                ferme = true;
                break;
            }
            valeurs.append(valeur);
            // Text after the closing quote, before the separator: a further value.
            if (ferme && i < n && ALigne[i] != ASeparateur)
                continue;
        } else {
            qsizetype fin = ALigne.indexOf(ASeparateur, i);
            if (fin < 0)
                fin = n;
            valeurs.append(ALigne.mid(i, fin - i).toString());
            i = fin;
        }
        // The last value ended with the line, whether plain, closed or never closed.
        if (i >= n)
            break;
        // On the separator.
        ++i;
        if (i == n) {
            valeurs.append(QString());
            break;
        }
    }
    return valeurs;
}

bool FinitDansGuillemets(QStringView ALigne, QChar ASeparateur, bool ADansGuillemets)
{
    bool dans = ADansGuillemets;
    // Starting inside quotes means the line continues a value, so its first character cannot open
    // one.
    bool debutValeur = !ADansGuillemets;
    const qsizetype n = ALigne.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ALigne[i];
        if (dans) {
            if (c == KGuillemet) {
                if (i + 1 < n && ALigne[i + 1] == KGuillemet)
                    ++i;
                else
                    dans = false;
            }
            debutValeur = false;
        } else if (debutValeur && c == KGuillemet) {
            dans = true;
            debutValeur = false;
        } else {
            // After a closing quote or plain text, only a separator allows a new opening quote, as
            // in the splitter.
            debutValeur = c == ASeparateur;
        }
    }
    return dans;
}

QString JoindreValeursSeparees(const QStringList& AValeurs, QChar ASeparateur, QChar AGuillemet)
{
    // Written as an empty line, this single value would be read back as no value at all.
    if (AValeurs.size() == 1 && AValeurs[0].isEmpty())
        return QString(2, AGuillemet);
    QString ligne;
    // Room for one separator and two quotes per value; doubled quotes may still make the string
    // grow.
    qsizetype taille = AValeurs.size();
    for (const QString& v : AValeurs)
        taille += v.size() + 2;
    ligne.reserve(taille);
    for (qsizetype k = 0; k < AValeurs.size(); ++k) {
        if (k > 0)
            ligne += ASeparateur;
        const QString& v = AValeurs[k];
        bool entreGuillemets = false;
        for (QChar c : v)
            if (c == ASeparateur || c == AGuillemet || c == u'\r' || c == u'\n') {
                entreGuillemets = true;
                break;
            }
        if (!entreGuillemets) {
            ligne += v;
            continue;
        }
        ligne += AGuillemet;
        for (QChar c : v) {
            if (c == AGuillemet)
                ligne += AGuillemet;
            ligne += c;
        }
        ligne += AGuillemet;
    }
    return ligne;
}

} // namespace orv
