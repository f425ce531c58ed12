#include "screens/services/calcul/TableServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace orv {
namespace {

// The rows in number order sorted by ComparerAffichage, stably: the display order as the rows
// themselves give it.
std::vector<uint32_t> OrdreDesLignes(const TXiAffService& ATable, uint32_t APlusHaut)
{
    std::vector<uint32_t> ordre;
    for (uint32_t n = 1; n <= APlusHaut; ++n)
        if (ATable.Existe(n))
            ordre.push_back(n);
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t A, uint32_t B) {
        return ATable.ComparerAffichage(ATable.Get(A), ATable.Get(B)) < 0;
    });
    return ordre;
}

// The display sort compares keys drawn from the rows: for every kind of table and its options,
// rows with few values per field (so that most fields tie and the later ones decide), shown and
// hidden, some destroyed, some changed after a first sort, come in the order their rows give.
TEST(TableServices, LOrdreDAffichageEstCeluiDesLignes)
{
    struct Cas
    {
        const char* Nom;
        TypeGenreService Genre;
        TOptionsTableServices Options;
    };
    const Cas cas[] = {
        {"subjects, subject column", TypeGenreService::ServiceMatiere, {true, false}},
        {"subjects, no subject column", TypeGenreService::ServiceMatiere, {false, false}},
        {"teachers", TypeGenreService::ServiceProf, {true, false}},
        {"teachers, subject third", TypeGenreService::ServiceProf, {true, true}},
        {"classes", TypeGenreService::ServiceClasse, {true, false}},
        {"rooms", TypeGenreService::ServiceSalle, {true, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Possede<TXiAffService> table = CreerTableServices(c.Genre, c.Options);
        std::mt19937 hasard(331);
        auto au = [&](uint32_t ANombre) { return uint32_t(hasard() % ANombre); };
        uint32_t plusHaut = 0;
        for (int i = 0; i < 400; ++i) {
            TypeService l;
            l.EstExtrait = au(3) != 0;
            l.RangRubrique = au(3);
            l.RangMatiere = au(3);
            l.RangRelRessPrincipal = au(4);
            l.NiveauAffichage = au(4);
            l.NoCours = l.NiveauAffichage == NiveauCours ? 1 + au(40) : 0;
            for (uint32_t k = au(3); k > 0; --k)
                l.TableRessSecondaire.push_back(1 + au(3) + 3 * (k - 1));
            std::sort(l.TableRessSecondaire.begin(), l.TableRessSecondaire.end());
            l.TableRessTertiaire = {au(2)};
            if (const uint32_t n = table->Creer(std::move(l)); n != 0)
                plusHaut = std::max(plusHaut, n);
        }
        ASSERT_GT(table->NombreArticles(), 200u);
        EXPECT_EQ(table->OrdreAffichage(), OrdreDesLignes(*table, plusHaut));

        for (uint32_t n = 3; n <= plusHaut; n += 7)
            table->Detruire(n);
        for (uint32_t n = 2; n <= plusHaut; n += 5)
            if (table->Existe(n))
                table->Modifier(n).EstExtrait = !table->Get(n).EstExtrait;
        EXPECT_EQ(table->OrdreAffichage(), OrdreDesLignes(*table, plusHaut));
    }
}

} // namespace
} // namespace orv
