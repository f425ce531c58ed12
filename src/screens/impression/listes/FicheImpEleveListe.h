#pragma once
// TFicheImpEleveListe: the dialog that prints the students list (the students tab's list and
// its parts display). Its list print panel counts what the selection, the extraction and all
// would print, lets the user pick the columns, their order and widths, two sort levels and the
// target; preview or print gathers the rows into a row table from a students display table and
// prints them band by band (TImprimableEleveListe, an older-style report). With no student at
// all it says so instead of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpEleveListe fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "LISTE"}, reglages, nullptr, QStringLiteral("ImpEleveListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/TableImpressionEleve.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>

class QHideEvent;
class QRect;
class QShowEvent;

namespace orv {

class IMondeImpressionEleves;
class TGestionnaireColonnesEleveListe;
class TImprimableEleveListe;
class TDialoguesCibleImposes;
class TOzMStringList;
class TRapportOldListeOV;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpEleveListe[] = "TFicheImpEleveListe";

class TFicheImpEleveListe : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The students are counted here.
    explicit TFicheImpEleveListe(IMondeImpressionEleves& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEleveListe() override;

    // The report, the settings, the counts and the column manager; done once, at the first showing.
    void Preparer();
    // The panel's buttons: 1 the preview, 2 the print; the dialog closes after an output that
    // went through.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    // "Gestion des paramètres d'impression": the settings written, the print format dialog opened
    // on the dialog's key and list kind; reloaded settings are read and the columns shown again.
    void ButtonFormatImpClick();
    // Every row of the data choice as it stands into that PDF file, no window shown (the
    // display tests); false when nothing was written.
    bool ImprimerVersPdf(const QString& AChemin) override;

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinListeParametrable* SXSkinListeParametrable = nullptr;

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    // The rows of the last run (none outside a run).
    const TTableImpressionEleve* Table() const { return FTable.get(); }
    TRapportOldListeOV* RapportListe() const { return FRapportListe.get(); }
    TImprimableEleveListe* Imprimable() const { return FImprimable; }
    TGestionnaireColonnesEleveListe* Gestionnaire() const { return FGestionnaire.get(); }
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void EcrireReglages();
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;

    IMondeImpressionEleves& FMonde;
    TypeDroitsFonctionnels FDroits;
    // The report's file dialogs: the world's, or the file imposed by ImprimerVersPdf. Made
    // before the report, whose targets refer to them.
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportOldListeOV> FRapportListe;
    TImprimableEleveListe* FImprimable = nullptr;
    TypeDecompteDonneesImp FDecompte;
    IPtr<TGestionnaireColonnesEleveListe> FGestionnaire;
    bool FPrepare = false;
    Possede<TTableImpressionEleve> FTable;
};

} // namespace orv
