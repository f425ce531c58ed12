#include "app/mondes/programmes/EcransProgrammes.h"

#include "app/mondes/programmes/MondeProgrammesProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/programmes/EcrAffProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransProgrammes::TEcransProgrammes(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations)
    : FRegistre(ARegistre), FOperations(AOperations)
{
    TFicheAffichageProgramme::Enregistrer(FRegistre, [this]() -> IMondeProgrammes* { return Monde(); });
}

TEcransProgrammes::~TEcransProgrammes()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageProgramme::NomClasse));
}

TMondeProgrammesProgramme* TEcransProgrammes::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransProgrammes::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransProgrammes::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransProgrammes::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeProgrammesProgramme>(*base, *parametres, FOperations);
}

} // namespace orv
