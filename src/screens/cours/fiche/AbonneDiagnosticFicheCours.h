#pragma once
// TAbonneDiagnosticFicheCours: the course sheet as a subscriber of the timetable grids. Marking
// blocks puts their courses on the sheet (unmarking takes out those no longer marked),
// deselecting everything empties and hides it, and dragging a block with the diagnosis on keeps
// the drag state (the place under the block, the drop weeks, one week or several, the resource
// the drop would bring in) from which the sheet's lines draw their markers and colours.
//
// The grid that sent the last diagnosis is remembered without being owned: its destruction
// notice makes the sheet forget it and its context, so nothing calls a freed grid.
//
//   IPtr<TAbonneDiagnosticFicheCours> abonne = CreerPartage<TAbonneDiagnosticFicheCours>(contexte);
//   abonnes.push_back(IPtr<IInterface>(abonne.get()));   // handed to each grid
//
// Threads: the user-interface thread only (grids notify inside their mouse handling).

#include "screens/cours/fiche/MarqueursFicheCours.h"

#include "controls/grillemodele/AbonneDiagnostic.h"
#include "core/objet/ObjetInterfacable.h"
#include "values/temps/Domaine.h"

#include <QRect>

#include <cstdint>
#include <functional>

namespace orv {

class TDiagnostics;
class TypeFicheCours;

// What the subscriber acts on; every member may be left empty (nothing is done then).
struct TContexteDiagnosticFicheCours
{
    // The sheet's model (the open base's main sheet); null between bases.
    std::function<TypeFicheCours*()> Fiche;
    // The diagnosis the sheet's evaluation fills; empty: the current course's.
    std::function<TDiagnostics*()> Diagnostics;
    // The user's display weeks and the session's weeks; empty: every week.
    std::function<TypeDomaine()> DomaineAffichage;
    std::function<TypeDomaine()> DomaineSeance;
    // The processing weeks of the session become the grid's selected weeks.
    std::function<void(const TypeDomaine&)> DefinirSemainesTraitement;
    // The sheet's courses become the course list's selection and their booking requests the
    // selected requests.
    std::function<void(TypeFicheCours&)> SelectionnerCours;
    // The other lists' current resources follow the sheet.
    std::function<void(TypeFicheCours&)> SynchroniserRessourcesCourantes;
    // The week panel's calendar follows a one-course sheet.
    std::function<void(TypeFicheCours&)> SynchroniserCalendrier;
    // Shows the sheet (hidden when empty with the flag), repaints its lists and header, keeps
    // it out of a screen rectangle.
    std::function<void(bool AMasquerSiVide)> Afficher;
    std::function<void()> Redessiner;
    std::function<void(const QRect&)> EviterZone;
};

class TAbonneDiagnosticFicheCours : public TObjetInterfacable, public virtual IAbonneDiagnostic
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAbonneDiagnostic)

    explicit TAbonneDiagnosticFicheCours(TContexteDiagnosticFicheCours AContexte = {});
    ~TAbonneDiagnosticFicheCours() override;

    TContexteDiagnosticFicheCours& Contexte() { return FContexte; }
    const TEtatDragFiche& EtatDrag() const { return FDrag; }
    // A drag under way and exactly one course on the sheet.
    bool EstEnDiagDrag() const;
    // The grid that sent the last diagnosis and its context; null when none or destroyed.
    TFournisseurMarqueursGrille* DernierEmetteur() const { return FDernierEmetteur; }
    IContexteGrille* DernierContexte() const { return FDernierContexte; }
    // A temporary course (drawn or simulated) is on the grid.
    bool CoursTemporaire() const { return FCoursTemporaire; }

    // IAbonneDiagnostic
    void ApresSelectionOuMarque(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs& ABlocsMarques,
                                IContexteGrille* AContexte, TypeMarqueBloc AMarque) override;
    void ApresDeselectionComplete(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs& ABlocsMarques,
                                  IContexteGrille* AContexte) override;
    bool ApresDiagnostic(TFournisseurMarqueursGrille* AFournisseur, TypeEnDiagnostic AEnDiagnostic,
                         IContexteGrille* AContexte) override;
    void EviterRect(TFournisseurMarqueursGrille* AFournisseur, const QRect& ARect) override;
    void AvantDestructionGrille(TFournisseurMarqueursGrille* AFournisseur) override;
    void ApresCreationCoursTmp(TFournisseurMarqueursGrille* AFournisseur, uint32_t ANumeroCree,
                               TypePlacabiliteInfoCours ARaison) override;

private:
    TypeFicheCours* Fiche() const;
    TypeDomaine DomaineAffichage() const;
    void ViderFicheDepuisGrille();
    void EffacerDrag();

    TContexteDiagnosticFicheCours FContexte;
    TEtatDragFiche FDrag;
    TFournisseurMarqueursGrille* FDernierEmetteur = nullptr;
    IContexteGrille* FDernierContexte = nullptr;
    bool FCoursTemporaire = false;
};

} // namespace orv
