/*
 * Runs the extraction walks on a small school base and reads the marks back from wherever each
 * kind keeps them: relation records for teachers, classes, groups and rooms, the student and
 * partition tables, and the user parameters for subjects, modules, cursus and parents. A test
 * first sets the state a walk reads (existing marks, the current list, its selection or the course
 * sheet), then makes the call and compares. The base starts with marks already set, so tests that
 * need a blank start clear the relation records first. The screens are replaced by an object whose
 * journal and weeks show what the walk asked of the display. The last suite adds T1 totals to the
 * same fixture to test the teachers' limits.
 */
#include "rules/extraction/ExtractionRessources.h"

#include "business/cumuls/CumulsFamilles.h"
#include "business/cumuls/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "platform/rtl/DateTime.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;

// Googletest builds a new fixture for each test, so marks, parameters and journal never carry over
// from one test to the next.
class ExtractionRessourcesTest : public testing::Test
{
protected:
    TXiRelationRessources* Relations() const { return F.Base->XiRelationRessources(); }
    // Finds the record linking A1 to A2 by scanning A1's records. A resource's own record is the
    // one that links it to itself, hence the many calls with the same number twice.
    uint32_t Ligne(uint32_t A1, uint32_t A2) const
    {
        for (uint32_t r : Relations()->NumerosArticlesDeRessource1Numero(A1))
            if (Relations()->Get(r).NumeroRessource2 == A2)
                return r;
        // 0 means there is no such link. Extrait hands the number to Get without testing it, so
        // tests name only pairs that exist in the base.
        return 0;
    }
    bool Extrait(uint32_t A1, uint32_t A2) const { return Relations()->Get(Ligne(A1, A2)).EstExtrait; }
    // Clears the relation records only: marks on partitions, students and the parameters' sets
    // stay as they were.
    void ToutDemarquer()
    {
        for (uint32_t n : Relations()->NumerosArticles()) {
            // The record is a local copy, so the cleared mark reaches the table only through
            // ModifierArticle.
            TypeRelationRessources r = Relations()->Get(n);
            r.EstExtrait = false;
            Relations()->ModifierArticle(n, r);
        }
    }

    // The declaration order matters: E is built on F's base and X on E's context, so F must come
    // first and X last.
    test::TBaseEssaiRelations F;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> E{*F.Base};
    TExtractionRessources X{E.Contexte};
};

TEST_F(ExtractionRessourcesTest, DemarquerUneClasseDemarqueSesPartiesEtSesPartitions)
{
    // The class is marked first so that its own record surely holds a mark for the next call to
    // remove.
    X.MarquerRessourceExtraite(F.Classe6A, true);
    X.MarquerRessourceExtraite(F.Classe6A, false);
    EXPECT_FALSE(Extrait(F.Classe6A, F.Classe6A));
    for (uint32_t p : {F.TD6AG1, F.TD6AG2, F.Latin6A})
        EXPECT_FALSE(Extrait(F.Classe6A, p));
    for (uint32_t p : F.Base->XiPartition()->NumerosArticlesDeClasseNumero(F.Classe6A))
        EXPECT_FALSE(F.Base->XiPartition()->Get(p).EstExtrait);
    // Nothing in this test marks 6B, so this mark comes from the base itself: unmarking 6A must
    // not spill over to another class.
    EXPECT_TRUE(Extrait(F.Classe6B, F.TD6BG1));

    // Marking a part marks its class, folded now: the class alone.
    X.MarquerRessourceExtraite(F.TD6AG2, true);
    EXPECT_TRUE(Extrait(F.Classe6A, F.Classe6A));
    // The part's link stays unmarked although the part was the one asked for: its mother takes the
    // mark, and with no part link of 6A marked the class counts as folded.
    EXPECT_FALSE(Extrait(F.Classe6A, F.TD6AG2));
}

