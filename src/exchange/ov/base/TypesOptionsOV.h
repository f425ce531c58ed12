#pragma once
// The options a kind of data offers in the export and import dialogs, and the creation mode of
// an import. The dialogs show the control of an option only for a kind whose set holds its flag
// (the kinds' sets are given with the table of kinds); each flag governs these fields of the
// option objects (OptionsFormatExportOV.h, OptionsFormatImportOV.h):
//
//   toeAvecListe                 SeparateurListe (the list separator panel)
//   toeFamilles                  OptionListe, the layout of list and family values
//   toeDureeEnDecimal            DureeEnDecimal
//   toeDeployerRessource         DeployerLesRessources
//   toeNomCompletTDOptions       AvecNomCompletTDOptions
//   toeUniquementPromotion       AvecUniquementPromotion
//   toeDetailParSeance           AvecDetailParSeance
//   toeChampsCapValey            AvecExportCapValley
//   toePersonnaliserEnseignant   ProfPersoAvecCivilite, ProfPersoAvecNom, ProfPersoAvecPrenom
//   toeDomaine                   Domaine, JourDebut, JourFin (never in the automatic mode)
//   toeAvecNomGroupeSalle        AvecNomGroupeSalle
//   toiModeCreation              ModeCreationImport
//   toiAvecListe                 OptionListe, SeparateurListe
//   toiDureeEnDecimal            DureeEnDecimal
//   toiAffectationEtudiant       DetruireAffectationEtudiant
//
//   const TSetOptionsExport options{TypeOptionsExport::toeAvecListe, TypeOptionsExport::toeDomaine};
//   if (options.Contient(TypeOptionsExport::toeDomaine)) ...

#include "domain/enums/EnsembleEnum.h"

#include <cstdint>

namespace orv {

enum class TypeOptionsExport : uint8_t {
    toeAvecListe,
    toeFamilles,
    toeDureeEnDecimal,
    toeDeployerRessource,
    toeNomCompletTDOptions,
    toeUniquementPromotion,
    toeDetailParSeance,
    toeChampsCapValey,
    toePersonnaliserEnseignant,
    toeDomaine,
    toeAvecNomGroupeSalle,
};
using TSetOptionsExport = TEnsembleEnum<TypeOptionsExport, 2>;

enum class TypeOptionsImport : uint8_t { toiModeCreation, toiAvecListe, toiDureeEnDecimal, toiAffectationEtudiant };
using TSetOptionsImport = TEnsembleEnum<TypeOptionsImport, 1>;

// How an import that creates links treats those the base holds: it adds to them, replaces those
// of the articles its lines name, or replaces them all. Stored as its ordinal.
enum class TypeModeCreationImport : uint8_t { mciAjout, mciRemplacementPartiel, mciRemplacementTotal };

} // namespace orv
