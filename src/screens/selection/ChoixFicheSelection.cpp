/*
 * Turns the one selection dialog into several small pickers. Each re-initialises the dialog, sets
 * up its column, then shows it and waits for the modal result. The chosen lines, counted from 0,
 * are then converted into what the caller stores: a row, a number of places or subjects. Results
 * go out only after mrOk, so a cancelled dialog leaves the caller's variables untouched.
 */
#include "screens/selection/ChoixFicheSelection.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "data/selection/ListeSelection.h"
#include "data/xi/IndexXi.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/MatieresSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

// Used by the duration and maximum pickers; the text picker receives its width from its caller.
constexpr int32_t LargeurColonneChoix = 140;
constexpr int32_t LargeurColonneMatiere = 510;

// The duration is given in half-places, so callers that count whole places double them first.
QString TexteDuree(TParametresTemps* ATemps, uint32_t ADemiPlaces)
{
    TRequetesVisuParametresTemps visu(ATemps);
    QString t;
    visu.DureeEnChaine(ADemiPlaces, t, QString());
    return t.trimmed();
}

// The rectangle of a control in screen coordinates (none: an empty one, the dialog then opens
// against the main window).
QRect RectDeControle(QWidget* AControle)
{
    if (AControle == nullptr)
        return QRect();
    // The dialog is placed in screen coordinates, so the control's own origin is mapped to the
    // screen while its size is kept.
    return QRect(AControle->mapToGlobal(QPoint(0, 0)), AControle->size());
}

// The common preparation of a plain picker: one column of texts, "Fermer" to leave.
TFicheSelection& PreparerChoixSimple(TFicheSelection& AFiche, const QString& ACaption, int32_t ALargeur,
                                     std::function<QString(int32_t ALigne)> ATexte)
{
    TFicheSelection& f = AFiche;
    f.Fenetre()->hide();
    // Comes before the column and text settings, which would otherwise be applied to the state
    // left by the previous use of the dialog.
    f.ReInitialiserSelection(TypeGenreSelection::SelectionSimple, false, false, false, 0, false, false);
    f.SetCaption(ACaption);
    IListeSelection& l = *f.ListeSelection();
    l.SetNombreColonnes(1);
    l.SetLargeurColonne(0, ALargeur);
    l.SetAvecModification(true);
    // The list keeps this function after the picker has returned, so the text source is moved into
    // it; whatever that source captures must stay valid as long as the list can paint. The column
    // is ignored, there being only one.
    l.SetSurTexteCellule([t = std::move(ATexte)](int32_t, int32_t ALigne) { return t(ALigne); });
    return f;
}

// Takes the smallest line and does not rely on the order in which the list reports its selection;
// -1 when nothing is selected.
int32_t PremiereLigneChoisie(TFicheSelection& AFiche)
{
    QList<int32_t> l = AFiche.ListeSelection()->LignesSelectionnees();
    if (l.isEmpty())
        return -1;
    return *std::min_element(l.begin(), l.end());
}

} // namespace

std::optional<int32_t> ChoisirTexteDansFicheSelection(TFicheSelection& AFiche, const QString& ACaption,
                                                      const QStringList& ALignes, int32_t ALargeur, const QRect& ARect)
{
    // The texts are captured by value since the list may outlast the caller's, and a line outside
    // them is painted empty.
    TFicheSelection& f = PreparerChoixSimple(AFiche, ACaption, ALargeur, [ALignes](int32_t i) {
        return i >= 0 && i < ALignes.size() ? ALignes[i] : QString();
    });
    if (f.Afficher(ARect, int32_t(ALignes.size()), false, false, false, {}, {}) != mrOk)
        return std::nullopt;
    return PremiereLigneChoisie(f);
}

bool ChoisirDureeDansFicheSelection(TFicheSelection& AFiche, QWidget* AControle, uint32_t& ADuree, TParametresTemps& ATemps)
{
    TParametresTemps* temps = &ATemps;
    TFicheSelection& f = PreparerChoixSimple(AFiche, Txt_(u"SupConstDurée2"), LargeurColonneChoix, [temps](int32_t i) {
        return TexteDuree(temps, uint32_t(2 * (i + 1)));
    });
    if (f.Afficher(RectDeControle(AControle), int32_t(temps->PlacesParJour()), false, false, false, {}, {}) != mrOk)
        return false;
    const int32_t ligne = PremiereLigneChoisie(f);
    if (ligne < 0)
        return false;
    ADuree = uint32_t(ligne + 1);
    return true;
}

