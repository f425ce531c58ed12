// The public-holiday service over a small timetable base: additions joining the holidays they
// touch, removal of days, and the clipping to the school year, as one table of cases over May.

#include "services/calendrier/ImplServiceJourFerie.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/services/ServicesBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/matieres/JourFerie.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace orv {
namespace {

using Jours = std::pair<int, int>; // first and last day of May 2027

// Day numbers alone describe a case, both ends included: {1, 3} is a holiday of three days.
TDateTime Mai(int AJour)
{
    return EncodeDate(2027, 5, AJour);
}

class ServiceJourFerie : public ::testing::Test
{
protected:
    // The service is created with the list and then fetched back from it by interface, so the
    // tests need no pointer to the concrete object.
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceJourFerie>(&Liste, nullptr, F.Base);
        Service = DonnerServiceJourFerie(&Liste);
    }
    // Detaches the transaction object from the base before the members holding them are destroyed.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // The holidays by start, with their numbers.
    std::vector<std::pair<uint32_t, Jours>> Feries()
    {
        std::vector<std::pair<uint32_t, Jours>> r;
        TXiJourFerie* t = B.XiJourFerie();
        // Walking the start-date index gives the order of the calendar whatever the order of
        // creation, which the expected lists rely on.
        for (uint32_t n : t->FIndexParDateDebut->NumerosArticles()) {
            const TypeJourFerie f = t->Get(n);
            // Turns dates back into days of May: a start on the 3rd is 2 days after the 1st, and
            // adding 1 gives 3.
            r.push_back({n, {int(f.DateDebut.Valeur() - Mai(1).Valeur()) + 1, int(f.DateFin.Valeur() - Mai(1).Valeur()) + 1}});
        }
        return r;
    }

    // Must stay ahead of B, which is bound to its base, and is destroyed after the service and the
    // list.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceJourFerie> Service;
};

