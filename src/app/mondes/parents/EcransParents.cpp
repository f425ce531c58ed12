#include "app/mondes/parents/EcransParents.h"

#include "app/mondes/parents/MondeParentsProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TEcransParents::TEcransParents(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheAffichageInfosEleveResp::Enregistrer(FRegistre, [this]() -> IMondeParents* { return Monde(); });
}

TEcransParents::~TEcransParents()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageInfosEleveResp::NomClasse));
}

TMondeParentsProgramme* TEcransParents::Monde()
{
    if (!FMonde && FBaseOuverte)
        if (TBaseXiOV* base = DonnerBaseXiOVCourante())
            FMonde = std::make_unique<TMondeParentsProgramme>(*base);
    return FMonde.get();
}

void TEcransParents::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransParents::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
