#pragma once
// TMondeImpressionAbsencesProgramme: what the absence list print dialog asks, answered in the
// program: the absence table built over the absence list's world of the open base, for the period
// the absence list shown (the primary list of the current display) covers, with the user's
// display weeks and grouping, every group unfolded and the list's selected absences selected; the
// user's column catalogue and the print catalogue's sort columns and common options; the system's
// printers and file dialogs; the report stamped with the main establishment and the base's file;
// the base's print templates. Everything is read at each call, so that one object serves the
// program's life across bases.
//
//   TMondeImpressionAbsencesProgramme monde([this] { return FEcransAbsences->Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpAbsenceListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"

#include <functional>
#include <memory>

namespace orv {

class TFormatsImpression;
class TMondeListeAbsenceEleveProgramme;
struct IAffichageInfosAbsenceEleve;
struct IDefinitionImpressionOV;

class TMondeImpressionAbsencesProgramme final : public IMondeImpressionAbsences
{
public:
    // AListe answers the absence list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionAbsencesProgramme(std::function<TMondeListeAbsenceEleveProgramme*()> AListe,
                                      IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeImpressionAbsencesProgramme() override;

    // A base is open with the absence list's world, the user's column catalogue and the print
    // catalogue: the dialog can be made.
    bool Disponible() const;
    // The absence list the current display shows; null when it shows none. Tests hand another.
    std::function<IAffichageInfosAbsenceEleve*()> EcranAbsences;

    Possede<ITableImpressionAbsences> CreerTable(TypeColonneAbsenceEleve ATri,
                                                 const std::vector<TypeColonneAbsenceEleve>& AVisibles) override;
    TCatalogueColonnes& Colonnes() override;
    TTrisImpression& Tris() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    TypeDroitsFonctionnels Droits() const override;
    IImprimanteCourante& Imprimante() override;
    IDialoguesCible& Dialogues() override;
    TOptionsImpressionCommunOV& OptionsCommunes() override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;

private:
    std::function<TMondeListeAbsenceEleveProgramme*()> FListe;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    // The base's print templates of the last print format dialog.
    std::unique_ptr<TFormatsImpression> FFormats;
};

} // namespace orv
