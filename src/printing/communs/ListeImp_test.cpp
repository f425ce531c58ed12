// The list builders over a fake program: which table each list asks for (sort columns by the
// sort asked, extraction, grouping), how its rows are read (selection in display order,
// headings left out, relations, trees unfolded for every row) and the booking requests.
#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpressionEssai.h"

#include "business/familles/SelectionFamille.h"
#include "presentation/colonnes/EnumereListe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using T = TypeTriPourListeImpression;
using GL = TypeGenreListe;
using VN = std::vector<uint32_t>;
using test::TListesEssai;

// Each test runs on a new fixture, so what the fake M recorded in one test never reaches another.
// A test sets M's inputs (Lignes, Selections, R), calls a builder of Listes, then compares the
// returned numbers and what M recorded: Demandes, Deploiements, GenresSelection, FamillesRecues.
class ListeImpEssai : public ::testing::Test
{
protected:
    ListeImpEssai()
    {
        // A rubric heading (0) between the teachers 12 and 10, rows 100, 101, 102.
        M.Lignes[TypeListeImp::Professeurs] = {{12, 100}, {0, 0}, {10, 101}, {11, 102}};
        // Item and relation numbers differ on purpose: a result of 20, 21 was read from the items,
        // one of 200, 201 from the relations.
        M.Lignes[TypeListeImp::Promotions] = {{20, 200}, {21, 201}};
        M.Lignes[TypeListeImp::Modules] = {{5, 0}};
        // The screen columns differ from the default and print columns expected for the same list,
        // so a wrong source shows up at once: for the teachers 3 is the default, 5 the screen and
        // 9 the print sort.
        M.R.TriAffichage.ChampsListeProf = 5;
        M.R.TriAffichage.ChampsListeEleve1 = 7;
        M.R.TriAffichage.ChampsListeEleve2 = 8;
        M.R.TriAffichage.ChampsListeModule = 4;
        M.R.TriAffichage.ChampsListeCursus = 6;
        M.R.TriAffichage.ChampsListeParents1 = 3;
        M.R.TriAffichage.ChampsListeParents2 = 2;
        M.R.TrisImpression[TypeEnumereListe::ListeImpressionProf].Tri1 = 9;
        M.R.TrisImpression[TypeEnumereListe::ListeImpressionEleve].Tri1 = 4;
        M.R.TrisImpression[TypeEnumereListe::ListeImpressionEleve].Tri2 = 3;
        // Both arrays are indexed by family kind. The modules get an ident too, so that a test can
        // see it arrive in a request that isn't grouped.
        M.R.IdentsFamillesPourCumul[size_t(TypeGenreFamilles::GF_Professeurs)] = 77;
        M.R.RangsFamillesCourantes[size_t(TypeGenreFamilles::GF_Professeurs)] = 2;
        M.R.IdentsFamillesPourCumul[size_t(TypeGenreFamilles::GF_Modules)] = 55;
    }

    TListesEssai M;
    // Must stay declared after M: members are initialised in declaration order and this one is
    // built from M.
    TListeImp Listes{M};
};

} // namespace