TEST_F(ExtractionRessourcesTest, UneClasseReplieeEstMarqueeSeule)
{
    // With every part link unmarked the class is folded, which the first half of the test needs.
    ToutDemarquer();
    X.MarquerRessourceExtraite(F.Classe6B, true);
    EXPECT_TRUE(Extrait(F.Classe6B, F.Classe6B));
    for (uint32_t p : {F.TD6BG1, F.TD6BG2, F.Allemand6B})
        EXPECT_FALSE(Extrait(F.Classe6B, p));

    // Unfolded (one part shown), the class carries its parts and partitions.
    TypeRelationRessources r = Relations()->Get(Ligne(F.Classe6B, F.TD6BG1));
    // One marked link out of three is enough to count as unfolded. The same call as above then
    // spreads to TD6BG2 and Allemand6B as well.
    r.EstExtrait = true;
    Relations()->ModifierArticle(Ligne(F.Classe6B, F.TD6BG1), r);
    X.MarquerRessourceExtraite(F.Classe6B, true);
    for (uint32_t p : {F.TD6BG1, F.TD6BG2, F.Allemand6B})
        EXPECT_TRUE(Extrait(F.Classe6B, p));
    for (uint32_t p : F.Base->XiPartition()->NumerosArticlesDeClasseNumero(F.Classe6B))
        EXPECT_TRUE(F.Base->XiPartition()->Get(p).EstExtrait);
}

TEST_F(ExtractionRessourcesTest, UneSalleDuGroupeMarqueeParSonLienMarqueSaLigne)
{
    ToutDemarquer();
    // The current record is placed on another room, so the marking below has to work from the
    // number it receives and not from the cursor.
    F.Base->XiRelationRessources()->_Courant()->Acceder(Ligne(F.Salle101, F.Salle101));
    X.MarquerLigneRelationExtraite(Ligne(F.Labo, F.Labo2), true);
    EXPECT_TRUE(Extrait(F.Labo, F.Labo2));
    EXPECT_TRUE(Extrait(F.Labo2, F.Labo2));
    // Labo1 is another room of the same group; marking one link must leave its siblings alone.
    EXPECT_FALSE(Extrait(F.Labo1, F.Labo1));
    X.MarquerLigneRelationExtraite(Ligne(F.Labo, F.Labo2), false);
    EXPECT_FALSE(Extrait(F.Labo2, F.Labo2));
}

TEST_F(ExtractionRessourcesTest, ExtraireLaSelectionDesGroupesNeRajoutePasLesEnfants)
{
    // The group is unfolded and one member already extracted.
    ToutDemarquer();
    // Only the member's link is marked by hand; the group's own record is still unmarked and must
    // get its mark from the selection.
    TypeRelationRessources r = Relations()->Get(Ligne(F.Langues, F.TD6AG1));
    r.EstExtrait = true;
    Relations()->ModifierArticle(Ligne(F.Langues, F.TD6AG1), r);
    E.Ecrans.Liste = TypeGenreListe::GL_Groupe;
    // For resource lists the selection holds relation record numbers, not resource numbers.
    E.Ecrans.Selection = {Ligne(F.Langues, F.Langues)};
    X.ExtraireRessources(1);
    EXPECT_TRUE(Extrait(F.Langues, F.Langues));
    EXPECT_TRUE(Extrait(F.Langues, F.TD6AG1)) << "kept: shown under the selected group";
    // Unlike marking an unfolded class directly, extracting the selection does not carry the other
    // members along.
    EXPECT_FALSE(Extrait(F.Langues, F.TD6BG1));
    EXPECT_TRUE(E.Ecrans.Journal.contains(QStringLiteral("actualiser")));
}

TEST_F(ExtractionRessourcesTest, LesRessourcesPresentesLaissentLesProfesseursSansCoursPlace)
{
    // Martin teaches a placed course; a new teacher only has an unplaced one.
    const uint32_t nouveau = F.Ressource(G::Professeur, QStringLiteral("Nouveau"));
    // Creates the teacher's own record, the one the check below reads.
    F.Relier(nouveau, nouveau);
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    // The teacher is attached to the course, so he is left out because of the course's state and
    // not for want of any course.
    F.RelationCours(c, nouveau, DomainePlein);
    E.Ecrans.Liste = TypeGenreListe::GL_Professeur;
    X.ExtraireRessources(4);
    EXPECT_FALSE(Extrait(nouveau, nouveau));
    EXPECT_TRUE(Extrait(F.Martin, F.Martin));
    EXPECT_TRUE(Extrait(F.Durand, F.Durand));
}

