/*
 * Turns a mouse drag into either a block selection or a hand-drawn course. DemandeSelectionZone
 * decides which at the press and stores the mode and the slices; the SelectionZone calls that
 * follow rely on both. A creation drag makes one temporary course, hands it to the common
 * information and diagnoses it; later calls resize that course while it and its marker exist. The
 * course calls back into this controller when it is removed, so the controller must outlive it.
 */
#include "controls/grillemodele/ActionneurGrilleDiagnoPlus.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

TActionneurGrilleDiagnoPlus::~TActionneurGrilleDiagnoPlus()
{
    // A hand-drawn course calls this controller back when it goes: free it while the controller
    // is whole (the base's destructor would do so too late).
    if (InfoCommune()->MarqueurDeplacement() || InfoCommune()->CoursManuel())
        TActionneurGrilleDiagno::QuitterModeDiagnostic();
}

TypeModeSelectionZone TActionneurGrilleDiagnoPlus::DemandeSelectionZone(TypeEtatShift AShift,
                                                                        const TypeCelluleMaster& ACelluleInitiale,
                                                                        TInfoBloc*, TypeCurseur& ACursor, int32_t& ASeuil,
                                                                        QString& AHint)
{
    if ((AShift & ssGauche) == 0)
        return TypeModeSelectionZone::cZoneInactive;
    if (AShift & ssCtrl) {
        ASeuil = 0;
        FModeZone = TypeModeZone::cZonePourSelection;
        ACursor = crCroix;
        return TypeModeSelectionZone::cZoneActiveCadre;
    }
    FModeZone = TypeModeZone::cZonePourCreation;
    // With Shift the course is drawn in all the grid's slices, otherwise in the one under the
    // press. SelectionZone takes the slices of the new course from this list, not from the cells
    // dragged over.
    if (AShift & ssShift)
        FTranchesCreationCours = FInfoGrille->Tranches();
    else
        FTranchesCreationCours = {ACelluleInitiale.Tranche};
    AHint.clear();
    if (CreationPossible(ACelluleInitiale, FTranchesCreationCours, AHint)) {
        ACursor = cCurseurCreationCours;
        return TypeModeSelectionZone::cZoneActive;
    }
    ACursor = cCurseurSensInterdit;
    return TypeModeSelectionZone::cZoneInactive;
}

TypeMajGrille TActionneurGrilleDiagnoPlus::SelectionZone(bool, const TypeCelluleMaster& ACelluleInitiale,
                                                         const TypeCelluleMaster& ACelluleFinale, int32_t)
{
    // The zone from its first cell to its last: slices and lanes ordered; rows ordered on one
    // day, each cell keeping its row across days.
    TypeCelluleMaster debut = ACelluleInitiale, fin = ACelluleFinale;
    debut.Tranche = std::min(ACelluleInitiale.Tranche, ACelluleFinale.Tranche);
    fin.Tranche = std::max(ACelluleInitiale.Tranche, ACelluleFinale.Tranche);
    debut.Couloir = std::min(ACelluleInitiale.Couloir, ACelluleFinale.Couloir);
    fin.Couloir = std::max(ACelluleInitiale.Couloir, ACelluleFinale.Couloir);
    if (ACelluleInitiale.Plage == ACelluleFinale.Plage) {
        debut.Horaire = std::min(ACelluleInitiale.Horaire, ACelluleFinale.Horaire);
        fin.Horaire = std::max(ACelluleInitiale.Horaire, ACelluleFinale.Horaire);
    } else {
        // The rows follow their days and are not compared: a drag from day 3, row 5 to day 1, row
        // 8 gives a zone from day 1, row 8 to day 3, row 5.
        const bool initialeAvant = ACelluleInitiale.Plage < ACelluleFinale.Plage;
        const TypeCelluleMaster& premiere = initialeAvant ? ACelluleInitiale : ACelluleFinale;
        const TypeCelluleMaster& seconde = initialeAvant ? ACelluleFinale : ACelluleInitiale;
        debut.Plage = premiere.Plage;
        debut.Horaire = premiere.Horaire;
        fin.Plage = seconde.Plage;
        fin.Horaire = seconde.Horaire;
    }
    if (FModeZone == TypeModeZone::cZonePourSelection)
        return SelectionnerZone(debut, fin);

    TypePosition p;
    p.Plage = debut.Plage;
    p.HoraireDebut = debut.Horaire;
    // Both end rows count: rows 4 to 7 on one day give 4. A course stays on one day, so a drag
    // across days runs it to GetNbHoraires(): from row 8 with 10 rows that gives 3.
    p.Duree = (debut.Plage == fin.Plage ? fin.Horaire : FInfoGrille->GetNbHoraires()) - debut.Horaire + 1;
    p.Tranches.AffecterValeurs(FTranchesCreationCours);
    p.Couloirs = FInfoGrille->IntervalleCouloirs(debut.Couloir, fin.Couloir);
    return CreerOuRetaillerCoursManuel(p);
}

