#include "app/mondes/listeprofesseurs/EcransListeProfesseurs.h"

#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeProfesseurs::TEcransListeProfesseurs(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeProfesseur::Enregistrer(FRegistre, [this]() -> IMondeListeProfesseur* { return Monde(); });
}

TEcransListeProfesseurs::~TEcransListeProfesseurs()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeProfesseur::NomClasse));
}

TMondeListeProfesseurProgramme* TEcransListeProfesseurs::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeListeProfesseurProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransListeProfesseurs::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeProfesseurs::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
