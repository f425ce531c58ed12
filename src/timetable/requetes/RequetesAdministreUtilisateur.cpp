#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include "domain/cours/Administre.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

namespace orv {

TRequetesAdministreUtilisateur::TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur)
{
}

QString TRequetesAdministreUtilisateur::NomAdministre(const TypeAdministre& AAdministre)
{
    return AAdministre.Genre == TypeGenreAdministre::User ? FXiCopieUtilisateur->Get(AAdministre.NumeroAdministre).Nom
                                                          : FXiCopieGroupeUtilisateur->Get(AAdministre.NumeroAdministre).Nom;
}

bool TRequetesAdministreUtilisateur::AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre)
{
    const bool utilisateur = AAdministre.Genre == TypeGenreAdministre::User;
    const uint32_t original = utilisateur ? FXiCopieUtilisateur->Get(AAdministre.NumeroAdministre).NoOriginal
                                          : FXiCopieGroupeUtilisateur->Get(AAdministre.NumeroAdministre).NoOriginal;
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    if (!droits)
        return true;
    return utilisateur ? droits->UtilisateurExiste(original) : droits->GroupeUtilisateursExiste(original);
}

bool TRequetesAdministreUtilisateur::LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur)
{
    return UtilisateurAdministreLeProfilServeurCourant(ANumeroUtilisateur);
}

} // namespace orv