TEST_F(ExtractionRessourcesTest, ToutExtraireEtEnleverLaSelection)
{
    ToutDemarquer();
    E.Ecrans.Liste = TypeGenreListe::GL_Professeur;
    X.ExtraireRessources(0);
    for (uint32_t p : {F.Durand, F.Martin, F.Petit})
        EXPECT_TRUE(Extrait(p, p));
    // The selection is set only now, since tag 0 works on the whole list. Tag 2 then takes Martin
    // out, and Durand keeps the mark tag 0 gave him.
    E.Ecrans.Selection = {Ligne(F.Martin, F.Martin)};
    X.ExtraireRessources(2);
    EXPECT_FALSE(Extrait(F.Martin, F.Martin));
    EXPECT_TRUE(Extrait(F.Durand, F.Durand));
}

TEST_F(ExtractionRessourcesTest, LesGroupesDeLaSelection)
{
    // 6B G1 is in the languages group; 6A G2 in none.
    X.ExtraireLesGroupesDeLaSelection({F.TD6AG2});
    EXPECT_FALSE(Extrait(F.Langues, F.Langues));
    // One matching part is enough, and a teacher in the same table does not disturb the result.
    X.ExtraireLesGroupesDeLaSelection({F.TD6BG1, F.Durand});
    EXPECT_TRUE(Extrait(F.Langues, F.Langues));
}

TEST_F(ExtractionRessourcesTest, RessourcesDuTableauEtDuJour)
{
    E.Ecrans.Liste = TypeGenreListe::GL_Professeur;
    // The table replaces the previous marks, so Durand and Martin end unmarked without a clearing
    // step.
    X.ExtraireRessourcesDuTableau({F.Petit});
    EXPECT_TRUE(Extrait(F.Petit, F.Petit));
    EXPECT_FALSE(Extrait(F.Durand, F.Durand));
    EXPECT_FALSE(Extrait(F.Martin, F.Martin));

    // Tuesday 8 September 2026 (week 2): only Martin teaches (French of 6B); the week joins
    // the displayed weeks.
    X.ExtraireLesRessourcesDuJour(EncodeDate(2026, 9, 8));
    // Only Petit was marked before this call, so the marks have really moved: Martin gains one and
    // Petit loses his.
    EXPECT_TRUE(Extrait(F.Martin, F.Martin));
    EXPECT_FALSE(Extrait(F.Durand, F.Durand));
    EXPECT_FALSE(Extrait(F.Petit, F.Petit));
    // Only the day's call adds a week; the table call before it added none, or the set would hold
    // more than 2.
    EXPECT_EQ(E.Ecrans.Semaines, std::set<uint32_t>{2});
}

TEST_F(ExtractionRessourcesTest, ElevesPresentsLeJour)
{
    const uint32_t alice = F.Eleve(QStringLiteral("Alice"));
    const uint32_t bruno = F.Eleve(QStringLiteral("Bruno"));
    // The students have no course of their own here: presence on a day comes from the courses of
    // the class they are enrolled in.
    F.Inscrire(alice, F.Classe6A);
    F.Inscrire(bruno, F.Classe6B);
    // Any value other than -1 would do: the walk must reset this rank, as checked below.
    E.Parametres.RangRessourceEleve = 4;
    // Monday 7 September: maths of 6A; 6B has nothing on Mondays.
    X.ExtraireLesElevesPresents(EncodeDate(2026, 9, 7));
    EXPECT_TRUE(F.Base->XiEleve()->Get(alice).EstExtrait);
    EXPECT_FALSE(F.Base->XiEleve()->Get(bruno).EstExtrait);
    EXPECT_EQ(E.Parametres.RangRessourceEleve, -1);
    // Tuesday: French of 6B.
    X.ExtraireLesElevesPresents(EncodeDate(2026, 9, 8));
    EXPECT_FALSE(F.Base->XiEleve()->Get(alice).EstExtrait);
    EXPECT_TRUE(F.Base->XiEleve()->Get(bruno).EstExtrait);
}

