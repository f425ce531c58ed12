/*
 * Lets the user pick a weighting, type, site or grouping for a course in the selection dialog. A
 * catalogue separates the pickers from the base: one function lists the numbers on offer, the
 * other gives the text of a number. Except for types, a picker reads the numbers once, before
 * showing the dialog, and uses that same copy to paint the lines and to turn the chosen line back
 * into a number. Types instead go through the lines the dialog builds in its own state.
 */
#include "screens/selection/ChoixProprietesCours.h"

#include "business/sites/Sites.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/selection/ListeSelection.h"
#include "data/xi/IndexXi.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "presentation/ponderations/Ponderations.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t LargeurColonneProprieteCours = 140;

// The dialog emptied for a list of texts in one column, "Fermer" to leave. The list keeps ATexte
// and may paint with it after the picker returned: it holds copies, never references.
TFicheSelection& PreparerChoixProprieteCours(TFicheSelection& AFiche, TypeGenreSelection AGenre, uint32_t ALignesFixes,
                                            const QString& ACaption, std::function<QString(int32_t ALigne)> ATexte)
{
    // The dialog is hidden and re-initialised before anything is set, so caption, column and texts
    // apply to the new list and not to the previous one.
    TFicheSelection& f = AFiche;
    f.Fenetre()->hide();
    f.ReInitialiserSelection(AGenre, false, false, false, ALignesFixes, false, false);
    f.SetCaption(ACaption);
    f.BoutonAnnuler()->setText(Txt_(u"SupConstFermer"));
    IListeSelection& l = *f.ListeSelection();
    l.SetNombreColonnes(1);
    l.SetLargeurColonne(0, LargeurColonneProprieteCours);
    l.SetAvecModification(true);
    l.SetSurTexteCellule([t = std::move(ATexte)](int32_t, int32_t ALigne) { return t(ALigne); });
    return f;
}

// Shown beside ARect (empty: against the main window): the first chosen line, -1 when none was.
int32_t LigneChoisieProprieteCours(TFicheSelection& AFiche, int32_t ANombre, const QRect& ARect = QRect())
{
    // Cancelling and validating without a line both give -1, so the pickers treat them alike and
    // leave the caller's value unchanged.
    if (AFiche.Afficher(ARect, ANombre, false, false, false, {}, {}) != mrOk)
        return -1;
    const QList<int32_t> l = AFiche.ListeSelection()->LignesSelectionnees();
    if (l.isEmpty())
        return -1;
    return *std::min_element(l.begin(), l.end());
}


} // namespace

TCatalogueChoixCours CataloguePonderations(TBaseXiOV& ABase)
{
    // The functions keep the address of the base, and the pickers hand copies of them to the list,
    // so the base must outlive both the catalogue and the list's use of it.
    TBaseXiOV* base = &ABase;
    // Evaluated at each call: weightings added after the catalogue was made are offered too, in
    // the order of the index by value.
    return {[base] { return base->XiPonderation()->FIndexParPONParValeur->NumerosArticles(); },
            [base](uint32_t APonderation) {
                return LibellePonderation(*base, APonderation, TypeFormatPonderationStr::FPDefaut, false);
            }};
}

TCatalogueChoixCours CatalogueTypologies(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    // The list of numbers stays empty because the type picker takes its lines from the selection
    // and asks the catalogue for texts only. This catalogue therefore does not suit the other
    // pickers, which call Numeros().
    return {{}, [base](uint32_t ATypologie) {
                TypeTypologieCours t;
                // A type no longer in the table is shown as an empty text.
                return base->XiTypologieCours()->TryGet(ATypologie, t) ? t.Nom : QString();
            }};
}

TCatalogueChoixCours CatalogueSites(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    return {[base] {
                std::vector<uint32_t> sites;
                const TSites s(*base);
                // Site ranks run from 1 to the count included; with no site the loop does not run
                // and the list is empty.
                for (uint32_t rang = 1; rang <= s.SelectionSiteNbreSites(); ++rang)
                    sites.push_back(s.GetNumeroSite(rang));
                return sites;
            },
            [base](uint32_t ASite) { return TSites(*base).GetNomSite(ASite); }};
}

TCatalogueChoixCours CatalogueRegroupements(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    return {[base] { return base->XiRegroupementCours()->FIndexParNom->NumerosArticles(); },
            [base](uint32_t ARegroupement) {
                TypeRegroupementCours r;
                // The conversion gives both branches of the conditional the same type, QString.
                return base->XiRegroupementCours()->TryGet(ARegroupement, r) ? QString(r.Nom) : QString();
            }};
}

bool ChoisirPonderationDansFicheSelection(TFicheSelection& AFiche, const QString& ACaption, uint32_t& APonderation,
                                         const TCatalogueChoixCours& ACatalogue)
{
    const TCatalogueChoixCours& catalogue = ACatalogue;
    // Taken once so that a line keeps meaning the same number from painting to choice, even if the
    // base changes while the dialog is open.
    const std::vector<uint32_t> ponderations = catalogue.Numeros();
    // catalogue is a reference here, but capturing it by value copies the object it refers to; the
    // list can go on painting after the caller's catalogue is gone.
    TFicheSelection& f =
        PreparerChoixProprieteCours(AFiche, TypeGenreSelection::SelectionSimple, 0, ACaption, [catalogue, ponderations](int32_t ALigne) {
            return ALigne >= 0 && size_t(ALigne) < ponderations.size() ? catalogue.Texte(ponderations[size_t(ALigne)])
                                                                        : QString();
        });
    const int32_t ligne = LigneChoisieProprieteCours(f, int32_t(ponderations.size()));
    // Covers the cancelled dialog (-1) as well as a line past the numbers; APonderation is written
    // only after this check.
    if (ligne < 0 || size_t(ligne) >= ponderations.size())
        return false;
    APonderation = ponderations[size_t(ligne)];
    return true;
}

