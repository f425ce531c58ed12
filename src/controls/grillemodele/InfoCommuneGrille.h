#pragma once
// TInfoCommuneGrille: what the grids of one view share: the course informations (one per course
// and class, so that a course shown in two grids is one object with one mark per block), the
// markers, the diagnosis engine made on demand, and the temporary courses (drawn by hand, a
// simulated copy, an unplaced course under diagnosis).
//
// Ownership: the course set owns its informations. A temporary course handed to SetCoursManuel,
// SetCoursSimule or SetCoursNonPlace is taken over as well unless it is already in the set; each
// information is freed once, by whichever lets it go last (LibererInfoCours).
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/DiagnosticGrille.h"
#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/MarquesBloc.h"
#include "controls/grillemodele/PositionGrille.h"
#include "controls/grillemodele/TypesInfoGrille.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <map>
#include <typeindex>
#include <utility>
#include <memory>
#include <vector>

namespace orv {

class TInfoCours;
class TTranchesParCours;

class TInfoCommuneGrille : public TFournisseurMarqueursGrille
{
public:
    explicit TInfoCommuneGrille(TFabriqueDiagnosticGrille AClasseDiagnostic = {});
    ~TInfoCommuneGrille() override;

    // ---- overridable
    virtual bool EstMemeCours(uint32_t ANumero1, uint32_t ANumero2) const;
    virtual TypeInfoTranche GetInfoTranche(int32_t ATranche) const;
    virtual TypeInfoHoraire GetInfoHoraire(TypeHoraire AHoraire, TypeHoraire ADernierHoraire) const;
    virtual QString GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const;
    virtual void SetLabelHoraire(bool APourFin, TypeHoraire AHoraire, const QString& ALabel);
    virtual QString GetInfoPlage(TypePlage APlage) const;
    virtual void DoRecalculerSelection();
    virtual bool SynchroniserSelectionSurRecommandation() const;
    virtual void ImposerTranchesSuppDiagnostic(const TInfoCours* AInfoCours, std::vector<int32_t>& ATranchesSupp,
                                               std::vector<int32_t>& ATranchesMoins);

    // ---- course set
    // Adds the information, or gives its position and data to the one already there under its
    // key (freeing it) and takes a reference on that one; answers the information kept.
    TInfoCours* EnregistrerInfoCours(Possede<TInfoCours> AInfoCours);
    // Takes the information out of the set and of the temporary courses, frees the markers that
    // follow it, frees it and clears the variable.
    void LibererInfoCours(TInfoCours*& AInfoCours);
    // The informations in the set's order (class, then ascending course number).
    std::vector<TInfoCours*> InfosCours() const;
    TInfoCours* ChercherInfoCours(const TInfoCours& ACle) const;

    TInfoCours* CoursManuel() const { return FCoursManuel; }
    TInfoCours* CoursSimule() const { return FCoursSimule; }
    TInfoCours* CoursNonPlace() const { return FCoursNonPlace; }
    void SetCoursManuel(TInfoCours* ACours);
    void SetCoursSimule(TInfoCours* ACours);
    void SetCoursNonPlace(TInfoCours* ACours);
    // Forgets the unplaced course without freeing it: answers it when the set does not hold it.
    Possede<TInfoCours> ReprendreCoursNonPlace();

    // ---- marks
    TypeInfosBlocs DeselectionnerTousBlocs();
    void DeselectionnerBlocsNonDiagnostiques(const TInfoCours* ACoursEnDiag, const std::vector<int32_t>& ATranchesHorsDiag);
    TypeInfosBlocs GetBlocsMarques(TypeMarquesBloc AMarques) const;
    Possede<TTranchesParCours> CreerSauvegardeBlocsMarques(TypeMarquesBloc AMarques) const;
    bool _FiltrerCoursNonPlace(const std::vector<uint32_t>& AParmis);
    int32_t NbInfoCoursMarques() const;
    bool EstCoursMarque(uint32_t ANumeroCours) const;
    bool SelectionMultiplePartielle(TypeMarquesBloc AMarques) const;

    // ---- diagnosis
    void DetruireMarqueursDiagnostic();
    // The engine for that grid, made on first demand; with no grid the engine is freed.
    TDiagnosticGrille* GetDiagnostic(IContexteGrille* AContexte);
    TDiagnosticGrille* Diagnostic() const { return FDiagnostic.get(); }
    void RecalculerSelection(bool APersonnalisable);
    void SetMeilleurePosition(const TypePosition& APosition);
    void DeplacerNonPlaceSurMeilleurePlace();
    bool MarqueurEstDeplace() const;

    // The time grid of the base, set by the derived common informations.
    int32_t FNbHorairesMaster = 0;
    int32_t FNbPlagesMaster = 0;
    int32_t FTailleSequenceMaster = 0;
    int32_t FRepriseSequence = 0;

private:
    // The class of the information, then its course number.
    using TypeCleInfoCours = std::pair<std::type_index, uint32_t>;
    using TypeEnsembleInfosCours = std::multimap<TypeCleInfoCours, Possede<TInfoCours>>;
    static TypeCleInfoCours Cle(const TInfoCours* ACours);
    TypeEnsembleInfosCours::const_iterator PlaceDans(const TInfoCours* ACours) const;
    bool EstDansEnsemble(const TInfoCours* ACours) const;
    std::vector<Possede<TInfoCours>>::iterator PlaceTemporaire(const TInfoCours* ACours);
    // The information taken out of the set or of the temporary courses owned, for the caller.
    Possede<TInfoCours> Extraire(const TInfoCours* ACours);
    // Takes a temporary course over unless the set or the temporaries hold it already.
    void Posseder(TInfoCours* ACours);
    void InsererDansEnsemble(Possede<TInfoCours> ACours);
    void TrierEnsemble();
    // Frees a temporary course unless the set holds it; one a marker still follows waits for
    // the markers to go.
    void LibererTemporaire(TInfoCours* ACours);

    TypeEnsembleInfosCours FInfosCours;
    Possede<TDiagnosticGrille> FDiagnostic;
    TFabriqueDiagnosticGrille FClasseDiagnostic;
    TInfoCours* FCoursManuel = nullptr;
    TInfoCours* FCoursSimule = nullptr;
    TInfoCours* FCoursNonPlace = nullptr;
    // The temporary courses owned outside the set: those of the three slots, and those let go
    // while a marker still followed them (freed with the markers).
    std::vector<Possede<TInfoCours>> FCoursPossedes;
};

// A saved copy of marks: for each course number, the slices of its marked blocks.
class TTranchesParCours
{
public:
    std::map<uint32_t, std::vector<int32_t>> Tranches;
    uint32_t CoursNonPlace = 0;
};

} // namespace orv
