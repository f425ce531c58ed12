#pragma once
// TFicheImpEleveListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the students list (the students tab's list and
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
//
// The teaching-team print:
// `TFicheImpEquipePedagogique` prints the teaching team of promotions (CLASSES.INTERVENANT) or of
// rooms (SALLES.INTERVENANT), the list kind current at its opening choosing its caption, texts and
// defaults. It stands on `TFicheImpressionSansColonnes` with an older-style report: one fixed line
// a page over the whole year ("Année complète"), five over the user's weeks, where
// `TRegletteEquipe` draws the 52 numbered weeks (the period's in red) and the months. A run
// prepares the report's test canvas, on which a `TFormateurColonne` cuts the names heading into
// lines of the page (bold) and measures the three columns once (1.2 times the widest text, shrunk
// together to the band; the duration column only with the right to see teachers' hours, else the
// teacher's line covers the subject column). `RemplirTableImpressionEquipe` lays the rows out in
// pages of the measured height (`TPaginationLignesVides`): a resource whose team shows no line adds
// nothing, a list shorter than a page is not cut, a page starting inside a list repeats its title
// line (and its names marked "(suite)" with one list per resource), one list for all is padded with
// undrawn lines up to its number of resources; page n's resource names its document. The world
// (`IMondeImpressionEquipePedagogique`) hands the resources of the data choice with their relation
// rows and heading names, what the teaching-team display shows (whole year, deployment level) and
// the team's shown lines already named; the program answers it
// (`TMondeImpressionEquipePedagogiqueProgramme`) with `TEquipePedagogique` over
// `TSourceEquipeBase`, the TD and options counted with their class when promotions are shown
// without them, and its registrar `TImpressionEquipePedagogique` enters the dialog in the print
// dialogs' registry.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionEleve.h"

namespace orv {

class IMondeImpressionEleves;
class TGestionnaireColonnesEleveListe;
class TImprimableEleveListe;

inline constexpr char NomClasseFicheImpEleveListe[] = "TFicheImpEleveListe";

class TFicheImpEleveListe : public TFicheImpressionOldListe<TImprimableEleveListe, TTableImpressionEleve,
                                                            TGestionnaireColonnesEleveListe>
{
public:
    // The world outlives the dialog. The students are counted here.
    explicit TFicheImpEleveListe(IMondeImpressionEleves& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEleveListe() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionEleve& ATable) override;
    // The visibility column's title is an eye.
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const override;

private:
    IMondeImpressionEleves& FMonde;
};

} // namespace orv
