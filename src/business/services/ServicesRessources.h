/*
 * Abstract contracts through which callers create and change classes, groups, options, TDs, rooms
 * and teachers, followed by a typed accessor for each. Nothing here holds state: a caller hands
 * its proxy list to an accessor, holds the returned IPtr while it works, and names resources by
 * number. Operations on one resource usually return void and so have no return value to report a
 * refusal with, while table operations usually take a TypeOptionOperationTableau and return an
 * IPtr<IResultat>. Creation hands new numbers back through a trailing reference parameter. The
 * operations are pure virtual, so an addition must be written in each implementing class before it
 * can be instantiated.
 */
#pragma once
// The services particular to each kind of resource, in their slot order. Each derives from
// IServiceRessource (data/acces/ServiceRessource.h) and offers its 63 operations first; a
// service list registers each under its own GUID, and the accessors take them by it at every
// call ("Service non recensé {GUID}" when absent, EInvalidCast when the object registered does
// not offer the interface).
//
//   IPtr<IServiceSalle> s = DonnerServiceSalle(base->ListeProxies());

#include "data/acces/ServiceRessource.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>

namespace orv {

// The inheritance from IServiceRessource is virtual, so an object that offers several of these
// interfaces can hold one shared base. The price is that C++ does not allow static_cast from that
// base back to this type: the way down is dynamic_cast or a lookup by interface.
struct IServiceClasse : virtual IServiceRessource
{
    // The GUID is the key under which the service is registered and found. An interface made by
    // copying this block needs a value of its own, or a list keyed by GUID cannot tell the two
    // apart.
    ORV_INTERFACE("{00FD83B8-2466-4365-9788-9B0026804D9A}")
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    // Returns a result even for a single class, unlike the void operations further down, so the
    // caller has something to examine besides an exception.
    virtual IPtr<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) = 0;
    // One flag serves the whole table. Giving classes 4 and 9 different settings takes two calls,
    // one with a table holding 4 and one with a table holding 9.
    virtual IPtr<IResultat> ModifierLiensSelonElevesDuTableau(const TTableauNumeros& ATableauClasses,
                                                              bool ALiensSelonEleves,
                                                              TypeOptionOperationTableau AOption) = 0;
    // Takes no class number: which classes are concerned is settled by the implementation, not by
    // the caller.
    virtual void ModifierLiensAutresClasses(bool ALiensSelonEleves) = 0;
    virtual void SupprimerDiplomePreferentiel(uint32_t ANumeroRessource) = 0;
};

struct IServiceGroupe : virtual IServiceRessource
{
    ORV_INTERFACE("{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    // Both numbers are uint32_t, so swapped arguments compile. The order, ANumeroRessource then
    // ANumeroGroupe, is the same in SoustraireComposante.
    virtual void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
    virtual void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
};

// Creer needs a partition number here, placed before the AEffectif and of the same type. For
// partition 7 and an AEffectif of 24 the order is 7, 24; the reverse compiles just as well.
struct IServiceOption : virtual IServiceRessource
{
    ORV_INTERFACE("{8C02A304-9C44-4C44-95C2-4A55D3D824A9}")
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                       uint32_t& ANumeroCree) = 0;
    // One code and one name serve all the partitions given. The outcome comes back in two places,
    // the returned result and ANumerosCrees. Nothing in the signature ties a position in
    // ANumerosCrees to the same position in ATableauPartition, so do not pair them by index
    // without checking the implementation.
    virtual IPtr<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                                      const TTableauNumeros& ATableauPartition, uint32_t AEffectif,
                                                      TypeOptionOperationTableau AOption,
                                                      TTableauNumeros& ANumerosCrees) = 0;
};

