#include "app/mondes/parametreslistes/EcransParametresListes.h"

#include "app/mondes/parametreslistes/MondeCalendriersProgramme.h"
#include "app/mondes/parametreslistes/MondeListePonderationsProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "screens/parametres/ponderations/FicheParametresListePonderations.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransParametresListes::TEcransParametresListes(TRegistreClassesCadres& ARegistre)
    : FRegistre(ARegistre)
{
    TFicheCalendrier::Enregistrer(FRegistre, [this]() -> IMondeCalendriers* { return MondeCalendriers(); });
    TFicheParametresListePonderations::Enregistrer(
        FRegistre, [this]() -> IMondeListePonderations* { return MondePonderations(); });
}

TEcransParametresListes::~TEcransParametresListes()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheCalendrier::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheParametresListePonderations::NomClasse));
}

TMondeCalendriersProgramme* TEcransParametresListes::MondeCalendriers()
{
    if (!FMondeCalendriers && FBaseOuverte)
        Creer();
    return FMondeCalendriers.get();
}

TMondeListePonderationsProgramme* TEcransParametresListes::MondePonderations()
{
    if (!FMondePonderations && FBaseOuverte)
        Creer();
    return FMondePonderations.get();
}

void TEcransParametresListes::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransParametresListes::Fermer()
{
    FMondeCalendriers.reset();
    FMondePonderations.reset();
    FBaseOuverte = false;
}

void TEcransParametresListes::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        return;
    if (!FMondePonderations)
        FMondePonderations = FairePossede<TMondeListePonderationsProgramme>(*base);
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!parametres || FMondeCalendriers)
        return;
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
    FMondeCalendriers =
        FairePossede<TMondeCalendriersProgramme>(*base, *parametres, net ? net->Visibilites() : nullptr);
}

} // namespace orv
