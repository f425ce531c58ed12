#pragma once
// TServiceRessource: the operations every kind of resource shares (teachers, groups, classes, TD
// parts, options and rooms) over the resources table and its satellites. The services of each
// kind derive from it and call these; none replaces any of them.
//
//   IPtr<TServiceRessource> s = CreerPartage<TServiceRessource>(base->ListeProxies(), net, base);
//   uint32_t n = 0;
//   s->CreerRessource(uint8_t(TypeGenreRessource::Classe), "6A", "6e A", "", 0, false, 28, false, 0, n);
//
// The operations are written by role in their own files: creation and duplication
// (ServiceRessourceOV.cpp), the changes of fields (ModificationsRessource.cpp), deletion
// (SuppressionRessource.cpp), relations and part links (LiensRessource.cpp), subjects, class
// labels and protections (SatellitesRessource.cpp), unavailabilities and wishes
// (DisponibilitesRessource.cpp, over the interval algebra of TServiceDonnee).
//
// The services it calls (students, cursus of resources, the kinds' own) are taken from the base's
// service list at each call. The program's list holds them all; a list that does not hold one (a
// test's, made of the services it needs) leaves that step out.
// The verdict on a part link between two resources comes from course editing; until it is
// handed in, the kinds and the existence of the two ends decide (VerdictLienPartieParDefaut).
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServiceRessource.h"
#include "services/base/ServiceDonnee.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

enum class TypeGenreRessource : uint8_t;
struct TypeAdministre;

// What a creation does when another resource of its genre holds its name, first name and code
// (in its partition): refused, the check of what a user types; or created beside it, the homonym
// an import makes.
enum class TypeDoublonRessource : uint8_t { Refuse, Homonyme };

// 0 acceptable; 1 wrong kinds; 2 affiliation incompatibility; 3 incompatible timetables; 4 the
// same resource or a missing one.
using TypeVerdictLienPartie = std::function<uint8_t(uint32_t, uint32_t)>;
// Whether a copy of a user group or of a user may not protect a resource: a group of
// administrators or of consultation, the supervisor, a user of such a kind for the current
// server profile.
using TypeAdministreSansProtection = std::function<bool(const TypeAdministre&)>;

class TServiceRessource : public TServiceDonnee, public virtual IServiceRessource
{
public:
    using TServiceDonnee::TServiceDonnee;
    ORV_INTERFACES(TServiceDonnee, IServiceRessource)

    void DefinirVerdictLienPartie(TypeVerdictLienPartie AVerdict) { FVerdictLienPartie = std::move(AVerdict); }
    // By default the users base's groups, supervisor and assignments decide.
    void DefinirAdministreSansProtection(TypeAdministreSansProtection ATest) { FSansProtection = std::move(ATest); }
    bool AdministreSansProtection(const TypeAdministre& AAdministre);
    // The verdict from the kinds and the existence of the two ends, a class with one of its own
    // parts being an affiliation incompatibility.
    uint8_t VerdictLienPartieParDefaut(uint32_t ARessource1, uint32_t ARessource2);

