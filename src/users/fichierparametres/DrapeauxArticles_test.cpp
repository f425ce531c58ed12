/*
 * Checks the article flags through a whole settings file written to memory and read back into the
 * same base. Each test sets flags, writes, then changes them and adds a course, so that the values
 * found after reading can only come from the file or from the rule for absent articles. One test
 * plugs in a recording suite and compares the order of its calls and the state it saw; the other
 * reads without a suite and looks only at the stored courses.
 */
#include "users/fichierparametres/DrapeauxArticles.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/SuiteDrapeauxArticles.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace orv {

namespace {

// Records each call with what the base holds at that moment; its steps store the course
// themselves, as the extraction rules do.
class TSuiteDrapeauxEssai : public ISuiteDrapeauxArticles
{
public:
    // Keeps a reference, not a copy: the test base must outlive the suite.
    explicit TSuiteDrapeauxEssai(const test::TBaseEssaiRelations& ABase) : F(ABase) {}

    void DeployerRelations(TParametresUtilisateur& AParametres) override
    {
        TBaseXiOV& b = AParametres.Base();
        Journal << QStringLiteral("deployer");
        // RelationSuivie must hold a real relation number before the file is read. These three
        // values are snapshots, compared after the read to tell which passes had already run.
        RelationLueAuDeploiement = b.XiRelationRessources()->Get(RelationSuivie).EstExtrait;
        PartitionAuDeploiement = b.XiPartition()->Get(F.PartitionGroupes6A).EstExtrait;
        CoursAuDeploiement = b.XiCours()->Get(F.MathsA).EstExtrait;
    }
    void MarquerCoursExtrait(TParametresUtilisateur& AParametres, uint32_t ANumeroCours, bool AExtrait) override
    {
        // The flag is logged as 0 or 1, so extracting course 12 gives "marquer 12 1".
        Journal << QStringLiteral("marquer %1 %2").arg(ANumeroCours).arg(int(AExtrait));
        TypeCours c = AParametres.Base().XiCours()->Get(ANumeroCours);
        c.EstExtrait = AExtrait;
        AParametres.Base().XiCours()->ModifierArticle(ANumeroCours, c);
    }
    void MettreAJourDansDomaineCours(TParametresUtilisateur& AParametres, uint32_t ANumeroCours) override
    {
        Journal << QStringLiteral("periode %1").arg(ANumeroCours);
        TypeCours c = AParametres.Base().XiCours()->Get(ANumeroCours);
        // Clearing this field leaves a trace on the stored record. It survives only if the
        // families are then set on a fresh read of the course, not on an older copy.
        c.DansDomaine = false;
        AParametres.Base().XiCours()->ModifierArticle(ANumeroCours, c);
    }

    const test::TBaseEssaiRelations& F;
    uint32_t RelationSuivie = 0;
    QStringList Journal;
    // The three starting values are the opposite of what the test expects, so a DeployerRelations
    // that is not called fails the checks instead of passing them.
    bool RelationLueAuDeploiement = true;
    bool PartitionAuDeploiement = true;
    bool CoursAuDeploiement = false;
};

class DrapeauxArticlesTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    // The relation is looked up by kind and number of both resources; the kinds are taken from the
    // resource table, so callers give only the two numbers, in the relation's order.
    uint32_t Relation(uint32_t A1, uint32_t A2)
    {
        return b().XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
            b().XiRessource()->GenreRessourceNumero(A1), A1, b().XiRessource()->GenreRessourceNumero(A2), A2);
    }
    void MarquerRelation(uint32_t ANumero, bool AValeur)
    {
        TypeRelationRessources r = b().XiRelationRessources()->Get(ANumero);
        r.EstExtrait = AValeur;
        b().XiRelationRessources()->ModifierArticle(ANumero, r);
    }
    void MarquerCours(uint32_t ANumero, bool AExtrait, uint8_t AFamilles)
    {
        TypeCours c = b().XiCours()->Get(ANumero);
        c.EstExtrait = AExtrait;
        c.Familles.Octets[0] = AFamilles;
        b().XiCours()->ModifierArticle(ANumero, c);
    }
    // Writes the complete settings file in the program's own version, not just the flags, and
    // returns its bytes so that the base can be changed before the read.
    QByteArray Ecrire()
    {
        test::FluxBinaire flux;
        EcrireFichierParametres({*P, *V, Sections}, flux.F, VersionEcritureParametres);
        return flux.Octets();
    }
    void Lire(const QByteArray& AOctets)
    {
        // The result is dropped on purpose: the tests judge the read by what the base holds
        // afterwards.
        test::FluxBinaire flux(AOctets);
        (void)LireFichierParametres({*P, *V, Sections}, flux.F);
    }

    // The base is declared first because the settings and visibilities are built on it; members
    // are destroyed in reverse order, so it also outlives them and the suite held by the sections.
    test::TBaseEssaiRelations Base;
    test::TEnvironnementUtilisateursEssai Env;
    TSectionsParametresUtilisateur Sections;
    Possede<TParametresUtilisateur> P = FairePossede<TParametresUtilisateur>(*Base.Base);
    Possede<TVisibilites> V = FairePossede<TVisibilites>(*Base.Base, [] { return false; });
};

