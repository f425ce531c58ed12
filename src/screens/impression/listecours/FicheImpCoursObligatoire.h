#pragma once
// TFicheImpCoursObligatoire: the dialog that prints, from the call management, the courses with
// a compulsory call. Its list print panel counts what the selection, the extraction and all
// would print, and lets the user pick the columns the list offers, two sort levels and the
// target; it has no option of its own. Preview or print gathers the courses of the data choice
// (every state, a child's parent before it) into one line a course or family heading and
// prints them (TImprimableCoursObligatoire).
//
//   TFicheImpCoursObligatoire fiche(monde, fenetre);
//   fiche.Init({"GESTIONAPPELS", "GESTIONAPPELS"}, reglages, nullptr, QStringLiteral("ImpAbsCoursObligatoire"));
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listecours/LignesImpressionCours.h"
#include "users/base/DroitsFonctionnels.h"

#include <cstdint>
#include <functional>
#include <vector>

class QHideEvent;
class QShowEvent;

namespace orv {

class IMondeImpressionCours;
class TGestionnaireColonnesCoursObligatoire;
class TImprimableCoursObligatoire;
class TRapportOldListeOV;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpCoursObligatoire[] = "TFicheImpCoursObligatoire";

class TFicheImpCoursObligatoire : public TSXSkinFormImpression
{
public:
    explicit TFicheImpCoursObligatoire(IMondeImpressionCours& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursObligatoire() override;

    void Preparer();
    // 1 the preview, 2 the print; the dialog closes after an output that went through.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinListeParametrable* SXSkinListeParametrable = nullptr;

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    // The rows of the last run (none outside a run).
    const TTableImpressionCours* Table() const { return FTable.get(); }
    TRapportOldListeOV* RapportListe() const { return FRapportListe.get(); }
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void EcrireReglages();
    std::vector<uint32_t> CoursDesDonnees();

    IMondeImpressionCours& FMonde;
    TypeDroitsFonctionnels FDroits;
    TypeDecompteDonneesImp FDecompte;
    Possede<TRapportOldListeOV> FRapportListe;
    TImprimableCoursObligatoire* FImprimable = nullptr;
    IPtr<TGestionnaireColonnesCoursObligatoire> FGestionnaire;
    bool FPrepare = false;
    Possede<TTableImpressionCours> FTable;
};

} // namespace orv