bool ChoisirTypologieDansFicheSelection(TFicheSelection& AFiche, uint32_t& ATypologie, const TCatalogueChoixCours& ACatalogue)
{
    const TCatalogueChoixCours& catalogue = ACatalogue;
    // The state is kept, not its table: Table() is asked again at each use, so the lines read are
    // those the selection currently holds, including those built by the preparation below.
    TEtatSelection* etat = &AFiche.Etat();
    // The course types' lines are built by the selection itself; each line points at its type.
    TFicheSelection& f = PreparerChoixProprieteCours(AFiche, TypeGenreSelection::SelectionTypesPourCours, 1,
                                                    TxtOuDefaut(u"EcrEditionTypes", QStringLiteral("Types de cours")),
                                                    [catalogue, etat](int32_t ALigne) {
                                                        const TypeSelection r =
                                                            etat->Table().LigneDeRang(uint32_t(ALigne + 1));
                                                        return r.EstInfo ? QString() : catalogue.Texte(r.NumeroPointeur);
                                                    });
    // The count comes from the dialog, as the selection may have lines of its own beside the
    // types.
    const int32_t ligne = LigneChoisieProprieteCours(f, f.NombreLignesAffichees());
    if (ligne < 0)
        return false;
    const TypeSelection r = etat->Table().LigneDeRang(uint32_t(ligne + 1));
    // An information line, or one that points at nothing, counts as no choice even though the
    // dialog was validated.
    if (r.EstInfo || r.NumeroPointeur == 0)
        return false;
    ATypologie = r.NumeroPointeur;
    return true;
}

bool ChoisirSiteDansFicheSelection(TFicheSelection& AFiche, bool AAvecAucun, uint32_t& ASite,
                                   const TCatalogueChoixCours& ACatalogue)
{
    const TCatalogueChoixCours& catalogue = ACatalogue;
    const std::vector<uint32_t> sites = catalogue.Numeros();
    // The lines before the first site's (the "none" line) stand for no site.
    const int32_t premiereSite = AAvecAucun ? 1 : 0;
    TFicheSelection& f = PreparerChoixProprieteCours(
        AFiche, TypeGenreSelection::SelectionSimple, 0, TxtOuDefaut(u"EcrEditionSites", QStringLiteral("Sites")),
        [catalogue, sites, premiereSite](int32_t ALigne) {
            if (ALigne < premiereSite)
                return TxtOuDefaut(u"SupConstAucun1", QStringLiteral("aucun"));
            const size_t i = size_t(ALigne - premiereSite);
            return i < sites.size() ? catalogue.Texte(sites[i]) : QString();
        });
    const int32_t ligne = LigneChoisieProprieteCours(f, int32_t(sites.size()) + premiereSite);
    // Must come before the test for the "none" line: -1 is also below premiereSite, and a
    // cancelled dialog would otherwise clear the site.
    if (ligne < 0)
        return false;
    if (ligne < premiereSite) {
        // Choosing "none" is a real choice: the result is true with site 0, whereas cancelling
        // returns false and leaves ASite alone.
        ASite = 0;
        return true;
    }
    if (size_t(ligne - premiereSite) >= sites.size())
        return false;
    ASite = sites[size_t(ligne - premiereSite)];
    return true;
}

bool ChoisirRegroupementCoursDansFicheSelection(TFicheSelection& AFiche, uint32_t& ARegroupement, const QRect& ARect,
                                                const TCatalogueChoixCours& ACatalogue)
{
    const TCatalogueChoixCours& catalogue = ACatalogue;
    const std::vector<uint32_t> regroupements = catalogue.Numeros();
    TFicheSelection& f = PreparerChoixProprieteCours(
        AFiche, TypeGenreSelection::SelectionSimple, 0,
        TxtOuDefaut(u"EcrSelecRegroupementCours", QStringLiteral("Regroupements de cours")),
        [catalogue, regroupements](int32_t ALigne) {
            if (ALigne <= 0)
                return TxtOuDefaut(u"SupConstAucune1", QStringLiteral("aucune"));
            const size_t i = size_t(ALigne - 1);
            return i < regroupements.size() ? catalogue.Texte(regroupements[i]) : QString();
        });
    // A grouping is named, never made, from here: no "new" line, no in-place edit.
    f.GenreEdition = TypeGenreEdition::EditionRegroupement;
    // One line more than the groupings, for "none". The caller's rectangle is passed on, while the
    // other pickers here open against the main window.
    const int32_t ligne = LigneChoisieProprieteCours(f, int32_t(regroupements.size()) + 1, ARect);
    if (ligne < 0 || size_t(ligne) > regroupements.size())
        return false;
    ARegroupement = ligne == 0 ? 0 : regroupements[size_t(ligne - 1)];
    return true;
}

} // namespace orv
