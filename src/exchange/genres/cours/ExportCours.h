#pragma once
// TExportCours: the courses of the base, one line per course, or one per lesson (each week of
// the course, "12.01", "12.02"...) or per resource ("12.1", "12.2"...: the k-th teacher, class
// and room of the course on line k), to any target of the engine. The dialog exports the
// courses the user works on, in the order of his course list, handed in with SetCoursExtraits;
// a scheduled run (SurExportAutomatique) exports every course. Parent courses never go out.
//
//   Possede<TExportCours> exp = Creer<TExportCours>();
//   exp->SetXiBase(&base);
//   exp->SetCoursExtraits(coursDeLaListe);
//   exp->SetNombreTuple(-1);
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// The options of the target (TOptionsFormatExportOV) choose the weeks and the dates exported,
// the lines per lesson or per resource and how names are written; a target with plain engine
// options exports every week with the default options.
//
// `exchange/genres/cours` is the first: `TExportCours` walks the courses the dialog hands it (the
// user's course list, in its order, `SetCoursExtraits`) or, unattended, every course in number
// order, never a parent course, and writes one line a course, a lesson (`FDetailParSeance`) or a
// resource (`FDeployerLesRessources`), the line number carrying the sub-line; a target whose
// options are the engine's plain ones exports every week with the default timetable options. It
// maps a course-list column by its name (`ColCoursDuree`...) to the fields of the same data.
// `TImportCours` creates one course a line through the course service's wrappers (a fixed course
// when the lessons are the weeks, else a mobile one, variable and cumulable when the lessons
// outnumber the weeks), after finding or creating through the look-ups what the line names; the
// user's weeks, the extraction and the defaults of the look-ups are handed in. A refused creation
// refuses the line with code 160 and the service's reason; a line without subject with 150. The
// import has no key: its report's title says that a file imported twice creates its courses twice.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampExport;
class TChampExportBoolean;
class TChampExportCursusCoursOV;
class TChampExportDate;
class TChampExportDureeOV;
class TChampExportElevesCoursOV;
class TChampExportFamillesOV;
class TChampExportInteger;
class TChampExportMatiereOV;
class TChampExportRessourcesCoursOV;
class TChampExportSiteOV;
class TChampExportString;
struct TypeCours;

class TExportCours : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportCours, TExportOV)
    TExportCours();
    ~TExportCours() override;

    // The courses of the user's list, in its order (the dialog's export); unused unattended.
    void SetCoursExtraits(std::vector<uint32_t> ACours) { FCoursExtraits = std::move(ACours); }
    // The user shows calendar week numbers ("CAL_DOMAINE" is written in them).
    void SetSemainesCalendaires(bool AValeur) { FSemainesCalendaires = AValeur; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the course list ("ColCoursDuree"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The weeks a course occupies: its course weeks when placed, else its potential weeks.
    static TypeDomaine SemainesOccupees(const TypeCours& ACours);

protected:
    void DeclarerChamps() override;

private:
    bool EstPlace(const TypeCours& ACours) const;
    // The course's weeks cut to the reference weeks, the year, and (for a placed course of the
    // dialog's export) to the period of the options.
    TypeDomaine SemainesExportees(const TypeCours& ACours) const;
    TDateTime DateDuJour(const TypeCours& ACours, uint32_t ASemaine, bool ADernierJourOuvre) const;
    int32_t NombreSousLignes(TCorrespondanceExport& ACorrespondance) const;
    bool EstSelectionne(TCorrespondanceExport& ACorrespondance, const TChampExport* AChamp) const;
    void ReprendreRessources(int32_t AIndex);
    void RemplirRessources(uint32_t ACours);
    void RemplirTout(uint32_t ACours, const TypeCours& ACoursLu);
    void RemplirNumero();
    QString PeriodeCalendrier(const TypeCours& ACours) const;

    TOptionsFormatExportOV FOptionsParDefaut;
    const TOptionsFormatExportOV* FOptions = nullptr;
    std::vector<uint32_t> FCoursExtraits;
    bool FSemainesCalendaires = false;

    int32_t FCptFamLigne = 1;
    int32_t FCptSsLigne = 1;
    int32_t FCptSeances = 1;
    std::vector<uint32_t> FListeCours;
    int32_t FNbSemainesDuCours = 0;
    TypeDomaine FDomaineExportCours;
    TypeDomaine FDomaineTraitementExport;
    TypeDomaine FDomaineRef;

    TChampExportString* FNumero = nullptr;
    TChampExportDureeOV* FDuree = nullptr;
    TChampExportDureeOV* FCumul = nullptr;
    TChampExportDate* FDateDebut = nullptr;
    TChampExportDate* FDateFin = nullptr;
    TChampExportString* FDomaine = nullptr;
    TChampExportString* FPeriode = nullptr;
    TChampExportInteger* FNbSeances = nullptr;
    TChampExportString* FJour = nullptr;
    TChampExportString* FHeureDebut = nullptr;
    TChampExportString* FHeureFin = nullptr;
    TChampExportString* FTypologie = nullptr;
    TChampExportMatiereOV* FMatiereCode = nullptr;
    TChampExportMatiereOV* FMatiereNom = nullptr;
    TChampExportMatiereOV* FMatiereId = nullptr;
    TChampExportRessourcesCoursOV* FProfCode = nullptr;
    TChampExportRessourcesCoursOV* FProfNom = nullptr;
    TChampExportRessourcesCoursOV* FProfPrenom = nullptr;
    TChampExportRessourcesCoursOV* FProfCAS = nullptr;
    TChampExportRessourcesCoursOV* FProfId = nullptr;
    TChampExportRessourcesCoursOV* FProfPerso = nullptr;
    TChampExportElevesCoursOV* FEleveId = nullptr;
    TChampExportElevesCoursOV* FElevePerso = nullptr;
    TChampExportRessourcesCoursOV* FDiplomeCode = nullptr;
    TChampExportRessourcesCoursOV* FDiplomeNom = nullptr;
    TChampExportRessourcesCoursOV* FDiplomeId = nullptr;
    TChampExportRessourcesCoursOV* FDiplomePerso = nullptr;
    TChampExportRessourcesCoursOV* FSalleCode = nullptr;
    TChampExportRessourcesCoursOV* FSalleNom = nullptr;
    TChampExportRessourcesCoursOV* FSalleId = nullptr;
    TChampExportString* FPonderation = nullptr;
    TChampExportString* FProprietaire = nullptr;
    TChampExportString* FMemo = nullptr;
    TChampExportInteger* FEffectifSaisi = nullptr;
    TChampExportInteger* FEffectifCalcule = nullptr;
    TChampExportRessourcesCoursOV* FCapValleyDiplome = nullptr;
    TChampExportRessourcesCoursOV* FCapValleyTDOption = nullptr;
    TChampExportDate* FDateModif = nullptr;
    TChampExportBoolean* FAvecAppel = nullptr;
    TChampExportCursusCoursOV* FCursus = nullptr;
    TChampExportString* FPonderationT2 = nullptr;
    TChampExportSiteOV* FSite = nullptr;
    TChampExportFamillesOV* FFamille = nullptr;
};

} // namespace orv
