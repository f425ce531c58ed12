// The operations the course and resource services share, over a small timetable base with
// journalled transactions: the cursor helpers create and write the window's record and swallow
// a refusal, deleting a course relation takes its booking-request links (and only its), and the
// compactability of a family is the union of the differences to its first course, stored on
// every course of the family.

#include "services/base/ServiceDonnee.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The using-declarations bring the base's operations into the public section so that the tests can
// call them directly. Nothing is overridden, so what runs is the service's own code.
class TServiceDonneeEssai : public TServiceDonnee
{
public:
    using TServiceDonnee::TServiceDonnee;
    using TServiceDonnee::CreerCoursDepuisCurseur;
    using TServiceDonnee::CreerDisponibiliteCoursDepuisCurseur;
    using TServiceDonnee::CreerDisponibiliteRessource;
    using TServiceDonnee::MettreAJourCompactabilite;
    using TServiceDonnee::ModifierCoursCourant;
    using TServiceDonnee::ModifierDisponibiliteCoursCourante;
    using TServiceDonnee::ModifierRelationCoursCourante;
    using TServiceDonnee::SupprimerRelationCours;
};

// Google Test builds a new fixture for each test, so every test starts on its own base and no
// record carries over. F must stay declared before B, since B is bound to the base that F holds.
class ServiceDonnee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The journalled transactions are attached to the base before the service is built over
        // it, so that no operation of a test runs without them.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Service = CreerPartage<TServiceDonneeEssai>(&Liste, nullptr, F.Base);
    }
    // Runs before the members are destroyed, so the base is detached from its transaction object
    // while both still exist.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // A course still to be placed, over weeks 1 to 52. The default duration of 1 is a value the
    // tests rely on when they check that a course was left alone.
    uint32_t Cours(TypeParenteCours AParente, uint32_t ADuree = 1)
    {
        return F.Cours(AParente, TypeEtatCours::APoser, 0, ADuree, test::TBaseEssaiVide::Semaines(1, 52));
    }
    // Reads the stored record, not the cursor's window. The first octet is enough, since the bits
    // expected by the tests are 1 and 2.
    uint8_t Compactabilite(uint32_t ACours) const { return B.XiCours()->Get(ACours).Compactabilite.Octets[0]; }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceDonneeEssai> Service;
};

TEST_F(ServiceDonnee, CreerCoursDepuisCurseurPositionneSurLeNouveauOuRendZero)
{
    TXiCours* cours = B.XiCours();
    const uint32_t existant = Cours(TypeParenteCours::CoursSimple);
    // Acceder puts the cursor on the record, and the assignment that follows changes the window
    // alone. The stored course keeps its duration of 1 until something writes the window.
    cours->_Courant()->Acceder(existant);
    cours->_Courant()->Contenu.Duree = 3;
    const uint32_t n = Service->CreerCoursDepuisCurseur();
    ASSERT_NE(n, 0u);
    EXPECT_NE(n, existant);
    // The cursor must have left the course it was on, so that a caller can go on editing the new
    // one through the window.
    EXPECT_EQ(cours->_Courant()->Numero(), n);
    EXPECT_EQ(cours->Get(n).Duree, 3u);
    // The window's edit went into the new course, not into the one it was read from.
    EXPECT_EQ(cours->Get(existant).Duree, 1u);

    cours->_Courant()->Contenu.NumeroMatiere = 999999; // no such subject: refused
    // Counted just before the refused call: the answer 0 and the absence of a half-created record
    // are checked separately.
    const uint32_t avant = cours->NombreArticles();
    EXPECT_EQ(Service->CreerCoursDepuisCurseur(), 0u);
    EXPECT_EQ(cours->NombreArticles(), avant);
}

