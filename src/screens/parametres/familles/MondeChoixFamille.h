#pragma once
// What the family chooser asks of the program: the families of a kind with their sub-families,
// whether an element is classified under a sub-family, the user's current family of the kind,
// the one call that classifies the elements, the families editor, a waiting box and the
// information message. The elements themselves come with the request (TDemandeChoixFamille).
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "screens/parametres/familles/MatriceChoixFamille.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

enum class TypeGenreFamilles : uint8_t;
enum class TypeGenreListe : uint8_t;

class IMondeChoixFamille
{
public:
    IMondeChoixFamille() = default;
    virtual ~IMondeChoixFamille() = default;
    IMondeChoixFamille(const IMondeChoixFamille&) = delete;
    IMondeChoixFamille& operator=(const IMondeChoixFamille&) = delete;

    // The families of the kind in the kind's order, each with its sub-families in name order.
    virtual std::vector<TypeFamilleChoix> Familles(TypeGenreFamilles AGenre) = 0;
    virtual bool EstClasse(TypeGenreFamilles AGenre, uint32_t AElement, uint32_t ASousFamille) = 0;
    // The rank (from 1) of the user's current family of the kind; 0 when none.
    virtual uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) = 0;
    // Each element loses its classifications of the kind outside AGrises and gets AVertes; the
    // service's reason when it refused.
    virtual TStatut Affecter(TypeGenreFamilles AGenre, const std::vector<uint32_t>& AElements,
                             const std::vector<uint32_t>& AVertes, const std::vector<uint32_t>& AGrises) = 0;
    // Opens the families editor and returns once it is closed.
    virtual void EditerFamilles() = 0;
    virtual void AvecPatience(const QString& ATexte, const std::function<void()>& ATravail) = 0;
    virtual void Informer(const QString& ATitre, const QString& ATexte) = 0;
};

// The elements a chooser works on: those of the current list's selection of that kind (for the
// resource lists, the resources of the selected rows less those protected against the user,
// counted in ANombreProteges), and the name of the current element for the caption of a
// single element.
struct TDemandeChoixFamille
{
    TypeGenreFamilles Genre{};
    std::vector<uint32_t> Elements;
    uint32_t NombreProteges = 0;
    // How many rows the current list has selected, and the name of its current element.
    uint32_t NombreSelectionnes = 0;
    QString NomElementCourant;
};

// What the request of a list is made from: the resource a selected row of a resource list stands
// for (0: none), whether a resource is protected against the connected user, whether a course
// is a parent course, the name of an element of the kind.
struct TSourcesDemandeChoixFamille
{
    std::function<uint32_t(uint32_t ARelation)> RessourceDeRelation;
    std::function<bool(uint32_t ARessource)> RessourceProtegee;
    std::function<bool(uint32_t ACours)> CoursPere;
    std::function<QString(TypeGenreFamilles AGenre, uint32_t AElement)> NomElement;
};

// The request over a list's selection: the subjects, students, cursus and modules selected; the
// selected courses less the parent courses; for the other lists the resources of the selected
// rows, each once, less those protected (counted). The caption names the first element.
TDemandeChoixFamille DemandeChoixFamille(TypeGenreListe AGenre, const std::vector<uint32_t>& ASelection,
                                         const TSourcesDemandeChoixFamille& ASources);

// The kind of families of a list: subjects, modules, promotions, students, rooms, courses,
// cursus; teachers for every other list.
TypeGenreFamilles GenreFamillesDeListe(TypeGenreListe AGenre);

} // namespace orv
