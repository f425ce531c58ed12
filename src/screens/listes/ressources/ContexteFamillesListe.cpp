/*
 * Fills the empty callbacks of a list's context with reads from the open base. A callback that is
 * already set is kept, so a test can replace one and leave the rest. RubriqueDeployee and
 * Rubriques are not touched and remain the caller's to provide.
 */
#include "screens/listes/ressources/ContexteFamillesListe.h"

#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "rules/ressources/SousFamilles.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>

namespace orv {

void CompleterContexteFamillesListe(TContexteFamillesListe& C, TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    TBaseXiOV& base = ABase;
    if (!C.NumeroFamilleDIdent)
        C.NumeroFamilleDIdent = [&base](uint32_t AIdent) -> uint32_t {
            return AIdent == 0 ? 0 : base.XiFamille()->IdentEnNumero(AIdent);
        };
    if (!C.SousFamillesDElement)
        C.SousFamillesDElement = [&base, AGenre](uint32_t AFamille, uint32_t AElement) {
            // Without a family there is nothing to look up, so the base is not asked.
            if (AFamille == 0)
                return std::vector<uint32_t>{};
            std::vector<uint32_t> s =
                base.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(AFamille, AElement, AGenre);
            // std::unique drops equal neighbours only, hence the sort first: 7, 3, 7 becomes 3, 7,
            // 7 and then 3, 7.
            std::sort(s.begin(), s.end());
            s.erase(std::unique(s.begin(), s.end()), s.end());
            return s;
        };
    if (!C.NomSousFamille)
        C.NomSousFamille = [&base](uint32_t ASousFamille) {
            TypeSousFamille s;
            // Number 0 and a sub-family absent from the base both give an empty name.
            return ASousFamille != 0 && base.XiSousFamille()->TryGet(ASousFamille, s) ? s.Nom : QString();
        };
    if (!C.TexteSousFamilles)
        C.TexteSousFamilles = [&base, AGenre](uint32_t ARang, uint32_t AElement) {
            return TexteSousFamillesDeRessource(base, ARang, AElement, AGenre, false);
        };
    if (!C.CopieUtilisateurExiste)
        C.CopieUtilisateurExiste = [&base](uint32_t ACopie) {
            return base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
        };
    if (!C.CopieGroupeExiste)
        C.CopieGroupeExiste = [&base](uint32_t ACopie) {
            return base.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(ACopie);
        };
}

} // namespace orv
