#pragma once
// The services of cursus, modules, their subject entries and the cursus that resources follow,
// with every operation they offer.

#include "data/acces/ServicesEleves.h"

#include <array>
#include <cstdint>

namespace orv {

// What brings a subject to a cursus (the cursus itself or one of its modules) and whether it is
// compulsory there; defined with the subjects of cursus.
enum class TypeGenreApport : uint8_t;
enum class TypeNatureApport : uint8_t;

// The operations of these interfaces are in their services' slot order. The operations that a
// service does not offer answer by raising (EServiceOperationAbsente), so that a partial
// service, such as a test's, writes only what it serves.

struct IServiceCursus : virtual IInterface
{
    ORV_INTERFACE("{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}")
    using TOption = TypeOptionOperationTableau;

    virtual void Creer(const QString& /*ALibelle*/, const QString& /*ACode*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceCursus", "Creer");
    }
    // The relation cursus-module created.
    virtual void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) = 0;
    virtual IPtr<IResultat> AjouterModules(uint32_t /*ANumeroCursus*/, const TTableauNumeros& /*ATableauModules*/,
                                           TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "AjouterModules");
    }
    virtual IPtr<IResultat> AjouterModulesPourTableau(const TTableauNumeros& /*ATableauCursus*/,
                                                      const TTableauNumeros& /*ATableauModules*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "AjouterModulesPourTableau");
    }
    virtual void Dupliquer(uint32_t /*ANumeroCursusADupliquer*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceCursus", "Dupliquer");
    }
    virtual IPtr<IResultat> DupliquerTableau(const TTableauNumeros& /*ATableauCursus*/, TTableauNumeros& /*ACursusCrees*/,
                                             TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "DupliquerTableau");
    }
    virtual void ModifierLibelle(uint32_t /*ANumeroCursus*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceCursus", "ModifierLibelle");
    }
    virtual void ModifierCode(uint32_t /*ANumeroCursus*/, const QString& /*ACode*/)
    {
        OperationServiceAbsente("IServiceCursus", "ModifierCode");
    }
    virtual void ModifierProprio(uint32_t /*ANumeroCursus*/, uint32_t /*ANumeroCopieUtilisateur*/)
    {
        OperationServiceAbsente("IServiceCursus", "ModifierProprio");
    }
    virtual IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& /*ATableauCursus*/,
                                                   uint32_t /*ANumeroCopieUtilisateur*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "ModifierProprioTableau");
    }
    virtual void Supprimer(uint32_t /*ANumeroCursus*/) { OperationServiceAbsente("IServiceCursus", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& /*ATableauCursus*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "SupprimerTableau");
    }
    virtual void EnleverModule(uint32_t /*ANumeroCursus*/, uint32_t /*ANumeroModule*/)
    {
        OperationServiceAbsente("IServiceCursus", "EnleverModule");
    }
    virtual IPtr<IResultat> EnleverTableauModules(uint32_t /*ANumeroCursus*/, const TTableauNumeros& /*ATableauModules*/,
                                                  TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "EnleverTableauModules");
    }
    virtual IPtr<IResultat> Enlever(const TTableauNumeros& /*ATableauCursus*/, const TTableauNumeros& /*ATableauModules*/,
                                    const TTableauNumeros& /*ATableauMatieresCursus*/,
                                    const TTableauNumeros& /*ATableauLibelles*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCursus", "Enlever");
    }
};

// The operations of IServiceCursus in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceCursus{"Creer", "AjouterModule", "AjouterModules",
    "AjouterModulesPourTableau", "Dupliquer", "DupliquerTableau", "ModifierLibelle", "ModifierCode",
    "ModifierProprio", "ModifierProprioTableau", "Supprimer", "SupprimerTableau", "EnleverModule",
    "EnleverTableauModules", "Enlever"};

struct IServiceModule : virtual IInterface
{
    ORV_INTERFACE("{F816C161-4206-45AA-9F49-C1C62EFB4BD5}")
    using TOption = TypeOptionOperationTableau;

    virtual void Creer(const QString& /*ALibelle*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceModule", "Creer");
    }
    virtual void CreerAvecCode(const QString& /*ALibelle*/, const QString& /*ACode*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceModule", "CreerAvecCode");
    }
    virtual void Dupliquer(uint32_t /*ANumeroModuleADupliquer*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceModule", "Dupliquer");
    }
    virtual IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauModules, TTableauNumeros& AModulesCrees,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t /*ANumeroModule*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceModule", "ModifierLibelle");
    }
    virtual void ModifierCode(uint32_t /*ANumeroModule*/, const QString& /*ACode*/)
    {
        OperationServiceAbsente("IServiceModule", "ModifierCode");
    }
    virtual void ModifierProprio(uint32_t /*ANumeroModule*/, uint32_t /*ANumeroCopieUtilisateur*/)
    {
        OperationServiceAbsente("IServiceModule", "ModifierProprio");
    }
    virtual IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& /*ATableauModules*/,
                                                   uint32_t /*ANumeroCopieUtilisateur*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceModule", "ModifierProprioTableau");
    }
    virtual void Supprimer(uint32_t /*ANumeroModule*/) { OperationServiceAbsente("IServiceModule", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModules,
                                             TypeOptionOperationTableau AOption) = 0;
};

