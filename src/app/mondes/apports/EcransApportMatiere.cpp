#include "app/mondes/apports/EcransApportMatiere.h"

#include "app/mondes/apports/MondeApportMatiereProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/apports/EcrAffApportMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransApportMatiere::TEcransApportMatiere(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheAffichageApportMatiere::Enregistrer(FRegistre, [this]() -> IMondeApportMatiere* { return Monde(); });
}

TEcransApportMatiere::~TEcransApportMatiere()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageApportMatiere::NomClasse));
}

TMondeApportMatiereProgramme* TEcransApportMatiere::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeApportMatiereProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransApportMatiere::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransApportMatiere::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
