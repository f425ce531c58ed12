/*
 * Paints, prints and edits the cells of the group list, one column object per kind of column. A
 * single descriptor table, handed to the base class, ties each kind to its drawing and its text.
 * An edit enters through AppliquerProcedureEdition, goes to the common editor chosen by
 * EditerColonne, then ends either in CreerGroupeSaisi or in a refresh of the rows. The group typed
 * on the creation row lives in the table's FRegroupementSaisi, shared by painting, editing and
 * creation, so it lasts from one cell to the next until a creation succeeds.
 */
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "presentation/colonnes/NomsColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/colonnes/SourisListesRessource.h"
#include "screens/listes/groupes/MondeListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <array>

namespace orv {

using CG = TypeColonneGroupe;

namespace {

// Red sits in the low byte of a colour value, so this is pure red.
constexpr int32_t CouleurNomSansComposante = 0x000000FF;

// Indexed by the value of TypeColonneGroupe, so the order must follow the enumeration. One name
// too many fails to compile, but one too few leaves a null pointer at the end. The column
// catalogue is searched by these names too.
constexpr std::array<const char*, TColonnesListe<CG>::Nombre> NomsColonnes = {
    "ColGroupeBidon",      "ColGroupeCode",         "ColGroupeNom",     "ColGroupeOccAnnuelle",
    "ColGroupeOccPeriode", "ColGroupeEffSaisi",     "ColGroupeEffCalcule", "ColGroupeProprietaire",
    "ColGroupeProfil",     "ColGroupeVisible",      "ColGroupeIdentifiant",
};

bool EstSelectionnee(const TypeInfosCelluleListe& ACellule)
{
    // State is a set of flags, so the selection bit is tested alone; other bits may be set with
    // it.
    return (ACellule.State & EtatCelluleSelectionnee) != 0;
}

} // namespace

QString NomColonneGroupe(TypeColonneGroupe AColonne)
{
    return NomDeColonne(NomsColonnes, AColonne);
}

bool ColonneGroupeDeNom(const QString& ANom, TypeColonneGroupe& AColonne)
{
    return ColonneDeNomDans(NomsColonnes, ANom, AColonne);
}

// The groups are not listed under families: no family panel; a column without cells is painted empty.
TInfoColonneOVListeGroupe::TInfoColonneOVListeGroupe(const TParametresColonneListeGroupe& P)
    : TColonneListeGenre(TypeEnumereListe::ListeAffichageGroupe, NomColonneGroupe, P,
                         {nullptr, P.PanelBtnOccupationAnnuelle, P.PanelBtnOccupationPeriode, 1}, Descripteurs(),
                         TCelluleSansLigne::Vide)
{
}

// ---- painting

const TTableDescripteursGroupe& TInfoColonneOVListeGroupe::Descripteurs()
{
    using D = TTableDescripteursGroupe::TDescripteur;
    using L = TypeAffichageListeRegroupement;
    using X = TInfoColonneOVListeGroupe;
    // The rules are static so that the lambda building the table can name them without capturing
    // anything.
    static constexpr D::TRegle HorsConsultation = [](const L&, const X& C) { return !C.Commun().Consultation(); };
    static constexpr D::TRegle Composante = [](const L& R, const X&) {
        return R.Ressource.Genre != TypeGenreRessource::Groupe;
    };
    // Built once, on the first call, and shared by every column object. The functions in it must
    // therefore keep no state of their own: the row and the column arrive as arguments.
    static const TTableDescripteursGroupe table = [] {
        TTableDescripteursGroupe t(TColonnesListe<CG>::Nombre, NomColonneGroupe);
        t.Dessin(CG::ColGroupeCode, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                       const X& Col) {
            Col.AfficherCodeRessource(K, R.Ressource.Genre, R.Ressource.Code, C, true, int32_t(R.CouleurPartie));
        });
        t.Dessin(CG::ColGroupeNom, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                      const X& Col) { Col.DessinerNomGroupe(K, C, R); });
        t.Dessin(CG::ColGroupeOccAnnuelle, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                              const L& R, const X& Col) { Col.AfficherOccupationRessource(K, C, R.OccAnnuelle); });
        t.Dessin(CG::ColGroupeOccPeriode,
                 [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R, const X& Col) {
                     Col.AfficherOccupationRessource(K, C, R.OccupationPeriode);
                 });
        // A component's head-count is its group's to set.
        t.Texte(CG::ColGroupeEffSaisi, DT_RIGHT,
                [](const L& R, const X&) { return R.Ressource.Genre == TypeGenreRessource::Groupe ? R.EffectifSaisi : QString(); },
                Composante);
        // The same column shows two figures: the calculated head-count on a group's row, and the
        // head-count to take into account on a component's.
        t.Texte(CG::ColGroupeEffCalcule, DT_RIGHT,
                [](const L& R, const X&) {
                    return R.Ressource.Genre == TypeGenreRessource::Groupe ? R.EffectifCalcule : R.EffectifAPrendreEnCompte;
                },
                [](const L&, const X&) { return true; });
        t.Dessin(CG::ColGroupeProprietaire, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                               const L& R, const X& Col) {
            // The cell knows its grid row, but the table is queried by rank, hence the conversion
            // before asking whether the user is gone.
            Col.DessinerTexteCelluleEnCouleur(K, C, false, DT_LEFT, R.NomProprietaire,
                                              Col.UtilisateurDisparu(uint32_t(Col.Rang(C.Row))), CouleurTexteSecondaire);
        });
        t.Dessin(CG::ColGroupeProfil, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                         const L& R, const X& Col) {
            Col.DessinerTexteCelluleEnCouleur(K, C, !Col.Commun().Consultation(), DT_LEFT, R.ProfilUtilisateur,
                                              Col.UtilisateurDisparu(uint32_t(Col.Rang(C.Row))), CouleurTexteSecondaire);
        });
        t.Dessin(CG::ColGroupeVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                          const L& R, const X& Col) { Col.DessinerIconeOeil(K, C, R.Visible); });
        t.Texte(CG::ColGroupeIdentifiant, DT_LEFT, [](const L& R, const X&) { return R.Ressource.Identifiant.trimmed(); },
                HorsConsultation);
        // What a print reads of the painted cells.
        t.Texte(CG::ColGroupeCode, DT_LEFT, [](const L& R, const X&) { return R.Ressource.Code.trimmed(); });
        t.Texte(CG::ColGroupeNom, DT_LEFT, [](const L& R, const X&) { return R.Nom; });
        t.Texte(CG::ColGroupeOccAnnuelle, DT_RIGHT, [](const L& R, const X&) { return R.OccAnnuelle; });
        t.Texte(CG::ColGroupeOccPeriode, DT_RIGHT, [](const L& R, const X&) { return R.OccupationPeriode; });
        t.Texte(CG::ColGroupeProprietaire, DT_LEFT, [](const L& R, const X&) { return R.NomProprietaire; });
        t.Texte(CG::ColGroupeProfil, DT_LEFT, [](const L& R, const X&) { return R.ProfilUtilisateur; });
        // The cell is painted as an icon, so its text form is a word when the row is visible and
        // nothing otherwise.
        t.Texte(CG::ColGroupeVisible, DT_CENTER, [](const L& R, const X&) {
            return R.Visible ? TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible")) : QString();
        });
        return t;
    }();
    return table;
}

