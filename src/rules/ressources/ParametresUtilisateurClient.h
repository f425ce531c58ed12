#pragma once
// IParametresUtilisateurClient: what the resource rules, the display names and the resource
// sorts read of the connected user's settings for a base: data filtering, labels and
// sort fields, the current family rank of each kind, the apprenticeship-centre display choices
// and the weeks shown. The rules take it as an argument, so a test hands in its own values
// and no rule reaches for the process-wide settings.
//
// ClientParametresUtilisateur answers it over the settings object of the users layer (the
// settings of the base handed in, never the process's open base); later needs extend the
// interface.
//
//   // The settings of the base the rule works on (users/parametres/RegistreParametresUtilisateur.h).
//   if (TParametresUtilisateur* reglages = ParametresUtilisateurDeLaBase(&ABase)) {
//       Possede<IParametresUtilisateurClient> p = ClientParametresUtilisateur(*reglages);
//       TexteSousFamillesDeRessource(ABase, p->RangFamilleCourante(TypeGenreFamilles::GF_Professeurs), ...);
//   }
//
// Threads: the user-interface thread only.
//
// Visibility of students, subjects and cursus in the user's settings file:
// `rules/ressources/SectionsVisibiliteElements` registers, with each base the program makes
// (`app/demarrage/InstanciateurBaseRiredivod`), the three sections "VisibiliteEleves",
// "VisibiliteMatieres" and "VisibiliteCursus" of the user's settings file; each holds its
// `TVisibiliteElements`. Decisions:
//
// - **Made again with the settings.** The tables hold the user's visibility preferences of one load;
//   the net base counts its settings' generations (`GenerationParametres`) and the tables are made
//   again when the count moved (an address compare would be fooled by an allocator that hands the
//   new settings the old address). `TableVisibiliteElements(net, genre)` answers the current table
//   (none for a secondary base or a closed one): the selection rows and the extractions ask it
//   `EstVisibleSelonFiltrage`.
//
// - **A block not read is made from the owners** once the settings are loaded
//   (`ISectionParametresUtilisateur::ApresChargement`): no settings file, a file older than the
//   cursus block, or a refused block.
//
// - **Sections without an owner are kept.** A visibility section read while no owner is registered
//   is kept with its bytes (its two Cardinals and count × 5 bytes: an ident and a flag per record in
//   the formatter's encoding, whatever the record size 8 written in front says; count × size for
//   another size) and written back unchanged; the print settings, last in the file, are kept to its
//   end likewise. Skipping count × 8 bytes read the next section at the wrong place. The planning
//   choices and the list columns carry no length: they need their owner.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TParametresUtilisateur;
struct TParametresUtilisateurAffichageTri;
struct TypeChampsTri;
struct TypeLibellesAffichage;

// The user's sets of extracted items (the extraction marks that live in his settings).
enum class TypeEnsembleExtraits : uint8_t { Matieres, Modules, Cursus, Parents };

struct IParametresUtilisateurClient
{
    virtual ~IParametresUtilisateurClient() = default;

    virtual bool FiltrageDonneesActif() const = 0;
    virtual const TypeLibellesAffichage& LibellesAffichage() const = 0;
    virtual const TypeChampsTri& ChampsTri() const = 0;
    virtual const TParametresUtilisateurAffichageTri& TriAffichage() const = 0;
    // From 1.
    virtual uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) const = 0;
    virtual bool AfficherValeursActualisees() const = 0;
    virtual TypeAffichageRealiseSemaineConcernee AffichageRealiseSemaineConcernee() const = 0;
    virtual TypeGenreAffichageVolumeRestant GenreAffichageVolumeRestant() const = 0;
    virtual TypeDomaine DomaineAffichage() const = 0;
    // Whether class lists show the classes' partitions (a class then counts as deployed).
    virtual bool AfficherPartitionDansListe() const = 0;
    // The extracted subjects, modules, cursus and parents, ascending; the same sets the users
    // layer serves to the lower layers (IModulesExtraitsUtilisateur for the modules).
    virtual bool EstExtrait(TypeEnsembleExtraits AEnsemble, uint32_t ANumero) const = 0;
    virtual void MarquerExtrait(TypeEnsembleExtraits AEnsemble, uint32_t ANumero, bool AValeur) = 0;
    virtual std::vector<uint32_t> Extraits(TypeEnsembleExtraits AEnsemble) const = 0;
    virtual void DefinirExtraits(TypeEnsembleExtraits AEnsemble, const std::vector<uint32_t>& ANumeros) = 0;
    // Whether the list of that kind shows its resources' components (a class's parts, a
    // room group's rooms, a group's members).
    virtual bool AvecComposantes(TypeGenreRessource AGenre) const = 0;
    // The student list's current row, forgotten (-1) when the extracted students change.
    virtual void DefinirRangRessourceEleve(int32_t ARang) = 0;
};

// The client over the settings of the users layer (which outlive it).
Possede<IParametresUtilisateurClient> ClientParametresUtilisateur(TParametresUtilisateur& AParametres);

} // namespace orv
