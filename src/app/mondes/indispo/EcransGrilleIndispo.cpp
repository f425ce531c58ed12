#include "app/mondes/indispo/EcransGrilleIndispo.h"

#include "app/mondes/indispo/MondeAffichageIndispoProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispo.h"
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransGrilleIndispo::TEcransGrilleIndispo(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                           std::function<TypeAbonnes()> AAbonnes)
    : FRegistre(ARegistre), FOperations(AOperations), FAbonnes(std::move(AAbonnes))
{
    const auto monde = [this]() -> IMondeAffichageIndispo* { return Monde(); };
    TFicheAffichageGrilleIndispo::Enregistrer(FRegistre, monde);
    TFicheAffichageGrilleIndispoCours::Enregistrer(FRegistre, monde);
}

TEcransGrilleIndispo::~TEcransGrilleIndispo()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrilleIndispo::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrilleIndispoCours::NomClasse));
}

TMondeAffichageIndispoProgramme* TEcransGrilleIndispo::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base != nullptr && parametres != nullptr)
            FMonde = FairePossede<TMondeAffichageIndispoProgramme>(*base, *parametres, FOperations, FAbonnes);
    }
    return FMonde.get();
}

void TEcransGrilleIndispo::Ouvrir()
{
    FBaseOuverte = true;
}

void TEcransGrilleIndispo::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
