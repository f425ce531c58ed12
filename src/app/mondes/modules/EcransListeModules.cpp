#include "app/mondes/modules/EcransListeModules.h"

#include "app/mondes/modules/MondeDetailModuleProgramme.h"
#include "app/mondes/modules/MondeListeModulesProgramme.h"
#include "app/mondes/modules/RequetesModulesClientProgramme.h"
#include "core/objet/DictionnaireExtensions.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/detail/EcrAffModule.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeModules::TEcransListeModules(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeModules::Enregistrer(FRegistre, [this]() -> IMondeListeModules* { return Monde(); });
    TFicheAffichageModule::Enregistrer(FRegistre, [this]() -> IMondeDetailModule* { return MondeDetail(); });
}

TEcransListeModules::~TEcransListeModules()
{
    Fermer();
    FRegistre.Retirer(QString::fromLatin1(TFicheListeModules::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageModule::NomClasse));
}

TMondeListeModulesProgramme* TEcransListeModules::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

TMondeDetailModuleProgramme* TEcransListeModules::MondeDetail()
{
    if (!FMondeDetail && FBaseOuverte)
        Creer();
    return FMondeDetail.get();
}

void TEcransListeModules::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
    // The client-side functions of the modules ask the open base through it (unless something
    // else answers them already).
    if (!DonnerRequetesModulesClient() && !DonnerVisibiliteUtilisateurClient()) {
        const IPtr<TRequetesModulesClientProgramme> requetes = CreerPartage<TRequetesModulesClientProgramme>();
        TSingletonDictionnaireExtensions::AjouterExtension({IRequetesModulesClient::IID, IVisibiliteUtilisateurClient::IID},
                                                           IPtr<IInterface>(static_cast<IRequetesModulesClient*>(requetes.get())));
        FRequetesEnregistrees = true;
    }
}

void TEcransListeModules::Fermer()
{
    FMondeDetail.reset();
    FMonde.reset();
    FBaseOuverte = false;
    if (FRequetesEnregistrees) {
        TSingletonDictionnaireExtensions::SupprimerExtension(IRequetesModulesClient::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVisibiliteUtilisateurClient::IID);
        FRequetesEnregistrees = false;
    }
}

void TEcransListeModules::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeListeModulesProgramme>(*base, *parametres);
    FMondeDetail = FairePossede<TMondeDetailModuleProgramme>(*base, *parametres);
}

} // namespace orv
