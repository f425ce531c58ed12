/*
 * Offers the three statuses in a selection dialog and applies the one chosen to a set of courses.
 * A single table feeds the dialog's texts, drawings and line count as well as the status handed
 * back, all by line index. The change is a chain of steps that can each end it early: choice,
 * comparison with the present statuses, confirmation, one service call, alerts, sort and refresh.
 * The public function runs that chain, then loads the course sheet wherever the chain stopped. The
 * dialog reaches the change only as a callback, so neither half depends on the other.
 */
#include "screens/cours/dialogues/StatutExportLumerel.h"

#include "business/services/EnveloppesCours.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/selection/ListeSelection.h"
#include "domain/cours/Cours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "platform/rtl/RefusCumules.h"

#include <QPushButton>

#include <algorithm>
#include <array>

namespace orv {

namespace {

using TSL = TypeStatusExportationLumerel;

struct TypeLigneStatut
{
    const char* Image;
    const char16_t* Cle;
    TSL Status;
};

// The three lines of the dialog, in order: their line number less one is the status.
constexpr std::array<TypeLigneStatut, 3> KLignesStatut{{
    {"CoursExportLMCours&Service", u"SupAffStatusExportLumerelSelService", TSL::SLM_ExporterNotation},
    {"CoursExportLMCours", u"SupAffStatusExportLumerelSelOZM", TSL::SLM_ExporterOZM},
    {"CocheCroixRouge", u"SupAffStatusExportLumerelPasExporter", TSL::SLM_NonExporte},
}};
constexpr int32_t KLargeurColonneImageStatut = 25;
constexpr int32_t KLargeurColonneTexteStatut = 300;
constexpr int32_t KMargeTexteStatut = 2;
// Answers are compared with this value alone: whatever else QuestionOuiNon returns stops the
// change.
constexpr int32_t KReponseOui = 6;

// Shared by the text callback and the drawing callback of the dialog. A line outside the table,
// such as 3 or -1, gives an empty string instead of an access out of bounds.
QString TexteStatut(int32_t ALigne)
{
    return ALigne >= 0 && ALigne < int32_t(KLignesStatut.size()) ? Txt_(KLignesStatut[size_t(ALigne)].Cle) : QString();
}

} // namespace

// Sets up the caller's dialog, shows it and reads the selected line back. AStatus is written only
// just before true is returned, so a cancelled dialog or an empty selection leaves the caller's
// value as it was.
bool ChoisirStatusExportLumerel(TFicheSelection& AFiche, TypeStatusExportationLumerel& AStatus, const QRect& AListePrimaire)
{
    TFicheSelection& f = AFiche;
    f.Fenetre()->hide();
    f.ReInitialiserSelection(TypeGenreSelection::SelectionSimple, false, false, false, 0, false, false);
    f.SetCaption(Txt_(u"SupAffSelectionnerStatusExportLumerel"));
    f.BoutonAnnuler()->setText(Txt_(u"SupConstAnnuler"));
    IListeSelection& l = *f.ListeSelection();
    l.SetNombreColonnes(2);
    l.SetLargeurColonne(0, KLargeurColonneImageStatut);
    l.SetLargeurColonne(1, KLargeurColonneTexteStatut);
    l.SetAvecModification(true);
    // This callback and the drawing one below capture nothing and read only the constant table, so
    // they stay valid in a dialog that outlives this call. Column 0 has no text because it holds
    // the image.
    l.SetSurTexteCellule([](int32_t AColonne, int32_t ALigne) { return AColonne == 1 ? TexteStatut(ALigne) : QString(); });
    // Returns true when the cell was painted here, and false, with nothing drawn, for a line
    // outside the table.
    f.DefinirDessinCellules([](TCanevas& ACanevas, int32_t AColonne, int32_t ALigne, const QRect& ARect, bool) {
        if (ALigne < 0 || ALigne >= int32_t(KLignesStatut.size()))
            return false;
        // The fill must come before the image or text laid over it. When the image is null, the
        // filled cell is all that shows.
        ACanevas.RemplirRectangle(ARect);
        if (AColonne == 0) {
            const QImage& image = DonnerImageDepuisCache(QString::fromLatin1(KLignesStatut[size_t(ALigne)].Image));
            // Centred by integer division: an image 16 wide in a rectangle 25 wide starts 4 from
            // the left edge.
            if (!image.isNull())
                ACanevas.DessinerImage(ARect.left() + (ARect.width() - image.width()) / 2,
                                       ARect.top() + (ARect.height() - image.height()) / 2, image);
        } else {
            // The margin is taken on the left, top and right but not at the bottom: a rectangle of
            // 300 by 20 leaves 296 by 18 for the text.
            ACanevas.DessinerTexte(ARect.adjusted(KMargeTexteStatut, KMargeTexteStatut, -KMargeTexteStatut, 0),
                                   uint32_t(Qt::AlignLeft | Qt::AlignTop), TexteStatut(ALigne));
        }
        return true;
    });
    if (f.Afficher(AListePrimaire, int32_t(KLignesStatut.size()), false, false, false, {}, {}) != mrOk)
        return false;
    const QList<int32_t> lignes = l.LignesSelectionnees();
    if (lignes.isEmpty())
        return false;
    // The smallest index settles on one line whatever the order of the list. The empty test above
    // has to come first, since min_element would then return end(), which cannot be dereferenced.
    const int32_t ligne = *std::min_element(lignes.begin(), lignes.end());
    if (ligne < 0 || ligne >= int32_t(KLignesStatut.size()))
        return false;
    AStatus = KLignesStatut[size_t(ligne)].Status;
    return true;
}

namespace {

// Steps up to the service call and what follows it; the caller loads the sheet whatever happens.
void AppliquerStatusExportLumerel(TBaseXiOV& ABase, TContexteOperationsCours& AContexte, const TListeCours& ACours,
                                  bool AVerifierPeriode, const TChoixStatusExportLumerel& AChoisir)
{
    TBaseXiOV& base = ABase;
    TSL status = TSL::SLM_ExporterNotation;
    // An empty std::function tests false, so the && avoids calling it, which would throw. The
    // starting value of status is used only if the callback returns true without writing it.
    const bool choisi = AChoisir && AChoisir(status);
    if (!choisi)
        return;
    // The courses as they are; those that no longer exist keep nothing to change.
    bool tousAuStatut = true, tousDansPeriode = true;
    const TypeDomaine affichage = AContexte.Parametres.DomaineAffichage();
    for (const uint32_t c : ACours) {
        TypeCours cours;
        if (!base.XiCours()->TryGet(c, cours))
            continue;
        tousAuStatut = tousAuStatut && cours.StatusExportationLumerel == status;
        // Keeps the course's weeks that the display leaves out: weeks 1 to 30 against a display of
        // 1 to 26 leave 27 to 30, and the flag falls for the whole set.
        tousDansPeriode = tousDansPeriode && (cours.DomainePotentiel.Masquee() & ~affichage.Masquee()) == 0;
    }
    // Both flags start true, so an empty list, or one whose courses no longer exist, also ends
    // here without a service call. One course with another status is enough to go on with the
    // whole set.
    if (tousAuStatut)
        return;
    const bool anneeEntiere = affichage == DomainePlein;
    // Without AVerifierPeriode a narrower display always asks, while the whole year asks only when
    // confirmations are on. With it, a question remains only for a narrower display that some
    // course runs out of.
    if (!(AVerifierPeriode && (anneeEntiere || tousDansPeriode))) {
        if (!anneeEntiere) {
            // The status is the course's over all its weeks: always said when the display
            // period is narrower.
            const QString message =
                Txt_(u"SupAffStatusExportLumerelLeStatutNePeutEtre") + QLatin1Char('\n') +
                Txt_(ACours.size() == 1 ? u"SupAffStatusExportLumerelConfirmezModificationToutesPeriodesDuCours"
                                        : u"SupAffStatusExportLumerelConfirmezModificationToutesPeriodesDesCours");
            const QString titre = Txt_(u"SupAffStatusExportLumerelPeriodeActive") + QLatin1Char(' ') + affichage.EnChaine();
            if (AContexte.Dialogues.QuestionOuiNon(message, titre) != KReponseOui)
                return;
        } else if (AContexte.Parametres.ConfirmerMessages()
                   && AContexte.Dialogues.QuestionOuiNon(Txt_(u"SupAffStatusExportLumerelConfirmationModication"))
                          != KReponseOui) {
            // Reached only with confirmations on and an answer other than yes. With them off, the
            // && stops before the box and the change goes on.
            return;
        }
    }
    // The whole list goes to the service, including courses that already have the status or were
    // skipped by the loop above; the count in the alerts below is therefore out of all of them.
    const TTableauNumeros tableau(ACours.begin(), ACours.end());
    int32_t modifies = 0;
    const TStatut statut = ModifierStatusExportLumerelTableauViaService(base, tableau, status, modifies);
    const int32_t donnes = int32_t(ACours.size());
    // Why the service refused, on its own line after the text, told once.
    if (modifies <= 0) {
        AContexte.Dialogues.Information(TexteAvecRaison(Txt_(u"SupAffStatusExportLumerelAucunCoursModifie"), statut));
        // Nothing changed, so the sort and the refresh are skipped.
        return;
    }
    if (modifies < donnes)
        // The courses left unchanged out of those given.
        AContexte.Dialogues.Information(TexteAvecRaison(Txt_(u"SupAffStatusExportLumerelDesCoursPasModifies") +
                                                            QStringLiteral(" (") + QString::number(donnes - modifies) +
                                                            QLatin1Char('/') + QString::number(donnes) + QLatin1Char(')'),
                                                        statut));
    // Sorted again when the list sorts on the status; indicator 2 the first column, 4 the second.
    if (AContexte.Tri.PremiereColonneTri() == TypeColonneCours::ColCoursStatusExportLumerel)
        AContexte.Tri.TrierLesCours(2, true);
    else if (AContexte.Tri.SecondeColonneTri() == TypeColonneCours::ColCoursStatusExportLumerel)
        AContexte.Tri.TrierLesCours(4, true);
    // Reached once at least one course changed, even if others were refused. It follows the sort
    // so that the refresh comes after the new order is set.
    AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
}

} // namespace

void ModifierStatusExportLumerel(TBaseXiOV& ABase, TContexteOperationsCours& AContexte, const TListeCours& ACours,
                                 bool AVerifierPeriode, const TChoixStatusExportLumerel& AChoisir)
{
    // Keeping the steps in their own function lets each of them return early without repeating the
    // sheet loading below.
    AppliquerStatusExportLumerel(ABase, AContexte, ACours, AVerifierPeriode, AChoisir);
    // In every case the sheet shows the courses given.
    SelectionnerCoursDansFicheCours(AContexte, ACours, true, false);
    AContexte.Ecrans.AfficherFicheCours(false);
}

} // namespace orv
