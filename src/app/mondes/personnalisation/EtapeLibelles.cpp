/*
 * Keeps the program's texts in step with the user's customised words and with the language.
 * PreparerTextesDeLangue must come first, as it takes the copies that later calls restore from.
 * AppliquerLibelles and ChangerDeLangue then differ in how they bring back uncustomised texts, and
 * both end in Appliquer, which lays the open base's words over them.
 */
#include "app/mondes/personnalisation/EtapeLibelles.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"
#include "screens/parametres/traduction/ModificationTraductionOV.h"
#include "screens/parametres/traduction/TextesDeLangue.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"

namespace orv {

TEtapeLibelles::TEtapeLibelles(TContexteEtapeLibelles AContexte)
    : FContexte(std::move(AContexte)), FLibelles(FairePossede<TLibellesPersonnalisables>()),
      FTextes(FairePossede<TTextesDeLangue>())
{
}

TEtapeLibelles::~TEtapeLibelles() = default;

void TEtapeLibelles::PreparerTextesDeLangue()
{
    // Both captures run before the tags are removed, so they take the texts with their tags still
    // in.
    FTextes->Capturer();
    FLibelles->Capturer();
    TModificationTraductionOV::EnleverTousLesTags(TContexteModificationTraduction());
}

bool TEtapeLibelles::AppliquerLibelles()
{
    // Texts never customised and no word to apply: they are as the tag removal left them.
    const TBaseXiOV* ouverte = FContexte.Base ? FContexte.Base() : nullptr;
    const TParametresModificationTraduction* mots = ouverte ? ouverte->ParametresModificationTraduc() : nullptr;
    // The shortcut holds only until a first application. If words were applied and then all
    // deleted, the list is empty but FPersonnalises is true, so the work still runs and the old
    // words leave the texts.
    if (!FPersonnalises && (!mots || mots->Traductions().empty()))
        return true;
    // Set before the attempt, so that after a failure the next call does not take the shortcut.
    FPersonnalises = true;
    return Appliquer([this] {
        // The captured texts are tried first; the language module is loaded again only if they
        // cannot be restored, and then captured anew for the next time.
        if (FTextes->Restaurer())
            return true;
        if (!FContexte.ChargerModule || !FContexte.ChargerModule())
            return false;
        FTextes->Capturer();
        return true;
    });
}

bool TEtapeLibelles::ChangerDeLangue(const std::function<bool()>& AChargerModule)
{
    FPersonnalises = true;
    return Appliquer([this, &AChargerModule] {
        if (!AChargerModule || !AChargerModule())
            return false;
        // The earlier capture belongs to the previous language, and a later AppliquerLibelles
        // would bring it back. If loading fails, that capture is kept.
        FTextes->Capturer();
        return true;
    });
}

bool TEtapeLibelles::Appliquer(const std::function<bool()>& AChargerModule)
{
    TContexteModificationTraduction contexte;
    contexte.ChargerModule = AChargerModule;
    contexte.RafraichirInterface = FContexte.RafraichirInterface;
    contexte.Libelles = FLibelles.get();
    contexte.AvecAttente = [](const QString&, const std::function<void()>& ATravail) { ExecuterAvecAttente(ATravail); };
    // The words are read when this function is called, not when it is set; without a base or its
    // block it answers a default-built value.
    contexte.Personnalisations = [this] {
        TPersonnalisationsLibelles p;
        const TBaseXiOV* base = FContexte.Base ? FContexte.Base() : nullptr;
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
