/*
 * Checks the 32-bit occupation word, one per place of the week, and the grids built from it. The
 * first tests work on bare words and short tables: encoding, decoding, merging and clearing. The
 * fixture tests need an empty base, because table sizes follow its places per week, and they share
 * one process-wide yearly grid that is released after each test.
 */
#include "business/occupation/Occupation.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using D = TypeDrapeauxOccupation;

// One row of the encoding test: the flags and the number given, then the exact word expected.
struct TypeCasCodage
{
    D Drapeaux;
    uint32_t Numero;
    uint32_t MotAttendu;
};

TEST(MotOccupation, EncodageEtDecodage)
{
    const TypeCasCodage cas[] = {
        // Bits above 25 of the number are dropped.
        {{}, 0xFFFFFFFFu, 0x03FFFFFFu},
        {{}, 0x04000005u, 5u},
        // An "every week" flag without its own flag sets nothing.
        {{false, true, false, false}, 7, 7u},
        {{false, false, false, true}, 7, 7u},
        {{true, false, false, false}, 0, BitIndispo},
        {{true, true, false, false}, 0, BitIndispo | BitIndispoToutesSemaines},
        {{false, false, true, true}, 3, BitVoeu | BitVoeuToutesSemaines | 3u},
        {{true, true, true, true}, 12, 0x78000000u | 12u},
    };
    for (const TypeCasCodage& c : cas) {
        // A non-zero start value makes the comparison fail if the encoder only adds bits to its
        // output instead of overwriting the word.
        uint32_t mot = 0xDEADBEEF;
        EncoderOccupationPlace(c.Drapeaux.Indisponible, c.Drapeaux.IndisponibleToutesSemaines, c.Drapeaux.Voeu,
                               c.Drapeaux.VoeuToutesSemaines, c.Numero, mot);
        EXPECT_EQ(mot, c.MotAttendu) << c.Numero;
        // The number fills bits 0 to 25 and the flags bits 27 to 30, so bits 26 and 31 must stay
        // clear whatever the input.
        EXPECT_EQ(mot & ((1u << 26) | (1u << 31)), 0u);
    }
}

TEST(MotOccupation, DecodageDesMotsIncoherents)
{
    uint32_t numero = 1;
    // The outputs start true, so a flag that the decoder leaves unwritten fails the checks below.
    bool i = true, it = true, v = true, vt = true;
    // Bit 29 without bit 30, bit 27 without bit 28: no flag at all.
    EXPECT_FALSE(DecoderOccupationPlace(BitIndispoToutesSemaines | BitVoeuToutesSemaines | 9u, numero, i, it, v, vt));
    EXPECT_EQ(numero, 9u);
    EXPECT_FALSE(i || it || v || vt);
    // The word that stands for several courses carries no flag.
    EXPECT_FALSE(DecoderOccupationPlace(MasqueNumeroOccupation, numero, i, it, v, vt));
    EXPECT_EQ(numero, MasqueNumeroOccupation);
    EXPECT_FALSE(i || it || v || vt);
    // The answer is the last flag.
    EXPECT_TRUE(DecoderOccupationPlace(BitVoeu | BitVoeuToutesSemaines, numero, i, it, v, vt));
}

TEST(MotOccupation, FusionPlaceParPlace)
{
    const uint32_t deuxIndispo = BitIndispo | BitIndispoToutesSemaines;
    TypeTableauParPlace source{0u, deuxIndispo | 4u, BitVoeu | BitVoeuToutesSemaines, 0u};
    TypeTableauParPlace dest{deuxIndispo | 8u, deuxIndispo, BitVoeu | BitVoeuToutesSemaines | 2u, 0u};
    // The merge writes into its second argument, so each variant works on its own copy of dest.
    TypeTableauParPlace d1 = dest;
    FusionnerTableauParPlace(source, d1, false);
    // A side without the flag drops "every week"; numbers never survive a merge.
    EXPECT_EQ(d1, (TypeTableauParPlace{BitIndispo, deuxIndispo, BitVoeu | BitVoeuToutesSemaines, 0u}));
    // Forced: both "every week" flags are set where their flag is, and kept in the word only then.
    TypeTableauParPlace d2 = dest;
    FusionnerTableauParPlace(source, d2, true);
    EXPECT_EQ(d2, (TypeTableauParPlace{deuxIndispo, deuxIndispo, BitVoeu | BitVoeuToutesSemaines, 0u}));
    DrapeauxOccupation(d2[3]);
    // Place 3 is empty on both sides: forcing must not leave an "every week" flag without its own
    // flag.
    EXPECT_FALSE(DrapeauxOccupation(d2[3]).IndisponibleToutesSemaines);

    // Numbers cleared, flags kept.
    TypeTableauParPlace t{deuxIndispo | 77u, 12u};
    EffacerNumerosOccupation(t);
    EXPECT_EQ(t, (TypeTableauParPlace{deuxIndispo, 0u}));
    // A null table is accepted and ignored.
    ViderTableauParPlace(nullptr);
    // The words go to zero but the table keeps its two entries.
    ViderTableauParPlace(&t);
    EXPECT_EQ(t, (TypeTableauParPlace{0u, 0u}));
}

