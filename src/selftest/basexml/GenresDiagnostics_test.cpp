// The diagnostic kinds of the XML test bases: the 42 names read back as themselves, every kind
// of the table written and read back at its own position (the two site causes without a text
// of their own among them), and what is not in the table.

#include "selftest/basexml/GenresDiagnostics.h"

#include "solver/diagnostic/Symptomes.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Both directions use one array, so this loop catches a duplicated name but not two swapped ones:
// a duplicate would read back as the earlier genre.
TEST(GenresDiagnostics, LesQuaranteDeuxNomsSeRelisent)
{
    QStringList noms;
    for (int i = 0; i < NombreGenresDiagnostics; ++i) {
        const auto genre = static_cast<TypeGenreDiagnosticAbs>(i);
        const QString nom = NomGenreDiagnostic(genre);
        TypeGenreDiagnosticAbs relu = TypeGenreDiagnosticAbs::Aucun;
        EXPECT_TRUE(GenreDiagnosticDeNom(nom, relu)) << i;
        EXPECT_EQ(relu, genre) << nom.toStdString();
        noms << nom;
    }
    noms.removeDuplicates();
    EXPECT_EQ(noms.size(), NombreGenresDiagnostics);
    // Pins the last name to the last enumerator, which a shift in the list of names would break.
    EXPECT_EQ(NomGenreDiagnostic(TypeGenreDiagnosticAbs::MaxDemiJoursTravailles), QStringLiteral("MaxDemiJoursTravailles"));
    TypeGenreDiagnosticAbs g = TypeGenreDiagnosticAbs::Occupe;
    // A resource kind is not a diagnostic name, though both occur as element names.
    EXPECT_FALSE(GenreDiagnosticDeNom(QStringLiteral("Professeur"), g));
}

TEST(GenresDiagnostics, ChaqueCauseDuCalculateurSEcritEtSeRelitASaPlace)
{
    const std::vector<TypeDiagnosticAbs>& table = TableGenresDiagnostics();
    // Checks the real length of the table, which the static_assert beside it does not see. It
    // stops the test because the loop below relies on it.
    ASSERT_EQ(table.size(), size_t(NombreSymptomes));
    QDomDocument d;
    QDomElement racine = d.createElement(QStringLiteral("Diagnostic"));
    d.appendChild(racine);
    for (uint32_t i = 0; i < table.size(); ++i) {
        // Holds only if no earlier entry equals this one, since the search stops at the first
        // match.
        EXPECT_EQ(PositionDiagnostic(table[i]), i) << NomSymptome(static_cast<TypeSymptome>(i)).toStdString();
        const QDomElement e = EcrireGenreDiagnostic(racine, table[i]);
        TypeDiagnosticAbs relu;
        ASSERT_TRUE(LireGenreDiagnostic(e, relu));
        EXPECT_EQ(PositionDiagnostic(relu), i) << NomSymptome(static_cast<TypeSymptome>(i)).toStdString();
    }
    // The loop appended one child per entry in table order, so a cause's number is also its
    // child's index.
    const QDomElement interdiction = racine.childNodes().at(int(TypeSymptome::DSitesInterdiction)).toElement();
    EXPECT_EQ(interdiction.attribute(QStringLiteral("sites")), QStringLiteral("interdiction"));
    const QDomElement hebdo = racine.childNodes().at(int(TypeSymptome::DMaxHeureHebdoRessource)).toElement();
    EXPECT_EQ(hebdo.tagName(), QStringLiteral("MaximumHoraireRessource"));
    EXPECT_EQ(hebdo.attribute(QStringLiteral("moment")), QStringLiteral("semaine"));
    // The first child is cause 0, whose moment is the default day and is therefore not written.
    EXPECT_FALSE(racine.firstChildElement().hasAttribute(QStringLiteral("moment")));
}

// (element, position read).
TEST(GenresDiagnostics, CeQueLaTableNaPasSeLitEnPositionZero)
{
    // Occupe for fortnights is not in the table and gives 0, while the plain one gives 1. The
    // unknown moment "midi" reads as the day, hence 12 and not 13. "dureetrajet" gives 20 despite
    // its moment, because site kinds compare on sites alone; with no sites text the first value
    // applies, hence 19.
    const std::vector<std::pair<const char*, uint32_t>> cas{
        {"<IndisponibiliteSouple genre=\"Salle\"/>", 0},
        {"<Occupe semaines=\"Q\"/>", 0},
        {"<Occupe/>", 1},
        {"<MaximumHoraireMatiere moment=\"midi\"/>", 12},
        {"<SitesIncompatibles sites=\"dureetrajet\" moment=\"soir\"/>", 20},
        {"<SitesIncompatibles/>", 19},
    };
    for (const auto& [texte, position] : cas) {
        QDomDocument d;
        ASSERT_TRUE(d.setContent(QString::fromUtf8(texte)));
        TypeDiagnosticAbs g;
        ASSERT_TRUE(LireGenreDiagnostic(d.documentElement(), g)) << texte;
        EXPECT_EQ(PositionDiagnostic(g), position) << texte;
    }
    QDomDocument d;
    ASSERT_TRUE(d.setContent(QStringLiteral("<Salle ref=\"2\"/>")));
    TypeDiagnosticAbs g;
    // The reader refuses a tag that is a resource, which lets a caller tell it from a diagnostic.
    EXPECT_FALSE(LireGenreDiagnostic(d.documentElement(), g));
}

} // namespace
} // namespace orv