bool ChoisirMaxHeuresDansFicheSelection(TFicheSelection& AFiche, bool AJournalier, const QRect& ARect,
                                        const std::function<void(int32_t AValeur)>& AModifier, TParametresTemps& ATemps)
{
    TParametresTemps* temps = &ATemps;
    TypeParametresMaxHeures p;
    p.PlacesParJour = int32_t(temps->PlacesParJour());
    p.PlacesParSemaine = int32_t(temps->PlacesParSemaine());
    // At least one place an hour, so that a grid reporting 0 does not bring a zero into the
    // calculations made from p.
    p.PlacesParHeure = std::max(int32_t(temps->PlacesParHeure()), 1);
    const QString caption = QStringLiteral(" ") + Txt_(u"SupConstMh.2") + QStringLiteral(" ")
                          + Txt_(AJournalier ? u"EcrMatiereJournalier" : u"EcrMatiereHebdo");
    // The limits are copied into the function but the grid is captured by address, so the grid has
    // to outlive the list's use of this function.
    TFicheSelection& f = PreparerChoixSimple(AFiche, caption, LargeurColonneChoix, [temps, p, AJournalier](int32_t i) {
        return TexteDuree(temps, uint32_t(DureeAfficheeMaxHeures(AJournalier, i, p)));
    });
    f.BoutonAnnuler()->setText(Txt_(u"SupConstFermer"));
    if (f.Afficher(ARect, NombreLignesMaxHeures(AJournalier, p), false, false, false, {}, {}) != mrOk)
        return false;
    const int32_t ligne = PremiereLigneChoisie(f);
    if (ligne < 0)
        return false;
    if (AModifier)
        AModifier(ValeurMaxHeuresDeLigne(AJournalier, ligne + 1, p));
    return true;
}

int32_t ChoisirMatieresDansFicheSelection(TFicheSelection& AFiche, bool AMultiple, std::vector<uint32_t>* AChoix,
                                          const QRect& ARect, uint32_t* ASeule,
                                          const std::function<uint32_t(uint32_t AMatiere)>& ARangDansIndex)
{
    TFicheSelection& f = AFiche;
    f.Fenetre()->hide();
    f.ReInitialiserSelection(TypeGenreSelection::SelectionMatieres, false, false, false, 0, true, false);
    f.SetCaption(Txt_(u"SupConstMatières2"));
    f.BoutonAnnuler()->setText(Txt_(u"SupConstFermer"));
    f.ListeSelection()->SetLargeurColonne(0, LargeurColonneMatiere);
    f.DefinirMultiSelection(AMultiple);
    // Opening the first rubric precedes the call to Afficher because it changes the number of
    // lines, which is read there.
    f.OuvrePremierCumul();
    const int32_t resultat = f.Afficher(ARect, f.NombreLignesAffichees(), false, false, false, {}, {});
    if (resultat != mrOk)
        return resultat;
    QList<int32_t> lignes = f.ListeSelection()->LignesSelectionnees();
    // Ascending order makes front() the topmost line for the single choice.
    std::sort(lignes.begin(), lignes.end());
    if (AMultiple && AChoix != nullptr) {
        std::function<uint32_t(uint32_t)> rang = ARangDansIndex;
        // Without an index each subject is its own rank, so AChoix receives subject numbers.
        if (!rang)
            rang = [](uint32_t AMatiere) { return AMatiere; };
        std::vector<uint32_t> choisies;
        // The table counts its lines from 1, the list from 0.
        for (int32_t l : lignes)
            choisies.push_back(uint32_t(l + 1));
        // The choice is added to what AChoix already holds, without duplicates: {2} with ranks 1
        // and 2 chosen becomes {1, 2}. A caller wanting only the new choice passes an empty
        // vector. The sort that follows restores the ascending order the appending may break.
        for (uint32_t r : RangsMatieresChoisies(f.Etat().Table(), choisies, rang))
            if (std::find(AChoix->begin(), AChoix->end(), r) == AChoix->end())
                AChoix->push_back(r);
        std::sort(AChoix->begin(), AChoix->end());
    }
    else if (!AMultiple && ASeule != nullptr && !lignes.isEmpty())
        *ASeule = f.Etat().Table().LigneDeRang(uint32_t(lignes.front() + 1)).NumeroPointeur;
    return mrOk;
}

} // namespace orv
