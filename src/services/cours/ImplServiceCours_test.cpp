// The course service's frame over a small timetable base with journalled transactions: the
// array shape under its three options (counts, failures, cancellations, the out array with its
// destinations and without the courses deleted on the way), a refused element whose change is
// rolled back, and the single registration of the course service.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/SuiviOperationsCours.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;

class TSuiviEssai : public TObjetInterfacable, public virtual ISuiviOperationsCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISuiviOperationsCours)
    void SignalerOperationCours(TypeOperationUtilisateur AOperation, bool ASucces, uint32_t ANumeroCours) override
    {
        EXPECT_TRUE(ASucces);
        EXPECT_EQ(AOperation, TypeOperationUtilisateur::TO_CoursDuree);
        Signales.push_back(ANumeroCours);
    }
    std::vector<uint32_t> Signales;
};

// What the worker does with an element.
enum class Issue
{
    Succes,       // sets the duration to 2
    Refus,        // sets the duration, then refuses: the change is rolled back
    Droits,       // the right is missing
    RienAFaire,   // nothing to do: a cancellation without error
    DetruitPremier, // sets the duration and deletes the first course of the array
    Inexistant,   // the element is a number no course has
};

class ServiceCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Suivi = CreerPartage<TSuiviEssai>();
        Service = CreerPartage<TServiceCours>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>{},
                                              IPtr<ISuiviOperationsCours>(Suivi.get()));
    }
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    uint32_t Cours()
    {
        return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, test::TBaseEssaiVide::Semaines(1, 52));
    }

    // The array shape over ANumeros, each element doing what AIssues says at its position.
    IPtr<IResultat> Executer(const TTableauNumeros& ANumeros, const std::vector<Issue>& AIssues,
                             TTableauNumeros& ADest, O AOption)
    {
        TXiCours* cours = B.XiCours();
        size_t i = 0;
        const uint32_t premier = ANumeros.empty() ? 0 : ANumeros.front();
        return ExecuterTableauCours(
            *Service, TypeOperationUtilisateur::TO_CoursDuree, cours, cours, ANumeros, &ADest,
            TypeGenreOperationTableau::Modification, AOption, [&](uint32_t n) {
                const Issue issue = AIssues[i++];
                ExecuterOperationCours(*Service, TypeOperationUtilisateur::TO_CoursDuree, n, Suivi.get(), [&] {
                    if (issue == Issue::Droits)
                        DeclencherDroitsInsuffisants();
                    if (issue == Issue::RienAFaire)
                        IPtr<IResultat>(CreerPartage<TResultatBaseAnnulationTraitementSansErreur>())->DeclencherException();
                    Service->VerifierModifiable(cours, n);
                    TypeCours c = cours->Get(n);
                    c.Duree = 2;
                    cours->ModifierCS(n, c);
                    if (issue == Issue::Refus)
                        IPtr<IResultat>(CreerPartage<TResultatBaseModificationElementImpossible>())->DeclencherException();
                    if (issue == Issue::DetruitPremier)
                        cours->DetruireCS(premier);
                });
                return n;
            });
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TSuiviEssai> Suivi;
    IPtr<TServiceCours> Service;
};

constexpr uint32_t Aucun = 999999; // no course has it

