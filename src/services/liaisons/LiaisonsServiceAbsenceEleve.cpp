// IServiceAbsenceEleve: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "data/acces/ServicesAbsences.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Makes the absence service callable through a generic proxy. A call on the relaying class goes to
// Relayer with a pointer to the interface method and the unchanged arguments. The operation table
// describes the same methods by name, parameter names and relaying class, and the binding function
// tells a proxy which article table the numbers in a parameter belong to. These parts are joined
// by strings and by argument order, so a changed method has to be changed in all of them. The
// operation table holds no base and is shared, whereas the bindings are made for one proxy over
// one base.
class TConcentrateurServiceAbsenceEleve : public TConcentrateurServiceInvocable, public virtual IServiceAbsenceEleve
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceAbsenceEleve)
    void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee) override { Relayer(&IServiceAbsenceEleve::AjouterPeriode, ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee); }
    // The period is designated by the pupil and its two bounds, not by an absence number, so the
    // caller needs no absence at hand. AReglee has no counterpart here, which is the one
    // difference from the arguments of AjouterPeriode.
    void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin) override { Relayer(&IServiceAbsenceEleve::SupprimerPeriode, ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin); }
    void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override { Relayer(&IServiceAbsenceEleve::ModifierReglement, ANumeroAbsenceEleve, AReglee); }
    // The table variants give back an IResultat where the single ones return nothing, so the value
    // of Relayer has to be returned; flowing off the end of such a method would be undefined
    // behaviour.
    IPtr<IResultat> ModifierReglementTableau(const TNumeros& ATableauAbsences, bool AReglee, TOption AOption) override { return Relayer(&IServiceAbsenceEleve::ModifierReglementTableau, ATableauAbsences, AReglee, AOption); }
    void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve) override { Relayer(&IServiceAbsenceEleve::ModifierLettreTypeEleve, ANumeroAbsenceEleve, ANumeroLettreTypeEleve); }
    // One letter type serves the whole table: for absences 8 and 9 to get different types, two
    // calls are needed.
    IPtr<IResultat> ModifierLettreTypeEleveTableau(const TNumeros& ATableauAbsences, uint32_t ANumeroLettreTypeEleve, TOption AOption) override { return Relayer(&IServiceAbsenceEleve::ModifierLettreTypeEleveTableau, ATableauAbsences, ANumeroLettreTypeEleve, AOption); }
    void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeResponsable) override { Relayer(&IServiceAbsenceEleve::ModifierLettreTypeResponsable, ANumeroAbsenceEleve, ANumeroLettreTypeResponsable); }
    IPtr<IResultat> ModifierLettreTypeResponsableTableau(const TNumeros& ATableauAbsences, uint32_t ANumeroLettreTypeResponsable, TOption AOption) override { return Relayer(&IServiceAbsenceEleve::ModifierLettreTypeResponsableTableau, ATableauAbsences, ANumeroLettreTypeResponsable, AOption); }
    void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve) override { Relayer(&IServiceAbsenceEleve::ModifierSMSTypeEleve, ANumeroAbsenceEleve, ANumeroSMSTypeEleve); }
    IPtr<IResultat> ModifierSMSTypeEleveTableau(const TNumeros& ATableauAbsences, uint32_t ANumeroSMSTypeEleve, TOption AOption) override { return Relayer(&IServiceAbsenceEleve::ModifierSMSTypeEleveTableau, ATableauAbsences, ANumeroSMSTypeEleve, AOption); }
    void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeResponsable) override { Relayer(&IServiceAbsenceEleve::ModifierSMSTypeResponsable, ANumeroAbsenceEleve, ANumeroSMSTypeResponsable); }
    IPtr<IResultat> ModifierSMSTypeResponsableTableau(const TNumeros& ATableauAbsences, uint32_t ANumeroSMSTypeResponsable, TOption AOption) override { return Relayer(&IServiceAbsenceEleve::ModifierSMSTypeResponsableTableau, ATableauAbsences, ANumeroSMSTypeResponsable, AOption); }
    // The count is signed and goes through as received; a negative value is not stopped at this
    // level.
    void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) override { Relayer(&IServiceAbsenceEleve::ModifierCompteurLettresEnvoyees, ANumeroAbsenceEleve, ANombreLettresEnvoyees); }
    void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) override { Relayer(&IServiceAbsenceEleve::ModifierCompteurSMSEnvoyes, ANumeroAbsenceEleve, ANombreSMSEnvoyes); }
    void Supprimer(uint32_t ANumeroAbsenceEleve) override { Relayer(&IServiceAbsenceEleve::Supprimer, ANumeroAbsenceEleve); }
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauAbsences, TOption AOption) override { return Relayer(&IServiceAbsenceEleve::SupprimerTableau, ATableauAbsences, AOption); }
};

} // namespace

