// The options of printed grids, timetables and plannings: defaults from the base's time grid,
// their keys read only when present, the two course filters kept apart, the renderings of a
// course planning, and the message of the suspended options.
#include "printing/communs/MessageOptionsGrille.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/testing/ProprietesEssai.h"

#include "controls/socle/MessageOzm.h"
#include "core/proprietes/Proprietes.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

using Emploi = TOptionsImprimableEmploi::TypeGrilleImprimer;
using G = TypeGenreListeAvecImpressionPlanning;

// Ten places a day, two an hour, the lunch break from place 4 to 5.
TParametresBaseGrilleImp BaseDixPlaces(bool ACFA = false)
{
    // Filled by hand rather than through DeLaBase, so these tests need no base.
    TParametresBaseGrilleImp p;
    p.PlacesParJour = 10;
    p.PlacesParHeure = 2;
    p.PlaceDemiPensionDebut = 4;
    p.PlaceDemiPensionFin = 5;
    p.ActivationCFA = ACFA;
    return p;
}

} // namespace

TEST(OptionsImprimableGrilleOV, DefautsDeLaBase)
{
    const TOptionsImprimableEmploi o(BaseDixPlaces());
    EXPECT_EQ(o.RenduGrille.HeureDebut, 0u);
    // Places count from 0, so ten places a day end at place 9.
    EXPECT_EQ(o.RenduGrille.HeureFin, 9u);
    EXPECT_EQ(o.RenduGrille.PlaceDemiPensionDebut, 4u);
    EXPECT_EQ(o.RenduGrille.PlaceDemiPensionFin, 5u);
    EXPECT_EQ(o.RenduGrille.PlacesParSequence, 2u);
    EXPECT_FALSE(o.RenduGrille.Recreation);
    EXPECT_EQ(o.RenduGrille.JoursUtiles, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(o.FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse)));
    EXPECT_EQ(o.CouleurCours, TypeCouleurCoursImp::impCouleurFondMatiere);
    EXPECT_EQ(o.NbTranchesParGrille, 10);
    // The weeks start empty: a caller that sets none has none to print.
    EXPECT_TRUE(o.GetDomaineActif().EstVide());
    // A base without places: an empty hour range, not the last of 2^32 places.
    EXPECT_EQ(TOptionsImprimableEmploi(TParametresBaseGrilleImp()).RenduGrille.HeureFin, 0u);
}

// Settings of an older version without "NbLignesParGrille" keep ten lines a grid; the weeks
// printed and the calendar numbering are never saved.
TEST(OptionsImprimableGrilleOV, ClesAbsentesEtNonSauvees)
{
    TOptionsImprimableEmploi o(BaseDixPlaces());
    // Each value set here differs from its default, so a value that wrongly went through the tree
    // would show in the reader. With 14 here, a later 10 can come only from the default.
    o.NbTranchesParGrille = 14;
    o.AvecSemainesCalendaires = true;
    o.SetDomaineActif(TypeDomaine(0xF0));
    o.MoisActifs.Inclure(3);
    TProprietes p;
    o.EcrireProps(p);
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("NbLignesParGrille")));
    // The keys looked for are the member names, the form under which these three would most likely
    // be saved.
    for (const char* cle : {"DomaineActif", "AvecSemainesCalendaires", "MoisActifs"})
        EXPECT_FALSE(p.ProprieteExiste(QString::fromLatin1(cle))) << cle;
    // Taking the key out after the save imitates a tree written before the option existed.
    p.Supprimer(QStringLiteral("NbLignesParGrille"), false);

    TOptionsImprimableEmploi lu(BaseDixPlaces());
    // Reading has to leave the ten lines set when the object was made, since the tree no longer
    // says 14.
    lu.LireProps(p);
    EXPECT_EQ(lu.NbTranchesParGrille, 10);
    EXPECT_FALSE(lu.AvecSemainesCalendaires);
    EXPECT_TRUE(lu.GetDomaineActif().EstVide());
    // Everything else comes back as written.
    lu.NbTranchesParGrille = 14;
    // The line count was the one saved value that should differ, and it has just been set back to
    // 14. The two objects still differ in weeks, months and calendar numbering, so equal
    // fingerprints also show that these leave no trace in the tree.
    TProprietes relu;
    lu.EcrireProps(relu);
    // Writing again puts back the "NbLignesParGrille" key removed above; without this the two
    // trees could not match.
    o.EcrireProps(p);
    EXPECT_EQ(test::EmpreinteProprietes(relu), test::EmpreinteProprietes(p));
}

