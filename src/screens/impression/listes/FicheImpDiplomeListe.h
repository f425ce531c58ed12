#pragma once
// TFicheImpDiplomeListe: the dialog that prints the promotions list. Its list print panel
// counts what the selection, the extraction and all would print (promotions, TD and options),
// lets the user pick the columns the base's configuration allows, their order and widths and
// the target; the print order is that of the promotion list (its sort column), the panel's one
// sort level choosing nothing. Preview or print gathers the rows into a row table from a
// promotion display table and prints them band by band (TImprimablePromotionListe, an
// older-style report). With no promotion at all it says so instead of showing
// (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpDiplomeListe fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "LISTE"}, reglages, nullptr, QStringLiteral("ImpDiplomeListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/TableImpressionPromotion.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>

class QHideEvent;
class QRect;
class QShowEvent;

namespace orv {

class IMondeImpressionPromotions;
class TGestionnaireColonnesDiplomeListe;
class TImprimablePromotionListe;
class TOzMStringList;
class TRapportOldListeOV;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpDiplomeListe[] = "TFicheImpDiplomeListe";

class TFicheImpDiplomeListe : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The promotions and their parts are counted here.
    explicit TFicheImpDiplomeListe(IMondeImpressionPromotions& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpDiplomeListe() override;

    // The report, the settings, the counts and the column manager; done once, at the first showing.
    void Preparer();
    // The panel's buttons: 1 the preview, 2 the print; the dialog closes after an output that
    // went through.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    // "Gestion des paramètres d'impression": the settings written, the print format dialog opened
    // on the dialog's key and list kind; reloaded settings are read and the columns shown again.
    void ButtonFormatImpClick();

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinListeParametrable* SXSkinListeParametrable = nullptr;

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    // The rows of the last run (none outside a run).
    const TTableImpressionPromotion* Table() const { return FTable.get(); }
    TRapportOldListeOV* RapportListe() const { return FRapportListe.get(); }
    TImprimablePromotionListe* Imprimable() const { return FImprimable; }
    TGestionnaireColonnesDiplomeListe* Gestionnaire() const { return FGestionnaire.get(); }
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void EcrireReglages();
    void DefinirTitresColonnes();
    void DessinerTitreColonnePromotion(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;

    IMondeImpressionPromotions& FMonde;
    TypeDroitsFonctionnels FDroits;
    Possede<TRapportOldListeOV> FRapportListe;
    TImprimablePromotionListe* FImprimable = nullptr;
    TypeDecompteDonneesImp FDecompte;
    IPtr<TGestionnaireColonnesDiplomeListe> FGestionnaire;
    bool FPrepare = false;
    Possede<TTableImpressionPromotion> FTable;
};

} // namespace orv
