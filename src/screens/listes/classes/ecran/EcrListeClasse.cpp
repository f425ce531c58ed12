/*
 * Adapts the generic resource-list screen to promotions, whose table mixes resource rows
 * (promotions, TDs, options) with part rows. The static functions of the kind answer the generic
 * screen's questions by forwarding to the row table or to the screen's world, and the derived
 * screen adds columns, folding, deletion and drag colours. Nearly every row operation first tests
 * FEstLignePartition, since it decides which number of the row identifies it. Changes go to the
 * world first, then the table's rows are refreshed, and where rows may appear or vanish the list
 * is given its new line count last.
 */
#include "screens/listes/classes/ecran/EcrListeClasse.h"

#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/fiche/ListeRegroupements.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/ressources/AffichageListePromotion.h"

// After the kind's headers: the screen's members, instantiated below for the promotions.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

#include <set>

namespace orv {

// Generates the generic screen's members for promotions in this translation unit, so the
// definitions from the body header must already be included above.
template class TFicheListeRessource<TGenreListeClasse>;

using CC = TypeColonneClasse;

// ---- the kind

QString TGenreListeClasse::NomColonne(TCol AColonne)
{
    return NomColonneClasse(AColonne);
}

bool TGenreListeClasse::AffichageParCumul(const TTable& ATable)
{
    return ATable.AffichageParCumulRubriques();
}

void TGenreListeClasse::Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double ADate)
{
    // The family, its rank and the display of parts are read from the world at each call, so a
    // changed setting takes effect at the next initialisation.
    ATable.Initialiser(AMonde.IdentFamillePourCumul(), AMonde.RangFamilleCourante(), AMonde.AfficherPartitionDansListe(),
                       AParCumul, false, ADate);
}

void TGenreListeClasse::DefinirColonnesVisibles(TTable& ATable, TMonde& AMonde, const TEnsembleColonnesLignes& AColonnes)
{
    ATable.SetColClassesVisibles(AColonnes, AMonde.AfficherPartitionDansListe());
}

uint32_t TGenreListeClasse::PremiereRelationSelectionnee(TTable& ATable)
{
    return ATable.NumeroPremiereRelationRessourcesSelectionnee();
}

void TGenreListeClasse::SelectionnerRessources(TTable& ATable, const std::vector<uint32_t>& ARessources)
{
    ATable.SetSelectionSelonPromotions(ARessources);
}

QString TGenreListeClasse::NomFantome(TMonde& AMonde, const TLigne& ALigne)
{
    if (ALigne.FEstLignePartition)
        return ALigne.NomPartition;
    // The world's label wins; the row's own name only stands in when that label is empty, so the
    // dragged shape still carries the name the row has.
    const QString nom = AMonde.NomClasseSelonLibelles(ALigne.Numero);
    return nom.isEmpty() ? ALigne.Nom : nom;
}

bool TGenreListeClasse::Existe(TMonde& AMonde, const TLigne& ALigne)
{
    TBaseXiOV& base = AMonde.Base();
    // Parts and resources are numbered in separate tables: part 12 and resource 12 can both exist,
    // so the row's kind must choose the table before the number is looked up.
    return ALigne.FEstLignePartition ? base.XiPartition()->Existe(ALigne.NumeroPartition) : base.XiRessource()->Existe(ALigne.Numero);
}

QString TGenreListeClasse::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombrePromotionsSelectionnees());
}

QString TGenreListeClasse::TexteExtraction(const TTable& ATable, TMonde&)
{
    const QString paire = QStringLiteral("%1/%2");
    // Each pair reads extracted/total. With 3 of 10 classes, 4 of 8 TDs and 0 of 2 options the
    // text is "3/10 - 4/8 - 0/2".
    const QString classes = paire.arg(ATable.NombreClassesExtraites()).arg(ATable.NombreClassesExtraitesEtNonExtraites());
    const QString tds = paire.arg(ATable.NombreTDsExtraits()).arg(ATable.NombreTDsExtraitsEtNonExtraits());
    const QString options = paire.arg(ATable.NombreOptionsExtraites()).arg(ATable.NombreOptionsExtraitesEtNonExtraites());
    const QString tiret = QStringLiteral(" - ");
    return classes + tiret + tds + tiret + options;
}

// ---- the screen