// "FiltreCours" is this layer's filter, "FiltresCours" the engine's: changing one in a saved
// tree leaves the other.
TEST(OptionsImprimableGrilleOV, DeuxFiltresIndependants)
{
    // Three different options are used, one for each filter as written and one for the later
    // change, so a mix-up of the two keys cannot pass unnoticed.
    TOptionsImprimableEmploi o(BaseDixPlaces());
    o.FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecPartiePourClasse));
    // The qualified name is needed to reach the engine's filter, since the plain name finds the
    // member that hides it.
    o.TOptionsImprimableGrille::FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impFusionCoursPartie));
    TProprietes p;
    o.EcrireProps(p);
    // Narrowing to one byte keeps the option only if its bit is among the first eight; the high
    // byte written below is zero.
    const uint8_t classePourPartie = uint8_t(BitEnsembleImp(impAvecClassePourPartie));
    // Low byte first, as LireFiltre reads it. The temporary vector lives until the end of the full
    // expression, so its data stays valid during the call.
    p.AffecterSet(QStringLiteral("FiltreCours"), std::vector<uint8_t>{classePourPartie, 0}.data(), 2);

    TOptionsImprimableEmploi lu(BaseDixPlaces());
    lu.LireProps(p);
    EXPECT_EQ(lu.FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourPartie)));
    // The engine's filter must still hold what was written before the other key was changed.
    EXPECT_EQ(lu.TOptionsImprimableGrille::FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impFusionCoursPartie)));
}

// The timetable layouts and the planning layouts, with their slot labels.
TEST(OptionsImprimableGrilleOV, DispositionsEtLibellesTranches)
{
    TOptionsImprimableEmploi e(BaseDixPlaces());
    for (Emploi g : {Emploi::impUneGrillePourPeriode, Emploi::impUneGrilleParOZMDifferent,
                     Emploi::impUneGrilleParSemaine, Emploi::impUneLigneParSemaine, Emploi::impUneGrilleParMois}) {
        // The same object goes through all five layouts, so the answer has to follow the current
        // layout and not the one it was made with.
        e.GrilleAImprimer = g;
        EXPECT_EQ(e.HorairesSurUneSemaine(), g == Emploi::impUneLigneParSemaine) << int(g);
    }
    TOptionsImprimablePlanning p(BaseDixPlaces(), G::glipEnseignant);
    // A new planning answers true: its default layout is the grid of days, with the days chained.
    EXPECT_TRUE(p.HorairesSurUneSemaine());
    p.SansEnchainement = true;
    EXPECT_FALSE(p.HorairesSurUneSemaine());
    // Put back before the layout changes, so that the next false answer comes from the layout
    // alone.
    p.SansEnchainement = false;
    p.GrilleAImprimer = TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleParJour;
    EXPECT_FALSE(p.HorairesSurUneSemaine());

    // Stays on for the remaining checks: it is the condition without which the labels would be
    // there in each case.
    e.DatesJourParJour = true;
    EXPECT_FALSE(e.AvecLesLibellesTranches());
    e.AvecDureeCoursPlaces = true;
    EXPECT_TRUE(e.AvecLesLibellesTranches());
    // Switched off again so that the week number alone has to bring the labels back.
    e.AvecDureeCoursPlaces = false;
    e.AvecLibelleSemaineEnNumero = true;
    EXPECT_TRUE(e.AvecLesLibellesTranches());
}

