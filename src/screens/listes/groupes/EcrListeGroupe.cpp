/*
 * Adapts the shared resource list screen to groups. The kind's static functions build the table,
 * pass selections to it as relation numbers and produce the ghost, selection and count texts,
 * while the screen class sets up columns and handles deletion, folding and layout. Access to the
 * base, the fold state, the print sort and deletion goes through the world handed to the screen.
 * The shared screen calls these functions and overrides, so most of them hold no control flow of
 * their own.
 */
#include "screens/listes/groupes/EcrListeGroupe.h"

#include "business/parcours/Parcours.h"
#include "display/composition/CompositionListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "screens/listes/fiche/ListeRegroupements.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"

#include <optional>

// After the kind's headers: the screen's members, instantiated below for the groups.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

namespace orv {

// The header declares this instantiation extern, so units including it emit no copy of the
// members; the definition has to stay here, after the header holding their bodies, or those units
// fail to link.
template class TFicheListeRessource<TGenreListeGroupe>;

using CG = TypeColonneGroupe;

// ---- the kind

QString TGenreListeGroupe::NomColonne(TCol AColonne)
{
    return NomColonneGroupe(AColonne);
}

void TGenreListeGroupe::Initialiser(TTable& ATable, TMonde&, bool, double)
{
    ATable.Initialiser(false);
}

void TGenreListeGroupe::CreerTable(Possede<TTable>& ATable, Possede<TContexteListesRessources>&, TMonde& AMonde,
                                   const TEnsembleColonnesLignes& AVisibles)
{
    // The world's context goes straight into the new table, so the shared screen's own context
    // pointer is left untouched. The kind of the entry row is set afterwards because it lives in
    // the table just built.
    ATable = FairePossede<TTable>(AMonde.ContexteTable(), AMonde.ColonneTri(), AVisibles);
    ATable->FRegroupementSaisi.Genre = TypeGenreRessource::Groupe;
}

void TGenreListeGroupe::DefinirColonnesVisibles(TTable& ATable, TMonde&, const TEnsembleColonnesLignes& AColonnes)
{
    ATable.SetColonnesVisibles(AColonnes);
}

std::vector<uint32_t> TGenreListeGroupe::RelationsSelectionnees(const TTable& ATable)
{
    return ATable.GetRelationsRessourcesSelectionnees();
}

void TGenreListeGroupe::SelectionnerRelations(TTable& ATable, const std::vector<uint32_t>& ARelations)
{
    ATable.SetSelectionSelonRelationsRessources(ARelations);
}

QString TGenreListeGroupe::NomFantome(TMonde& AMonde, const TLigne& ALigne)
{
    // The name chosen by the label settings comes first; an empty one falls back on the name
    // already held in the row.
    const QString nom = AMonde.NomRessourceSelonLibelles(ALigne.NumeroRessource);
    return nom.isEmpty() ? ALigne.Ressource.Nom : nom;
}

bool TGenreListeGroupe::Existe(TMonde& AMonde, const TLigne& ALigne)
{
    // Looks up the row's group, not the row's own resource, so a component row's answer follows
    // the group it is listed under.
    return AMonde.Base().XiRessource()->Existe(ALigne.FNumeroGroupe);
}

QString TGenreListeGroupe::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombreRessourcesSelectionnees());
}

QString TGenreListeGroupe::TexteExtraction(const TTable&, TMonde& AMonde)
{
    const uint32_t extraits = NombreRessourcesDeGenre(AMonde.Base(), TypeGenreRessource::Groupe, 2);
    const uint32_t groupes = NombreRessourcesDeGenre(AMonde.Base(), TypeGenreRessource::Groupe, 1);
    // Both counts come from the base, not from the table, so unfolded component rows do not alter
    // them: 3 extracted out of 12 groups reads "3 / 12".
    return QStringLiteral("%1 / %2").arg(extraits).arg(groupes);
}

// ---- the screen

TFicheListeGroupe::TFicheListeGroupe(QWidget* AProprietaire, IMondeListeGroupe& AMonde)
    : TFicheListeRessource(AProprietaire, AMonde)
{
    // The user sizes and moves the columns by their titles; both are kept in the column catalogue.
    FListe->Liste()->SetOptions(FListe->Liste()->Options() | goColSizing | goColMoving);
    // The callback captures this, so it may run only while the screen is alive.
    PoserCouleursFantome(*FListe, [this](bool ASurListe, int32_t& AFond, int32_t& AForme) {
        ListeSurAccederCouleursFantome(ASurListe, AFond, AForme);
    });
}

