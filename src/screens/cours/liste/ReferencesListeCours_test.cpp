// The course list screen compared with its reference picture: the small test base's courses
// sorted by day and time then teacher, a parent course over its two children, one course
// selected.

#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>

namespace orv {
namespace {

class ReferencesListeCours : public ::testing::Test
{
protected:
    ReferencesListeCours() { ReinitialiserInfosListes(); }
    ~ReferencesListeCours() override
    {
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    test::TMondeListeCoursEssai M;
    Possede<TFicheListeCours2> Ecran;
};

TEST_F(ReferencesListeCours, ListeDesCoursDeLaBase)
{
    Ecran.reset(TImplFrameAffichage::Construire<TFicheListeCours2>(nullptr, M));
    QRect r(0, 0, 760, 300);
    Ecran->RetaillerAffichage(nullptr, r);
    Ecran->InitialiserListe();
    Ecran->ActualiserListeCours(false);
    Ecran->show();
    test::CliquerLignesDesNumeros(*Ecran->Liste(), *Ecran->TableAffichage(), {M.M.Base.MathsA});
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_cours_ecran")));
}

} // namespace
} // namespace orv
