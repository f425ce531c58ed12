/*
 * Paints and edits two columns with one class, telling them apart by comparing `Nom` with the two
 * column names. A grid row becomes a table line through `LigneDeRangee`, and the line's record is
 * fetched afresh from the shared table at each painting or edit, so the column keeps no row data.
 * An edit goes through the pick-list callback and is written back to the table by period number,
 * not by line.
 */
#include "screens/listes/classes/InfoColonneOVChoixCursusDePromo.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/classes/AffichageChoixCursusDePromo.h"

#include <cstdint>
#include <utility>

namespace orv {

namespace {

constexpr int32_t KNoir = 0x00000000;
constexpr int32_t KGris = 0x00808080;

} // namespace

TInfoColonneOVChoixCursusDePromo::TInfoColonneOVChoixCursusDePromo(TAffichageChoixCursusDePromo& ATableAffichage,
                                                                   bool AEditable, const QString& AHintCelluleTitre,
                                                                   int32_t ALargeur, const QString& ANom,
                                                                   TChoixCursus AChoixCursus)
    : TSXInfoColonneClientGraphique(ANom, ALargeur, AHintCelluleTitre), FTableAffichage(ATableAffichage),
      FChoixCursus(std::move(AChoixCursus))
{
    Editable = AEditable;
}

int32_t TInfoColonneOVChoixCursusDePromo::CouleurCelluleNonEditable() const
{
    // The column can be asked for its colour without a grid; the inherited colour then stands in
    // for the skin's.
    return OzmStringList ? TSXSkinListe::GetCouleurNonEditable(OzmStringList)
                         : TSXInfoColonneClientGraphique::CouleurCelluleNonEditable();
}

uint32_t TInfoColonneOVChoixCursusDePromo::LigneDeRangee(int32_t ARow) const
{
    const int32_t fixes = OzmStringList ? OzmStringList->FixedRows() : 1;
    return ARow >= fixes ? uint32_t(ARow - fixes + 1) : 0;
}

void TInfoColonneOVChoixCursusDePromo::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                       TListOzMDrawState AState)
{
    // This exit comes before `InitialiserParametresCellule`, so that call and
    // `RestituerParametresCellule` stay paired on every path.
    TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!c)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    TypeAffChoixCursusDePromo ligne;
    FTableAffichage.GetArticleDeLigne(LigneDeRangee(ARow), ligne);
    if (Nom == QLatin1String(NomColPeriode)) {
        AfficherChaine(*c, cellule, true, ligne.Periode, DT_LEFT | DT_SINGLELINE);
    } else {
        const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
        // Worked out at each painting from the table's current resources, so the colour follows a
        // change without any state here.
        const bool commun =
            TAffichageChoixCursusDePromo::CursusCommunATousLesRessources(ligne, FTableAffichage.Ressources());
        AfficherChaineEnCouleur(*c, cellule, false, commun ? KNoir : KGris, !selectionnee, ligne.Cursus,
                                DT_LEFT | DT_SINGLELINE);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVChoixCursusDePromo::DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState)
{
    TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!c)
        return;
    // Every name but the cursus one gets the period title, whereas `DessinerCellule` treats every
    // name but the period one as cursus. A third column name would need both tests changed.
    AfficherTitre(*c, ARect, Nom == QLatin1String(NomColCursus) ? Txt_(u"SupConstCursus1") : Txt_(u"SupConstPériode2"));
}

void TInfoColonneOVChoixCursusDePromo::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                 TypeToucheDeValidation& AToucheFinale,
                                                                 bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    // The pick list is a dialog of its own: the in-place editing never goes on to a next cell.
    edition.ContinuerEdition = false;
    if (Nom == QLatin1String(NomColCursus) && Editable && FChoixCursus) {
        TypeAffChoixCursusDePromo ligne;
        // Marks the record as not filled: if the value is still there after the reading, the pick
        // list does not open and nothing is changed.
        ligne.NoPeriode = UINT32_MAX;
        FTableAffichage.GetArticleDeLigne(LigneDeRangee(ARow), ligne);
        // Zero is a valid choice, so only the callback's result tells a validated choice from a
        // cancelled one.
        uint32_t cursus = 0;
        if (ligne.NoPeriode != UINT32_MAX && FChoixCursus(cursus))
            FTableAffichage.ModifierCursusDePeriodeNumero(ligne.NoPeriode, cursus);
    }
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

} // namespace orv
