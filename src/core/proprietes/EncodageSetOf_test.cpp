/*
 * Checks the text form of byte sets and the line-break helpers with tables of inputs and expected
 * results. Encoded texts are also decoded again, so the two directions must agree.
 */
#include "core/proprietes/EncodageSetOf.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(EncodageSetOf, Encodage)
{
    struct Cas
    {
        TypeByteSet ensemble;
        QString texte;
    };
    const std::vector<Cas> cas = {
        {TypeByteSet::De({1, 2, 3, 7}), QStringLiteral("[1..3,7]")},
        {TypeByteSet::De({4, 5}), QStringLiteral("[4..5]")},
        {TypeByteSet::De({255}), QStringLiteral("[255]")},
        {TypeByteSet::De({0, 250, 251, 252, 253, 254, 255}), QStringLiteral("[0,250..255]")},
        {TypeByteSet(), QStringLiteral("[]")},
    };
    for (const Cas& c : cas) {
        QString t;
        EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(t, c.ensemble));
        EXPECT_EQ(t, c.texte);
        TypeByteSet relu;
        EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(t, relu));
        EXPECT_EQ(relu, c.ensemble) << t.toStdString();
    }
}

TEST(EncodageSetOf, Decodage)
{
    struct Cas
    {
        QString texte;
        bool ok;
        TypeByteSet ensemble;
    };
    // On a refused text the set keeps the members read before the fault: "[1,x]" leaves 1, and
    // "[2,0..300]" leaves 2 but nothing of the bad range, whose bounds are both read before any of
    // its members is added.
    const std::vector<Cas> cas = {
        {QStringLiteral(" [1..3, 7] "), true, TypeByteSet::De({1, 2, 3, 7})},
        {QStringLiteral("[5..3]"), true, TypeByteSet()},
        {QStringLiteral("[]"), true, TypeByteSet()},
        {QStringLiteral("[1..2..3]"), false, TypeByteSet()},
        {QStringLiteral("1,2"), false, TypeByteSet()},
        {QStringLiteral("[1,x]"), false, TypeByteSet::De({1})},
        // Members outside a byte are refused rather than folded onto another member.
        {QStringLiteral("[256]"), false, TypeByteSet()},
        {QStringLiteral("[-1]"), false, TypeByteSet()},
        {QStringLiteral("[2,0..300]"), false, TypeByteSet::De({2})},
    };
    for (const Cas& c : cas) {
        // Starting from {100} shows that decoding empties the set first, even for a refused text.
        TypeByteSet s = TypeByteSet::De({100});
        EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, s), c.ok) << c.texte.toStdString();
        EXPECT_EQ(s, c.ensemble) << c.texte.toStdString();
    }
}

TEST(FinsDeLigne, Normalisation)
{
    // Holds CR LF, a lone LF and a lone CR; each CR LF must give one break, not two.
    const QString texte = QStringLiteral("a\r\nb\nc\rd\r\n");
    EXPECT_EQ(NormaliserFinsDeLigne(texte, 0), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
    EXPECT_EQ(NormaliserFinsDeLigne(texte, 1), QStringLiteral("a\nb\nc\nd\n"));
    EXPECT_EQ(NormaliserFinsDeLigne(texte, 2), QStringLiteral("a\rb\rc\rd\r"));
    // Kind 3 is unknown, so the text keeps its mixed breaks.
    EXPECT_EQ(NormaliserFinsDeLigne(texte, 3), texte);
}

TEST(FinsDeLigne, Coupure)
{
    struct Cas
    {
        QString texte, separateur;
        int largeur;
        QString attendu;
    };
    // In the third row the existing "|" splits the text first: "ab" fits in 4, and "cdefg" is cut
    // as "cdef" and "g". Width 0 leaves the text whole.
    const std::vector<Cas> cas = {
        {QStringLiteral("abc def ghi"), QStringLiteral("\n"), 5, QStringLiteral("abc \ndef \nghi")},
        {QStringLiteral("abcdefgh"), QStringLiteral("|"), 3, QStringLiteral("abc|def|gh")},
        {QStringLiteral("ab|cdefg"), QStringLiteral("|"), 4, QStringLiteral("ab|cdef|g")},
        {QStringLiteral("court"), QStringLiteral("|"), 10, QStringLiteral("court")},
        {QStringLiteral("abcdef"), QStringLiteral("|"), 0, QStringLiteral("abcdef")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CouperTexte(c.texte, c.separateur, c.largeur), c.attendu) << c.texte.toStdString();
    // The first four characters, "abc ", end with the blank, so the cut falls at 4 and "def" fits.
    EXPECT_EQ(CouperTexteFinDeLigne(QStringLiteral("abc def"), 4, 0), QStringLiteral("abc \r\ndef"));
}
