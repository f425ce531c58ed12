#pragma once
// TFicheListeCoursManques: the "COURSMANQUES" display of the students tab. For the period of its
// two day boxes (a working day of the first display week, one of the last) it lists every lesson
// students missed, grouped by the user's cumulation levels with subtotals; the level buttons show
// the groups down to a level, a click on a head line folds or unfolds it, the key button chooses
// the levels. The print and the export of missed courses read its period and levels through
// IFicheListeCoursManques.
//
//   TFicheListeCoursManques::Enregistrer(registre, [&]() -> TMondeCoursManques* { return monde.get(); });
//
// Threads: the user-interface thread only.
//
// Missed courses:
// `screens/coursmanques/ecran` holds the "COURSMANQUES" frame, its columns and the levels dialog;
// `CreerEcransCoursManques` (`app/mondes/coursmanques`, a family on `TEcransMonde`) registers it
// over the open base. Decisions:
//
// - **The period is filtered twice**: absences by position, lessons by week (the display weeks, gaps
//   kept) and by day (from the start day of the first week, up to the end day of the last).
//   Justified and unjustified absences count alike.
//
// - **Groups follow the display order**: a level's text is its group key (exact comparison); texts
//   that differ only in case sort together, then case-sensitively, so each group stays whole and its
//   total is the sum of its lessons. A head line carries empty keys below its level and the year's
//   first position, and sorts before its group even against a lesson at that position.
//
// - **Durations** read the grid's hour labels (end of the last place minus start of the first); a
//   grid whose labels cannot be read counts the places at its places per hour. Totals are hours and
//   minutes past 24 ("30h00").
//
// - **Type-ahead**: on the type, teacher and promotion levels the first row not before the typed
//   text in display order; on the student and subject levels (ordered by rank, not by name) the
//   first row whose name begins with it.
//
// - **Stored levels are checked**: unknown values and repeats are dropped and the list cut to four;
//   nothing left reads as student, subject, type, teacher. The dialog never empties the levels nor
//   takes a fifth.
//
// - **The per-subject shares stay in the rows**, so a change of the selected absences sums them
//   again without reading the base.
//
// - **Tests** run over `screens/appels/testing` (`BaseAppelsEssai.h`); the program test keeps the
//   reference base's absent student in his class over the year (he left it before) and gives him a
//   child course under his absence.
//
// - **The absence report** (`screens/coursmanques/releve`, "RELEVEABSENCES") shows the absence
//   list's rows and columns (`TAffichageListeAbsenceEleve`, `TInfoColonneOVListeAbsenceEleve`) over
//   the absence list's world, beside the per-subject table; selecting every absence from its menu
//   updates the per-subject detail as a row click does, and justification goes through the world's
//   `ModifierReglementTableau`, the rows then read again.

#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageFixe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/coursmanques/ecran/IFicheListeCoursManques.h"
#include "screens/periode/AbonnementPeriode.h"
#include "screens/periode/BandeauPeriode.h"

#include <functional>
#include <optional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TAffichageListeCoursManques;
class TBaseXiOV;
class TColonnes;
class TProprietes;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IParametresUtilisateurClient;

// What the missed-courses screen is handed. The last days chosen in its boxes live with the
// world, so that the next screen shows them again.
struct TMondeCoursManques
{
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    // Whether the user may see a student while his data filtering is on (empty: every one).
    std::function<bool(uint32_t)> EleveVisible;
    // The user's cumulation levels as stored, and their change.
    std::function<std::vector<uint8_t>()> Cumuls;
    std::function<void(const std::vector<uint8_t>&)> DefinirCumuls;
    // The saved column layout; null when none is kept.
    std::function<TProprietes*()> Disposition;
    // The levels chosen from those given: true when validated (empty: the settings dialog).
    std::function<bool(TColonnesCumulCoursManques&)> ChoisirCumuls;
    // The handler of the program-wide change of the display weeks (empty: none).
    std::function<void(std::function<void()>)> DefinirSurChangementPeriode;
    TDateTime DerniereDateDebut;
    TDateTime DerniereDateFin;
};

class TFicheListeCoursManques : public TImplFrameAffichageFixe,
                                public IFicheListeCoursManques,
                                public TEcranSurMonde<TFicheListeCoursManques, TMondeCoursManques>
{
public:
    static constexpr const char* NomClasse = "TFicheListeCoursManques";

    TFicheListeCoursManques(QWidget* AProprietaire, TMondeCoursManques& AMonde);
    ~TFicheListeCoursManques() override;

    // ---- IFicheListeCoursManques
    TColonnesCumulCoursManques GetColonnesCumul() override;
    TSXbsSkinComboBox* GetComboDateDebut() override { return FBandeau.Debut; }
    TSXbsSkinComboBox* GetComboDateFin() override { return FBandeau.Fin; }
    int32_t GetNiveauCumul() override;

    // ---- what the controls run (public so that the tests reach them)
    // The boxes filled again from the display weeks and the last days, then Rafraichir.
    void SurChangementDomaine();
    void Rafraichir();
    void BoutonCleClick();
    void BoutonNiveauClick();
    // A click on a list row (title rows included): folds or unfolds its group.
    void CliquerLigne(int32_t ARow);
    int32_t Parseur(const QString& AChaine) const;
    // The hint of a cell: the promotion text when the column is too narrow for it.
    QString Hint(int32_t ACol, int32_t ARow);

    TAffichageListeCoursManques& Table() const { return *FTable; }
    TSXSkinListe* Liste() const { return FListe; }
    // The kinds of the list's columns, left to right.
    std::vector<TypeColonneCoursManques> GenresColonnes() const;

protected:
    ORV_INTERFACES(TImplFrameAffichageFixe, IFicheListeCoursManques)
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool) override {}

private:
    void InitialiserCombosDates();
    void InitialiserColonnes();
    void CopierLargeurs();
    void SauverColonnes();
    void Disposer() override;

    TMondeCoursManques& FMonde;
    Possede<TAffichageListeCoursManques> FTable;
    Possede<TColonnes> FListeColonnes;
    TSXSkinPanelTitre* FPanelCoursManques = nullptr;
    TBandeauPeriode FBandeau;
    std::optional<TAbonnementPeriode> FAbonnementPeriode;
    TSXSkinListe* FListe = nullptr;
};

} // namespace orv
