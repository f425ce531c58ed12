/*
 * Registers a listener on the two events, fires them and checks that its answers come back, then
 * removes it and checks that firing again leaves the flags alone.
 */
#include "operations/fiche/EvenementsFicheCours.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct TEcouteur
{
    std::vector<uint32_t> Recus;
    void SurTraitement(bool& AConcernee, const std::vector<uint32_t>& ACours)
    {
        Recus = ACours;
        AConcernee = true;
    }
    void SurAfficher(bool& AAfficher) { AAfficher = true; }
};

TEST(EvenementsFicheCours, DisplaysAnswerTheRefreshAfterACourseOperation)
{
    TEcouteur ecouteur;
    // Both events are shared by the whole process, so the removals below also keep a handler from
    // pointing at ecouteur once the test is over.
    auto& traitement = DonnerEvenementReactualiserSurTraitementCours();
    auto& afficher = DonnerEvenementCheckAfficherFicheCours();
    // The handler values are kept because Remove has to be given an equal one.
    const auto surTraitement = TReactualiserSurTraitementCoursEvent::De<&TEcouteur::SurTraitement>(&ecouteur);
    const auto surAfficher = TCheckAfficherFicheCours::De<&TEcouteur::SurAfficher>(&ecouteur);
    traitement.Add(surTraitement);
    afficher.Add(surAfficher);

    bool concernee = false, montrer = false;
    traitement.Invoquer(concernee, {4, 7});
    afficher.Invoquer(montrer);
    EXPECT_TRUE(concernee);
    EXPECT_TRUE(montrer);
    EXPECT_EQ(ecouteur.Recus, (std::vector<uint32_t>{4, 7}));

    // Removed, the handler is no longer asked; a second removal finds nothing.
    EXPECT_GE(traitement.Remove(surTraitement), 0);
    EXPECT_EQ(traitement.Remove(surTraitement), -1);
    EXPECT_GE(afficher.Remove(surAfficher), 0);
    // Reset first, so that a flag still false after the calls shows that no handler ran.
    concernee = montrer = false;
    traitement.Invoquer(concernee, {1});
    afficher.Invoquer(montrer);
    EXPECT_FALSE(concernee);
    EXPECT_FALSE(montrer);
}

} // namespace
} // namespace orv