TEST_F(ServiceJourFerie, PlagesDisjointes)
{
    enum class Op { Ajouter, SupprimerPeriode, SupprimerHorsDates };
    struct Cas
    {
        const char* Nom;
        // The rank in this list is what Garde refers to, so reordering it means changing Garde
        // too.
        std::vector<Jours> Avant;
        Op Operation;
        Jours Periode;
        // Must be written in order of start date, since it is compared rank by rank with Feries,
        // and Garde needs as many entries as this list.
        std::vector<Jours> Apres;
        std::vector<int> Garde; // for each holiday after: the one before whose number it keeps (-1: not asked)
    };
    // In the case that removes 3-10, 1-4 shrinks to 1-2, 6-7 disappears and 9-12 shrinks to 11-12,
    // so the survivors keep the numbers of ranks 0 and 2. In the first case clipped to 10-20, 1-5
    // and 27-30 lie outside and go, 8-12 becomes 10-12 and 15-25 becomes 15-20, hence ranks 1 and
    // 2.
    const Cas cas[] = {
        {"le 4 touche 1-3 et 5-8: un seul conge", {{1, 3}, {5, 8}}, Op::Ajouter, {4, 4}, {{1, 8}}, {-1}},
        {"le 4 touche 1-3, la plage elargie toucherait 6-8 qui reste a part", {{1, 3}, {6, 8}}, Op::Ajouter, {4, 4},
         {{1, 4}, {6, 8}}, {-1, 1}},
        {"un jour libre garde 10 a part de 1-8", {{1, 8}}, Op::Ajouter, {10, 10}, {{1, 8}, {10, 10}}, {0, -1}},
        {"retirer le 5 de 1-8: 1-4 garde son numero, 6-8 est neuf", {{1, 8}}, Op::SupprimerPeriode, {5, 5},
         {{1, 4}, {6, 8}}, {0, -1}},
        {"retirer 3-10 coupe les bords et supprime l'interieur", {{1, 4}, {6, 7}, {9, 12}}, Op::SupprimerPeriode,
         {3, 10}, {{1, 2}, {11, 12}}, {0, 2}},
        {"hors dates 10-20: supprimes dehors, coupes aux deux bords", {{1, 5}, {8, 12}, {15, 25}, {27, 30}},
         Op::SupprimerHorsDates, {10, 20}, {{10, 12}, {15, 20}}, {1, 2}},
        {"hors dates: un conge qui commence le dernier jour s'y arrete", {{20, 22}}, Op::SupprimerHorsDates, {10, 20},
         {{20, 20}}, {0}},
        {"hors dates: un conge qui deborde des deux cotes est ramene a l'annee", {{1, 31}}, Op::SupprimerHorsDates,
         {10, 20}, {{10, 20}}, {0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one base, so what the preceding case left is removed before the next
        // starting holidays are written.
        for (uint32_t n : B.XiJourFerie()->NumerosArticles())
            B.XiJourFerie()->DetruireCS(n);
        // Filled in the order of Avant, which lets Garde find the number a holiday had before the
        // operation.
        std::vector<uint32_t> avant;
        for (const Jours& j : c.Avant)
            avant.push_back(F.Ferie(Mai(j.first), Mai(j.second)));
        uint32_t cree = 0;
        switch (c.Operation) {
        case Op::Ajouter:
            Service->Ajouter(Mai(c.Periode.first), Mai(c.Periode.second), cree);
            break;
        case Op::SupprimerPeriode:
            Service->SupprimerPeriode(Mai(c.Periode.first), Mai(c.Periode.second));
            break;
        case Op::SupprimerHorsDates:
            Service->SupprimerHorsDates(Mai(c.Periode.first), Mai(c.Periode.second));
            break;
        }
        const auto apres = Feries();
        // Stops the test on a different count, because the loop below indexes the expected lists
        // with the ranks of the actual one.
        ASSERT_EQ(apres.size(), c.Apres.size());
        for (size_t i = 0; i < apres.size(); ++i) {
            EXPECT_EQ(apres[i].second, c.Apres[i]) << i;
            if (c.Garde[i] >= 0) {
                EXPECT_EQ(apres[i].first, avant[size_t(c.Garde[i])]) << i;
            }
        }
        // The number answered must be that of the joined holiday and not of one that was absorbed
        // and deleted.
        if (c.Operation == Op::Ajouter) {
            EXPECT_TRUE(B.XiJourFerie()->Existe(cree));
        }
    }
}

TEST_F(ServiceJourFerie, SupprimerUnConge)
{
    const uint32_t n = F.Ferie(Mai(1), Mai(3));
    Service->Supprimer(n);
    EXPECT_FALSE(B.XiJourFerie()->Existe(n));
    try {
        // The second deletion has to raise; the failure line after it is reached only if it does
        // not.
        Service->Supprimer(n);
        ADD_FAILURE() << "deleted twice";
    } catch (Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Article inexistant"));
    }
}

// The service works on its own base whichever base is current; once its base is gone (or when it
// has none) a service still held refuses as a wrong context instead of reading it.
TEST_F(ServiceJourFerie, LeServiceSertSaBaseEtRefuseUneBaseDisparue)
{
    // A witness in the current base: it must come through unchanged while the other base is
    // edited, and after the refused calls.
    const uint32_t courant = F.Ferie(Mai(1), Mai(3));
    // Declared outside the block, like the service pointer, so that both outlive the second base.
    TListeProxiesServicesInvocables listeSeconde;
    IPtr<IServiceJourFerie> garde;
    {
        // This base lives until the end of the block, which is what leaves the held service
        // without its base.
        test::TBaseEssaiSeconde seconde(F);
        TBaseXiOV& s = *seconde.Base;
        const IPtr<test::TBaseTransEssai> transactions = CreerPartage<test::TBaseTransEssai>(&s);
        TSetupBaseXi::SetBaseTrans(&s, IPtr<IBaseTrans>(transactions.get()));
        (void)CreerPartage<TServiceJourFerie>(&listeSeconde, nullptr, &s);
        garde = DonnerServiceJourFerie(&listeSeconde);
        uint32_t cree = 0;
        garde->Ajouter(Mai(10), Mai(12), cree);
        EXPECT_TRUE(s.XiJourFerie()->Existe(cree)) << "written into the second base";
        // Splits 10-12 around the 11th, so the one holiday becomes two, again in the service's own
        // base.
        garde->SupprimerPeriode(Mai(11), Mai(11));
        EXPECT_EQ(s.XiJourFerie()->NombreArticles(), 2u) << "10 and 12 left of 10-12";
        // Done while the second base still exists, as the block is about to destroy it.
        TSetupBaseXi::SetBaseTrans(&s, nullptr);
    }
    EXPECT_EQ(Feries(), (std::vector<std::pair<uint32_t, Jours>>{{courant, {1, 3}}})) << "the current base untouched";

    TListeProxiesServicesInvocables listeSansBase;
    (void)CreerPartage<TServiceJourFerie>(&listeSansBase, nullptr, nullptr);
    const IPtr<IServiceJourFerie> sansBase = DonnerServiceJourFerie(&listeSansBase);
    // Taken from the result class itself, so the comparison follows its wording.
    const QString contexte = TResultatBaseContexteIncorrect().GetStrMessage();
    // The raw pointers do not own the services; garde and sansBase keep them alive through the
    // loop.
    const struct
    {
        const char* Nom;
        IServiceJourFerie* Service;
    } services[] = {{"base libérée", garde.get()}, {"sans base d'emploi du temps", sansBase.get()}};
    for (const auto& k : services) {
        SCOPED_TRACE(k.Nom);
        ASSERT_NE(k.Service, nullptr);
        const std::function<void()> operations[] = {
            [&] {
                uint32_t n = 0;
                k.Service->Ajouter(Mai(20), Mai(21), n);
            },
            [&] { k.Service->SupprimerPeriode(Mai(1), Mai(2)); },
            [&] { k.Service->SupprimerHorsDates(Mai(1), Mai(2)); },
        };
        for (const auto& operation : operations) {
            // Stays empty if the operation raises nothing, and the comparison with the expected
            // message then fails.
            QString refus;
            try {
                operation();
            } catch (const Exception& e) {
                refus = e.Message();
            }
            EXPECT_EQ(refus, contexte);
        }
    }
    // The refused calls wrote nothing into the base that is still current.
    EXPECT_EQ(Feries().size(), 1u);
}

} // namespace
} // namespace orv
