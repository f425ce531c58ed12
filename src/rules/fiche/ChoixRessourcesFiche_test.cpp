// Applying chosen resources to a sheet's rubrics: a room standing for several rooms taken once
// per room and no more, a class displacing the sheet's group, the weeks still to take, and how
// the dialog is opened in each editing context.

#include "rules/fiche/ChoixRessourcesFiche.h"

#include "controls/testing/MessagesEssai.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <map>

using namespace orv;
using R = TypeGenreRessource;

namespace {

// A base held in memory. Except for Existe and SallesDuGroupe, the methods use at(), which throws
// on an unknown number, so a missing existence check shows up as a failed test.
class TRessourcesEssai : public IRessourcesChoixFiche
{
public:
    // The tests fill it by position: genre, rooms it stands for, room group (0 for none), linked
    // resources.
    struct Ressource
    {
        R Genre = R::Salle;
        int32_t Salles = 1;
        uint32_t Groupe = 0;
        std::vector<uint32_t> Liees;
    };
    bool Existe(uint32_t ARessource) override { return Table.count(ARessource) != 0; }
    TypeGenreRessource Genre(uint32_t ARessource) override { return Table.at(ARessource).Genre; }
    int32_t NombreSalles(uint32_t ASalle) override { return Table.at(ASalle).Salles; }
    uint32_t GroupeDeSalles(uint32_t ASalle) override { return Table.at(ASalle).Groupe; }
    // Derived from the Groupe field of each entry, so a test states the link once, on the room.
    std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, res] : Table)
            if (res.Groupe == AGroupe)
                r.push_back(n);
        return r;
    }
    std::vector<uint32_t> RessourcesLiees(uint32_t ARessource) override { return Table.at(ARessource).Liees; }

    std::map<uint32_t, Ressource> Table;
};

class ChoixRessourcesFiche : public ::testing::Test
{
protected:
    // The edit state is shared by the whole program. It is reset before and after each test, so
    // that a genre set by one cannot change the result of another.
    void SetUp() override { EtatEditionFiche() = TEtatEditionFiche(); }
    void TearDown() override { EtatEditionFiche() = TEtatEditionFiche(); }

    TListeRubriques Rubriques;
    // Holds a reference to Rubriques, which must therefore be declared before it. The mode keeps
    // its default, so these tests do not run the extraction rule.
    TFicheEditee Fiche{Rubriques, test::Intervalle(1, 10)};
    TRessourcesEssai Base;
};

} // namespace

TEST_F(ChoixRessourcesFiche, SalleDeTroisSallesPriseTroisFoisPuisPlus)
{
    Base.Table[50] = {R::Salle, 3, 0, {}};
    EtatEditionFiche().GenreRessourceEdite = R::Salle;
    for (uint32_t fois = 1; fois <= 3; ++fois) {
        // On each turn 0, 1, then 2 rubrics already hold the weeks, and one more still fits in 3.
        EXPECT_TRUE(RessourceAAjouterSurSemaines(Fiche, Base, nullptr, 50)) << fois;
        RemplacerRubriqueParRessource(Fiche, Base, nullptr, 50);
        EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubSalle), fois);
    }
    // Every week is full: nothing more to take, nothing added.
    EXPECT_FALSE(RessourceAAjouterSurSemaines(Fiche, Base, nullptr, 50));
    // On the fourth time 3 + 1 exceeds 3 on each week. No week is left, and since a room is
    // edited, not a group, the call returns without inserting.
    RemplacerRubriqueParRessource(Fiche, Base, nullptr, 50);
    EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubSalle), 3u);
    // Each turn inserted a new rubric with all ten weeks; the weeks are not divided among the
    // three.
    for (TRubrique* r : Rubriques.ListeRubriquesDuGenre(TypeGenreRubrique::RubSalle))
        EXPECT_EQ(r->DomaineRubrique(), test::Intervalle(1, 10));
}

