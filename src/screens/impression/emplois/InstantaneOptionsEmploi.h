#pragma once
// TInstantaneOptionsEmploi: the options of a timetable printout that a run adapts to the chosen
// layout and target for itself, taken before the run and put back after it whatever happened
// (success, cancellation, error, interruption), so that the saved settings are the user's and
// never the run's.
//
//   TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, etat);
//   AdapterOptionsLancement(rapport, options, etat);
//   ... the run ...
//   instantane.Restaurer(options, etat);
//
// Threads: the user-interface thread only.

#include "printing/plateforme/PoliceCanevas.h"
#include "printing/grille/OptionsImprimableGrille.h"

#include <cstdint>

namespace orv {

class TOptionsImprimableEmploi;
class TOptionsRapport;
enum class TypeGestionRenvoisImp : uint8_t;

// What the dialog knows of a run besides the options.
struct TEtatLancementEmploi
{
    bool Salles = false;
    // Classes chosen by selection: only then are resources grouped by diploma.
    bool ClassesParSelection = false;
    bool PublicationHTML = false;
    // The PDF target with one document per resource.
    bool UnDocumentParRessource = false;
    bool AvecNumeroOrdreSessionCours = false;
    // The dialog's "Ignorer les semaines sans cours" and "Ignorer les jours sans cours".
    bool QueSemainesUtiles = false;
    bool QueDatesUtiles = false;
};

struct TInstantaneOptionsEmploi
{
    int32_t NbGrillesMaxParPage = 1;
    int32_t NbTranchesParGrille = 10;
    bool GenererEmploisModifies = false;
    bool AutoriserSautPageAnticipe = false;
    bool AutoriserRepetitionGrilles = false;
    bool OptimiserNbGrillesParPage = false;
    bool OptimiserNbTranchesParPage = false;
    bool QueDatesUtiles = false;
    bool QueSemainesUtiles = false;
    bool IgnorerGrillesVides = false;
    bool DateSeanceActif = false;
    TypeGestionRenvoisImp GestionRenvois{};
    bool EstRenvoisParBloc = false;
    TFontStyles StyleDiplome = 0;

    static TInstantaneOptionsEmploi Prendre(const TOptionsImprimableEmploi& AOptions, const TEtatLancementEmploi& AEtat);
    // Puts the options back; the rendering's useful slices follow the dialog's flags in their
    // layout. The course filter and the content tree are the dialog's to rebuild.
    void Restaurer(TOptionsImprimableEmploi& AOptions, TEtatLancementEmploi& AEtat) const;
};

// Adapts the options to the layout and target of the run (the report's cutting repetitions
// included). The content tree is the dialog's to write.
void AdapterOptionsLancement(TOptionsRapport& ARapport, TOptionsImprimableEmploi& AOptions,
                             const TEtatLancementEmploi& AEtat);

} // namespace orv
