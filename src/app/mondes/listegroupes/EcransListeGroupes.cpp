#include "app/mondes/listegroupes/EcransListeGroupes.h"

#include "app/mondes/listegroupes/MondeListeGroupeProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeGroupes::TEcransListeGroupes(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeGroupe::Enregistrer(FRegistre, [this]() -> IMondeListeGroupe* { return Monde(); });
}

TEcransListeGroupes::~TEcransListeGroupes()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeGroupe::NomClasse));
}

TMondeListeGroupeProgramme* TEcransListeGroupes::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeListeGroupeProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransListeGroupes::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeGroupes::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
