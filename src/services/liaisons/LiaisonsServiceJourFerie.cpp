// IServiceJourFerie: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "data/acces/ServicesOV.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/matieres/JourFerie.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Makes IServiceJourFerie callable through a relay and describes its operations by name. A call on
// the relaying class hands a member pointer and its arguments to the inherited Relayer, while
// OperationsServiceJourFerie lists the same operations and registers that class with the list.
// LierServiceJourFerie works by name on the proxy, using the operation and parameter strings of
// that list, so a rename has to be made in both functions.
class TConcentrateurServiceJourFerie : public TConcentrateurServiceInvocable, public virtual IServiceJourFerie
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceJourFerie)
    void Ajouter(const TDateTime& ADebut, const TDateTime& AFin, uint32_t& ANumeroCree) override { Relayer(&IServiceJourFerie::Ajouter, ADebut, AFin, ANumeroCree); }
    void Supprimer(uint32_t ANumeroJourFerie) override { Relayer(&IServiceJourFerie::Supprimer, ANumeroJourFerie); }
    // SupprimerHorsDates takes the same parameter types, so the compiler would accept either
    // member pointer in either body.
    void SupprimerPeriode(const TDateTime& ADebut, const TDateTime& AFin) override { Relayer(&IServiceJourFerie::SupprimerPeriode, ADebut, AFin); }
    void SupprimerHorsDates(const TDateTime& ADebut, const TDateTime& AFin) override { Relayer(&IServiceJourFerie::SupprimerHorsDates, ADebut, AFin); }
};

} // namespace

const TOperationsService& OperationsServiceJourFerie()
{
    // The lambda runs once, on the first call, and later calls get the same object; C++ makes this
    // initialisation thread-safe.
    static const TOperationsService o = [] {
        TOperationsService l(IServiceJourFerie::IID, QStringLiteral("IServiceJourFerie"));
        // Sortant marks the one parameter that the call fills in, matching the non-const reference
        // in the method.
        l.Ajouter("Ajouter", &IServiceJourFerie::Ajouter, {"ADebut", "AFin", Sortant("ANumeroCree")});
        l.Ajouter("Supprimer", &IServiceJourFerie::Supprimer, {"ANumeroJourFerie"});
        l.Ajouter("SupprimerPeriode", &IServiceJourFerie::SupprimerPeriode, {"ADebut", "AFin"});
        l.Ajouter("SupprimerHorsDates", &IServiceJourFerie::SupprimerHorsDates, {"ADebut", "AFin"});
        l.DefinirConcentrateur<TConcentrateurServiceJourFerie>();
        return l;
    }();
    return o;
}

void LierServiceJourFerie(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{

    // Only these two parameters hold a number from the XiJourFerie table; the others are dates and
    // are left unbound.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Ajouter", "ANumeroCree"},
             {"Supprimer", "ANumeroJourFerie"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiJourFerie());
}

} // namespace orv