    // ---- creation, duplication
    void CreerRessource(uint8_t AGenreRessource, const QString& ACode, const QString& ANom, const QString& APrenom,
                        uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, bool AEstArticleVide,
                        int32_t AApportAnnuel, uint32_t& ANumeroCree) override;
    void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override;
    IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition,
                                                 bool AHorsDecomptesHoraires, const QString& AModeLeCode,
                                                 const QString& AModeLeNom, uint32_t ANombreACreer,
                                                 const TTableauNumeros& ATableauPartitions, bool ACreerTD,
                                                 int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption,
                                                 TTableauNumeros& ATableauResultat) override;

    // ---- relations and part links
    void CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree,
                                 bool AObligatoire) override;
    void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                     uint32_t& ANumeroCree) override;
    IPtr<IResultat> AjouterLiensAvecTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroRessource,
                                            uint32_t& ANbLiensCrees, bool AObligatoire,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                    bool AObligatoire) override;
    void TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override;
    void TransformerLiensObligatoiresEnFacultatifs() override;
    IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& ATableauRessources,
                                               const TTableauNumeros& ATableauPartition,
                                               TypeOptionOperationTableau AOption) override;
    void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
    void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) override;
    IPtr<IResultat> SupprimerLiensAvecTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroRessource,
                                              bool AMemeObligatoire, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                          TypeOptionOperationTableau AOption) override;

    // ---- subjects, class labels, protections
    void AjouterLibelleClasse(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                              uint32_t& ANumeroCree) override;
    void EffacerLibelleClasse(uint32_t ANumeroRessource) override;
    void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint8_t AGenreRessource,
                        uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override;
    IPtr<IResultat> AjouterMatiereAuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroMatiere,
                                            uint8_t AGenreRessource, uint32_t ANumeroMatierePerso,
                                            TypeOptionOperationTableau AOption) override;
    void EnleverMatiere(uint32_t ANumeroRessource, uint8_t AGenreRessource, uint32_t ANumeroMatiere) override;
    IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> EnleverMatieresAuTableau(const TTableauNumeros& ATableauRessources,
                                             const TTableauNumeros& ATableauMatieres,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                              bool AUniquement) override;
    IPtr<IResultat> ModifierMatierePersoDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroMatiere,
                                                  uint32_t ANumeroMatierePerso, bool AUniquement,
                                                  TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> AjouterProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                const TTableauNumeros& ATableauGroupes,
                                                const TTableauNumeros& ATableauUsers,
                                                TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, const TTableauNumeros& ATableauGroupes,
                                       const TTableauNumeros& ATableauUsers,
                                       TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> EnleverProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                const TTableauNumeros& ATableauGroupes,
                                                const TTableauNumeros& ATableauUsers,
                                                TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
    void SupprimerProtection(uint32_t ANumeroProtectionRessource) override;

    // ---- fields
    void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override;
    void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) override;
    IPtr<IResultat> ModifierNomTableau(const TTableauNumeros& ATableauRessources, const QString& ANom,
                                       TypeOptionOperationTableau AOption) override;
    void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) override;
    IPtr<IResultat> ModifierCodeTableau(const TTableauNumeros& ATableauRessources, const QString& ACode,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) override;
    IPtr<IResultat> ModifierMHJDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresJour,
                                         TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierMHHDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresHebdo,
                                         TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) override;
    IPtr<IResultat> ModifierEffectifDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) override;
    void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override;
    IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros& ATableauRessources, bool AEstPublie,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                             uint32_t ANumeroCopieUtilisateur) override;
    IPtr<IResultat> ModifierAccesLimiteTableau(const TTableauNumeros& ATableauRessources,
                                               TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override;
    IPtr<IResultat> ModifierCalendrierDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCalendrier,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) override;
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCopieUtilisateur,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) override;
    void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const QString& AIdentifiant) override;
    void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override;
    IPtr<IResultat> EffacerIdentifiantTableau(const TTableauNumeros& ATableauRessources,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const QString& AIdentifiantCAS) override;
    IPtr<IResultat> EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauRessources,
                                                 TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauRessources,
                                                       TypeOptionOperationTableau AOption) override;

    // ---- unavailabilities and wishes
    IPtr<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                            uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat) override;
    IPtr<IResultat> AjouterUneDisponibiliteAuTableau(const TTableauNumeros& ATableauRessources,
                                                     TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                     uint32_t APremierJour, uint32_t ADernierJour,
                                                     uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                     uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,
                                                     uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
    void AjouterDisponibilite(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                              TypeGenreDisponibilite AGenre) override;
    void SupprimerDisponibilites(uint32_t ANumeroRessource) override;
    void SuppressionDisponibiliteTableau(const TTableauNumeros& ATableauRessources) override;
    IPtr<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                            uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat) override;
    IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TTableauNumeros& ATableauRessources,
                                                     TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                     uint32_t APremierJour, uint32_t ADernierJour,
                                                     uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                     uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,
                                                     uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override;

    // ---- deletion
    void Supprimer(uint32_t ANumeroRessource) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauRessources,
                                     TypeOptionOperationTableau AOption) override;

protected:
    // Registers IServiceRessource unless a service of a kind registered it already.
    void DefinirProxies() override;

    // CreerRessource, the duplicate of a key refused or let through as ADoublon says.
    void CreerRessourceSelonDoublon(TypeDoublonRessource ADoublon, uint8_t AGenreRessource, const QString& ACode,
                                    const QString& ANom, const QString& APrenom, uint32_t ANumeroPartition,
                                    bool ACreerRelationsTDs, uint32_t AEffectif, bool AEstArticleVide,
                                    int32_t AApportAnnuel, uint32_t& ANumeroCree);

    // The resource of the same genre, name, first name and code in the same partition (0 for
    // none), other than AHormis.
    uint32_t DetenteurCle(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom,
                          const QString& ACode, uint32_t APartition, uint32_t AHormis = 0);
    uint32_t PartitionDeRessource(uint32_t ARessource);
    // The row of the resource with itself in the resource relations.
    uint32_t CreerRelationAvecSoiMeme(uint32_t ARessource, bool AObligatoire);
    // The resource–partition relation of a TD or an option.
    void CreerRelationRessourcePartition(uint32_t ARessource, uint32_t APartition);
    // The new name and code of the resource into every relation row that names it.
    void RecopierNomEtCodeDansRelations(uint32_t ARessource);
    uint32_t MereDeRessource(uint32_t ARessource);
    bool IlYADesElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2);
    // Array change whose collector's result also commits or rolls back an enclosing
    // transaction under OOT_AnnulerSiErreur.
    void CreerUnTD(uint32_t APartition, const QString& ANom, const QString& ACode, bool ATD, bool AHorsDecomptes,
                   uint32_t& ANumeroCree);
    void ModifierNomOuCode(uint32_t ANumeroRessource, const QString& AValeur, bool ANom);
    void ModifierChampsSimples(uint32_t ANumeroRessource, const std::function<bool(TypeRessource&)>& AChanger,
                               const std::function<void(const TypeRessource&)>& AVerifier = {});
    IPtr<IResultat> Tableau(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                            const std::function<void(uint32_t)>& AElement);

private:
    TypeVerdictLienPartie FVerdictLienPartie;
    TypeAdministreSansProtection FSansProtection;
};

} // namespace orv
