#include "app/recherche/MotifsRecherche.h"

#include <QRegularExpression>

namespace orv {

QString PartieMotifs(const QString& ATexte)
{
    const qsizetype blanc = ATexte.indexOf(QLatin1Char(' '));
    return blanc < 0 ? ATexte : ATexte.left(blanc);
}

QStringList DecouperMotifs(const QString& ATexte)
{
    const auto estBlanc = [](QChar c) { return c.unicode() <= u' '; };
    QStringList motifs;
    const qsizetype n = ATexte.size();
    qsizetype i = 0;
    while (i < n && estBlanc(ATexte[i]))
        ++i;
    while (i < n) {
        QString motif;
        if (ATexte[i] == QLatin1Char('"')) {
            // A quoted text, "" standing for one quote.
            ++i;
            while (i < n) {
                if (ATexte[i] == QLatin1Char('"')) {
                    if (i + 1 < n && ATexte[i + 1] == QLatin1Char('"')) {
                        motif += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                motif += ATexte[i++];
            }
        } else {
            while (i < n && !estBlanc(ATexte[i]) && ATexte[i] != QLatin1Char(';'))
                motif += ATexte[i++];
        }
        if (!motif.isEmpty()) {
            if (!motif.contains(QLatin1Char('.')) && !motif.contains(QLatin1Char('*')))
                motif += QStringLiteral("*.*");
            motifs.append(motif);
        }
        while (i < n && estBlanc(ATexte[i]))
            ++i;
        if (i < n && ATexte[i] == QLatin1Char(';'))
            ++i;
        while (i < n && estBlanc(ATexte[i]))
            ++i;
    }
    return motifs;
}

QRegularExpression ExpressionMotif(const QString& AMotif)
{
    QString motif = AMotif;
    bool extensionFacultative = false;
    if (motif.endsWith(QStringLiteral(".*"))) {
        motif.chop(2);
        extensionFacultative = true;
    }
    QString expression;
    for (const QChar c : motif) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    if (extensionFacultative)
        expression += QStringLiteral("(\\..*)?");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

QString TexteDossier(const QString& AChemin)
{
    const QStringList morceaux = AChemin.split(QLatin1Char('/'));
    QString dossier = morceaux.constFirst();
    for (qsizetype i = 1; i < morceaux.size(); ++i)
        if (!morceaux[i].isEmpty())
            dossier += QLatin1Char('/') + morceaux[i];
    return dossier;
}

QString TexteTaille(int64_t ATaille, bool AvecBlanc, const QString& AUnite)
{
    const int64_t kilo = ATaille / 1024;
    if (kilo == 0)
        return QString::number(ATaille);
    return QString::number(kilo + 1) + (AvecBlanc ? QStringLiteral(" ") : QString()) + AUnite;
}

} // namespace orv
