#pragma once
// For the tests of the prints whose rows are paginated by the dialog with blank rows, a block
// running over a page repeating its heading marked "(suite)": the rows of a table in short, each
// with its resource's number after "@" on the first row of a page, and the fixtures (of the rows
// alone, of the dialog) with the "(suite)" text loaded.
//
//   struct GroupePartiesEssai : test::TLignesPagineesEssai<TMondeGroupePartiesEssai> {};
//   EXPECT_EQ(test::ResumeParPage(table, 5, [](const TypeImpressionGroupeParties& l) { ... }), attendu);

#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv::test {

// ATexte(row) says a row in short.
template <class TTable, class FTexte>
QStringList ResumeParPage(const TTable& ATable, int32_t ALignesParPage, FTexte ATexte)
{
    QStringList r;
    for (int32_t i = 1; i <= ATable.Nombre(); ++i) {
        const auto& l = ATable.Ligne(i);
        QString t = ATexte(l);
        if ((i - 1) % ALignesParPage == 0)
            t += QStringLiteral("@%1").arg(l.NumeroRessource);
        r << t;
    }
    return r;
}

inline void ChargerTexteSuite(TTraductionsEssai& ATraductions)
{
    ATraductions.Charger({{QStringLiteral("SupConstSuiteEntreParentheses"), QStringLiteral("(suite)")}});
}

// The test's world, the "(suite)" text loaded.
template <class TMonde>
struct TLignesPagineesEssai : ::testing::Test
{
    void SetUp() override { ChargerTexteSuite(Traductions); }
    TTraductionsEssai Traductions;
    TMonde Monde;
};

// The dialog's fixture, the "(suite)" text loaded.
template <class TFiche, class TMonde>
struct TFicheImpPagineeEssai : TFicheImpListeEssai<TFiche, TMonde>
{
    using TFicheImpListeEssai<TFiche, TMonde>::TFicheImpListeEssai;
    void SetUp() override
    {
        TFicheImpListeEssai<TFiche, TMonde>::SetUp();
        ChargerTexteSuite(this->Traductions);
    }
};

} // namespace orv::test
