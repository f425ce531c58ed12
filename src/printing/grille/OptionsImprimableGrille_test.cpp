/*
 * Checks that grid options survive storage in a property tree, that label inversion replaces both
 * position sets, and that pen widths turn into pixels. The storage tests fill a tree by hand or
 * through EcrireProps, read it into fresh options, and compare fields or fingerprints. A
 * fingerprint covers only what is persisted, so other fields are compared one by one.
 */
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/testing/ProprietesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

namespace {

Possede<TOptionsImprimableGrille> NouvellesOptionsGrille()
{
    return FairePossede<TOptionsImprimableGrille>(FairePossede<TRenduCours>());
}

// Writes the options into a new tree and takes the fingerprint of that tree, so two objects that
// differ only in a field EcrireProps leaves out compare equal.
QString EmpreinteOptionsGrille(const TOptionsImprimableGrille& AOptions)
{
    TProprietes p;
    AOptions.EcrireProps(p);
    return test::EmpreinteProprietes(p);
}

// Spells the key out instead of sharing the reader's constant, so a change of the stored name
// makes the tests fail.
void AjouterJour(TProprietes& AProps, int APosition, uint32_t AJour)
{
    AProps.Affecter(QStringLiteral("RenduGrille.JoursUtiles.Jour%1").arg(APosition), TypeValeurProp::DepuisCardinal(AJour));
}

} // namespace

// The days of the week shown, as the tree holds them.
TEST(OptionsImprimableGrille, JoursUtilesLus)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TProprietes&)> Remplir;
        std::vector<uint32_t> Attendus;
    };
    const std::vector<Cas> cas = {
        {"aucune clé", [](TProprietes&) {}, {0, 1, 2, 3, 4, 5, 6}},
        {"positions 0 et 2 seulement",
         [](TProprietes& p) {
             // Position 1 is left out on purpose: the reader has to step over the gap and still
             // find position 2.
             AjouterJour(p, 0, 2);
             AjouterJour(p, 2, 4);
         },
         {2, 4}},
        {"huit jours, sept lus",
         [](TProprietes& p) {
             // Position i holds 7 - i, so position 7 holds 0. That is the one day missing from the
             // expected list, which stops at 1.
             for (int i = 0; i < 8; ++i)
                 AjouterJour(p, i, uint32_t(7 - i));
         },
         {7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TProprietes p;
        c.Remplir(p);
        auto options = NouvellesOptionsGrille();
        // Starts from a list that none of the cases expects, so a day left over from before the
        // reading would show.
        options->RenduGrille.JoursUtiles = {5};
        options->LireProps(p);
        EXPECT_EQ(options->RenduGrille.JoursUtiles, c.Attendus);
    }
}

TEST(OptionsImprimableGrille, AucuneCleLaisseLesDefauts)
{
    const auto lues = NouvellesOptionsGrille();
    lues->LireProps(TProprietes());
    EXPECT_EQ(EmpreinteOptionsGrille(*lues), EmpreinteOptionsGrille(*NouvellesOptionsGrille()));
    // The fingerprints above would still agree if a default changed, since both sides would change
    // together. These literal values pin the defaults themselves.
    EXPECT_EQ(lues->FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse)));
    EXPECT_EQ(lues->NbGrillesMaxParPage, 1);
    EXPECT_EQ(lues->PoliceTranches, TPoliceImpression(QStringLiteral("Arial"), 7, 5));
    EXPECT_EQ(lues->RenduGrille.CouleurCoursUni, 0x02AFFFFF);
    EXPECT_TRUE(lues->RenduGrille.HorairesEnLignes);
}