// The apprenticeship-control summary needs the box ticked, a layout other than one line a week
// and a base running as an apprenticeship centre.
TEST(OptionsImprimableGrilleOV, RecapitulatifCFA)
{
    TOptionsImprimableEmploi cfa(BaseDixPlaces(true));
    // An apprenticeship base is not enough, since the box starts unticked.
    EXPECT_FALSE(cfa.AvecRecapitulatifCCCAPourProfRequisEtValide());
    cfa.AvecRecapitulatifCCCAPourProf = true;
    EXPECT_TRUE(cfa.AvecRecapitulatifCCCAPourProfRequisEtValide());
    // The box stays ticked and the base is the same, so the layout alone turns the answer to
    // false.
    cfa.GrilleAImprimer = Emploi::impUneLigneParSemaine;
    EXPECT_FALSE(cfa.AvecRecapitulatifCCCAPourProfRequisEtValide());
    // A new object, because the mode is fixed when the options are made. It has the default layout
    // and a ticked box, which leaves the base as the only reason for a refusal.
    TOptionsImprimableEmploi sansCFA(BaseDixPlaces(false));
    sansCFA.AvecRecapitulatifCCCAPourProf = true;
    EXPECT_FALSE(sansCFA.AvecRecapitulatifCCCAPourProfRequisEtValide());
}

// A course planning writes and reads back its diploma and room renderings; a teacher planning
// writes no "RenduCoursPlanning" and prints with its own rendering at position 0.
TEST(OptionsImprimableGrilleOV, RendusDuPlanningDesCours)
{
    TOptionsImprimablePlanning cours(BaseDixPlaces(), G::glipCours);
    // ASSERT rather than EXPECT, because both pointers are dereferenced below.
    ASSERT_NE(cours.GetRenduCoursPlanning(1), nullptr);
    ASSERT_NE(cours.GetRenduCoursPlanning(2), nullptr);
    // Compares addresses: position 0 of a course planning is the options' own rendering, not a
    // copy of it.
    EXPECT_EQ(cours.GetRenduCoursPlanning(0), &cours.RenduCoursOV());
    // The diploma and room renderings are marked in different fields, so sub-trees swapped on
    // reading or writing would fail the checks below.
    cours.GetRenduCoursPlanning(1)->TD.Actif = true;
    cours.GetRenduCoursPlanning(2)->RenduSalle = uint8_t(1u << impAffCode);
    // Only the room title changes; the teacher title at position 0 must come back with its default
    // name.
    cours.SetRessourceTitre(2, AvecTitre(0, impRessCode));
    cours.JoursPlanning = TypeEnsembleJoursOV{1, 3};
    TProprietes p;
    cours.EcrireProps(p);
    // The dots go down through sub-trees: one for the planning renderings, one for diplomas, then
    // the keys of the rendering itself.
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("RenduCoursPlanning.Diplome.TD.Actif")));
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("RenduCoursPlanning.Salle.Salle.Rendu")));

    TOptionsImprimablePlanning lu(BaseDixPlaces(), G::glipCours);
    lu.LireProps(p);
    EXPECT_TRUE(lu.GetRenduCoursPlanning(1)->TD.Actif);
    // The mark set on the diploma rendering must not reach the room one, though both use the same
    // key names inside their sub-trees.
    EXPECT_FALSE(lu.GetRenduCoursPlanning(2)->TD.Actif);
    EXPECT_EQ(lu.GetRenduCoursPlanning(2)->RenduSalle, uint8_t(1u << impAffCode));
    // The diploma rendering was not given a room setting, so it still shows the default label.
    EXPECT_EQ(lu.GetRenduCoursPlanning(1)->RenduSalle, uint8_t(1u << impAffLibelle));
    EXPECT_EQ(lu.GetRessourceTitre(2), AvecTitre(0, impRessCode));
    EXPECT_EQ(lu.GetRessourceTitre(0), AvecTitre(0, impRessNom));
    EXPECT_EQ(lu.JoursPlanning, (TypeEnsembleJoursOV{1, 3}));

    TOptionsImprimablePlanning profs(BaseDixPlaces(), G::glipEnseignant);
    TProprietes pp;
    profs.EcrireProps(pp);
    EXPECT_FALSE(pp.ProprieteExiste(QStringLiteral("RenduCoursPlanning")));
    // Titles are saved for the three positions whatever the genre, unlike the extra renderings.
    EXPECT_TRUE(pp.ProprieteExiste(QStringLiteral("RessourceTitre.Salles")));
    EXPECT_EQ(profs.GetRenduCoursPlanning(0), &profs.RenduCoursOV());
    EXPECT_EQ(profs.GetRenduCoursPlanning(1), nullptr);
    // A room planning keeps its own rendering at position 2, so position 0 is valid but empty, and
    // position 3 is outside the table. Both give null.
    TOptionsImprimablePlanning salles(BaseDixPlaces(), G::glipSalle);
    EXPECT_EQ(salles.GetRenduCoursPlanning(2), &salles.RenduCoursOV());
    EXPECT_EQ(salles.GetRenduCoursPlanning(0), nullptr);
    EXPECT_EQ(salles.GetRenduCoursPlanning(3), nullptr);
}

