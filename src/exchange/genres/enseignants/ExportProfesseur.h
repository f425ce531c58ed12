#pragma once
// TExportProfesseur: the teachers of the base, one line each, or one line per family when the
// families go one per line ("NUMERO" then 4.001, 4.002...). The dialog exports the teachers its
// world hands in (those the teachers list shows and the user extracted), in display order; a
// scheduled run every named teacher, by name.
//
//   Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
//   exp->SetXiBase(&base);
//   exp->SetProfesseursExtraits(professeursDeLaListe);
//   exp->SetFormateurOccupation(formateur);     // the program's occupation texts
//   exp->SetQuotitesActualisees(calcul);        // when the user shows actualised values
//   exp->SetFiguresCFA(figures);                // the follow-up's computed figures
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// "PROVINCE" exists only in the Italian version, read when the kind is made; the
// apprenticeship-centre figures (from "T1" on) only when the base handed in has that option on,
// declared when it is handed in.

#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampsExportOccupationOV.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TChampExportDate;
class TChampExportDouble;
class TChampExportDureeOV;
class TChampExportFamillesOV;
class TChampExportInteger;
class TChampExportMatiereProfOV;
class TChampExportPortableOV;
class TChampExportProvinceOV;
class TChampExportString;
struct TFiguresControleCFA;

// The apprenticeship-centre follow-up's figures of a teacher; false when it has none.
using TypeFiguresCFA = std::function<bool(uint32_t AProfesseur, TFiguresControleCFA& AFigures)>;

class TExportProfesseur : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportProfesseur, TExportOV)
    TExportProfesseur();
    ~TExportProfesseur() override;

    // The teachers of the user's list (the dialog's export), in their order; unused unattended.
    void SetProfesseursExtraits(std::vector<uint32_t> AProfesseurs) { FProfesseursExtraits = std::move(AProfesseurs); }
    // The occupation texts; none: the occupation columns stay empty.
    void SetFormateurOccupation(const TFormateurOccupationOV& AFormateur);
    // The user's display weeks, for the period's occupation.
    void SetSemainesAffichage(const TypeDomaine& ASemaines);
    // Given when the quotas are written actualised; none: the stored quotas.
    void SetQuotitesActualisees(TypeQuotitesActualisees ACalcul) { FActualisation = std::move(ACalcul); }
    // The follow-up's computed figures (annual, realised, remaining and period hours); none:
    // those columns are written as zero durations.
    void SetFiguresCFA(TypeFiguresCFA AFigures) { FFiguresCFA = std::move(AFigures); }
    // The user's kind of remaining volume, for the remaining hours.
    void SetGenreVolumeRestant(TypeGenreAffichageVolumeRestant AGenre) { FGenreVolumeRestant = AGenre; }
    // The user's occupation display kind (0 volume, 1 rate, 2 course duration), for the columns.
    void SetGenreAffichageOccupation(int32_t AGenre) { FGenreAffichageOccupation = AGenre; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the teachers list ("ColProfNom"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;
    // The apprenticeship-centre figures, after the other fields, when the base has the option on.
    void DeclarerChampsDeBase() override;

private:
    void RemplirNumero();
    void RemplirProfesseur(uint32_t AProfesseur);
    void RemplirFiguresCFA(uint32_t AProfesseur);

    std::vector<uint32_t> FProfesseursExtraits;
    std::vector<uint32_t> FListeProfs;
    TypeQuotitesActualisees FActualisation;
    TypeFiguresCFA FFiguresCFA;
    TypeGenreAffichageVolumeRestant FGenreVolumeRestant = TypeGenreAffichageVolumeRestant::VolumeRestantProgramme;
    TypeDomaine FSemainesAffichage;
    int32_t FGenreAffichageOccupation = 0;
    TOptionsFormatExportOV FOptionsParDefaut;
    const TOptionsFormatExportOV* FOptions = nullptr;
    int32_t FCptSsLigne = 1;
    bool FFamillesParLigne = false;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FUID = nullptr;
    TChampExportString* FCAS = nullptr;
    TChampExportString* FCode = nullptr;
    TChampExportString* FCivilite = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FNomJF = nullptr;
    TChampExportString* FPrenom = nullptr;
    TChampExportString* FEmail = nullptr;
    TChampExportDate* FDateNaissance = nullptr;
    std::array<TChampExportString*, 4> FAdresses{};
    TChampExportString* FCodePostal = nullptr;
    TChampExportString* FVille = nullptr;
    TChampExportProvinceOV* FProvince = nullptr;
    TChampExportString* FPays = nullptr;
    TChampExportString* FFixe = nullptr;
    TChampExportPortableOV* FPortable = nullptr;
    TChampExportPortableOV* FPortableIndicatif = nullptr;
    TChampExportString* FIdConnexion = nullptr;
    TChampExportFamillesOV* FFamille = nullptr;
    TChampExportDureeOV* FApport = nullptr;
    TChampExportDureeOV* FMHJ = nullptr;
    TChampExportDureeOV* FMHH = nullptr;
    TChampExportMatiereProfOV* FMatiereNom = nullptr;
    TChampExportMatiereProfOV* FMatiereCode = nullptr;
    TChampExportMatiereProfOV* FMatiereID = nullptr;
    TChampExportDureeOV* FTotal = nullptr;
    TChampExportDureeOV* FPonderation = nullptr;
    TChampExportDureeOV* FEcart = nullptr;
    std::array<TChampExportOccAnnuelleOV*, 3> FOccAnnuelle{};
    std::array<TChampExportOccPeriodeOV*, 3> FOccPeriode{};
    // The apprenticeship-centre figures; null when the option is off.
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
    // The computed figures, in minutes.
    TChampExportDureeOV* FT2Realise = nullptr;
    TChampExportDureeOV* FT3Realise = nullptr;
    TChampExportDureeOV* FT1Annuel = nullptr;
    TChampExportDureeOV* FT2Annuel = nullptr;
    TChampExportDureeOV* FT3AnnuelHS = nullptr;
    TChampExportDureeOV* FA1Annuel = nullptr;
    TChampExportDureeOV* FT1Disponible = nullptr;
    TChampExportDureeOV* FT3Disponible = nullptr;
    TChampExportDureeOV* FHSS = nullptr;
    TChampExportDureeOV* FHSA = nullptr;
    TChampExportDureeOV* FA2 = nullptr;
    TChampExportDureeOV* FHC = nullptr;
    TChampExportDureeOV* FT1Realise = nullptr;
    TChampExportDureeOV* FA1Realise = nullptr;
    TChampExportDureeOV* FTotalRealise = nullptr;
    TChampExportDureeOV* FA2Realise = nullptr;
    TChampExportDureeOV* FTempsDisponible = nullptr;
    std::array<TChampExportDureeOV*, 5> FRestes{};
    std::array<TChampExportDureeOV*, 4> FPeriode{};
};

// The apprenticeship-centre option of the base is on (none: off).
bool AvecOptionCFA(const TBaseXiOV* ABase);

} // namespace orv
