#include "app/mondes/listesalles/EcransGenerationSalles.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/salles/generation/FicheGeneration.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransGenerationSalles::TEcransGenerationSalles(TRegistreClassesCadres& ARegistre, TSourcesGenerationSalles ASources)
    : FRegistre(ARegistre), FSources(std::move(ASources))
{
    TFicheGeneration::Enregistrer(FRegistre, [this]() -> IMondeGenerationGroupeSalles* { return Monde(); });
}

TEcransGenerationSalles::~TEcransGenerationSalles()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheGeneration::NomClasse));
}

TMondeGenerationSallesProgramme* TEcransGenerationSalles::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeGenerationSallesProgramme>(*base, *parametres, FSources);
    }
    return FMonde.get();
}

void TEcransGenerationSalles::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransGenerationSalles::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
