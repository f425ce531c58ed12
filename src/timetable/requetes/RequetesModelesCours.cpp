/*
 * Answers whether a user copy may apply a course template, and builds the list of applicable
 * templates by putting that same question to each one in name order. The user copy supplies both
 * the original user's number, for the administrator right, and the group copy's number, for the
 * group right.
 */
#include "timetable/requetes/RequetesModelesCours.h"

#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

namespace orv {

TRequetesModelesCours::TRequetesModelesCours(TXiModeleCours* AXiModelesCours,
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiProtectionModeleCours* AXiProtectionModeleCours)
    : FXiModeleCours(AXiModelesCours),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiProtectionModeleCours(AXiProtectionModeleCours)
{
}

bool TRequetesModelesCours::LeModeleEstAccessibleA(uint32_t ANumeroModele, uint32_t ANoCUtilisateur) const
{
    TypeModeleCours modele;
    TypeCopieUtilisateur copie;
    // Both articles are required before any rule is tried, so an unknown user is refused even a
    // free template.
    if (!FXiModeleCours->TryGet(ANumeroModele, modele) || !FXiCopieUtilisateur->TryGet(ANoCUtilisateur, copie))
        return false;
    if (modele.ProtectionCours == TypeProtectionAcces::AccesLibre || modele.AccesLimiteUtilProfil)
        return true;
    // The right is asked with the number of the original user, not with ANoCUtilisateur, which
    // numbers the copy.
    if (UtilisateurAdministreLeProfilServeurCourant(copie.NoOriginal))
        return true;
    // A group number of 0 means that the copy has no group, and the test keeps 0 from being looked
    // up as one.
    return FXiProtectionModeleCours->LeModeleALAdministreNumeroEtGenre(ANumeroModele, ANoCUtilisateur,
                                                                      TypeGenreAdministre::User) ||
           (copie.NoCopieGroupe != 0 &&
            FXiProtectionModeleCours->LeModeleALAdministreNumeroEtGenre(ANumeroModele, copie.NoCopieGroupe,
                                                                        TypeGenreAdministre::Grp));
}

std::vector<uint32_t> TRequetesModelesCours::ListeModelesApplicablesParLUtilisateur(uint32_t ANoCopieUtilisateur) const
{
    std::vector<uint32_t> r;
    for (uint32_t modele : FXiModeleCours->FIndexParNom->NumerosArticles())
        if (LeModeleEstAccessibleA(modele, ANoCopieUtilisateur))
            r.push_back(modele);
    return r;
}

} // namespace orv
