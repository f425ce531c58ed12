// The students' absence service over a small timetable base: the merge of periods (joined,
// replaced, split, cut, around locked weeks) as a table of cases, a refused period change that
// leaves the absences as they were, and the setters and array forms.

#include "services/absences/ImplServiceAbsenceEleve.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/messages/SMSType.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;

// One absence of a case: its period, settlement, letters sent; for an expected absence, the
// initial absence whose number it keeps (-1: not asked) and whether it carries the letter
// SMS template of the initial absences. A new absence may take a number freed on the way, so
// only the numbers kept are asked.
struct Abs
{
    uint32_t S1, P1, S2, P2;
    bool Reglee;
    int32_t Lettres;
    // An index into the case's Avant list, not an absence number: 1 asks for the number given to
    // the second initial absence.
    int Garde = -1;
    // Only read for expected absences; the initial ones are all created with the template,
    // whatever this says.
    bool Modele = true;
};

// Gives each test a fresh base holding one student and one SMS template, with the service reached
// through its interface as a caller would reach it.
class ServiceAbsenceEleve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Attached before the service is used, since period changes run in a transaction and the
        // refusal test relies on the deletion being undone.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceAbsenceEleve>(&Liste, nullptr, F.Base);
        Service = DonnerServiceAbsenceEleve(&Liste);
        Eleve = F.Eleve(QStringLiteral("Martin"));
        // A real template, so that absences carrying its number pass the reference check when the
        // merge writes them again.
        TypeSMSType m;
        B.XiSMSType()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Convocation");
        Modele = B.XiSMSType()->CreerCS(m);
    }
    // Detached by hand because members are destroyed in reverse order: Transactions goes before F,
    // which holds the base.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // Writes straight to the table, without the service, so the initial absences are stored
    // exactly as listed, neither joined to their neighbours nor cut around locked weeks.
    uint32_t Absence(const Abs& A)
    {
        TypeAbsenceEleve a;
        B.XiAbsenceEleve()->InitialiserArticle(a);
        std::tie(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin) = std::tuple(A.S1, A.P1, A.S2, A.P2);
        a.NumeroEleve = Eleve;
        a.Reglee = A.Reglee;
        a.CompteurLettresEnvoyees = A.Lettres;
        // Every initial absence carries the template, which lets a case tell an absence derived
        // from an initial one from an entirely new one, whose template is 0.
        a.NumeroSMSTypeEleve = Modele;
        return B.XiAbsenceEleve()->CreerCS(a);
    }
    // The student's absences by end, with their numbers.
    std::vector<std::pair<uint32_t, TypeAbsenceEleve>> Absences()
    {
        std::vector<std::pair<uint32_t, TypeAbsenceEleve>> r;
        // The index gives the absences by increasing end, and the expected lists are written in
        // that order.
        for (uint32_t n : B.XiAbsenceEleve()->NumerosArticlesDEleveNumero(Eleve))
            r.push_back({n, B.XiAbsenceEleve()->Get(n)});
        return r;
    }

    // The order of these members matters: B is bound to the base held by F, so F must be declared
    // first.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceAbsenceEleve> Service;
    uint32_t Eleve = 0;
    uint32_t Modele = 0;
};

