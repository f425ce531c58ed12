// A change of a course's family membership records the course again during a user operation, so
// that the course carries the change; memberships of other kinds leave the courses alone.

#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "storage/testing/BaseReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The courses' persistence, noting the courses recorded again.
class TPersistanceCoursAppartenance : public TPersistanceBidonPourIdentsAuto
{
public:
    using TPersistanceBidonPourIdentsAuto::TPersistanceBidonPourIdentsAuto;

    // Keeps the number, then hands the change on to the inherited method, so the table under test
    // still gets its normal behaviour.
    void Modifier(uint32_t ANumero, void* AContenu) override
    {
        Modifies.push_back(ANumero);
        TPersistanceBidonPourIdentsAuto::Modifier(ANumero, AContenu);
    }

    // Keeps the order and the repeats: the final check counts two entries for the same course,
    // which a set would merge into one.
    std::vector<uint32_t> Modifies;
};

} // namespace

TEST(AppartenancesCours, UnChangementDAppartenanceDUnCoursLeNotifie)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    TBaseXiReferentielEssai& x = *b.BaseXi;
    TypeMatiere m;
    x.Matieres->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Latin");
    TypePonderation p;
    x.DonnerTable<TXiPonderation>()->InitialiserArticle(p);
    p.Valeur = 36000;
    TypeTypologieCours t;
    x.Types->InitialiserArticle(t);
    t.Nom = QStringLiteral("Cours");
    TypeCours c;
    x.Cours->InitialiserArticle(c);
    // The subject, the weighting and the type are created first, because the course stores the
    // numbers that their creation returns.
    c.NumeroMatiere = x.Matieres->CreerCS(m);
    c.NumeroPonderation = c.NumeroPonderationT2 = x.DonnerTable<TXiPonderation>()->CreerCS(p);
    c.NumeroTypologie = x.Types->CreerCS(t);
    const uint32_t cours = x.Cours->CreerCS(c);
    const uint32_t famille = b.Famille(QStringLiteral("Options"), TypeGenresFamilles{TypeGenreFamilles::GF_Cours});
    TypeSousFamille sf;
    x.SousFamilles->InitialiserArticle(sf);
    sf.Nom = QStringLiteral("Latin");
    sf.NumeroFamille = famille;
    const uint32_t sousFamille = x.SousFamilles->CreerCS(sf);
    // Creates a membership in the family and sub-family above; only the genre and the element's
    // number vary between calls.
    const auto appartenance = [&](TypeGenreFamilles AGenre, uint32_t AElement) {
        TypeRelationFamille r;
        x.Appartenances->InitialiserArticle(r);
        r.GenreFamille = AGenre;
        r.NumeroElement = AElement;
        r.NumeroFamille = famille;
        r.NumeroSousFamille = sousFamille;
        return x.Appartenances->CreerCS(r);
    };
    const uint32_t duCours = appartenance(TypeGenreFamilles::GF_Cours, cours);
    // Uses the course's own number as the number of a subject. Only the genre tells this
    // membership from the previous one, so code that ignored the genre would record the course
    // once more.
    const uint32_t dUneMatiere = appartenance(TypeGenreFamilles::GF_Matieres, cours);

    // Installed after the course has been created, so the list holds nothing from the preparation
    // of the base.
    auto espion = CreerPartage<TPersistanceCoursAppartenance>(x.Cours);
    x.Cours->SetPersistance(espion);
    TNetXi* stockee = b.NetXi(QStringLiteral("RELATIONFAMILLE"));
    ASSERT_TRUE(stockee);

    // Outside a user operation nothing is recorded.
    stockee->FaireApresNetModificationArticle(TypeNetCommande::C, duCours);
    EXPECT_TRUE(espion->Modifies.empty());

    // Filled in when the operation opens and handed back when it closes, so both calls must share
    // this variable.
    bool primaire = false;
    x.Cours->NotifierDebutOperation(TypeOperationUtilisateur::TO_CoursIndispoSaisie, TypeGenreModifiant::dmUtilisateur,
                                    0, primaire);
    // Before a deletion (the membership still readable) and after a creation.
    stockee->FaireAvantNetModificationArticle(TypeNetCommande::S, duCours, nullptr);
    stockee->FaireApresNetModificationArticle(TypeNetCommande::C, duCours);
    stockee->FaireApresNetModificationArticle(TypeNetCommande::M, dUneMatiere);
    x.Cours->NotifierFinOperation(TypeOperationUtilisateur::TO_CoursIndispoSaisie, primaire);
    // One entry comes from the deletion of the course's membership and one from its creation. The
    // change on the subject's membership adds none, although it carries the same element number.
    EXPECT_EQ(espion->Modifies, (std::vector<uint32_t>{cours, cours}));
}