TEST_F(ChoixRessourcesFiche, SalleSimpleNeSAjouteQueSurLesSemainesManquantes)
{
    Base.Table[51] = {R::Salle, 1, 0, {}};
    EtatEditionFiche().GenreRessourceEdite = R::Salle;
    // Placed first on 1 to 4, then the processing weeks grow to 8, so that part of them is already
    // held.
    Fiche.DomaineTraitement = test::Intervalle(1, 4);
    RemplacerRubriqueParRessource(Fiche, Base, nullptr, 51);
    Fiche.DomaineTraitement = test::Intervalle(1, 8);
    EXPECT_EQ(SemainesAPrendre(Fiche, Base, 51, Fiche.DomaineTraitement), test::Intervalle(5, 8));
    RemplacerRubriqueParRessource(Fiche, Base, nullptr, 51);
    // Still one rubric: weeks 5 to 8 were joined to the existing one, which now covers 1 to 8.
    ASSERT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubSalle), 1u);
    EXPECT_EQ(Rubriques.ListeRubriquesDuGenre(TypeGenreRubrique::RubSalle).front()->DomaineRubrique(), test::Intervalle(1, 8));
    EXPECT_FALSE(RessourceAAjouterSurSemaines(Fiche, Base, nullptr, 51));
}

TEST_F(ChoixRessourcesFiche, UneClasseRemplaceLeRegroupementDeLaFiche)
{
    Base.Table[10] = {R::Classe, 1, 0, {}};
    Base.Table[11] = {R::Classe, 1, 0, {}};
    // Class 10 is its component; class 11 is deliberately outside it.
    Base.Table[20] = {R::Groupe, 1, 0, {10}};
    EtatEditionFiche().GenreRessourceEdite = R::Groupe;
    // The sheet has no class, part or option yet, so no foreign public stands in the way and the
    // group gets its own rubric before its component.
    RemplacerRubriqueParRessource(Fiche, Base, nullptr, 20);
    ASSERT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubGroupe), 1u);
    EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubClasse), 1u); // its component

    EtatEditionFiche().GenreRessourceEdite = R::Classe;
    RemplacerRubriqueParRessource(Fiche, Base, nullptr, 11);
    // The group is gone although it does not contain class 11: adding a class clears the existing
    // groups, not just those it belongs to.
    EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubGroupe), 0u);
    EXPECT_NE(Rubriques.ChercherRubrique(TypeGenreRubrique::RubClasse, 11), nullptr);
}

TEST_F(ChoixRessourcesFiche, RemplacerUneRubriqueSurSesSemaines)
{
    Base.Table[51] = {R::Salle, 1, 0, {}};
    Base.Table[52] = {R::Salle, 1, 0, {}};
    EtatEditionFiche().GenreRessourceEdite = R::Salle;
    Fiche.DomaineTraitement = test::Intervalle(1, 4);
    RemplacerRubriqueParRessource(Fiche, Base, nullptr, 51);
    Fiche.DomaineTraitement = test::Intervalle(1, 10);
    // The processing weeks are 1 to 10 but the old rubric has 1 to 4, so the newcomer is offered
    // their intersection, 1 to 4.
    RemplacerRubriqueParRessource(Fiche, Base, Rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, 51), 52);
    EXPECT_EQ(Rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, 51), nullptr);
    const TRubrique* r = Rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, 52);
    // The pointer is read just below, so the test must stop here if nothing was found.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->DomaineRubrique(), test::Intervalle(1, 4));
}