// The table's hint of the owner's (or profile's) cell is always shown exactly when that user
// (or user group) is no longer in the users file.
bool TInfoColonneOVListeGroupe::UtilisateurDisparu(uint32_t ARang) const
{
    // GetHint requires this argument, but neither the margin nor the hint text is used here; only
    // the flag matters.
    int32_t marge = 0;
    bool disparu = false;
    (void)FTableAffichage.GetHint(Nom, ARang, marge, disparu);
    // Stays false unless GetHint sets it. Nom tells the table which column is asked for, so one
    // method serves both the owner and the profile.
    return disparu;
}

// Draws in layers: background, text, then the unfold button. TD and Option rows take a separate
// path, with a coloured chip and italic text, and return before the button.
void TInfoColonneOVListeGroupe::DessinerNomGroupe(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                  const TypeAffichageListeRegroupement& L) const
{
    const bool groupe = L.Ressource.Genre == TypeGenreRessource::Groupe;
    const bool selectionnee = EstSelectionnee(ACellule);
    const QRect cellule = ACellule.Rect;
    if (!groupe && !selectionnee)
        ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
    // The brush is changed only for an unselected component, so a selected row keeps the brush it
    // came with. The fill comes first because it would cover everything drawn before it.
    ACanevas.RemplirRectangle(cellule);
    const int32_t gauche = cellule.left() + (groupe ? Marges.TexteGroupe : Marges.TexteComposante);
    const QRect texte(QPoint(gauche + 1, cellule.top() + MargeHautCellule), cellule.bottomRight());
    if (L.Ressource.Genre == TypeGenreRessource::TD || L.Ressource.Genre == TypeGenreRessource::Option) {
        // The canvas goes on to serve other cells, so brush, italic and text colour are each saved
        // before a change and put back after it.
        const int32_t pinceau = ACanevas.CouleurPinceau;
        ACanevas.CouleurPinceau = int32_t(L.CouleurPartie);
        ACanevas.RemplirRectangle(QRect(gauche - Marges.EcartPuce, cellule.top() + Marges.HautPuce, Marges.LargeurPuce,
                                        Marges.HauteurPuce));
        ACanevas.CouleurPinceau = pinceau;
        const bool italique = ACanevas.Police.italic();
        ACanevas.Police.setItalic(true);
        ACanevas.DessinerTexte(texte, DT_LEFT, L.Nom);
        ACanevas.Police.setItalic(italique);
        return;
    }
    const int32_t police = ACanevas.CouleurPolice;
    // All three conditions count: a component is never red, a group with at least one part is not,
    // and a selected row keeps its own text colour.
    if (groupe && !selectionnee && L.NombreParties == 0)
        ACanevas.CouleurPolice = CouleurNomSansComposante;
    ACanevas.DessinerTexte(texte, DT_LEFT, L.Nom);
    ACanevas.CouleurPolice = police;
    TypeInfosCelluleListe bouton = ACellule;
    // The copy is narrowed to the button's width while the caller's cell keeps its full size.
    // EditerColonne tests the pointer against the same Marges.Bouton, so the area drawn and the
    // area clicked stay equal.
    bouton.Rect = QRect(cellule.left(), cellule.top(), Marges.Bouton, cellule.height());
    DessinerBoutonDeploiementLigne(ACanevas, bouton, groupe, nullptr, L.FGroupeDeploye);
    ACellule.Rect = cellule;
}


