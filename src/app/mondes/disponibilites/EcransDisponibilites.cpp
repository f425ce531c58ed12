#include "app/mondes/disponibilites/EcransDisponibilites.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/planning/jourshoraires/FicheAffichageDonneeGrilleOzM.h"

namespace orv {

TEcransDisponibilites::TEcransDisponibilites(TRegistreClassesCadres& ARegistre, TContexteMondeDisponibilites AContexte)
    : FRegistre(ARegistre), FContexte(std::move(AContexte))
{
    TFicheAffichageDonneeGrilleOzM::Enregistrer(FRegistre, [this] { return FMonde; });
}

TEcransDisponibilites::~TEcransDisponibilites()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageDonneeGrilleOzM::NomClasse));
}

void TEcransDisponibilites::Ouvrir()
{
    FMonde = std::make_shared<TMondeGrilleDisponibilitesProgramme>(FContexte);
}

void TEcransDisponibilites::Fermer()
{
    FMonde.reset();
}

} // namespace orv
