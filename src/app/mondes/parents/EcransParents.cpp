#include "app/mondes/parents/EcransParents.h"

#include "app/mondes/parents/MondeParentsProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/MondeFicheEleve.h"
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
            FMonde = FairePossede<TMondeParentsProgramme>(*base);
    return FMonde.get();
}

void TEcransParents::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

TCadreParentsEleve TEcransParents::CreerOnglet(QWidget* AParent)
{
    TMondeParentsProgramme* monde = Monde();
    if (!monde)
        return {};
    TCadreParentsEleve r;
    auto* onglet = TImplFrameAffichage::Construire<TFicheAffichageInfosEleveResp>(AParent, *monde);
    r.Cadre.reset(onglet);
    r.Actualiser = [onglet](bool AActualiserListeSecondaire) {
        onglet->ActualiserAffichageInfosEleveResp(AActualiserListeSecondaire);
    };
    return r;
}

void TEcransParents::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
