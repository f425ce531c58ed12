#include "app/mondes/modules/EcransListeModules.h"

#include "app/mondes/modules/MondeListeModulesProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeModules::TEcransListeModules(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeModules::Enregistrer(FRegistre, [this]() -> IMondeListeModules* { return Monde(); });
}

TEcransListeModules::~TEcransListeModules()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeModules::NomClasse));
}

TMondeListeModulesProgramme* TEcransListeModules::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransListeModules::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransListeModules::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransListeModules::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = std::make_unique<TMondeListeModulesProgramme>(*base, *parametres);
}

} // namespace orv
