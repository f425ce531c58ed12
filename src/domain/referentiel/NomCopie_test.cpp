/*
 * Checks the candidate names against a table of origins and maximum lengths, with and without the
 * copy mention, then the counting of tries. The fixture loads a one-entry translation so that the
 * mention is a known text, "Copie de".
 */
#include "domain/referentiel/NomCopie.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {

namespace {

// Returns the first ANombre candidates of a fresh TNomCopie. It does not stop when the tries are
// exhausted, so AEssais has no effect on the names returned.
QStringList CandidatsCopie(const QString& AOrigine, int32_t ATailleMaxi, int32_t AEssais, bool ASansMention,
                           int32_t ANombre)
{
    TNomCopie n;
    n.InitialiserNomCopie(AOrigine, QString(), QString(), ATailleMaxi, AEssais, ASansMention);
    QStringList r;
    for (int32_t i = 0; i < ANombre; ++i) {
        QString nom;
        n.NomCopieSuivant(nom);
        r << nom;
    }
    return r;
}

class NomCopieTest : public ::testing::Test
{
protected:
    // The mention is translated inside InitialiserNomCopie, so the text has to be loaded before a
    // test body runs; if loading fails, the assertion keeps the body from running.
    void SetUp() override { ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstCopieDe"), QStringLiteral("Copie de")}})); }
    test::TTraductionsEssai Traductions;
};

TEST_F(NomCopieTest, CandidatsAvecEtSansMention)
{
    struct Cas
    {
        QString Origine;
        int32_t Taille;
        bool SansMention;
        QStringList Attendus;
    };
    // This ends with a space and the number begins with one, hence two spaces before "(2)". On a
    // first try the final space is trimmed, so those expected names are written out without it.
    const QString m = QStringLiteral(" - Copie de ");
    // Lengths 16 and 15 sit on either side of the limit: the mention has 12 characters and four
    // more are required, so 16 still gives names and 15 gives none.
    const Cas cas[] = {
        {QStringLiteral("Maths"), 40, false,
         {QStringLiteral("Maths - Copie de"), QStringLiteral("Maths") + m + QStringLiteral(" (2)"),
          QStringLiteral("Maths") + m + QStringLiteral(" (3)")}},
        {QStringLiteral("Maths"), 40, true, {QStringLiteral("Maths (1)"), QStringLiteral("Maths (2)"), QStringLiteral("Maths (3)")}},
        // The origin is cut by the excess; the mention and the number stay whole.
        {QStringLiteral("Programme de mathématiques"), 20, true,
         {QStringLiteral("Programme de mat (1)"), QStringLiteral("Programme de mat (2)"), QStringLiteral("Programme de mat (3)")}},
        {QStringLiteral("Séquence 1"), 20, false,
         {QStringLiteral("Séquence - Copie de"), QStringLiteral("Séqu") + m + QStringLiteral(" (2)"),
          QStringLiteral("Séqu") + m + QStringLiteral(" (3)")}},
        // An origin shorter than the excess disappears, the mention and the number stay.
        {QStringLiteral("Histoire"), 16, false,
         {QStringLiteral("Hist - Copie de"), QStringLiteral("- Copie de  (2)"), QStringLiteral("- Copie de  (3)")}},
        // Too short to hold the mention and four characters, or nothing to copy: empty names.
        {QStringLiteral("Histoire"), 15, false, {QString(), QString(), QString()}},
        {QString(), 40, true, {QString(), QString(), QString()}},
        // Blanks and control characters around the name are removed.
        {QStringLiteral("\t Anglais"), 40, true, {QStringLiteral("Anglais (1)"), QStringLiteral("Anglais (2)"), QStringLiteral("Anglais (3)")}},
    };
    for (const Cas& c : cas) {
        const QStringList noms = CandidatsCopie(c.Origine, c.Taille, 100, c.SansMention, 3);
        EXPECT_EQ(noms, c.Attendus) << c.Origine.toStdString() << " " << c.Taille;
        for (const QString& nom : noms)
            EXPECT_LE(nom.size(), c.Taille);
    }
}

TEST_F(NomCopieTest, EssaisEpuisesApresLeNombreMaximum)
{
    TNomCopie n;
    // An empty origin shows that tries are counted even when each name comes out empty, and that
    // the folder and extension are kept as given.
    n.InitialiserNomCopie(QString(), QStringLiteral("dossier"), QStringLiteral("pdf"), 40, 3, true);
    QString nom;
    for (int i = 0; i < 3; ++i) {
        // Before the third try the count is 2 of 3, so the tries are not yet exhausted; they are
        // right after it.
        EXPECT_FALSE(n.NomCopieEssaisEpuises());
        n.NomCopieSuivant(nom);
        EXPECT_TRUE(nom.isEmpty());
    }
    EXPECT_TRUE(n.NomCopieEssaisEpuises());
    EXPECT_EQ(n.FNomRepertoire, QStringLiteral("dossier"));
    EXPECT_EQ(n.FNomExtension, QStringLiteral("pdf"));
    // A new initialisation starts the tries again.
    n.InitialiserNomCopie(QStringLiteral("A"), QString(), QString(), 40, 3, true);
    EXPECT_FALSE(n.NomCopieEssaisEpuises());
    n.NomCopieSuivant(nom);
    EXPECT_EQ(nom, QStringLiteral("A (1)"));
}

} // namespace

} // namespace orv
