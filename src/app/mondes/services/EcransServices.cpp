#include "app/mondes/services/EcransServices.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransServices::TEcransServices(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheAffichageServices::Enregistrer(FRegistre, [this]() -> TMondeServices* { return Monde(); });
}

TEcransServices::~TEcransServices()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageServices::NomClasse));
    Fermer();
}

TMondeServices* TEcransServices::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransServices::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransServices::Fermer()
{
    FMonde.reset();
    FOrdre.reset();
    if (FBase)
        LibererModeleServicesDeLaBase(FBase);
    FBase = nullptr;
    FBaseOuverte = false;
}

void TEcransServices::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FBase = base;
    FOrdre = std::make_unique<TOrdreColonnesServices>();
    FMonde = std::make_unique<TMondeServices>(
        TMondeServices{*base, *parametres, *ModeleServicesDeLaBase(base), *FOrdre, {}, {}, {}, {}});
}

} // namespace orv
