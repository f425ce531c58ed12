/*
 * Declares the contract through which callers create, link, change, protect and delete resources,
 * with no implementation of its own. A caller passes its list of service proxies to the accessor
 * at the end and works through the interface it gets back. Many operations come in two forms, one
 * for a single resource number and one for an array with an option. The name table after the
 * interface repeats the operations in declaration order, so adding, moving or renaming one means
 * changing both places.
 */
#pragma once
// IServiceRessource: what the resource services share (teachers, groups, classes, TD parts,
// options and rooms), in the services' slot order. The derived services of each kind of resource
// (IServiceClasse, IServiceSalle…) are declared with the resource wrappers
// (business/services/ServicesRessources.h).
//
// Arrays are arrays of resource numbers; week sets travel read-only; an operation that answers
// nothing reports a refusal by raising a result exception (EResultat), one that answers a result
// reports it there (for an array, an IResultatOperationTableau). AGenreRessource is the ordinal
// of the resource's kind (TypeGenreRessource: Professeur 0, Groupe 1, Classe 2, TD 3, Option 4,
// Salle 5); a personal subject of 0 means none. The resource record is defined with its table.

#include "data/acces/ServicesEleves.h"

#include <array>
#include <cstdint>

namespace orv {

// Declarations are enough here because the records are passed by reference; code that builds or
// reads one needs the header that defines it.
struct TypeDomaine;
struct TypeRessource;
// Defined with the domain enumerations: a wish (GRVoeu) or an unavailability (GRDisponibilite);
// free access (AccesLibre) or protected (AccesProtege).
enum class TypeGenreDisponibilite : uint8_t;
// The fixed underlying type lets these enumerations be passed by value without their enumerators;
// the real definitions must keep uint8_t or they will not compile together.
enum class TypeProtectionAcces : uint8_t;

// What a change of the availabilities of one article did.
enum class TypeResultatModificationDisponibilite : uint8_t { RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur };

// The order of the virtual functions is part of the contract: inserting one in the middle moves
// every later slot, for the derived services as well. Implementations and callers have to be built
// against the same order.
struct IServiceRessource : virtual IInterface
{
    // Identifies the service when an interface is asked for by GUID, so both sides must use the
    // same value.
    ORV_INTERFACE("{32B01E50-A3AD-4153-90CA-120E403F01B4}")
    // Creates a resource of that kind in a transaction of its own; ANumeroCree is its number.
    virtual void CreerRessource(uint8_t AGenreRessource, const QString& ACode, const QString& ANom,
                                const QString& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                uint32_t& ANumeroCree) = 0;
    // The source comes first, then the partition for the copy; both are plain numbers, so swapping
    // them compiles. The number of the copy comes back in ANumeroCree.
    virtual void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) = 0;
    // AModeLeNom, AModeLeCode: the patterns of the names and codes ("Gr##": the counter in place
    // of the marker, else in front).
    virtual IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo,
                                                         bool AAvecNomPartition, bool AHorsDecomptesHoraires,
                                                         const QString& AModeLeCode, const QString& AModeLeNom,
                                                         uint32_t ANombreACreer,
                                                         const TTableauNumeros& ATableauPartitions, bool ACreerTD,
                                                         int32_t ATailleMaxDiplEtPart,
                                                         TypeOptionOperationTableau AOption,
                                                         TTableauNumeros& ATableauResultat) = 0;
    // Takes the same four values as AjouterLien, but here the number created comes before the
    // flag. Exchanging them does not compile, since a bool cannot bind to uint32_t&.
    virtual void CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                         uint32_t& ANumeroCree, bool AObligatoire) = 0;
    // The flag precedes the output here, the reverse of CreerRelationRessources.
    virtual void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                             uint32_t& ANumeroCree) = 0;
    // Links one resource with those of the array, the array being the first argument.
    // ANbLiensCrees gives a count, not the numbers of the links, so a caller that needs those has
    // to look them up.
    virtual IPtr<IResultat> AjouterLiensAvecTableau(const TTableauNumeros& ATableauRessources,
                                                    uint32_t ANumeroRessource, uint32_t& ANbLiensCrees,
                                                    bool AObligatoire, TypeOptionOperationTableau AOption) = 0;
    // Works with a label text and gives back a number, while EffacerLibelleClasse needs nothing
    // but the resource.
    virtual void AjouterLibelleClasse(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                                      uint32_t& ANumeroCree) = 0;
    // ANumeroRelationCreee is the number of the link between resource and subject, not of a
    // subject. It stands before the personal subject, so the output is not the last argument here.
    virtual void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint8_t AGenreRessource,
                                uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) = 0;
    // One kind is given for the whole array, so resources of different kinds need separate calls.
    // Unlike the single form, it does not hand back the numbers of the relations created.
    virtual IPtr<IResultat> AjouterMatiereAuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroMatiere,
                                                    uint8_t AGenreRessource, uint32_t ANumeroMatierePerso,
                                                    TypeOptionOperationTableau AOption) = 0;
    // Groups and users travel in two arrays of the same type: exchanging them compiles and would
    // protect for the wrong numbers.
    virtual IPtr<IResultat> AjouterProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                        const TTableauNumeros& ATableauGroupes,
                                                        const TTableauNumeros& ATableauUsers,
                                                        TypeOptionOperationTableau AOption) = 0;
    // The record is passed by a reference that is not const, so an implementation may write into
    // it; keep a copy if the values sent are needed afterwards.
    virtual void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) = 0;
    // Changes one field by number, so the caller does not have to fill a whole record as Modifier
    // requires.
    virtual void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) = 0;
    // The same name goes to the whole array; distinct names need one ModifierNom per resource.
    virtual IPtr<IResultat> ModifierNomTableau(const TTableauNumeros& ATableauRessources, const QString& ANom,
                                               TypeOptionOperationTableau AOption) = 0;
    // Has the same parameter types as ModifierNom, so the compiler does not notice a code sent as
    // a name.
    virtual void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) = 0;
    // As with names, a single code is given for the array.
    virtual IPtr<IResultat> ModifierCodeTableau(const TTableauNumeros& ATableauRessources, const QString& ACode,
                                                TypeOptionOperationTableau AOption) = 0;
    // The daily maximum; the weekly one has its own operations with identical parameter types, so
    // check which of the two is called.
    virtual void ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) = 0;
    // Array form of ModifierMaxHeuresJour, under a shortened name.
    virtual IPtr<IResultat> ModifierMHJDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresJour,
                                                 TypeOptionOperationTableau AOption) = 0;
    // Array form of ModifierMaxHeuresHebdo. It is declared before its single form, unlike the
    // daily pair, and that order has to stay.
    virtual IPtr<IResultat> ModifierMHHDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresHebdo,
                                                 TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) = 0;
    // Array form of the change of headcount; its single counterpart is ModifierEffectifSaisi.
    virtual IPtr<IResultat> ModifierEffectifDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AEffectif,
                                                      TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) = 0;
    // Takes the wanted state rather than toggling it, so the caller need not know the present one.
    virtual void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) = 0;
    virtual IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros& ATableauRessources, bool AEstPublie,
                                                       TypeOptionOperationTableau AOption) = 0;
    // The protection and the user copy are set in one call. The last number is that of a user
    // copy, not of a user.
    virtual void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                     uint32_t ANumeroCopieUtilisateur) = 0;
    // The array shares one protection and one user copy; resources with different owners of the
    // access need separate calls.
    virtual IPtr<IResultat> ModifierAccesLimiteTableau(const TTableauNumeros& ATableauRessources,
                                                       TypeProtectionAcces AProtection,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) = 0;
    // Both arguments are plain numbers, resource first and calendar second; the compiler does not
    // catch an exchange.
    virtual void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) = 0;
    virtual IPtr<IResultat> ModifierCalendrierDuTableau(const TTableauNumeros& ATableauRessources,
                                                        uint32_t ANumeroCalendrier,
                                                        TypeOptionOperationTableau AOption) = 0;
    // The owner is given as the number of a user copy, as in ModifierAccesLimite.
    virtual void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauRessources,
                                                   uint32_t ANumeroCopieUtilisateur,
                                                   TypeOptionOperationTableau AOption) = 0;
    // Distinct from the connection identifier and the CAS identifier: each of the three has its
    // own operation, and all take a plain string.
    virtual void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const QString& AIdentifiant) = 0;
    // The domain is read-only here, while AAjout carries the direction of the change; the
    // operation answers nothing, so it gives no detail on what was altered.
    virtual void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) = 0;
    // The subject comes before the personal subject. Both are uint32_t, so an exchange compiles
    // and would name the wrong relation.
    virtual void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                      uint32_t ANumeroMatierePerso, bool AUniquement) = 0;
    // One pair of subject and personal subject applies to the array; AUniquement has the same
    // place as in the single form.
    virtual IPtr<IResultat> ModifierMatierePersoDuTableau(const TTableauNumeros& ATableauRessources,
                                                          uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                          bool AUniquement, TypeOptionOperationTableau AOption) = 0;
    // Changes the flag of links that join two resources, where AjouterLien would be used to create
    // one.
    virtual void ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                            bool AObligatoire) = 0;
    // Takes no resource, so the caller cannot limit what it covers, and it gives back no count of
    // the links changed.
    virtual void TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() = 0;
    // Also without arguments. It is not the exact inverse of the operation above: that one is
    // restricted to parts with students in common, this one names no such condition.
    virtual void TransformerLiensObligatoiresEnFacultatifs() = 0;
    // Answers twice: the result object and AResultat, which tells a full, partial, protected or
    // failed change of this one article. The four day and place values are all uint32_t in the
    // order first day, last day, start place, end place, so a misplaced one goes unnoticed.
    virtual IPtr<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                    const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                    uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                    uint32_t APlaceJourFin,
                                                    TypeResultatModificationDisponibilite& AResultat) = 0;
    // Instead of one state per article, three counters are filled: fully treated, partly treated
    // and protected. Errors have no counter of their own here, so the counters alone do not
    // account for them; look at the result as well.
    virtual IPtr<IResultat> AjouterUneDisponibiliteAuTableau(
        const TTableauNumeros& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
        uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
        uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
        TypeOptionOperationTableau AOption) = 0;
    // A shorter form with a start and an end, placed before the domain, and the kind last; the
    // arguments cannot be carried over in the order used by AjouterUneDisponibilite. It answers
    // nothing and has no state output.
    virtual void AjouterDisponibilite(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin,
                                      const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) = 0;
    // Adds to each resource of the first array the partition at the same position of the second.
    virtual IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                       const TTableauNumeros& ATableauPartition,
                                                       TypeOptionOperationTableau AOption) = 0;
    // Takes no kind and no domain, so it cannot be narrowed; EnleverUneDisponibilite is the one
    // that accepts a range.
    virtual void SupprimerDisponibilites(uint32_t ANumeroRessource) = 0;
    // An exception among the array forms: it has no option and answers no result, so there is no
    // per-array report to read.
    virtual void SuppressionDisponibiliteTableau(const TTableauNumeros& ATableauRessources) = 0;
    virtual void Supprimer(uint32_t ANumeroRessource) = 0;
    // Unlike Supprimer, it has a result to examine: a return without an exception does not by
    // itself mean that the whole array was deleted.
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauRessources,
                                             TypeOptionOperationTableau AOption) = 0;
    // Has no flag for mandatory links, so a caller that must distinguish them uses SupprimerLien.
    virtual void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) = 0;
    // AMemeObligatoire lets the caller state whether mandatory links are included; it applies to
    // the one pair given.
    virtual void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) = 0;
    // Removes links between one resource and those of the array, the counterpart of
    // AjouterLiensAvecTableau, but it fills no count.
    virtual IPtr<IResultat> SupprimerLiensAvecTableau(const TTableauNumeros& ATableauRessources,
                                                      uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                      TypeOptionOperationTableau AOption) = 0;
    // Starts from a single resource yet takes an option and answers a result, since it can touch
    // several links.
    virtual IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                  TypeOptionOperationTableau AOption) = 0;
    virtual void EffacerLibelleClasse(uint32_t ANumeroRessource) = 0;
    // The kind comes before the subject, the reverse of AjouterMatiere. Both integers convert
    // silently, so swapped arguments compile and the subject is cut to 8 bits: 300 would arrive as
    // 44.
    virtual void EnleverMatiere(uint32_t ANumeroRessource, uint8_t AGenreRessource, uint32_t ANumeroMatiere) = 0;
    // Needs no kind, unlike EnleverMatiere.
    virtual IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
    // Resources first, subjects second, both of the same type; an exchange compiles and would
    // address the wrong articles.
    virtual IPtr<IResultat> EnleverMatieresAuTableau(const TTableauNumeros& ATableauRessources,
                                                     const TTableauNumeros& ATableauMatieres,
                                                     TypeOptionOperationTableau AOption) = 0;
    // One resource, but possibly several groups and users, hence the option and the result. The
    // order of the two arrays matches AjouterProtectionsAuTableau.
    virtual IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, const TTableauNumeros& ATableauGroupes,
                                               const TTableauNumeros& ATableauUsers,
                                               TypeOptionOperationTableau AOption) = 0;
    // Three arrays of one type follow each other: resources, groups, users. Nothing but their
    // position tells them apart.
    virtual IPtr<IResultat> EnleverProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                        const TTableauNumeros& ATableauGroupes,
                                                        const TTableauNumeros& ATableauUsers,
                                                        TypeOptionOperationTableau AOption) = 0;
    // Mirrors AjouterUneDisponibilite argument for argument, so the same range can be passed to
    // either; keep the two signatures in step.
    virtual IPtr<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                    const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                    uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                    uint32_t APlaceJourFin,
                                                    TypeResultatModificationDisponibilite& AResultat) = 0;
    // Same counters as the adding form. They are separate outputs, so the caller supplies three
    // variables even if it reads only the result.
    virtual IPtr<IResultat> EnleverUneDisponibiliteDuTableau(
        const TTableauNumeros& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
        uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
        uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
        TypeOptionOperationTableau AOption) = 0;
    // Names no group or user, so nothing can be spared; use EnleverProtections to remove chosen
    // ones.
    virtual IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource,
                                                        TypeOptionOperationTableau AOption) = 0;
    // Clears rather than sets, which is why no text is passed for the array.
    virtual IPtr<IResultat> EffacerIdentifiantTableau(const TTableauNumeros& ATableauRessources,
                                                      TypeOptionOperationTableau AOption) = 0;
    // Single form for the CAS identifier; it stands apart from the other identifier setters
    // because its slot comes later.
    virtual void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const QString& AIdentifiantCAS) = 0;
    // Clears the CAS identifier alone; the other two identifiers have their own operations with
    // the same parameters.
    virtual IPtr<IResultat> EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauRessources,
                                                         TypeOptionOperationTableau AOption) = 0;
    // Same parameters again, for the connection identifier; the name is the sole protection
    // against clearing the wrong one.
    virtual IPtr<IResultat> EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauRessources,
                                                               TypeOptionOperationTableau AOption) = 0;
    // Expects the number of the protection itself, not of the resource; both are uint32_t, so a
    // resource number would compile and designate something else.
    virtual void SupprimerProtection(uint32_t ANumeroProtectionRessource) = 0;
};