// Creer has a bool between two uint32_t parameters, and C++ converts silently between them.
// Passing 7, 24, true instead of 7, true, 24 compiles, and gives ACreerRelationsTDs true and an
// AEffectif of 1.
struct IServiceTD : virtual IServiceRessource
{
    ORV_INTERFACE("{E059EF90-27A0-4B33-91CB-8AAC9449CBF5}")
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                       uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    virtual IPtr<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                                      const TTableauNumeros& ATableauPartitions,
                                                      bool ACreerRelationsTDs, uint32_t AEffectif,
                                                      TypeOptionOperationTableau AOption,
                                                      TTableauNumeros& ANumerosCrees) = 0;
    // Returns nothing. A caller that needs a result object for one TD can pass a table of one
    // number to the table form below.
    virtual void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) = 0;
    virtual IPtr<IResultat> ModifierHorsEnseignementTableau(const TTableauNumeros& ATableauRessources,
                                                            bool AHorsEnseignement,
                                                            TypeOptionOperationTableau AOption) = 0;
};

struct IServiceSalle : virtual IServiceRessource
{
    ORV_INTERFACE("{035F3226-642E-4B20-B07A-2A31A895EEFF}")
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    // Takes one ANbSalle for the whole table, where ModifierNombreSalles takes a count for one
    // resource. The two names do not follow the usual pairing by suffix, so a search for one does
    // not find the other.
    virtual IPtr<IResultat> ModifierNBSalleDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANbSalle,
                                                     TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) = 0;
    // The site of a room feeds the lists and colours that TSite works out for courses, where 0
    // stands for no site.
    virtual void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) = 0;
    virtual IPtr<IResultat> ModifierSiteDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroSite,
                                                  TypeOptionOperationTableau AOption) = 0;
    // Takes an option like the other table operations but returns void, so there is no IResultat
    // from which to read what happened to each room.
    virtual void ModifierGroupeDeSalleDuTableau(const TTableauNumeros& ATableauSalles, uint32_t ANumeroGroupe,
                                                TypeOptionOperationTableau AOption) = 0;
    virtual void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) = 0;
    // ANumeroCree is an output, although the call is about an existing ANumeroRessource. Start the
    // variable at 0, so that it has a defined value if the call raises before writing it.
    virtual void AjouterLibelleSalle(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                                     uint32_t& ANumeroCree) = 0;
    virtual void EffacerLibelleSalle(uint32_t ANumeroRessource) = 0;
    // Takes a table without a TypeOptionOperationTableau: the caller cannot choose here how an
    // error on one room affects the others.
    virtual void GenererSallesDuGroupe(uint32_t ANumeroGroupeDeSalles, const TTableauNumeros& ASallesChoisies,
                                       const TypeDomaine& ADomaine) = 0;
    virtual void ModifierEmailResponsable(uint32_t ANumeroRessource, const QString& AEmail) = 0;
    virtual IPtr<IResultat> ModifierAccessibleALaReservationTableau(const TTableauNumeros& ATableauRessources,
                                                                    bool AAccessible,
                                                                    TypeOptionOperationTableau AOption) = 0;
};