TypeMajGrille TActionneurGrilleDiagnoPlus::SelectionnerZone(const TypeCelluleMaster& ACelluleDebut,
                                                            const TypeCelluleMaster& ACelluleFin)
{
    const TInfoGrille& g = *FInfoGrille;
    int32_t s1 = g.TrancheMasterEnGrille(ACelluleDebut.Tranche), s2 = g.TrancheMasterEnGrille(ACelluleFin.Tranche);
    // Grid ranks need not follow the master order, so bounds that were ordered as master values
    // can come out reversed here.
    if (s1 > s2)
        std::swap(s1, s2);
    int32_t l1 = g.CouloirMasterEnGrille(ACelluleDebut.Couloir), l2 = g.CouloirMasterEnGrille(ACelluleFin.Couloir);
    if (l1 > l2)
        std::swap(l1, l2);
    TypeInfosBlocs selectionnes, deselectionnes;
    for (TInfoBloc* b : g.Blocs()) {
        const TypePosition& p = b->InfoCours->Position;
        const int32_t r = g.TrancheMasterEnGrille(b->Tranche);
        bool dedans = EstAvantOuEgal(ACelluleDebut.Plage, ACelluleDebut.Horaire, p.Plage, p.HoraireDebut)
                      && EstAvantOuEgal(p.Plage, p.HoraireDebut + p.Duree, ACelluleFin.Plage, ACelluleFin.Horaire)
                      && r >= s1 && r <= s2;
        // The lane limits apply to the outer slices, as in a text selection. With slices 2 to 4
        // and lanes 1 to 2, lane 0 of slice 2 and lane 3 of slice 4 are out, while slice 3 accepts
        // any lane. One lane outside is enough to reject the block.
        if (dedans && (r == s1 || r == s2))
            for (int32_t c = 0; c <= 31 && dedans; ++c)
                if (ContientCouloir(p.Couloirs, c)) {
                    const int32_t rang = g.CouloirMasterEnGrille(c);
                    if ((r == s1 && rang < l1) || (r == s2 && rang > l2))
                        dedans = false;
                }
        if (dedans)
            MarquerBlocSelonMode(b, TypeMarqueBloc::cBlocSelectionne, selectionnes, FModeSelection);
        else
            MarquerBlocSelonMode(b, TypeMarqueBloc::cBlocNormal, deselectionnes, FModeSelection);
    }
    NotifierChanges(selectionnes, TypeMarqueBloc::cBlocSelectionne);
    NotifierChanges(deselectionnes, TypeMarqueBloc::cBlocNormal);
    return selectionnes.empty() && deselectionnes.empty() ? TypeMajGrille::cMajFondGrille : TypeMajGrille::cMajTousBlocs;
}

TypeMajGrille TActionneurGrilleDiagnoPlus::CreerOuRetaillerCoursManuel(const TypePosition& APosition)
{
    // A call that arrives while CreerCoursManuel is still running must not start a second course.
    if (FCreationCoursEnAttente)
        return TypeMajGrille::cMajAucune;
    TInfoCommuneGrille* commune = InfoCommune();
    TInfoCours* manuel = commune->CoursManuel();
    TMarqueur* marqueur = commune->MarqueurDeplacement();
    if (manuel && marqueur) {
        // A resize keeps the course's slices. Both checks come before any change, so a refused
        // size leaves course and marker as they were; an accepted one goes to both, which keeps
        // them in step.
        TypePosition p = APosition;
        p.Tranches = manuel->Position.Tranches;
        if (FInfoGrille->ValiderPosition(p, manuel) && FInfoGrille->ValiderRetaillage(p, marqueur)) {
            manuel->Position = p;
            marqueur->Positionner(p);
            return RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticRetaillage, -1);
        }
        return TypeMajGrille::cMajAucune;
    }
    if (manuel || !FInfoGrille->AutoriserCreationManuelle(APosition))
        return TypeMajGrille::cMajAucune;
    FCreationCoursEnAttente = true;
    Possede<TInfoCours> cree;
    try {
        cree = CreerCoursManuel(APosition);
    } catch (...) {
        // Without this reset, one failed creation would block all later ones.
        FCreationCoursEnAttente = false;
        throw;
    }
    FCreationCoursEnAttente = false;
    if (!cree)
        return TypeMajGrille::cMajAucune;
    TypePosition p = APosition;
    // CreerCoursManuel may choose other slices than those asked for, so the check below uses the
    // slices of the course itself.
    p.Tranches = cree->Position.Tranches;
    cree->DeclarerManuel([this](uint32_t ANumero) { SupprimerCoursManuel(ANumero); });
    TInfoCours* cours = cree.release();
    // Ownership passes to the common information before either exit: leaving diagnosis then frees
    // a course whose position is not valid.
    commune->SetCoursManuel(cours);
    if (!PositionEstVide(p) && FInfoGrille->ValiderPosition(p, cours))
        return Diagnostiquer(cours);
    return QuitterModeDiagnostic();
}

Possede<TInfoCours> TActionneurGrilleDiagnoPlus::CreerCoursManuel(const TypePosition&)
{
    return nullptr;
}

bool TActionneurGrilleDiagnoPlus::CreationPossible(const TypeCelluleMaster&, const std::vector<int32_t>&, QString& AHint)
{
    AHint.clear();
    return true;
}

void TActionneurGrilleDiagnoPlus::SupprimerCoursManuel(uint32_t ANumero)
{
    // A removal is announced as number 0 with cInfoCoursNonPlace; a course whose own number is 0
    // is not announced.
    if (ANumero != 0)
        InfoCommune()->NotifierCreationCoursTmp(0, TypePlacabiliteInfoCours::cInfoCoursNonPlace);
}

} // namespace orv
