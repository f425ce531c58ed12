#pragma once
// The rows of the detail of the occurrences of courses: one row per course and week, with the
// texts of that occurrence, ordered by week, then date, then place.
//
//   TAffichageDetailPlaceCours t(contexte);
//   TConstructionDetailPlaceCours::Construire(t, cours, domaines, true, true);
//   TypeAffichageDetailPlaceCours r = t.GetIndexTri(1);
//
// Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TContexteDetailPlaceCours;

struct TypeAffichageDetailPlaceCours
{
    uint32_t NumeroCours = 0;
    TDateTime Date;
    uint32_t NumeroSemaine = 0;
    QString Jour;
    QString Heure;
    QString Duree;
    bool DureeArrondie = false;
    TypeEtatCours EtatCours = TypeEtatCours::APoser;
    uint32_t PlaceCours = 0;
    QString Matiere;
    QString Professeurs;
    QString Typologie;
    QString Classes;
    QString Salles;
    QString Memo;
    QString MemoSur2Lignes;
    bool AvecDocumentJoint = false;
    QString Contenu;
};

class TAffichageDetailPlaceCours : public Table<TypeAffichageDetailPlaceCours>
{
public:
    explicit TAffichageDetailPlaceCours(const TContexteDetailPlaceCours& AContexte);

    // The row of that course and week when the course exists.
    void Initialiser(uint32_t ANoCours, uint32_t ANoSemaine, TDateTime ADate);
    // The row at rank ANumeroLigne (from 1); an empty record outside.
    TypeAffichageDetailPlaceCours GetIndexTri(uint32_t ANumeroLigne);
    uint32_t NombreLignes() { return IndexTri->Count(); }

    TIndexTable<TypeAffichageDetailPlaceCours>* IndexTri = nullptr;

private:
    const TContexteDetailPlaceCours& FContexte;
};

// The courses shown and the rows built from the courses asked for.
class TConstructionDetailPlaceCours
{
public:
    // Each course asked for with its weeks: false when one no longer exists. A course whose
    // weeks (course weeks once placed, potential weeks otherwise) miss its set is dropped; a
    // parent gives way to its children, each with the parent's set.
    static bool Developper(const TBaseXiOV& ABase, const std::vector<uint32_t>& ACours,
                           const std::vector<TypeDomaine>& ADomaines, std::vector<uint32_t>& ACoursDeveloppes,
                           std::vector<TypeDomaine>& ADomainesDeveloppes);
    // The table emptied and filled with one row per course and week; false when a course
    // vanished.
    static bool Construire(TAffichageDetailPlaceCours& ATable, const TContexteDetailPlaceCours& AContexte,
                           const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                           bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces);
};

} // namespace orv
