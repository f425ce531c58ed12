#pragma once
// TSourceBlocsCoursBase: the source of the course blocks over the open base: the course's colour
// (subject, typology or site after the user's choice), the subject, the other participants of
// the block's resource (the precisions of the course), the weighting, memo and typology, the
// protections of the connected user, the calls made, the lesson numbers and the booking
// requests of a room. The user's choices it reads are handed in (TypeReglagesSourceBlocs).
//
//   auto source = std::make_shared<TSourceBlocsCoursBase>(base, &section->Table(), reglages);
//   grille->SetSourceBlocs(source);
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/SourceBlocsCours.h"

#include "business/textes/SeancesCours.h"

#include <functional>

namespace orv {

class TBaseXiOV;
enum class TypeGenreAffichageCouleurCours : uint8_t;

struct TypeReglagesSourceBlocs
{
    bool GrilleDatee = false;
    // TNOS_Sans: no lesson-number badge.
    TypeNumeroOrdreSeance NumeroOrdreSeance = TypeNumeroOrdreSeance::TNOS_Sans;
    TypeGenreAffichageCouleurCours GenreCouleur{};
    TypeDomaine DomaineAffichage = DomainePlein;
    // The placement operations' rule (CreationParDemandeReservation); none: never.
    std::function<bool(const std::vector<TypeRessourceEx>&)> CreationParDemande;
};

class TSourceBlocsCoursBase : public ISourceBlocsCours
{
public:
    // Both outlive the source; ATable none: no lines.
    TSourceBlocsCoursBase(TBaseXiOV& AXiB, const TXiInfoAfficheePlanning* ATable, TypeReglagesSourceBlocs AReglages);

    const TXiInfoAfficheePlanning* InfosAffichees() const override { return FTable; }
    bool SitesActifs() const override;
    bool EstGrilleDatee() const override { return FReglages.GrilleDatee; }
    TypeCouleurGrille CouleurCours(uint32_t ACours, const TypeRessourceEx& ARessource,
                                   const TypeDomaine& ASemaines) const override;
    QStringList Elements(TypeGenreAAfficher AGenre, uint32_t ACours, const TypeRessourceEx& ARessource,
                         const TypeDomaine& ASemaines) const override;
    TypeParenteCours Parente(uint32_t ACours) const override;
    bool CoursProtege(uint32_t ACours) const override;
    bool AppelFait(uint32_t ACours, uint32_t ASemaine) const override;
    uint32_t NumeroSeance(uint32_t ACours, uint32_t ASemaine) const override;
    TypeDemandesBloc Demandes(uint32_t ASalle, uint32_t ACours, const TypeDomaine& ASemaines) const override;
    bool CreationParDemandeReservation(const std::vector<TypeRessourceEx>& ARessources) const override;
    // The program's picture cache.
    QImage Image(const QString& ANom) const override;

private:
    TBaseXiOV& FXiB;
    const TXiInfoAfficheePlanning* FTable;
    TypeReglagesSourceBlocs FReglages;
};

} // namespace orv