TEST_F(ChoixRessourcesFiche, LignesChoisiesPartitionsOccurrencesEtGroupeVide)
{
    Base.Table[50] = {R::Salle, 3, 0, {}};
    Base.Table[51] = {R::Salle, 1, 0, {}};
    Base.Table[30] = {R::TD, 1, 0, {}};
    Base.Table[31] = {R::TD, 1, 0, {}};
    Base.Table[20] = {R::Groupe, 1, 0, {}};
    // An ordinary row, neither title nor partition; the count defaults to one occurrence.
    auto ligne = [](uint32_t n, int32_t fois = 1) {
        TypeSelection l;
        l.NumeroPointeur = n;
        l.NbOccurence = fois;
        return l;
    };
    // Answers the same two parts whatever the partition, so the number 7 used below needs no entry
    // in the base.
    const auto parties = [](uint32_t) { return std::vector<uint32_t>{30, 31}; };

    // A room asked twice, another room once.
    EtatEditionFiche().GenreRessourceEdite = R::Salle;
    EXPECT_TRUE(AppliquerLignesChoisies(Fiche, Base, {ligne(50, 2), ligne(51)}, nullptr, parties));
    // Two rubrics for room 50 and one for room 51.
    EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubSalle), 3u);

    // A rubric replaced: the first row only.
    EXPECT_TRUE(AppliquerLignesChoisies(Fiche, Base, {ligne(50), ligne(51)},
                                        Rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, 51), parties));
    // Still three: 51 goes and 50 takes its third and last place, 2 + 1 <= 3. The second row,
    // which would have brought 51 back, is not applied, as the next check shows.
    EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubSalle), 3u);
    EXPECT_EQ(Rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, 51), nullptr);

    // A partition row brings its parts.
    EtatEditionFiche().GenreRessourceEdite = R::TD;
    TypeSelection partition = ligne(7);
    partition.EstPartition = true;
    EXPECT_TRUE(AppliquerLignesChoisies(Fiche, Base, {partition}, nullptr, parties));
    EXPECT_EQ(Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubTD), 2u);

    // Groups without components are refused once, with the reason, and no box opens here;
    // a group that has components, chosen with them, is still added.
    Base.Table[21] = {R::Groupe, 1, 0, {}};
    Base.Table[22] = {R::Groupe, 1, 0, {30, 31}};
    test::TEnregistreurMessages messages;
    EtatEditionFiche().GenreRessourceEdite = R::Groupe;
    // The valid group stands between two empty ones, so the refusal must neither stop the rows
    // that follow nor undo what was applied. Parts 30 and 31 are already on the sheet and both are
    // components of 22, which lets the group have its rubric.
    const TStatut refus = AppliquerLignesChoisies(Fiche, Base, {ligne(20), ligne(22), ligne(21)}, nullptr, parties);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), Txt_(u"SupConstLe_regroupement_ne_contient_pas_de_compo7"));
    // The reason travels in the status alone; showing it is left to the caller.
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Rubriques.ChercherRubrique(TypeGenreRubrique::RubGroupe, 20), nullptr);
    EXPECT_EQ(Rubriques.ChercherRubrique(TypeGenreRubrique::RubGroupe, 21), nullptr);
    EXPECT_NE(Rubriques.ChercherRubrique(TypeGenreRubrique::RubGroupe, 22), nullptr);
}

TEST(OuvertureSelectionFiche, SelonLeContexte)
{
    // The columns are the three arguments, then the three expected answers. The first two cases
    // ask for several resources in extraction and still expect no partitions; the creation case
    // for a class shows the same request granted. The group case expects no fixed line, unlike
    // class and teacher outside extraction.
    const struct
    {
        int32_t mode;
        R genre;
        bool plusieurs;
        bool aucun, partitions;
        uint32_t fixes;
    } cas[] = {
        {ModeFicheExtraction, R::Salle, true, true, false, 1},
        {ModeFicheExtraction, R::Classe, true, true, false, 0},
        {ModeFicheCreation, R::Classe, true, false, true, 1},
        {ModeFicheCreation, R::Groupe, false, false, false, 0},
        {ModeFicheCoursExistants, R::Professeur, false, false, false, 1},
    };
    for (const auto& c : cas) {
        const TOuvertureSelectionFiche o = OuvertureSelectionFiche(c.mode, c.genre, c.plusieurs);
        // Mode and genre are printed with a failure, since the checks share one loop and the line
        // alone would not tell which case broke.
        EXPECT_EQ(o.AvecAucun, c.aucun) << c.mode << ' ' << int(c.genre);
        EXPECT_EQ(o.AvecPartition, c.partitions) << c.mode << ' ' << int(c.genre);
        EXPECT_EQ(o.LignesFixes, c.fixes) << c.mode << ' ' << int(c.genre);
    }
}
