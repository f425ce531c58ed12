/*
 * Checks the team builds, the teacher search and the two small conversions against a source held
 * in memory. The build tests declare resources and courses in the fake source, run a build on the
 * fixture's TEquipePedagogique, then read the rows in display order or count the extracted ones.
 * Resources and courses draw their numbers from one counter, so creation order fixes the numbers
 * that sorted results are compared with.
 */
#include "rules/selection/EquipePedagogique.h"

#include "data/xi/IndexXi.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using R = TypeGenreRessource;

// Courses with their resources and weeks, as the team builds read them.
class TSourceEquipeEssai : public ISourceEquipePedagogique
{
public:
    struct Cours
    {
        uint32_t Matiere = 0;
        uint32_t Duree = 60;
        TSemainesEquipe Semaines = SemainesAnnee;
        bool Pere = false;
        std::vector<TypeRelationEquipe> Relations;
    };

    // Numbers start at 101 and rise with each call. A mother of 0 means none, and Meres gets an
    // entry for every resource because PartiesDeGenre scans that map.
    uint32_t Ressource(R AGenre, uint32_t AMere = 0)
    {
        Genres[++Dernier] = AGenre;
        Meres[Dernier] = AMere;
        return Dernier;
    }
    uint32_t AjouterCours(uint32_t AMatiere, uint32_t ADuree, std::vector<uint32_t> ARessources,
                          TSemainesEquipe ASemaines = SemainesAnnee)
    {
        const uint32_t c = ++Dernier;
        Cours& x = CoursParNumero[c];
        x.Matiere = AMatiere;
        x.Duree = ADuree;
        x.Semaines = ASemaines;
        // Each relation covers the whole year, so the course's own weeks are what limits it in
        // these tests.
        for (uint32_t r : ARessources)
            x.Relations.push_back({c, r, SemainesAnnee});
        return c;
    }

    // Uses count because operator[] would insert the number asked about, and a vanished resource
    // would exist from the next call on.
    bool RessourceExiste(uint32_t A) override { return Genres.count(A) != 0; }
    TypeGenreRessource GenreRessource(uint32_t A) override { return Genres[A]; }
    std::vector<TypeRelationEquipe> RelationsDeRessource(uint32_t A) override
    {
        std::vector<TypeRelationEquipe> r;
        for (auto& [c, x] : CoursParNumero)
            for (const TypeRelationEquipe& rel : x.Relations)
                if (rel.Ressource == A)
                    r.push_back(rel);
        return r;
    }
    std::vector<TypeRelationEquipe> RelationsProfesseursDuCours(uint32_t A) override
    {
        std::vector<TypeRelationEquipe> r;
        for (const TypeRelationEquipe& rel : CoursParNumero[A].Relations)
            if (Genres[rel.Ressource] == R::Professeur)
                r.push_back(rel);
        return r;
    }
    bool CoursEstPere(uint32_t A) override { return CoursParNumero[A].Pere; }
    TSemainesEquipe SemainesDuCours(uint32_t A) override { return CoursParNumero[A].Semaines; }
    uint32_t MatiereDuCours(uint32_t A) override { return CoursParNumero[A].Matiere; }
    uint32_t DureePlaceeSurSemaines(uint32_t A, TSemainesEquipe S) override
    {
        // Duree is the length in one week, multiplied by the number of weeks set: 60 minutes over
        // weeks 3 and 4 gives 120.
        return CoursParNumero[A].Duree * uint32_t(__builtin_popcountll(S));
    }
    uint32_t Mere(uint32_t A) override { return Meres[A]; }
    std::vector<uint32_t> RessourcesLiees(uint32_t A) override { return Liees[A]; }
    std::vector<uint32_t> RessourcesApparentees(uint32_t A) override
    {
        // The resource comes first in its own list, as the build reads only what this list holds
        // and would otherwise miss the resource's own courses.
        std::vector<uint32_t> r{A};
        for (uint32_t l : Liees[A])
            r.push_back(l);
        return r;
    }
    std::vector<uint32_t> PartiesDeGenre(uint32_t A, TypeGenreRessource G) override
    {
        std::vector<uint32_t> r;
        for (auto& [n, m] : Meres)
            if (m == A && Genres[n] == G)
                r.push_back(n);
        return r;
    }
    // With no personal subject, level 3 rows take the subject number in its place, so subject 1
    // gives (1, 1) at level 3 and (1, 0) at level 2.
    uint32_t MatierePerso(uint32_t, uint32_t) override { return 0; }
    void ValeursTriProfesseur(uint32_t A, QString& T1, QString& T2) override
    {
        // Teachers without a given name get one from their number, padded to three digits, so 105
        // becomes "P105" and text order follows number order up to 999.
        T1 = Noms.count(A) ? Noms[A] : QStringLiteral("P%1").arg(A, 3, 10, QLatin1Char('0'));
        T2.clear();
    }
    int32_t ValeurTriMatiere(uint32_t A) override { return int32_t(A); }
    // This lets the tests pass resource numbers straight to the builders that expect relation
    // records.
    uint32_t RessourceDeRelation(uint32_t A) override { return A; } // relation n stands for resource n
    bool ClasseDeployee(uint32_t) override { return false; }

