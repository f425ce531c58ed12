#pragma once
// The course-list columns: keeping the column catalogue's entries of a course list in step with
// the list shown, repairing the user's course sort columns when the list no longer shows them,
// and telling which course columns are visible in a list kind.
//
//   TContexteColonnesCours contexte{&catalogue, &liste, &tri, &reparation, droitEnseignants, taille};
//   AppliquerColonnesListeCours(contexte, TypeEnumereListe::ListeAffichageCours, false);
//
// The catalogue and the list are reached through the two interfaces below: the screens answer
// them over the column catalogue and the list control, tests over tables.
//
// Threads: the user-interface thread only.

#include "domain/enums/EnsembleEnum.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TParametresUtilisateurAffichageTri;

using TypeEnsembleColonnesCours = TEnsembleEnum<TypeColonneCours, 5>;

// The column catalogue as the course-list columns use it.
class ICatalogueColonnesCours
{
public:
    ICatalogueColonnesCours() = default;
    virtual ~ICatalogueColonnesCours() = default;
    ICatalogueColonnesCours(const ICatalogueColonnesCours&) = delete;
    ICatalogueColonnesCours& operator=(const ICatalogueColonnesCours&) = delete;

    // The entries of the list kind, in catalogue order.
    virtual std::vector<TypeInfosColonne> Entrees(TypeEnumereListe AListe) = 0;
    // Rewrites the entry of (AInfos.Liste, AInfos.NomColonne).
    virtual void Ecrire(const TypeInfosColonne& AInfos) = 0;
    // Whether the entry exists and is visible.
    virtual bool EstVisible(TypeEnumereListe AListe, const QString& ANomColonne) = 0;
};

// The course list shown by the current display.
class IListeColonnesCours
{
public:
    IListeColonnesCours() = default;
    virtual ~IListeColonnesCours() = default;
    IListeColonnesCours(const IListeColonnesCours&) = delete;
    IListeColonnesCours& operator=(const IListeColonnesCours&) = delete;

    virtual void DefinirVisible(bool AVisible) = 0;
    virtual bool AColonne(const QString& ANomColonne) = 0;
    virtual void DefinirColonne(const QString& ANomColonne, uint32_t ALargeur, uint32_t ARang, bool AAutorisee,
                                bool AVisible, bool AEditable) = 0;
    virtual void DefinirLibellesTri(const QString& ATri1, const QString& ATri2) = 0;
};

// The sort-repair flags: which of the two course sort columns were replaced.
enum : uint8_t {
    ReparationTriCours1 = 2,
    ReparationTriCours2 = 4,
};

struct TContexteColonnesCours
{
    ICatalogueColonnesCours* Catalogue = nullptr;
    IListeColonnesCours* Liste = nullptr;
    TParametresUtilisateurAffichageTri* Tri = nullptr;
    // Receives the sort-repair flags.
    uint8_t* ReparationTri = nullptr;
    // The user may consult the teachers.
    bool DroitEnseignantsConsult = true;
    TypeGenreResolution Resolution = TypeGenreResolution::Taille1024X768;
};

// Synchronises the catalogue with the list (unless ATriSeulement), then repairs the sort columns.
void AppliquerColonnesListeCours(const TContexteColonnesCours& AContexte, TypeEnumereListe AListe,
                                 bool ATriSeulement);
// The course columns whose catalogue entry of the list kind is visible.
TypeEnsembleColonnesCours ColonnesCoursVisibles(ICatalogueColonnesCours& ACatalogue, TypeEnumereListe AListe);

} // namespace orv
