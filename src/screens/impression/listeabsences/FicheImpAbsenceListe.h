#pragma once
// TFicheImpAbsenceListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the students' absences the absence list shows,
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

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionListeImprimable.h"

#include <cstdint>

namespace orv {

class IMondeImpressionAbsences;
class ITableImpressionAbsences;
class TGestionnaireColonnesAbsence;
class TImprimableAbsenceEleve;

inline constexpr char NomClasseFicheImpAbsenceListe[] = "TFicheImpAbsenceListe";

class TFicheImpAbsenceListe : public TFicheImpressionListeImprimable<TImprimableAbsenceEleve, TGestionnaireColonnesAbsence>
{
public:
    // The world outlives the dialog. The absences are counted here, on a table sorted by student.
    explicit TFicheImpAbsenceListe(IMondeImpressionAbsences& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpAbsenceListe() override;

    ITableImpressionAbsences* TableAffichage() const { return FTableAffichage.get(); }

protected:
    TImprimableAbsenceEleve& FaireImprimable(TRapportListeOV& ARapport) override;
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    // The table again on the print's first sort, then its rows of the data choice.
    bool PreparerLignes() override;

private:
    // The table again, sorted by that column, computing the visible printed columns only.
    void ConstruireTable(int32_t AColonneTri);

    IMondeImpressionAbsences& FMonde;
    Possede<ITableImpressionAbsences> FTableAffichage;
};

} // namespace orv
