#pragma once
// TFicheImpAbsenceListe: the dialog that prints the students' absences the absence list shows,
// one row per absence, with the group headings of a list grouped by a student family. It is a
// list print panel with its columns panel over a list report of one printable list
// (TImprimableAbsenceEleve), a column manager (TGestionnaireColonnesAbsence) and the print
// format dialog; the rows come from an absence table its world builds for each print, sorted by
// the print sort column. "Sélection" prints the selected absences without headings,
// "Extraction" and "Tout" every row of the table with its headings. With no absence at all it
// says so instead of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpAbsenceListe fiche(monde, fenetre);
//   fiche.Init({"ABSENCEELEVE", "ABSENCEELEVE"}, reglages, nullptr, QStringLiteral("ImpAbsenceEleveListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>

class QHideEvent;
class QRect;
class QShowEvent;

namespace orv {

class IMondeImpressionAbsences;
class ITableImpressionAbsences;
class TGestionnaireColonnesAbsence;
class TImprimableAbsenceEleve;
class TOzMStringList;
class TRapportListeOV;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpAbsenceListe[] = "TFicheImpAbsenceListe";

class TFicheImpAbsenceListe : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The absences are counted here, on a table sorted by student.
    explicit TFicheImpAbsenceListe(IMondeImpressionAbsences& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpAbsenceListe() override;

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
    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }
    TImprimableAbsenceEleve* Imprimable() const { return FImprimable; }
    TGestionnaireColonnesAbsence* Gestionnaire() const { return FGestionnaire.get(); }
    ITableImpressionAbsences* TableAffichage() const { return FTableAffichage.get(); }
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    // The table again, sorted by that column, computing the visible printed columns only.
    void ConstruireTable(int32_t AColonneTri);
    void EcrireReglages();
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;

    IMondeImpressionAbsences& FMonde;
    TypeDroitsFonctionnels FDroits;
    Possede<TRapportListeOV> FRapportListe;
    TImprimableAbsenceEleve* FImprimable = nullptr;
    TypeDecompteDonneesImp FDecompte;
    IPtr<TGestionnaireColonnesAbsence> FGestionnaire;
    Possede<ITableImpressionAbsences> FTableAffichage;
    bool FPrepare = false;
};

} // namespace orv
