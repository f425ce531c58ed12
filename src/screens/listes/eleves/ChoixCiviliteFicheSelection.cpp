/*
 * Runs a single-choice dialog over the civility table and turns the chosen line into a civility
 * number. The dialog belongs to the caller, so it is hidden and reset before its list is filled.
 * ACivilite is written on success alone.
 */
#include "screens/listes/eleves/ChoixCiviliteFicheSelection.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "data/selection/ListeSelection.h"
#include "domain/referentiel/Civilite.h"
#include "screens/selection/FicheSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/edition/LignesSelectionListes.h"
#include "timetable/base/BaseXiOV.h"

#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KLargeurColonneCivilite = 140;

} // namespace

bool ChoisirCiviliteDansFicheSelection(TBaseXiOV& ABase, TFicheSelection& AFiche, QWidget* AListe, uint32_t& ACivilite)
{
    TXiCivilite* civilites = ABase.XiCivilite();
    if (!civilites)
        return false;
    TFicheSelection& f = AFiche;
    f.Fenetre()->hide();
    f.ReInitialiserSelection(TypeGenreSelection::SelectionSimple, false, false, false, 0, false, false);
    f.SetCaption(Txt_(u"SupConstCivilités2"));
    f.BoutonAnnuler()->setText(Txt_(u"SupConstFermer"));
    IListeSelection& l = *f.ListeSelection();
    l.SetNombreColonnes(1);
    l.SetLargeurColonne(0, KLargeurColonneCivilite);
    l.SetAvecModification(true);
    // The lambda captures the address of the base, not a copy, so the base must outlive each call
    // the list makes to it.
    l.SetSurTexteCellule([base = &ABase](int32_t, int32_t ALigne) { return TexteLigneCivilite(*base, ALigne); });
    const QRect rect = AListe ? QRect(AListe->mapToGlobal(QPoint(0, 0)), AListe->size()) : QRect();
    if (f.Afficher(rect, int32_t(civilites->NombreArticles()), false, false, true, {}, {}) != mrOk)
        return false;
    const QList<int32_t> lignes = l.LignesSelectionnees();
    if (lignes.isEmpty())
        return false;
    const uint32_t civilite = CiviliteDeLigne(ABase, *std::min_element(lignes.begin(), lignes.end()));
    // A zero number counts as no choice, and the caller's value is kept.
    if (civilite == 0)
        return false;
    ACivilite = civilite;
    return true;
}

} // namespace orv