// Runs each case on the same base: store the initial absences, lock the weeks, make one change
// through the service, then compare the whole list of the student's absences.
TEST_F(ServiceAbsenceEleve, FusionDesPeriodes)
{
    struct Cas
    {
        const char* Nom;
        std::vector<Abs> Avant;
        std::vector<uint32_t> Verrouillees;
        bool Suppression;
        Abs Periode; // Reglee: the settlement asked when adding
        std::vector<Abs> Apres; // by end
    };
    // Places run from 0 to 119 in a week here, so a period ending at place 119 touches one
    // starting at place 0 of the next week. In the first case the added period ends at position 10
    // * 120 + 9 = 1209 and the absence starts at 1210: they touch without overlapping.
    const Cas cas[] = {
        {"ajout touchant une absence non reglee: une seule absence, ses modeles et compteurs",
         {{10, 10, 10, 20, false, 3}}, {}, false, {10, 0, 10, 9, false, 0},
         {{10, 0, 10, 20, false, 3}}},
        {"la meme periode reglee autrement: remplacee, compteurs gardes",
         {{10, 10, 10, 20, false, 3}}, {}, false, {10, 10, 10, 20, true, 0},
         {{10, 10, 10, 20, true, 3}}},
        {"une periode reglee au milieu d'une absence non reglee la coupe en trois",
         {{10, 0, 10, 30, false, 3}}, {}, false, {10, 10, 10, 19, true, 0},
         {{10, 0, 10, 9, false, 3, 0}, {10, 10, 10, 19, true, 0, -1, false}, {10, 20, 10, 30, false, 0}}},
        {"retirer l'interieur d'une absence: la tete garde son numero, la queue est neuve",
         {{10, 0, 10, 30, false, 3}}, {}, true, {10, 10, 10, 19, true, 0},
         {{10, 0, 10, 9, false, 3, 0}, {10, 20, 10, 30, false, 0}}},
        {"retirer une periode qui ne fait que toucher ne change rien",
         {{10, 10, 10, 20, false, 3}}, {}, true, {10, 0, 10, 9, true, 0},
         {{10, 10, 10, 20, false, 3, 0}}},
        {"une semaine verrouillee au milieu: deux absences",
         {}, {12}, false, {10, 0, 14, 119, false, 0},
         {{10, 0, 11, 119, false, 0, -1, false}, {13, 0, 14, 119, false, 0, -1, false}}},
        {"une periode toute en semaines verrouillees ne change rien",
         {{20, 0, 20, 5, false, 1}}, {20, 21}, false, {20, 0, 21, 119, true, 0},
         {{20, 0, 20, 5, false, 1, 0}}},
        {"ajout touchant une absence finie a la derniere place de la semaine d'avant: une seule absence",
         {{9, 100, 9, 119, false, 2}}, {}, false, {10, 0, 10, 5, false, 0},
         {{9, 100, 10, 5, false, 2}}},
        {"les absences finies avant la semaine de la periode et celles d'apres restent telles quelles",
         {{2, 0, 2, 5, false, 1}, {9, 0, 9, 50, false, 1}, {30, 0, 30, 5, false, 1}}, {}, false,
         {10, 0, 10, 5, false, 0},
         {{2, 0, 2, 5, false, 1, 0}, {9, 0, 9, 50, false, 1, 1}, {10, 0, 10, 5, false, 0, -1, false},
          {30, 0, 30, 5, false, 1, 2}}},
        {"une periode au debut de l'annee absorbe les absences qu'elle couvre",
         {{0, 3, 0, 4, true, 1}, {0, 8, 1, 2, false, 1}}, {}, false, {0, 0, 0, 10, false, 0},
         {{0, 0, 1, 2, false, 1}}},
        {"retirer par-dessus une semaine verrouillee n'en laisse que la partie verrouillee, comme une queue neuve",
         {{10, 0, 12, 119, false, 2}}, {11}, true, {10, 0, 12, 119, true, 0},
         {{11, 0, 11, 119, false, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one table, so what the previous one left is deleted first.
        for (uint32_t n : B.XiAbsenceEleve()->NumerosArticlesDEleveNumero(Eleve))
            B.XiAbsenceEleve()->DetruireCS(n);
        TypeDomaine verrou;
        // One bit for each week, as the merge reads it: locking week 12 sets bit 12, value 4096.
        for (uint32_t s : c.Verrouillees)
            verrou.FValeur |= uint64_t(1) << s;
        // Assigned even when the case locks nothing, which clears the locks of the previous case.
        B.ParametresTemps()->FDomaineVerrouillage = verrou;
        // Filled in the order of Avant, which is what Garde indexes.
        std::vector<uint32_t> initiales;
        for (const Abs& a : c.Avant)
            initiales.push_back(Absence(a));

        const Abs& p = c.Periode;
        // The settlement of Periode is not passed when removing; the value written in those cases
        // plays no part.
        if (c.Suppression)
            Service->SupprimerPeriode(Eleve, p.S1, p.P1, p.S2, p.P2);
        else
            Service->AjouterPeriode(Eleve, p.S1, p.P1, p.S2, p.P2, p.Reglee);

        const auto apres = Absences();
        // An assertion rather than an expectation, because the loop below indexes both lists by
        // the same i. A wrong count ends the test, with the remaining cases not run.
        ASSERT_EQ(apres.size(), c.Apres.size());
        for (size_t i = 0; i < apres.size(); ++i) {
            SCOPED_TRACE(i);
            const TypeAbsenceEleve& a = apres[i].second;
            const Abs& e = c.Apres[i];
            EXPECT_EQ(std::tuple(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin),
                      std::tuple(e.S1, e.P1, e.S2, e.P2));
            EXPECT_EQ(a.Reglee, e.Reglee);
            EXPECT_EQ(a.CompteurLettresEnvoyees, e.Lettres);
            EXPECT_EQ(a.NumeroSMSTypeEleve, e.Modele ? Modele : 0u);
            // A number is compared only where the merge must keep it: the untouched absences, and
            // the head of one that was cut.
            if (e.Garde >= 0) {
                EXPECT_EQ(apres[i].first, initiales[size_t(e.Garde)]);
            }
        }
    }
}

TEST_F(ServiceAbsenceEleve, UnChangementRefuseLaisseLesAbsences)
{
    const uint32_t a = Absence({10, 10, 10, 20, false, 3});
    // The joined absence would carry a template the table now refuses: the write after the
    // deletion fails, and the deletion is undone with it.
    B.XiAbsenceEleve()->InterdireReference(QStringLiteral("NumeroSMSTypeEleve"), Modele);
    // The added period touches the absence, so the merge deletes it and then tries to create week
    // 10, places 0 to 20, with the template just forbidden.
    EXPECT_ANY_THROW(Service->AjouterPeriode(Eleve, 10, 0, 10, 9, false));
    const auto apres = Absences();
    ASSERT_EQ(apres.size(), 1u);
    // The same number, period and counter show that the original record came back, not a copy
    // created afterwards.
    EXPECT_EQ(apres[0].first, a);
    EXPECT_EQ(std::tuple(apres[0].second.PlaceDebut, apres[0].second.PlaceFin), std::tuple(10u, 20u));
    EXPECT_EQ(apres[0].second.CompteurLettresEnvoyees, 3);

    // Nothing is met for this student, so the failure comes from the reference check made just
    // before the new absence is created.
    EXPECT_THROW(Service->AjouterPeriode(999999, 1, 0, 1, 5, false), Exception);
    EXPECT_EQ(B.XiAbsenceEleve()->NombreArticles(), 1);
    Service->SupprimerPeriode(999999, 1, 0, 1, 5); // no absence: nothing to do
}

TEST_F(ServiceAbsenceEleve, ReglementModelesCompteursEtTableaux)
{
    const uint32_t a = Absence({10, 0, 10, 9, false, 1});
    const uint32_t b = Absence({12, 0, 12, 9, false, 2});
    Service->ModifierCompteurLettresEnvoyees(a, 5);
    Service->ModifierCompteurSMSEnvoyes(a, 4);
    Service->ModifierSMSTypeResponsable(a, Modele);
    // A refused template leaves the previous one in place, which the last check on lu confirms.
    EXPECT_THROW(Service->ModifierSMSTypeEleve(a, 999999), Exception);
    const TypeAbsenceEleve lu = B.XiAbsenceEleve()->Get(a);
    EXPECT_EQ(lu.CompteurLettresEnvoyees, 5);
    EXPECT_EQ(lu.CompteurSMSEnvoyes, 4);
    EXPECT_EQ(lu.NumeroSMSTypeResponsable, Modele);
    EXPECT_EQ(lu.NumeroSMSTypeEleve, Modele);

    // Settling an array goes through the merge: new absences settled, counters kept; the
    // unknown number is a failed element.
    const IPtr<IResultat> r = Service->ModifierReglementTableau({a, 999999, b}, true, O::OOT_ContinuerSiErreur);
    // Failures are read through this second interface of the result, and the assertion keeps the
    // calls below from using a null pointer.
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{999999}));
    // Read again because settling replaced both absences; a and b need not designate them any
    // more. There are still two, since week 10 place 9 and week 12 place 0 do not touch.
    const auto apres = Absences();
    ASSERT_EQ(apres.size(), 2u);
    EXPECT_TRUE(apres[0].second.Reglee && apres[1].second.Reglee);
    EXPECT_EQ(apres[0].second.CompteurLettresEnvoyees, 5);
    EXPECT_EQ(apres[0].second.CompteurSMSEnvoyes, 4);
    EXPECT_EQ(apres[0].second.NumeroSMSTypeResponsable, Modele);
    EXPECT_EQ(apres[1].second.CompteurLettresEnvoyees, 2);

    // With no failed element the result tests as false, unlike the settlement above, which had one
    // failure to report.
    EXPECT_FALSE(Service->SupprimerTableau({apres[0].first, apres[1].first}, O::OOT_ContinuerSiErreur));
    EXPECT_EQ(B.XiAbsenceEleve()->NombreArticles(), 0);
    EXPECT_THROW(Service->Supprimer(apres[0].first), Exception);
}

} // namespace
} // namespace orv