TEST_F(ServiceDonnee, ModifierCourantEcritLaFenetreEtIgnoreUnRefus)
{
    TXiCours* cours = B.XiCours();
    const uint32_t c = Cours(TypeParenteCours::CoursSimple);
    cours->_Courant()->Acceder(c);
    cours->_Courant()->Contenu.Duree = 4;
    Service->ModifierCoursCourant();
    EXPECT_EQ(cours->Get(c).Duree, 4u);

    // The valid duration 5 travels with an unknown subject. The stored duration staying at 4 shows
    // that the record is refused as a whole, not field by field.
    cours->_Courant()->Contenu.Duree = 5;
    cours->_Courant()->Contenu.NumeroMatiere = 999999;
    EXPECT_NO_THROW(Service->ModifierCoursCourant());
    EXPECT_EQ(cours->Get(c).Duree, 4u);

    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t relation = F.RelationCours(c, prof, test::TBaseEssaiVide::Semaines(1, 10));
    // Relations have a cursor of their own, so this step does not depend on where the course
    // cursor was left with its refused edit.
    B.XiRelationCours()->_Courant()->Acceder(relation);
    B.XiRelationCours()->_Courant()->Contenu.DomaineRelation = test::TBaseEssaiVide::Semaines(3, 4);
    Service->ModifierRelationCoursCourante();
    EXPECT_EQ(B.XiRelationCours()->Get(relation).DomaineRelation, test::TBaseEssaiVide::Semaines(3, 4));
}

TEST_F(ServiceDonnee, DisponibilitesCreeesEtModifiees)
{
    const uint32_t c = Cours(TypeParenteCours::CoursSimple);
    TXiDisponibiliteCours* dispos = B.XiDisponibiliteCours();
    // The window is filled from scratch, with no Acceder before it: creation needs only the
    // content, not an existing record under the cursor.
    dispos->_Courant()->Contenu = TypeDisponibiliteCours{};
    dispos->_Courant()->Contenu.NumeroCours = c;
    dispos->_Courant()->Contenu.PlaceFin = 7;
    const uint32_t d = Service->CreerDisponibiliteCoursDepuisCurseur();
    ASSERT_NE(d, 0u);
    EXPECT_EQ(dispos->_Courant()->Numero(), d);
    // There is no Acceder here either. The modification reaches d only because the creation left
    // the cursor on it, which is the order a caller depends on.
    dispos->_Courant()->Contenu.PlaceFin = 9;
    Service->ModifierDisponibiliteCoursCourante();
    EXPECT_EQ(dispos->Get(d).PlaceFin, 9u);

    TypeDisponibiliteRessource r;
    r.NumeroRessource = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    r.PlaceFin = 3;
    // This creation takes its record as an argument instead of reading the window, yet it too must
    // leave the cursor on the new record.
    const uint32_t dr = Service->CreerDisponibiliteRessource(r);
    ASSERT_NE(dr, 0u);
    EXPECT_EQ(B.XiDisponibiliteRessource()->_Courant()->Numero(), dr);
    EXPECT_EQ(B.XiDisponibiliteRessource()->Get(dr).NumeroRessource, r.NumeroRessource);
}

TEST_F(ServiceDonnee, SupprimerRelationCoursEmporteSesLiensDeDemandesSeulement)
{
    const uint32_t c = Cours(TypeParenteCours::CoursSimple);
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
    const uint32_t visee = F.RelationCours(c, salle, test::TBaseEssaiVide::Semaines(1, 52));
    // A second relation of the same course, with a link from the same request. A deletion that
    // selected links by course or by request instead of by relation would take this one too.
    const uint32_t autre = F.RelationCours(c, prof, test::TBaseEssaiVide::Semaines(1, 52));
    TXiRelationDemandeReservationRelationCours* liens = B.XiRelationDemandeReservationRelationCours();
    TypeDemandeReservation d;
    B.XiDemandeReservation()->InitialiserArticle(d);
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    d.NumeroDemandeur = prof;
    const uint32_t demande = B.XiDemandeReservation()->CreerCS(d);
    // Links the one request to the given relation and returns the number of the link created.
    const auto lier = [&](uint32_t ARelation) {
        TypeRelationDemandeReservationRelationCours l{0, demande, ARelation};
        return liens->CreerCS(l);
    };
    // The same request is linked twice to the target, so a deletion that stopped at the first link
    // found would leave one behind.
    ASSERT_NE(lier(visee), 0u);
    ASSERT_NE(lier(visee), 0u);
    const uint32_t lienAutre = lier(autre);

    Service->SupprimerRelationCours(visee);

    EXPECT_FALSE(B.XiRelationCours()->Existe(visee));
    EXPECT_TRUE(B.XiRelationCours()->Existe(autre));
    EXPECT_TRUE(liens->NumerosArticlesDeRelationCoursNumero(visee).empty());
    EXPECT_EQ(liens->NumerosArticlesDeRelationCoursNumero(autre), std::vector<uint32_t>{lienAutre});
    // Whatever transaction the deletion opened must be closed by the time it returns.
    EXPECT_FALSE(TSetupBaseXi::TransactionBaseActive(&B));
}

