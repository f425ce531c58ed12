/*
 * Writes file names from sets of weeks or months, reads them back and compares the result with the
 * sets they came from. Fixed strings pin the exact form of the names, so a change that writer and
 * reader made together would still be noticed. Other cases give malformed names to the two checks,
 * LireNomFichierWeb with an extension and EstNomFichierWeb without. The last test covers folders,
 * HTML entities and the at-sign coding.
 */
#include "printing/publication/NomsFichiersWeb.h"

#include "domain/enums/Enumerations.h"
#include "values/temps/MethodesDomaine.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// Sets bit s for week s, the layout of the domain itself, so the expected values do not pass
// through the conversion under test. Weeks 1 to 3 give 14.
TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    uint64_t bits = 0;
    for (uint32_t s : ASemaines)
        bits |= uint64_t(1) << s;
    return TypeDomaine(bits);
}

TypeDomaineMensuel Mois(std::initializer_list<uint32_t> AMois)
{
    TypeDomaineMensuel m;
    for (uint32_t x : AMois)
        m.Inclure(x);
    return m;
}

} // namespace

// Names written then read back, and names read as found on disk.
TEST(NomsFichiersWeb, EcritsEtRelus)
{
    // The set that does not apply stays empty in a case, so the comparisons also prove that the
    // reader leaves it empty.
    struct Cas
    {
        const char* Libelle;
        QString Nom;
        uint32_t Ident;
        bool Mensuel;
        TypeDomaine Semaines;
        TypeDomaineMensuel Mois;
    };
    // Weeks 52 and 53 end up at bits 51 and 52 of the period, which reads "18000000000000": the
    // second case on the border between 13 and 14 digits is the set {1, 53} further down.
    const Cas cas[] = {
        {"teacher 123, weeks 1-3", NomFichierSemaines(TypeGenreRessource::Professeur, 123, Semaines({1, 2, 3})), 123,
         false, Semaines({1, 2, 3}), {}},
        {"class, months 1 and 13", NomFichierMois(TypeGenreRessource::Classe, 42, Mois({1, 13})), 42, true, {},
         Mois({1, 13})},
        {"room, weeks 52 and 53", NomFichierSemaines(TypeGenreRessource::Salle, 9, Semaines({52, 53})), 9, false,
         Semaines({52, 53}), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const std::optional<TypeNomFichierWeb> lu = LireNomFichierWeb(c.Nom + QStringLiteral(".png"));
        // An assertion rather than an expectation, since the lines below dereference the optional.
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(lu->NomFichier, c.Nom);
        EXPECT_EQ(lu->Ident, c.Ident);
        EXPECT_EQ(lu->Mensuel, c.Mensuel);
        // Raw values: week 53 lies outside the masked operations and must survive too.
        EXPECT_EQ(lu->DomaineSemaine.FValeur, c.Semaines.FValeur);
        EXPECT_EQ(lu->DomaineMois.FBits, c.Mois.FBits);
    }

    EXPECT_EQ(NomFichierSemaines(TypeGenreRessource::Professeur, 123, Semaines({1, 2, 3})),
              QStringLiteral("E0000000123S0000000000007"));
    EXPECT_EQ(NomFichierMois(TypeGenreRessource::Classe, 42, Mois({1})), QStringLiteral("D0000000042M0000000000001"));
}

// A set holding week 53 takes a fourteenth digit; the thirteen-digit names stay as they were.
TEST(NomsFichiersWeb, Semaine53)
{
    // Week 53 lands on bit 52, the lowest bit of the fourteenth hexadecimal digit; week 1 gives
    // the final 1.
    const QString nom = NomFichierSemaines(TypeGenreRessource::Professeur, 5, Semaines({1, 53}));
    EXPECT_EQ(nom, QStringLiteral("E0000000005S10000000000001"));
    const std::optional<TypeNomFichierWeb> lu = LireNomFichierWeb(nom + QStringLiteral(".xml"));
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->Periode, QStringLiteral("10000000000001"));
    EXPECT_EQ(lu->DomaineSemaine.FValeur, Semaines({1, 53}).FValeur);
    EXPECT_TRUE(EstNomFichierWeb(nom));
}

TEST(NomsFichiersWeb, NomsRefuses)
{
    // Apart from "index.htm", each name departs from a valid one in a single place, so that one
    // rule of the reader is responsible for its refusal.
    const char* noms[] = {
        "E0000000123X0000000000007.png", // no kind
        "Z0000000123S0000000000007.png", // no genre
        "E0000000123S000000000007.png",  // twelve digits
        "E00000001x3S0000000000007.png", // ident not a number
        "E0000000123S000000000000G.png", // not hexadecimal
        "index.htm",
    };
    for (const char* n : noms) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(LireNomFichierWeb(QString::fromLatin1(n)).has_value());
    }
    // Path pieces, a lower-case digit, a space in the ident and a period that is too long. The
    // second name begins with a complete valid one, so a check of the beginning alone would let it
    // through.
    for (const char* n : {"../../x", "E0000000123S0000000000007/../../a", "E0000000123S00000000000007a",
                          "E000000012 S0000000000007", "E0000000123S00000000000000000000"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(EstNomFichierWeb(QString::fromLatin1(n)));
    }
}

TEST(NomsFichiersWeb, GenresEtEntites)
{
    EXPECT_EQ(RepertoireGenre(TypeGenreRessource::Professeur), QStringLiteral("enseignants"));
    EXPECT_EQ(RepertoireGenre(TypeGenreRessource::Option), QStringLiteral("diplomes"));
    EXPECT_EQ(RepertoireGenre(TypeGenreRessource::Salle), QStringLiteral("salles"));
    EXPECT_TRUE(RepertoireGenre(TypeGenreRessource::Groupe).isEmpty());
    EXPECT_EQ(EncoderNomHTML(QStringLiteral("A&B <\"c\">")), QStringLiteral("A&amp;B &lt;&quot;c&quot;&gt;"));
    // "@65@" becomes "A", while the empty pair "@@" is kept as written.
    EXPECT_EQ(DecoderIdentFichier(QStringLiteral("a@65@b@@c")), QStringLiteral("aAb@@c"));
}

} // namespace orv