// Every persisted key comes back; eight days are all written, seven read back; what is not
// persisted keeps its default.
TEST(OptionsImprimableGrille, AllerRetour)
{
    // A field left at its default would come back right even if its key were never read, hence
    // values such as 4 for NbGrillesMaxParPage, whose default is 1.
    auto options = NouvellesOptionsGrille();
    options->NbGrillesMaxParPage = 4;
    options->OptimiserNbGrillesParPage = true;
    options->AutoriserSautPageAnticipe = true;
    options->IgnorerGrillesVides = true;
    options->HorairesAffiches = TypeAffichageHorairesImp::impHorairesDansCours;
    options->PositionsHoraire = BitEnsembleImp(impPosNormal) | BitEnsembleImp(impPosInverse);
    options->PositionsTranche = BitEnsembleImp(impPosInverse);
    options->RenduGrille.SeulementHorairesUtiles = true;
    options->RenduGrille.SeulementTranchesUtiles = true;
    options->RenduGrille.HeureDebut = 2;
    options->RenduGrille.HeureFin = 19;
    options->DatesJourParJour = true;
    options->RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5, 6, 0};
    options->RenduGrille.HorairesEnLignes = false;
    options->RenduGrille.EncadrerTranches = true;
    options->RenduGrille.EncadrerHoraires = true;
    options->RenduGrille.DemiPension = false;
    options->RenduGrille.QuadrillerFond = true;
    options->RenduGrille.CouleurCoursUni = 0x00123456;
    options->RenduGrille.Disponibilites = BitEnsembleImp(impVoeu) | BitEnsembleImp(impDJnonTravaillees);
    options->PiedGrilles = QStringLiteral("Lycée Condorcet — semaine A");
    options->AutoriserRepetitionGrilles = true;
    options->PoliceTranches = TPoliceImpression(QStringLiteral("Verdana"), 9, 4);
    options->LargeurMaxTranche_cm = 2.5L;
    options->AucunePrecisionPeriode = true;
    options->FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impFusionCoursPartie) |
                                                  BitEnsembleImp(impAvecComposantePourGroupe));
    // EcrireProps writes neither of these two; they are set so that the end of the test can see
    // the defaults 1.2 and 0 in the options read back.
    options->GonflageLegendeHaut = 2;
    options->NbMinTranchesFantomes = 7;

    TProprietes p;
    options->EcrireProps(p);
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("RenduGrille.JoursUtiles.Jour7")));
    // The course filter is stored under its plural name, on two bytes.
    ASSERT_TRUE(p.ProprieteExiste(QStringLiteral("FiltresCours")));
    EXPECT_FALSE(p.ProprieteExiste(QStringLiteral("FiltreCours")));
    const TypeByteSet filtre = p.GetAvecException(QStringLiteral("FiltresCours")).EnSet();
    // The members are 8 and 10, so the low byte is empty and the high byte has bits 0 and 2, which
    // makes 5.
    EXPECT_EQ(filtre.Octets[0], 0);
    EXPECT_EQ(filtre.Octets[1], (1 << (impFusionCoursPartie - 8)) | (1 << (impAvecComposantePourGroupe - 8)));

    auto relues = NouvellesOptionsGrille();
    relues->LireProps(p);
    EXPECT_EQ(relues->RenduGrille.JoursUtiles, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6}));
    // The reading stopped at seven days, so the eighth is put back by hand; otherwise the
    // fingerprints would differ by Jour7 alone.
    relues->RenduGrille.JoursUtiles.push_back(0);
    EXPECT_EQ(EmpreinteOptionsGrille(*relues), EmpreinteOptionsGrille(*options));
    EXPECT_EQ(relues->FiltreCours, options->FiltreCours);
    EXPECT_EQ(relues->GonflageLegendeHaut, 1.2L);
    EXPECT_EQ(relues->NbMinTranchesFantomes, 0);

    // A shorter list written over the same tree is read back as it is.
    options->RenduGrille.JoursUtiles = {3};
    // The tree still holds the eight days written above. If they were not removed first, the
    // reading would give {3, 1, 2, 3, 4, 5, 6}.
    options->EcrireProps(p);
    relues->LireProps(p);
    EXPECT_EQ(relues->RenduGrille.JoursUtiles, std::vector<uint32_t>{3});
}