namespace {

// Loads the few captions the message needs and replaces the message box with a recorder, so the
// tests read the text without opening a window.
class MessageGrilleEssai : public ::testing::Test
{
protected:
    MessageGrilleEssai()
    {
        Traductions.Charger(
            {{QStringLiteral("SupImpressionMsgOptionsIncompatiblesCorps1"), QStringLiteral("Corps")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesTitre"), QStringLiteral("Titre")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendReglette"), QStringLiteral("la réglette")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendGroupementCCCA"),
              QStringLiteral("le contrôle")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine"),
              QStringLiteral("la semaine")}});
        // The hook is shared by the whole program and this lambda captures the fixture, so it must
        // not outlive it. The checks inside run for each message shown: an information box, a
        // single OK button and a width that follows the text.
        HookOzmMessage()
            = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                     TOzMMsgDlgButtons ABoutons, QWidget*, const TOzmFinMessage&, int32_t, bool ALargeurAuto, bool) {
                  Messages.push_back(AMessage);
                  Titres.push_back(ATitre);
                  EXPECT_EQ(AType, TOzMMsgDlgType::MDTInformation);
                  EXPECT_EQ(ABoutons, TOzMMsgDlgButtons(MDBOK));
                  EXPECT_TRUE(ALargeurAuto);
                  return 1;
              };
    }
    // Clears the hook; left in place, it would call into a destroyed fixture at the next message.
    ~MessageGrilleEssai() override { HookOzmMessage() = nullptr; }

    test::TTraductionsEssai Traductions;
    std::vector<QString> Messages, Titres;
};

} // namespace

TEST_F(MessageGrilleEssai, UneLigneParOptionSuspendue)
{
    using S = TypeOptionSuspendue;
    // Nothing suspended means no box at all, not a box holding the body alone.
    TMessageGrille::AfficherInfoIncompatibiliteOptions(0, true);
    EXPECT_TRUE(Messages.empty());
    TMessageGrille::AfficherInfoIncompatibiliteOptions(OptionsSuspendues({S::tosPageTitreReglette}), false);
    ASSERT_EQ(Messages.size(), 1u);
    // Each option adds a line break, CR then LF, and "  - " before its caption.
    EXPECT_EQ(Messages[0], QStringLiteral("Corps\r\n  - la réglette"));
    EXPECT_EQ(Titres[0], QStringLiteral("Titre"));
    // In member order; the apprenticeship-control grouping only in that mode.
    const TypeOptionsSuspendues trois
        = OptionsSuspendues({S::tosContenuGroupementCCCA, S::tosPageTitreReglette, S::tosContenuTitreNoSemaine});
    // The set was filled with the control first and the week last, yet the text starts with the
    // week: the order of filling plays no part.
    EXPECT_EQ(TMessageGrille::TexteInfoIncompatibiliteOptions(trois, true),
              QStringLiteral("Corps\r\n  - la semaine\r\n  - la réglette\r\n  - le contrôle"));
    EXPECT_EQ(TMessageGrille::TexteInfoIncompatibiliteOptions(trois, false),
              QStringLiteral("Corps\r\n  - la semaine\r\n  - la réglette"));
    // The only option given is dropped outside apprenticeship mode, which leaves no line to show.
    // The count therefore stays at the one message recorded earlier.
    TMessageGrille::AfficherInfoIncompatibiliteOptions(OptionsSuspendues({S::tosContenuGroupementCCCA}), false);
    EXPECT_EQ(Messages.size(), 1u);
}

} // namespace orv
