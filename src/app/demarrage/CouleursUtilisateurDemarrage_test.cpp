// The work groups take the colour sets the user's settings name for them, and the window colour set
// of the boxes' skin data; a name that no set has leaves a work group as it was.

#include "app/demarrage/CouleursUtilisateurDemarrage.h"

#include "controls/skin/GestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "core/proprietes/Proprietes.h"
#include "display/arbre/SXArbreAffichage.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(CouleursUtilisateurDemarrage, ChaqueGroupePrendLeJeuQueSonEntreeNomme)
{
    IPtr<TGestionSkinClientGraphique> skin =
        CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), nullptr);
    TJeuxCouleurs azur, souris;
    ASSERT_TRUE(skin->ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    ASSERT_TRUE(skin->ChercherJeuxCouleurs(QStringLiteral("Souris"), souris));
    skin->SetJeuxCouleursParDefaut(1, souris);

    TSXGroupesDeTravail groupes;
    auto* nomme = CreerDans<TSXGroupeDeTravail>(groupes, QStringLiteral("PRNCP"));
    auto* inconnu = CreerDans<TSXGroupeDeTravail>(groupes, QStringLiteral("ABSNC"));
    auto* sansEntree = CreerDans<TSXGroupeDeTravail>(groupes, QStringLiteral("PLNNG"));
    for (TSXGroupeDeTravail* g : {nomme, inconnu, sansEntree})
        g->SetJeuxCouleurs(JeuxCouleursReference());

    TProprietes choix;
    choix.Affecter(QStringLiteral("PRNCP"), TypeValeurProp::DepuisChaine(QStringLiteral("azur")));
    choix.Affecter(QStringLiteral("ABSNC"), TypeValeurProp::DepuisChaine(QStringLiteral("pas un jeu")));

    AppliquerCouleursGroupesDeTravail(choix, skin.get(), &groupes);
    EXPECT_TRUE(nomme->GetJeuxCouleurs().MemesCouleurs(azur));
    EXPECT_TRUE(inconnu->GetJeuxCouleurs().MemesCouleurs(JeuxCouleursReference()));
    EXPECT_TRUE(sansEntree->GetJeuxCouleurs().MemesCouleurs(JeuxCouleursReference()));
    EXPECT_TRUE(groupes.JeuCouleursFenetre().MemesCouleurs(souris));

    // Without a skin manager or work groups nothing happens.
    AppliquerCouleursGroupesDeTravail(choix, nullptr, &groupes);
    AppliquerCouleursGroupesDeTravail(choix, skin.get(), nullptr);
}
