#include "app/mondes/modelescours/EcransModelesCours.h"

#include "app/mondes/modelescours/MondeDisponibiliteStandardProgramme.h"
#include "app/mondes/modelescours/MondeModelesCoursProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/disponibilites/FicheStandard.h"
#include "screens/parametres/modeles/FicheParametresModeleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransModelesCours::TEcransModelesCours(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheParametresModeleCours::Enregistrer(FRegistre, [this]() -> IMondeModelesCours* { return MondeModeles(); });
    TFicheStandard::Enregistrer(FRegistre, [this]() -> IMondeDisponibiliteStandard* { return MondeDisponibilite(); });
}

TEcransModelesCours::~TEcransModelesCours()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheParametresModeleCours::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheStandard::NomClasse));
}

TMondeModelesCoursProgramme* TEcransModelesCours::MondeModeles()
{
    if (!FMondeModeles && FBaseOuverte)
        Creer();
    return FMondeModeles.get();
}

TMondeDisponibiliteStandardProgramme* TEcransModelesCours::MondeDisponibilite()
{
    if (!FMondeDisponibilite && FBaseOuverte)
        Creer();
    return FMondeDisponibilite.get();
}

void TEcransModelesCours::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransModelesCours::Fermer()
{
    FMondeModeles.reset();
    FMondeDisponibilite.reset();
    FBaseOuverte = false;
}

void TEcransModelesCours::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        return;
    if (!FMondeDisponibilite)
        FMondeDisponibilite = FairePossede<TMondeDisponibiliteStandardProgramme>(*base);
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!parametres || FMondeModeles)
        return;
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
    FMondeModeles = FairePossede<TMondeModelesCoursProgramme>(*base, *parametres, net ? net->Visibilites() : nullptr);
}

} // namespace orv
