/*
 * Answers what an import's owner field asks about users by querying the base's table of user
 * copies, and its connected-user information for the profile right.
 */
#include "exchange/ov/champs/UtilisateursImportOV.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

namespace orv {

uint32_t TUtilisateursImportBaseOV::NumeroUtilisateurDeNom(const QString& ANom)
{
    return FBase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(ANom.trimmed());
}

uint32_t TUtilisateursImportBaseOV::NumeroUtilisateurConnecte()
{
    return FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
}

QString TUtilisateursImportBaseOV::NomUtilisateurConnecte()
{
    TypeCopieUtilisateur copie;
    const uint32_t numero = NumeroUtilisateurConnecte();
    // The number 0 means the connected user has no copy, so the table is not asked; copie.Nom is
    // read only after TryGet succeeds, otherwise the name is empty.
    return numero != 0 && FBase.XiCopieUtilisateur()->TryGet(numero, copie) ? copie.Nom : QString();
}

bool TUtilisateursImportBaseOV::ConnecteAdministreLeProfilCourant()
{
    IGestionUtilisateurConnecte* connecte = FBase.InfosUtilisateurConnecte();
    return connecte != nullptr && UtilisateurAdministreLeProfilServeurCourant(connecte->GetNumero());
}

} // namespace orv
