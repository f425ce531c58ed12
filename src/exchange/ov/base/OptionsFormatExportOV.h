#pragma once
// TOptionsFormatExportOV: the options of the timetable that travel with every export format,
// beside the engine's (format of the values, durations in decimal hours, layout of list values,
// list separator, closing of the dialog): multi-valued resources of a course one per line, full
// names of TDs and options, room groups before their rooms, only the promotions of a student,
// one line per teaching week of a course, the Cap Valley layout, the parts of the personalised
// teacher name, and the course text export's sequences. Which of them a kind offers is its
// TSetOptionsExport (TypesOptionsOV.h).
//
// The export period (JourDebut, JourFin, Domaine) is set by the export dialog from its period
// frame and is never saved: LireOptions leaves it as it was, EcrireOptions writes nothing of it.
//
//   TOptionsFormatExportOV options;            // lists in one cell, separated by ","
//   options.LireOptions(arbre);                // an absent key gives the default of its table
//   options.EcrireOptions(arbre);              // every key replaced or added, once

#include "exchange/moteur/OptionsFormatImportExport.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TOptionsFormatExportOV : public TOptionsFormatImportExport
{
public:
    ORV_META_CLASSE_DECLAREE(TOptionsFormatExportOV, TOptionsFormatImportExport)
    // Texts, lists in one cell separated by ",", only the promotions of a student, the teacher's
    // name alone, course durations kept, sequences of 60 minutes; the period empty.
    TOptionsFormatExportOV();
    ~TOptionsFormatExportOV() override;

    bool DeployerLesRessources() const { return FDeployerLesRessources; }
    void SetDeployerLesRessources(bool AValeur) { FDeployerLesRessources = AValeur; }
    // A TD or an option written "<promotion><partition>name".
    bool AvecNomCompletTDOptions() const { return FNomCompletTDOptions; }
    void SetAvecNomCompletTDOptions(bool AValeur) { FNomCompletTDOptions = AValeur; }
    // A room written "<room group>name".
    bool AvecNomGroupeSalle() const { return FAvecNomGroupeSalle; }
    void SetAvecNomGroupeSalle(bool AValeur) { FAvecNomGroupeSalle = AValeur; }
    // The promotions field of a student lists the promotions only, not the TDs and options.
    bool AvecUniquementPromotion() const { return FUniquementPromotion; }
    void SetAvecUniquementPromotion(bool AValeur) { FUniquementPromotion = AValeur; }
    // The course export writes one line per week a course takes place in.
    bool AvecDetailParSeance() const { return FDetailParSeance; }
    void SetAvecDetailParSeance(bool AValeur) { FDetailParSeance = AValeur; }
    bool AvecExportCapValley() const { return FExportCapValley; }
    void SetAvecExportCapValley(bool AValeur) { FExportCapValley = AValeur; }
    // The parts of the personalised teacher name.
    bool ProfPersoAvecCivilite() const { return FProfPersoAvecCivilite; }
    void SetProfPersoAvecCivilite(bool AValeur) { FProfPersoAvecCivilite = AValeur; }
    bool ProfPersoAvecNom() const { return FProfPersoAvecNom; }
    void SetProfPersoAvecNom(bool AValeur) { FProfPersoAvecNom = AValeur; }
    bool ProfPersoAvecPrenom() const { return FProfPersoAvecPrenom; }
    void SetProfPersoAvecPrenom(bool AValeur) { FProfPersoAvecPrenom = AValeur; }
    // The export period: its first and last days and its weeks (never saved).
    TDateTime JourDebut() const { return FJourDebut; }
    void SetJourDebut(TDateTime AValeur) { FJourDebut = AValeur; }
    TDateTime JourFin() const { return FJourFin; }
    void SetJourFin(TDateTime AValeur) { FJourFin = AValeur; }
    const TypeDomaine& Domaine() const { return FDomaine; }
    void SetDomaine(const TypeDomaine& AValeur) { FDomaine = AValeur; }
    // The course text export keeps each course's duration instead of cutting it into sequences
    // of DureeSequenceEnMn minutes.
    bool ConserverDuree() const { return FConserverDuree; }
    void SetConserverDuree(bool AValeur) { FConserverDuree = AValeur; }
    int32_t DureeSequenceEnMn() const { return FDureeSequenceEnMn; }
    void SetDureeSequenceEnMn(int32_t AValeur) { FDureeSequenceEnMn = AValeur; }

    // The keys of the export options, at the top of the target's settings tree. A key absent, or
    // an enumeration stored out of its range, gives the default of the key (single values for
    // "MODEDEPLOIEMENTLISTE", where a new object deploys lists); a key stored with another type
    // raises the tree's type mismatch.
    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;

private:
    bool FDeployerLesRessources = false;
    bool FNomCompletTDOptions = false;
    bool FAvecNomGroupeSalle = false;
    bool FUniquementPromotion = true;
    bool FDetailParSeance = false;
    bool FExportCapValley = false;
    bool FProfPersoAvecCivilite = false;
    bool FProfPersoAvecNom = true;
    bool FProfPersoAvecPrenom = false;
    TDateTime FJourDebut;
    TDateTime FJourFin;
    TypeDomaine FDomaine;
    bool FConserverDuree = true;
    int32_t FDureeSequenceEnMn = 60;
};

} // namespace orv
