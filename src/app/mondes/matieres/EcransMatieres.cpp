#include "app/mondes/matieres/EcransMatieres.h"

#include "app/mondes/matieres/MondeMatieresProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/matieres/FicheAffEquipePedagogique.h"
#include "screens/matieres/FicheAffichageContraintesMatiere.h"
#include "screens/matieres/FicheAffichageMatierePerso.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransMatieres::TEcransMatieres(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    const auto monde = [this]() -> IMondeMatieres* { return Monde(); };
    TFicheAffEquipePedagogique::Enregistrer(FRegistre, monde);
    TFicheAffichageMatierePerso::Enregistrer(FRegistre, monde);
    TFicheAffichageContraintesMatiere::Enregistrer(FRegistre, monde);
}

TEcransMatieres::~TEcransMatieres()
{
    for (const char* classe : {TFicheAffEquipePedagogique::NomClasse, TFicheAffichageMatierePerso::NomClasse,
                               TFicheAffichageContraintesMatiere::NomClasse})
        FRegistre.Retirer(QString::fromLatin1(classe));
}

TMondeMatieresProgramme* TEcransMatieres::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransMatieres::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransMatieres::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransMatieres::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeMatieresProgramme>(*base, *parametres);
}

} // namespace orv