// The operations of IServiceRessource in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceRessource{"CreerRessource", "Dupliquer", "CreationAutomatiqueTDOptions",
    "CreerRelationRessources", "AjouterLien", "AjouterLiensAvecTableau", "AjouterLibelleClasse", "AjouterMatiere",
    "AjouterMatiereAuTableau", "AjouterProtectionsAuTableau", "Modifier", "ModifierNom", "ModifierNomTableau",
    "ModifierCode", "ModifierCodeTableau", "ModifierMaxHeuresJour", "ModifierMHJDuTableau", "ModifierMHHDuTableau",
    "ModifierMaxHeuresHebdo", "ModifierEffectifDuTableau", "ModifierEffectifSaisi", "ModifierPublication",
    "ModifierPublicationTableau", "ModifierAccesLimite", "ModifierAccesLimiteTableau", "ModifierCalendrier",
    "ModifierCalendrierDuTableau", "ModifierProprio", "ModifierProprioTableau", "ModifierIdentifiant",
    "ModifierIdentifiantConnexion", "MettreAJourDomaineModifie", "ModifierMatierePerso",
    "ModifierMatierePersoDuTableau", "ModifierObligatoireLiensEntreLesRessources",
    "TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns",
    "TransformerLiensObligatoiresEnFacultatifs", "AjouterUneDisponibilite", "AjouterUneDisponibiliteAuTableau",
    "AjouterDisponibilite", "AjouterPartitionsAuTableau", "SupprimerDisponibilites",
    "SuppressionDisponibiliteTableau", "Supprimer", "SupprimerTableau", "SupprimerRelationsEntreLesRessources",
    "SupprimerLien", "SupprimerLiensAvecTableau", "SupprimerTousLesLiens", "EffacerLibelleClasse", "EnleverMatiere",
    "EnleverToutesLesMatieres", "EnleverMatieresAuTableau", "EnleverProtections", "EnleverProtectionsAuTableau",
    "EnleverUneDisponibilite", "EnleverUneDisponibiliteDuTableau", "EnleverToutesLesProtections",
    "EffacerIdentifiantTableau", "ModifierIdentifiantCAS", "EffacerIdentifiantCASTableau",
    "EffacerIdentifiantConnexionTableau", "SupprimerProtection"};

// Spares callers the template argument. The list is received through a const pointer, so this call
// does not change it.
inline IPtr<IServiceRessource> DonnerServiceRessource(const TListeProxiesServicesInvocables* AListe)
{
    // The interface type alone selects the service in the list, through the shared lookup
    // template.
    return DonnerServiceOV<IServiceRessource>(AListe);
}

} // namespace orv