TEST_F(ServiceCours, OperationTableauSelonLOption)
{
    // Positions refer to the array's elements; Inexistant stands for the unknown number.
    struct Cas
    {
        const char* Nom;
        std::vector<Issue> Issues;
        int32_t Succes;
        std::vector<size_t> Echecs;
        std::vector<size_t> Annulations;
        std::vector<size_t> Destinations;
        QString MessageFils; // the first child's message, empty for none
    };
    const std::vector<Cas> cas = {
        {"vide", {}, 0, {}, {}, {}, {}},
        {"le second refuse", {Issue::Succes, Issue::Refus, Issue::Succes}, 2, {1}, {}, {0, 1, 2}, QStringLiteral("Modification impossible")},
        {"droits manquants", {Issue::Succes, Issue::Droits}, 1, {1}, {1}, {0, 1}, QStringLiteral("Droits insuffisants")},
        {"rien a faire", {Issue::RienAFaire, Issue::Succes}, 1, {}, {0}, {0, 1},
         QStringLiteral("Erreur sur traitement comptabilisée dans les Succes")},
        {"destination detruite ensuite", {Issue::Succes, Issue::DetruitPremier}, 2, {}, {}, {1}, {}},
        {"numero inconnu", {Issue::Succes, Issue::Inexistant}, 1, {1}, {}, {0}, QStringLiteral("Article inexistant")},
    };
    for (const O option : {O::OOT_AnnulerSiErreur, O::OOT_ContinuerSiErreur, O::OOT_ContinuerSiErreurRetourSucces}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + " option " + std::to_string(int(option)));
            TTableauNumeros numeros;
            for (Issue issue : c.Issues)
                numeros.push_back(issue == Issue::Inexistant ? Aucun : Cours());
            const auto numerosDe = [&](const std::vector<size_t>& APositions) {
                std::vector<uint32_t> r;
                for (size_t p : APositions)
                    r.push_back(numeros[p]);
                return r;
            };
            TTableauNumeros dest{12345};
            Suivi->Signales.clear();
            IPtr<IResultat> r;
            bool leve = false;
            try {
                r = Executer(numeros, c.Issues, dest, option);
            } catch (EResultat& e) {
                leve = true;
                r = e.GetResultat();
            }
            const bool erreur = !c.Echecs.empty();
            EXPECT_EQ(leve, erreur && option == O::OOT_AnnulerSiErreur);
            if (leve) {
                // Stopped at the first failure: nothing after it ran, the out array stays empty.
                EXPECT_TRUE(dest.empty());
                ASSERT_TRUE(r);
                EXPECT_EQ(IPtr<IResultatOperationTableau>(Supports<IResultatOperationTableau>(r))->Echecs(),
                          numerosDe({c.Echecs.front()}));
                continue;
            }
            EXPECT_EQ(dest, numerosDe(c.Destinations));
            const bool collecteurAttendu = option == O::OOT_ContinuerSiErreurRetourSucces || erreur || !c.Annulations.empty();
            ASSERT_EQ(bool(r), collecteurAttendu);
            if (!r)
                continue;
            const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->NombreSucces(), c.Succes);
            EXPECT_EQ(t->Echecs(), numerosDe(c.Echecs));
            EXPECT_EQ(t->Annulations(), numerosDe(c.Annulations));
            EXPECT_EQ(r->GetEstUneErreur(), erreur);
            if (erreur) {
                EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"));
            }
            if (c.MessageFils.isEmpty()) {
                EXPECT_EQ(r->NombreFils(), 0);
            } else {
                ASSERT_GE(r->NombreFils(), 1);
                EXPECT_EQ(r->Fils().front()->GetStrMessage(), c.MessageFils);
            }
        }
    }
}

TEST_F(ServiceCours, UnElementRefuseEstDefaitLesAutresRestent)
{
    const TTableauNumeros numeros = {Cours(), Cours(), Cours()};
    TTableauNumeros dest;
    (void)Executer(numeros, {Issue::Succes, Issue::Refus, Issue::Succes}, dest, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(B.XiCours()->Get(numeros[0]).Duree, 2u);
    EXPECT_EQ(B.XiCours()->Get(numeros[1]).Duree, 1u);
    EXPECT_EQ(B.XiCours()->Get(numeros[2]).Duree, 2u);
    // Only the operations that went through are told to the tracking extension.
    EXPECT_EQ(Suivi->Signales, (std::vector<uint32_t>{numeros[0], numeros[2]}));

    // Under OOT_AnnulerSiErreur the element done before the failure stays done.
    const TTableauNumeros autres = {Cours(), Cours(), Cours()};
    EXPECT_THROW((void)Executer(autres, {Issue::Succes, Issue::Refus, Issue::Succes}, dest, O::OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_EQ(B.XiCours()->Get(autres[0]).Duree, 2u);
    EXPECT_EQ(B.XiCours()->Get(autres[1]).Duree, 1u);
    EXPECT_EQ(B.XiCours()->Get(autres[2]).Duree, 1u);
}

TEST_F(ServiceCours, UnSecondServiceGardeLePremierEnregistrement)
{
    const IPtr<IServiceCours> premier = DonnerServiceCours(&Liste);
    ASSERT_TRUE(premier);
    {
        const IPtr<TServiceCours> second = CreerPartage<TServiceCours>(&Liste, nullptr, F.Base);
        EXPECT_EQ(DonnerServiceCours(&Liste).get(), premier.get());
    }
    EXPECT_EQ(DonnerServiceCours(&Liste).get(), premier.get());
}

} // namespace
} // namespace orv
