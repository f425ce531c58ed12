/*
 * Builds a table of subject rows for a set of resources, lets clicks change it, then sends the
 * changes to the resource service. The number of resources teaching a subject decides its first
 * tick; a click alters the tick and marks the row, and the validation looks at marked rows only.
 * ModifierMatieresRessources owns the table and ties these steps to the dialog through callbacks,
 * so painting, clicks and validation share the same rows. No service call is made before the
 * validation.
 */
#include "screens/listes/edition/MatieresRessources.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/selectionmatieres/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <QImage>
#include <QStringList>

#include <functional>

#include <map>
#include <memory>

namespace orv {

namespace {

// Columns of the dialog: the tick and the subject's name.
constexpr int32_t KLargeurColonneCocheMatiere = 30;
constexpr int32_t KLargeurColonneNomMatiere = 200;
constexpr int32_t KMargeCocheMatiere = 12;
constexpr int32_t KMargeRubriqueMatiere = 2;

// Runs a step behind the waiting box, hidden on every path.
TStatut AvecAttenteMatieres(const std::function<TStatut()>& AEtape)
{
    // The step hands its status back through this captured local, so it has to have run by the
    // time ExecuterSousPatience returns.
    TStatut statut = TStatut::Succes();
    ExecuterSousPatience(AvecPatienceDes(DonnerDialoguesApplication()), Txt_(u"SupConstTraitement_en_cours_...7"),
                         [&] { statut = AEtape(); });
    return statut;
}

// Reads the kind of the lowest resource number alone, so the resources must all be of one kind; an
// empty set gives 0.
uint8_t GenreDesRessources(TBaseXiOV& ABase, const std::set<uint32_t>& ARessources)
{
    if (ARessources.empty())
        return 0;
    return uint8_t(ABase.XiRessource()->GenreRessourceNumero(*ARessources.begin()));
}

void DessinerLigneSelectionMatiere(TBaseXiOV& ABase, TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant& AFiche, TOzMStringList* AListe,
                                   int32_t ACol, QRect& ARect)
{
    TCanevas& c = *AListe->Canevas();
    const TypeSelecPourMatiere ligne = AFiche.ContenuCourant();
    // A row without a subject number is a rubric heading: the background is filled in both
    // columns, the text drawn in the name column only.
    if (ligne.NoElement == 0) {
        c.CouleurPinceau = TSXSkinListe::GetCouleurSelonNiveau(AListe, 1, 2);
        c.RemplirRectangle(ARect);
        if (ACol == 1) {
            // A rank of one single space stands for the subjects without rubric and is replaced by
            // a readable text.
            const QString texte =
                ligne.RangDuTri == QStringLiteral(" ") ? Txt_(u"SupConstSans_rubrique2") : ligne.RangDuTri;
            c.DessinerTexte(ARect.adjusted(KMargeRubriqueMatiere, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                            texte);
        }
        return;
    }
    if (ACol == 0) {
        if (!ligne.EstCocheVerte && !ligne.EstCocheGris)
            return;
        // Green wins should both ticks be set; a row with neither has already left its cell blank.
        const QImage image = ChargerGraphiqueRessource(
            TypeClasseGraphique::Png, ligne.EstCocheVerte ? QStringLiteral("CocheVerte") : QStringLiteral("CocheGrise"));
        if (!image.isNull())
            c.DessinerImage(ARect.left() + KMargeCocheMatiere, ARect.center().y() - image.height() / 2, image);
        return;
    }
    TypeMatiere m;
    // The subject is read from the base at each drawing; one that can no longer be read leaves the
    // cell empty.
    if (ABase.XiMatiere()->TryGet(ligne.NoElement, m))
        c.DessinerTexte(ARect.adjusted(KMargeRubriqueMatiere, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                        m.Libelle + QLatin1Char(' ') + m.CodeMatiere);
}

} // namespace

bool RemplirSelectionMatieres(TBaseXiOV& ABase, TXiSelecPourMatiere& ATable, const std::set<uint32_t>& ARessources,
                              const TContexteMatieresRessources& AContexte)
{
    TBaseXiOV& base = ABase;
    TXiMatiere* matieres = base.XiMatiere();
    // How many of the edited resources teach each subject.
    std::map<uint32_t, uint32_t> enseignants;
    for (const uint32_t r : ARessources)
        for (const uint32_t m : base.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(r))
            ++enseignants[m];
    // A refill starts from nothing, so clicks not yet applied are lost.
    ATable.Clear();
    for (const uint32_t m : matieres->NumerosArticles()) {
        if (m == matieres->FNumeroArticleVide)
            continue;
        // The filter needs both the flag and the function: with the flag on and no function, no
        // subject is hidden.
        if (AContexte.FiltrageActif && AContexte.MatiereVisible && !AContexte.MatiereVisible(m))
            continue;
        const auto it = enseignants.find(m);
        const uint32_t n = it == enseignants.end() ? 0 : it->second;
        // If Durand teaches Maths and French and Martin only French, French counts 2 of 2 and is
        // green, Maths 1 of 2 and is grey, and a subject at 0 has no tick. The resources come as a
        // set, so a number given twice cannot raise the total to reach.
        const bool verte = !ARessources.empty() && n == ARessources.size();
        const bool grise = n > 0 && !verte;
        // This only flags the row, which is added either way. With the box off every subject
        // counts as extracted; with it on and no function given, none does.
        const bool extrait = !AContexte.CaseExtraits ||
                             (AContexte.MatiereExtraiteEtVisible && AContexte.MatiereExtraiteEtVisible(m));
        ATable.AjouterMatiere(m, verte, grise, extrait);
    }
    // Done once all rows are in, because the headings are worked out from the rows and the sort.
    RecalculerRubriquesSelection(ATable, base, AContexte.TriMatieres != nullptr ? *AContexte.TriMatieres : TriSelectionParNom);
    return ATable.NombreArticles() > 0;
}

void BasculerCocheOuDeploiementMatiere(TXiSelecPourMatiere& ATable, uint32_t ALigne)
{
    TypeSelecPourMatiere ligne;
    if (!ATable.TryGet(ALigne, ligne))
        return;
    if (ligne.NoElement == 0) {
        ATable.PloyerOuDeployerRubrique(ALigne);
        return;
    }
    // Read before the ticks are overwritten. Grey goes to none and then to green, so clicking
    // never brings a partial tick back.
    const bool aucune = !ligne.EstCocheVerte && !ligne.EstCocheGris;
    ligne.EstCocheVerte = aucune;
    ligne.EstCocheGris = false;
    // The mark stays even when a second click restores the first tick: green, none, green is still
    // sent as an addition.
    ligne.AEteModifie = true;
    ATable.ModifierArticle(ALigne, ligne);
}

bool AppliquerSelectionMatieres(TBaseXiOV& ABase, TXiSelecPourMatiere& ATable, const std::set<uint32_t>& ARessources)
{
    // Copied from a set, so the service receives the numbers ascending and without duplicates.
    const std::vector<uint32_t> ressources(ARessources.begin(), ARessources.end());
    const uint8_t genre = GenreDesRessources(ABase, ARessources);
    std::vector<uint32_t> aRetirer;
    bool toutReussi = true;
    // The refusals of the additions, each reason once, told together when all is sent.
    QStringList refus;
    for (const uint32_t n : ATable.NumerosArticles()) {
        TypeSelecPourMatiere ligne;
        // An untouched row is skipped whatever its tick, so a subject left grey stays with just
        // the resources that already teach it.
        if (!ATable.TryGet(n, ligne) || ligne.NoElement == 0 || !ligne.AEteModifie)
            continue;
        if (ligne.EstCocheVerte) {
            // A refused addition is kept to be told and the other subjects go on.
            const TStatut s = AvecAttenteMatieres(
                [&] { return TEnveloppesRessource::AjouterMatiereAuTableau(ABase, ressources, ligne.NoElement, genre); });
            if (!s) {
                toutReussi = false;
                AjouterRaisonDistincte(refus, s.Message());
            }
        } else if (!ligne.EstCocheGris) {
            // Gathered so that one call after the loop removes them all.
            aRetirer.push_back(ligne.NoElement);
        }
    }
    // With nothing to remove, neither the call nor its waiting box takes place.
    if (!ressources.empty() && !aRetirer.empty()) {
        // A refused removal is told with the additions' refusals.
        const TStatut s = AvecAttenteMatieres([&] { return TEnveloppesRessource::EnleverMatieresAuTableau(ABase, ressources, aRetirer); });
        if (!s) {
            toutReussi = false;
            AjouterRaisonDistincte(refus, s.Message());
        }
    }
    // Shown after the last call, so the alert does not interrupt the sending; it has a single
    // button, hence the ignored answer.
    if (!refus.isEmpty())
        (void)DonnerDialoguesApplication().OzmMessage(refus.join(QLatin1Char('\n')), QString(), TOzMMsgDlgType::MDTAlerte,
                                                      MDBOK);
    return toutReussi;
}

bool ModifierMatieresRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources, const TContexteMatieresRessources& AContexte)
{
    if (ARessources.empty())
        return false;
    // Drops duplicates: {5, 5, 8} counts as two resources, the number a subject must reach to be
    // green.
    const std::set<uint32_t> ressources(ARessources.begin(), ARessources.end());
    // Declared before the dialog and so destroyed after it, as the dialog's callbacks work on this
    // table.
    Possede<TXiSelecPourMatiere> table = CreerSelectionPourMatiere();
    if (!RemplirSelectionMatieres(ABase, *table, ressources, AContexte)) {
        DonnerDialoguesApplication().OzmMessage(Txt_(u"EcrSelecPasElementCorrespondantSelection"), QString(),
                                                TOzMMsgDlgType::MDTInformation, MDBOK);
        return false;
    }
    // The values are matched by position, so their order must follow that of
    // TContexteSelectionPourMatiere.
    TContexteSelectionPourMatiere contexte{&ABase, AContexte.MatiereExtraiteEtVisible,
                                           AContexte.MemoriserCaseExtrait, AContexte.TriMatieres};
    TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant fiche(*table, contexte, AContexte.FenetrePrincipale);
    fiche.SetCaption(Txt_(u"SupConstMatières2"));
    // The order of adding matters: the painter takes column 0 for the tick and column 1 for the
    // name, while the columns' own names are "1" and "2".
    for (const int32_t col : {0, 1}) {
        auto colonne = FairePossede<TInfoColonneCallbacks>(QString::number(col + 1),
                                                           col == 0 ? KLargeurColonneCocheMatiere
                                                                        : KLargeurColonneNomMatiere);
        colonne->ProcedureDrawCell = [&ABase, &fiche](TOzMStringList* L, int32_t ACol, int32_t, QRect& ARect, TListOzMDrawState) {
            DessinerLigneSelectionMatiere(ABase, fiche, L, ACol, ARect);
        };
        colonne->ProcedureDrawCellTitre = [](TOzMStringList*, int32_t, int32_t, QRect&, TListOzMDrawState) {};
        fiche.ListeSelection()->AjouterColonne(std::move(colonne));
    }
    const int32_t resultat = fiche.Afficher(
        nullptr,
        [&] {
            BasculerCocheOuDeploiementMatiere(*table, fiche.LigneCourante());
            // Folding or unfolding a rubric changes how many rows are shown, so the count is set
            // again after each click.
            fiche.ActualiserNombreDeLigne();
        },
        [&] {
            (void)AppliquerSelectionMatieres(ABase, *table, ressources);
            // Stays true after a refusal, which AppliquerSelectionMatieres has already told the
            // user.
            return true;
        },
        AContexte.CaseExtraits);
    // Tells how the dialog was closed, not whether the service accepted everything: a validation
    // with a refused subject still gives true.
    return resultat == TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ResultatOk;
}

} // namespace orv
