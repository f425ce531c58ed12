#pragma once
// The extraction of the current list's resources by the criteria of the resource extraction
// dialog: occupation marks on the places of the week (occupied by at least one course, or
// entirely free) over chosen weeks, rubrics (at least one, or all), owner, access and, for rooms,
// sites. The pressed button replaces the extraction by the matching resources (0), adds them (1)
// or removes them (2); a promotion also matches through one of its parts or options.
//
//   TCriteresExtractionRessource criteres;
//   criteres.Operation = 1;                   // "Ajouter"
//   criteres.Sites.insert(site);
//   TExtractionRessourcesCriteres(monde, criteres).Executer();
//
// Threads: the user-interface thread only.
//
// The resource lists' extraction dialogs live in `screens/listes/extraction`. The resource dialog
// draws its two kinds of occupation marks (occupied by a course, entirely free) on the day-by-time
// grid of `screens/planning/jourshoraires` and keeps every criterion in one record,
// `TCriteresExtractionRessource`; `TExtractionRessourcesCriteres` walks the current list's
// resources through the dialog's world (`IMondeExtractionRessource`: answered over the open base by
// `app/mondes/extractionressources`, whose marks go through `TExtractionRessources` so that linked
// rows follow) and tests them, a promotion also through its parts and options. The service dialog
// records pending actions in the services display's action table (`TXiActionService` of
// `screens/services/calcul`) through `IActionsExtractionServices`, which the program answers over
// the one services screen. The main menu's "Définir l'extraction" opens one or the other
// (`TExtractionMenusProgramme::OuvrirDialogue`).
//
// The criteria of the course extraction dialog are one record, `TCriteresExtractionCours`, that the
// dialog fills with what it takes from the course sheet it edits (rubrics, duration, chosen places)
// and that keeps the weeks and the chosen sites between extractions; `TExtractionCoursCriteres`
// tests each course against it and applies the mode of the pressed button. The dialog's resource
// lists show only the resources its criteria sheet holds: a list's heading asks the world for more
// (`IMondeExtractionCours::ChoisirRessources`, which the program answers with the shared selection
// dialog over the base's criteria sheet, put in its extraction use only while the dialog shows and
// emptied after), and Delete takes the selected one off. The subject extraction reads a table of
// the colours the subjects use (`TXiCouleurUtilisee`, hue and saturation on the 240 scale of
// `controls/socle`), and `TGlobalesGraphiquesBase` holds the per-base globals (diagnostics,
// extraction levels, the cumulations layer's tables) that start-up (`TGlobalesGraphiquesDemarrage`)
// makes when a base's settings are read and frees when it closes, together with the saving of every
// current article around a paint (`TArticlesCourantsGlobaux`). The review of students in common
// between parts (`rules/ressources`) works on the check's tables of `business/cumuls` and applies
// the user's choices through the service wrappers, counting only what the services applied; its
// dialog lives in `screens/selection`.

#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

struct IMondeExtractionRessource;

// What the dialog describes; the marks are one bit a place of the week.
struct TCriteresExtractionRessource
{
    // 0 replace, 1 add, 2 remove.
    int32_t Operation = 0;
    // Only the resources already extracted are searched.
    bool LimiterAuxExtraites = false;
    // A promotion also matches when one of its parts does.
    bool RecherchePartie = false;
    // Every chosen rubric is required (otherwise at least one).
    bool ToutesLesRubriques = false;
    std::set<uint32_t> Rubriques;
    std::set<uint32_t> Sites;
    // User copies; 0 for no criterion.
    uint32_t Proprietaire = 0;
    uint32_t AccessibleA = 0;
    TypeDomaine Semaines;
    // Places where the resource must be occupied by at least one course / entirely free.
    TypeOccupation MarquesOccupe;
    TypeOccupation MarquesLibre;
    uint32_t NombrePlaces = 0;
};

// 0 no mark, 2 occupied marks only, 3 free marks only, 4 both.
int32_t CritereOccupation(const TCriteresExtractionRessource& ACriteres);

class TExtractionRessourcesCriteres
{
public:
    TExtractionRessourcesCriteres(IMondeExtractionRessource& AMonde, const TCriteresExtractionRessource& ACriteres)
        : FMonde(AMonde), FCriteres(ACriteres)
    {
    }

    // Walks every resource of the list's kind and sets or clears its mark.
    void Executer();

    bool OccupationRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const;
    bool RessourceRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const;
    bool UnePartieRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const;
    void ExtraireRessource(uint32_t ARessource, int32_t ACritere);

private:
    IMondeExtractionRessource& FMonde;
    const TCriteresExtractionRessource& FCriteres;
};

} // namespace orv
