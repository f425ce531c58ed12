#pragma once

// Skin data loaded in a named colour set, for tests whose pictures and colours must not
// depend on what another test left behind. The first colour set a skin is given names the
// colours its pictures are drawn in: the reference set goes first, so that the pictures are
// recoloured into the set asked for.
//
//   TSXbsSkinData skin;
//   ASSERT_TRUE(test::ChargerSkinEssai(skin));

#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"

#include <QString>
#include <gtest/gtest.h>

namespace orv::test {

inline ::testing::AssertionResult ChargerSkinEssai(TSXbsSkinData& ASkin,
                                                   const QString& AJeu = QStringLiteral("Azur"))
{
    TJeuxCouleurs jeu;
    if (!ChercherJeuxCouleurs(AJeu, jeu))
        return ::testing::AssertionFailure() << "colour set unknown: " << AJeu.toStdString();
    if (!ASkin.ChargerSkin(QStringLiteral("OVSkin2011.skn")))
        return ::testing::AssertionFailure() << "skin OVSkin2011.skn not loaded";
    ASkin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    ASkin.SetSkinJeuxCouleurs(jeu);
    return ::testing::AssertionSuccess();
}

} // namespace orv::test
