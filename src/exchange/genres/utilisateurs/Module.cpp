// Start-up of the users' kind: explicit, in dependency order, once.

#include "exchange/genres/utilisateurs/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/utilisateurs/ExportUtilisateurs.h"
#include "exchange/genres/utilisateurs/ImportUtilisateurs.h"
#include "exchange/genres/utilisateurs/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// The reference names are the ones TImportUtilisateurs::DeclarerChamps declares; a field renamed
// there must be renamed here too, since the names are plain text that the compiler does not
// compare.
std::vector<TypeViewImportExportPRS> ChampsUtilisateurs()
{
    return {
        {"IDLDAP", &GenresUtilisateurs_RS_AffIDLDAP, 255}, {"Nom", &GenresUtilisateurs_RS_AffNom, 255},
        {"Login", &GenresUtilisateurs_RS_AffLogin, 255},   {"Pwd", &GenresUtilisateurs_RS_AffPwd, 255},
        {"Mail", &GenresUtilisateurs_RS_AffMail, 255},
    };
}

void InitialiserModule_exchange_genres_utilisateurs()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here during start-up returns at once.
    initialise = true;

    InitialiserModule_exchange_ov_vues();
    // Holds every text of Messages.h; one added there must be added to this list as well.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresUtilisateurs_RS_ColIDLDAP,    &GenresUtilisateurs_RS_ColNom,         &GenresUtilisateurs_RS_ColLogin,
        &GenresUtilisateurs_RS_ColMail,      &GenresUtilisateurs_RS_AffIDLDAP,      &GenresUtilisateurs_RS_AffNom,
        &GenresUtilisateurs_RS_AffLogin,     &GenresUtilisateurs_RS_AffPwd,         &GenresUtilisateurs_RS_AffMail,
        &GenresUtilisateurs_RS_TitreUsers,   &GenresUtilisateurs_RS_UnCree,         &GenresUtilisateurs_RS_PlusieursCrees,
        &GenresUtilisateurs_RS_UnModifie,    &GenresUtilisateurs_RS_PlusieursModifies, &GenresUtilisateurs_RS_Refuse,
    });
    // The classes are registered here and not in EnregistrerTypesUtilisateurs, so calling that
    // function again repeats the two entries of the kind without registering the classes twice.
    EnregistrerClasse<TExportUtilisateurs>();
    EnregistrerClasse<TImportUtilisateurs>();
    EnregistrerTypesUtilisateurs();
}

// Export and import share one key and one field list, but go to separate registrations, each
// pointing to the meta-class of its own class.
void EnregistrerTypesUtilisateurs()
{
    EnregistrerTypeExportOV(QStringLiteral("Utilisateurs"), {&TExportUtilisateurs::MetaClasse(), ChampsUtilisateurs(), {}, nullptr});
    EnregistrerTypeImportOV(QStringLiteral("Utilisateurs"), {&TImportUtilisateurs::MetaClasse(), ChampsUtilisateurs(), {}, nullptr});
}

} // namespace orv
