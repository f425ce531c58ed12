#include "app/mondes/listecours/EcransListeCours.h"

#include "app/mondes/listecours/MondeListeCoursProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

TEcransListeCours::TEcransListeCours(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                     TActionsListeCoursProgramme AActions)
    : FRegistre(ARegistre), FOperations(AOperations), FActions(std::move(AActions))
{
    const auto monde = [this]() -> IMondeListeCours* { return Monde(); };
    TFicheListeCours2::Enregistrer(FRegistre, monde);
    TFicheListeCoursAppelOblig::Enregistrer(FRegistre, monde);
}

TEcransListeCours::~TEcransListeCours()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCours2::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCoursAppelOblig::NomClasse));
}

TMondeListeCoursProgramme* TEcransListeCours::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransListeCours::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransListeCours::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransListeCours::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = std::make_unique<TMondeListeCoursProgramme>(*base, *parametres, FOperations, FActions);
}

} // namespace orv