void TInfoColonneOVListeGroupe::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Without a list there is no canvas to draw on. On the creation row only the name column
    // paints anything here.
    if (!canevas || FGenre != CG::ColGroupeNom)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    // Draws the group kept in the table, so a name that was refused stays visible on the row.
    AfficherCreationRessource(*canevas, cellule, FTableAffichage.FRegroupementSaisi);
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVListeGroupe::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                          bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    // Gathers the caller's key and continue flag into one structure. Each way out must go through
    // RestituerParametresEdition, or the caller would not see what the edit decided.
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition,
                                 FMonde.ColonneTri() == FGenre);
    const bool creation = SurLigneCreation();
    const int32_t rang = Rang(ARow);
    TypeAffichageListeRegroupement L;
    if (!creation) {
        const TXiRelationRessources* relations = FMonde.Base().XiRelationRessources();
        // The order matters: a rank of -1 cast to unsigned would become 4294967295, so it is
        // rejected first, and L.Numero means something only once GetElementDeRang has filled L.
        // The last test catches a row still displayed whose relation has left the base.
        if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L) || !relations->Existe(L.Numero)) {
            Commun().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            edition.ContinuerEdition = false;
            // The table is out of step with the base at this point, so the display is refreshed
            // rather than left showing a dead row.
            FMonde.RafraichirAffichageCourant(true);
            RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
            return;
        }
        FTableAffichage.SetModeEdition(true);
    }
    EditerColonne(L, edition);
    // Edit mode ends with the input, or on the last row even if the input goes on: with 4 rows
    // shown, rank 4 has no row after it.
    if (!creation && (!edition.ContinuerEdition || uint32_t(rang) == FTableAffichage.NombreArticlesAffiches()))
        FTableAffichage.SetModeEdition(false);
    // Only the name column creates the group. The others on the creation row just fill in the
    // typed group and refresh, with no relation number to give.
    if (creation && FGenre == CG::ColGroupeNom)
        CreerGroupeSaisi(edition);
    else
        MettreAJourLignesEtNombre(creation ? std::vector<uint32_t>() : std::vector<uint32_t>{L.Numero});
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

