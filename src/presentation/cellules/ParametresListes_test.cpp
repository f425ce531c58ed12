#include "presentation/cellules/ParametresListes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The current family ranks are those of the base handed in: over a second base beside the
// current one, each kind's rank is read from and written to the second base's settings, the
// current base's ranks stay, and a base without settings answers the process-wide value (none
// for a new user).
TEST(RangsFamillesCourantes, SontCeuxDeLaBaseDonnee)
{
    test::TGlobalesBaseOVEssai globales;
    test::TBaseEssaiVide courante;
    TParametresUtilisateur& reglagesCourante =
        RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*courante.Base));
    test::TBaseEssaiSeconde seconde(courante);
    const TBaseXiOV* S = seconde.Base;
    ASSERT_EQ(DonnerParametresUtilisateur(), &reglagesCourante) << "the first base stays the current one";

    const struct
    {
        TypeGenreFamilles Genre;
        uint32_t Courant; // the current base's rank
        uint32_t Ecrit;   // written over the second base
    } cas[] = {
        {TypeGenreFamilles::GF_Professeurs, 2, 3},
        {TypeGenreFamilles::GF_Salles, 4, 1},
        {TypeGenreFamilles::GF_Cours, 1, 5},
    };
    for (const auto& c : cas)
        reglagesCourante.SetRangFamilleCourante(c.Genre, c.Courant);
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        EXPECT_EQ(RangFamilleCourante(S, c.Genre), 0u) << "the second base holds no settings yet";
        EXPECT_EQ(RangFamilleCourante(nullptr, c.Genre), 0u);

        TParametresUtilisateur& reglagesSeconde =
            RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*seconde.Base));
        EXPECT_EQ(RangFamilleCourante(S, c.Genre), reglagesSeconde.GetRangFamilleCourante(c.Genre));
        DefinirRangFamilleCourante(S, c.Genre, c.Ecrit);
        EXPECT_EQ(reglagesSeconde.GetRangFamilleCourante(c.Genre), c.Ecrit);
        EXPECT_EQ(RangFamilleCourante(S, c.Genre), c.Ecrit);
        EXPECT_EQ(reglagesCourante.GetRangFamilleCourante(c.Genre), c.Courant) << "the current base's rank stays";
        EXPECT_EQ(RangFamilleCourante(courante.Base, c.Genre), c.Courant);
        EXPECT_EQ(RangFamilleCourante(nullptr, c.Genre), 0u) << "nor is the process-wide value written";

        LibererParametresUtilisateurDeLaBase(seconde.Base);
        EXPECT_EQ(RangFamilleCourante(S, c.Genre), 0u);
    }

    // Without settings the process-wide value stands for them, written and read alike.
    DefinirRangFamilleCourante(S, TypeGenreFamilles::GF_Professeurs, 6);
    EXPECT_EQ(RangFamilleCourante(nullptr, TypeGenreFamilles::GF_Professeurs), 6u);
    EXPECT_EQ(reglagesCourante.GetRangFamilleCourante(TypeGenreFamilles::GF_Professeurs), 2u);
    LibererParametresUtilisateurDeLaBase(courante.Base);
}

} // namespace
} // namespace orv