TEST_F(ExtractionRessourcesTest, RessourcesDeLaSelectionDeCours)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    // The course is given a subject so that the walk has one to collect; the subject set must then
    // hold exactly that one.
    TypeCours c = F.Base->XiCours()->Get(F.FrancaisB);
    c.NumeroMatiere = maths;
    F.Base->XiCours()->ModifierArticle(F.FrancaisB, c);
    E.Ecrans.Fiche = {F.FrancaisB};
    X.ExtraireRessourcesDeSelectionCours();
    EXPECT_TRUE(Extrait(F.Martin, F.Martin));
    EXPECT_TRUE(Extrait(F.Classe6B, F.Classe6B));
    EXPECT_TRUE(Extrait(F.Salle102, F.Salle102));
    // Durand and 6A are not in the sheet's only course, so they must end unmarked.
    EXPECT_FALSE(Extrait(F.Durand, F.Durand));
    EXPECT_FALSE(Extrait(F.Classe6A, F.Classe6A));
    EXPECT_EQ(E.Parametres.Extraits(TypeEnsembleExtraits::Matieres), std::vector<uint32_t>{maths});
    EXPECT_TRUE(E.Ecrans.Journal.contains(QStringLiteral("vider 6 listes")));
}

TEST_F(ExtractionRessourcesTest, DonneesDeFamillesToutesOuAuMoinsUne)
{
    TypeFamille famille;
    famille.Nom = QStringLiteral("Niveaux");
    const uint32_t f = F.Base->XiFamille()->CreerCS(famille);
    const auto sousFamille = [&](const char* ANom) {
        TypeSousFamille s;
        s.NumeroFamille = f;
        s.Nom = QString::fromUtf8(ANom);
        return F.Base->XiSousFamille()->CreerCS(s);
    };
    const uint32_t sciences = sousFamille("Sciences");
    const uint32_t matin = sousFamille("Matin");
    // The genre says that the element number is a teacher's. The links below give Durand both
    // sub-families, Martin only sciences and Petit only matin.
    const auto ranger = [&](uint32_t AElement, uint32_t ASousFamille) {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = TypeGenreFamilles::GF_Professeurs;
        r.NumeroFamille = f;
        r.NumeroSousFamille = ASousFamille;
        F.Base->XiRelationFamille()->CreerCS(r);
    };
    ranger(F.Durand, sciences);
    ranger(F.Durand, matin);
    ranger(F.Martin, sciences);
    ranger(F.Petit, matin);

    // False asks for all the sub-families: Durand has two of two, Martin and Petit one of two
    // each.
    X.ExtraireDonneesDeFamilles({sciences, matin}, false);
    EXPECT_TRUE(Extrait(F.Durand, F.Durand));
    EXPECT_FALSE(Extrait(F.Martin, F.Martin));
    EXPECT_FALSE(Extrait(F.Petit, F.Petit));
    EXPECT_FALSE(F.Base->XiCours()->Get(F.MathsA).EstExtrait) << "no course in those sub-families";

    // True asks for at least one, so Martin and Petit regain the marks the previous call removed.
    X.ExtraireDonneesDeFamilles({sciences, matin}, true);
    for (uint32_t p : {F.Durand, F.Martin, F.Petit})
        EXPECT_TRUE(Extrait(p, p));
}

