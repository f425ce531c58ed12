#include "app/mondes/parties/EcransParties.h"

#include "app/mondes/parties/MondePartiesProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parties/FicheAffichageParties.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransParties::TEcransParties(TRegistreClassesCadres& ARegistre, std::function<void(uint32_t)> AMarquerExtraite,
                               std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif)
    : FRegistre(ARegistre), FMarquerExtraite(std::move(AMarquerExtraite)), FAffecterEffectif(std::move(AAffecterEffectif))
{
    TFicheAffichageParties::Enregistrer(FRegistre, [this]() -> IMondeParties* { return Monde(); });
}

TEcransParties::~TEcransParties()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageParties::NomClasse));
}

TMondePartiesProgramme* TEcransParties::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransParties::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransParties::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransParties::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = std::make_unique<TMondePartiesProgramme>(*base, *parametres, FMarquerExtraite, FAffecterEffectif);
}

} // namespace orv
