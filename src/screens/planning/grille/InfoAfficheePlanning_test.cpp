// The table of block information lines: its defaults, the lists per resource kind, and its block
// in the user's settings file in both layouts, with rows that cannot be stored.
#include "screens/planning/grille/InfoAfficheePlanning.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Encodage.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessourceEx;
using A = TypeGenreAAfficher;
using Liste = TypeArrayOfGenreAAfficher;

const TypeVersionParametres cVersionActuelle = VersionEcritureParametres;
// Just below 8.0.4, so the kind bytes are read as old ordinals.
const TypeVersionParametres cVersion803{8, 0, 3, 0};

// The raw layout: count, row size, then the rows (kind, line, visible, spare, rank LE).
QByteArray BlocBrut(uint32_t ANombre, uint32_t ATaille, const std::vector<std::array<uint8_t, 4>>& ALignes,
                    const std::vector<uint32_t>& ARangs)
{
    // The count and the row size are written as given, not worked out from the rows, which lets a
    // test build a header that disagrees with them. ARangs needs one rank per row.
    QByteArray b;
    const auto cardinal = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    cardinal(ANombre);
    cardinal(ATaille);
    for (size_t i = 0; i < ALignes.size(); ++i) {
        for (uint8_t o : ALignes[i])
            b.append(char(o));
        cardinal(ARangs[i]);
    }
    return b;
}

TEST(InfoAfficheePlanning, ListesParDefaut)
{
    TXiInfoAfficheePlanning t;
    t.RemplirParDefaut();
    EXPECT_EQ(t.Lignes().size(), 42u);
    // The teacher has 8 default rows; the teacher line is hidden, which leaves 7, and switching
    // the sites off below leaves 6.
    EXPECT_EQ(t.ListeGenreAfficher(G::ProfesseurEx, true),
              (Liste{A::AffMatiere, A::AffClasse, A::AffSalle, A::AffSite, A::AffPond, A::AffMemo, A::AffTypo}));
    EXPECT_EQ(t.ListeGenreAfficher(G::ProfesseurEx, false),
              (Liste{A::AffMatiere, A::AffClasse, A::AffSalle, A::AffPond, A::AffMemo, A::AffTypo}));
    EXPECT_EQ(t.ListeGenreAfficher(G::PartieEx, true), t.ListeGenreAfficher(G::ClasseEx, true));
    // No default row exists for this kind, so the list is empty.
    EXPECT_TRUE(t.ListeGenreAfficher(G::ResponsableEx, true).empty());
    const Liste groupe = t.ListeGenreAfficher(G::GroupeEx, true);
    ASSERT_GE(groupe.size(), 3u);
    // The class line moves from rank 3 to the front, and the subject and the teacher each go down
    // by one.
    EXPECT_EQ((Liste{groupe[0], groupe[1], groupe[2]}), (Liste{A::AffClasse, A::AffMatiere, A::AffProf}));
    EXPECT_EQ(t.ListeGenreAfficher(G::SalleEx, true).size(), 7u);
    EXPECT_EQ(t.Chercher(G::EleveEx, A::AffAutrePublic)->RangAffiche, 9u);
    EXPECT_FALSE(t.Chercher(G::EleveEx, A::AffAutrePublic)->Visible);
}

TEST(InfoAfficheePlanning, CurseurSauteLaLigneDesSitesMasquee)
{
    TXiInfoAfficheePlanning t;
    t.RemplirParDefaut();
    // Rank 5 is the teacher's site line, so with sites off the cursor has to move on to rank 6.
    ASSERT_TRUE(t.AccederInfoAffichee(G::ProfesseurEx, 5));
    EXPECT_TRUE(t.EstLigneSiteMasquee(false));
    t.SauterLigneSiteMasquee(true, false);
    EXPECT_EQ(t.Courant()->GenreAffiche, A::AffPond);
    // Rank 1 of a class is the class line, which is not a site line, so nothing is skipped.
    ASSERT_TRUE(t.AccederPremiereInfoAffichee(G::ClasseEx, false));
    EXPECT_EQ(t.Courant()->GenreAffiche, A::AffClasse);
    EXPECT_FALSE(t.AccederInfoAffichee(G::PersonnelEx, 1));
}

TEST(InfoAfficheePlanning, EcrireLirePuisLesSuivantsSeLisent)
{
    TXiInfoAfficheePlanning t;
    t.RemplirParDefaut();
    // l is a copy, and the change reaches the table only through Stocker.
    TypeInfoAfficheePlanning l = *t.Chercher(G::SalleEx, A::AffSalle);
    l.Visible = true;
    ASSERT_TRUE(t.Stocker(l));
    // A responsible's and a staff member's rows go out and come back as they are.
    ASSERT_TRUE(t.Stocker({G::ResponsableEx, A::AffMatiere, true, 1}));
    ASSERT_TRUE(t.Stocker({G::PersonnelEx, A::AffMemo, false, 2}));
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        t.Ecrire(&f);
        // A marker value written right after the block: reading it back intact proves that Lire
        // consumed the block exactly.
        f.WriteCardinal(0xCAFE);
    }
    flux.SetPosition(0);
    TXiInfoAfficheePlanning lue;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    ASSERT_TRUE(lue.Lire(&f, cVersionActuelle));
    // The receiving table started empty, so equality means that every row, with its order, came
    // from the stream.
    EXPECT_EQ(lue.Lignes(), t.Lignes());
    uint32_t suite = 0;
    f.ReadCardinal(suite);
    EXPECT_EQ(suite, 0xCAFEu);
}

