// IServiceAppel: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "data/acces/ServicesAbsences.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Lets the roll-call service be called through a generic proxy: overrides relay to the interface
// method, a shared table names the operations and their parameters, and a binding step ties number
// parameters to article tables. Parameter names written in the table must be reused exactly in the
// bindings.
class TConcentrateurServiceAppel : public TConcentrateurServiceInvocable, public virtual IServiceAppel
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceAppel)
    void CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) override { Relayer(&IServiceAppel::CreerSurModele, AAppel, ANumeroCree); }
    // ANumeroCree is passed on as the caller's own variable, which is how the new number comes
    // back from a method that returns nothing.
    void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) override { Relayer(&IServiceAppel::Creer, ANumeroCours, ASemaine, ANumeroCree); }
    void Supprimer(uint32_t ANumeroAppel) override { Relayer(&IServiceAppel::Supprimer, ANumeroAppel); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceAppel::SupprimerTableau, ATableauAppels, AOption); }
};

} // namespace

const TOperationsService& OperationsServiceAppel()
{
    static const TOperationsService o = [] {
        TOperationsService l(IServiceAppel::IID, QStringLiteral("IServiceAppel"));
        l.Ajouter("CreerSurModele", &IServiceAppel::CreerSurModele, {"AAppel", Sortant("ANumeroCree")});
        // With 40, 12 and n, the course is 40, the week is 12 and n is the variable to fill;
        // Sortant marks that direction.
        l.Ajouter("Creer", &IServiceAppel::Creer, {"ANumeroCours", "ASemaine", Sortant("ANumeroCree")});
        l.Ajouter("Supprimer", &IServiceAppel::Supprimer, {"ANumeroAppel"});
        l.Ajouter("SupprimerTableau", &IServiceAppel::SupprimerTableau, {"ATableauAppels", "AOption"});
        l.DefinirConcentrateur<TConcentrateurServiceAppel>();
        return l;
    }();
    return o;
}

void LierServiceAppel(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{

    // Created numbers are bound like the ones passed in, since both designate roll calls.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"CreerSurModele", "ANumeroCree"},
             {"Creer", "ANumeroCree"},
             {"Supprimer", "ANumeroAppel"},
             {"SupprimerTableau", "ATableauAppels.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiAppel());
    // Creer thus spans two article tables, while ASemaine is a plain week and stays unbound.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "ANumeroCours"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCours());
}

} // namespace orv