void TInfoColonneOVListeGroupe::EditerColonne(const TypeAffichageListeRegroupement& L, TypeInfosEdition& E)
{
    const bool creation = SurLigneCreation();
    // Zero stands for a resource that does not exist yet; the editors receive it for the creation
    // row.
    const uint32_t ressource = creation ? 0 : L.NumeroRessource;
    // The common editors read the group typed on the creation row, else a copy of the row's resource.
    TypeRessource copie = L.Ressource;
    // On the creation row the editors write straight into the table's typed group, which persists.
    // On any other row they work on a local copy that is lost on return, so a lasting change has
    // to go through the service.
    TypeRessource& saisie = creation ? FTableAffichage.FRegroupementSaisi : copie;
    const bool groupe = creation || L.Ressource.Genre == TypeGenreRessource::Groupe;
    switch (FGenre) {
    case CG::ColGroupeCode: EditerCodeRessource(ressource, E, saisie); break;
    case CG::ColGroupeNom:
        // Set before the refusals below, so that leaving early also ends the input.
        E.ContinuerEdition = false;
        // A component's name belongs to its promotion; a click on the unfold button only unfolds.
        if (!groupe || Commun().Consultation())
            break;
        // The creation row has no unfold button, so the pointer's place is ignored there.
        if (!creation && OzmStringList && CurseurSurBoutonDeploiement(*OzmStringList, E.Col, E.Row, 1, Marges.Bouton))
            break;
        EditerNomRessource(ressource, E, saisie);
        break;
    case CG::ColGroupeEffSaisi: EditerEffectifSaisiRessource(ressource, E, saisie); break;
    case CG::ColGroupeProprietaire: EditerProprioRessource(ressource, E, saisie); break;
    case CG::ColGroupeVisible: EditerVisibiliteRessource(ressource, E, saisie); break;
    // Occupation, calculated head-count, profile and identifier have no editor here, so an edit on
    // them stops at once.
    default: E.ContinuerEdition = false; break;
    }
}

void TInfoColonneOVListeGroupe::CreerGroupeSaisi(TypeInfosEdition& E)
{
    // An input abandoned or left by a click elsewhere creates nothing.
    const bool abandon = E.ToucheFinale == TypeToucheDeValidation::tvAucune;
    if (!abandon && SurLigneCreation()) {
        // A reference, so the creation callback reads code and name when it is called and the
        // reset further down empties the table's own copy.
        TypeRessource& saisie = FTableAffichage.FRegroupementSaisi;
        // A group of that code and name is refused with the list's own text.
        if (const TRessourceCreee cree =
                CreerRessourceDeLaSaisie(TypeGenreRessource::Groupe, saisie, Txt_(u"EcrGroupeRessourceExistante"),
                                         [&] { return FMonde.CreerGroupe(saisie.Code, saisie.Nom); })) {
            const uint32_t relation = cree.Relation;
            // The rows are refreshed before the selection is set, so the new group is already in
            // the list when it is selected.
            MettreAJourLignesEtNombre({relation});
            TypeInfosListe& entree = SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)];
            (void)entree.Selection.Ajouter(relation);
            // The list is given a copy, so the set it works from cannot change under it if the
            // call modifies the entry.
            const TEMPLATE_ENSEMBLE<uint32_t> selection = entree.Selection;
            if (entree.FInfosListe)
                entree.FInfosListe->SetSelection(selection);
            // Reached only after a success; a refusal leaves the typed text in place. The kind has
            // to be set again because the fresh value does not carry the typed one's.
            saisie = TypeRessource();
            saisie.Genre = TypeGenreRessource::Groupe;
            const QString groupes = QStringLiteral("PLANNINGS"), onglet = QStringLiteral("GROUPES"),
                          composante = QStringLiteral("COMPOSANTE");
            // Moves to the components' tab so that the new group can be filled, but only if one of
            // the three levels differs; otherwise the display is left as it is.
            if (FMonde.IdentifiantAffichage(0) != groupes || FMonde.IdentifiantAffichage(1) != onglet
                || FMonde.IdentifiantAffichage(2) != composante)
                FMonde.AllerAffichage(groupes, onglet, composante);
        }
    }
    // Creation, refusal and abandonment all end the input here, so the caller cannot tell them
    // apart by this flag.
    E.ContinuerEdition = false;
}

} // namespace orv
