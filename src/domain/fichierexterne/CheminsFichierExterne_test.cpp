/*
 * Exercises the path functions with tables of accepted and refused cases. The link test needs a
 * real folder tree, built in temporary directories, because links are looked up on disk. The other
 * tests work on text alone, and their paths need not exist.
 */
#include "domain/fichierexterne/CheminsFichierExterne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CheminsFichierExterne, CheminsRelatifsAcceptesOuRefuses)
{
    // Covers both separators, dropped parts ("." and empty), dots inside a name, ".." in several
    // places, absolute forms, drives and a control character.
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
        const TStatutOu<QString> s = NormaliserCheminRelatif(QString::fromUtf8(c.Relatif));
        // A refusal becomes an empty string here. Since an accepted path is never empty, the next
        // two checks can tie success, a non-empty value and an empty message together.
        const QString r = s.ValeurOu(QString());
        EXPECT_EQ(r, QString::fromUtf8(c.Attendu)) << c.Relatif;
        EXPECT_EQ(s.EstSucces(), !r.isEmpty()) << c.Relatif;
        EXPECT_EQ(s.Message().isEmpty(), s.EstSucces()) << c.Relatif;
    }
}

TEST(CheminsFichierExterne, UnLienSousLaRacineEstRefuse)
{
    QTemporaryDir dossier;
    // Target of the links, outside the root. Both directories are removed when the test ends.
    QTemporaryDir ailleurs;
    const QString racine = dossier.path() + QStringLiteral("/Lycée");
    ASSERT_TRUE(QDir().mkpath(racine + QStringLiteral("/docs")));
    // A link in the middle of a path: "fuite\x.txt" has to be stopped at its first part.
    ASSERT_TRUE(QFile::link(ailleurs.path(), racine + QStringLiteral("/fuite")));
    // A link as the last part. Its target x.txt is never created, so this also shows that a
    // dangling link is refused.
    ASSERT_TRUE(QFile::link(ailleurs.path() + QStringLiteral("/x.txt"), racine + QStringLiteral("/docs/lien.txt")));

    // Neither file exists, and in the second case neither do its folders: joining does not require
    // the path to be on disk.
    EXPECT_EQ(JoindreSousRacine(racine, QStringLiteral("docs\\a.txt")).Valeur(), racine + QStringLiteral("/docs/a.txt"));
    EXPECT_EQ(JoindreSousRacine(racine, QStringLiteral("nouveau\\dossier\\a.txt")).Valeur(),
              racine + QStringLiteral("/nouveau/dossier/a.txt"));

    // Each refusal says why, naming the path as the base holds it.
    const struct
    {
        // A QString, unlike the other two fields, because the real root is known only at run time
        // and the last case needs an empty one.
        QString Racine;
        const char* Relatif;
        const char* Raison;
    } refus[] = {
        {racine, "fuite\\x.txt", "Le chemin du fichier externe \"fuite\\x.txt\" passe par un lien symbolique"},
        {racine, "docs\\lien.txt", "Le chemin du fichier externe \"docs\\lien.txt\" passe par un lien symbolique"},
        {racine, "..\\x.txt", "Le chemin du fichier externe \"..\\x.txt\" remonte au-dessus de son dossier"},
        {racine, "\\x.txt", "Le chemin du fichier externe \"\\x.txt\" n'est pas relatif"},
        {racine, "C:\\x.txt", "Le chemin du fichier externe \"C:\\x.txt\" n'est pas relatif"},
        {racine, "a\tb.txt", "Le chemin du fichier externe \"a\tb.txt\" contient un caractère de contrôle"},
        {racine, ".\\", "Le chemin du fichier externe est vide"},
        {QString(), "x.txt", "Le chemin du fichier externe \"x.txt\" sort du dossier de la base"},
    };
    for (const auto& c : refus) {
        const TStatutOu<QString> s = JoindreSousRacine(c.Racine, QString::fromUtf8(c.Relatif));
        // Stops the test at the first accepted path, since its message would mean nothing.
        ASSERT_FALSE(s) << c.Relatif;
        EXPECT_EQ(s.Message(), QString::fromUtf8(c.Raison)) << c.Relatif;
    }
}

TEST(CheminsFichierExterne, CheminRelatifSousRacineVerifieLePrefixe)
{
    // Also covers a root written with a trailing separator, the root itself, and an empty root,
    // which gives an empty result for any path.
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
    // The case with ".." starts with the text of the root, yet is refused because it is resolved
    // to "/bases/Autre/a.rtf" before the comparison.
    for (const auto& c : cas)
        EXPECT_EQ(CheminRelatifSousRacine(QString::fromUtf8(c.Chemin), QString::fromUtf8(c.Racine)),
                  QString::fromUtf8(c.Attendu))
            << c.Chemin << " / " << c.Racine;
}

TEST(CheminsFichierExterne, SeparateursEntreDonneeEtSysteme)
{
    // The two conversions undo each other on a path that uses a single kind of separator.
    EXPECT_EQ(CheminRelatifEnSysteme(QStringLiteral("1207\\cours1.pdf")), QStringLiteral("1207/cours1.pdf"));
    EXPECT_EQ(CheminRelatifEnDonnee(QStringLiteral("1207/cours1.pdf")), QStringLiteral("1207\\cours1.pdf"));
}

} // namespace
} // namespace orv
