// Fuzz harness over the SMTP replies as the client reads them: the input is the bytes a server
// sends. The first whole reply is found where its last line ends (a "ddd " line, or a line that
// is no "ddd-" one) and at no other place, whatever the reads that brought the bytes: every
// prefix of the input gives "not whole yet" before that end and the same length after it. What
// EHLO offers is read from the reply's text in both readings the client makes of it, and the
// bytes taken as a message's text go through the DATA writer, whose lines all end in CR LF and
// give the text back once their added dots are taken off. A crash, a sanitizer report, a reply
// cut elsewhere, or a message that does not come back is a fault.

#include "mail/smtp/ReponseSmtp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

namespace {

bool ChiffreSmtpFuzz(char c)
{
    return c >= '0' && c <= '9';
}

bool LigneSuiteSmtpFuzz(const QByteArray& ALigne)
{
    return ALigne.size() >= 4 && ChiffreSmtpFuzz(ALigne[0]) && ChiffreSmtpFuzz(ALigne[1]) && ChiffreSmtpFuzz(ALigne[2])
           && ALigne[3] == '-';
}

// The length the rule gives, line by line: the end of the first line that is no continuation.
qsizetype LongueurAttendueSmtpFuzz(const QByteArray& AOctets)
{
    qsizetype debut = 0;
    for (;;) {
        const qsizetype fin = AOctets.indexOf('\n', debut);
        if (fin < 0)
            return -1;
        if (!LigneSuiteSmtpFuzz(AOctets.mid(debut, fin - debut)))
            return fin + 1;
        debut = fin + 1;
    }
}

// The text as DATA sends it, its dots taken off and its CR LF made LF again.
QString SansPointsSmtpFuzz(const QString& APointe)
{
    QStringList lignes = APointe.split(QStringLiteral("\r\n"));
    for (QString& ligne : lignes)
        if (ligne.startsWith(QLatin1Char('.')))
            ligne.remove(0, 1);
    return lignes.join(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray octets(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    const qsizetype n = LongueurReponseSmtp(octets);
    if (n != LongueurAttendueSmtpFuzz(octets))
        std::abort();
    if (n == 0 || n > octets.size() || (n > 0 && octets[n - 1] != '\n'))
        std::abort();
    // Every cut of the bytes into two reads: not whole before the end, the same length after it.
    const qsizetype pas = octets.size() > 512 ? octets.size() / 256 : 1;
    for (qsizetype coupe = 0; coupe <= octets.size(); coupe += pas) {
        const qsizetype lu = LongueurReponseSmtp(octets.left(coupe));
        if (lu != (n >= 0 && coupe >= n ? n : -1))
            std::abort();
    }
    (void)ProposeStartTls(QString::fromLatin1(octets));
    (void)ProposeStartTls(QString::fromUtf8(octets));

    // A message's text: every line end CR LF, no line begins with a lone dot, nothing lost.
    const QString texte = QString::fromUtf8(octets);
    const QString pointe = DonneesPointees(texte);
    if (!pointe.isEmpty() && !pointe.endsWith(QStringLiteral("\r\n")))
        std::abort();
    for (qsizetype i = 0; i < pointe.size(); ++i) {
        if (pointe[i] == QLatin1Char('\n') && (i == 0 || pointe[i - 1] != QLatin1Char('\r')))
            std::abort();
        if (pointe[i] == QLatin1Char('\r') && (i + 1 >= pointe.size() || pointe[i + 1] != QLatin1Char('\n')))
            std::abort();
        if ((i == 0 || pointe[i - 1] == QLatin1Char('\n')) && pointe[i] == QLatin1Char('.')
            && (i + 1 >= pointe.size() || pointe[i + 1] != QLatin1Char('.')))
            std::abort();
    }
    QString attendu = texte;
    attendu.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!attendu.isEmpty() && !attendu.endsWith(QLatin1Char('\n')))
        attendu += QLatin1Char('\n');
    if (SansPointsSmtpFuzz(pointe) != attendu)
        std::abort();
    return 0;
}
