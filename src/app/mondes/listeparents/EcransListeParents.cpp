#include "app/mondes/listeparents/EcransListeParents.h"

#include "app/mondes/listeparents/MondeListeParentsProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeParents::TEcransListeParents(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeParents::Enregistrer(FRegistre, [this]() -> IMondeListeParents* { return Monde(); });
}

TEcransListeParents::~TEcransListeParents()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeParents::NomClasse));
}

TMondeListeParentsProgramme* TEcransListeParents::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeListeParentsProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransListeParents::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeParents::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
