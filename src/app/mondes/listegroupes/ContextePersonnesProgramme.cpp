/*
 * Builds once, in the constructor, the context that the group and parents tables read, from the
 * user's settings client and a table of visible students. That table comes from the user's net
 * base when there is one, otherwise from a default owned here.
 */
#include "app/mondes/listegroupes/ContextePersonnesProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/PreferencesVisibilite.h"

namespace orv {

TContextePersonnesProgramme::TContextePersonnesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : FClient(ClientParametresUtilisateur(AParametres))
{
    const TVisibiliteElements* eleves = nullptr;
    if (auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase))
        eleves = TableVisibiliteElements(*net, TypeElementVisible::Eleve);
    // Reached both when the base has no user net base and when that one has no table for students.
    // The preferences are made first because the default table is built on them.
    if (!eleves) {
        FPreferencesDefaut = FairePossede<TPreferencesVisibilite>();
        FVisibiliteDefaut = FairePossede<TVisibiliteElements>(ABase, TypeElementVisible::Eleve, *FPreferencesDefaut,
                                                              [] { return false; });
        eleves = FVisibiliteDefaut.get();
    }
    // The context is built on the client and the table, so it comes last; being also the last
    // member declared, it is destroyed before them.
    FContexte = FairePossede<TContexteListesPersonnes>(TContexteListesPersonnes{ABase, *FClient, *eleves});
    FContexte->AffichageOccupation = AParametres.TabGenreAffichageOccup()[size_t(TypeGenreOccupation::GOccup_Groupe)];
}

TContextePersonnesProgramme::~TContextePersonnesProgramme() = default;

} // namespace orv
