#include "app/administration/AffichageGestionConflitsBase.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministre.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include <algorithm>

namespace orv {

void TAffichageGestionConflitsBase::RemplirLigne(const TypeAdministre& AAdministre, TypeAffichageGestionConflitsBase& ALigne)
{
    ALigne = {};
    ALigne.Administre = AAdministre;
    TRequetesAdministreUtilisateur* requetes = FBase->RequetesAdministreUtilisateur();
    if (AAdministre.Genre == TypeGenreAdministre::Grp) {
        const TypeCopieGroupeUtilisateur g = FBase->XiCopieGroupeUtilisateur()->Get(AAdministre.NumeroAdministre);
        ALigne.NomAdministre = g.Nom;
        ALigne.NomGroupe = g.Nom;
    } else {
        const TypeCopieUtilisateur u = FBase->XiCopieUtilisateur()->Get(AAdministre.NumeroAdministre);
        ALigne.NomAdministre = u.Nom;
        ALigne.NomUtilisateur = u.Nom;
        TypeCopieGroupeUtilisateur g;
        if (requetes->EstCopieUtilisateurDeZIR(AAdministre.NumeroAdministre))
            ALigne.NomGroupe.clear();
        else if (u.NoCopieGroupe != 0 && FBase->XiCopieGroupeUtilisateur()->TryGet(u.NoCopieGroupe, g))
            ALigne.NomGroupe = g.Nom;
        else {
            ALigne.NomGroupe = NomGroupeSansGroupe();
            if (!FAvecEnTeteSansGroupe) {
                FAvecEnTeteSansGroupe = true;
                TypeAffichageGestionConflitsBase entete;
                entete.Administre = {TypeGenreAdministre::Grp, 0};
                entete.NomAdministre = Txt_(u"TableAffOV_GestionConflitBaseSansGroupe");
                entete.NomGroupe = NomGroupeSansGroupe();
                entete.ExisteDansTableUtilisateur = true;
                entete.CocheReseau = true;
                FLignes.push_back(entete);
            }
        }
        TRequetesAdministre* donnees = FBase->RequetesAdministre();
        ALigne.CocheProprietaire = donnees->CopieUtilisateurEstProprietaire(AAdministre.NumeroAdministre);
        ALigne.CocheModifiant = donnees->CopieUtilisateurEstModifiant(AAdministre.NumeroAdministre);
    }
    ALigne.ExisteDansTableUtilisateur = requetes->AdministreExisteDansTableUtilisateur(AAdministre);
    ALigne.CocheReseau = ALigne.ExisteDansTableUtilisateur;
}

void TAffichageGestionConflitsBase::Initialiser(const TypeAdministre& AAdministre)
{
    TypeAffichageGestionConflitsBase ligne;
    RemplirLigne(AAdministre, ligne);
    FLignes.push_back(std::move(ligne));
    FTrie = false;
}

void TAffichageGestionConflitsBase::Trier()
{
    if (FTrie)
        return;
    // The header of a group (empty user name) comes before its users.
    std::stable_sort(FLignes.begin(), FLignes.end(),
                     [](const TypeAffichageGestionConflitsBase& A, const TypeAffichageGestionConflitsBase& B) {
                         if (const int c = AnsiCompareStr(A.NomGroupe, B.NomGroupe); c != 0)
                             return c < 0;
                         return AnsiCompareStr(A.NomUtilisateur, B.NomUtilisateur) < 0;
                     });
    FTrie = true;
}

const TypeAffichageGestionConflitsBase* TAffichageGestionConflitsBase::GetIndexTriAffichage(int32_t ALigne)
{
    Trier();
    return ALigne >= 1 && ALigne <= Count() ? &FLignes[size_t(ALigne - 1)] : nullptr;
}

void TAffichageGestionConflitsBase::Clear()
{
    FLignes.clear();
    FAvecEnTeteSansGroupe = false;
    FTrie = true;
}

} // namespace orv
