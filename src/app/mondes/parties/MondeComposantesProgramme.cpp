/*
 * Serves the components screen in three ways: it lets the user pick components, changes a group's
 * relations and reports the courses that stand in the way. Picking goes through a selection box
 * shared with the program, so ChoisirComposantes resets it and installs its own drawing at each
 * call. Adding and taking out go to the group service, whose TStatut is returned as it is, while
 * the extraction marks are written straight into the relation table. No change refreshes anything
 * by itself: the caller follows with MettreAJourLignesGroupes or RelireFicheCours.
 */
#include "app/mondes/parties/MondeComposantesProgramme.h"

#include "app/mondes/cours/DialoguesOperationsCoursProgramme.h"
#include "business/effectifs/EffectifCalcule.h"
#include "business/familles/Familles.h"
#include "business/relations/Protections.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/MessageOzm.h"
#include "data/selection/ListeSelection.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "operations/cours/BilanOperationsCours.h"
#include "screens/selection/FicheSelection.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/TypesSelection.h"
#include "rules/selection/XiSelection.h"
#include "screens/parties/appartenances/DessinSelectionComposantes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QRect>

namespace orv {

TMondeComposantesProgramme::TMondeComposantesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       std::function<void()> ARelireFicheCours, TFicheSelection& ASelection)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres)),
      FRelireFicheCours(std::move(ARelireFicheCours))
{
}

TMondeComposantesProgramme::~TMondeComposantesProgramme() = default;

std::vector<uint32_t> TMondeComposantesProgramme::RelationsSelectionnees()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.CopierVersTableau();
}

const IParametresUtilisateurClient& TMondeComposantesProgramme::ParametresClient()
{
    return *FClient;
}

QString TMondeComposantesProgramme::TexteEffectif(uint32_t ARessource)
{
    // The head-count depends on the user's display domain as it stands at the call, so a text kept
    // by the caller goes stale when that domain changes.
    return TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(FBase, ARessource, FParametres.DomaineAffichage());
}

namespace {

constexpr int32_t KLargeurColonneSelectionComposantes = 200;

} // namespace

// One column of 200 pixels, its rows drawn as the components' box draws them: names as the
// user labels them, partitions' colours, the "+" of partitions when the box opens them.
void TMondeComposantesProgramme::DessinerLignesSelection(TFicheSelection& AFiche)
{
    IListeSelection& liste = *AFiche.ListeSelection();
    liste.SetNombreColonnes(1);
    liste.SetLargeurColonne(0, KLargeurColonneSelectionComposantes);
    auto* grille = dynamic_cast<TOzMCustomAbstractList*>(liste.Controle());
    // The heading colour is taken from the list's skin, which needs a TOzMCustomAbstractList. For
    // another kind of control the cast gives null and the headings are drawn on white.
    const int32_t rubrique = grille != nullptr ? TSXSkinListe::GetCouleurSelonNiveau(grille, 1, 2) : 0x00FFFFFF;
    const bool plus = AFiche.FAvecPartition;
    TBaseXiOV* base = &FBase;
    const IParametresUtilisateurClient* client = FClient.get();
    TEtatSelection* etat = &AFiche.Etat();
    // The closure outlives this method, so it captures pointers and values, never the local
    // references. Names and rows are looked up at each drawing, whereas rubrique and plus stay as
    // they were when the box was prepared.
    AFiche.DefinirDessinCellules([base, client, etat, rubrique, plus](TCanevas& ACanevas, int32_t, int32_t ALigne,
                                                               const QRect& ARect, bool ASelectionnee) {
        // The grid counts its rows from 0 and the table its ranks from 1: row 0 reads rank 1, row
        // 4 reads rank 5.
        const TypeSelection l = etat->Table().LigneDeRang(uint32_t(ALigne + 1));
        TInfosLigneSelectionComposante infos;
        infos.CouleurRubrique = rubrique;
        infos.AvecPlus = plus;
        const uint32_t n = l.NumeroPointeur;
        TypePartition partition;
        if (l.EstInfo) {
            // With no family sorting the list (-1), the heading's label is found from the sort
            // value divided by 100000, so 1200000 gives 12. With a family, n is the number of the
            // sub-family, and 0 leaves the heading blank.
            infos.Nom = etat->FamilleDuTri == -1 ? LibelleRubriqueLettre(l.ValeurTriSelection / 100000)
                        : n != 0                           ? NomSousFamilleDeNumero(*base, n)
                                                           : QString();
        } else if (l.EstPartition) {
            // A partition that is no longer in the table leaves the name empty and the row is
            // still drawn.
            if (base->XiPartition()->TryGet(n, partition))
                infos.Nom = partition.Nom;
        } else if (n != 0) {
            const TNomsRessources noms(*base, *client);
            // TDs and options are named according to their kind and may take the colour of their
            // partition; other resources get the general class name and skip the partition lookup
            // altogether. A part without a partition in the table keeps the default colour of
            // infos.
            const bool partie = l.GenrePointeur == TypeGenreRessource::TD || l.GenrePointeur == TypeGenreRessource::Option;
            infos.Nom = partie ? noms.NomClasseSelonGenre(n) : noms.NomClasse(n, true, TypeGenreAffichage::GA_Liste);
            if (partie && base->XiPartition()->TryGet(
                              base->XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(n), partition))
                infos.CouleurPartition = int32_t(partition.CouleurParties);
        }
        DessinerLigneSelectionComposante(ACanevas, ARect, l, infos, ASelectionnee);
        return true;
    });
}

