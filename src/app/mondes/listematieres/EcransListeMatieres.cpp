#include "app/mondes/listematieres/EcransListeMatieres.h"

#include "app/mondes/listematieres/MondeListeMatieresProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeMatieres::TEcransListeMatieres(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFichelisteMatiere::Enregistrer(FRegistre, [this]() -> IMondeListeMatieres* { return Monde(); });
}

TEcransListeMatieres::~TEcransListeMatieres()
{
    Fermer();
    FRegistre.Retirer(QString::fromLatin1(TFichelisteMatiere::NomClasse));
}

TMondeListeMatieresProgramme* TEcransListeMatieres::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransListeMatieres::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransListeMatieres::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransListeMatieres::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeListeMatieresProgramme>(*base, *parametres);
}

} // namespace orv