// The sort columns of each list by the sort asked: modules, cursus and parents as on screen
// whatever is asked.
TEST_F(ListeImpEssai, ColonnesDeTri)
{
    // One row of the table: a label shown on failure, the call to make, and the two columns its
    // request must carry.
    struct Cas
    {
        const char* Nom;
        // Kept as a callable so that the builder runs inside the loop, after the earlier requests
        // have been cleared.
        std::function<void()> Construire;
        int32_t Tri1, Tri2;
    };
    // The modules, cursus and parents cases ask for the default or print sort and still expect the
    // fixture's screen columns: 4, 6, and 3 then 2.
    const std::vector<Cas> cas = {
        {"enseignants par défaut",
         [&] { Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpDefaut, false, false); }, 3, -1},
        {"enseignants comme à l'écran",
         [&] { Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpAffichage, false, false); }, 5, -1},
        {"enseignants comme à l'impression",
         [&] { Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpImpression, false, false); }, 9, -1},
        {"étudiants par défaut", [&] { Listes.ConstruireListeDEleve(C::impTout, T::trimpDefaut, false); }, 1, 2},
        {"étudiants comme à l'écran", [&] { Listes.ConstruireListeDEleve(C::impTout, T::trimpAffichage, false); }, 7,
         8},
        {"étudiants comme à l'impression", [&] { Listes.ConstruireListeDEleve(C::impTout, T::trimpImpression, false); },
         4, 3},
        {"cours par défaut", [&] { Listes.ConstruireListeDeCours(C::impTout, T::trimpDefaut); }, 7, 16},
        {"promotions comme à l'impression",
         [&] { Listes.ConstruireListeDePromotion(C::impTout, T::trimpImpression, false, false); }, 2, -1},
        {"modules : l'écran", [&] { Listes.ConstruireListeDeModule(C::impTout, T::trimpImpression); }, 4, -1},
        {"cursus : l'écran", [&] { Listes.ConstruireListeDeCursus(C::impTout, T::trimpDefaut); }, 6, -1},
        {"parents : l'écran", [&] { Listes.ConstruireListeDeParents(C::impTout, T::trimpImpression); }, 3, 2},
        {"absences par défaut",
         [&] { Listes.ConstruireListeDAbsences(C::impTout, T::trimpDefaut, DomainePlein, 0, 9, false); }, 1, -1},
        {"grille des absences : date et heure",
         [&] { Listes.ConstruireListeDAbsencesGrille(C::impTout, {1}, 1, 0, 2, 0); }, 2, -1},
    };
    for (const Cas& c : cas) {
        // The fake appends every request, so without this the second case would find two of them
        // and fail the size check.
        M.Demandes.clear();
        c.Construire();
        // Exactly one table per list. ASSERT rather than EXPECT, because the next lines read
        // element 0, which doesn't exist if nothing was asked.
        ASSERT_EQ(M.Demandes.size(), 1u) << c.Nom;
        EXPECT_EQ(M.Demandes[0].ColonneTri1, c.Tri1) << c.Nom;
        EXPECT_EQ(M.Demandes[0].ColonneTri2, c.Tri2) << c.Nom;
    }
}

// Every row in display order, the headings left out; the non-extracted rows for every row only;
// grouped under the user's family of the kind when asked, modules never.
TEST_F(ListeImpEssai, ExtractionToutEtCumul)
{
    // Four rows give three numbers: the 0 row between 12 and 10 is dropped and the order of the
    // others kept.
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impExtraction, T::trimpDefaut, false, false), (VN{12, 10, 11}));
    EXPECT_FALSE(M.Demandes.back().AvecNonExtrait);
    EXPECT_FALSE(M.Demandes.back().AfficherParCumul);
    // With both flags set the call returns relation numbers instead of item numbers and asks for
    // grouping. LignesNonExtraites is empty here, so the wider extraction shows only in the
    // request's flag.
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpDefaut, true, true), (VN{100, 101, 102}));
    EXPECT_TRUE(M.Demandes.back().AvecNonExtrait);
    EXPECT_TRUE(M.Demandes.back().AfficherParCumul);
    EXPECT_EQ(M.Demandes.back().IdentFamillePourCumul, 77u);
    EXPECT_EQ(M.Demandes.back().RangFamilleCourante, 2u);
    // The teacher list has no tree to unfold, even when every row is asked.
    EXPECT_TRUE(M.Deploiements.empty());
    Listes.ConstruireListeDeModule(C::impTout, T::trimpDefaut);
    EXPECT_FALSE(M.Demandes.back().AfficherParCumul);
    // The family ident is sent even without grouping; AfficherParCumul alone tells the two cases
    // apart.
    EXPECT_EQ(M.Demandes.back().IdentFamillePourCumul, 55u);
}

// The selection in display order, not in the order of selection; the family selection only with
// grouping.
TEST_F(ListeImpEssai, SelectionEnOrdreAffichage)
{
    TSelectionFamille familles;
    M.Familles = &familles;
    // Relation rows, given against the display order: 100 is on row 1 and 102 on row 4, so the
    // items come out as 12, 11.
    M.Selections[GL::GL_Professeur] = {102, 100};
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impSelection, T::trimpDefaut, false, false), (VN{12, 11}));
    EXPECT_EQ(M.GenresSelection, (std::vector<GL>{GL::GL_Professeur}));
    // M.Familles is set, so a null here shows that the builder itself held the family selection
    // back.
    EXPECT_EQ(M.FamillesRecues, nullptr);
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impSelection, T::trimpDefaut, true, true), (VN{100, 102}));
    EXPECT_EQ(M.FamillesRecues, &familles);
}

