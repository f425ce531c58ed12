#include "app/mondes/listesalles/EcransListeSalles.h"

#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeSalles::TEcransListeSalles(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeSalle::Enregistrer(FRegistre, [this]() -> IMondeListeSalle* { return Monde(); });
}

TEcransListeSalles::~TEcransListeSalles()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeSalle::NomClasse));
}

TMondeListeSalleProgramme* TEcransListeSalles::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeListeSalleProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransListeSalles::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeSalles::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
