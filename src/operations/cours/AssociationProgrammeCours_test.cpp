/*
 * Checks the association of a service with a programme, its report and the count of placed
 * lessons. A fake programme service stands in the base's proxies and writes each call to a
 * journal, while the fake dialogues collect the texts shown; the tests compare both with what they
 * expect. The fake changes nothing in the base, so an association made by one call is not found by
 * the next.
 */
#include "operations/cours/AssociationProgrammeCours.h"

#include "business/programmes/ServicesProgrammes.h"
#include "business/services/ServiceCours.h"
#include "domain/cursus/Programme.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The programme service: notes the associations and dissociations it receives.
class TServiceProgrammeAssociationEssai : public TObjetInterfacable, public virtual IServiceProgramme
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceProgramme)
    void Creer(uint32_t, const QString&, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierDeploiement(uint32_t, bool) override {}
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override { return {}; }
    void AssocierUnService(uint32_t AProgramme, const std::vector<uint32_t>& APublic, const std::vector<uint32_t>& AProfs,
                           uint32_t AMatiere) override
    {
        // Throws before the journal line is written, so a refused call leaves no trace there. The
        // text "refus" is what the refusal message must end with.
        if (Lever)
            throw std::runtime_error("refus");
        // Only the sizes of the two lists are noted, not which classes or teachers they hold.
        Journal << QStringLiteral("Associer(%1,%2,%3,%4)").arg(AProgramme).arg(APublic.size()).arg(AProfs.size()).arg(AMatiere);
    }
    void EnleverLeServiceAssocie(uint32_t) override {}
    void EnleverLeServiceAssocieI(uint32_t AIdent) override { Journal << QStringLiteral("Enlever(%1)").arg(AIdent); }

    QStringList Journal;
    bool Lever = false;
};

class AssociationProgrammeEssai : public ::testing::Test
{
protected:
    AssociationProgrammeEssai()
    {
        // The fake must be registered and attached to the base before a test runs, since the code
        // under test finds the service through that base.
        M.Services.Enregistrer<IServiceProgramme>(FService.get());
        M.Services.Attacher(M.Base.Base);
        // Each key is loaded as its own text, so the expected messages below are keys, independent
        // of the French wording.
        EXPECT_TRUE(test::ChargerClesCommeTextes(
            M.Traductions, {"SupAffCoursPublicVide", "SupAffCoursAssociationTotale_SSS",
                            "SupAffCoursAssociationPartielle_DDSSS"}));
        TypeProgramme p;
        M.Base.Base->XiProgramme()->InitialiserArticle(p);
        // The code under test takes the teacher from the programme, so the programme has to belong
        // to Durand.
        p.NoRessource = M.Base.Durand;
        p.Nom = QStringLiteral("Algèbre");
        FProgramme = M.Base.Base->XiProgramme()->CreerCS(p);
        FMatiere = M.Base.Matiere(QStringLiteral("Maths"));
    }

    void Contenu(int32_t ASeances)
    {
        TypeProgrammeContenu c;
        M.Base.Base->XiProgrammeContenu()->InitialiserArticle(c);
        c.NoProgramme = FProgramme;
        // The counter gives each chapter its own name: two calls make "Chapitre 1" and "Chapitre
        // 2".
        c.Nom = QStringLiteral("Chapitre %1").arg(++FContenus);
        c.NbSeance = ASeances;
        (void)M.Base.Base->XiProgrammeContenu()->CreerCS(c);
    }

    test::TMondeOperationsCoursEssai M;
    // A reference into M, which must therefore stay declared before it.
    test::TOperationsCoursEssai& O = M.Ops;
    IPtr<TServiceProgrammeAssociationEssai> FService = CreerPartage<TServiceProgrammeAssociationEssai>();
    uint32_t FProgramme = 0, FMatiere = 0;
    int FContenus = 0;
};

TEST_F(AssociationProgrammeEssai, UnPublicVideEstRefuse)
{
    EXPECT_FALSE(AssocierService(O.Contexte, FMatiere, {}, {M.Base.Durand}, FProgramme));
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursPublicVide")});
    // An empty journal shows the refusal came before any call to the service.
    EXPECT_TRUE(FService->Journal.isEmpty());
}

TEST_F(AssociationProgrammeEssai, LAssociationEtSonBilan)
{
    EXPECT_TRUE(AssocierService(O.Contexte, FMatiere, {M.Base.Classe6A}, {M.Base.Durand}, FProgramme));
    // One class and one teacher, hence the two 1s between the programme and the subject.
    EXPECT_EQ(FService->Journal, QStringList{QStringLiteral("Associer(%1,1,1,%2)").arg(FProgramme).arg(FMatiere)});
    // No lesson planned, none given: complete.
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAssociationTotale_SSS")});

    // Three lessons planned, none given: partial, "3 of 3" missing.
    O.Dialogues.Textes.clear();
    Contenu(1);
    Contenu(2);
    // Called directly, so the report is tested without a second association; the planned lessons
    // are 1 + 2 = 3.
    AfficherBilanAssociation(O.Contexte, FMatiere, {M.Base.Classe6A}, FProgramme);
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAssociationPartielle_DDSSS")});

    // A refusal of the service is no association, and is told once with its reason.
    O.Dialogues.Textes.clear();
    FService->Lever = true;
    EXPECT_FALSE(AssocierService(O.Contexte, FMatiere, {M.Base.Classe6B}, {M.Base.Durand}, FProgramme));
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:") + MsgServiceNonAssocie() + QStringLiteral("\r\nrefus")});
}

TEST_F(AssociationProgrammeEssai, LesSeancesPoseesDuPublicExact)
{
    // MathsA: Durand with 6A (and a room) the whole year, placed.
    TypeCours c = M.Base.Base->XiCours()->Get(M.Base.MathsA);
    // Lessons are searched by subject, so the course is moved to the subject of this test before
    // counting.
    c.NumeroMatiere = FMatiere;
    M.Base.Base->XiCours()->ModifierArticle(M.Base.MathsA, c);
    const uint32_t semaines = c.DomaineCours.NombreSemaines();
    // Without this, a course with no week would make the first count below pass as 0 equal to 0.
    ASSERT_GT(semaines, 0u);
    EXPECT_EQ(NombreSeancesPoseesPourPublic(*M.Base.Base, FMatiere, M.Base.Durand, {M.Base.Classe6A}), semaines);
    // The course has 6A only, so asking for 6A and 6B finds no week: part of a public is no match.
    EXPECT_EQ(NombreSeancesPoseesPourPublic(*M.Base.Base, FMatiere, M.Base.Durand, {M.Base.Classe6A, M.Base.Classe6B}), 0u);
    // The classes match but Martin is not among the course's resources, so the count stays 0.
    EXPECT_EQ(NombreSeancesPoseesPourPublic(*M.Base.Base, FMatiere, M.Base.Martin, {M.Base.Classe6A}), 0u);
}

} // namespace
} // namespace orv
