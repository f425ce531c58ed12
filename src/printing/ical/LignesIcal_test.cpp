// The text rules of an iCalendar file: TEXT values escaped, lines folded at 75 octets without
// cutting a character, CR LF after every line, and the hour labels of a base read as times.

#include "printing/ical/LignesIcal.h"
#include "platform/rtl/DateTime.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace orv {

TEST(LignesIcal, EchappementDesTextes)
{
    const struct
    {
        const char* Texte;
        const char* Attendu;
    } cas[] = {
        {"Maths", "Maths"},
        {"6A, 6B; groupe", "6A\\, 6B\\; groupe"},
        {"C:\\dossier", "C:\\\\dossier"},
        {"ligne 1\r\nligne 2\nligne 3\rfin", "ligne 1\\nligne 2\\nligne 3\\nfin"},
        {"tab\tici", "tab ici"},
        {"Matière : Maths\n", "Matière : Maths\\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(EchapperTexteIcal(QString::fromUtf8(c.Texte)), QString::fromUtf8(c.Attendu));
    }
}

// Every physical line holds at most 75 octets before its CR LF, a continuation starts with one
// blank, and unfolding gives back the line, whatever characters fall on the edge.
TEST(LignesIcal, PliageA75Octets)
{
    const QString courte = QStringLiteral("SUMMARY:Maths");
    EXPECT_EQ(PlierLigneIcal(courte), QByteArray("SUMMARY:Maths\r\n"));
    const QString juste = QStringLiteral("X:") + QString(73, u'a');
    EXPECT_EQ(PlierLigneIcal(juste), juste.toUtf8() + "\r\n");
    // One octet over: the 76th goes to a continuation line, which holds 74 after its blank.
    EXPECT_EQ(PlierLigneIcal(juste + u'b'), juste.toUtf8() + "\r\n b\r\n");
    const QString troisLignes = QStringLiteral("X:") + QString(73 + 74 + 1, u'a');
    EXPECT_EQ(PlierLigneIcal(troisLignes), QByteArray("X:") + QByteArray(73, 'a') + "\r\n " + QByteArray(74, 'a') +
                                               "\r\n a\r\n");

    for (const QString& ligne : {QStringLiteral("DESCRIPTION:") + QString(200, u'x'),
                                 QStringLiteral("SUMMARY:") + QString(100, u'é'),
                                 QStringLiteral("LOCATION:a") + QString(60, QChar(0x20AC)),
                                 QStringLiteral("X:") + QString::fromUtf8("😀").repeated(40)}) {
        SCOPED_TRACE(ligne.left(12).toStdString());
        const QByteArray plie = PlierLigneIcal(ligne);
        ASSERT_TRUE(plie.endsWith("\r\n"));
        const QList<QByteArray> morceaux = plie.chopped(2).split('\n');
        QByteArray deplie;
        for (qsizetype i = 0; i < morceaux.size(); ++i) {
            QByteArray m = morceaux.at(i);
            if (i + 1 < morceaux.size()) {
                ASSERT_TRUE(m.endsWith('\r'));
                m.chop(1);
            }
            EXPECT_LE(m.size(), LongueurMaxLigneIcal);
            if (i > 0) {
                ASSERT_TRUE(m.startsWith(' '));
                m.remove(0, 1);
            }
            // Each piece is whole UTF-8 on its own.
            EXPECT_EQ(QString::fromUtf8(m).toUtf8(), m);
            deplie += m;
        }
        EXPECT_EQ(QString::fromUtf8(deplie), ligne);
        EXPECT_GT(morceaux.size(), 1);
    }
}

TEST(LignesIcal, LignesJointesParCrLf)
{
    TLignesIcal l;
    l.Ajouter(QStringLiteral("BEGIN:VCALENDAR"));
    l.Ajouter(QStringLiteral("END:VCALENDAR"));
    EXPECT_EQ(l.EnUtf8(), QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
}

// Dates and times as the calendar writes them, digit by digit; an invalid date gives nothing to
// write rather than digits.
TEST(LignesIcal, DatesEtHeures)
{
    const TDateTime instant(EncodeDate(2026, 3, 9).Valeur() + EncodeTime(7, 5, 3, 0).Valeur());
    EXPECT_EQ(DateIcal(instant), QStringLiteral("20260309"));
    EXPECT_EQ(DateHeureIcal(instant), QStringLiteral("20260309T070503"));
    EXPECT_EQ(DateHeureUtcIcal(instant), QStringLiteral("20260309T070503Z"));
    EXPECT_EQ(DateHeureUtcIcal(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), QTimeZone::utc())),
              QStringLiteral("20261231T235959Z"));
    EXPECT_EQ(DateIcal(TDateTime(EncodeDate(1, 1, 1).Valeur())), QStringLiteral("00010101"));
}

TEST(LignesIcal, LibellesHoraires)
{
    const struct
    {
        const char* Libelle;
        int32_t Minutes; // -1: unreadable
    } cas[] = {
        {"8h30", 510}, {"08h30", 510}, {"10h00", 600}, {"8h", 480},   {"8:30", 510},  {" 9H15 ", 555},
        {"0h00", 0},   {"24h00", 1440}, {"", -1},     {"h30", -1},   {"8h3", -1},    {"8h60", -1},
        {"25h00", -1}, {"huit", -1},   {"8", -1},     {"8h30m", -1}, {"123h00", -1}, {"8.30", -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        int32_t minutes = -7;
        EXPECT_EQ(LireLibelleHeureIcal(QString::fromUtf8(c.Libelle), minutes), c.Minutes >= 0);
        EXPECT_EQ(minutes, c.Minutes >= 0 ? c.Minutes : -7);
    }
}

} // namespace orv
