/*
 * Checks the colours and texts against literal tables, and follows the grouping colour through a
 * run of courses by feeding each result into the next call, as a caller must.
 */
#include "screens/impression/listecours/CouleursLignesCours.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(CouleursLignesCours, CompactabiliteEtRegroupements)
{
    using G = TypeGenreCompactabilite;
    using TypeEnsemble = TEnsembleEnum<G, 1>;
    struct Cas { TypeEnsemble Compactabilite; uint32_t Attendue; };
    // The first set holds two kinds and proves which one wins; NonIdentique alone changes nothing
    // and gives the same colour as the empty set.
    const Cas cas[] = {{{G::NonEvaluable, G::NonCompactable}, 0x5913EA}, {{G::NonCompactable}, 0x1094F7},
                       {{G::NonIdentique}, 0xE8B753}, {{}, 0xE8B753}};
    for (const Cas& c : cas)
        EXPECT_EQ(CouleurCompactabilite(c.Compactabilite), c.Attendue);

    // Groupings G1, G1, G2, G3, G3 in the course table.
    uint32_t couleur = CouleurRegroupement(true, 0, false);
    EXPECT_EQ(couleur, CouleurRegroupementA);
    const bool memes[] = {true, false, false, true};
    // From A: same grouping keeps A, G2 switches to B, G3 switches back to A, and its second
    // course keeps A. G1 and G3 thus share a colour.
    const uint32_t attendues[] = {CouleurRegroupementA, CouleurRegroupementB, CouleurRegroupementA, CouleurRegroupementA};
    for (size_t i = 0; i < 4; ++i) {
        couleur = CouleurRegroupement(false, couleur, memes[i]);
        EXPECT_EQ(couleur, attendues[i]) << i;
    }
}

TEST(CouleursLignesCours, TextesNoirEtBlanc)
{
    using E = TypeEtatCours;
    struct Cas { E Etat; const char* Texte; };
    const Cas cas[] = {{E::EnEchec, "En échec"}, {E::Impose, "Imposé"}, {E::Pose, "Posé"},
                       {E::APoser, "A poser"}, {E::NonPlacable, "Non plaçable"}};
    for (const Cas& c : cas)
        EXPECT_EQ(TexteEtatNoirEtBlanc(c.Etat), QString::fromUtf8(c.Texte));
    EXPECT_EQ(TexteFractionnementNoirEtBlanc(true), QStringLiteral("V"));
    EXPECT_EQ(TexteFractionnementNoirEtBlanc(false), QStringLiteral("F"));
}