class GrilleAnnuelle : public ::testing::Test
{
protected:
    test::TBaseEssaiVide F;
    // Runs even when an ASSERT ends a test early, so the next test starts without a grid.
    void TearDown() override { LibererGrilleAnnuelle(); }
};

TEST_F(GrilleAnnuelle, TaillesEtPreparation)
{
    const uint32_t places = F.Base->ParametresTemps()->PlacesParSemaine();
    // The indexes up to 119 used below are valid only with 120 places, hence an ASSERT.
    ASSERT_EQ(places, 120u);
    EXPECT_EQ(AllouerTableauParPlace(*F.Base)->size(), places);

    // A reference to the shared pointer itself: preparing through g creates the process-wide grid.
    TypePtrGrilleOzMSurLAnnee& g = GrilleAnnuelleCourante();
    EXPECT_FALSE(g);
    PreparerGrilleAnnuelle(*F.Base, g);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->DomaineDeRemplissage, DomainePlein);
    for (const TypeTableauParPlace& t : g->OzM)
        EXPECT_EQ(t.size(), places);

    g->DomaineDeRemplissage = test::TBaseEssaiVide::Semaines(3, 4);
    g->OzM[5][7] = 42;
    g->OzM[0][0] = BitIndispo;
    // Preparing an existing grid clears its words but keeps the weeks set by the caller.
    PreparerGrilleAnnuelle(*F.Base, g);
    EXPECT_EQ(g->DomaineDeRemplissage, test::TBaseEssaiVide::Semaines(3, 4));
    EXPECT_EQ(g->OzM[5][7], 0u);
    EXPECT_EQ(g->OzM[0][0], 0u);

    // Created with no weeks, so the equality below shows that the copy carries the weeks too.
    TypePtrGrilleOzMSurLAnnee copie = CreerGrilleAnnuelle(*F.Base, DomaineVide);
    g->OzM[52][119] = 3;
    CopierGrilleAnnuelle(*g, *copie);
    EXPECT_EQ(copie->DomaineDeRemplissage, g->DomaineDeRemplissage);
    EXPECT_EQ(copie->OzM[52][119], 3u);
    copie->OzM[52][119] = BitIndispo | BitIndispoToutesSemaines;
    // The target held number 3 without a flag, so the unforced merge keeps BitIndispo alone and
    // drops the number.
    FusionnerGrillesAnnuelles(*copie, *g, false);
    EXPECT_EQ(g->OzM[52][119], BitIndispo);

    LibererGrilleAnnuelle();
    EXPECT_FALSE(GrilleAnnuelleCourante());
    DetruireGrilleAnnuelle(copie);
    EXPECT_FALSE(copie);
}

TEST_F(GrilleAnnuelle, EnsemblesDePlaces)
{
    TypeOccupation o;
    InitialiserOccupation(*F.Base, o);
    // 120 places: 4 words.
    EXPECT_EQ(o.size(), 4u);
    // 119 is the last place and falls in the fourth 32-bit word.
    TMethodesBitSet::IncludeBit(o, 119);
    TypeOccupation copie;
    // The target has no words yet: the copy must size it, and stay independent when o is emptied.
    CopierTableauOccupations(o, copie);
    ViderOccupation(o);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(o));
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(copie, 119));
    LibererOccupation(copie);
    EXPECT_TRUE(copie.empty());
    // Emptying a set that has no words left is allowed.
    ViderOccupation(copie);
}

} // namespace
} // namespace orv
