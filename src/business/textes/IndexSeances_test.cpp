#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "business/textes/IndexSeances.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {

namespace {

using O = TypeNumeroOrdreSeance;

// Every course numbered on some of its weeks (and one week outside them) by the index and by the
// lesson walk must get the same count, number and dates.
void ComparerAuParcours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    TXiCours* table = ABase.XiCours();
    for (O ordre : {O::TNOS_Sans, O::TNOS_FonctionDuService, O::TNOS_FonctionDePublicMatiere,
                    O::TNOS_FonctionDePublicEnseignant})
        for (const TypeDomaine& publication : {DomainePlein, test::TBaseEssaiVide::Semaines(5, 30)}) {
            const TIndexSeances index(ABase, ordre, publication);
            for (uint32_t k : ACours) {
                const TypeCours c = table->Get(k);
                std::vector<uint32_t> semaines{1, 31};
                if (!c.DomaineCours.EstVide())
                    semaines.push_back(c.DomaineCours.PremiereSemaine());
                for (uint32_t w : semaines) {
                    SCOPED_TRACE(testing::Message() << "ordre " << int(ordre) << " cours " << k << " semaine " << w);
                    TDateTime d1, f1, d2, f2;
                    uint32_t n1 = 99, n2 = 98;
                    EXPECT_EQ(index.GetDatesEtNbrSeances(k, w, d1, f1, n1),
                              TCours::GetDatesEtNbrSeances(ABase, k, w, ordre, publication, d2, f2, n2));
                    EXPECT_EQ(n1, n2);
                    EXPECT_EQ(d1.Valeur(), d2.Valeur());
                    EXPECT_EQ(f1.Valeur(), f2.Valeur());
                }
            }
        }
}

TEST(IndexSeances, NumeroteCommeLeParcoursDesSeances)
{
    // Groups, parts, a parent and its children, a mobile, an imposed and an unplaced course.
    test::TBaseEssaiRelations f;
    // A course on every week of the year: 52 lessons, its week 3 lesson the third.
    const TIndexSeances service(*f.Base, O::TNOS_FonctionDuService, DomainePlein);
    TDateTime debut, fin;
    uint32_t numero = 0;
    EXPECT_EQ(service.GetDatesEtNbrSeances(f.MathsA, 3, debut, fin, numero), 52u);
    EXPECT_EQ(numero, 3u);
    EXPECT_LT(debut.Valeur(), fin.Valeur());
    ComparerAuParcours(*f.Base, {f.MathsA, f.FrancaisB, f.TPLabo, f.LatinCours, f.AllemandCours, f.LanguesCours,
                                 f.EPSPere,
                        f.EPSFils1, f.EPSFils2, f.Mobile, f.Impose, f.NonPlace});
}

TEST(IndexSeances, NumeroteCommeLeParcoursSurUneBaseGeneree)
{
    test::TBaseEssaiGeneree g({.Graine = 5, .NombreRelationsVisees = 70});
    ASSERT_GT(g.Cours.size(), 10u);
    ComparerAuParcours(*g.Base, g.Cours);
}

} // namespace

} // namespace orv
