// Start-up of the attendance sheet print: explicit, once.

#include "screens/impression/absences/Module.h"

#include "printing/listesimprimables/Module.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"

namespace orv {

// Covers all 19 strings of Messages.h, those of the calls-not-made print included, although the
// name speaks only of attendance sheets.
void DeclarerResourceStringsImpressionFeuillesPresence()
{
    // Addresses are passed, so each entry stands for the string object itself; a string left out
    // of this list is not declared by this call.
    TModulesProcessus::DeclarerResourceStrings({&ImprimableFeuillePresence_RS_TitreListe,
                                                &ImprimableFeuillePresence_RS_Signature,
                                                &FicheImpFeuillePresence_RS_TitrePage,
                                                &FicheImpFeuillePresence_RS_TitreFenetre,
                                                &FicheImpFeuillePresence_RS_Filtres,
                                                &SelectionRessource_RS_TitrePromotion,
                                                &SelectionRessource_RS_TitreRegroupement,
                                                &SelectionRessource_RS_Titre,
                                                &Type_ColonneAppelsNonFaits_RS_L_Enseignant,
                                                &Type_ColonneAppelsNonFaits_RS_L_Jour,
                                                &Type_ColonneAppelsNonFaits_RS_L_Promotion,
                                                &Type_ColonneAppelsNonFaits_RS_L_Matiere,
                                                &Type_ColonneAppelsNonFaits_RS_L_Type,
                                                &Type_ColonneAppelsNonFaits_RS_L_Salle,
                                                &EcrImpAppelsNonFaits_RS_TitrePage,
                                                &EcrImpAppelsNonFaits_RS_TitreFenetre,
                                                &EcrImpAppelsNonFaits_RS_Jour,
                                                &EcrImpAppelsNonFaits_RS_Enseignant,
                                                &EcrImpAppelsNonFaits_RS_ListeParDiplome});
}

// Brings up the printable lists first, then declares the two groups of texts used by the prints of
// this folder. Calling it again does nothing.
void InitialiserModule_screens_impression_absences()
{
    // Kept for the life of the process. It is a plain bool without a lock, so the calls must not
    // come from several threads at once.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work below, not after it: should one of these calls lead back here, the
    // second entry returns at once instead of recursing.
    initialise = true;
    InitialiserModule_printing_listesimprimables();
    // The texts of the sheets and of the statements are declared by separate functions, each
    // matching one header; both are needed, as neither covers the other's strings.
    DeclarerResourceStringsImpressionFeuillesPresence();
    DeclarerResourceStringsRelevesAbsences();
}

} // namespace orv