// Gives the same table on every call. Because it is built on first use, it does not depend on the
// order in which the statics of other source files are initialised.
const TOperationsService& OperationsServiceAbsenceEleve()
{
    // The language runs this initialisation once, even when several threads arrive together. The
    // lambda allows the table to be filled step by step while o itself stays const.
    static const TOperationsService o = [] {
        TOperationsService l(IServiceAbsenceEleve::IID, QStringLiteral("IServiceAbsenceEleve"));
        // Names are matched to arguments by position, and five of them are plain uint32_t, so an
        // exchange would compile. With 12, 3, 5, 4, 2, true the pupil is 12 and the period runs
        // from week 3, place 5 to week 4, place 2: week and place alternate, start before end.
        l.Ajouter("AjouterPeriode", &IServiceAbsenceEleve::AjouterPeriode, {"ANumeroEleve", "ASemaineDebut", "APlaceDebut", "ASemaineFin", "APlaceFin", "AReglee"});
        l.Ajouter("SupprimerPeriode", &IServiceAbsenceEleve::SupprimerPeriode, {"ANumeroEleve", "ASemaineDebut", "APlaceDebut", "ASemaineFin", "APlaceFin"});
        l.Ajouter("ModifierReglement", &IServiceAbsenceEleve::ModifierReglement, {"ANumeroAbsenceEleve", "AReglee"});
        // The single and table forms carry different names because an overloaded method would
        // leave the method pointer ambiguous when its type is deduced.
        l.Ajouter("ModifierReglementTableau", &IServiceAbsenceEleve::ModifierReglementTableau, {"ATableauAbsences", "AReglee", "AOption"});
        l.Ajouter("ModifierLettreTypeEleve", &IServiceAbsenceEleve::ModifierLettreTypeEleve, {"ANumeroAbsenceEleve", "ANumeroLettreTypeEleve"});
        l.Ajouter("ModifierLettreTypeEleveTableau", &IServiceAbsenceEleve::ModifierLettreTypeEleveTableau, {"ATableauAbsences", "ANumeroLettreTypeEleve", "AOption"});
        l.Ajouter("ModifierLettreTypeResponsable", &IServiceAbsenceEleve::ModifierLettreTypeResponsable, {"ANumeroAbsenceEleve", "ANumeroLettreTypeResponsable"});
        l.Ajouter("ModifierLettreTypeResponsableTableau", &IServiceAbsenceEleve::ModifierLettreTypeResponsableTableau, {"ATableauAbsences", "ANumeroLettreTypeResponsable", "AOption"});
        l.Ajouter("ModifierSMSTypeEleve", &IServiceAbsenceEleve::ModifierSMSTypeEleve, {"ANumeroAbsenceEleve", "ANumeroSMSTypeEleve"});
        l.Ajouter("ModifierSMSTypeEleveTableau", &IServiceAbsenceEleve::ModifierSMSTypeEleveTableau, {"ATableauAbsences", "ANumeroSMSTypeEleve", "AOption"});
        l.Ajouter("ModifierSMSTypeResponsable", &IServiceAbsenceEleve::ModifierSMSTypeResponsable, {"ANumeroAbsenceEleve", "ANumeroSMSTypeResponsable"});
        l.Ajouter("ModifierSMSTypeResponsableTableau", &IServiceAbsenceEleve::ModifierSMSTypeResponsableTableau, {"ATableauAbsences", "ANumeroSMSTypeResponsable", "AOption"});
        l.Ajouter("ModifierCompteurLettresEnvoyees", &IServiceAbsenceEleve::ModifierCompteurLettresEnvoyees, {"ANumeroAbsenceEleve", "ANombreLettresEnvoyees"});
        l.Ajouter("ModifierCompteurSMSEnvoyes", &IServiceAbsenceEleve::ModifierCompteurSMSEnvoyes, {"ANumeroAbsenceEleve", "ANombreSMSEnvoyes"});
        l.Ajouter("Supprimer", &IServiceAbsenceEleve::Supprimer, {"ANumeroAbsenceEleve"});
        l.Ajouter("SupprimerTableau", &IServiceAbsenceEleve::SupprimerTableau, {"ATableauAbsences", "AOption"});
        // The relaying class is local to this source file, so this registration is what lets code
        // elsewhere obtain one through the table.
        l.DefinirConcentrateur<TConcentrateurServiceAbsenceEleve>();
        return l;
    }();
    return o;
}

