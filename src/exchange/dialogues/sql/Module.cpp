// Start-up of the SQL import dialogs: explicit, once.
#include "exchange/dialogues/sql/Module.h"

#include "exchange/dialogues/sql/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_dialogues_sql()
{
    // Lives as long as the process, so the strings are declared once however many callers ask for
    // it.
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the declaration, so a call made again while it is under way returns at once.
    initialise = true;
    // The objects are handed over by address, not by value. A string added to Messages.h needs its
    // address here too, or it is left out of the declaration; the order here already differs from
    // that file's.
    TModulesProcessus::DeclarerResourceStrings({
        &FicheEditerSQL_RS_Titre, &FicheImportSQL_RS_Titre, &FicheImportSQL_RS_TypeDonnees,
        &FicheImportSQL_RS_FormatImport, &FicheImportSQL_RS_Ouvrir, &FicheImportSQL_RS_Enregistrer,
        &FicheImportSQL_RS_Connexion, &FicheImportSQL_RS_ChaineConnexion, &FicheImportSQL_RS_Requete,
        &FicheImportSQL_RS_Executer, &FicheImportSQL_RS_Editer, &FicheImportSQL_RS_Rubriques,
        &FicheImportSQL_RS_ToutVisualiser, &FicheImportSQL_RS_Options, &FicheImportSQL_RS_SeparateurListe,
        &FicheImportSQL_RS_Importer, &FicheImportSQL_RS_Fermer, &FicheImportSQL_RS_FermerApresImport,
        &FicheImportSQL_RS_TitreConnexion, &FicheImportSQL_RS_RapportImport, &FicheImportSQL_RS_FichiersFormat,
        &FicheImportSQL_RS_Remplacer, &FicheImportSQL_RS_Assistant, &FicheConnexionSQL_RS_Titre,
        &FicheConnexionSQL_RS_Pilote, &FicheConnexionSQL_RS_Serveur, &FicheConnexionSQL_RS_Base,
        &FicheConnexionSQL_RS_Utilisateur, &FicheMotDePasseSQL_RS_Titre, &FicheMotDePasseSQL_RS_Libelle});
}

} // namespace orv
