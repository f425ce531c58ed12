#pragma once
// TContextePersonnesProgramme: the context of the group and parents row tables over the open
// base: the connected user's settings seen through IParametresUtilisateurClient and the
// students' visibility of the user's settings file (every student visible when the file has
// none). The group and parents lists' worlds each hold one.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TPreferencesVisibilite;
class TVisibiliteElements;
struct IParametresUtilisateurClient;
struct TContexteListesPersonnes;

class TContextePersonnesProgramme
{
public:
    // Both outlive this object.
    TContextePersonnesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TContextePersonnesProgramme();
    TContextePersonnesProgramme(const TContextePersonnesProgramme&) = delete;
    TContextePersonnesProgramme& operator=(const TContextePersonnesProgramme&) = delete;

    TContexteListesPersonnes& Contexte() { return *FContexte; }

private:
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TPreferencesVisibilite> FPreferencesDefaut;
    Possede<TVisibiliteElements> FVisibiliteDefaut;
    Possede<TContexteListesPersonnes> FContexte;
};

} // namespace orv