void TFicheListeGroupe::PoserColonnes(bool AConsultation, bool)
{
    const bool modifiable = !AConsultation;
    const QString hintOcc = Monde().HintOccupation();
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    AjouterColonne(CG::ColGroupeCode, 62, QString(), modifiable);
    AjouterColonne(CG::ColGroupeNom, 92, QString(), modifiable);
    // The translated hint carries a %s that is filled with another translated text; a translation
    // without %s is shown unchanged.
    AjouterColonne(CG::ColGroupeIdentifiant, 62,
                   t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), t(u"SupConstRegroupement")), false);
    AjouterColonne(CG::ColGroupeEffCalcule, 42, t(u"EcrgroupeHintEffectifEleve"), false);
    AjouterColonne(CG::ColGroupeEffSaisi, 42, t(u"EcrClasseHintEffectifSaisi"), modifiable);
    AjouterColonne(CG::ColGroupeOccAnnuelle, 42, hintOcc, false);
    AjouterColonne(CG::ColGroupeOccPeriode, 42, hintOcc, false);
    AjouterColonne(CG::ColGroupeProprietaire, 50, t(u"EcrListeGroupeHintProprietaire"), modifiable);
    AjouterColonne(CG::ColGroupeProfil, 250, t(u"EcrListeGroupeHintProfilUtilisation"), false);
    AjouterColonne(CG::ColGroupeVisible, 42, t(u"EcrGroupeHintColProfVisible"), modifiable);
}

// The sort of the printed group list keeps to the columns shown.
void TFicheListeGroupe::ApresColonnes()
{
    std::vector<QString> affichees;
    // Starts at 1 to skip the placeholder column. Names are gathered in enumeration order,
    // whatever order the user has given the columns on screen.
    for (size_t c = 1; c < TColonnesListe<CG>::Nombre; ++c)
        if (const QString nom = NomColonneGroupe(CG(c)); ColonneMontree(nom))
            affichees.push_back(nom);
    Monde().ReparerTriImpression(affichees);
}

// In consultation only the eye changes.
bool TFicheListeGroupe::ColonneModifiable(const TInfoColonneOVListeGroupe* AColonne)
{
    // Outside consultation even a null column gets true; in consultation null gets false.
    return !EnConsultation() || (AColonne && AColonne->Genre() == CG::ColGroupeVisible);
}

void TFicheListeGroupe::SupprimerSelectionConfirmee()
{
    // Copied before the deletion because the same numbers are needed afterwards to update the
    // rows. If the world returns false, the rows are left as they are.
    const std::vector<uint32_t> relations = fiche_liste_ressource::VersVecteur(GetSelection());
    if (relations.empty())
        return;
    if (Monde().SupprimerGroupes(relations))
        MettreAJourLignesDe(relations, true);
}

// A group folds its components within the button of its name cell.
bool TFicheListeGroupe::PloyerElement(const TypeAffichageListeRegroupement& L, const TListCoord& ACellule, int32_t AX)
{
    const TInfoColonneOVListeGroupe* colonne = ColonneAffichee(ACellule.X);
    if (L.Ressource.Genre != TypeGenreRessource::Groupe || !colonne || colonne->Genre() != CG::ColGroupeNom)
        return false;
    const QRect rect = FListe->Liste()->CellRect(ACellule.X, ACellule.Y);
    // The right bound is excluded: with a cell starting at 100 and a 16-pixel button, 100 to 115
    // folds and 116 returns false.
    if (AX < rect.left() || AX >= rect.left() + colonne->Marges.Bouton)
        return false;
    Monde().BasculerDeploiementGroupe(L.NumeroRessource);
    FTableAffichage->PloyerOuDeployerArticleNumero(L.NumeroRessource);
    MettreAJourLignesDe({L.Numero}, true);
    return true;
}

// Over the list the ghost is navy; elsewhere the list's own colours for the point apply.
void TFicheListeGroupe::ListeSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond, int32_t& ACouleurForme)
{
    if (!CouleursFantomeSurListe(Disposition, APointeurSurListe, ACouleurFond, ACouleurForme))
        FListe->Liste()->AccederCouleursFantomeParDefaut(ACouleurFond, ACouleurForme);
}

void TFicheListeGroupe::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // Sizing works on a copy, so ARect keeps the full height offered, which is still needed when
    // room is left for the student selection.
    QRect cadre = ARect;
    // The composition's font size, row height and the catalogue's widths of the size class; the
    // frame no wider than its columns.
    if (AInfo) {
        TCatalogueColonnes* catalogue = Monde().Catalogue();
        AppliquerCompositionListe(
            *FListe,
            [catalogue](const QString& ANom, uint8_t AGenre) -> std::optional<int32_t> {
                // This search must precede Courant(), which is read for the column just found.
                if (!catalogue || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageGroupe, ANom))
                    return std::nullopt;
                const TypeTableauTaille& tailles = catalogue->Courant().Taille;
                // A size class beyond the table, or a stored width of 0, counts as no width.
                if (AGenre >= tailles.size() || tailles[AGenre] == 0)
                    return std::nullopt;
                return int32_t(tailles[AGenre]);
            },
            *AInfo, cadre);
    }
    LaisserPlaceSelectionEleves(Monde(), cadre, ARect.height(), Disposition.PlaceSelectionEleves);
    Poser(cadre);
    // Moving the top keeps the bottom in place, so ARect becomes what remains below the list. From
    // a top of 0 and a height of 400, a 300-pixel frame and a gap of 4 leave a top of 304 and a
    // height of 96.
    ARect.setTop(cadre.top() + cadre.height() + Disposition.EcartSuivant);
}

} // namespace orv
