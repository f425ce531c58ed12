// The connection string's parts, and its password kept out of what is saved.

#include "exchange/sql/ChaineConnexionSQL.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A string with no "Pilote" part comes back as "QODBC" with its text untouched, since the ODBC
// driver parses it itself. The short form is split into fields that Qt's other drivers take one by
// one.
TEST(ChaineConnexionSQL, PiloteEtParties)
{
    const TChaineConnexionSQL odbc = AnalyserChaineConnexionSQL(QStringLiteral("DRIVER=SQLite3;Database=/x/e.db"));
    EXPECT_EQ(odbc.Pilote, QStringLiteral("QODBC"));
    EXPECT_EQ(odbc.ChaineODBC, QStringLiteral("DRIVER=SQLite3;Database=/x/e.db")) << "handed on as it stands";

    // This one string covers a lower-case key and driver name ("pilote=qmysql" gives "QMYSQL"), a
    // space after ';', and a braced value whose ';' does not end the part: "{a;b}" gives "a;b".
    const TChaineConnexionSQL court = AnalyserChaineConnexionSQL(
        QStringLiteral("pilote=qmysql; Server=db.lycee.fr;Port=3307;Database=scol;UID=lecteur;PWD={a;b}"));
    EXPECT_EQ(court.Pilote, QStringLiteral("QMYSQL"));
    EXPECT_EQ(court.Serveur, QStringLiteral("db.lycee.fr"));
    EXPECT_EQ(court.Port, 3307);
    EXPECT_EQ(court.Base, QStringLiteral("scol"));
    EXPECT_EQ(court.Utilisateur, QStringLiteral("lecteur"));
    EXPECT_EQ(court.MotDePasse, QStringLiteral("a;b"));
    // With no "Port" part the field keeps its initial -1, Qt's own value for a port that is not
    // set.
    EXPECT_EQ(AnalyserChaineConnexionSQL(QStringLiteral("Pilote=QSQLITE;Database=/x/e.db")).Port, -1);
}

TEST(ChaineConnexionSQL, LeMotDePasseHorsDeLaChaineSauvee)
{
    struct TCas
    {
        const char* Chaine;
        const char* Sans;
        bool Avec;
    };
    // The third case separates the two functions: "pwd=" is empty, so AMotDePasse answers false,
    // yet SansMotDePasse still takes the part out.
    const TCas cas[] = {
        {"DSN=Scol;UID=lecteur;PWD=s3cret", "DSN=Scol;UID=lecteur", true},
        {"DSN=Scol;Password={a;b};UID=lecteur", "DSN=Scol;UID=lecteur", true},
        {"DSN=Scol;pwd=;UID=lecteur", "DSN=Scol;UID=lecteur", false},
        {"Pilote=QSQLITE;Database=/x/e.db", "Pilote=QSQLITE;Database=/x/e.db", false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Chaine);
        EXPECT_EQ(SansMotDePasse(QString::fromUtf8(c.Chaine)), QString::fromUtf8(c.Sans));
        EXPECT_EQ(AMotDePasse(QString::fromUtf8(c.Chaine)), c.Avec);
    }
    // The round trip must hold: "x;y" is braced when put back, and parsing gives it again without
    // braces.
    const QString remis = AvecMotDePasse(QStringLiteral("DSN=Scol;UID=lecteur"), QStringLiteral("x;y"));
    EXPECT_EQ(remis, QStringLiteral("DSN=Scol;UID=lecteur;PWD={x;y}"));
    EXPECT_EQ(AnalyserChaineConnexionSQL(remis).MotDePasse, QStringLiteral("x;y"));
    EXPECT_EQ(ComposerChaineConnexionSQL(QStringLiteral("QMYSQL"), QStringLiteral("db"), QStringLiteral("scol"),
                                         QStringLiteral("lecteur")),
              QStringLiteral("Pilote=QMYSQL;Server=db;Database=scol;UID=lecteur"));
}

} // namespace
} // namespace orv