struct IServiceProfesseur : virtual IServiceRessource
{
    ORV_INTERFACE("{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")
    virtual void Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel,
                       uint32_t& ANumeroCree) = 0;
    virtual void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
    // No subject is passed: the caller names only the teachers, and the implementation has to find
    // the subjects for each of them.
    virtual IPtr<IResultat> AffecterMatieresEnseigneesPourTableau(const TTableauNumeros& ATableauProfesseurs,
                                                                  TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) = 0;
    virtual IPtr<IResultat> ModifierCiviliteDuTableau(const TTableauNumeros& ATableauRessources,
                                                      uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroRessource, const QString& AMotDePasse) = 0;
    virtual IPtr<IResultat> ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauRessources,
                                                        const QString& AMotDePasse,
                                                        TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) = 0;
    virtual void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) = 0;
    virtual void ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom) = 0;
    virtual void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) = 0;
    virtual void ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal) = 0;
    virtual void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) = 0;
    virtual void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) = 0;
    virtual void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) = 0;
    virtual void ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const QString& AIndicatifPortable) = 0;
    virtual IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauRessources,
                                                                      const QString& AIndicatif,
                                                                      TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe) = 0;
    virtual IPtr<IResultat> ModifierApportAnnuelDuTableau(const TTableauNumeros& ATableauRessources, int32_t AQuotite,
                                                          TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) = 0;
    virtual void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) = 0;
    virtual void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) = 0;
    virtual void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) = 0;
    virtual void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) = 0;
    // The status and the AAvecApportHebdo choice travel in one call, and the flag has no default
    // value, so each caller has to decide it.
    virtual void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) = 0;
    virtual void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) = 0;
    virtual void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) = 0;
    virtual void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) = 0;
    // AQuotite is unsigned here and in AffecterQuotites, while the neighbouring quota setters take
    // int32_t. A negative value is converted without an error: -1 arrives as 4294967295. Check the
    // sign before calling.
    virtual void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                             const TypeDomaine& ADomaineFiltre) = 0;
    virtual void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) = 0;
    virtual void EnleverQuotites(uint32_t ANumeroRessource) = 0;
    // The yearly, weekly and half-day maxima are set by separate calls. A limit of 4 days and 7
    // half-days a week takes two of them, and the first may already be in force if the second
    // fails.
    virtual void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
    virtual IPtr<IResultat> ModifierJoursParAnMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                             TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
    virtual IPtr<IResultat> ModifierJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                                  TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
    virtual IPtr<IResultat> ModifierDemiJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                                      TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> AjouterDiplomePreferentielTableau(const TTableauNumeros& ATableau, uint32_t ANumeroDiplome,
                                                              TypeOptionOperationTableau AOption) = 0;
    // Takes a length, not a text, and has no output parameter for the passwords made. A caller
    // that must show them has to obtain them another way.
    virtual IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& ATableau,
                                                                    uint32_t ANbCarcateres,
                                                                    TypeOptionOperationTableau AOption) = 0;
    // The SMS and e-mail reception switches return a result even for one teacher, where
    // ModifierEmail returns void. Ignoring the returned pointer drops that report.
    virtual IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) = 0;
    virtual IPtr<IResultat> ModifierReceptionSMSTableau(const TTableauNumeros& ATableauRessources,
                                                        bool AAvecReceptionSMS,
                                                        TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) = 0;
    virtual IPtr<IResultat> ModifierReceptionEMAILTableau(const TTableauNumeros& ATableauRessources,
                                                          bool AAvecReceptionEMAIL,
                                                          TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> SupprimerDiplomePreferentielTableau(const TTableauNumeros& ATableau,
                                                                uint32_t ANumeroDiplome,
                                                                TypeOptionOperationTableau AOption) = 0;
    // The number is a diploma's. The operation of the same name in IServiceClasse takes a class
    // number, and both are uint32_t, so the compiler accepts either: check which interface the
    // pointer has before moving a call from one to the other.
    virtual void SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) = 0;
    // As Creer, also when another teacher holds that name, first name and code: the homonym an
    // import makes for a line that names several teachers at once. Creer refuses that duplicate
    // ("Cet article existe déjà"), being the check of what a user types.
    virtual void CreerHomonyme(const QString& ACode, const QString& ANom, const QString& APrenom,
                               int32_t AApportAnnuel, uint32_t& ANumeroCree) = 0;
};

// The template argument alone selects the service, so a new accessor differs from this one only by
// its interface type. The function is inline because a header included by several source files
// would otherwise define it more than once at link time.
inline IPtr<IServiceClasse> DonnerServiceClasse(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceClasse>(AListe);
}
inline IPtr<IServiceGroupe> DonnerServiceGroupe(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceGroupe>(AListe);
}
inline IPtr<IServiceOption> DonnerServiceOption(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceOption>(AListe);
}
inline IPtr<IServiceProfesseur> DonnerServiceProfesseur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceProfesseur>(AListe);
}
// The lookup is made anew at each call. Code that performs several operations in a row can keep
// the IPtr for that stretch instead of calling the accessor each time.
inline IPtr<IServiceSalle> DonnerServiceSalle(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceSalle>(AListe);
}
inline IPtr<IServiceTD> DonnerServiceTD(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceTD>(AListe);
}

} // namespace orv
