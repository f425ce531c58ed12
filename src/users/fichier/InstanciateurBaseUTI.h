#pragma once
// The instantiator of the users base: it keeps the base's mode and gives the framework the
// users file's list of formats. The single-workstation instantiator makes, for a rank, the
// users base (modeMono) and its database object: profiles table marked single-profile, write
// version "ORVANEL" 3.0.0.1, the program's interventions on files of older versions, and
// read-only opening allowed when another instance writes the file.
//
//   auto g = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(
//       CreerPartage<TInstanciateurBaseUTIMono>().get()), utilisateurs::NomFichierUtilisateurs);

#include "data/base/InstanciateurBase.h"
#include "platform/rtl/Possede.h"
#include "users/base/BaseXiUtilisateursOV.h"

namespace orv {

class TInstanciateurBaseUTI : public TCustomInstanciateurBase
{
public:
    explicit TInstanciateurBaseUTI(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}

    TypeModeBaseUtilisateur Mode() const { return FMode; }
    IPtr<IListeNetFormatterClass> DonnerListeNetFormatterClass() override;

private:
    TypeModeBaseUtilisateur FMode;
};

class TInstanciateurBaseUTIMono : public TInstanciateurBaseUTI
{
public:
    TInstanciateurBaseUTIMono() : TInstanciateurBaseUTI(TypeModeBaseUtilisateur::modeMono) {}

    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override;
};

} // namespace orv
