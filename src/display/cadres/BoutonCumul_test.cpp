// The cumulation button of the lists grouped under families: enabled while there are families,
// rows back to a plain list (and the world told) once there are none, down as the rows stand. (Its
// hint's texts come from the language module, which this suite does not load: the screens' tests
// and the screen tour read them.)

#include "display/cadres/BoutonCumul.h"

#include <gtest/gtest.h>


#include <vector>

namespace orv {
namespace {

struct TBoutonNote
{
    bool Actif = false;
    bool Enfonce = false;
    void setEnabled(bool AActif) { Actif = AActif; }
    void SetDown(bool AEnfonce) { Enfonce = AEnfonce; }
    void setToolTip(const QString&) {}
};

struct TMondeNote
{
    std::vector<bool> ParCumul;
    void DefinirAffichageParCumul(bool AParCumul) { ParCumul.push_back(AParCumul); }
};

struct TCasBouton
{
    const char* Nom;
    bool AvecFamilles;
    bool SurCumulAvant;
    bool Actif;
    bool SurCumulApres;
    std::vector<bool> MondeInforme;
};

TEST(BoutonCumul, PoseSelonLesFamillesEtLAffichage)
{
    const TCasBouton cas[] = {
        {"des familles, liste simple", true, false, true, false, {}},
        {"des familles, sous les entetes", true, true, true, true, {}},
        {"plus de familles, la liste redevient simple", false, true, false, false, {false}},
        {"ni familles ni entetes", false, false, false, false, {}},
    };
    for (const TCasBouton& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBoutonNote bouton;
        TMondeNote monde;
        bool surCumul = c.SurCumulAvant;
        PoserBoutonCumul(bouton, c.AvecFamilles, surCumul, monde);
        EXPECT_EQ(bouton.Actif, c.Actif);
        EXPECT_EQ(surCumul, c.SurCumulApres);
        EXPECT_EQ(bouton.Enfonce, c.SurCumulApres);
        EXPECT_EQ(monde.ParCumul, c.MondeInforme);
    }
}

// A click switched the rows: the button follows, and is never left enabled or disabled by it.
TEST(BoutonCumul, UnClicMontreLAffichageChoisi)
{
    TBoutonNote bouton;
    bouton.Actif = true;
    MontrerBoutonCumul(bouton, true);
    EXPECT_TRUE(bouton.Enfonce);
    MontrerBoutonCumul(bouton, false);
    EXPECT_FALSE(bouton.Enfonce);
    EXPECT_TRUE(bouton.Actif);
}

} // namespace
} // namespace orv
