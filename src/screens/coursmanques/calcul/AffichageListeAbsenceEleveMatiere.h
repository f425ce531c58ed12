#pragma once
// TAffichageListeAbsenceEleveMatiere: for one student and one period, the lesson time he missed
// in each subject during the selected absences and during all absences of the period, beside the
// time planned in that subject over the period (subjects with missed time only). Justified and
// unjustified absences count alike; the base is never changed.
//
//   TAffichageListeAbsenceEleveMatiere t(base, TypeColonneAbsenceEleveMatiere::ColAbsenceEleveMatiereMatiere);
//   t.Initialiser(eleve, 3, 0, 5, 119, ColAbsenceEleveMatiereMatiere, params);  // weeks 3..5, whole
//   t.SetAbsencesActives({12, 14}, true);       // the selected totals; no base read
//   for (uint32_t r = 1; r <= t.NombreArticlesVisibles(); ++r) ... t.GetElementDeRang(r) ...
//
// A zero duration reads "    -"; any other the time grid's duration text.
// Threads: the user-interface thread only.

#include "screens/coursmanques/calcul/AbsenceEleveMatiere.h"
#include "timetable/visu/ParametresAffichage.h"

#include <vector>

namespace orv {

class TBaseXiOV;

class TAffichageListeAbsenceEleveMatiere
{
public:
    TAffichageListeAbsenceEleveMatiere(TBaseXiOV& ABase, TypeColonneAbsenceEleveMatiere AColTri);

    // The period runs from place APlaceDebut of week ASemaineDebut to place APlaceFin (included)
    // of week ASemaineFin.
    void Initialiser(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                     uint32_t APlaceFin, TypeColonneAbsenceEleveMatiere AColTri,
                     const TypeParametresAffichage& AParamsAffMatiere);
    // The selected absences: their totals and the texts computed again. With AToutExtraire every
    // subject is shown, else those the selected absences touch.
    void SetAbsencesActives(const std::vector<uint32_t>& AAbsences, bool AToutExtraire);
    void Clear();

    uint32_t NombreArticlesVisibles() const { return uint32_t(FTri.size()); }
    // The row at a 1-based rank of the shown rows; AResultat untouched when none.
    bool GetElementDeRang(uint32_t ARang, TypeAffichageListeAbsenceEleveMatiere& AResultat) const;
    TypeAffichageListeAbsenceEleveMatiere GetElementDeRang(uint32_t ARang) const;

    TypeColonneAbsenceEleveMatiere ColTri() const { return FColTri; }
    void SetColTri(TypeColonneAbsenceEleveMatiere AValeur);
    const TypeParametresAffichage& ParamsAffMatiere() const { return FParamsAffMatiere; }
    // The absences of the period, in the order listed.
    const std::vector<uint32_t>& ListeAbsences() const { return FListeAbsences; }
    uint32_t NumeroEleve() const { return FNumeroEleve; }

    // A duration in places as the list shows it.
    QString DureeEnTexte(uint32_t APlaces) const;

private:
    void CalculerAbsences(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin);
    void AjouterDureeAbsence(uint32_t AAbsence, uint32_t ACours, uint32_t ADuree);
    void CalculerCoursPrevus(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin);
    void CalculerTextes();
    void Trier();
    TypeAffichageListeAbsenceEleveMatiere* LigneMatiere(uint32_t AMatiere);

    TBaseXiOV& FBase;
    uint32_t FNumeroEleve = 0;
    std::vector<uint32_t> FListeAbsences;
    std::vector<uint32_t> FAbsencesActives;
    TypeParametresAffichage FParamsAffMatiere;
    bool FToutExtraire = true;
    TypeColonneAbsenceEleveMatiere FColTri;
    // The rows by subject number, and the shown ones in sort order.
    std::vector<TypeAffichageListeAbsenceEleveMatiere> FLignes;
    std::vector<size_t> FTri;
};

} // namespace orv
