// IServiceCalendrier: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Connects the calendar service to the generic proxy mechanism. The relaying class forwards a call
// with its interface method pointer, the shared table lists the operations with their parameter
// names, and the binding function links number parameters to the calendar or user-copy table of a
// given base. The table can exist before any base does; the bindings cannot, as they take their
// article tables from the base.
class TConcentrateurServiceCalendrier : public TConcentrateurServiceInvocable, public virtual IServiceCalendrier
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceCalendrier)
    void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override { Relayer(&IServiceCalendrier::Creer, ALibelle, ANumeroModele, AEstParDefaut, ANumeroCree); }
    void Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier) override { Relayer(&IServiceCalendrier::Modifier, ANumeroCalendrier, ACalendrier); }
    void ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) override { Relayer(&IServiceCalendrier::ModifierLibelle, ANumeroCalendrier, ALibelle); }
    // Unlike the other operations on a single calendar that change a plain value, this one has an
    // IResultat to hand back, so it needs the return.
    IPtr<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) override { return Relayer(&IServiceCalendrier::ModifierParDefaut, ANumeroCalendrier); }
    IPtr<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) override { return Relayer(&IServiceCalendrier::ModifierProprietaire, ANumeroCalendrier, ANumeroProprietaire); }
    // Both the calendars and the new owner are numbers, but of different article kinds; one owner
    // applies to the whole table.
    IPtr<IResultat> ModifierProprietaireTableau(const TNumeros& ATableauCalendriers, uint32_t ANumeroProprietaire, TOption AOption) override { return Relayer(&IServiceCalendrier::ModifierProprietaireTableau, ATableauCalendriers, ANumeroProprietaire, AOption); }
    void Supprimer(uint32_t ANumeroCalendrier) override { Relayer(&IServiceCalendrier::Supprimer, ANumeroCalendrier); }
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauCalendriers, TOption AOption) override { return Relayer(&IServiceCalendrier::SupprimerTableau, ATableauCalendriers, AOption); }
};

} // namespace

// The reference returned stays valid until statics are destroyed at program exit, so callers can
// hold on to it without copying the table.
const TOperationsService& OperationsServiceCalendrier()
{
    static const TOperationsService o = [] {
        TOperationsService l(IServiceCalendrier::IID, QStringLiteral("IServiceCalendrier"));
        // Sortant belongs on the last name alone: ANumeroModele is also a calendar number, but it
        // is read, not filled. Called with a label, 3, false and n, the model is 3 and the new
        // calendar's number arrives in n.
        l.Ajouter("Creer", &IServiceCalendrier::Creer, {"ALibelle", "ANumeroModele", "AEstParDefaut", Sortant("ANumeroCree")});
        l.Ajouter("Modifier", &IServiceCalendrier::Modifier, {"ANumeroCalendrier", "ACalendrier"});
        l.Ajouter("ModifierLibelle", &IServiceCalendrier::ModifierLibelle, {"ANumeroCalendrier", "ALibelle"});
        l.Ajouter("ModifierParDefaut", &IServiceCalendrier::ModifierParDefaut, {"ANumeroCalendrier"});
        l.Ajouter("ModifierProprietaire", &IServiceCalendrier::ModifierProprietaire, {"ANumeroCalendrier", "ANumeroProprietaire"});
        l.Ajouter("ModifierProprietaireTableau", &IServiceCalendrier::ModifierProprietaireTableau, {"ATableauCalendriers", "ANumeroProprietaire", "AOption"});
        l.Ajouter("Supprimer", &IServiceCalendrier::Supprimer, {"ANumeroCalendrier"});
        l.Ajouter("SupprimerTableau", &IServiceCalendrier::SupprimerTableau, {"ATableauCalendriers", "AOption"});
        // Placed before the table is returned, because o is const afterwards and could no longer
        // receive its relaying class.
        l.DefinirConcentrateur<TConcentrateurServiceCalendrier>();
        return l;
    }();
    return o;
}

void LierServiceCalendrier(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{

    // Creer has two rows, as the model it starts from and the calendar it makes both live in the
    // calendar table. A row is therefore identified by operation and parameter together, not by
    // the operation alone.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "ANumeroModele"},
             {"Creer", "ANumeroCree"},
             {"Modifier", "ANumeroCalendrier"},
             {"ModifierLibelle", "ANumeroCalendrier"},
             {"ModifierParDefaut", "ANumeroCalendrier"},
             {"ModifierProprietaire", "ANumeroCalendrier"},
             {"ModifierProprietaireTableau", "ATableauCalendriers.Elements"},
             {"Supprimer", "ANumeroCalendrier"},
             {"SupprimerTableau", "ATableauCalendriers.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCalendrier());
    // An owner is a user copy, not a calendar. ModifierProprietaire appears in both lists for that
    // reason, with one parameter in each.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierProprietaire", "ANumeroProprietaire"},
             {"ModifierProprietaireTableau", "ANumeroProprietaire"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCopieUtilisateur());
}

} // namespace orv