std::vector<uint32_t> TMondeComposantesProgramme::ChoisirComposantes()
{
    std::vector<uint32_t> choisies;
    TFicheSelection* f = &FFicheSelection;
    // The reset comes first because the box is shared: the caption, multiple selection and drawing
    // set below must apply to this use, and DessinerLignesSelection reads the state and
    // FAvecPartition of the box as it finds them.
    f->ReInitialiserSelection(TypeGenreSelection::SelectionComposantes, false, false, false, 1, false, true);
    f->SetCaption(Txt_(u"SupConstAjouter"));
    f->DefinirMultiSelection(true);
    // Components are picked by clicking: typing names no row. The box's list keeps its
    // horizontal grid lines.
    f->SupprimerRechercheSaisie();
    DessinerLignesSelection(*f);
    // With no row to offer, the box is not shown at all. That case, a cancelled box and a
    // confirmed one without a usable row all give the same empty list, so the caller has only
    // emptiness to test.
    if (f->NombreLignesAffichees() <= 0
        || f->Afficher(QRect(), f->NombreLignesAffichees(), false, false, false, {}, {}) != mrOk)
        return choisies;
    // Only the available promotions, TDs and options: headings and partitions are no components.
    for (const TypeSelection& l : f->LignesChoisies())
        if (!l.EstInfo && !l.EstPartition && l.EstDispo && l.NumeroPointeur != 0)
            choisies.push_back(l.NumeroPointeur);
    return choisies;
}

void TMondeComposantesProgramme::Alerte(const QString& ATitre, const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// The deletions of components are always asked, whatever the user's setting.
bool TMondeComposantesProgramme::Confirmer(const QString& AMessage)
{
    return OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

TStatut TMondeComposantesProgramme::AjouterComposante(uint32_t AComposante, uint32_t AGroupe)
{
    // Component first, group second, as in SoustraireComposante: both are plain uint32_t, so the
    // compiler would accept them swapped.
    return AjouterComposanteGroupe(FBase, AComposante, AGroupe);
}

TStatut TMondeComposantesProgramme::SoustraireComposante(uint32_t AComposante, uint32_t AGroupe)
{
    return SoustraireComposanteViaService(FBase, AComposante, AGroupe);
}

int32_t TMondeComposantesProgramme::NombreCoursProtegesDuGroupe(uint32_t AGroupe)
{
    // The resource table's cursor is put back for the caller.
    auto* courant = FBase.XiRessource()->_Courant();
    courant->Sauver();
    // The count works on the table's current resource, so the cursor must first reach the group
    // and be put back only after the count. A group that cannot be reached counts 0. An early
    // return added between Sauver and Restaurer would leave the caller's cursor moved.
    const int32_t n = courant->Acceder(AGroupe) ? int32_t(ListeCoursProtegesDeRessourceCourante(FBase).size()) : 0;
    (void)courant->Restaurer();
    return n;
}

void TMondeComposantesProgramme::InformerCoursProteges(int32_t ANombre, const QString& AComplement)
{
    // The dialogs receive a function that gives the base, not the base itself. The object is
    // local, so the captured this is needed only during the warning.
    TDialoguesOperationsCoursProgramme dialogues([this] { return &FBase; });
    AfficherAvertissementCoursProteges(dialogues, ANombre, AComplement);
}

// The groups list reads its rows again with the current display.
void TMondeComposantesProgramme::MettreAJourLignesGroupes(const std::vector<uint32_t>&)
{
    // The relation numbers are ignored: the whole current display is refreshed, whichever groups
    // changed.
    orv::RafraichirAffichageCourant(true, true);
}

void TMondeComposantesProgramme::RelireFicheCours()
{
    // The function is optional, and calling an empty std::function would throw.
    if (FRelireFicheCours)
        FRelireFicheCours();
}

bool TMondeComposantesProgramme::GroupeDeploye(uint32_t AGroupe)
{
    // While the base has no display queries, a group counts as not unfolded.
    return FBase.RequetesVisuRessources() && FBase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(AGroupe, false);
}

void TMondeComposantesProgramme::MarquerComposantesExtraites(uint32_t AGroupe, bool AExtraites)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(AGroupe)) {
        TypeRelationRessources r;
        // The relation of the group to itself is left alone, and so are those already in the
        // wanted state, which avoids needless writes. If group 12 is related to 12, 30 and 31, and
        // 30 is already extracted, marking them extracted rewrites only the relation to 31.
        if (relations->TryGet(n, r) && r.NumeroRessource2 != AGroupe && r.EstExtrait != AExtraites) {
            r.EstExtrait = AExtraites;
            relations->ModifierArticle(n, r);
        }
    }
}

} // namespace orv