    std::map<uint32_t, R> Genres;
    std::map<uint32_t, uint32_t> Meres;
    std::map<uint32_t, std::vector<uint32_t>> Liees;
    std::map<uint32_t, QString> Noms;
    std::map<uint32_t, Cours> CoursParNumero;
    uint32_t Dernier = 100;
};

constexpr TSemainesEquipe Semaine(int32_t ANumero) { return uint64_t(1) << ANumero; }

class EquipePedagogique : public ::testing::Test
{
protected:
    std::vector<TypeAffichageIntervenant> Lignes(bool AExtraitesSeulement)
    {
        std::vector<TypeAffichageIntervenant> r;
        TTableAffIntervenant* t = Equipe.Table();
        // Avancer both moves and tells whether a row was reached, hence no increment in the loop.
        // A build must have run before, since Table() is null until then.
        for (auto it = t->IDX_AffichageIntervenantParValeurTri->FromStart(); it.Avancer();)
            if (!AExtraitesSeulement || it.FArticle->Contenu.CEstExtrait)
                r.push_back(it.FArticle->Contenu);
        return r;
    }

    // Declared before Equipe, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    TSourceEquipeEssai S;
    TEquipePedagogique Equipe{S};
};

TEST_F(EquipePedagogique, DeuxMatieresUneLigneDeProfesseur)
{
    const uint32_t classe = S.Ressource(R::Classe);
    const uint32_t prof = S.Ressource(R::Professeur);
    S.AjouterCours(1, 60, {classe, prof}, Semaine(3));
    S.AjouterCours(2, 90, {classe, prof}, Semaine(3));
    Equipe.SetNiveau(3);
    // The class is passed twice on purpose. The second occurrence is skipped; counting it would
    // give 300 minutes instead of 60 + 90 = 150.
    Equipe.ConstruireEquipeDeSelection({classe, classe}, SemainesAnnee, true);

    const std::vector<TypeAffichageIntervenant> l = Lignes(false);
    ASSERT_EQ(l.size(), 5u) << "one teacher row, two subject rows, two personal-subject rows";
    EXPECT_EQ(l[0].CNiveau, 1);
    EXPECT_EQ(l[0].CDuree, 150u) << "the sum of its two subjects, the relation listed twice counted once";
    EXPECT_EQ(FormaterDureeIntervenant(l[0]), QStringLiteral("2h30"));
    // At level 3 no row is folded, so the extracted count equals the total.
    EXPECT_EQ(Equipe.NombreIntervenantsExtraits(), 5u);
}

// The teachers follow their names as the lists sort texts: Émile with the e, before eric and Zoé.
TEST_F(EquipePedagogique, LesProfesseursSuiventLOrdreAlphabetique)
{
    const uint32_t classe = S.Ressource(R::Classe);
    const uint32_t zoe = S.Ressource(R::Professeur);
    const uint32_t emile = S.Ressource(R::Professeur);
    const uint32_t eric = S.Ressource(R::Professeur);
    S.Noms[zoe] = QStringLiteral("Zoé");
    S.Noms[emile] = QStringLiteral("Émile");
    S.Noms[eric] = QStringLiteral("eric");
    S.AjouterCours(1, 60, {classe, zoe, emile, eric}, Semaine(3));
    Equipe.SetNiveau(1);
    Equipe.ConstruireEquipeDeRelations({classe}, false, true, SemainesAnnee);

    std::vector<uint32_t> ordre;
    // Level 1 leaves one extracted row for each teacher, although the table holds three for each,
    // so every number appears once.
    for (const TypeAffichageIntervenant& l : Lignes(true))
        ordre.push_back(l.CNumeroProfesseur);
    // The numbers are 103, 104, 102, so creation order cannot pass by chance. Plain code point
    // order would fail too, giving Zoé, eric, Émile.
    EXPECT_EQ(ordre, (std::vector<uint32_t>{emile, eric, zoe}));
}