TEST_F(ExtractionRessourcesTest, ComposantesSuiventLeurMere)
{
    // The room list stops showing the rooms of groups: every link is unmarked with the rooms'
    // own rows; showing them again marks them under a marked group only.
    E.Ecrans.Liste = TypeGenreListe::GL_Salle;
    // Composantes has not been given the room genre yet, so this call takes the case where
    // components are hidden.
    X.ActualiserExtractionComposantes(TypeGenreListe::GL_Salle);
    EXPECT_FALSE(Extrait(F.Labo, F.Labo1));
    EXPECT_FALSE(Extrait(F.Labo1, F.Labo1));
    // The group keeps its own mark, which is what lets the next call mark its rooms again.
    EXPECT_TRUE(Extrait(F.Labo, F.Labo));

    E.Parametres.Composantes = {G::Salle};
    X.ActualiserExtractionComposantes(TypeGenreListe::GL_Salle);
    EXPECT_TRUE(Extrait(F.Labo, F.Labo1));
    EXPECT_TRUE(Extrait(F.Labo1, F.Labo1));

    // Other lists are left alone.
    E.Parametres.Composantes = {};
    // The room genre is gone from Composantes, yet the rooms keep their marks because the call
    // names the teacher list.
    X.ActualiserExtractionComposantes(TypeGenreListe::GL_Professeur);
    EXPECT_TRUE(Extrait(F.Labo, F.Labo1));
}

TEST_F(ExtractionRessourcesTest, EnsemblesDesMatieresModulesCursusEtParents)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t anglais = F.Matiere(QStringLiteral("Anglais"));
    E.Ecrans.Liste = TypeGenreListe::GL_Matiere;
    X.ExtraireMatieres(0);
    EXPECT_EQ(E.Parametres.Extraits(TypeEnsembleExtraits::Matieres), F.Base->XiMatiere()->NumerosArticles());

    // For subjects the selection holds the items' own numbers, not relation record numbers as in
    // the resource lists.
    E.Ecrans.Selection = {maths};
    X.ExtraireMatieres(1);
    EXPECT_EQ(E.Parametres.Extraits(TypeEnsembleExtraits::Matieres), std::vector<uint32_t>{maths});

    // The set goes from {maths} to {maths, anglais}; taking out the selected maths then leaves
    // {anglais}.
    X.MarquerMatiereExtraite(anglais, true);
    E.Ecrans.Selection = {maths};
    X.ExtraireMatieres(2);
    EXPECT_EQ(E.Parametres.Extraits(TypeEnsembleExtraits::Matieres), std::vector<uint32_t>{anglais});
    EXPECT_TRUE(E.Ecrans.Selection.empty()) << "the list's selected rows are cleared";

    X.MarquerModuleExtrait(4, true);
    X.MarquerCursusExtrait(5, true);
    X.MarquerParentExtrait(6, true);
    // Module 4 is marked then unmarked, leaving its set empty, while cursus 5 and parent 6 stay:
    // each kind has its own set.
    X.MarquerModuleExtrait(4, false);
    EXPECT_TRUE(E.Parametres.Extraits(TypeEnsembleExtraits::Modules).empty());
    EXPECT_TRUE(E.Parametres.EstExtrait(TypeEnsembleExtraits::Cursus, 5));
    EXPECT_TRUE(E.Parametres.EstExtrait(TypeEnsembleExtraits::Parents, 6));
}