// The rules' steps come once each, in their place: the unfolding between the relations' flags
// and the partitions', then course by course the family (not for a child) and the period, and
// last the courses the file does not name.
TEST_F(DrapeauxArticlesTest, LaSuiteVientApresLesDrapeauxDansLOrdre)
{
    auto suite = std::make_shared<TSuiteDrapeauxEssai>(Base);
    suite->RelationSuivie = Relation(Base.Classe6A, Base.TD6AG1);
    MarquerRelation(suite->RelationSuivie, false);
    // The file will hold false and 0x05 for this course; the base is then set to true and 0, so
    // both values must come back from the file.
    MarquerCours(Base.MathsA, false, 0x05);
    const QByteArray octets = Ecrire();

    MarquerRelation(suite->RelationSuivie, true);
    MarquerCours(Base.MathsA, true, 0);
    // A partition state the partition pass must change, to see when it runs.
    TypePartition partition = b().XiPartition()->Get(Base.PartitionGroupes6A);
    partition.EstExtrait = false;
    partition.EstDeployee = false;
    b().XiPartition()->ModifierArticle(Base.PartitionGroupes6A, partition);
    // Created after the write, so the file cannot name it. Its false and 0x03 are the reverse of
    // the true and 0 an absent course must receive.
    const uint32_t nouveau = Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2,
                                        test::TBaseEssaiVide::Semaines(1, 52));
    MarquerCours(nouveau, false, 0x03);
    // The suite is set only now, so the journal starts with the read.
    Sections.DefinirSuiteDrapeaux(suite);
    Lire(octets);

    QStringList attendu{QStringLiteral("deployer")};
    for (uint32_t n : b().XiCours()->NumerosArticles()) {
        // The new course is left out of the number-order walk and added at the end, since absent
        // courses are handled after all the named ones.
        if (n == nouveau)
            continue;
        const TypeCours c = b().XiCours()->Get(n);
        // The expected flag is 0 for MathsA alone, the one course written as not extracted. A
        // child gets no "marquer" line but still gets its "periode" line.
        if (c.ParenteCours != TypeParenteCours::CoursFils)
            attendu << QStringLiteral("marquer %1 %2").arg(n).arg(int(n != Base.MathsA));
        attendu << QStringLiteral("periode %1").arg(n);
    }
    // There is no "marquer" line here: an absent course has its flag stored directly.
    attendu << QStringLiteral("periode %1").arg(nouveau);
    EXPECT_EQ(suite->Journal, attendu);

    EXPECT_FALSE(suite->RelationLueAuDeploiement);  // the relations' flags came first
    EXPECT_FALSE(suite->PartitionAuDeploiement);    // the partitions' after
    EXPECT_TRUE(b().XiPartition()->Get(Base.PartitionGroupes6A).EstExtrait);
    // MathsA still showed the true set after the write, although the file says false: the course
    // list had not been applied yet.
    EXPECT_TRUE(suite->CoursAuDeploiement);         // and the courses' later still
    // The families are stored on the record the steps left: their period mark stays.
    const TypeCours maths = b().XiCours()->Get(Base.MathsA);
    EXPECT_FALSE(maths.EstExtrait);
    EXPECT_EQ(maths.Familles.Octets[0], 0x05);
    EXPECT_FALSE(maths.DansDomaine);
    const TypeCours absent = b().XiCours()->Get(nouveau);
    EXPECT_TRUE(absent.EstExtrait);
    EXPECT_EQ(absent.Familles.Octets[0], 0);
    EXPECT_FALSE(absent.DansDomaine);
}

// Without the rules the flags are stored as read: a parent's flag leaves its children as
// they are, an absent course comes out extracted without families.
TEST_F(DrapeauxArticlesTest, SansSuiteLesDrapeauxSontStockesTelsQuels)
{
    MarquerCours(Base.EPSPere, false, 0x01);
    // The child is extracted while its parent is not. The writer still stores false for it, so the
    // file and the base disagree on this course.
    MarquerCours(Base.EPSFils1, true, 0);
    const QByteArray octets = Ecrire();
    // Only the parent is changed before the read; the child keeps true, to show whether the read
    // touches it.
    MarquerCours(Base.EPSPere, true, 0);
    const uint32_t nouveau = Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2,
                                        test::TBaseEssaiVide::Semaines(1, 52));
    MarquerCours(nouveau, false, 0x03);
    Lire(octets);
    EXPECT_FALSE(b().XiCours()->Get(Base.EPSPere).EstExtrait);
    EXPECT_EQ(b().XiCours()->Get(Base.EPSPere).Familles.Octets[0], 0x01);
    // Neither the parent's false nor the false in the child's own entry has reached the child.
    EXPECT_TRUE(b().XiCours()->Get(Base.EPSFils1).EstExtrait);
    EXPECT_TRUE(b().XiCours()->Get(nouveau).EstExtrait);
    EXPECT_EQ(b().XiCours()->Get(nouveau).Familles.Octets[0], 0);
}

} // namespace

} // namespace orv