TEST(InfoAfficheePlanning, UneLigneNonStockableNeDecaleNiLeBlocNiLaSuite)
{
    // Formatter layout: the second entry names a line kind that does not exist.
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        f.WriteCardinal(3);
        f.WriteCardinal(8);
        // Line kind 40 is out of range and is refused; the entries before and after it are valid.
        for (auto [genre, affiche, rang] : {std::tuple{0u, 0u, 2u}, std::tuple{0u, 40u, 1u}, std::tuple{4u, 3u, 1u}}) {
            f.WriteCardinal(genre);
            f.WriteCardinal(affiche);
            f.WriteBool(true);
            f.WriteCardinal(rang);
        }
        f.WriteCardinal(0xBEEF);
    }
    flux.SetPosition(0);
    TSectionInfosAfficheesPlanning s;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    // The result is false because of the one refused entry, yet the marker below is still read
    // correctly.
    EXPECT_FALSE(s.Lire(&f, cVersionActuelle));
    uint32_t suite = 0;
    f.ReadCardinal(suite);
    EXPECT_EQ(suite, 0xBEEFu);
    // The raw layout: the block is left at count × 8 whatever its rows held.
    const QByteArray brut = BlocBrut(3, 8, {{0, 0, 1, 0}, {0, 77, 1, 0}, {4, 3, 1, 0}}, {2, 1, 1}) + QByteArray("SUITE");
    TMemoryStream ancien(brut);
    EXPECT_FALSE(s.LireAncien(&ancien, cVersionActuelle));
    // The header takes 8 bytes and the three rows 24, so the stream stands at 32, on the first
    // byte of the text that follows.
    EXPECT_EQ(ancien.GetPosition(), 8 + 3 * 8);
}

TEST(InfoAfficheePlanning, BlocsQuiRemettentLesDefauts)
{
    TXiInfoAfficheePlanning defauts;
    defauts.RemplirParDefaut();
    // Reussi is the expected result of the read itself, before any reset done by the caller.
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        bool Reussi;
    };
    const std::vector<Cas> cas = {
        {"zéro ligne", BlocBrut(0, 8, {}, {}), true},
        {"taille 7", BlocBrut(1, 7, {{0, 0, 1, 0}}, {1}), false},
        {"entête court", QByteArray("\x01\x00", 2), false},
    };
    for (const Cas& c : cas) {
        TSectionInfosAfficheesPlanning s;
        // Emptied first, so that the defaults found at the end were put there by the read or the
        // reset and are not left over.
        s.Table().Vider();
        TMemoryStream flux(c.Octets);
        const bool r = s.LireAncien(&flux, cVersionActuelle);
        EXPECT_EQ(r, c.Reussi) << c.Nom;
        if (!r)
            s.Reinitialiser(); // as the users-file reader does
        // All the cases end on the default rows: the empty block restores them during the read,
        // and the two refused headers through the reset.
        EXPECT_EQ(s.Table().Lignes(), defauts.Lignes()) << c.Nom;
    }
    // The formatter layout refuses an empty block.
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        f.WriteCardinal(0);
        f.WriteCardinal(8);
    }
    flux.SetPosition(0);
    TXiInfoAfficheePlanning t;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    // Same content as the first case above, a count of 0 and a size of 8, but here the result is
    // false.
    EXPECT_FALSE(t.Lire(&f, cVersionActuelle));
}

TEST(InfoAfficheePlanning, GenresDeLaVersion803)
{
    // Kind bytes 3 (tutorial) and 4 (option) become parts, 5 a room.
    TXiInfoAfficheePlanning t;
    t.RemplirParDefaut();
    // Read as old ordinals, the rows are a part's subject at rank 2, a part's AffPond at rank 1
    // and a room's teacher line, hidden, at rank 9.
    const QByteArray brut = BlocBrut(3, 8, {{3, 0, 1, 0}, {4, 4, 1, 0}, {5, 1, 0, 0}}, {2, 1, 9});
    TMemoryStream flux(brut);
    ASSERT_TRUE(t.Lire(&flux, cVersion803));
    ASSERT_NE(t.Chercher(G::PartieEx, A::AffMatiere), nullptr);
    ASSERT_NE(t.Chercher(G::PartieEx, A::AffPond), nullptr);
    // The default row had rank 2 and was visible, so both values show that the stored row replaced
    // it.
    EXPECT_EQ(t.Chercher(G::SalleEx, A::AffProf)->RangAffiche, 9u);
    EXPECT_FALSE(t.Chercher(G::SalleEx, A::AffProf)->Visible);
    EXPECT_EQ(ConvertirGenreRessourceAncien(7), G::InvalideEx);
}

// The new row shares rank 2 with the teacher line. That one sorts first by line kind but is hidden
// for teachers, so the other public comes second in the list, right after the subject.
TEST(InfoAfficheePlanning, UneLigneAbsenteEstAjouteeASonRang)
{
    TXiInfoAfficheePlanning t;
    t.RemplirParDefaut();
    // The teachers' other public, missing from the defaults, stored at rank 2.
    const QByteArray brut = BlocBrut(1, 8, {{0, 8, 1, 0}}, {2});
    TMemoryStream flux(brut);
    ASSERT_TRUE(t.Lire(&flux, cVersionActuelle));
    const Liste l = t.ListeGenreAfficher(G::ProfesseurEx, true);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], A::AffMatiere);
    EXPECT_EQ(l[1], A::AffAutrePublic);
}

} // namespace
} // namespace orv
