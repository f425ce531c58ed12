#pragma once
// TFicheImpSalleListe: the dialog that prints the rooms list. Its list print panel counts what
// the selection, the extraction and all would print,
// lets the user pick the columns the base's configuration allows, their order and widths and
// the target; the print order is that of the room list (its sort column), the panel's one
// sort level choosing nothing. Preview or print gathers the rows into a row table from a
// room display table and prints them band by band (TImprimableSalleListe, an
// older-style report). With no room at all it says so instead of showing
// (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpSalleListe fiche(monde, fenetre);
//   fiche.Init({"SALLES", "LISTE"}, reglages, nullptr, QStringLiteral("ImpSalleListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/TableImpressionSalle.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>

class QHideEvent;
class QRect;
class QShowEvent;

namespace orv {

class IMondeImpressionSalles;
class TGestionnaireColonnesSalleListe;
class TImprimableSalleListe;
class TOzMStringList;
class TRapportOldListeOV;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpSalleListe[] = "TFicheImpSalleListe";

class TFicheImpSalleListe : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The rooms are counted here.
    explicit TFicheImpSalleListe(IMondeImpressionSalles& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpSalleListe() override;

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
    const TTableImpressionSalle* Table() const { return FTable.get(); }
    TRapportOldListeOV* RapportListe() const { return FRapportListe.get(); }
    TImprimableSalleListe* Imprimable() const { return FImprimable; }
    TGestionnaireColonnesSalleListe* Gestionnaire() const { return FGestionnaire.get(); }
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void EcrireReglages();
    void DefinirTitresColonnes();
    void DessinerTitreColonneSalle(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;

    IMondeImpressionSalles& FMonde;
    TypeDroitsFonctionnels FDroits;
    Possede<TRapportOldListeOV> FRapportListe;
    TImprimableSalleListe* FImprimable = nullptr;
    TypeDecompteDonneesImp FDecompte;
    IPtr<TGestionnaireColonnesSalleListe> FGestionnaire;
    bool FPrepare = false;
    Possede<TTableImpressionSalle> FTable;
};

} // namespace orv
