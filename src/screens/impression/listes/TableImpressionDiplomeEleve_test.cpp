#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include "domain/enums/Enumerations.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using G = TypeGenreLigneDiplomeEleve;

// Promotions A (8 students), B (18) and C (none); Z joins A after the chosen date.
class TableImpressionDiplomeEleve : public ::testing::Test
{
protected:
    static constexpr uint32_t A = 101, B = 102, C = 103;
    static constexpr double DateChoisie = 46000.0;

    TableImpressionDiplomeEleve()
    {
        Traductions.Charger({{QStringLiteral("SupImpressionSuite"), QStringLiteral("suite")}});
        Remplir(A, "A", 8);
        Remplir(B, "B", 18);
        Z = Monde.AjouterEleve(QStringLiteral("Z"), QStringLiteral("z"));
        Monde.Membres[{A, Z}] = {DateChoisie + 10, 0};
        Parametres.AfficherSurTteLAnnee = false;
        Parametres.DateChoisie = DateChoisie;
    }
    void Remplir(uint32_t APromotion, const char* APrefixe, int32_t ANombre)
    {
        for (int32_t i = 0; i < ANombre; ++i)
        {
            const uint32_t e = Monde.AjouterEleve(QStringLiteral("%1%2").arg(QString::fromUtf8(APrefixe)).arg(i, 2, 10, QLatin1Char('0')),
                                                  QStringLiteral("x"));
            Monde.Membres[{APromotion, e}] = {0, 0};
        }
    }
    // The rows: "" blank, "#text" a heading, "T" titles, the student's name.
    std::vector<QString> Lignes(const std::vector<uint32_t>& APromotions)
    {
        std::vector<TRessourceListeEleves> ressources;
        for (uint32_t p : APromotions)
            ressources.push_back({p, TypeGenreRessource::Classe, p == A ? QStringLiteral("A") : p == B ? QStringLiteral("B") : QStringLiteral("C")});
        Table = TTableImpressionDiplomeEleve();
        RemplirTableImpressionDiplomeEleve(Table, Monde, ressources, Parametres);
        std::vector<QString> r;
        for (int32_t i = 1; i <= Table.Nombre(); ++i)
        {
            const TypeImpressionDiplomeEleve& l = Table.Ligne(i);
            EXPECT_EQ(l.NumeroLigne, i);
            switch (l.Genre)
            {
            case G::tiEntete: r.push_back(QStringLiteral("#") + l.StrNom); break;
            case G::tiColonne: r.push_back(QStringLiteral("T")); break;
            case G::tiListe: r.push_back(l.StrNom); break;
            default: r.push_back(QString()); break;
            }
        }
        return r;
    }
    static int32_t Rang(const std::vector<QString>& ALignes, const QString& ATexte)
    {
        const auto it = std::find(ALignes.begin(), ALignes.end(), ATexte);
        return it == ALignes.end() ? 0 : int32_t(it - ALignes.begin()) + 1;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeListesEtudiantsEssai Monde;
    TParametresImpressionDiplomeEleve Parametres;
    TTableImpressionDiplomeEleve Table;
    uint32_t Z = 0;
};

// One list per promotion, one list per page off: A takes 11 rows and one blank row; B (21 rows
// with its heading) does not fit in the 18 left of a page of 30 and starts the next page; on a
// page of 20 it cannot fit anyway, starts where it is and goes on under its continued heading.
TEST_F(TableImpressionDiplomeEleve, UneListeParPromotionPaginee)
{
    Parametres.UneListeParPage = false;
    struct TCas
    {
        int32_t ParPage, RangB, RangSuite;
    } cas[] = {{30, 31, 0}, {20, 13, 21}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.ParPage);
        Parametres.LignesParPage = c.ParPage;
        const std::vector<QString> l = Lignes({A, B, C});
        ASSERT_GE(l.size(), 12U);
        EXPECT_EQ(l[0], QStringLiteral("#A  (8)"));
        EXPECT_EQ(l[1], QString());
        EXPECT_EQ(l[2], QStringLiteral("T"));
        EXPECT_EQ(l[3], QStringLiteral("A00"));
        EXPECT_EQ(l[10], QStringLiteral("A07"));
        EXPECT_EQ(Rang(l, QStringLiteral("#B  (18)")), c.RangB);
        EXPECT_EQ(Rang(l, QStringLiteral("#B  (18) - suite")), c.RangSuite);
        if (c.RangSuite != 0)
        {
            EXPECT_EQ(l[size_t(c.RangSuite + 1)], QStringLiteral("T"));
        }
        // Z has not entered A at the chosen date; C has no student and prints nothing; no blank
        // row after the last list.
        EXPECT_EQ(Rang(l, QStringLiteral("Z")), 0);
        EXPECT_EQ(Rang(l, QStringLiteral("#C  (0)")), 0);
        EXPECT_EQ(l.back(), QStringLiteral("B17"));
    }
}

// One list per page: each promotion starts a page, which belongs to it and opens its document.
TEST_F(TableImpressionDiplomeEleve, UneListeParPageEtDocumentParPromotion)
{
    Parametres.LignesParPage = 15;
    const std::vector<QString> l = Lignes({A, B});
    EXPECT_EQ(Rang(l, QStringLiteral("#B  (18)")), 16);
    // B: 21 rows over two pages, the second under its continued heading, then completed.
    EXPECT_EQ(Rang(l, QStringLiteral("#B  (18) - suite")), 31);
    EXPECT_EQ(l.size(), 45U);
    const auto ressource = [&](int32_t APage) { return RessourceDeLaPage(Table, APage, 15); };
    const struct
    {
        int32_t Page;
        bool Nouveau;
    } attendus[] = {{1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& a : attendus)
    {
        SCOPED_TRACE(a.Page);
        EXPECT_EQ(TPaginationLignesVides::NouveauDocument(a.Page, ressource), a.Nouveau);
    }
    EXPECT_EQ(ressource(1), std::optional<uint32_t>(A));
    EXPECT_EQ(ressource(3), std::optional<uint32_t>(B));
    EXPECT_EQ(ressource(4), std::nullopt);
}

// One list of all: the titles once, no heading, the students of every promotion; over the whole
// year Z is there too.
TEST_F(TableImpressionDiplomeEleve, UneListePourToutes)
{
    Parametres.UneListeParRessource = false;
    Parametres.AfficherSurTteLAnnee = true;
    Parametres.LignesParPage = 10;
    const std::vector<QString> l = Lignes({A, B});
    ASSERT_EQ(l.size(), 28U);
    EXPECT_EQ(l[0], QStringLiteral("T"));
    EXPECT_EQ(std::count(l.begin(), l.end(), QStringLiteral("T")), 1);
    EXPECT_EQ(Rang(l, QStringLiteral("Z")), 28);
    EXPECT_EQ(RessourceDeLaPage(Table, 1, 10), std::nullopt);
}

} // namespace
} // namespace orv
