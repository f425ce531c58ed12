#pragma once
// TFicheImpEtatsParticuliers: the row-table report dialog that prints notices about the courses
// the user chose: a teacher's absence, make-up lessons, room bookings, timetable changes or other
// events, one course per page or as a list, with the course memo, its type and a free comment
// when asked. For a teacher's absence it lists the courses' teachers who teach during the print
// period, each ticked to be printed with a week editor where the user marks the weeks of
// absence. Each kind keeps its own layout, informations and comment (ReglagesEtatsParticuliers.h);
// the courses are those chosen when the dialog opens (CoursEtatsParticuliers), their lines
// gathered for each print (LignesEtatsParticuliers.h).
//
//   TFicheImpEtatsParticuliers fiche(monde, fenetre);
//   fiche.Init({"SPECIAL", "ETATSPARTICULIERS"}, reglages, nullptr, QStringLiteral("ImpEtatsParticuliers"));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "printing/rapports/FicheImpRapport.h"
#include "printing/rapports/ImprimableEtatsParticuliers.h"
#include "printing/rapports/LignesEtatsParticuliers.h"
#include "printing/rapports/ReglagesEtatsParticuliers.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionEtatsParticuliers;
class TFrameImpDomaine;
class TListeProfAbsent;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinMemo;
class TSXSkinRadioButton;

inline constexpr char NomClasseFicheImpEtatsParticuliers[] = "TFicheImpEtatsParticuliers";

class TFicheImpEtatsParticuliers
    : public TFicheImpRapportLignes<TImprimableEtatsParticuliers, TTableEtatsParticuliers>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEtatsParticuliers(IMondeImpressionEtatsParticuliers& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEtatsParticuliers() override;

    // Another kind of notice: the settings of the kind shown kept, the report made again, the
    // settings of the new kind shown.
    void ChoisirEtat(TypeEtatAImprimer AEtat);
    const TReglagesEtatsParticuliers& Reglages() const { return FReglages; }
    // The courses considered, fixed when the dialog was made.
    const std::vector<uint32_t>& Cours() const { return FCours; }
    const TypeDomaine& Periode() const { return FPeriode; }
    // The print period changed (the period frame's handler).
    void DefinirPeriode(const TypeDomaine& APeriode);

    TSXSkinGroupBox* GBChoixImpression = nullptr;
    std::array<TSXSkinRadioButton*, NombreEtatsAImprimer> RBEtats{};
    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXSkinCheckBox* CBUnCoursParPage = nullptr;
    TSXSkinGroupBox* GroupBoxInfosOptionnelles = nullptr;
    TSXSkinCheckBox* CBMemo = nullptr;
    TSXSkinCheckBox* CBType = nullptr;
    TSXSkinCheckBox* CBCommentaire = nullptr;
    TSXSkinMemo* MemoCommentaire = nullptr;
    TSXSkinGroupBox* GroupBoxDefinitionAbsence = nullptr;
    TListeProfAbsent* ListeProf = nullptr;
    TSXSkinGroupBox* GroupBoxParSemaine = nullptr;
    TFrameImpDomaine* FrameDomaine = nullptr;

protected:
    void RemplirLignes(TTableEtatsParticuliers& ATable) override;
    QString TitrePage() const override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;
    bool AvecDecompte() const override { return false; }
    void ApresPreparation() override;

private:
    void ActualiserControles();
    void MemoModifie();

    IMondeImpressionEtatsParticuliers& FMonde;
    TReglagesEtatsParticuliers FReglages;
    TypeDomaine FPeriode;
    std::vector<uint32_t> FCours;
};

} // namespace orv