TFicheListeClasse::TFicheListeClasse(QWidget* AProprietaire, IMondeListeClasse& AMonde)
    : TFicheListeRessource(AProprietaire, AMonde)
{
    // Both callbacks capture this screen, so the list must not call them once the screen is gone.
    // Only the row of the target cell counts for a move.
    FListe->SurRequeteDeplacement = [this](TSXSkinListe*, const TListCoord& C) { return ListeSurRequeteDeplacement(C.Y); };
    PoserCouleursFantome(*FListe, [this](bool ASurListe, int32_t& AFond, int32_t& AForme) {
        ListeSurAccederCouleursFantome(ASurListe, AFond, AForme);
    });
}

void TFicheListeClasse::PoserColonnes(bool AConsultation, bool APresence)
{
    // The mode and presence passed in overwrite whatever the world's configuration holds, and must
    // do so before the definitions are computed, as these decide which columns exist and which can
    // be edited.
    TConfigurationListeClasse configuration = Monde().ConfigurationColonnes();
    configuration.AffichagePresence = APresence;
    configuration.Consultation = AConsultation;
    for (const TDefinitionColonneClasse& d : DefinitionsColonnesListeClasse(configuration))
        AjouterColonne(d.Genre, d.Largeur, d.Hint, d.Editable);
}

// A sort column of the printout that is not shown gives way to the name.
void TFicheListeClasse::ApresColonnes()
{
    if (!ColonneMontree(NomColonneClasse(Monde().ColonneTriImpression())))
        Monde().DefinirColonneTriImpression(CC::ColClasseNom);
}

void TFicheListeClasse::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    QRect cadre = ARect;
    LaisserPlaceSelectionEleves(Monde(), cadre, ARect.height(), Disposition.PlaceSelectionEleves);
    Poser(cadre);
    const int32_t bas = ARect.bottom();
    // What is left below the list is handed back through ARect. A frame with top 10 and height
    // 200, followed by a gap of 5, gives a new top of 215.
    ARect.setTop(cadre.top() + cadre.height() + Disposition.EcartSuivant);
    ARect.setBottom(bas);
}

std::vector<uint32_t> TFicheListeClasse::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    // No sorting happens here: the numbers come out in the order of the ranks the table returns.
    // Part rows, rows without a number and ranks that can't be read are left out, so the result
    // can be shorter than the selection.
    for (uint32_t rang : FTableAffichage->GetSelection()) {
        TypeAffichageListePromotion L;
        if (FTableAffichage->GetElementDeRang(rang, false, L) && !L.FEstLignePartition && L.Numero != 0)
            r.push_back(L.Numero);
    }
    return r;
}

// The week panel's calendar follows the current promotion's own calendar.
void TFicheListeClasse::ApresSelection()
{
    TypeRessource courante;
    const uint32_t numero = fiche_liste_ressource::Entree<TGenreListeClasse>().NoElementSelectionne;
    // The tests run in this order because TryGet fills the record whose calendar is read next.
    // With no current promotion, a vanished one or calendar 0, the panel keeps its calendar.
    if (numero != 0 && Monde().Base().XiRessource()->TryGet(numero, courante) && courante.NumeroCalendrier > 0)
        Monde().SuivreCalendrier(courante.NumeroCalendrier);
}

bool TFicheListeClasse::ColonneModifiable(const TInfoColonneOVListeClasse* AColonne)
{
    // The visibility column stays editable in its definition even in consultation, so the mode and
    // the rights are checked here; either right is enough. Other columns, and a null one, get
    // true.
    if (AColonne && AColonne->Genre() == CC::ColClasseVisible)
        return !EnConsultation()
               && (Monde().Droit(TypeDroitListeClasse::Modification) || Monde().Droit(TypeDroitListeClasse::ModificationTD));
    return true;
}

bool TFicheListeClasse::ListeSurRequeteDeplacement(int32_t ARow)
{
    // LigneSelectionnee counts from 1 and is asked only once a single line is known to be
    // selected. With rank 4 selected, a drop on rank 4 is refused and one on rank 5 accepted.
    return FListe->NombreLignesSelectionnees() == 1 && uint32_t(RangDeLigne(ARow)) != FListe->LigneSelectionnee(1);
}

