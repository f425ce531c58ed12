#pragma once
// TExportAbsencesEtudiant: the list of students' absences over the current display's period, one
// line per absence, from its own copy of the list (sorted by student, every column computed)
// built over the user's display weeks when the run starts: the student's names and national
// number, his promotions, the dates and hours the absence spans, its date-and-time text, the
// hours missed of all courses and of compulsory ones (hours past 24 counted as such), its
// letters and SMS, whether it is justified. Away from that display no table is made and the
// export writes no line.
//
//   Possede<TExportAbsencesEtudiant> exp = Creer<TExportAbsencesEtudiant>();
//   exp->SetXiBase(&base);                          // the promotions by name, when given
//   exp->SetAffichage(ecran, liste);                // none on another display
//   exp->LancerExport(cible, correspondance, handler, nullptr);

#include "exchange/ov/base/ExportOV.h"
#include "exchange/vues/TypesViewImportExport.h"

#include <QStringList>

#include <memory>

namespace orv {

struct IMondeListeAbsenceEleve;
class TAffichageListeAbsenceEleve;
class TChampExportBoolean;
class TChampExportDate;
class TChampExportDureeOV;
class TChampExportPromotionsOV;
class TChampExportString;
class TOptionsFormatExportOV;
struct IAffichageInfosAbsenceEleve;
struct TypeAffichageListeAbsenceEleve;

class TExportAbsencesEtudiant : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportAbsencesEtudiant, TExportOV)
    TExportAbsencesEtudiant();
    ~TExportAbsencesEtudiant() override;

    // The absence display (its period) and the absence list's world (its rows, weeks and
    // columns); neither owned, both outlive the runs; none away from the display.
    void SetAffichage(IAffichageInfosAbsenceEleve* AEcran, IMondeListeAbsenceEleve* AListe);

    void InitialiserExport(TCibleExport& ACible) override;
    void FinaliserExport() override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // The fields of the columns the list shows, in the columns' order (the column's name ignored).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The field a column of the absence list carries ("ColAbsenceEleveEtudiant" → "ETU_PERSO"…);
    // empty for another.
    static QString NomRefDeColonne(int32_t AColonne);
    // The dialogs' fifteen rows, in declaration order.
    static std::vector<TypeViewImportExportPRS> CatalogueChamps();

protected:
    void DeclarerChamps() override;

private:
    void Remplir(const TypeAffichageListeAbsenceEleve& ALigne);

    IAffichageInfosAbsenceEleve* FEcran = nullptr;
    IMondeListeAbsenceEleve* FListe = nullptr;
    const TOptionsFormatExportOV* FOptions = nullptr;
    std::unique_ptr<TAffichageListeAbsenceEleve> FTableAffichage;

    TChampExportString* FEtuNom = nullptr;
    TChampExportString* FEtuPrenom = nullptr;
    TChampExportString* FEtuPerso = nullptr;
    TChampExportString* FEtuNNI = nullptr;
    TChampExportPromotionsOV* FPromo = nullptr;
    TChampExportDate* FDateDebut = nullptr;
    TChampExportDate* FDateFin = nullptr;
    TChampExportString* FHeureDebut = nullptr;
    TChampExportString* FHeureFin = nullptr;
    TChampExportString* FDateEtHeure = nullptr;
    TChampExportDureeOV* FCumulTous = nullptr;
    TChampExportDureeOV* FCumulOblig = nullptr;
    TChampExportString* FCourrier = nullptr;
    TChampExportString* FSms = nullptr;
    TChampExportBoolean* FJustifie = nullptr;
};

} // namespace orv