TEST(OptionsImprimableGrille, CleDuMauvaisTypeLeve)
{
    TProprietes p;
    // A text under a key read as an integer: the reader has to let the mismatch out and not fall
    // back on the default.
    p.Affecter(QStringLiteral("NbGrillesMaxParPage"), TypeValeurProp::DepuisChaine(QStringLiteral("quatre")));
    auto options = NouvellesOptionsGrille();
    EXPECT_THROW(options->LireProps(p), EExceptionProprieteTypeMismatch);
}

TEST(OptionsImprimableGrille, GrilleInversee)
{
    auto options = NouvellesOptionsGrille();
    // Both sets start with both sides, value 3, so that a bit merely added or left behind would be
    // seen.
    options->PositionsHoraire = BitEnsembleImp(impPosNormal) | BitEnsembleImp(impPosInverse);
    options->PositionsTranche = options->PositionsHoraire;
    options->SetGrilleInversee(true);
    EXPECT_TRUE(options->GrilleInversee());
    EXPECT_EQ(options->PositionsHoraire, BitEnsembleImp(impPosInverse));
    EXPECT_EQ(options->PositionsTranche, BitEnsembleImp(impPosInverse));
    // Both sides again, because the first call left only the inverse one; going back to normal has
    // to drop that bit too.
    options->PositionsHoraire = BitEnsembleImp(impPosNormal) | BitEnsembleImp(impPosInverse);
    options->SetGrilleInversee(false);
    EXPECT_FALSE(options->GrilleInversee());
    EXPECT_EQ(options->PositionsHoraire, BitEnsembleImp(impPosNormal));
    EXPECT_EQ(options->PositionsTranche, BitEnsembleImp(impPosNormal));
    // The slot labels depend on DatesJourParJour alone; the inversions above do not matter to
    // them.
    EXPECT_TRUE(options->AvecLesLibellesTranches());
    options->DatesJourParJour = true;
    EXPECT_FALSE(options->AvecLesLibellesTranches());
}

// Pen widths in pixels: millimetres at the device's resolution, never below one pixel.
TEST(OptionsImprimableGrille, EpaisseursAuMoinsUnPixel)
{
    struct Cas
    {
        int Resolution;
        long double Millimetres;
        int32_t Pixels;
    };
    // Pixels are millimetres / 25.4 × resolution, rounded to the nearest: at 600, 0.2 mm is 4.72
    // and gives 5, 0.1 mm is 2.36 and gives 2. At 96, 0.1 mm is 0.38, which would round to 0 and
    // is raised to 1, as is a zero width.
    for (const Cas& c : {Cas{600, 0.2L, 5}, Cas{600, 0.1L, 2}, Cas{600, 0, 1}, Cas{96, 0.1L, 1}, Cas{600, 1, 24}}) {
        SCOPED_TRACE(QStringLiteral("%1 mm à %2 ppp").arg(double(c.Millimetres)).arg(c.Resolution).toStdString());
        const TConvertisseurUnitesImp convertisseur{QSize(c.Resolution, c.Resolution)};
        // The getters of rendu take no converter, so it reaches them through this publication,
        // which has to live until the last check. Declared after the converter, it is destroyed
        // before it.
        const TPublicationConvertisseur publication(convertisseur);
        TRenduGrille rendu;
        rendu.PenWidthMMDemiPension = c.Millimetres;
        rendu.PenWidthMMRecreation = c.Millimetres;
        rendu.PenWidthMMJourSemaine = c.Millimetres;
        rendu.FMargesMMHorairesDansCours = c.Millimetres;
        EXPECT_EQ(rendu.PenWidthDemiPension(), c.Pixels);
        EXPECT_EQ(rendu.PenWidthRecreation(), c.Pixels);
        EXPECT_EQ(rendu.PenWidthJourSemaine(), c.Pixels);
        EXPECT_EQ(rendu.MargesHorairesDansCours(), c.Pixels);
    }
}

} // namespace orv
