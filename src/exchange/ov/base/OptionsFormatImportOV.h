#pragma once
// TOptionsFormatImportOV: the options of the timetable that travel with every import format,
// beside the engine's: the creation mode of the imports that create links (the links between
// TDs and options), and whether the students import removes a student's assignments before it
// sets the imported ones. Which of them a kind offers is its TSetOptionsImport
// (TypesOptionsOV.h).
//
//   TOptionsFormatImportOV options;            // single values, ",", links added
//   options.LireOptions(arbre);

#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/base/TypesOptionsOV.h"

namespace orv {

class TOptionsFormatImportOV : public TOptionsFormatImportExport
{
public:
    ORV_META_CLASSE_DECLAREE(TOptionsFormatImportOV, TOptionsFormatImportExport)
    // Texts, single values separated by ",", links added, assignments kept.
    TOptionsFormatImportOV();
    ~TOptionsFormatImportOV() override;

    TypeModeCreationImport ModeCreationImport() const { return FModeCreationImport; }
    void SetModeCreationImport(TypeModeCreationImport AValeur) { FModeCreationImport = AValeur; }
    bool DetruireAffectationEtudiant() const { return FDetruireAffectationEtudiant; }
    void SetDetruireAffectationEtudiant(bool AValeur) { FDetruireAffectationEtudiant = AValeur; }

    // The keys of the import options: those of the engine's options the export has too
    // ("FORMATCIBLE", "DUREEENDECIMAL", "MODEDEPLOIEMENTLISTE", "SEPARATEURLISTE",
    // "FERMERAPRESACTION"), then "MODECREATIONIMPORT" and "DETRUIREAFFECTATIONETUDIANT". A key
    // absent, or an enumeration stored out of its range, gives the default of the key.
    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;

private:
    TypeModeCreationImport FModeCreationImport = TypeModeCreationImport::mciAjout;
    bool FDetruireAffectationEtudiant = false;
};

} // namespace orv