// The operations of IServiceModule in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceModule{"Creer", "CreerAvecCode", "Dupliquer", "DupliquerTableau",
    "ModifierLibelle", "ModifierCode", "ModifierProprio", "ModifierProprioTableau", "Supprimer", "SupprimerTableau"};

struct IServiceMatiereCursus : virtual IInterface
{
    ORV_INTERFACE("{87748C19-B65E-4845-B5BA-5BBD18251124}")
    using TOption = TypeOptionOperationTableau;

    // A label of elective subjects (never empty).
    virtual void CreerLibelle(const QString& /*ALibelle*/, double /*AECTS*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "CreerLibelle");
    }
    virtual void CreerPourLElementDuGenre(uint32_t /*ANumeroMatiere*/, TypeGenreApport /*AGenre*/,
                                          uint32_t /*ANumeroElement*/, TypeNatureApport /*ANature*/, double /*AECTS*/,
                                          uint32_t /*ANumeroLibelle*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "CreerPourLElementDuGenre");
    }
    virtual IPtr<IResultat> AjouterMatieresPourElementsDuGenre(const TTableauNumeros& /*ATableauMatieres*/,
                                                               TypeGenreApport /*AGenre*/,
                                                               const TTableauNumeros& /*ATableauElements*/,
                                                               TypeNatureApport /*ANature*/, const QString& /*ALibelle*/,
                                                               double /*AECTS*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "AjouterMatieresPourElementsDuGenre");
    }
    virtual IPtr<IResultat> ModifierMatieresDesLibelles(const TTableauNumeros& /*ATableauMatieresAjoutees*/,
                                                        const TTableauNumeros& /*ATableauMatieresEnlevees*/,
                                                        TypeGenreApport /*AGenre*/,
                                                        const TTableauNumeros& /*ATableauLibelles*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierMatieresDesLibelles");
    }
    virtual void DupliquerLesMatieresDeLElementDuGenre(uint32_t /*ANumeroElementADupliquer*/, TypeGenreApport /*AGenre*/,
                                                       uint32_t /*ANouvelElement*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "DupliquerLesMatieresDeLElementDuGenre");
    }
    virtual void ModifierNatureEtECTS(uint32_t /*ANumeroMatiereCursus*/, TypeNatureApport /*ANature*/, double /*AECTS*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierNatureEtECTS");
    }
    // The quota of that course type: set, created, or taken away with a duration of 0.
    virtual void ModifierQuotite(uint32_t /*ANumeroMatiereCursus*/, uint32_t /*ANumeroType*/, int32_t /*ADuree*/,
                                 uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierQuotite");
    }
    virtual IPtr<IResultat> ModifierQuotitesPourTableau(const TTableauNumeros& /*ATableauMatieresCursus*/,
                                                        uint32_t /*ANumeroType*/, int32_t /*ADuree*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierQuotitesPourTableau");
    }
    virtual IPtr<IResultat> ModifierTableauLibelles(const TTableauNumeros& /*ATableauLibelles*/, const QString& /*ALibelle*/,
                                                    TypeGenreApport /*AGenreApport*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierTableauLibelles");
    }
    virtual IPtr<IResultat> ModifierNaturePourTableau(const TTableauNumeros& /*ATableauMatieresCursus*/,
                                                      TypeNatureApport /*ANature*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierNaturePourTableau");
    }
    virtual IPtr<IResultat> ModifierECTSPourTableau(const TTableauNumeros& /*ATableauMatieresCursus*/, double /*AECTS*/,
                                                    TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierECTSPourTableau");
    }
    virtual IPtr<IResultat> ModifierECTSPourTableauLibelles(const TTableauNumeros& /*ATableauLibelles*/, double /*AECTS*/,
                                                            TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "ModifierECTSPourTableauLibelles");
    }
    virtual void Supprimer(uint32_t /*ANumeroMatiereCursus*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "Supprimer");
    }
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& /*ATableauMatieresCursus*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "SupprimerTableau");
    }
    // Deletes the subject entries and the choice labels (with their entries); the number of
    // those that could not be deleted.
    virtual void SupprimerMatieresPourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                              const TTableauNumeros& ATableauLibelles, uint32_t& ANombreEchecs,
                                              TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerApportsDeLElementDuGenre(TypeGenreApport /*AGenre*/, uint32_t /*ANumeroElement*/,
                                                   TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "SupprimerApportsDeLElementDuGenre");
    }
    virtual void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t /*ANumeroElement*/, TypeGenreApport /*AGenre*/,
                                                           uint32_t /*ANumeroMatiere*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "SupprimerApportDeLElementDuGenreEtMatiere");
    }
    virtual IPtr<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(const TTableauNumeros& /*ATableauMatieres*/,
                                                                               uint32_t /*ANumeroElement*/,
                                                                               TypeGenreApport /*AGenre*/,
                                                                               TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "SupprimerApportsDeLElementDuGenreEtTableauMatieres");
    }
    // Takes a quota away with the ticks that name it.
    virtual void EnleverApportCursus(uint32_t /*ANumeroApportCursus*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "EnleverApportCursus");
    }
    virtual IPtr<IResultat> EnleverTableauApportsCursus(const TTableauNumeros& /*ATableauApportsCursus*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceMatiereCursus", "EnleverTableauApportsCursus");
    }
};

// The operations of IServiceMatiereCursus in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceMatiereCursus{"CreerLibelle", "CreerPourLElementDuGenre",
    "AjouterMatieresPourElementsDuGenre", "ModifierMatieresDesLibelles", "DupliquerLesMatieresDeLElementDuGenre",
    "ModifierNatureEtECTS", "ModifierQuotite", "ModifierQuotitesPourTableau", "ModifierTableauLibelles",
    "ModifierNaturePourTableau", "ModifierECTSPourTableau", "ModifierECTSPourTableauLibelles", "Supprimer",
    "SupprimerTableau", "SupprimerMatieresPourTableau", "SupprimerApportsDeLElementDuGenre",
    "SupprimerApportDeLElementDuGenreEtMatiere", "SupprimerApportsDeLElementDuGenreEtTableauMatieres",
    "EnleverApportCursus", "EnleverTableauApportsCursus"};

// The cursus that classes, TD and options follow, by period of their calendar or for the whole
// year, and the ticks (customisations) of each followed cursus.
struct IServiceRessourceCursus : virtual IInterface
{
    ORV_INTERFACE("{1BC92C1A-3174-41F4-9DBC-FF8425AB7DBC}")
    using TOption = TypeOptionOperationTableau;

    virtual void AffecterUnCursusALaRessource(uint32_t /*ANumeroRessource*/, uint32_t /*ANumeroCursus*/,
                                              uint32_t /*ANumeroCalendrier*/, uint32_t /*APeriodeCalendrier*/,
                                              uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "AffecterUnCursusALaRessource");
    }
    virtual IPtr<IResultat> AffecterUnCursusAuxRessources(const TTableauNumeros& /*ATableauRessources*/,
                                                          uint32_t /*ANumeroCursus*/, uint32_t /*ANumeroCalendrier*/,
                                                          uint32_t /*APeriodeCalendrier*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "AffecterUnCursusAuxRessources");
    }
    // Gives the target every cursus of the source, with its ticks.
    virtual IPtr<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                                           TypeOptionOperationTableau AOption) = 0;
    // The i-th cursus (0 for none) is the one followed in period i of the calendar.
    virtual void AffecterLesNumerosCursusParPeriode(uint32_t /*ANumeroRessource*/, uint32_t /*ANumeroCalendrier*/,
                                                    const TTableauNumeros& /*ANumerosCursus*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "AffecterLesNumerosCursusParPeriode");
    }
    virtual void PersonnaliserLeCursus(uint32_t /*ANumeroRessourceCursus*/, uint32_t /*ANumeroMatiereCursus*/,
                                       uint32_t /*ANumeroType*/, bool /*AEstCoche*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "PersonnaliserLeCursus");
    }
    virtual IPtr<IResultat> PersonnaliserTableauCursus(const TTableauNumeros& /*ATableauRessourceCursus*/,
                                                       uint32_t /*ANumeroMatiereCursus*/, uint32_t /*ANumeroType*/,
                                                       bool /*AEstCoche*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "PersonnaliserTableauCursus");
    }
    virtual IPtr<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(const TTableauNumeros& /*ATableauRessources*/,
                                                                         uint32_t /*ANumeroType*/, bool /*AEstCoche*/,
                                                                         TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "PersonnaliserCursusDeRessourcesEtTypeTableau");
    }
    virtual IPtr<IResultat> EnleverCursusAuxRessourcesTableau(const TTableauNumeros& /*ATableauRessources*/,
                                                              uint32_t /*ANumeroCursus*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "EnleverCursusAuxRessourcesTableau");
    }
    virtual IPtr<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource,
                                                              TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> EnleverTousLesCursusAuTableau(const TTableauNumeros& /*ATableauRessources*/,
                                                          TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "EnleverTousLesCursusAuTableau");
    }
    virtual IPtr<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t /*ANumeroApportCursus*/,
                                                                           TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceRessourceCursus", "EnleverToutesLesPersonnalisationsDApportCursus");
    }
};

// The operations of IServiceRessourceCursus in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceRessourceCursus{"AffecterUnCursusALaRessource",
    "AffecterUnCursusAuxRessources", "AffecterLesCursusDeLaRessource", "AffecterLesNumerosCursusParPeriode",
    "PersonnaliserLeCursus", "PersonnaliserTableauCursus", "PersonnaliserCursusDeRessourcesEtTypeTableau",
    "EnleverCursusAuxRessourcesTableau", "EnleverTousLesCursusDeLaRessource", "EnleverTousLesCursusAuTableau",
    "EnleverToutesLesPersonnalisationsDApportCursus"};

inline IPtr<IServiceCursus> DonnerServiceCursus(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCursus>(AListe);
}
inline IPtr<IServiceModule> DonnerServiceModule(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceModule>(AListe);
}
inline IPtr<IServiceMatiereCursus> DonnerServiceMatiereCursus(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceMatiereCursus>(AListe);
}
inline IPtr<IServiceRessourceCursus> DonnerServiceRessourceCursus(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceRessourceCursus>(AListe);
}

} // namespace orv
