#pragma once
// The program's instantiator of the users base: the single-workstation users base and its
// database object (see InstanciateurBaseUTI.h), with its own service list (the users-base
// services, visibility 16, and the annex-data manager) and the managers of its initial articles,
// so that a new users file holds the profile "MonoProfil", the users "Superviseur" (login "ZIR")
// and "Invité" (login "INV"), the groups "Administration", "Modification" and "Consultation",
// and both users assigned to "Administration"; what an existing file lacks of them is made again
// when it is opened.
//
//   auto inst = CreerPartage<TInstanciateurBaseUTIOV>(TParametresArticlesInitiauxUTI::DepuisReglages());

#include "platform/rtl/Possede.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/locaux/ParametresArticlesInitiauxUTI.h"

namespace orv {

class TInstanciateurBaseUTIOV : public TInstanciateurBaseUTIMono
{
public:
    explicit TInstanciateurBaseUTIOV(TParametresArticlesInitiauxUTI AParametres = {}) : FParametres(std::move(AParametres)) {}

    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override;

private:
    TParametresArticlesInitiauxUTI FParametres;
};

} // namespace orv
