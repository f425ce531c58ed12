/*
 * Fills the selection source's hooks with lambdas that look up the base, and from it the user's
 * settings or visibility, when they are called. They can thus be installed once and follow a
 * change of base. Each holds its own copy of ABase, so whatever ABase refers to must live as long
 * as the hooks.
 */
#include "app/mondes/fiche/CrochetsSelectionProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/selection/EquipePedagogique.h"
#include "rules/selection/SourceEquipeBase.h"
#include "rules/selection/SourceSelectionBase.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

namespace {

// The user's settings file of the base the source answers now; none between bases or when that
// base is no longer open.
TSupNetBaseUtilisateur* NetBaseDeLaSource(const std::function<TBaseXiOV*()>& ABase)
{
    const TBaseXiOV* base = ABase ? ABase() : nullptr;
    return NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
}

} // namespace

void RemplirCrochetsSelectionProgramme(TCrochetsSourceSelection& ACrochets, std::function<TBaseXiOV*()> ABase)
{
    ACrochets.MatiereVisible = [ABase](uint32_t AMatiere) {
        TSupNetBaseUtilisateur* net = NetBaseDeLaSource(ABase);
        const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
        // Without a visibility table the subject counts as visible, so missing settings never
        // empty the list.
        return v == nullptr || v->EstVisibleSelonFiltrage(AMatiere);
    };
    ACrochets.MatiereExtraite = [ABase](uint32_t AMatiere) {
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase ? ABase() : nullptr);
        return p == nullptr || p->MatieresExtraites.Contient(AMatiere);
    };
    ACrochets.RessourceMasquee = [ABase](uint32_t ARessource) {
        const TSupNetBaseUtilisateur* net = NetBaseDeLaSource(ABase);
        const TVisibilites* v = net ? net->Visibilites() : nullptr;
        // The sense is reversed here: the hook answers "hidden", so a missing table must give
        // false to leave the resource shown.
        return v != nullptr && !v->EstVisibleSelonFiltrage(TypeArticleVisible::Ressource, ARessource);
    };
    ACrochets.EquipeDuPublic = [ABase](uint32_t APublic) {
        TBaseXiOV* base = ABase ? ABase() : nullptr;
        if (base == nullptr)
            return TNumerosSelection{};
        TSourceEquipeBase equipe(*base);
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base);
        // Unplaced courses count towards the team unless the user's settings exist and say
        // otherwise.
        equipe.CompterCoursNonPlaces = p == nullptr || p->OccupationCompterCoursNonPlaces();
        return EnseignantsDeRessource(equipe, APublic, true, SemainesAnnee, false);
    };
}

} // namespace orv
