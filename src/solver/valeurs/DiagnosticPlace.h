#pragma once
// The diagnosis of one candidate place of the evaluated course: the symptoms found there, each
// tied to an evaluated resource (none for the course itself) and to weeks, each with the
// courses that cause it (the blockers) and their weeks. The week choice reads it week by week
// through four categories (TDiagnosticPlaceCours::CategoriserSymptomes).
//
// Symptoms are kept in an array grown by 10 entries; blockers come from a block allocator of
// 10 per block owned by the diagnosis, and Clear hands them back to it, so that a diagnosis
// reused place after place stops allocating once it has grown.

#include "data/stockagexi/AllocateurParBloc.h"
#include "platform/rtl/Possede.h"
#include "solver/diagnostic/Symptomes.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TCousinage;
class TRessourceEvaluee;

// One blocker of one symptom, from the diagnosis's allocator.
struct TInfoGenant
{
    TypeDomaine Domaine;
    uint32_t Numero;
    int32_t Contribution;
    TInfoGenant* InfoSuivante;
};

struct TypeElementDiagnostic
{
    TRessourceEvaluee* Ressource = nullptr;
    TypeSymptome Symptome = TypeSymptome::DAucune;
    TypeDomaine Domaine;
    int32_t NombreGenants = 0;
    TInfoGenant* InfoGenants = nullptr; // most recent first
};
using TypeListeDiagnostics = std::vector<TypeElementDiagnostic>;

class TDiagnosticPlace
{
public:
    explicit TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial);
    virtual ~TDiagnosticPlace();
    TDiagnosticPlace(const TDiagnosticPlace&) = delete;
    TDiagnosticPlace& operator=(const TDiagnosticPlace&) = delete;

    // Restarts on other weeks with a new blocker allocator.
    void Recreer(const TypeDomaine& ADomaineDiagInitial);

    // The weeks still to diagnose become the initial ones; no symptom, every blocker released.
    virtual void Clear();
    virtual bool Complet() const { return FDomaineDiag.EstVide(); }
    // No symptom other than DAucune and the wishes.
    virtual bool PlacePossible() const;
    virtual bool RenseignerGenants(TypeSymptome ASymptome) const { return true; }
    // Appends a copy of the element without blockers (NombreGenants kept as given); answers its
    // position.
    virtual int32_t Ajouter(const TypeElementDiagnostic& AEltDiag);
    // Puts a blocker at the head of the element's list; nothing for a negative position.
    virtual void AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                               int32_t AContribution);
    virtual void SetSymptomeHorsGrille();
    // "[DOccupe, DJourFerie]".
    virtual QString Dump(const QString& APrefixe) const;
    // Four categories of the symptoms that apply in the week (see TDiagnosticPlaceCours).
    virtual std::array<bool, 4> CategoriserSymptomes(uint32_t ASemaine) const = 0;

    void ClearPourDomaine(const TypeDomaine& ADomaine);
    // A symptom of the cousinage's evaluated resource on the cousinage's weeks (or on ADomaine)
    // with the cousin course as its one blocker (contribution 1); answers the element's
    // position.
    int32_t AjouterCousinage(TypeSymptome ASymptome, const TCousinage& ACousinage);
    int32_t AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage,
                                       const TypeDomaine& ADomaine);
    // The element's blockers, most recent first, as (number, weeks, contribution).
    TypeNumerosEtDomaines GetGenants(const TypeElementDiagnostic& AEltDiag) const;
    TypeListeDiagnostics TousElements() const;
    // The elements whose weeks meet ADomaine, each reduced to that intersection.
    TypeListeDiagnostics TousElements(const TypeDomaine& ADomaine) const;
    TypeSymptomes TousSymptomes(const TypeDomaine& ADomaine) const;

    int32_t NbElements() const { return FNbElements; }
    const TypeElementDiagnostic& Element(int32_t APosition) const { return FElements[size_t(APosition)]; }
    TypeSymptomes Symptomes() const { return FSymptomes; }
    const TypeDomaine& DomaineInitial() const { return FDomaineInitial; }
    TypeDomaine& DomaineDiag() { return FDomaineDiag; }
    const TypeDomaine& DomaineDiag() const { return FDomaineDiag; }

protected:
    // The symptoms of the elements whose weeks hold the week.
    TypeSymptomes SymptomesDeLaSemaine(uint32_t ASemaine) const;

private:
    void LibererGenants();

    Possede<TAllocateurRawObjects> FAllocateurGenants;
    int32_t FElementsAlloues = 0;
    int32_t FNbElements = 0;
    TypeListeDiagnostics FElements;
    TypeSymptomes FSymptomes;
    TypeDomaine FDomaineInitial;
    TypeDomaine FDomaineDiag;
};

class TDiagnosticPlaceCours : public TDiagnosticPlace
{
public:
    using TDiagnosticPlace::TDiagnosticPlace;

    // 0: constraints of the course and hour limits; 1: occupation and resources; 2: public
    // holiday; 3: occupation that cannot be forced. DAucune and the wishes belong to none.
    std::array<bool, 4> CategoriserSymptomes(uint32_t ASemaine) const override;

    static const TypeSymptomes& SymptomesCategorie(int32_t ACategorie);
};

} // namespace orv
