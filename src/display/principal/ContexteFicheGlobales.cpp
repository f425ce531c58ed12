// The global data module's context as the program gives it: the first base of the list of open
// bases when it is loaded (its session and automatic save), the base handed in (its first date,
// week lock, the connected user's settings of it and its families), the access mode, the
// application's exclusive mode.

#include "display/principal/ContexteFicheGlobales.h"

#include "business/familles/Familles.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "runtime/application/Horloge.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "storage/baseov/NetBaseOV.h"
#include "storage/baseov/SauvegardeAutomatiqueBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>

namespace orv {

namespace {

// The database object of the base the program has open, none between bases.
TNetBase* NetBaseChargee(const std::function<TBaseXiOV*()>& ABase)
{
    // Asked again at each call, so the answer follows a base being opened, changed or closed.
    const TBaseXiOV* base = ABase();
    return NetBaseDeLaBaseEn<TNetBase>(base);
}

// The automatic save's view of the loaded base, made again when the base changes.
struct TVueSauvegarde
{
    // Caches one automatic-save view together with the base it was built on. The cache is checked
    // on each request by comparing addresses, so repeated requests for the same base get the same
    // view object.
    std::function<TBaseXiOV*()> BaseOuverte;
    TNetBaseOV* Base = nullptr;
    Possede<TSauvegardeAutomatiqueBaseOV> Vue;

    IBaseSauvegardeAutomatique* Donner()
    {
        // The cast gives null for no base as well as for a database object of another kind; both
        // end with no view.
        auto* base = dynamic_cast<TNetBaseOV*>(NetBaseChargee(BaseOuverte));
        if (base != Base) {
            // The old view is destroyed before the new one is built, and nothing replaces it when
            // the new base is null.
            Vue.reset();
            Base = base;
            if (base)
                Vue = FairePossede<TSauvegardeAutomatiqueBaseOV>(*base);
        }
        return Vue.get();
    }
};

} // namespace

// Fills only the entries still empty, so a caller can replace one function and keep the program's
// version of the others. The functions read the base when they are called, not when the context is
// completed.
void CompleterContexteFicheGlobales(TContexteFicheGlobales& AContexte)
{
    TContexteFicheGlobales& c = AContexte;
    // An absent source becomes one that answers null, so the functions below can call it without
    // testing it first.
    if (!c.Base)
        c.Base = []() -> TBaseXiOV* { return nullptr; };
    // Taken as a copy for the lambdas to capture by value: they stay valid when the context is
    // moved or destroyed.
    const std::function<TBaseXiOV*()> baseOuverte = c.Base;
    if (!c.Horloge)
        c.Horloge = [] { return THorloge::Maintenant(); };
    if (!c.Occupe)
        c.Occupe = [] {
            // With no registered application, or one of another type, the program counts as not
            // busy.
            auto* application = dynamic_cast<TApplicationCommuneSarvex*>(ApplicationSarvexEnregistree());
            return application && application->IsModeExclusifInfo(TypeInfoModeExclusif::IME_ExclusifOn);
        };
    if (!c.Session)
        c.Session = [baseOuverte]() -> ISessionDeTravail* {
            TNetBase* base = NetBaseChargee(baseOuverte);
            return base ? base->SessionDeTravail() : nullptr;
        };
    if (!c.EvenementsSession)
        c.EvenementsSession = [baseOuverte]() -> TMulticastEventsManager* {
            TNetBase* base = NetBaseChargee(baseOuverte);
            return base ? base->GestionnaireEvenements() : nullptr;
        };
    // std::function needs a copyable target, while the view is owned by a single holder. The
    // shared pointer solves this and makes copies of the context share one cached view.
    if (!c.BaseSauvegarde)
        c.BaseSauvegarde = [vue = std::make_shared<TVueSauvegarde>(TVueSauvegarde{baseOuverte, nullptr, nullptr})] {
            return vue->Donner();
        };
    if (!c.SauvegardeEnMinutes)
        c.SauvegardeEnMinutes = [] { return OptionsDebug().SauvegardeEnMinutes; };
    if (!c.PremiereDateBase)
        c.PremiereDateBase = [baseOuverte](TDateTime& ADate) {
            // ADate is left untouched when the answer is false.
            const TBaseXiOV* base = baseOuverte();
            if (!base || !base->ParametresTemps())
                return false;
            ADate = base->ParametresTemps()->PremiereDate();
            return true;
        };
    if (!c.CloturerLesSemainesEcoulees)
        c.CloturerLesSemainesEcoulees = [baseOuverte] {
            const TBaseXiOV* base = baseOuverte();
            if (!base)
                return;
            // A base without this service is passed over silently, like no base at all.
            if (IPtr<IServiceParametresTemps> service = DonnerServiceParametresTemps(base->ListeProxies()))
                service->CloturerLesSemainesEcoulees();
        };
    if (!c.ParametresUtilisateur)
        c.ParametresUtilisateur = [baseOuverte] { return ParametresUtilisateurDeLaBase(baseOuverte()); };
    if (!c.ModeModification)
        c.ModeModification = [] { return ModeAcces() == ModeAccesModification; };
    // The list keeps one entry per rank, so the family of rank 3 is at index 2. A family that
    // cannot be reached stays in as an unusable entry without a name, because dropping it would
    // shift the ranks after it.
    if (!c.FamillesDuGenre)
        c.FamillesDuGenre = [baseOuverte](TypeGenreFamilles AGenre) {
            std::vector<TFamillePopUp> familles;
            TBaseXiOV* base = baseOuverte();
            if (!base)
                return familles;
            TNumerosFamille numeros;
            const uint32_t nombre = ListerFamillesDeGenre(*base, AGenre, numeros);
            for (uint32_t rang = 1; rang <= nombre; ++rang) {
                TFamillePopUp f;
                f.Utilisable = AccederFamilleDeRangPourGenre(*base, rang, AGenre);
                // The name is that of the current family, which the access by rank just above has
                // selected; the two calls must stay in this order.
                if (f.Utilisable)
                    f.Nom = NomFamilleCourante(*base);
                familles.push_back(f);
            }
            return familles;
        };
    // Does nothing by default, so callers need not test for an empty function.
    if (!c.OuvrirParametres)
        c.OuvrirParametres = [](const QString&, const QString&) {};
    if (!c.RafraichirAffichageCourant)
        c.RafraichirAffichageCourant = [](bool AListeSeule) { RafraichirAffichageCourant(AListeSeule, false); };
    if (!c.ActualiserListePrimaire)
        c.ActualiserListePrimaire = [](bool AInitialiser) {
            // The table is indexed by the current list kind at the time of the call. A kind
            // without a display, or a display without a list, answers false.
            const IPtr<IAffichageListeOV>& liste = InfosListes()[size_t(GenreListeCourant())].FInfosListe;
            if (!liste || !liste->Liste())
                return false;
            // Rebuilding comes before the refresh, which then works on the new structure.
            if (AInitialiser)
                liste->InitialiserListe();
            liste->ActualiserListe();
            return true;
        };
}

} // namespace orv
