#pragma once
// For the program tests: a second user allowed to modify, added to the users file the running
// program opened (the one of the test's own folder, see TProgrammeSurBaseEssai), the way the
// administration makes one: a standard user through the users' service, a group of modification
// rights through the groups' service, the user assigned to it for the current server profile;
// then the open base's copies of the users brought in line, so that the owner dialog offers him.
// Call it while the program runs (inside TProgrammeSurBaseEssai::Executer): the users file and
// the base copy go with the test's folder.
//
//   const uint32_t copie = test::AjouterUtilisateurModifiantEssai(ABase, QStringLiteral("Second modifiant"));

#include "core/objet/InformationApplication.h"
#include "core/objet/TypeVersion.h"
#include "data/acces/ServicesOV.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <QString>

namespace orv::test {

// The number of the open base's copy of the user of that name (also his login), made with his
// group the first time only; 0 when the users file is not open or refused him.
inline uint32_t AjouterUtilisateurModifiantEssai(TBaseXiOV& ABase, const QString& ANom)
{
    TBaseXiUtilisateursOV* utilisateurs = DonnerBaseUtilisateurs();
    if (!utilisateurs)
        return 0;
    uint32_t utilisateur = DonnerTableUtilisateurs()->NumeroDeNom(ANom);
    if (utilisateur == 0) {
        TypeLoginCrypte login;
        login.Affecter(ANom);
        DonnerServiceUtilisateur(utilisateurs->ListeProxies())
            ->Creer(ANom, login, TypeGenreUtilisateur::GU_Standard, utilisateur);
        if (utilisateur == 0)
            return 0;
        const QString nomGroupe = QStringLiteral("Groupe de ") + ANom;
        uint32_t groupe = DonnerTableGroupesUtilisateurs()->NumeroDeNom(nomGroupe);
        if (groupe == 0)
            DonnerServiceGroupeUtilisateurs(utilisateurs->ListeProxies())
                ->Creer(nomGroupe, TypeGenreAutorisation::GA_Modif,
                        EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif)), groupe);
        if (groupe == 0)
            return 0;
        uint32_t affectation = 0;
        DonnerServiceAffectationUtilisateur(utilisateurs->ListeProxies())
            ->Creer(DonnerNumeroProfilServeurCourant(), utilisateur, groupe, affectation);
    }
    const IPtr<IInformationApplication> information = DonnerInformationApplication();
    TypeVersion version = information ? information->GetVersion() : TypeVersion();
    DonnerServiceAdministreUtilisateur(ABase.ListeProxies())->Synchroniser(version);
    return ABase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(ANom);
}

} // namespace orv::test
