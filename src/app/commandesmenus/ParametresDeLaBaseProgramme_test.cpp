// The program's worlds read and write the connected user's settings of the base they are handed
// (or that their source answers at the call), not those of the process's open base: with a second
// base open beside the current one, each holding its own settings, a world over the second base
// answers and changes the second base's settings and leaves the current base's alone; the same
// world, once its source answers the current base, reads that one.

#include "app/commandesmenus/MondeReductionListeProgramme.h"
#include "app/mondes/cours/ParametresOperationsCoursProgramme.h"
#include "app/mondes/cours/TriListeCoursProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using TSource = std::function<TBaseXiOV*()>;

class ParametresDeLaBaseProgrammeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Courants = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*Courante.Base));
        Seconds = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*Seconde.Base));
    }
    void TearDown() override
    {
        LibererParametresUtilisateurDeLaBase(Seconde.Base);
        LibererParametresUtilisateurDeLaBase(Courante.Base);
    }

    test::TBaseEssaiVide Courante;
    test::TBaseEssaiSeconde Seconde{Courante};
    TParametresUtilisateur* Courants = nullptr;
    TParametresUtilisateur* Seconds = nullptr;
    // The base the worlds' source answers now.
    TBaseXiOV* BaseDeLaSource = nullptr;
};

// One setting as a world reads it (Lire) and, where the world changes it, writes it (Ecrire);
// Regler and Valeur set and read the setting itself, as two values told apart by a bool.
struct TCasParametre
{
    const char* Cas;
    std::function<void(TParametresUtilisateur&, bool)> Regler;
    std::function<bool(const TParametresUtilisateur&)> Valeur;
    std::function<bool(const TSource&)> Lire;
    std::function<void(const TSource&, bool)> Ecrire;
};

TEST_F(ParametresDeLaBaseProgrammeEssai, UnMondeLitEtEcritLesParametresDeSaBase)
{
    const TCasParametre cas[] = {
        {"the content reduction's data filtering",
         [](TParametresUtilisateur& P, bool V) { P.SetFiltrageDonneesActif(V); },
         [](const TParametresUtilisateur& P) { return P.FiltrageDonneesActif(); },
         [](const TSource& S) { return TMondeReductionListeProgramme(S).FiltrageDonneesActif(); },
         [](const TSource& S, bool V) { TMondeReductionListeProgramme(S).SetFiltrageDonneesActif(V); }},
        {"the course operations' placing on holidays",
         [](TParametresUtilisateur& P, bool V) { P.SetPlacementSurJourFerie(V); },
         [](const TParametresUtilisateur& P) { return P.PlacementSurJourFerie(); },
         [](const TSource& S) { return TParametresOperationsCoursProgramme(S).PlacementSurJourFerie(); }, {}},
        {"the course operations' confirmations",
         [](TParametresUtilisateur& P, bool V) { P.SetConfirmerMessages(V); },
         [](const TParametresUtilisateur& P) { return P.ConfirmerMessages(); },
         [](const TSource& S) { return TParametresOperationsCoursProgramme(S).ConfirmerMessages(); }, {}},
        {"the course list's first sort column",
         [](TParametresUtilisateur& P, bool V) {
             P.TriAffichage.ChampsListeCours1 = V ? colonnestri::ColCoursProf : colonnestri::ColCoursMatiere;
         },
         [](const TParametresUtilisateur& P) { return P.TriAffichage.ChampsListeCours1 == colonnestri::ColCoursProf; },
         [](const TSource& S) {
             return TTriListeCoursProgramme(S, nullptr).PremiereColonneTri() == TypeColonneCours::ColCoursProf;
         },
         {}},
    };
    const TSource source = [this] { return BaseDeLaSource; };
    for (const TCasParametre& c : cas) {
        SCOPED_TRACE(c.Cas);
        for (const bool valeur : {false, true}) {
            c.Regler(*Courants, !valeur);
            c.Regler(*Seconds, valeur);
            BaseDeLaSource = Seconde.Base;
            EXPECT_EQ(c.Lire(source), valeur) << "the world over the second base reads its settings";
            BaseDeLaSource = Courante.Base;
            EXPECT_EQ(c.Lire(source), !valeur) << "its source now answers the open base: the open base's settings";
            if (!c.Ecrire)
                continue;
            BaseDeLaSource = Seconde.Base;
            c.Ecrire(source, !valeur);
            EXPECT_EQ(c.Valeur(*Seconds), !valeur) << "the second base's settings are written";
            EXPECT_EQ(c.Valeur(*Courants), !valeur) << "the open base's are left as they were";
            c.Ecrire(source, valeur);
            EXPECT_EQ(c.Valeur(*Seconds), valeur);
            EXPECT_EQ(c.Valeur(*Courants), !valeur);
        }
    }
}

// Between bases (the source answers none) a world reads the defaults and writes nothing, even
// with a base open in the process.
TEST_F(ParametresDeLaBaseProgrammeEssai, SansBaseUnMondeNeLitNiNEcritLesParametresDuProcessus)
{
    Courants->SetFiltrageDonneesActif(true);
    Courants->SetConfirmerMessages(false);
    const TSource aucune = [] { return static_cast<TBaseXiOV*>(nullptr); };
    TMondeReductionListeProgramme reduction(aucune);
    EXPECT_FALSE(reduction.FiltrageDonneesActif());
    reduction.SetFiltrageDonneesActif(false);
    EXPECT_TRUE(Courants->FiltrageDonneesActif());
    EXPECT_TRUE(TParametresOperationsCoursProgramme(aucune).ConfirmerMessages()) << "no settings: every question asked";
}

} // namespace
} // namespace orv
