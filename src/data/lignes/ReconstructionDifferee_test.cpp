#include "data/lignes/ReconstructionDifferee.h"
#include "data/lignes/TableLignes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <stdexcept>
#include <vector>

namespace orv {
namespace {

struct TypeLigneRemplie
{
    uint32_t Numero = 0;
    int32_t Passe = 0;
};

// A list whose fill processes pending events after each row, as a fill with a progress box
// does; an event queued before the fill asks for a second fill.
class ListeRemplieEssai
{
public:
    ListeRemplieEssai()
    {
        Tri = Lignes.CreerIndex(false, [](const TypeLigneRemplie& A, const TypeLigneRemplie& B) {
            return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0);
        });
    }

    void Initialiser(int32_t APasse, int32_t ANombre)
    {
        Reconstruction.Executer([this, APasse, ANombre] {
            Debuts.push_back(APasse);
            Lignes.Clear();
            for (int32_t i = 1; i <= ANombre; ++i) {
                Lignes.CreerArticle(TypeLigneRemplie{uint32_t(i), APasse});
                QCoreApplication::processEvents();
                // Every row made so far is still there: no second fill ran inside this one.
                EXPECT_EQ(Lignes.NombreArticles(), uint32_t(i));
            }
            Fins.push_back(APasse);
        });
    }

    Table<TypeLigneRemplie> Lignes;
    TIndexTable<TypeLigneRemplie>* Tri = nullptr;
    TReconstructionDifferee Reconstruction;
    std::vector<int32_t> Debuts;
    std::vector<int32_t> Fins;
};

TEST(ReconstructionDifferee, UnRemplissageDemandePendantUnAutreAttendSaFin)
{
    ListeRemplieEssai liste;
    QTimer::singleShot(0, [&liste] { liste.Initialiser(2, 3); });
    liste.Initialiser(1, 5);
    EXPECT_EQ(liste.Debuts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(liste.Fins, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(liste.Reconstruction.EnCours());
    // The table holds the second fill's rows only.
    ASSERT_EQ(liste.Tri->Count(), 3u);
    for (uint32_t rang = 1; rang <= 3; ++rang)
        EXPECT_EQ(liste.Tri->ArticleDuRang(rang)->Contenu.Passe, 2);
}

TEST(ReconstructionDifferee, LesDemandesSuiventLOrdreEtUnEchecLesAbandonne)
{
    TReconstructionDifferee r;
    std::vector<int> ordre;
    r.Executer([&] {
        ordre.push_back(1);
        r.Executer([&] {
            ordre.push_back(2);
            r.Executer([&] { ordre.push_back(4); });
        });
        r.Executer([&] { ordre.push_back(3); });
        EXPECT_EQ(r.DemandesEnAttente(), 2);
    });
    EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3, 4}));

    ordre.clear();
    EXPECT_THROW(r.Executer([&] {
        r.Executer([&] { ordre.push_back(9); });
        throw std::runtime_error("echec");
    }),
                 std::runtime_error);
    EXPECT_FALSE(r.EnCours());
    EXPECT_EQ(r.DemandesEnAttente(), 0);
    r.Executer([&] { ordre.push_back(5); });
    EXPECT_EQ(ordre, (std::vector<int>{5}));
}

} // namespace
} // namespace orv
