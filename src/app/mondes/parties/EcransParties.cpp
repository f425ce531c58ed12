#include "app/mondes/parties/EcransParties.h"

#include "app/mondes/parties/MondeAffLstPartiesProgramme.h"
#include "app/mondes/parties/MondeComposantesProgramme.h"
#include "app/mondes/parties/MondeLiensProgramme.h"
#include "app/mondes/parties/MondePartiesProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/FicheAffichageParties.h"
#include "screens/parties/appartenances/FicheAffLstParties.h"
#include "screens/parties/appartenances/FicheAffichageComposantes.h"
#include "screens/parties/appartenances/FicheAffichageLiens.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransParties::TEcransParties(TRegistreClassesCadres& ARegistre, std::function<void(uint32_t)> AMarquerExtraite,
                               std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif,
                               std::function<void()> ARelireFicheCours)
    : FRegistre(ARegistre), FMarquerExtraite(std::move(AMarquerExtraite)), FAffecterEffectif(std::move(AAffecterEffectif)),
      FRelireFicheCours(std::move(ARelireFicheCours))
{
    TFicheAffichageParties::Enregistrer(FRegistre, [this]() -> IMondeParties* { return Monde(); });
    TFicheAffLstParties::Enregistrer(FRegistre, [this]() -> IMondeAffLstParties* { return MondeAffLstParties(); });
    TFicheAffichageComposantes::Enregistrer(FRegistre, [this]() -> IMondeComposantes* { return MondeComposantes(); });
    TFicheAffichageLiens::Enregistrer(FRegistre, [this]() -> IMondeLiens* { return MondeLiens(); });
}

TEcransParties::~TEcransParties()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageParties::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffLstParties::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageComposantes::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageLiens::NomClasse));
}

TMondePartiesProgramme* TEcransParties::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

TMondeAffLstPartiesProgramme* TEcransParties::MondeAffLstParties()
{
    if (!FMondeAffLstParties && FBaseOuverte)
        Creer();
    return FMondeAffLstParties.get();
}

TMondeComposantesProgramme* TEcransParties::MondeComposantes()
{
    if (!FMondeComposantes && FBaseOuverte)
        Creer();
    return FMondeComposantes.get();
}

TMondeLiensProgramme* TEcransParties::MondeLiens()
{
    if (!FMondeLiens && FBaseOuverte)
        Creer();
    return FMondeLiens.get();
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
    FMondeAffLstParties.reset();
    FMondeComposantes.reset();
    FMondeLiens.reset();
    FBaseOuverte = false;
}

void TEcransParties::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondePartiesProgramme>(*base, *parametres, FMarquerExtraite, FAffecterEffectif);
    FMondeAffLstParties = FairePossede<TMondeAffLstPartiesProgramme>(*base, *parametres);
    FMondeComposantes = FairePossede<TMondeComposantesProgramme>(*base, *parametres, FRelireFicheCours);
    FMondeLiens = FairePossede<TMondeLiensProgramme>(*base, *parametres);
}

} // namespace orv
