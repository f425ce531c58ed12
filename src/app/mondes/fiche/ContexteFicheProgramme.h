#pragma once
// The program's collaborators of the course sheet's edit commands, of the course creation form
// and of the access-rights dialog, over the open base, the connected user and the course
// operations' context: the user's rights and copy, the shared selection dialog, the skinned
// waiting box, the grouping screens and the creation's environment. Start-up makes one when a
// base has opened and hands it to the menu commands; it goes before the base closes.
//
//   TContexteFicheProgramme programme(operations, [&](TypeFicheBaseChargee f) { ... });
//   const auto commandes = programme.Commandes();
//   AjouterSallesAuxCoursFiche(commandes->Contexte);
//   programme.CreerCours(true);                 // "Création de cours" with the list's selection
//
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/creation/CreationCours.h"

#include <functional>
#include <memory>

namespace orv {

class TAccesCommandesFicheProgramme;
class TContexteOperationsCoursProgramme;
class TEcransRegroupementFicheProgramme;
class TMondeCreationCoursProgramme;
class TPatienceCommandesFicheProgramme;
class TSelectionCommandesFicheProgramme;
class TypeFicheCours;
struct IEcransExtraction;
struct IEcransRegroupementFiche;
enum class TypeFicheBaseChargee : uint8_t;

// The records one run of the edit commands takes: the course operations' record over a sheet and
// the commands' record, which refers to it (hence neither copied nor moved).
struct TCommandesFicheProgramme
{
    TCommandesFicheProgramme(const TContexteOperationsCours& AOperations, IAccesCommandesFiche& AAcces,
                             ISelectionCommandesFiche& ASelection, IPatienceCommandesFiche& APatience,
                             TEtatCommandesFiche& AEtat, TEtatEditionFiche& AEdition)
        : Operations(AOperations), Contexte{Operations, AAcces, ASelection, APatience, AEtat, AEdition}
    {
    }
    TCommandesFicheProgramme(const TCommandesFicheProgramme&) = delete;
    TCommandesFicheProgramme& operator=(const TCommandesFicheProgramme&) = delete;

    TContexteOperationsCours Operations;
    TContexteCommandesFiche Contexte;
};

class TContexteFicheProgramme
{
public:
    // The loaded base's sheet of each kind (null while none is loaded).
    using TFonctionFiche = std::function<TypeFicheCours*(TypeFicheBaseChargee AFiche)>;

    // AOperations outlives this object.
    TContexteFicheProgramme(TContexteOperationsCoursProgramme& AOperations, TFonctionFiche AFiches);
    ~TContexteFicheProgramme();
    TContexteFicheProgramme(const TContexteFicheProgramme&) = delete;
    TContexteFicheProgramme& operator=(const TContexteFicheProgramme&) = delete;

    // The records the edit commands take, over the main course sheet of the moment (AFiche: that
    // sheet instead).
    Possede<TCommandesFicheProgramme> Commandes(TypeFicheCours* AFiche = nullptr);
    IEcransRegroupementFiche& EcransRegroupement();
    IAccesCommandesFiche& Acces();

    // "Création de cours": the creation form, pre-filled with the current list's selection
    // when asked. True when courses were created.
    bool CreerCours(bool AAvecSelection);
    // The same with the pre-fill given.
    bool CreerCours(const TypePreRemplissageCreation& APreRemplissage);
    // "Droits d'accès" of the main course sheet's courses (APourCours) or of the rooms selected
    // in the current list. True when the dialog was validated.
    bool ModifierProtection(bool APourCours);

    // The current list's kind and selection, as the screens answer them (none while the lists
    // are not built); replaced by tests.
    IEcransExtraction& EcransListes();
    // What the edit commands share: the sheet window's selected resources and rubrics.
    TEtatCommandesFiche& Etat() { return FEtat; }
    // The creation form's remembered site and open form: this object lives as long as the base,
    // so the site is forgotten when the base closes.
    TEtatCreationCours& EtatCreation() { return FEtatCreation; }

private:
    TypeFicheCours* Fiche(TypeFicheBaseChargee AFiche) const;
    void ChangerDomaineAffichage(const TypeDomaine& ADomaine);
    void ApresProtection(bool APourCours);

    TContexteOperationsCoursProgramme& FOperations;
    TFonctionFiche FFiches;
    Possede<TAccesCommandesFicheProgramme> FAcces;
    Possede<TSelectionCommandesFicheProgramme> FSelection;
    Possede<TPatienceCommandesFicheProgramme> FPatience;
    Possede<IEcransExtraction> FEcransListes;
    Possede<TEcransRegroupementFicheProgramme> FRegroupement;
    Possede<TMondeCreationCoursProgramme> FEnvironnementCreation;
    TEtatCommandesFiche FEtat;
    TEtatCreationCours FEtatCreation;
};

} // namespace orv
