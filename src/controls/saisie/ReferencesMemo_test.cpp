// The memo with skinned scroll bars as it shows, compared with a reference picture: a text that
// overflows both ways, with its two bars.

#include "controls/saisie/SXSkinMemoScrollBars.h"

#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace orv {

namespace {

TEST(ReferencesMemo, MemoAvecSesDeuxBarres)
{
    QWidget fenetre;
    fenetre.resize(220, 140);
    fenetre.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    auto* memo = test::CreerEnfant<TSXSkinMemoScrollBars>(&fenetre);
    memo->setGeometry(10, 10, 200, 120);
    memo->SetWordWrap(false);
    memo->SetScrollBars(TScrollStyle::ssBoth);
    for (int i = 1; i <= 20; ++i)
        memo->AjouterLigne(QStringLiteral("Ligne %1 d'un texte plus large que le mémo qui la montre").arg(i));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    memo->MettreAJourAscenseurs();
    EXPECT_TRUE(test::ComparerAvecReference(fenetre.grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("memo_deux_barres")));
}

} // namespace

} // namespace orv