// The family: a parent and two children; one child differs from the parent (or not) as the case
// says. Element 1 of the differences is "properties", element 2 "structure".
TEST_F(ServiceDonnee, CompactabiliteDUneFamille)
{
    struct Cas
    {
        const char* Nom;
        uint32_t DureeFils2;
        TypeProtectionAcces ProtectionFils2;
        uint8_t Attendu;
    };
    // Bit n stands for element n of the differences. A change of protection sets bit 1 alone,
    // giving 2; a change of duration sets bits 1 and 2, giving 2 + 4 = 6; identical courses give
    // 0.
    const Cas cas[] = {
        {"identiques", 1, TypeProtectionAcces::AccesLibre, 0},
        {"protection", 1, TypeProtectionAcces::AccesProtege, 1u << 1},
        {"duree", 2, TypeProtectionAcces::AccesLibre, (1u << 1) | (1u << 2)},
    };
    // Each case adds a new family to the same base, so the families of the earlier cases are still
    // there and must not weigh on the result.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t pere = Cours(TypeParenteCours::CoursPere);
        const uint32_t fils1 = Cours(TypeParenteCours::CoursFils);
        const uint32_t fils2 = Cours(TypeParenteCours::CoursFils, k.DureeFils2);
        F.Parente(pere, fils1);
        F.Parente(pere, fils2);
        // Read after the parent links are made, because ModifierCS writes the whole record back
        // and an older copy could undo what they changed.
        TypeCours f2 = B.XiCours()->Get(fils2);
        f2.Protection = k.ProtectionFils2;
        // 7 sets bits 0, 1 and 2, which matches none of the expected 0, 2 and 6. A value merged
        // into the old one instead of replacing it would therefore show.
        f2.Compactabilite.Octets[0] = 7; // stale: rewritten
        B.XiCours()->ModifierCS(fils2, f2);
        // The cursor is parked on a course outside the family. Finding it there at the end shows
        // that going through the family does not disturb the caller's position.
        const uint32_t simple = Cours(TypeParenteCours::CoursSimple);
        B.XiCours()->_Courant()->Acceder(simple);

        // Asked on a child: the whole family is compared and stamped.
        Service->MettreAJourCompactabilite(fils1);

        // The parent and the child without any difference carry the same value as the child that
        // differs: the result belongs to the family, not to one course.
        EXPECT_EQ(Compactabilite(pere), k.Attendu);
        EXPECT_EQ(Compactabilite(fils1), k.Attendu);
        EXPECT_EQ(Compactabilite(fils2), k.Attendu);
        EXPECT_EQ(B.XiCours()->_Courant()->Numero(), simple);
    }
}

TEST_F(ServiceDonnee, CompactabiliteDUnCoursSimpleInchangee)
{
    const uint32_t simple = Cours(TypeParenteCours::CoursSimple);
    TypeCours c = B.XiCours()->Get(simple);
    // A course alone has nothing to differ from, so a recomputation would give 0. Finding the 2
    // again shows that the stored value was left as it was.
    c.Compactabilite.Octets[0] = 2;
    B.XiCours()->ModifierCS(simple, c);
    Service->MettreAJourCompactabilite(simple);
    EXPECT_EQ(Compactabilite(simple), 2);
}

} // namespace
} // namespace orv