TEST_F(EquipePedagogique, NiveauxPliesEtDeplies)
{
    const uint32_t classe = S.Ressource(R::Classe);
    const uint32_t prof = S.Ressource(R::Professeur);
    S.AjouterCours(1, 60, {classe, prof}, Semaine(3));
    const struct
    {
        int32_t niveau;
        uint32_t extraites;
        bool deploye1, deploye2;
    } cas[] = {{1, 1, false, false}, {2, 2, true, false}, {3, 3, true, true}};
    // The level is set before each build because flags are fixed at row creation. The build starts
    // a new table each time, so the counts 1, 2 and 3 do not accumulate.
    for (const auto& c : cas) {
        Equipe.SetNiveau(c.niveau);
        Equipe.ConstruireEquipeDeRelations({classe}, false, true, SemainesAnnee);
        EXPECT_EQ(Equipe.NombreIntervenantsExtraits(), c.extraites) << c.niveau;
        const std::vector<TypeAffichageIntervenant> l = Lignes(false);
        for (const TypeAffichageIntervenant& x : l) {
            // A level 3 row is never expected to be unfolded, because the expansion level stops at
            // 3 and the flag needs a greater one.
            const bool attendu = x.CNiveau == 1 ? c.deploye1 : (x.CNiveau == 2 ? c.deploye2 : false);
            EXPECT_EQ(x.CEstDeploye, attendu) << c.niveau << " level " << x.CNiveau;
        }
    }
}

TEST_F(EquipePedagogique, SemainesHorsPeriode)
{
    const uint32_t classe = S.Ressource(R::Classe);
    const uint32_t prof = S.Ressource(R::Professeur);
    S.AjouterCours(1, 60, {classe, prof}, Semaine(3));
    // The course is in week 3 only, so its masks share nothing with weeks 4 and 5 and no row is
    // created, not even the teacher's.
    Equipe.ConstruireEquipeDeRelations({classe}, false, true, Semaine(4) | Semaine(5));
    EXPECT_EQ(Equipe.NombreIntervenantsExtraits(), 0u);
    EXPECT_TRUE(EnseignantsDeRessource(S, classe, false, Semaine(4), false).empty());
    // Asking for week 3 on the same data finds the teacher, which shows that the empty answers
    // come from the weeks.
    EXPECT_EQ(EnseignantsDeRessource(S, classe, false, Semaine(3), false), std::vector<uint32_t>{prof});
    EXPECT_TRUE(EnseignantsDeRessource(S, 9999, true, SemainesAnnee, false).empty()) << "a vanished resource";
}

TEST_F(EquipePedagogique, UnTDComprendLesProfesseursDeSaClasse)
{
    const uint32_t classe = S.Ressource(R::Classe);
    const uint32_t td = S.Ressource(R::TD, classe);
    const uint32_t autreTd = S.Ressource(R::TD, classe);
    S.Liees[classe] = {td, autreTd};
    const uint32_t profClasse = S.Ressource(R::Professeur);
    const uint32_t profTd = S.Ressource(R::Professeur);
    const uint32_t profAutre = S.Ressource(R::Professeur);
    S.AjouterCours(1, 60, {classe, profClasse});
    S.AjouterCours(2, 60, {td, profTd});
    S.AjouterCours(3, 60, {autreTd, profAutre});
    // The extra teacher is created as an argument, so it takes number 110 before the course takes
    // 111. It is met on this course alone, so it would show in the lists below if parent courses
    // were read.
    const uint32_t pere = S.AjouterCours(4, 60, {td, S.Ressource(R::Professeur)});
    S.CoursParNumero[pere].Pere = true;

    EXPECT_EQ(EnseignantsDeRessource(S, td, true, SemainesAnnee, false),
              (std::vector<uint32_t>{profClasse, profTd, profAutre}))
        << "the class and its linked parts; a parent course counts for nothing";
    // Without related resources only the part's own courses are read, so the teachers of the class
    // and of the other part drop out.
    EXPECT_EQ(EnseignantsDeRessource(S, td, false, SemainesAnnee, false), std::vector<uint32_t>{profTd});
    Equipe.SetNiveau(1);
    Equipe.ConstruireEquipeDeRelations({td}, true, false, SemainesAnnee);
    // At level 1 the count is one row for each teacher: the class's, the part's and the other
    // part's.
    EXPECT_EQ(Equipe.NombreIntervenantsExtraits(), 3u);
    Equipe.LibererTableEquipe();
    // With the table released the count is 0, without a null table being read.
    EXPECT_EQ(Equipe.NombreIntervenantsExtraits(), 0u);
}

TEST_F(EquipePedagogique, GenreDeGrille)
{
    // An option has no grid genre of its own and shares the one of the TD parts.
    EXPECT_EQ(GenreRessourceGrilleDeGenre(R::Option), TypeGenreRessourceGrille::RG_TD);
    EXPECT_EQ(GenreRessourceGrilleDeGenre(R::Salle), TypeGenreRessourceGrille::RG_Salle);
    EXPECT_EQ(GenreRessourceGrilleDeGenre(R::Professeur), TypeGenreRessourceGrille::RG_Professeur);
}

} // namespace
} // namespace orv
