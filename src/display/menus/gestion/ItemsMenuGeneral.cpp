/*
 * Builds the list of general context-menu items from a constant table. Each row gives a group, a
 * rank and a command name; the name is looked up in the menus, and the action found is added to a
 * new list with its caption and pictures. The two rows without a name take the actions passed in
 * by the caller. The list is filled once and then kept, so a caller who wants it rebuilt must
 * empty it first.
 */
#include "display/menus/gestion/ItemsMenuGeneral.h"

#include "controls/menus/ListeMenuContextuelItem.h"
#include "display/menus/EcrMenus.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <cstdint>

namespace orv {

namespace {

struct TItemGeneral
{
    uint32_t Groupe;
    uint32_t Rang;
    const char16_t* Item; // nullptr: the extraction item of that rank
    // Key of the caption in the dictionary; nullptr passes an empty caption to the list.
    const char16_t* Cle = nullptr;
    // Picture numbers, the enabled one first. Rows that stop before them get 9 and -1.
    int ImageEna = 9;
    int ImageInd = -1;
};

// A command may stand in several groups: CmdDepositionnerSelection is both 5/1 and 11/1, and each
// row gives its own entry. Ranks may have gaps, as from 3 to 6 in group 5. A row that sets
// pictures but no caption must write nullptr for the key, as 11/2 does, because the fields are
// filled by position.
const TItemGeneral KItemsGeneraux[] = {
    {1, 1, u"Modifier1"}, {1, 2, u"CmdDupliquerModule"}, {1, 3, u"CmdDupliquerCursus"},
    {1, 4, u"CmdDupliquerSelectionRessource"}, {1, 5, u"EditerSepReduction"},
    {3, 1, u"CmdSupprimerSelection"},
    {5, 1, u"CmdDepositionnerSelection", u"EcrMenusDepositionnerSelection", 15, 0},
    {5, 2, u"CmdVerrouillerSelection", u"EcrMenusCmdVerrouillerSelection", 1, 1},
    {5, 3, u"CmdDeverrouillerSelection", u"EcrMenusCmdDeverrouillerSelection", 17, 17},
    {5, 6, u"CmdNonPlacableSelection", u"EcrMenusCmdNonPlacableSelection", 16, 3},
    {5, 7, u"CmdPlacableSelection", u"EcrMenusCmdPlacableSelection", 15, 0},
    {7, 1, u"CmdDupliquerCours"}, {7, 2, u"Modifier2"}, {7, 3, u"CmdCoursAjouterUneSeance"},
    {7, 4, u"CmdCoursRegrouperSousPere"}, {7, 5, u"CmdCoursTrouverSalle"}, {7, 6, u"CmdSupprimerCours"},
    {7, 7, u"CmdSupprimerSeances"}, {7, 8, u"CmdReactiverFicheCours"},
    {8, 1, u"cmdImprimerFeuillePresenceListe", u"EcrMenusImprimerFeuillePresence"},
    {9, 1, u"CmdToutExtraire"}, {9, 2, u"CmdExtraireSelection"}, {9, 3, u"CmdEnleverSelection"},
    {9, 4, u"CmdExtraireCoursDeSelection"}, {9, 5, u"CmdEnleverCoursDeSelection"}, {9, 6, u"CmdAjouterCoursDeSelection"},
    {11, 1, u"CmdDepositionnerSelection", u"EcrMenusDepositionnerSelection", 15, 0},
    {11, 2, u"CmdDepositionnerResPlanning", nullptr, 15, -1},
    {11, 3, u"CmdVerrouillerResPlanning", u"EcrMenusCmdVerrouillerResPlanning", 1, 1},
    {11, 4, u"CmdDeverrouillerResPlanning", u"EcrMenusCmdDeverrouillerSelection", 17, 17},
    {11, 7, u"CmdVerrouillerSelection", u"EcrMenusCmdVerrouillerSelection", 1, 1},
    {11, 8, u"CmdDeverrouillerSelection", u"EcrMenusCmdDeverrouillerSelection", 17, 17},
    {11, 11, u"CmdNonPlacableSelection", u"EcrMenusCmdNonPlacableSelection", 16, 3},
    {11, 12, u"CmdPlacableSelection", u"EcrMenusCmdPlacableSelection", 15, 0},
    {15, 1, u"CmdPlacerAmenager"},
    {18, 1, u"CmdToutExtraire"}, {18, 2, u"CmdExtraireSelection"}, {18, 3, u"CmdEnleverSelection"},
    {20, 1, u"CmdAnnulerUneDemande"},
    {22, 1, u"CmdModifierdestinataires"}, {22, 2, u"CmdAffecterSalleDeLaDemande"},
    {22, 3, u"CmdAffecterunesalleselonlescritres"}, {22, 4, u"CmdValiderUnedemande"},
    {22, 5, u"CmdRefuserunedemande"}, {22, 6, u"CmdEnvoiMailEtatDemande"},
    {30, 1, u"Modifier2"},
    {32, 2, u"CmdCoursAjouterUneSeance"}, {32, 3, u"CmdCoursRegrouperSousPere"}, {32, 4, u"CmdCoursTrouverSalle"},
    {34, 1, u"CmdCreerUnCours"},
    {36, 1, u"CmdImprimerFeuillePresence", u"EcrMenusImprimerFeuillePresence"},
    {38, 1, u"CmdDupliquerCours"}, {38, 2, u"CmdSupprimerCours"}, {38, 3, u"CmdSupprimerSeances"},
    {38, 4, u"CmdReactiverFicheCours"},
    {40, 1, u"CmdAfficherPreferences"},
    {44, 1, nullptr}, {44, 2, nullptr},
    {46, 1, u"CmdAfficherDetails"},
    {48, 1, u"CmdQuelCoursPlacePermuter"}, {48, 2, u"CmdAfficherDetails"},
    {50, 1, u"CmdPermuterDeuxCours"}, {50, 2, u"CmdPermuterDeuxSeances"},
};

} // namespace

void RemplirListeItemsMenuGeneral(TFicheMenus* AMenus, QAction* AExtraireSelection, QAction* AAjouterExtraction,
                                  Possede<TListeMenuContextuelItem>& AListe)
{
    if (!AMenus) {
        AListe.reset();
        return;
    }
    // Tested after the menus, so that a call without menus still empties a list already filled.
    if (AListe)
        return;
    auto liste = FairePossede<TListeMenuContextuelItem>();
    for (const TItemGeneral& i : KItemsGeneraux) {
        // Only 44/1 and 44/2 have no name: rank 1 takes AExtraireSelection, any other rank
        // AAjouterExtraction. Either may be null and is then skipped like a name not found.
        QAction* item = i.Item ? AMenus->Item(i.Item) : (i.Rang == 1 ? AExtraireSelection : AAjouterExtraction);
        // An item this edition's menus do not hold is left out rather than shown empty.
        if (!item)
            continue;
        // The disabled picture goes before the enabled one here, the reverse of the table: row
        // 5/1, written 15, 0, is passed as 0, 15.
        liste->Ajouter(item, i.Groupe, i.Rang, i.Cle ? Txt_(i.Cle) : QString(), i.ImageInd, i.ImageEna);
    }
    // The address of the menus' image list is taken, so that list must stay alive as long as this
    // one uses it.
    liste->ImageList = &AMenus->ListeImagesCommandes();
    AListe = std::move(liste);
}

} // namespace orv
