#pragma once
// TExportBaseStatutaire: the teachers' statutory data of the apprenticeship-centre follow-up,
// one line a teacher: civility, name, first name, annual quota, T1, T2, T3, working months,
// monthly quota, overtime mode ("AvecT3Min", "CalculReel"), statute and its coefficient (x 100),
// weekly and cyclic T1 maxima; amounts in centi-hours. The dialog exports the teachers its world
// hands in (those of the user's teacher list), a scheduled run every named teacher by name.
//
//   Possede<TExportBaseStatutaire> exp = Creer<TExportBaseStatutaire>();
//   exp->SetXiBase(&base);
//   exp->SetProfesseursExtraits(professeursDeLaListe);
//   exp->SetQuotitesActualisees(calcul);      // when the user shows actualised values
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// `exchange/genres/basestatutaire` is the teachers' statutory base of an apprenticeship centre: the
// export writes the stored quotas, or those the follow-up actualises when the export dialog's world
// hands in that computation (`SetQuotitesActualisees`, from the user's setting and the annual recap
// display); the import updates teachers found by name and first name through the resource wrappers,
// never creating one, and accepts a line that changes nothing without a report.

#include "exchange/ov/base/ExportOV.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TChampExportDouble;
class TChampExportDureeOV;
class TChampExportInteger;
class TChampExportString;

// A teacher's T1, T2 and T3 as the follow-up actualises them; false: the stored ones.
using TypeQuotitesActualisees = std::function<bool(uint32_t AProfesseur, int32_t& AT1, int32_t& AT2, int32_t& AT3)>;

class TExportBaseStatutaire : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportBaseStatutaire, TExportOV)
    TExportBaseStatutaire();
    ~TExportBaseStatutaire() override;

    // The teachers of the user's list (the dialog's export), in their order; unused unattended.
    void SetProfesseursExtraits(std::vector<uint32_t> AProfesseurs) { FProfesseursExtraits = std::move(AProfesseurs); }
    // Given when the quotas are written actualised; none: the stored quotas.
    void SetQuotitesActualisees(TypeQuotitesActualisees ACalcul) { FActualisation = std::move(ACalcul); }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the teacher list ("ColProfT1"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    std::vector<uint32_t> FProfesseursExtraits;
    std::vector<uint32_t> FListeProfs;
    TypeQuotitesActualisees FActualisation;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FCivilite = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FPrenom = nullptr;
    TChampExportDureeOV* FApport = nullptr;
    TChampExportDureeOV* FT1 = nullptr;
    TChampExportDureeOV* FT2 = nullptr;
    TChampExportDureeOV* FT3 = nullptr;
    TChampExportInteger* FNbMois = nullptr;
    TChampExportDureeOV* FApportMensuel = nullptr;
    TChampExportString* FMode = nullptr;
    TChampExportString* FStatut = nullptr;
    TChampExportDouble* FCoefficient = nullptr;
    TChampExportDureeOV* FMaxHebdo = nullptr;
    TChampExportDureeOV* FMaxCycle = nullptr;
};

// The text of a teacher's civility; empty for none.
QString TexteCiviliteProfesseur(const TBaseXiOV& ABase, uint32_t ANumeroCivilite);

} // namespace orv
