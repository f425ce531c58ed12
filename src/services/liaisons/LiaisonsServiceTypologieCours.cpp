// IServiceTypologieCours: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "data/acces/ServicesOV.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/matieres/TypologieCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Keeps no state of its own: the constructors are inherited and results come back through Relayer,
// either as its return value (the two array operations) or written into a reference argument
// (ANumero in Creer).
class TConcentrateurServiceTypologieCours : public TConcentrateurServiceInvocable, public virtual IServiceTypologieCours
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceTypologieCours)
    void Creer(const QString& ANom, uint32_t& ANumero) override { Relayer(&IServiceTypologieCours::Creer, ANom, ANumero); }
    void ModifierNom(uint32_t ANumeroTypologieCours, const QString& ANom) override { Relayer(&IServiceTypologieCours::ModifierNom, ANumeroTypologieCours, ANom); }
    void ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) override { Relayer(&IServiceTypologieCours::ModifierDuree, ANumeroTypologieCours, ADuree); }
    void ModifierCouleur(uint32_t ANumeroTypologieCours, int32_t ACouleur) override { Relayer(&IServiceTypologieCours::ModifierCouleur, ANumeroTypologieCours, ACouleur); }
    void ModifierAppelObligatoire(uint32_t ANumeroTypologieCours, TypeAppelObligTypologieCours AAppelObligatoire) override { Relayer(&IServiceTypologieCours::ModifierAppelObligatoire, ANumeroTypologieCours, AAppelObligatoire); }
    // The array forms answer an IResultat where the single forms return nothing, so the relayed
    // value has to be returned here and not dropped.
    IPtr<IResultat> ModifierAppelObligatoireTableau(const std::vector<uint32_t>& ATableauTypologieCours, TypeAppelObligTypologieCours AAppelObligatoire, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceTypologieCours::ModifierAppelObligatoireTableau, ATableauTypologieCours, AAppelObligatoire, AOption); }
    void Supprimer(uint32_t ANumeroTypologieCours) override { Relayer(&IServiceTypologieCours::Supprimer, ANumeroTypologieCours); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTypologieCours, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceTypologieCours::SupprimerTableau, ATableauTypologieCours, AOption); }
};

} // namespace

const TOperationsService& OperationsServiceTypologieCours()
{
    // The lambda fills a local list and returns it whole into the static. C++ runs this
    // initialisation once, even if several threads arrive together, so no caller sees a partly
    // filled list.
    static const TOperationsService o = [] {
        TOperationsService l(IServiceTypologieCours::IID, QStringLiteral("IServiceTypologieCours"));
        // Sortant marks ANumero as a value that travels back to the caller; the unmarked names are
        // inputs. With eight operations after the three of IInterface, the indices run from 3
        // (Creer) to 10 (SupprimerTableau). Inserting an operation in the middle shifts the later
        // ones, so both ends of a call need the same list.
        l.Ajouter("Creer", &IServiceTypologieCours::Creer, {"ANom", Sortant("ANumero")});
        l.Ajouter("ModifierNom", &IServiceTypologieCours::ModifierNom, {"ANumeroTypologieCours", "ANom"});
        l.Ajouter("ModifierDuree", &IServiceTypologieCours::ModifierDuree, {"ANumeroTypologieCours", "ADuree"});
        l.Ajouter("ModifierCouleur", &IServiceTypologieCours::ModifierCouleur, {"ANumeroTypologieCours", "ACouleur"});
        l.Ajouter("ModifierAppelObligatoire", &IServiceTypologieCours::ModifierAppelObligatoire, {"ANumeroTypologieCours", "AAppelObligatoire"});
        // The names are given in the order of the method's parameters: the first one names the
        // vector, and the binding below reaches its numbers by adding .Elements to it.
        l.Ajouter("ModifierAppelObligatoireTableau", &IServiceTypologieCours::ModifierAppelObligatoireTableau, {"ATableauTypologieCours", "AAppelObligatoire", "AOption"});
        l.Ajouter("Supprimer", &IServiceTypologieCours::Supprimer, {"ANumeroTypologieCours"});
        l.Ajouter("SupprimerTableau", &IServiceTypologieCours::SupprimerTableau, {"ATableauTypologieCours", "AOption"});
        // Ties the relaying class to this description, so that a calling proxy built from the
        // description alone can offer IServiceTypologieCours.
        l.DefinirConcentrateur<TConcentrateurServiceTypologieCours>();
        return l;
    }();
    return o;
}

void LierServiceTypologieCours(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{

    // Each of the eight operations handles course-type numbers, so each has one row, and they
    // share one table. Creer is bound through its output, the others through an input. A new
    // operation that takes such a number needs a row here as well as its Ajouter call.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "ANumero"},
             {"ModifierNom", "ANumeroTypologieCours"},
             {"ModifierDuree", "ANumeroTypologieCours"},
             {"ModifierCouleur", "ANumeroTypologieCours"},
             {"ModifierAppelObligatoire", "ANumeroTypologieCours"},
             {"ModifierAppelObligatoireTableau", "ATableauTypologieCours.Elements"},
             {"Supprimer", "ANumeroTypologieCours"},
             {"SupprimerTableau", "ATableauTypologieCours.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiTypologieCours());
}

} // namespace orv
