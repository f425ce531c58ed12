/*
 * Runs the text helpers on short inputs, mostly held in tables, and checks both the answers and
 * the texts changed in place. The tables store UTF-8 literals that QString::fromUtf8 converts, so
 * the comparisons are made on UTF-16 texts. Where two helpers work alike, as the two cutting
 * functions do, one table feeds both. Many rows are limits: empty texts, texts made only of
 * removable characters, separators at either end and characters an encoding lacks.
 */
#include "core/outils/Chaines.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace orv;

TEST(Chaines, CompleterAvecEspaces)
{
    EXPECT_EQ(CompleterAvecEspaces(QStringLiteral("ab"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(CompleterAvecEspaces(QStringLiteral("ab"), 2), QStringLiteral("ab"));
    // A width below the length, even a negative one, never shortens the text.
    EXPECT_EQ(CompleterAvecEspaces(QStringLiteral("ab"), 1), QStringLiteral("ab"));
    EXPECT_EQ(CompleterAvecEspaces(QStringLiteral("ab"), -3), QStringLiteral("ab"));
    EXPECT_EQ(CompleterAvecEspaces(QString(), 2), QStringLiteral("  "));
}

TEST(Chaines, SupprimerEtRemplacerDesCaracteres)
{
    QString s = QStringLiteral("a-b_c-d");
    SupprimerCaracteres(s, QStringLiteral("-_"));
    EXPECT_EQ(s, QStringLiteral("abcd"));
    s = QStringLiteral("x");
    SupprimerCaracteres(s, QString());
    EXPECT_EQ(s, QStringLiteral("x"));

    // One character of the set after the other: what "a" becomes is then seen by "b".
    s = QStringLiteral("a.b");
    RemplacerCaracteres(s, QStringLiteral("ab"), QStringLiteral("b"));
    EXPECT_EQ(s, QStringLiteral("b.b"));
    s = QStringLiteral("a.b");
    RemplacerCaracteres(s, QStringLiteral("ba"), QStringLiteral("b"));
    EXPECT_EQ(s, QStringLiteral("b.b"));
    s = QStringLiteral("a:b;c");
    // After the first pass the text is "a<>b;c". The replacement contains neither ':' nor ';', so
    // nothing is replaced twice.
    RemplacerCaracteres(s, QStringLiteral(":;"), QStringLiteral("<>"));
    EXPECT_EQ(s, QStringLiteral("a<>b<>c"));
}

TEST(Chaines, RognerBlancsEtControles)
{
    // Controls in the middle of a text stay; only the two ends are trimmed, and a text made only
    // of controls becomes empty.
    const struct
    {
        const char* Texte;
        const char* Attendu;
    } cas[] = {
        {" \t\r\n\x01Lycée\x7f ", "Lycée"}, {"a \x01 b", "a \x01 b"}, {"\x02\x03", ""}, {"", ""},
        {"\u00a0x\u00a0", "\u00a0x\u00a0"}, // a non-breaking space is not a control character
    };
    for (const auto& c : cas)
        EXPECT_EQ(RognerBlancsEtControles(QString::fromUtf8(c.Texte)), QString::fromUtf8(c.Attendu)) << c.Texte;
}

TEST(Chaines, SupprimerBlancs)
{
    // gauche and droite are the results of trimming one side alone, each starting from texte, with
    // the number of characters removed.
    struct Cas
    {
        const char* texte;
        const char* gauche;
        int nbGauche;
        const char* droite;
        int nbDroite;
    };
    const Cas cas[] = {
        {" \tab c\t ", "ab c\t ", 2, " \tab c", 2},
        {"abc", "abc", 0, "abc", 0},
        {" \t \t", "", 4, "", 4},
        {"", "", 0, "", 0},
        {"\nab\n", "\nab\n", 0, "\nab\n", 0}, // only spaces and tabs are blanks
    };
    for (const Cas& c : cas) {
        // Both copies are taken before any trimming, so the left pass cannot affect what the right
        // one is checked on.
        QString g = QString::fromUtf8(c.texte), d = g;
        EXPECT_EQ(SupprimerBlancsAGauche(g), c.nbGauche) << c.texte;
        EXPECT_EQ(g, QString::fromUtf8(c.gauche));
        EXPECT_EQ(SupprimerBlancsADroite(d), c.nbDroite) << c.texte;
        EXPECT_EQ(d, QString::fromUtf8(c.droite));
    }
    QString t = QStringLiteral(" \t \t");
    // The left pass takes all four blanks and the right one finds none, so they are not counted
    // twice.
    EXPECT_EQ(SupprimerBlancs(t), 4);
    EXPECT_TRUE(t.isEmpty());
    t = QStringLiteral("  a b\t");
    // Two spaces on the left and a tab on the right; the inner space is kept.
    EXPECT_EQ(SupprimerBlancs(t), 3);
    EXPECT_EQ(t, QStringLiteral("a b"));
}

TEST(Chaines, CouperAuCaractereEtAuSeparateur)
{
    struct Cas
    {
        const char* texte;
        const char* separateur;
        const char* tete;
        const char* reste;
    };
    // The rest is empty both for "abc;" and for "abc", so a caller cannot tell from it whether a
    // separator was found. A lone carriage return does not match the two-character separator, and
    // that text is taken whole.
    const Cas cas[] = {
        {"a;b;c", ";", "a", "b;c"},
        {"abc", ";", "abc", ""},
        {";abc", ";", "", "abc"},
        {"abc;", ";", "abc", ""},
        {"", ";", "", ""},
        {"l1\r\nl2\r\nl3", "\r\n", "l1", "l2\r\nl3"},
        {"l1\rl2", "\r\n", "l1\rl2", ""},
        {"a/b/c", "/", "a", "b/c"},
    };
    for (const Cas& c : cas) {
        const QString separateur = QString::fromUtf8(c.separateur);
        QString texte = QString::fromUtf8(c.texte);
        // An old value is put in the head to show that it is replaced even when the text is empty.
        QString tete = QStringLiteral("ancienne");
        CouperAuSeparateur(texte, separateur, tete);
        EXPECT_EQ(tete, QString::fromUtf8(c.tete)) << c.texte;
        EXPECT_EQ(texte, QString::fromUtf8(c.reste)) << c.texte;
        // A single-character separator must give the same result through CouperAuCaractere. The
        // text and head are set again because the first cut changed them.
        if (separateur.size() == 1) {
            texte = QString::fromUtf8(c.texte);
            tete = QStringLiteral("ancienne");
            CouperAuCaractere(texte, separateur[0], tete);
            EXPECT_EQ(tete, QString::fromUtf8(c.tete)) << c.texte;
            EXPECT_EQ(texte, QString::fromUtf8(c.reste)) << c.texte;
        }
    }
    // Taking a text apart line by line.
    QString texte = QStringLiteral("un\r\ndeux\r\n\r\ntrois");
    QStringList lignes;
    // Each pass removes at least one character, so the loop ends. After "deux" the text is
    // "\r\ntrois", whose head is empty: that is the blank line kept in the expected list.
    while (!texte.isEmpty()) {
        QString ligne;
        CouperAuSeparateur(texte, QStringLiteral("\r\n"), ligne);
        lignes << ligne;
    }
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("un"), QStringLiteral("deux"), QString(), QStringLiteral("trois")}));
}

