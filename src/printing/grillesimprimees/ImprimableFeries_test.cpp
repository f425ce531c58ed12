// Holiday texts on printed pages: over the holiday's cells of a timetable (bold, silver, at 45
// degrees), over a planning of one day only when the day is a holiday in every printed week,
// never on an occupation grid.
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableOccupation.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"

#include "platform/rtl/DateTime.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grille/CouleursTraceGrille.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;
using G = TypeGenreRessourceGrilleImp;

// The base has a single holiday, the first day of week 2, and the tests choose the printed weeks
// around it. TextesFerie then finds the holiday text among what was recorded.
class ImprimableFeriesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // The dictionary's holiday text becomes Ferie, the very string that TextesFerie searches
        // the pages for.
        Traductions.Charger({{QStringLiteral("SupGrilleFerie"), Ferie}});
        // Monday 7 September 2026, the Monday of week 2.
        F.Ferie(EncodeDate(2026, 9, 7), EncodeDate(2026, 9, 7));
    }
    // Taking the common base of the sources lets the timetable, the occupation grid and the
    // planning all be given the same teacher.
    void Durand(TSourcesGrillesOV& ASources) const
    {
        TTableauIndices table(16);
        table.AjouterUnIndiceNonTrie(F.Rang(F.Durand));
        ASources.SetInfosSources(table);
    }
    // Serves any printable with timetable options, along with the sources class it needs. Days 0
    // to 4 are printed, so the Monday holiday falls inside the grid.
    template <class TImprimable, class TSources>
    TImprimable& Timetable(const TypeDomaine& AActif)
    {
        auto sources = FairePossede<TSources>(Contexte, G::ProfesseurImp);
        Durand(*sources);
        auto& emploi = E.Rapport.CreerImprimable<TImprimable>(std::move(sources), Contexte);
        emploi.OptionsEmploi().RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
        emploi.OptionsEmploi().SetDomaineActif(AActif);
        emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
        return emploi;
    }
    // Reads the pages of the fixture's own report E; a test that prints through another report has
    // to count its texts itself.
    std::vector<TOpTexte> TextesFerie() const
    {
        std::vector<TOpTexte> r;
        for (const TPageEnregistree& page : E.Cible.Pages)
            for (const TOpTexte& t : test::OperationsTexte(page, Ferie))
                r.push_back(t);
        return r;
    }

    // Ferie is declared first and so exists before SetUp hands it to the dictionary. E comes last,
    // to be destroyed before the context and the base.
    const QString Ferie = QString::fromUtf8("férié");
    test::TTraductionsEssai Traductions;
    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    test::TRapportEssai E;
};

TEST_F(ImprimableFeriesEssai, EmploiTexteIncline)
{
    Timetable<TImprimableEmploi, TRessourcesGrilles>(T::Semaines(2, 2));
    ASSERT_TRUE(E.Cible.Lancer());
    const std::vector<TOpTexte> textes = TextesFerie();
    // Without this check the loop below would pass on a print with no holiday text at all.
    ASSERT_FALSE(textes.empty());
    for (const TOpTexte& t : textes) {
        // Style is a set of bits, so bold is tested with a mask and other styles may be present.
        EXPECT_NE(t.Style & fsBold, 0u);
        EXPECT_EQ(t.Couleur, clTexteJourFerie);
        EXPECT_NE(t.Angle, 0);
    }
}

TEST_F(ImprimableFeriesEssai, OccupationSansTexteFerie)
{
    Timetable<TImprimableOccupation, TRessourcesGrillesDisponibilites>(T::Semaines(2, 2));
    ASSERT_TRUE(E.Cible.Lancer());
    // Pages must exist, or the absence of the text would prove nothing.
    ASSERT_FALSE(E.Cible.Pages.empty());
    EXPECT_TRUE(TextesFerie().empty());
}

TEST_F(ImprimableFeriesEssai, PlanningDUnJourFerieSurToutesLesSemainesSeulement)
{
    struct Cas
    {
        // The last printed week; the first is week 2 in both cases.
        int32_t Fin;
        bool AvecTexte;
    };
    // Weeks 2 to 3: the Monday is a holiday in week 2 only.
    for (const Cas c : {Cas{3, false}, Cas{2, true}}) {
        SCOPED_TRACE(c.Fin);
        // A report for each case keeps the count below to that case's pages.
        test::TRapportEssai e;
        auto sources = FairePossede<TJoursGrilles>(Contexte, TypeGenreListeAvecImpressionPlanning::glipEnseignant);
        Durand(*sources);
        auto& planning = e.Rapport.CreerImprimable<TImprimablePlanning>(std::move(sources), Contexte);
        TOptionsImprimablePlanning& o = planning.OptionsPlanning();
        o.GrilleAImprimer = TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleParJour;
        // Monday alone is printed. For weeks 2 to 3 the grid of that day stands for 7 and 14
        // September, and the second is no holiday, so no text may appear; for week 2 alone it
        // must.
        o.JoursPlanning = TypeEnsembleJoursOV{JourLundi};
        o.SetDomaineActif(T::Semaines(2, c.Fin));
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_FALSE(e.Cible.Pages.empty());
        size_t n = 0;
        for (const TPageEnregistree& page : e.Cible.Pages)
            n += test::OperationsTexte(page, Ferie).size();
        // Presence is tested, not a number, because EcrireTexteFerie may repeat the text over a
        // large area.
        EXPECT_EQ(n > 0, c.AvecTexte);
    }
}

} // namespace
} // namespace orv
