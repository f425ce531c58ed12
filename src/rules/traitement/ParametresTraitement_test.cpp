/*
 * Checks how the processing weeks are worked out from the selection, the display weeks, the locked
 * weeks and the current display, then how the solver reads them through the open base. A fake
 * source with plain fields stands in for the settings and the display engine. It also counts how
 * often the current display is asked, since that question must be put only when the answer can
 * matter.
 */
#include "rules/traitement/ParametresTraitement.h"

#include "platform/rtl/Possede.h"
#include "rules/traitement/TraitementBaseOuverte.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Both bounds are included: Semaines(3, 5) holds weeks 3, 4 and 5.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin)); }

// Its fields can be changed between two calls, which shows that the weeks are read afresh. By
// default every week is displayed, none is locked and the weekly planning is current, so a
// selection applies at once.
struct TSourcesEssai : ISourcesDomaineTraitement
{
    TypeDomaine DomaineAffichage() const override { return Affichees; }
    TypeDomaine DomaineVerrouillage() const override { return Verrouillees; }
    QString IdentifiantAffichageNiveau2() const override
    {
        ++AffichageDemande;
        return Affichage;
    }
    TypeDomaine Affichees = DomainePlein;
    TypeDomaine Verrouillees;
    QString Affichage = IdentifiantPlanningHebdomadaire;
    // Mutable because the counting takes place in a const override.
    mutable int AffichageDemande = 0;
};

struct TCasDomaine
{
    const char* Nom;
    TypeSelectionDomaineTraitement Genre;
    TypeDomaine Selection, Affichees, Verrouillees;
    QString Affichage;
    TypeDomaine Attendu;
};

TEST(ParametresTraitement, GetDomaineCombinesSelectionDisplayAndLockedWeeks)
{
    using enum TypeSelectionDomaineTraitement;
    const QString planning = IdentifiantPlanningHebdomadaire;
    // Bits 0 and 60 only. The selection is not zero as given but becomes zero once masked, so it
    // must count as no selection.
    const TypeDomaine horsMasque(uint64_t(1) | (uint64_t(1) << 60));
    // Where a selection applies, the answer is selection and display weeks minus locked ones:
    // weeks 3 to 5 selected, 1 to 10 displayed and 4 locked give 3 and 5.
    const TCasDomaine cas[] = {
        {"active period ignores the selection", dt_PeriodeActive, Semaines(3, 4), Semaines(1, 10), DomaineVide, planning, Semaines(1, 10)},
        {"selection on the weekly planning", dt_Seance, Semaines(3, 12), Semaines(1, 10), DomaineVide, planning, Semaines(3, 10)},
        {"another display: display weeks minus locked", dt_Seance, Semaines(3, 4), Semaines(1, 10), Semaines(1, 2), QStringLiteral("LISTECOURS"), Semaines(3, 10)},
        {"weeks outside the mask count as no selection", dt_Seance, horsMasque, Semaines(1, 10), DomaineVide, planning, Semaines(1, 10)},
        {"selection disjoint from display weeks gives nothing", dt_Seance, Semaines(20, 22), Semaines(1, 10), DomaineVide, planning, DomaineVide},
        {"a selected locked week never comes back", dt_Seance, Semaines(3, 5), Semaines(1, 10), Semaines(4, 4), planning, TypeDomaine(Semaines(3, 3).FValeur | Semaines(5, 5).FValeur)},
        {"a locked week never comes back without selection", dt_Seance, DomaineVide, Semaines(1, 10), Semaines(4, 4), planning, TypeDomaine(Semaines(1, 3).FValeur | Semaines(5, 10).FValeur)},
        {"stray bits of the display weeks are masked", dt_PeriodeActive, DomaineVide, TypeDomaine(~uint64_t(0)), DomaineVide, planning, DomainePlein},
    };
    for (const TCasDomaine& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSourcesEssai s;
        s.Affichees = c.Affichees;
        s.Verrouillees = c.Verrouillees;
        s.Affichage = c.Affichage;
        TParametresTraitement t(s);
        t.SetSemaines(c.Selection);
        const TypeDomaine d = t.GetDomaine(c.Genre);
        EXPECT_EQ(d.FValeur, c.Attendu.FValeur);
        // Holds for every row, including the one whose display weeks have all 64 bits set.
        EXPECT_EQ(d.FValeur & ~TypeDomaine::Masque, 0u);
    }
}

TEST(ParametresTraitement, SelectionIsKeptAsGivenAndTheDisplayIsAskedOnlyWhenItMatters)
{
    TSourcesEssai s;
    TParametresTraitement t(s);
    // All bits set, including those outside the mask, to show that SetSemaines stores the value
    // without masking it.
    const TypeDomaine brut(~uint64_t(0));
    t.SetSemaines(brut);
    EXPECT_EQ(t.SemainesSelectionnees().FValeur, brut.FValeur);
    t.Vider();
    EXPECT_TRUE(t.SemainesSelectionnees().EstVide());
    (void)t.GetDomaine(TypeSelectionDomaineTraitement::dt_Seance);
    (void)t.GetDomaine(TypeSelectionDomaineTraitement::dt_PeriodeActive);
    // Neither call had to ask: the first had an empty selection, the second was for the active
    // period.
    EXPECT_EQ(s.AffichageDemande, 0);
    // Display weeks changed in the settings count at the next call.
    t.SetSemaines(Semaines(2, 3));
    s.Affichees = Semaines(3, 3);
    EXPECT_EQ(t.GetDomaine(TypeSelectionDomaineTraitement::dt_Seance).FValeur, Semaines(3, 3).FValeur);
    // The one call with a valid selection for the session kind asked exactly once.
    EXPECT_EQ(s.AffichageDemande, 1);
}

// Follows one TTraitementBaseOuverte through closed, open, reopened and closed again. The
// environment keeps a reference to it, so the same env object sees each change.
TEST(ParametresTraitement, SolverEnvironmentAnswersThroughTheOpenBase)
{
    TTraitementBaseOuverte traitement;
    TEnvironnementSolveurTraitement env(traitement);
    // Nothing is open yet, so the solver may use every week.
    EXPECT_EQ(env.DomaineTraitement().FValeur, DomainePlein.FValeur);

    auto sources = FairePossede<TSourcesEssai>();
    sources->Affichees = Semaines(1, 20);
    traitement.Ouvrir(std::move(sources));
    ASSERT_NE(traitement.Parametres(), nullptr);
    traitement.Parametres()->SetSemaines(Semaines(5, 6));
    // The default fake display is the weekly planning, so the selection 5 to 6 narrows the
    // displayed weeks 1 to 20.
    EXPECT_EQ(env.DomaineTraitement().FValeur, Semaines(5, 6).FValeur);

    // A second base starts without selection.
    traitement.Ouvrir(FairePossede<TSourcesEssai>());
    EXPECT_TRUE(traitement.Parametres()->SemainesSelectionnees().EstVide());
    traitement.Fermer();
    EXPECT_EQ(traitement.Parametres(), nullptr);
    EXPECT_EQ(env.DomaineTraitement().FValeur, DomainePlein.FValeur);
}

} // namespace
} // namespace orv
