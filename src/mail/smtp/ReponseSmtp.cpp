#include "mail/smtp/ReponseSmtp.h"

#include <QStringList>

namespace orv {

namespace {

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

qsizetype LongueurReponseSmtp(const QByteArray& AOctets)
{
    qsizetype debut = 0;
    for (;;) {
        const qsizetype fin = AOctets.indexOf('\n', debut);
        if (fin < 0)
            return -1;
        const bool suite = fin - debut >= 4 && Chiffre(AOctets[debut]) && Chiffre(AOctets[debut + 1])
                           && Chiffre(AOctets[debut + 2]) && AOctets[debut + 3] == '-';
        if (!suite)
            return fin + 1;
        debut = fin + 1;
    }
}

bool ProposeStartTls(const QString& AReponseEhlo)
{
    for (const QString& ligne : AReponseEhlo.split(QLatin1Char('\n'))) {
        const QString mot = ligne.mid(4).trimmed().section(QLatin1Char(' '), 0, 0);
        if (ligne.size() > 4 && mot.compare(QLatin1String("STARTTLS"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString DonneesPointees(const QString& ATexte)
{
    QString r;
    r.reserve(ATexte.size() + ATexte.size() / 32 + 4);
    bool debutLigne = true;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < ATexte.size() && ATexte[i + 1] == QLatin1Char('\n'))
                ++i;
            r += QLatin1String("\r\n");
            debutLigne = true;
            continue;
        }
        if (debutLigne && c == QLatin1Char('.'))
            r += QLatin1Char('.');
        r += c;
        debutLigne = false;
    }
    if (!debutLigne)
        r += QLatin1String("\r\n");
    return r;
}

} // namespace orv
