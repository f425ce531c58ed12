#include "app/mondes/personnalisation/EcransPersonnalisation.h"

#include "app/mondes/personnalisation/MondeModelesImpressionProgramme.h"
#include "app/mondes/personnalisation/MondeModificationTraductionProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"
#include "screens/parametres/traduction/FicheParametreModificationTraduction.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"
#include "screens/parametres/traduction/ModificationTraductionOV.h"
#include "screens/parametres/traduction/TextesDeLangue.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"

namespace orv {

TEcransPersonnalisation::TEcransPersonnalisation(TRegistreClassesCadres& ARegistre,
                                                 TContexteEcransPersonnalisation AContexte)
    : FRegistre(ARegistre), FContexte(std::move(AContexte)), FLibelles(FairePossede<TLibellesPersonnalisables>()),
      FTextes(FairePossede<TTextesDeLangue>())
{
    TFicheParametresModeleImpression::Enregistrer(FRegistre,
                                                  [this]() -> IMondeModelesImpression* { return MondeModeles(); });
    TFicheParametreModificationTraduction::Enregistrer(
        FRegistre, [this]() -> IMondeModificationTraduction* { return MondeTraduction(); });
}

TEcransPersonnalisation::~TEcransPersonnalisation()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheParametresModeleImpression::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheParametreModificationTraduction::NomClasse));
}

TMondeModelesImpressionProgramme* TEcransPersonnalisation::MondeModeles()
{
    if (!FMondeModeles && FBaseOuverte)
        Creer();
    return FMondeModeles.get();
}

TMondeModificationTraductionProgramme* TEcransPersonnalisation::MondeTraduction()
{
    if (!FMondeTraduction && FBaseOuverte)
        Creer();
    return FMondeTraduction.get();
}

void TEcransPersonnalisation::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransPersonnalisation::Fermer()
{
    FMondeModeles.reset();
    FMondeTraduction.reset();
    FBaseOuverte = false;
}

void TEcransPersonnalisation::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        return;
    if (!FMondeModeles)
        FMondeModeles = FairePossede<TMondeModelesImpressionProgramme>(*base);
    if (!FMondeTraduction)
        FMondeTraduction = FairePossede<TMondeModificationTraductionProgramme>(*base, *FLibelles);
}

void TEcransPersonnalisation::PreparerTextesDeLangue()
{
    FTextes->Capturer();
    FLibelles->Capturer();
    TModificationTraductionOV::EnleverTousLesTags(TContexteModificationTraduction());
}

bool TEcransPersonnalisation::AppliquerLibelles()
{
    // Texts never customised and no word to apply: they are as the tag removal left them.
    const TBaseXiOV* ouverte = FBaseOuverte ? DonnerBaseXiOVCourante() : nullptr;
    const TParametresModificationTraduction* mots = ouverte ? ouverte->ParametresModificationTraduc() : nullptr;
    if (!FPersonnalises && (!mots || mots->Traductions().empty()))
        return true;
    FPersonnalises = true;
    return Appliquer([this] {
        if (FTextes->Restaurer())
            return true;
        if (!FContexte.ChargerModule || !FContexte.ChargerModule())
            return false;
        FTextes->Capturer();
        return true;
    });
}

bool TEcransPersonnalisation::ChangerDeLangue(const std::function<bool()>& AChargerModule)
{
    FPersonnalises = true;
    return Appliquer([this, &AChargerModule] {
        if (!AChargerModule || !AChargerModule())
            return false;
        FTextes->Capturer();
        return true;
    });
}

bool TEcransPersonnalisation::Appliquer(const std::function<bool()>& AChargerModule)
{
    TContexteModificationTraduction contexte;
    contexte.ChargerModule = AChargerModule;
    contexte.RafraichirInterface = FContexte.RafraichirInterface;
    contexte.Libelles = FLibelles.get();
    contexte.AvecAttente = [](const QString&, const std::function<void()>& ATravail) { ExecuterAvecAttente(ATravail); };
    contexte.Personnalisations = [this] {
        TPersonnalisationsLibelles p;
        const TBaseXiOV* base = FBaseOuverte ? DonnerBaseXiOVCourante() : nullptr;
        const TParametresModificationTraduction* bloc = base ? base->ParametresModificationTraduc() : nullptr;
        if (bloc) {
            p.Traductions = bloc->Traductions();
            p.AvecRemplacement = bloc->AvecRemplacement();
        }
        return p;
    };
    return TModificationTraductionOV::AppliquerModificationTraduction(contexte);
}

} // namespace orv
