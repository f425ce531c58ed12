#include "domain/fichierexterne/CheminsFichierExterne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CheminsFichierExterne, CheminsRelatifsAcceptesOuRefuses)
{
    const struct
    {
        const char* Relatif;
        const char* Attendu; // empty: refused
    } cas[] = {
        {"cours1.pdf", "cours1.pdf"},
        {"1207\\cours1.pdf", "1207/cours1.pdf"},
        {"a/b\\c.txt", "a/b/c.txt"},
        {".\\a\\\\b.txt", "a/b.txt"},
        {"a..b.txt", "a..b.txt"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"..\\..\\etc\\passwd", ""},
        {"a\\..\\..\\x", ""},
        {"a\\..\\b", ""},
        {"\\x.txt", ""},
        {"/etc/passwd", ""},
        {"\\\\serveur\\partage\\x", ""},
        {"C:\\Windows\\x", ""},
        {"c:x", ""},
        {"a\nb", ""},
    };
    for (const auto& c : cas) {
        TStatut s;
        const QString r = NormaliserCheminRelatif(QString::fromUtf8(c.Relatif), &s);
        EXPECT_EQ(r, QString::fromUtf8(c.Attendu)) << c.Relatif;
        EXPECT_EQ(s.EstSucces(), !r.isEmpty()) << c.Relatif;
        EXPECT_EQ(s.Message().isEmpty(), s.EstSucces()) << c.Relatif;
    }
}

TEST(CheminsFichierExterne, UnLienSousLaRacineEstRefuse)
{
    QTemporaryDir dossier;
    QTemporaryDir ailleurs;
    const QString racine = dossier.path() + QStringLiteral("/Lycée");
    ASSERT_TRUE(QDir().mkpath(racine + QStringLiteral("/docs")));
    ASSERT_TRUE(QFile::link(ailleurs.path(), racine + QStringLiteral("/fuite")));
    ASSERT_TRUE(QFile::link(ailleurs.path() + QStringLiteral("/x.txt"), racine + QStringLiteral("/docs/lien.txt")));

    EXPECT_EQ(JoindreSousRacine(racine, QStringLiteral("docs\\a.txt")), racine + QStringLiteral("/docs/a.txt"));
    EXPECT_EQ(JoindreSousRacine(racine, QStringLiteral("nouveau\\dossier\\a.txt")),
              racine + QStringLiteral("/nouveau/dossier/a.txt"));
    TStatut s;
    EXPECT_TRUE(JoindreSousRacine(racine, QStringLiteral("fuite\\x.txt"), &s).isEmpty());
    EXPECT_FALSE(s.EstSucces());
    EXPECT_TRUE(JoindreSousRacine(racine, QStringLiteral("docs\\lien.txt")).isEmpty());
    EXPECT_TRUE(JoindreSousRacine(racine, QStringLiteral("..\\x.txt")).isEmpty());
    EXPECT_TRUE(JoindreSousRacine(QString(), QStringLiteral("x.txt")).isEmpty());
}

TEST(CheminsFichierExterne, CheminRelatifSousRacineVerifieLePrefixe)
{
    const struct
    {
        const char* Chemin;
        const char* Racine;
        const char* Attendu;
    } cas[] = {
        {"/bases/Lycée/Lettres/a.rtf", "/bases/Lycée", "Lettres\\a.rtf"},
        {"/bases/Lycée/a.rtf", "/bases/Lycée/", "a.rtf"},
        // Same length as the root with its separator, but another folder.
        {"/bases/LycéeX/a.rtf", "/bases/Lycée", ""},
        {"/bases/Autre/a.rtf", "/bases/Lycée", ""},
        {"/bases/Lycée", "/bases/Lycée", ""},
        {"/bases/Lycée/../Autre/a.rtf", "/bases/Lycée", ""},
        {"/bases/Lycée/x", "", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CheminRelatifSousRacine(QString::fromUtf8(c.Chemin), QString::fromUtf8(c.Racine)),
                  QString::fromUtf8(c.Attendu))
            << c.Chemin << " / " << c.Racine;
}

TEST(CheminsFichierExterne, SeparateursEntreDonneeEtSysteme)
{
    EXPECT_EQ(CheminRelatifEnSysteme(QStringLiteral("1207\\cours1.pdf")), QStringLiteral("1207/cours1.pdf"));
    EXPECT_EQ(CheminRelatifEnDonnee(QStringLiteral("1207/cours1.pdf")), QStringLiteral("1207\\cours1.pdf"));
}

} // namespace
} // namespace orv