TEST(Chaines, TestsDeCaracteres)
{
    // The range goes past the Arabic-Indic digits, so a test based on Unicode's idea of a digit
    // would fail here.
    for (char16_t c = 0; c < 0x700; ++c)
        EXPECT_EQ(EstChiffre(QChar(c)), c >= u'0' && c <= u'9') << int(c);
    EXPECT_FALSE(EstChiffre(QChar(0x0663))); // Arabic-Indic three
    EXPECT_TRUE(CaractereDans(QLatin1Char('b'), QStringLiteral("abc")));
    EXPECT_FALSE(CaractereDans(QLatin1Char('d'), QStringLiteral("abc")));
    EXPECT_FALSE(CaractereDans(QLatin1Char('a'), QString()));
    // U+007F is 127, the last ASCII value, so it does not count as non-ASCII.
    EXPECT_FALSE(ContientNonAscii(QStringLiteral("abc~\x7f")));
    EXPECT_TRUE(ContientNonAscii(QStringLiteral("abé")));
}

TEST(Chaines, ComparaisonSansCasseNiAccents)
{
    struct Cas
    {
        const char* a;
        const char* b;
        int attendu;
    };
    // "cote" and "côté" must be exactly equal: accents do not even break a tie. The answers are
    // compared as -1, 0 and 1, so a result with only the right sign would not be enough.
    const Cas cas[] = {
        {"élève", "ELEVE", 0},
        {"Ça", "ca", 0},
        {"cote", "côté", 0},
        {"a", "b", -1},
        {"B", "a", 1},
        {"a-b", "ab", -1}, // punctuation is an ordinary character, before letters
        {"", "", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ComparerTexteSansCasseNiAccents(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.attendu)
            << c.a << " / " << c.b;
}

TEST(Chaines, Encodages)
{
    struct Cas
    {
        QByteArray octets;
        TEncodage attendu;
        int longueur;
    };
    const TEncodage defaut = TEncodage::ANSI();
    // The literals are split after the mark because a, b and c are hexadecimal digits and would be
    // read as part of the escape. The UTF-16 rows give their length since they contain a zero
    // byte, where a plain C string would end.
    const Cas cas[] = {
        {QByteArray("\xEF\xBB\xBF" "abc"), TEncodage::UTF8(), 3},
        {QByteArray("\xFF\xFE" "a\0", 4), TEncodage::Unicode(), 2},
        {QByteArray("\xFE\xFF\0a", 4), TEncodage::BigEndianUnicode(), 2},
        {QByteArray("\xEF\xBB"), defaut, 0},
        {QByteArray(), defaut, 0},
        {QByteArray("abc"), defaut, 0},
    };
    for (const Cas& c : cas) {
        // Starts from an encoding that no row expects, so a call that leaves it untouched is
        // noticed.
        TEncodage e = TEncodage::ASCII();
        EXPECT_EQ(DetecterEncodage(c.octets, e, defaut), c.longueur);
        EXPECT_EQ(e, c.attendu);
    }

    const QString texte = QString::fromUtf8("é€ 一 \xF0\x9F\x98\x80");
    // The last character is a surrogate pair, two UTF-16 units, yet it comes back as a single '?'.
    EXPECT_EQ(ConvertirParEncodage(texte, TEncodage::ASCII()), QStringLiteral("?? ? ?"));
    EXPECT_EQ(ConvertirParEncodage(texte, TEncodage::ANSI()), QString::fromUtf8("é€ ? ?"));
    EXPECT_EQ(ConvertirParEncodage(texte, TEncodage::UTF8()), texte);
    EXPECT_EQ(ConvertirParEncodage(texte), QString::fromUtf8("é€ ? ?")) << "the default is the single-byte text";
    const TEncodage latin9(QStringLiteral("ISO-8859-15"));
    // Stops the test if the encoding is not available, since the next check would then mean
    // nothing.
    ASSERT_TRUE(latin9.EstValide());
    // ISO-8859-15 has the euro sign in the place where ISO-8859-1 has ¤, so only the euro
    // survives.
    EXPECT_EQ(ConvertirParEncodage(QString::fromUtf8("€¤"), latin9), QString::fromUtf8("€?"));
}

TEST(Chaines, NomDeFichierValide)
{
    struct Cas
    {
        const char* texte;
        const char* attendu;
    };
    // The row with "Œuvre Ça ß" takes both routes of Transliterer: ç loses its mark by
    // decomposition, while Œ and ß come from the table. The dot in "fichier.txt" stays because the
    // name is not made of dots alone.
    const Cas cas[] = {
        {"Emploi du temps", "Emploi_du_temps"},
        {"a:b/c\\d", "abcd"},
        {"?*,\"~<>|x", "x"},
        {"Élève été", "Eleve_ete"},       // transliterated, not dropped
        {"Œuvre Ça ß", "OEuvre_Ca_ss"},
        {"éàù", "eau"},                   // never empties a French name
        {"Classe 6°A", "Classe_6A"},      // no ASCII form: removed
        {"un\ndeux\t", "undeux"},
        {"..", "__"},                     // would designate the parent folder
        {"fichier.txt", "fichier.txt"},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomDeFichierValide(QString::fromUtf8(c.texte)), QString::fromUtf8(c.attendu)) << c.texte;
    // Names that differ only by their accents no longer collide with unrelated ones.
    EXPECT_NE(NomDeFichierValide(QString::fromUtf8("Éric")), NomDeFichierValide(QString::fromUtf8("Èric l")));
}

TEST(Chaines, InitialeMajuscule)
{
    EXPECT_EQ(InitialeMajuscule(QStringLiteral("bonjour")), QLatin1Char('B'));
    EXPECT_EQ(InitialeMajuscule(QStringLiteral("Bonjour")), QLatin1Char('B'));
    EXPECT_EQ(InitialeMajuscule(QStringLiteral("1er")), QLatin1Char('1'));
    // The accent is not taken off first, so é gives '?' and not 'E'.
    EXPECT_EQ(InitialeMajuscule(QString::fromUtf8("élève")), QLatin1Char('?'));
    // The empty text is answered before any character is read.
    EXPECT_EQ(InitialeMajuscule(QString()), QChar(0));
}
