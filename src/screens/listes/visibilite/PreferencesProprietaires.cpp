/*
 * Shows or hides in one go the elements owned by a user group or by a single user, and tells
 * whether what is visible now departs from the preference recorded for that group or user. The two
 * setters pass the request to each visibility table present in the context. The two questions read
 * the preference first, then share one walk over the owned elements that stops at the first one
 * that disagrees. An element names its owner by a copy held in the open base, so the walk turns
 * that into a user number of the users base before any comparison.
 */
#include "screens/listes/visibilite/PreferencesProprietaires.h"

#include "domain/cours/Administre.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/listes/visibilite/ContexteVisibilite.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <functional>
#include <optional>

namespace orv {

namespace {

// The user of the users base an owner copy stands for; 0 when none or gone from the users base.
uint32_t Proprietaire(const TBaseXiOV& ABase, uint32_t ACopie)
{
    TypeCopieUtilisateur c;
    if (ACopie == 0 || !ABase.XiCopieUtilisateur()->TryGet(ACopie, c))
        return 0;
    // The copy can outlive its user, hence the second lookup: a copy with NoOriginal 12 gives 12
    // while user 12 exists, and 0 once it is gone. Callers take 0 as "not owned".
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs != nullptr && utilisateurs->Existe(c.NoOriginal) ? c.NoOriginal : 0;
}

// Calls AVoir(owner, visible) for every owned element of the base, subjects, students,
// resources then cursus, until it answers true.
bool ParcourirElementsPossedes(const TContexteVisibilite& C, const std::function<bool(uint32_t, bool)>& AVoir)
{
    // Unlike the tables, the base is dereferenced without a test, so the caller must have set it.
    const TBaseXiOV& base = *C.Base;
    const auto elements = [&](TVisibiliteElements* ATable, auto* AXi) {
        // A table left null adds no element to the walk; false means "go on with the next kind".
        if (ATable == nullptr)
            return false;
        for (const uint32_t n : AXi->NumerosArticles()) {
            const uint32_t proprietaire = Proprietaire(base, AXi->Get(n).Proprietaire);
            if (proprietaire != 0 && AVoir(proprietaire, ATable->EstVisible(n)))
                return true;
        }
        return false;
    };
    if (elements(C.Matieres, base.XiMatiere()) || elements(C.Eleves, base.XiEleve()))
        return true;
    // Resources need their own loop because their table also asks for the kind of article.
    if (C.Ressources != nullptr)
        for (const uint32_t n : base.XiRessource()->NumerosArticles()) {
            const uint32_t proprietaire = Proprietaire(base, base.XiRessource()->Get(n).Proprietaire);
            if (proprietaire != 0 && AVoir(proprietaire, C.Ressources->EstVisible(TypeArticleVisible::Ressource, n)))
                return true;
        }
    return elements(C.Cursus, base.XiCursus());
}

// Gives 0 without a users table, which matches no owner since the walk reports only nonzero ones.
uint32_t Superviseur()
{
    const TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs != nullptr ? utilisateurs->FNumeroSuperUtilisateur : 0;
}

} // namespace

void DefinirVisibiliteGroupeProprietaire(const TContexteVisibilite& AContexte, bool AVisible, const QString& ANomGroupe)
{
    if (AContexte.Matieres)
        AContexte.Matieres->ModifierVisibiliteDuGroupe(ANomGroupe, AVisible);
    if (AContexte.Ressources)
        AContexte.Ressources->ModifierVisibiliteDuGroupe(TypeArticleVisible::Ressource, ANomGroupe, AVisible);
    if (AContexte.Eleves)
        AContexte.Eleves->ModifierVisibiliteDuGroupe(ANomGroupe, AVisible);
    if (AContexte.Cursus)
        AContexte.Cursus->ModifierVisibiliteDuGroupe(ANomGroupe, AVisible);
    // Course models live in the same table as the resources, under another kind, hence the second
    // call on it.
    if (AContexte.Ressources)
        AContexte.Ressources->ModifierVisibiliteDuGroupe(TypeArticleVisible::ModeleCours, ANomGroupe, AVisible);
}

void DefinirVisibiliteUtilisateurProprietaire(const TContexteVisibilite& AContexte, bool AVisible, uint32_t AUtilisateur)
{
    if (AContexte.Matieres)
        AContexte.Matieres->ModifierVisibiliteDuProprietaire(AUtilisateur, AVisible);
    if (AContexte.Ressources)
        AContexte.Ressources->ModifierVisibiliteDuProprietaire(TypeArticleVisible::Ressource, AUtilisateur, AVisible);
    if (AContexte.Eleves)
        AContexte.Eleves->ModifierVisibiliteDuProprietaire(AUtilisateur, AVisible);
    if (AContexte.Cursus)
        AContexte.Cursus->ModifierVisibiliteDuProprietaire(AUtilisateur, AVisible);
    if (AContexte.Ressources)
        AContexte.Ressources->ModifierVisibiliteDuProprietaire(TypeArticleVisible::ModeleCours, AUtilisateur, AVisible);
}

bool VisibiliteGroupeDiffereDePreference(const TContexteVisibilite& AContexte, uint32_t AIdentGroupe)
{
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    if (groupes == nullptr || AContexte.Ressources == nullptr)
        return false;
    const uint32_t groupe = groupes->IdentEnNumero(AIdentGroupe);
    const std::optional<bool> preference =
        AContexte.Ressources->Preferences.Preference(TypeGenreAdministre::Grp, groupe);
    // An empty preference is not the same as a preference for "hidden": with none recorded there
    // is nothing to differ from.
    if (groupe == 0 || !preference)
        return false;
    const uint32_t superviseur = Superviseur();
    // The supervisor's elements don't count for a group. With group 3 preferred visible, one
    // hidden subject owned by a member of group 3 is enough to answer true.
    return ParcourirElementsPossedes(AContexte, [&](uint32_t AProprietaire, bool AEstVisible) {
        return AProprietaire != superviseur && GroupeDeLUtilisateurPourLeProfilCourant(AProprietaire) == groupe &&
               AEstVisible != *preference;
    });
}

bool VisibiliteUtilisateurDiffereDePreference(const TContexteVisibilite& AContexte, uint32_t AUtilisateur)
{
    if (AContexte.Ressources == nullptr || AUtilisateur == 0)
        return false;
    const std::optional<bool> preference =
        AContexte.Ressources->Preferences.Preference(TypeGenreAdministre::User, AUtilisateur);
    if (!preference)
        return false;
    // Elements of other owners answer false here, so the walk passes over them; a user who owns
    // nothing gives false.
    return ParcourirElementsPossedes(AContexte, [&](uint32_t AProprietaire, bool AEstVisible) {
        return AProprietaire == AUtilisateur && AEstVisible != *preference;
    });
}

} // namespace orv
