#include "app/mondes/listeclasses/EcransListeClasses.h"

#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeClasses::TEcransListeClasses(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeClasse::Enregistrer(FRegistre, [this]() -> IMondeListeClasse* { return Monde(); });
}

TEcransListeClasses::~TEcransListeClasses()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeClasse::NomClasse));
}

TMondeListeClasseProgramme* TEcransListeClasses::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeListeClasseProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransListeClasses::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeClasses::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
