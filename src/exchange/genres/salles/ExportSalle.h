#pragma once
// TExportSalle: the rooms of the base, one line each (more with their families one per line). The
// dialog exports the rooms its world hands in (those the rooms list shows and the user extracted,
// in list order); a scheduled run (SurExportAutomatique) every room, by name and code. A room is
// written without its group; a room group is a room of more than one room, written as any room.
//
//   Possede<TExportSalle> exp = Creer<TExportSalle>();
//   exp->SetXiBase(&base);
//   exp->SetSallesExtraites(sallesDeLaListe);
//   exp->SetFormateurOccupation(formateur);       // the program's occupation texts
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// "SITE" is written only when the base has its sites on.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/champs/ChampsExportOccupationOV.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampExportBoolean;
class TChampExportFamillesOV;
class TChampExportInteger;
class TChampExportLibelleSalleOV;
class TChampExportSalleOV;
class TChampExportSiteOV;
class TChampExportString;
class TOptionsFormatImportExport;

class TExportSalle : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportSalle, TExportOV)
    TExportSalle();
    ~TExportSalle() override;

    // The rooms of the user's list, in its order (the dialog's export); unused unattended.
    void SetSallesExtraites(std::vector<uint32_t> ASalles) { FSallesExtraites = std::move(ASalles); }
    // The occupation texts (none: the occupation fields stay empty) and the user's display weeks.
    void SetFormateurOccupation(TFormateurOccupationOV AFormateur, const TypeDomaine& ASemainesAffichage = {});
    // The user's kind of occupation display, which column of the list an occupation field shows.
    void SetGenreAffichageOccupation(TypeAffichageOccupation AGenre) { FGenreAffichage = AGenre; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the rooms list ("ColSalleCode"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    void Remplir(uint32_t ASalle);

    std::vector<uint32_t> FSallesExtraites;
    std::vector<uint32_t> FListeSalles;
    int32_t FCptSsLigne = 1;
    bool FSitesActifs = false;
    TypeAffichageOccupation FGenreAffichage = TypeAffichageOccupation::AOccup_Volume;
    const TOptionsFormatImportExport* FOptions = nullptr;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FIdent = nullptr;
    TChampExportSalleOV* FCode = nullptr;
    TChampExportSalleOV* FNom = nullptr;
    TChampExportLibelleSalleOV* FLibLong = nullptr;
    TChampExportFamillesOV* FFamille = nullptr;
    TChampExportInteger* FCapacite = nullptr;
    TChampExportInteger* FNombre = nullptr;
    TChampExportOccAnnuelleOV* FAnTaux = nullptr;
    TChampExportOccAnnuelleOV* FAnDuree = nullptr;
    TChampExportOccAnnuelleOV* FAnVolume = nullptr;
    TChampExportOccPeriodeOV* FPerTaux = nullptr;
    TChampExportOccPeriodeOV* FPerDuree = nullptr;
    TChampExportOccPeriodeOV* FPerVolume = nullptr;
    TChampExportString* FProprio = nullptr;
    TChampExportString* FMailResp = nullptr;
    TChampExportBoolean* FAvecResa = nullptr;
    TChampExportSiteOV* FSite = nullptr;
};

} // namespace orv
