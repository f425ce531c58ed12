// Start-up of the list print panels: explicit, once.

#include "printing/panneauliste/Module.h"

#include "printing/panneauliste/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Hands the address of each text declared in Messages.h to the process-wide registry in a single
// call. Nothing checks the list against the header: a text added there and forgotten here still
// compiles, but is not registered with the others.
void DeclarerResourceStringsPanneauListe()
{
    // Addresses are passed, not texts, so the strings must be objects that live as long as the
    // registry uses them; the ones in Messages.h are declared at namespace scope. The order
    // follows the header, which makes the two lists easy to compare.
    TModulesProcessus::DeclarerResourceStrings(
        {&SXSkinListeParametrable_RS_Titre,
         &SXSkinListeParametrable_RS_ZoneImprimee,
         &SXSkinListeParametrable_RS_MM,
         &SXSkinListeParametrable_RS_InfoHaut,
         &SXSkinListeParametrable_RS_InfoBas,
         &SXSkinImprimanteListeDesign_RS_NomBase,
         &SXSkinImprimanteListeDesign_RS_PersonnalisationColonnes,
         &ChainesImpressionVCL_RS_RessourceAImprimer,
         &ChainesImpressionVCL_RS_Selection,
         &ChainesImpressionVCL_RS_Extraction,
         &ChainesImpressionVCL_RS_Tout,
         &ChainesImpressionVCL_RS_Detail,
         &ChainesImpressionVCL_RS_TypeDeSortie,
         &ChainesImpressionVCL_RS_SortieImprimante,
         &ChainesImpressionVCL_RS_SortieEmail,
         &ChainesImpressionVCL_RS_SortiePdf,
         &ChainesImpressionVCL_RS_Nom,
         &ChainesImpressionVCL_RS_Aucune,
         &ChainesImpressionVCL_RS_Format,
         &ChainesImpressionVCL_RS_NombreDeCopies,
         &ChainesImpressionVCL_RS_ImpressionNoirEtBlanc,
         &ChainesImpressionVCL_RS_Configuration,
         &ChainesImpressionVCL_RS_UnDocParRessource,
         &ChainesImpressionVCL_RS_Joindre,
         &ChainesImpressionVCL_RS_AvecPDF,
         &ChainesImpressionVCL_RS_ProtectionPDF,
         &ChainesImpressionVCL_RS_ProtectionPDFHint,
         &ChainesImpressionVCL_RS_PDFImprimable,
         &ChainesImpressionVCL_RS_PDFImprimableHint,
         &ChainesImpressionVCL_RS_AvecMhtml,
         &ChainesImpressionVCL_RS_ApercuEmail,
         &ChainesImpressionVCL_RS_AjusterDansEditeur,
         &ChainesImpressionVCL_RS_A5,
         &ChainesImpressionVCL_RS_A4,
         &ChainesImpressionVCL_RS_A3,
         &ChainesImpressionVCL_RS_Personnalise,
         &ChainesImpressionVCL_RS_L,
         &ChainesImpressionVCL_RS_H,
         &ChainesImpressionVCL_RS_OuvertureDossier,
         &ChainesImpressionVCL_RS_UnDocPDFParRessource,
         &ChainesImpressionVCL_RS_Miseenpage,
         &ChainesImpressionVCL_RS_Contenu,
         &ChainesImpressionVCL_RS_Options,
         &ChainesImpressionVCL_RS_AutresOptions,
         &ChainesImpressionVCL_RS_ParametreEmail,
         &ChainesImpressionVCL_RS_Police,
         &ChainesImpressionVCL_RS_TailleStandard,
         &ChainesImpressionVCL_RS_Orientation,
         &ChainesImpressionVCL_RS_Portrait,
         &ChainesImpressionVCL_RS_Paysage,
         &ChainesImpressionVCL_RS_Margescm,
         &ChainesImpressionVCL_RS_Haut,
         &ChainesImpressionVCL_RS_Bas,
         &ChainesImpressionVCL_RS_Gauche,
         &ChainesImpressionVCL_RS_Droite,
         &ChainesImpressionVCL_RS_TitreDePageEtPiedDePage,
         &ChainesImpressionVCL_RS_LabelEntete,
         &ChainesImpressionVCL_RS_TitreDepage,
         &ChainesImpressionVCL_RS_PiedDepage,
         &ChainesImpressionVCL_RS_DateEtHeure,
         &ChainesImpressionVCL_RS_NumeroPage,
         &ChainesImpressionVCL_RS_NomEtablissement,
         &ChainesImpressionVCL_RS_Apercu,
         &ChainesImpressionVCL_RS_Fermer,
         &ChainesImpressionVCL_RS_GestionFormatImpression,
         &ChainesImpressionVCL_RS_Imprimer,
         &ChainesImpressionVCL_RS_Mailer,
         &ChainesImpressionVCL_RS_MailerSeul,
         &ChainesImpressionVCL_RS_GenererUnPdf,
         &SXSkinImprimanteListe_RS_AucuneSortie});
}

// The public entry point of the module. The first call registers the texts and later calls return
// at once, so several callers may each ask for the module without agreeing on who comes first. It
// should run before a panel loads its captions.
void InitialiserModule_printing_panneauliste()
{
    // Kept for the life of the process. It is a plain bool tested and set without a lock, so two
    // threads must not make the first call together.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the registration, so a call coming back here during it returns instead of
    // registering twice. If the registration throws, the flag stays true and a later call does not
    // try again.
    initialise = true;
    DeclarerResourceStringsPanneauListe();
}

} // namespace orv
