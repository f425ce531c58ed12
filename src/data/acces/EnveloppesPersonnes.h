#pragma once
// The client-side wrappers of the parents' service and of the resources' links with subjects
// (see Enveloppes.h): a TStatut, success or failure with the service's reason; an empty array
// calls nothing and succeeds.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXi;

struct TypeResponsable;

class TEnveloppesResponsable
{
public:
    TEnveloppesResponsable() = delete;
    using TTableau = std::vector<uint32_t>;

    // The new parent's number, or the service's reason; the parent cursor stays where it was.
    static TStatutOu<uint32_t> CreerSurModele(TBaseXi& ABase, TypeResponsable& AResponsable);
    [[nodiscard]] static TStatut Modifier(TBaseXi& ABase, uint32_t ANumeroResponsable, TypeResponsable& AResponsable);
    [[nodiscard]] static TStatut ModifierAutorisationEmailTableau(TBaseXi& ABase, const TTableau& AResponsables, bool AValeur);
    [[nodiscard]] static TStatut ModifierAutorisationSMSTableau(TBaseXi& ABase, const TTableau& AResponsables, bool AValeur);
    [[nodiscard]] static TStatut SupprimerTableau(TBaseXi& ABase, const TTableau& AResponsables);
};

// AGenreRessource: the ordinal of the resources' kind (TypeGenreRessource).
class TEnveloppesRessource
{
public:
    TEnveloppesRessource() = delete;
    using TTableau = std::vector<uint32_t>;

    // The new resource-subject relation's number (TXiRelationRessourceMatiere), or the service's
    // reason; no cursor moves.
    static TStatutOu<uint32_t> AjouterMatiere(TBaseXi& ABase, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                              uint8_t AGenreRessource);
    static TStatutOu<uint32_t> AjouterMatiere(TBaseXi& ABase, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                              uint8_t AGenreRessource, uint32_t ANumeroMatierePerso);
    // A refusal, raised or answered by the service, is a failure whose message is "Echec à la
    // création de la relation ressource matière" with the service's reason on the next line;
    // nothing is shown here: the screen that asked tells it.
    [[nodiscard]] static TStatut AjouterMatiereAuTableau(TBaseXi& ABase, const TTableau& ARessources, uint32_t ANumeroMatiere,
                                                         uint8_t AGenreRessource, uint32_t ANumeroMatierePerso = 0);
    [[nodiscard]] static TStatut EnleverMatieresAuTableau(TBaseXi& ABase, const TTableau& ARessources, const TTableau& AMatieres);
    [[nodiscard]] static TStatut ModifierMatierePersoDuTableau(TBaseXi& ABase, const TTableau& ARessources, uint32_t ANumeroMatiere,
                                              uint32_t ANumeroMatierePerso, bool AUniquement);
};

} // namespace orv