// Has to be run for each proxy that needs the bindings, since nothing about a base is kept in the
// shared operation table. The strings must repeat the names given to Ajouter letter for letter;
// the compiler cannot check that.
void LierServiceAbsenceEleve(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{

    // The period operations are the ones that name a pupil. Their weeks and places are plain
    // values, not article numbers, and so have no row. The list type is spelled out because nested
    // braces alone give the loop no type to deduce.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"AjouterPeriode", "ANumeroEleve"},
             {"SupprimerPeriode", "ANumeroEleve"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiEleve());
    // Absence numbers come singly or in a table. The suffix .Elements leads to the numbers inside
    // the table parameter, because it is those, not the table as a whole, that refer to absences.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierReglement", "ANumeroAbsenceEleve"},
             {"ModifierReglementTableau", "ATableauAbsences.Elements"},
             {"ModifierLettreTypeEleve", "ANumeroAbsenceEleve"},
             {"ModifierLettreTypeEleveTableau", "ATableauAbsences.Elements"},
             {"ModifierLettreTypeResponsable", "ANumeroAbsenceEleve"},
             {"ModifierLettreTypeResponsableTableau", "ATableauAbsences.Elements"},
             {"ModifierSMSTypeEleve", "ANumeroAbsenceEleve"},
             {"ModifierSMSTypeEleveTableau", "ATableauAbsences.Elements"},
             {"ModifierSMSTypeResponsable", "ANumeroAbsenceEleve"},
             {"ModifierSMSTypeResponsableTableau", "ATableauAbsences.Elements"},
             {"ModifierCompteurLettresEnvoyees", "ANumeroAbsenceEleve"},
             {"ModifierCompteurSMSEnvoyes", "ANumeroAbsenceEleve"},
             {"Supprimer", "ANumeroAbsenceEleve"},
             {"SupprimerTableau", "ATableauAbsences.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiAbsenceEleve());
    // Pupil and guardian letters keep distinct parameter names but draw on one table of letter
    // types, so both kinds are bound to it here.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierLettreTypeEleve", "ANumeroLettreTypeEleve"},
             {"ModifierLettreTypeEleveTableau", "ANumeroLettreTypeEleve"},
             {"ModifierLettreTypeResponsable", "ANumeroLettreTypeResponsable"},
             {"ModifierLettreTypeResponsableTableau", "ANumeroLettreTypeResponsable"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiLettreType());
    // The SMS types follow the pattern of the letter types with a table of their own: number 5 as
    // a letter type and number 5 as an SMS type are different articles, and the binding is what
    // keeps them apart.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierSMSTypeEleve", "ANumeroSMSTypeEleve"},
             {"ModifierSMSTypeEleveTableau", "ANumeroSMSTypeEleve"},
             {"ModifierSMSTypeResponsable", "ANumeroSMSTypeResponsable"},
             {"ModifierSMSTypeResponsableTableau", "ANumeroSMSTypeResponsable"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiSMSType());
}

} // namespace orv
