#include "app/mondes/scolarite/EcransFicheEleve.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <utility>

namespace orv {

TEcransFicheEleve::TEcransFicheEleve(TRegistreClassesCadres& ARegistre,
                                     TMondeFicheEleveProgramme::TCreateurParents ACreateurParents)
    : FRegistre(ARegistre), FCreateurParents(std::move(ACreateurParents))
{
    TFicheAffichageInfosEleve::Enregistrer(FRegistre, [this]() -> IMondeFicheEleve* { return Monde(); });
}

TEcransFicheEleve::~TEcransFicheEleve()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageInfosEleve::NomClasse));
}

TMondeFicheEleveProgramme* TEcransFicheEleve::Monde()
{
    if (!FMonde && FBaseOuverte)
        if (TBaseXiOV* base = DonnerBaseXiOVCourante())
            FMonde = FairePossede<TMondeFicheEleveProgramme>(*base, FCreateurParents);
    return FMonde.get();
}

void TEcransFicheEleve::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransFicheEleve::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
