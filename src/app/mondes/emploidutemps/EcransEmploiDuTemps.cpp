#include "app/mondes/emploidutemps/EcransEmploiDuTemps.h"

#include "app/mondes/emploidutemps/MondeEmploiDuTempsProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZMDemandeReservation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransEmploiDuTemps::TEcransEmploiDuTemps(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                           TContexteEmploiDuTempsProgramme AContexte)
    : FRegistre(ARegistre), FOperations(AOperations), FContexte(std::move(AContexte))
{
    const auto monde = [this]() -> IMondeEmploiDuTemps* { return Monde(); };
    TFicheAffichageGrilleOZM::Enregistrer(FRegistre, monde);
    TFicheAffichageGrilleOZMDemandeReservation::Enregistrer(FRegistre, monde);
}

TEcransEmploiDuTemps::~TEcransEmploiDuTemps()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrilleOZM::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrilleOZMDemandeReservation::NomClasse));
}

TMondeEmploiDuTempsProgramme* TEcransEmploiDuTemps::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransEmploiDuTemps::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransEmploiDuTemps::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransEmploiDuTemps::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeEmploiDuTempsProgramme>(*base, *parametres, FOperations, FContexte);
}

} // namespace orv
