// The SMS identifiers: their forms in both protocols, unique across jobs of one second, the
// 2.0 identifiers that the sent SMS hold skipped, and their date read back.

#include "mail/sms/IdentifiantsSMS.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const QDateTime KMidi(QDate(2025, 3, 14), QTime(12, 0, 5, 430));

TEST(IdentifiantsSMS, FormesEtDates)
{
    TGenerateurPNSMID g([] { return KMidi; });
    const QString v20 = g.Creer(20);
    const QString v30 = g.Creer(30);
    EXPECT_EQ(v20, "250314120005000");
    EXPECT_EQ(v30, "2503141200050000000001");
    EXPECT_EQ(DateDePNSMID(v20), QDateTime(QDate(2025, 3, 14), QTime(12, 0, 5)));
    EXPECT_EQ(DateDePNSMID(v30), QDateTime(QDate(2025, 3, 14), QTime(12, 0, 5)));
    for (const char* pas : {"", "abc", "2503141200", "25031412000x", "251314120005000", "250314250005000"})
        EXPECT_TRUE(DateDePNSMID(QString::fromLatin1(pas)).isNull()) << pas;
}

TEST(IdentifiantsSMS, JamaisDeuxFoisLeMemeDansUneSeconde)
{
    // Two jobs of one second: the counter runs on, so SMS 234 of the first and 1234 of the whole
    // never share an identifier; past a thousand, 2.0 takes the next second.
    TGenerateurPNSMID g([] { return KMidi; });
    QSet<QString> vus;
    for (int i = 0; i < 2500; ++i) {
        const QString id = g.Creer(20);
        EXPECT_FALSE(vus.contains(id)) << id.toStdString();
        vus.insert(id);
        EXPECT_GE(DateDePNSMID(id), QDateTime(QDate(2025, 3, 14), QTime(12, 0, 5)));
    }
    EXPECT_EQ(DateDePNSMID(g.Creer(20)), QDateTime(QDate(2025, 3, 14), QTime(12, 0, 7)));
    QSet<QString> vus30;
    for (int i = 0; i < 2500; ++i)
        vus30.insert(g.Creer(30));
    EXPECT_EQ(vus30.size(), 2500);
}

TEST(IdentifiantsSMS, UnIdentifiantConnuNEstPasRedonne)
{
    TGenerateurPNSMID g([] { return KMidi; });
    // The sent-SMS table holds what this second would give.
    const auto existe = [](const QString& A) { return A.startsWith(QStringLiteral("250314120005")); };
    const QString id = g.Creer(20, existe);
    EXPECT_EQ(id.left(12), "250314120006");
    EXPECT_EQ(id.size(), 15);
}

} // namespace
