// The teacher-status service over a small timetable base with the teacher service beside it:
// the weeks a status applies to, and the deletion of a status handing its teachers over.

#include "services/ressources/ServiceStatutProfesseurOV.h"

#include "business/services/ServicesRessources.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace essai_statuts {

// Stands in for the connected user's rights and answers with the complete mask, so the right
// checks made by the services pass and a refusal seen in these tests comes from the data instead.
class TDroitsStatutsEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class ServiceStatutProfesseur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transaction object is attached to the base before any service is created or any row
        // written. TearDown detaches it again with a null pointer.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Annuel");
        c.EstParDefaut = true;
        B.XiCalendrier()->CreerCS(c);
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsStatutsEssai>()));
        // The student and cursus services are test doubles registered in the same list as the real
        // ones, so a service that looks up these neighbours there finds an implementation.
        test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<test::TServiceElevesRetraitEssai>(F.Base));
        test::EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<test::TServiceRessourceCursusEssai>());
        Statuts = DonnerServiceStatutProfesseur(&Liste);
        Profs = DonnerServiceProfesseur(&Liste);
    }
    void TearDown() override
    {
        // The fixture lets go of its own service references first, then empties the list that
        // keeps the services alive, and detaches the transactions from the base last.
        Statuts = {};
        Profs = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    // Coefficient (AQuotite - AT1) / AT1 with no T3 nor lump sum.
    uint32_t Statut(const QString& ANom, int32_t AQuotite, int32_t AT1)
    {
        // With 150 and 100 the coefficient is (150 - 100) / 100 = 0.5. The 0 passed before n is
        // what keeps the formula down to these two values.
        uint32_t n = 0;
        Statuts->Creer(ANom, AQuotite, AT1, 0, n);
        return n;
    }
    uint32_t Prof(const QString& ANom, uint32_t AStatut)
    {
        // The teacher is created first because the status is set by number: Creer writes n, then
        // ModifierStatut links that row to AStatut.
        uint32_t n = 0;
        Profs->Creer(ANom, ANom, QString(), 0, n);
        Profs->ModifierStatut(n, AStatut, false);
        return n;
    }
    TypeStatutProfesseur S(uint32_t n) const { return B.XiStatutProfesseur()->Get(n); }
    uint32_t StatutDe(uint32_t AProf) const { return B.XiRessource()->Get(AProf).NumeroStatut; }

    // F must stay declared before B: members are initialised in declaration order and B is bound
    // to the base that F owns.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceStatutProfesseur> Statuts;
    IPtr<IServiceProfesseur> Profs;
};

TEST_F(ServiceStatutProfesseur, SemainesDApplication)
{
    const uint32_t s = Statut(QStringLiteral("Certifie"), 150, 100);
    Statuts->ModifierDomaineApplication(s, Semaines(20, 30));
    // An empty set of weeks is no way to clear a status: the call raises nothing and weeks 20 to
    // 30 remain.
    Statuts->ModifierDomaineApplication(s, TypeDomaine());
    EXPECT_EQ(S(s).DomaineApplication, Semaines(20, 30));

    // One call adds weeks 1 to 10 and removes weeks 5 and 6. The returned pointer is null when no
    // element of the array failed, hence EXPECT_FALSE for success.
    EXPECT_FALSE(Statuts->ModifierDomaineApplicationTableau({s}, Semaines(1, 10), Semaines(5, 6),
                                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    // Starting from 20-30, adding 1-10 gives 1-10 and 20-30, and removing 5-6 leaves 1-4, 7-10 and
    // 20-30. The weeks already there are kept, not replaced.
    TypeDomaine attendu = Semaines(1, 4);
    attendu.AjouterIntervalle(7, 10);
    attendu.AjouterIntervalle(20, 30);
    EXPECT_EQ(S(s).DomaineApplication, attendu);
    // Weeks that would all go leave the status as it was.
    Statuts->ModifierDomaineApplicationTableau({s}, TypeDomaine(), TypeDomaine(TypeDomaine::Masque),
                                               TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_EQ(S(s).DomaineApplication, attendu);
}

TEST_F(ServiceStatutProfesseur, UnStatutSupprimeConfieSesProfesseursAuPlusProcheDeLaReference)
{
    // Distances to 0.4887 are 0.0113 for this status, 0.0887 for the 0.4 one and 0.5113 for the
    // 1.0 one, so the order of preference is clear cut.
    const uint32_t demi = Statut(QStringLiteral("Demi"), 150, 100);   // 0.5, the nearest 0.4887
    const uint32_t quatre = Statut(QStringLiteral("Quatre"), 140, 100); // 0.4
    const uint32_t un = Statut(QStringLiteral("Un"), 200, 100);       // 1.0
    // A contribution of 30 limited to weeks 1 to 41 gives the moved teachers a recognisable value:
    // 30 inside the range, 0 from week 42.
    Statuts->ModifierQuotiteHebdo(demi, 30);
    Statuts->ModifierDomaineApplication(demi, Semaines(1, 41));
    const uint32_t p1 = Prof(QStringLiteral("Martin"), un);
    const uint32_t p2 = Prof(QStringLiteral("Durand"), un);

    Statuts->Supprimer(un);
    EXPECT_FALSE(B.XiStatutProfesseur()->Existe(un));
    EXPECT_EQ(StatutDe(p1), demi);
    EXPECT_EQ(StatutDe(p2), demi);
    // Moved with the weekly contribution of the new status.
    const TypeQuotitesProfesseur q =
        B.XiQuotitesProfesseur()->Get(B.XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(p1));
    // Weeks 1 and 42 lie on either side of the end of the new status's range, so both its value
    // and its weeks are seen to have been applied.
    EXPECT_EQ(q.Quotites.GetValeur(1), 30);
    EXPECT_EQ(q.Quotites.GetValeur(42), 0);

    // The nearest status itself deleted: its teachers go to the nearest of the others.
    Statuts->ModifierDefaut(demi, true);
    // Only the 0.4 status is left at this point, so it receives both teachers, and the default
    // flag set just before the deletion.
    Statuts->Supprimer(demi);
    EXPECT_EQ(StatutDe(p1), quatre);
    EXPECT_EQ(StatutDe(p2), quatre);
    EXPECT_TRUE(S(quatre).Defaut); // the default passes on too

    // The last status in use cannot go: nowhere to move its teachers.
    QString refus;
    // The deletion is expected to raise; the message is kept so that it can be compared outside
    // the handler with the one of the expected result type.
    try {
        Statuts->Supprimer(quatre);
    } catch (const Exception& e) {
        refus = e.Message();
    }
    EXPECT_EQ(refus, CreerPartage<TResultatBaseSuppressionImpossible>()->GetStrMessage());
    // A refused deletion must leave no half-done work: the status still exists and the teacher
    // still points to it.
    EXPECT_TRUE(B.XiStatutProfesseur()->Existe(quatre));
    EXPECT_EQ(StatutDe(p1), quatre);
}

} // namespace essai_statuts
} // namespace orv
