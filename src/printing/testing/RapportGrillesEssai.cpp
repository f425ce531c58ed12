/*
 * Builds test reports that are ready to launch, over a timetable or a planning. Both constructors
 * follow the same path: a context over the base, sources filled with the given ranks, a printable
 * created in the report from them, then a recording target. Their bodies fix the options that
 * would make two runs differ or depend on defaults.
 */
#include "printing/testing/RapportGrillesEssai.h"

#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/options/OptionsRapport.h"
#include "values/conteneurs/TableauIndices.h"

namespace orv::test {

namespace {

// Takes the sources and hands them back with their concrete type, so that they can be filled
// inside a constructor's initialiser list.
template <class TSources>
Possede<TSources> SourcesDe(Possede<TSources> ASources, const std::vector<uint32_t>& ARangs)
{
    TTableauIndices table(16);
    for (const uint32_t rang : ARangs)
        table.AjouterUnIndiceNonTrie(rang);
    ASources->SetInfosSources(table);
    return ASources;
}

void PreparerRapport(TRapportOV& ARapport, TCibleEnregistreuse& ACible)
{
    // The clock moves: no date in the header.
    ARapport.Options().AvecDate = false;
    ARapport.SetCibleRapport(&ACible, TypeCibleRapport::impCibleImprimante);
}

// Gives both kinds of grid the same days, 0 to 5, and the same weeks, 1 to 4, so tests do not
// depend on the options' defaults.
void PreparerGrille(TOptionsImprimableGrilleOV& AOptions)
{
    AOptions.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 4);
    AOptions.SetDomaineActif(semaines);
}

} // namespace

TIdentiteRapportOV IdentiteRapportEssai()
{
    return TIdentiteRapportOV{QStringLiteral("Lycée d'essai"), QStringLiteral("Essai.2026.orv"), false};
}

// Members are built in the order the struct declares them: the context and the report must come
// before Emploi, which is created from both, and the report before the target that receives it.
// Reordering the fields would use objects not built yet.
TRapportEmploiEssai::TRapportEmploiEssai(TBaseXiOV& ABase, TypeGenreRessourceGrilleImp AGenre,
                                         const std::vector<uint32_t>& ARangs)
    : Contexte(ABase), Rapport(IdentiteRapportEssai()),
      Emploi(Rapport.CreerImprimable<TImprimableEmploi>(SourcesDe(FairePossede<TRessourcesGrilles>(Contexte, AGenre), ARangs),
                                                        Contexte)),
      Cible(Rapport)
{
    PreparerRapport(Rapport, Cible);
    PreparerGrille(Emploi.OptionsEmploi());
}

TRapportPlanningEssai::TRapportPlanningEssai(TBaseXiOV& ABase, TypeGenreListeAvecImpressionPlanning AGenre,
                                             const std::vector<uint32_t>& ARangs)
    : Contexte(ABase), Rapport(IdentiteRapportEssai()),
      Planning(Rapport.CreerImprimable<TImprimablePlanning>(SourcesDe(FairePossede<TJoursGrilles>(Contexte, AGenre), ARangs),
                                                            Contexte)),
      Cible(Rapport)
{
    // Left to the body because the target, the last member, must exist before it is made current.
    PreparerRapport(Rapport, Cible);
    PreparerGrille(Planning.OptionsPlanning());
}

} // namespace orv::test