// Promotions, TDs and options on one side, parts on the other: a mixed selection is asked once,
// the parts' deletion being told that the user already confirmed.
void TFicheListeClasse::SupprimerSelectionConfirmee()
{
    const std::vector<uint32_t> relations = fiche_liste_ressource::VersVecteur(GetSelection());
    const std::set<uint32_t> parties = FTableAffichage->GetPartitionsSelectionnees();
    if (relations.empty() && parties.empty())
        return;
    // Starts true so that a selection made of parts alone goes straight to the second deletion; a
    // refusal of the first one cancels both.
    bool continuer = true;
    bool confirme = false;
    if (!relations.empty()) {
        continuer = Monde().SupprimerRessourcesAvecConfirmation(relations, confirme);
        if (continuer) {
            for (uint32_t p : parties)
                FTableAffichage->MettreAJourLignesDePartition(p);
            FTableAffichage->MettreAJourLignes(relations);
        }
    }
    // Deleting a promotion may take its parts along, so existence is checked again after the first
    // deletion. If 6A and its part Groupes are selected and Groupes goes with 6A, nothing remains
    // to ask about.
    std::vector<uint32_t> restantes;
    for (uint32_t p : parties)
        if (Monde().Base().XiPartition()->Existe(p))
            restantes.push_back(p);
    if (continuer && !restantes.empty() && Monde().SupprimerPartiesAvecConfirmation(restantes, confirme))
        for (uint32_t p : restantes)
            FTableAffichage->MettreAJourLignesDePartition(p);
    // Reached after a refusal too: the selection is cleared either way. The line count is reset
    // before the selection is updated, so that the latter works on the rows that remain.
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(true);
    FListe->Liste()->AfficherLigneSelectionnee();
}

// A promotion or a part row folds within the unfold zone of its name cell.
bool TFicheListeClasse::PloyerElement(const TypeAffichageListePromotion& L, const TListCoord& ACellule, int32_t AX)
{
    const TInfoColonneOVListeClasse* colonne = ColonneAffichee(ACellule.X);
    const bool promotion = !L.FEstLignePartition && L.Genre == TypeGenreRessource::Classe;
    if (!colonne || colonne->Genre() != CC::ColClasseNom || !(promotion || L.FEstLignePartition))
        return false;
    // The widths come from the column's own geometry, 30 pixels for a part and 15 for a promotion
    // by default. TD and option rows have already been turned away.
    const int32_t zone = L.FEstLignePartition ? colonne->Geometrie.ZoneDeploiementPartie
                                              : colonne->Geometrie.ZoneDeploiementPromotion;
    const QRect rect = FListe->Liste()->CellRect(ACellule.X, ACellule.Y);
    // The right edge is excluded: with a cell starting at 100 and a zone of 15, abscissas 100 to
    // 114 fold and 115 does not.
    if (AX < rect.left() || AX >= rect.left() + zone)
        return false;
    if (L.FEstLignePartition) {
        // L is a copy read before the click, so its flag still gives the old state and its
        // negation the one to record. The line count follows the table's update because folding
        // changes the number of rows.
        Monde().ModifierDeploiementPartition(L.NumeroPartition, !L.PartitionEstDeployee);
        FTableAffichage->PloyerOuDeployerPartitionNumero(L.NumeroPartition);
        FTableAffichage->MettreAJourLignesDePartition(L.NumeroPartition);
        FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
        return true;
    }
    Monde().BasculerDeploiementPromotion(L.Numero, FTableAffichage->AvecPartitions());
    // The rows to refresh are designated by the relation number, whereas the world folds by the
    // promotion's own number.
    MettreAJourLignesDe({L.NumeroRelationRessources}, true);
    return true;
}

// Over the list, and for a part row dragged in consultation, the shape is navy; a part row
// dragged in modification is red; elsewhere the list's own colours for the point apply.
void TFicheListeClasse::ListeSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond, int32_t& ACouleurForme)
{
    if (CouleursFantomeSurListe(Disposition, APointeurSurListe, ACouleurFond, ACouleurForme))
        return;
    TypeAffichageListePromotion L;
    const std::vector<uint32_t> rangs = FTableAffichage ? FTableAffichage->GetSelection() : std::vector<uint32_t>();
    // The first selected row alone decides the colours. An empty selection, a missing table or a
    // resource row falls through to the list's defaults.
    if (!rangs.empty() && FTableAffichage->GetElementDeRang(rangs.front(), false, L) && L.FEstLignePartition) {
        ACouleurFond = EnConsultation() ? Disposition.FondFantomeSurListe : Disposition.FondFantomePartie;
        ACouleurForme = Disposition.FormeFantome;
        return;
    }
    FListe->Liste()->AccederCouleursFantomeParDefaut(ACouleurFond, ACouleurForme);
}



} // namespace orv