// For every row the trees unfold as the user shows promotions and groups; every room group.
TEST_F(ListeImpEssai, ArbresPourToutesLesLignes)
{
    // With the extraction only, the table is left as it is: no folding or unfolding call is made.
    Listes.ConstruireListeDePromotion(C::impExtraction, T::trimpDefaut, false, false);
    EXPECT_TRUE(M.Deploiements.empty());
    Listes.ConstruireListeDePromotion(C::impTout, T::trimpDefaut, false, false);
    M.R.ComposantesClasses = true;
    EXPECT_EQ(Listes.ConstruireListeDePromotion(C::impTout, T::trimpDefaut, false, false), (VN{20, 21}));
    // Rooms follow neither setting: they unfold here while ComposantesGroupes is still false.
    Listes.ConstruireListeDeSalle(C::impTout, T::trimpDefaut, false, false);
    Listes.ConstruireListeDeRegroupement(C::impTout, T::trimpDefaut, false);
    M.R.ComposantesGroupes = true;
    Listes.ConstruireListeDeRegroupement(C::impTout, T::trimpDefaut, false);
    // In call order: promotions folded (0), promotions once ComposantesClasses is set (1), rooms
    // (1), groups folded (0), groups once ComposantesGroupes is set (1).
    EXPECT_EQ(M.Deploiements, (std::vector<int>{0, 1, 1, 0, 1}));
    EXPECT_EQ(Listes.ConstruireListeDePromotionVisible(), (VN{20, 21}));
    EXPECT_FALSE(M.Demandes.back().AvecNonExtrait);
    // The fixture gives this column no value, so the request is compared with the setting itself.
    EXPECT_EQ(M.Demandes.back().ColonneTri1, int32_t(M.R.TriAffichage.ChampsListeClasse));
}

// The kind chooses which list is built. A kind that isn't handled gives an empty result and
// creates no table.
TEST_F(ListeImpEssai, RessourcesParGenre)
{
    EXPECT_EQ(Listes.ConstruireListeDeRessource(C::impTout, T::trimpDefaut, GL::GL_Professeur), (VN{12, 10, 11}));
    // This variant returns relation numbers and takes no sort: the request carries the screen's
    // column.
    EXPECT_EQ(Listes.ConstruireListeRelationDeRessource(C::impTout, GL::GL_Classe), (VN{200, 201}));
    EXPECT_EQ(M.Demandes.back().ColonneTri1, int32_t(M.R.TriAffichage.ChampsListeClasse));
    // Cleared so that the last check proves that the three calls below asked for no table.
    M.Demandes.clear();
    EXPECT_TRUE(Listes.ConstruireListeDeRessource(C::impTout, T::trimpDefaut, GL::GL_Cours).empty());
    EXPECT_TRUE(Listes.ConstruireListeDeRessource(C::impTout, T::trimpDefaut, GL::GL_Parents).empty());
    EXPECT_TRUE(Listes.ConstruireListeRelationDeRessource(C::impTout, GL::GL_Eleve).empty());
    EXPECT_TRUE(M.Demandes.empty());
}

// Booking requests come straight from the selection or from DemandesReservation, without a row
// table.
TEST_F(ListeImpEssai, DemandesDeReservation)
{
    M.Selections[GL::GL_DemandeReservation] = {9, 4, 9};
    M.Extraites = {3, 8};
    M.NonExtraites = {5};
    // The selection 9, 4, 9 comes back sorted and without its duplicate.
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impSelection), (VN{4, 9}));
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impExtraction), (VN{3, 8}));
    // The extracted requests come first, then the others; the joined list isn't sorted again, so 5
    // stays after 8.
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impTout), (VN{3, 8, 5}));
    EXPECT_TRUE(M.Demandes.empty());
}

} // namespace orv