// Apprenticeship centre: Durand teaches 25 h of T1 in week 3 only (over the weekly 20 h),
// Martin 20 h in weeks 1 to 3 (within both limits), Petit 22 h in weeks 4 to 6, weighted down
// to 18 h (within the week, over the 60 h of a three-week cycle).
class DepassementT1Test : public ExtractionRessourcesTest
{
protected:
    // Runs once for the whole suite, before the first SetUp.
    static void SetUpTestSuite() { InitialiserModule_business_cumuls(); }
    void SetUp() override
    {
        TBaseXiOV& b = *F.Base;
        b.ParametresConfiguration()->FActivationCFA = true;
        TypeFamille famille;
        b.XiFamille()->InitialiserArticle(famille);
        famille.Nom = QStringLiteral("CFA");
        famille.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
        const uint32_t cfa = b.XiFamille()->CreerCS(famille);
        TypeSousFamille rubrique;
        b.XiSousFamille()->InitialiserArticle(rubrique);
        rubrique.NumeroFamille = cfa;
        rubrique.Nom = QStringLiteral("T1");
        const uint32_t t1 = b.XiSousFamille()->CreerCS(rubrique);

        // Must come before heuresT1, which fetches these totals through CumulsFamilles; TearDown
        // releases them.
        CreerCumulsFamilles(b);
        // Limits and totals use different units: limits are in hundredths of an hour (2000 is 20
        // h, 6000 is 60 h), totals in minutes. Durand's 25 h are stored as 25 * 60 = 1500 minutes,
        // to be compared with a limit of 1200 minutes.
        const auto heuresT1 = [&](uint32_t AProfesseur, std::initializer_list<uint8_t> ASemaines, int32_t AHeures,
                                int32_t AHeuresPonderees) {
            TypeRessource r = b.XiRessource()->Get(AProfesseur);
            r.QuotiteT1MaxHebdo = 2000;
            r.QuotiteT1MaxCycle = 6000;
            b.XiRessource()->ModifierCS(AProfesseur, r);
            TXiCumulFamille* cumuls = CumulsFamilles(b);
            const uint32_t n = cumuls->Obtenir(true, AProfesseur, cfa, t1);
            TypeCumulFamille c = cumuls->Get(n);
            for (uint8_t w : ASemaines) {
                c.CumulHebdomadaire.SetValeur(w, AHeures * 60);
                c.CumulHebdomadairePondere.SetValeur(w, AHeuresPonderees * 60);
            }
            cumuls->ModifierArticle(n, c);
        };
        heuresT1(F.Durand, {3}, 25, 25);
        // Exactly at both limits, 20 h a week and 3 * 20 = 60 h a cycle: reaching a limit is not
        // exceeding it.
        heuresT1(F.Martin, {1, 2, 3}, 20, 20);
        // Separates the two tests: the week compares weighted hours (18 is under 20, though 22 is
        // not), the cycle unweighted ones (3 * 22 = 66 is over 60, though 3 * 18 = 54 is not).
        heuresT1(F.Petit, {4, 5, 6}, 22, 18);
    }
    void TearDown() override { LibererCumulsFamilles(*F.Base); }
    std::vector<uint32_t> ProfesseursExtraits()
    {
        std::vector<uint32_t> r;
        // The fixed order lets the result be compared directly with the expected lists.
        for (uint32_t p : {F.Durand, F.Martin, F.Petit})
            if (Extrait(p, p))
                r.push_back(p);
        return r;
    }
};

TEST_F(DepassementT1Test, ParSemaineOuParCycle)
{
    struct Cas
    {
        bool modeCFA, parCycle;
        std::vector<uint32_t> extraits;
    };
    // Durand's 25 h exceed a week but not a cycle, Petit's 66 h the reverse. With the
    // apprenticeship mode off nobody is over, and the earlier marks are still removed.
    const Cas cas[] = {
        {true, false, {F.Durand}},
        {true, true, {F.Petit}},
        {false, false, {}},
    };
    // Read before the loop, since the class must keep whatever mark the base gave it.
    const bool classe = Extrait(F.Classe6A, F.Classe6A);
    for (const Cas& c : cas) {
        // Everyone marked first: a teacher within his limits is left out.
        for (uint32_t p : {F.Durand, F.Martin, F.Petit})
            X.MarquerRessourceExtraite(p, true);
        F.Base->ParametresConfiguration()->FActivationCFA = c.modeCFA;
        // Emptied in each round so that the equality below proves a single refresh and no other
        // display call.
        E.Ecrans.Journal.clear();
        X.ExtraireEnseignantsDepassementT1(c.parCycle);
        EXPECT_EQ(ProfesseursExtraits(), c.extraits) << c.modeCFA << c.parCycle;
        EXPECT_EQ(E.Ecrans.Journal, QStringList{QStringLiteral("actualiser")});
    }
    EXPECT_EQ(Extrait(F.Classe6A, F.Classe6A), classe) << "other lists keep their marks";
}

} // namespace
} // namespace orv
