// IServicePonderation: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "data/acces/ServicesOV.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Each override hands Relayer the pointer to the interface method it implements, followed by its
// own arguments in the same order. That pointer selects the operation, so one copied from a
// neighbouring method with the same signature would compile and call the wrong operation.
class TConcentrateurServicePonderation : public TConcentrateurServiceInvocable, public virtual IServicePonderation
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServicePonderation)
    void Creer(uint32_t AValeur, uint32_t& ANumero) override { Relayer(&IServicePonderation::Creer, AValeur, ANumero); }
    void ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) override { Relayer(&IServicePonderation::ModifierValeur, ANumeroPonderation, AValeur); }
    void Supprimer(uint32_t ANumeroPonderation) override { Relayer(&IServicePonderation::Supprimer, ANumeroPonderation); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPonderation, TypeOptionOperationTableau AOption) override { return Relayer(&IServicePonderation::SupprimerTableau, ATableauPonderation, AOption); }
};

} // namespace

const TOperationsService& OperationsServicePonderation()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const TOperationsService o = [] {
        TOperationsService l(IServicePonderation::IID, QStringLiteral("IServicePonderation"));
        // The calls to Ajouter follow the slot order because a request designates its operation by
        // index. The three methods of IInterface come first, so Creer is 3 and SupprimerTableau is
        // 6.
        l.Ajouter("Creer", &IServicePonderation::Creer, {"AValeur", Sortant("ANumero")});
        l.Ajouter("ModifierValeur", &IServicePonderation::ModifierValeur, {"ANumeroPonderation", "AValeur"});
        l.Ajouter("Supprimer", &IServicePonderation::Supprimer, {"ANumeroPonderation"});
        l.Ajouter("SupprimerTableau", &IServicePonderation::SupprimerTableau, {"ATableauPonderation", "AOption"});
        l.DefinirConcentrateur<TConcentrateurServicePonderation>();
        return l;
    }();
    return o;
}

void LierServicePonderation(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{

    // These names are plain text that must match the ones given to Ajouter, so a renamed parameter
    // has to change in both places. The suffix .Elements binds the numbers inside the array.
    // AValeur and AOption are not article numbers and stay out.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "ANumero"},
             {"ModifierValeur", "ANumeroPonderation"},
             {"Supprimer", "ANumeroPonderation"},
             {"SupprimerTableau", "ATableauPonderation.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiPonderation());
}

} // namespace orv
