/*
 * Paints and edits the cells of one column of the student list, FGenre saying which. Painting
 * fetches the row from FTableAffichage by rank and follows the descriptor found in a table shared
 * by the columns. Editing enters through AppliquerProcedureEdition, which checks the row, calls
 * the column's editor and hands the outcome back once; the editors take the input from FMonde and
 * pass the change to the student service. On the creation row nothing is sent until the sex is
 * typed: the name, first name and birth date wait in FEleveSaisi, and CreerEleveSaisi sends them
 * together.
 */
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "core/serialisation/StatutResultat.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/eleves/ExtractionEleves.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

#include <QWidget>

#include <cmath>

namespace orv {

using CE = TypeColonneEleve;

namespace {

// Leading and trailing characters below 33 are not part of an input.
QString RognerSaisieEleve(const QString& ATexte)
{
    // The two ends close in on each other, so a text made only of blanks gives an empty string.
    // Spaces inside stay: " Jean Paul " becomes "Jean Paul". A no-break space, code 160, is kept.
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() < 33)
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() < 33)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// The whole part of a date is its day and the fraction its time, so 8:00 and 17:00 of one day
// compare equal.
bool MemeJour(TDateTime A, TDateTime B)
{
    return std::floor(A.Valeur()) == std::floor(B.Valeur());
}

} // namespace

// The column's catalogue name serves twice: as the name given to the base and as the key under
// which its title and hint are looked up.
TInfoColonneOVListeEtudiant::TInfoColonneOVListeEtudiant(const TParametresColonneListeEtudiant& P)
    : TColonneDescripteursGenre(P.Genre, Descripteurs(), P.Table, P.Liste, P.Monde, NomColonneEleve(P.Genre), P.Largeur,
                                P.HintCelluleTitre,
                                InfosColonneDuCatalogue(P.Monde.Catalogue(), TypeEnumereListe::ListeAffichageEleve,
                                                        NomColonneEleve(P.Genre))),
      FEditableParDefaut(P.Editable), FEleveSaisi(P.EleveSaisi), FPanelBtnFamille(P.PanelBtnFamille)
{
    Editable = P.Editable;
}

// Turns a grid row into the table's rank, which starts at 1: with one fixed row, grid row 1 is
// rank 1 and the title row is rank 0. Callers must reject ranks below 1 before converting to
// unsigned.
int32_t TInfoColonneOVListeEtudiant::Rang(int32_t ARow) const
{
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

// Without a grid the answer is false, so the column then behaves as for an existing student.
bool TInfoColonneOVListeEtudiant::SurLigneCreation() const
{
    return OzmStringList && OzmStringList->ModeState == AvecCreation;
}

// The table is brought up to date first, because the grid takes its number of rows from the count
// of visible articles that results.
void TInfoColonneOVListeEtudiant::MettreAJourLignesEleves(const std::vector<uint32_t>& AEleves)
{
    FTableAffichage.MettreAJourLignes(AEleves, true);
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

std::vector<uint32_t> TInfoColonneOVListeEtudiant::ElevesSelectionnes() const
{
    return FTableAffichage.GetEtudiantsSelectionnes();
}

// ---- painting

void TInfoColonneOVListeEtudiant::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeEtudiant>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Laissee,
        [&](int32_t ARang, TypeAffichageListeEtudiant& L) {
            // The rank is tested before the conversion: a negative one would turn into a huge
            // unsigned number.
            return ARang >= 1 && FTableAffichage.GetElementDeRang(uint32_t(ARang), true, L);
        },
        [&](TCanevas& c, TypeInfosCelluleListe& cellule, const TypeAffichageListeEtudiant& L) {
            if (L.FNiveauCumul == NiveauEnteteRubrique) {
                // Every column paints the same band, so that the heading reads as one line.
                const TOzMStringList* grille = FListe.Liste();
                // The band runs from the left edge of the first column to the right edge of the
                // last, while its top and bottom stay those of the cell being painted. Each cell
                // therefore draws the text at the same place and shows its own part of it.
                const QRect premiere = grille->CellRect(0, ARow);
                const QRect derniere = grille->CellRect(grille->ColCount() - 1, ARow);
                cellule.Rect = QRect(QPoint(premiere.left(), ARect.top()),
                                     QPoint(std::max(derniere.right(), ARect.right()), ARect.bottom()));
                c.Police.setBold(true);
                const TJeuxCouleurs& jeu = FListe.JeuxCouleurs();
                // An empty colour set has no light colour to give, so the heading falls back on
                // the grey of cells that cannot be edited.
                c.CouleurPinceau = jeu.EstVide() ? FListe.CouleurNonEditable() : jeu.CouleurLight;
                DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Rubriques);
            } else {
                // The students of chosen promotions are only assigned from the creation row.
                const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
                // The selection keeps its own background: grey over it would hide which row is
                // selected.
                if ((FTableAffichage.SurAffichageEtudiantsDePromo() || FTableAffichage.SurAffichageEtuDePromoSurDomaine()
                     || !Editable)
                    && !selectionnee)
                    c.CouleurPinceau = FListe.CouleurNonEditable();
                if (FDescripteur)
                    DessinerSelonDescripteur(*FDescripteur, *this, c, cellule, L, *this);
            }
        });
}

// Shared by every column of this class and built at the first call. It is used while the base
// class is being constructed, so it cannot depend on an object: the column reaches the functions
// below as an argument. The reference stays valid because the table is a local static.
const TTableDescripteursEtudiant& TInfoColonneOVListeEtudiant::Descripteurs()
{
    using D = TTableDescripteursEtudiant::TDescripteur;
    using L = TypeAffichageListeEtudiant;
    using X = TInfoColonneOVListeEtudiant;
    // A column the user may not edit is grey; the figures the timetable gives always are.
    static constexpr D::TRegle NonEditable = [](const L&, const X& C) { return !C.Editable; };
    static constexpr D::TRegle Toujours = [](const L&, const X&) { return true; };
    static const TTableDescripteursEtudiant table = [] {
        // One place per column kind. A kind may receive both a drawing and a text; the second
        // group of texts further down completes the columns that are drawn.
        TTableDescripteursEtudiant t(size_t(NombreColonnesEleve), NomColonneEleve);
        t.Dessin(CE::ColEleveNom, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                     const X& Col) { Col.DessinerNom(K, C, R); });
        t.Texte(CE::ColElevePrenom, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Etudiant.Prenom; }, NonEditable);
        t.Texte(CE::ColEleveNaissance, DT_LEFT, [](const L& R, const X&) { return R.Affiche().DateNaissance; }, NonEditable);
        t.Dessin(CE::ColEleveSexe, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                      const X& Col) {
            Col.DessinerCelluleSexe(K, C, !Col.Editable, R.Affiche().Etudiant.InfoNaissance.Sexe);
        });
        t.Texte(CE::ColEleveClasse, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Classes; }, NonEditable);
        t.Texte(CE::ColEleveTD, DT_LEFT, [](const L& R, const X&) { return R.Affiche().TDs; }, NonEditable);
        t.Texte(CE::ColEleveOption, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Options; }, NonEditable);
        t.Texte(CE::ColEleveMajeur, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Majorite; }, Toujours);
        t.Texte(CE::ColEleveNoNation, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Etudiant.NumeroNational; },
                NonEditable);
        // Read from the row itself and not from the displayed student: it is the same field that a
        // heading row shows as its title.
        t.Texte(CE::ColEleveFamille, DT_LEFT, [](const L& R, const X&) { return R.Rubriques; }, NonEditable);
        t.Texte(CE::ColEleveGroupes, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Groupes; }, Toujours);
        // An owner, or his profile, that left the users file shows in grey.
        t.Texte(CE::ColEleveProprietaire, DT_LEFT, [](const L& R, const X&) { return R.Affiche().NomProprietaire; },
                NonEditable, [](const L& R, const X& Col) {
                    const TypeAffichageEtudiantDessine& A = R.Affiche();
                    // An empty name means no owner, not a vanished one, so it is tested first.
                    // Returning no colour leaves the cell its usual one.
                    const bool disparu = !A.NomProprietaire.isEmpty()
                                         && !Col.FMonde.Lignes().CopieUtilisateurExiste(A.Etudiant.Proprietaire);
                    return disparu ? std::optional<int32_t>(Col.Couleurs.UtilisateurDisparu) : std::nullopt;
                });
        t.Texte(CE::ColEleveProfil, DT_LEFT, [](const L& R, const X&) { return R.Affiche().ProfilUtilisateur; },
                Toujours, [](const L& R, const X& Col) {
                    // The owner is the key here too, but it is his group that is looked for: an
                    // owner can still exist while his profile is reported missing.
                    const TypeAffichageEtudiantDessine& A = R.Affiche();
                    const bool disparu = !A.ProfilUtilisateur.isEmpty()
                                         && !Col.FMonde.Lignes().CopieGroupeDeCopieUtilisateurExiste(A.Etudiant.Proprietaire);
                    return disparu ? std::optional<int32_t>(Col.Couleurs.UtilisateurDisparu) : std::nullopt;
                });
        // Zero and below are shown as a blank cell rather than as a figure.
        t.Texte(CE::ColEleveNbJoursPresent, DT_RIGHT,
                [](const L& R, const X&) { return R.NbJoursPresence <= 0 ? QString() : QString::number(R.NbJoursPresence); },
                Toujours);
        // The weeks strip: one mark per week of the year, filled where the student is present.
        t.Dessin(CE::ColElevePresents, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                          const L& R, const X& Col) {
            DessinerBandeSemainesPresence(K, C.Rect, R.Affiche().DomainePresence, TypeDomaine(), Col.Couleurs.Semaine);
        });
        t.Dessin(CE::ColEleveVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                         const L& R, const X& Col) { Col.DessinerIconeOeil(K, C, R.Visible); });
        t.Dessin(CE::ColElevePubliable, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                           const L& R, const X& Col) {
            Col.DessinerCellulePubliable(K, C, R.Affiche().Etudiant.EstPublie);
        });
        t.Texte(CE::ColEleveEmail, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Etudiant.Email; }, NonEditable);
        t.Texte(CE::ColEleveMotDePasse, DT_LEFT, [](const L& R, const X&) { return R.Affiche().MotDePasse; }, NonEditable);
        t.Texte(CE::ColEleveIdentifiant, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Etudiant.Identifiant; },
                Toujours);
        t.Texte(CE::ColEleveIdentifiantCAS, DT_LEFT,
                [](const L& R, const X&) { return R.Affiche().Etudiant.IdentifiantCAS; }, Toujours);
        t.Texte(CE::ColEleveIdentifiantConnexion, DT_LEFT,
                [](const L& R, const X&) { return R.Affiche().Etudiant.IdentifiantConnexion; }, NonEditable);
        t.Dessin(CE::ColEleveSMS, [](const TInfoColonneOVCommun& Col, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                     const X&) { Col.DessinerCocheVerte(K, C, R.Affiche().Etudiant.AvecReceptionSMS); });
        t.Texte(CE::ColEleveCivilite, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Civilite; }, NonEditable);
        t.Texte(CE::ColEleveDateEntree, DT_RIGHT, [](const L& R, const X&) { return R.Affiche().StrDateEntree; }, Toujours);
        t.Texte(CE::ColEleveDateSortie, DT_RIGHT, [](const L& R, const X&) { return R.Affiche().StrDateSortie; }, Toujours);
        // What a print reads of the painted cells: the name, the sex's letter, the visibility as
        // a word and the publication and the SMS as a mark.
        t.Texte(CE::ColEleveNom, DT_LEFT, [](const L& R, const X&) { return R.Affiche().Etudiant.Nom; });
        // The stored sex is a boolean where true means female; the editing of the sex below relies
        // on the same convention.
        t.Texte(CE::ColEleveSexe, DT_CENTER, [](const L& R, const X&) {
            return R.Affiche().Etudiant.InfoNaissance.Sexe ? QStringLiteral("F") : QStringLiteral("M");
        });
        t.Texte(CE::ColEleveVisible, DT_CENTER, [](const L& R, const X&) {
            return R.Visible ? TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible")) : QString();
        });
        t.Texte(CE::ColElevePubliable, DT_CENTER,
                [](const L& R, const X&) { return R.Affiche().Etudiant.EstPublie ? QStringLiteral("X") : QString(); });
        t.Texte(CE::ColEleveSMS, DT_CENTER,
                [](const L& R, const X&) { return R.Affiche().Etudiant.AvecReceptionSMS ? QStringLiteral("X") : QString(); });
        return t;
    }();
    return table;
}

// A student without class stands out in red, in white on the selection.
void TInfoColonneOVListeEtudiant::DessinerNom(TCanevas& c, TypeInfosCelluleListe& cellule,
                                              const TypeAffichageListeEtudiant& L) const
{
    c.Police.setBold(false);
    c.Police.setItalic(false);
    const bool selectionnee = (cellule.State & EtatCelluleSelectionnee) != 0;
    // The selection wins over the missing class, since red would be hard to read on the selected
    // background. Colour 0 is passed when neither applies.
    const int32_t couleur = selectionnee ? Couleurs.Selection : L.AucuneClasse ? Couleurs.SansClasse : 0;
    DessinerTexteCelluleEnCouleur(c, cellule, !Editable, DT_LEFT, L.Affiche().Etudiant.Nom, true, couleur);
}

// Called while the title is painted, so the button follows the column when it is resized or
// scrolled. It does nothing without a button, a grid or a parent for the button.
void TInfoColonneOVListeEtudiant::PlacerPanelFamille(int32_t ACol, int32_t ARow)
{
    if (!FPanelBtnFamille || !OzmStringList || !FPanelBtnFamille->parentWidget())
        return;
    const QRect titre = OzmStringList->CellRect(ACol, ARow);
    // A button wider than its column would cover the neighbouring title, so it is hidden until the
    // column is wide enough again.
    if (titre.width() < FPanelBtnFamille->width()) {
        FPanelBtnFamille->hide();
        return;
    }
    // The cell's position is relative to the grid's viewport while a widget moves relative to its
    // parent, hence the conversion. Qt requires that parent to be an ancestor of the viewport.
    FPanelBtnFamille->move(
        OzmStringList->viewport()->mapTo(FPanelBtnFamille->parentWidget(), QPoint(titre.left() + 1, titre.top() + 15)));
    FPanelBtnFamille->show();
}

void TInfoColonneOVListeEtudiant::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        TCanevas& c = canevas;
        c.Police.setBold(true);
        switch (FGenre) {
        case CE::ColEleveFamille: {
            // The cell is filled whatever the row, but the button and the text belong to row 0;
            // another title row stays blank.
            c.RemplirRectangle(ARect);
            if (ARow != 0)
                break;
            PlacerPanelFamille(ACol, ARow);
            // The name stays empty when the family used for grouping is not in the list, and the
            // title is then made from an empty name.
            QString nom;
            const uint32_t ident = FMonde.IdentFamillePourCumul();
            for (const auto& [identFamille, nomFamille] : FMonde.FamillesDEleves())
                if (identFamille == ident)
                    nom = nomFamille;
            // The title begins after the family button whenever the column shows it (the button may
            // not be on screen yet the first time the title is drawn).
            const int32_t gauche =
                FPanelBtnFamille && ARect.width() >= FPanelBtnFamille->width() ? FPanelBtnFamille->width() + 1 : 0;
            c.DessinerTexte(ARect.adjusted(gauche, MargeHautCellule, 0, 0), DT_CENTER | DT_WORDBREAK,
                            TitreFamilleSelonLargeur(c.Police, ARect.width() - gauche - 4, nom));
            break;
        }
        case CE::ColElevePresents:
            DessinerTitreColonneAvecPresence(c, cellule, FInfosColonne, [&c](const QRect& R) { c.RemplirRectangle(R); });
            break;
        case CE::ColEleveVisible: DessinerIconeOeilEntete(c, cellule); break;
        default: DessinerTitreColonne(c, ARect, FInfosColonne); break;
        }
    });
}

// Shows what has been typed so far for the student being created. It needs a grid with a canvas,
// the creation right, a base that is not open for consultation, and the list in creation mode;
// otherwise the cell is left as it is.
void TInfoColonneOVListeEtudiant::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                          TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || FMonde.Consultation() || !FMonde.Droit(TypeDroitListeEtudiants::Creation) || !SurLigneCreation())
        return;
    QString texte;
    switch (FGenre) {
    case CE::ColEleveNom: texte = FEleveSaisi.Nom; break;
    case CE::ColElevePrenom: texte = FEleveSaisi.Prenom; break;
    case CE::ColEleveNaissance:
        // Value 0 stands for no birth date; formatting it would show a real date that nobody
        // typed.
        if (FEleveSaisi.InfoNaissance.Date.Valeur() != 0)
            texte = DateToStr(FEleveSaisi.InfoNaissance.Date, FormatSettingsFrancais());
        break;
    // The other columns leave before the cell's parameters are set up, so that setting them up and
    // giving them back always go in pairs.
    default: return;
    }
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->CouleurPinceau = 0xFFFFFF;
    canevas->RemplirRectangle(cellule.Rect);
    canevas->DessinerTexte(cellule.Rect.adjusted(2, MargeHautCellule, -2, 0), DT_LEFT, texte);
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVListeEtudiant::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                            TypeToucheDeValidation& AToucheFinale,
                                                            bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, FMonde.ColonneTri(1) == FGenre);
    const bool creation = SurLigneCreation();
    // Whatever happens, the list learns how the input ended and the table leaves its edit mode
    // unless editing goes on.
    bool rendu = false;
    // Several paths call this, and the exception path may come after one of them; the flag makes
    // the later calls do nothing, so the list is told once. The creation row never puts the table
    // in edit mode, so it has none to leave.
    const auto fin = [&] {
        if (rendu)
            return;
        rendu = true;
        if (!edition.ContinuerEdition && !creation)
            FTableAffichage.SetModeEdition(false);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    };
    try {
        // On the creation row this record is never filled, which is why the editors take their
        // values from FEleveSaisi there.
        TypeAffichageListeEtudiant L;
        const int32_t rang = Rang(ARow);
        if (!creation) {
            // The row may have gone since the grid was painted, or the click may be on a title:
            // there is then nothing to edit.
            if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L)) {
                edition.ContinuerEdition = false;
                fin();
                return;
            }
            TypeEleve lu;
            // The student is read again because he may have been deleted while his row was still
            // displayed. A heading has no student behind it and is spared the test.
            if (L.FNiveauCumul != NiveauEnteteRubrique && !FMonde.Lignes().Eleve(L.Numero, lu)) {
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
                edition.ContinuerEdition = false;
                // The edit is closed before the refresh, so that the rows are not rebuilt while
                // the table is still in edit mode.
                fin();
                FMonde.RafraichirAffichageCourant(true);
                return;
            }
            // A heading is never edited; the grid only gets its row count again.
            if (L.FNiveauCumul == NiveauEnteteRubrique) {
                edition.ContinuerEdition = false;
                fin();
                FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
                return;
            }
        }
        // The students of chosen promotions are assigned from the creation row, never edited.
        if (FTableAffichage.SurAffichageEtudiantsDePromo() || FTableAffichage.SurAffichageEtuDePromoSurDomaine()) {
            if (creation)
                ChoisirDateEtAffecter(edition);
            else
                edition.ContinuerEdition = false;
            fin();
            return;
        }
        // Set only now, once every early exit for a missing row, a heading or chosen promotions is
        // behind.
        if (!creation)
            FTableAffichage.SetModeEdition(true);
        EditerColonne(L, edition);
        if (creation) {
            fin();
            return;
        }
        FListe.DeselectionnerLignes();
        // Not left to the closing step, because the rows are updated just below, before it runs:
        // the edit mode must already be off by then.
        if (!edition.ContinuerEdition)
            FTableAffichage.SetModeEdition(false);
        MettreAJourLignesEleves({L.Numero});
        fin();
    } catch (...) {
        // Even a failed edit is closed properly before the exception goes on to the caller;
        // otherwise the table would stay in edit mode.
        edition.ContinuerEdition = false;
        fin();
        throw;
    }
}

void TInfoColonneOVListeEtudiant::EditerColonne(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    const bool creation = SurLigneCreation();
    const bool consultation = FMonde.Consultation();
    // These columns come first because they handle the creation row themselves; civility does so
    // by declining it. The switch further down assumes a student who exists.
    switch (FGenre) {
    case CE::ColEleveNom: EditerNom(L, E, false); return;
    case CE::ColElevePrenom: EditerNom(L, E, true); return;
    case CE::ColEleveNaissance: EditerDateNaissance(L, E); return;
    case CE::ColEleveSexe: EditerSexe(L, E); return;
    case CE::ColEleveCivilite: EditerCivilite(L, E); return;
    default: break;
    }
    // The other columns change an existing student.
    if (creation) {
        E.ContinuerEdition = false;
        return;
    }
    const int32_t rang = Rang(E.Row);
    switch (FGenre) {
    case CE::ColEleveNoNation: EditerNumeroNational(L, E); break;
    case CE::ColEleveClasse:
    case CE::ColEleveTD:
    case CE::ColEleveOption: {
        // The change applies to the whole selection, or to the row's own student when nothing is
        // selected. The owner column follows the same rule.
        std::vector<uint32_t> eleves = ElevesSelectionnes();
        if (eleves.empty())
            eleves.push_back(L.Numero);
        E.ContinuerEdition = FMonde.EditerPromotions(eleves);
        break;
    }
    case CE::ColEleveEmail: EditerEmail(L, E); break;
    case CE::ColEleveMotDePasse:
        if (consultation)
            E.ContinuerEdition = false;
        else
            EditerMotDePasse(L, E);
        break;
    case CE::ColEleveIdentifiantConnexion:
        if (consultation)
            E.ContinuerEdition = false;
        else
            EditerIdentifiantConnexion(L, E);
        break;
    case CE::ColEleveFamille:
        // The order of the conditions matters: in consultation the family box is not even opened.
        // Editing then moves on only if the rows are not grouped, since a new family can move the
        // student under another heading, and if a row follows this one.
        E.ContinuerEdition = !consultation && FMonde.ChoisirFamilleEleve(L.Numero, E)
                             && !FTableAffichage.AffichageParCumul()
                             && uint32_t(rang) < FTableAffichage.NombreArticlesVisibles();
        break;
    case CE::ColEleveProprietaire: {
        std::vector<uint32_t> eleves = ElevesSelectionnes();
        if (eleves.empty())
            eleves.push_back(L.Numero);
        // The rank starts at 1, so being strictly below the number of visible rows means that
        // there is a next row to go to.
        E.ContinuerEdition = !consultation && FMonde.ChoisirProprietaire(eleves)
                             && uint32_t(rang) < FTableAffichage.NombreArticlesVisibles();
        break;
    }
    case CE::ColEleveVisible:
    case CE::ColElevePubliable:
    case CE::ColEleveSMS: Basculer(L, E); break;
    default: E.ContinuerEdition = false; break;
    }
}

// Can only stop the editing, never start it again, so callers set their own answer first. With 4
// visible rows, rank 3 may go on and rank 4, the last, stops. The creation row is exempt from the
// row test, having no rank among the students.
void TInfoColonneOVListeEtudiant::RegleDeContinuation(TypeInfosEdition& E, int32_t ARang, bool AAbandon) const
{
    if (AAbandon)
        E.ContinuerEdition = false;
    if (!SurLigneCreation() && uint32_t(std::max(0, ARang)) >= FTableAffichage.NombreArticlesVisibles())
        E.ContinuerEdition = false;
}

void TInfoColonneOVListeEtudiant::Refuser(TypeInfosEdition& E, const QString& AMessage)
{
    FMonde.Bip();
    FMonde.Message(AMessage, Txt_(u"SupConstCreationModificationImpossible"));
    // Without a final key the list does not treat the refused input as validated.
    E.ToucheFinale = TypeToucheDeValidation::tvAucune;
}

// Runs one call on the student service and turns each kind of failure into a message: a failed
// status, an exception, or no service at all. True means the change was accepted. Calls that
// return nothing report success themselves and count on an exception to signal a refusal.
template <class F> bool TInfoColonneOVListeEtudiant::AppelerService(TypeInfosEdition& E, F&& AAppel)
{
    const IPtr<IServiceEleve> service = FMonde.ServiceEleve();
    QString raison;
    try {
        if (service) {
            const TStatut s = AAppel(*service);
            if (s)
                return true;
            raison = s.Message();
        }
    } catch (const Exception& X) {
        raison = X.Message();
    } catch (const std::exception&) {
    }
    // A failure without words of its own, such as a missing service or a standard exception, is
    // told with the general text.
    Refuser(E, raison.isEmpty() ? Txt_(u"SupAffEleveDejaDansListe") : raison);
    return false;
}

// Serves both the name and the first name. On the creation row the text goes to the waiting
// record; for an existing student it goes to the service. An empty first name is accepted, an
// empty name is not.
void TInfoColonneOVListeEtudiant::EditerNom(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E, bool APrenom)
{
    const bool creation = SurLigneCreation();
    QString& saisi = APrenom ? FEleveSaisi.Prenom : FEleveSaisi.Nom;
    const TypeEleve& eleve = L.Affiche().Etudiant;
    QString texte = creation ? QString() : (APrenom ? eleve.Prenom : eleve.Nom);
    // This value survives only when an empty name is validated: editing then goes on if the
    // creation row has no name yet, and stops for an existing student. The other outcomes
    // overwrite it.
    E.ContinuerEdition = creation && saisi.isEmpty();
    bool abandon = false;
    const bool validee =
        FMonde.SaisirTexteCellule(E, APrenom ? Limites.Prenom : Limites.Nom, !APrenom, false, texte, abandon);
    const QString rogne = RognerSaisieEleve(texte);
    // The test is made on the trimmed text, so a name made of spaces counts as empty.
    if (validee && (APrenom || !rogne.isEmpty())) {
        // The record typed on the creation row is not the edited student's.
        if (creation)
            saisi = rogne;
        else {
            (void)AppelerService(E, [&](IServiceEleve& S) {
                if (APrenom)
                    S.ModifierPrenom(L.Numero, rogne);
                else
                    S.ModifierNom(L.Numero, rogne);
                return TStatut::Succes();
            });
            if (APrenom)
                E.ToucheFinale = TypeToucheDeValidation::tvRetour;
        }
        E.ContinuerEdition = true;
    } else if (validee) {
        // A name is mandatory.
        FMonde.Bip();
        E.ToucheFinale = TypeToucheDeValidation::tvAucune;
    } else {
        // An abandoned input on the creation row also forgets what this field held before, so the
        // cell is painted empty again.
        E.ContinuerEdition = false;
        if (creation)
            saisi.clear();
    }
    RegleDeContinuation(E, Rang(E.Row), abandon);
}

// A missing date is stored as 0 and offered as today. Example: a student without date for whom the
// user validates today's proposal gets 0 again, which equals the stored value, so nothing is sent.
void TInfoColonneOVListeEtudiant::EditerDateNaissance(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    const bool creation = SurLigneCreation();
    const TDateTime aujourdhui = FMonde.Aujourdhui();
    const TDateTime actuelle = creation ? FEleveSaisi.InfoNaissance.Date : L.Affiche().Etudiant.InfoNaissance.Date;
    TDateTime date = actuelle.Valeur() == 0 ? aujourdhui : actuelle;
    bool abandon = false;
    if (!FMonde.SaisirDate(E, date, abandon)) {
        E.ContinuerEdition = false;
        return;
    }
    // Today is what the input offers when there is no date: kept as none.
    if (MemeJour(date, aujourdhui))
        date = TDateTime(0);
    // The date only waits in the typed record here; the service receives it when the student is
    // created.
    if (creation) {
        FEleveSaisi.InfoNaissance.Date = date;
        E.ContinuerEdition = true;
        return;
    }
    // Whole days are compared, so the time of day cannot make today look like the future.
    if (std::floor(date.Valeur()) > std::floor(aujourdhui.Valeur())) {
        FMonde.Bip();
        FMonde.Message(DateToStr(date, FormatSettingsFrancais()) + QLatin1Char(' ') + Txt_(u"SupAffEleveNEstPasDateValide"),
                       QString());
        E.ToucheFinale = TypeToucheDeValidation::tvAucune;
        E.ContinuerEdition = false;
        return;
    }
    // A date of 0 passes the first condition, so an existing birth date can be removed; an
    // unchanged day costs no call.
    if (date.Valeur() >= 0 && !MemeJour(date, actuelle))
        (void)AppelerService(E, [&](IServiceEleve& S) {
            S.ModifierDate(L.Numero, date);
            return TStatut::Succes();
        });
    E.ContinuerEdition = true;
    RegleDeContinuation(E, Rang(E.Row), abandon);
}

void TInfoColonneOVListeEtudiant::EditerSexe(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    // For an existing student the edit is a plain switch: the opposite of the stored sex is sent
    // without asking anything, and editing stops there.
    if (!SurLigneCreation()) {
        (void)AppelerService(E, [&](IServiceEleve& S) {
            S.ModifierSexe(L.Numero, !L.Affiche().Etudiant.InfoNaissance.Sexe);
            return TStatut::Succes();
        });
        E.ContinuerEdition = false;
        return;
    }
    // The creation row asks for a letter, M being proposed. A valid one completes the record and
    // triggers the creation, so the other fields have to be typed before it.
    QString lettre = QStringLiteral("M");
    bool abandon = false;
    if (!FMonde.SaisirTexteCellule(E, 1, false, false, lettre, abandon)) {
        // The typed values stay for the user's next try.
        E.ContinuerEdition = false;
        return;
    }
    lettre = RognerSaisieEleve(lettre);
    const bool masculin = lettre == QLatin1String("M") || lettre == QLatin1String("m");
    if (!masculin && lettre != QLatin1String("F") && lettre != QLatin1String("f")) {
        // The letter is asked again on the same cell.
        FMonde.Bip();
        FMonde.Message(lettre + QLatin1Char(' ') + Txt_(u"SupAffEleveNEstPasValide"), QString());
        E.ToucheFinale = TypeToucheDeValidation::tvAucune;
        E.ContinuerEdition = true;
        return;
    }
    // The service expects true for female, hence the negation.
    CreerEleveSaisi(E, !masculin);
}

void TInfoColonneOVListeEtudiant::CreerEleveSaisi(TypeInfosEdition& E, bool AFeminin)
{
    // Filled by the service through the last argument of Creer, and read again in the check that
    // follows.
    uint32_t numero = 0;
    const bool cree = AppelerService(E, [&](IServiceEleve& S) {
        S.Creer(FEleveSaisi.Nom, FEleveSaisi.Prenom, FEleveSaisi.InfoNaissance.Date, AFeminin, numero);
        TypeEleve lu;
        // A creation counts as successful only if a number came back and that student can be read.
        // Otherwise the failure has no reason of its own and the general message is shown.
        return numero != 0 && FMonde.Lignes().Eleve(numero, lu) ? TStatut::Succes() : TStatut::Echec(QString());
    });
    if (!cree) {
        // The typed name, first name and birth date stay for another try.
        E.ContinuerEdition = false;
        return;
    }
    // The new student is marked as part of the extracted set before the rows are updated, so that
    // the update can take him into account.
    FMonde.MarquerExtrait(numero);
    AjusterRangRessourceEleve(FMonde.Choix().Rang, 1);
    FMonde.MemoriserChoix();
    MettreAJourLignesEleves({numero});
    E.ContinuerEdition = true;
    // Emptied only after success, so that the creation row is blank for the next student.
    FEleveSaisi = TypeEleve();
}

void TInfoColonneOVListeEtudiant::EditerNumeroNational(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    QString texte = L.Affiche().Etudiant.NumeroNational;
    bool abandon = false;
    if (!FMonde.SaisirTexteCellule(E, Limites.NumeroNational, false, false, texte, abandon)) {
        E.ContinuerEdition = false;
        return;
    }
    const QString numero = RognerSaisieEleve(texte);
    // An empty number is never looked up, since many students may have none; 0 means that nobody
    // holds it. Finding the edited student himself is not a duplicate, so validating an unchanged
    // number passes.
    const uint32_t detenteur = numero.isEmpty() ? 0 : FMonde.EleveDeNumeroNational(numero);
    if (detenteur != 0 && detenteur != L.Numero) {
        FMonde.Message(Txt_(u"EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja"), QString());
        E.ContinuerEdition = false;
        return;
    }
    E.ContinuerEdition = AppelerService(E, [&](IServiceEleve& S) {
        const IPtr<IResultat> r = S.ModifierNumeroNational(L.Numero, numero);
        // This call answers with a result object instead of throwing; it is turned into a status
        // so that AppelerService can tell the refusal.
        return StatutDeResultat(r.get(), QString());
    });
    RegleDeContinuation(E, Rang(E.Row), abandon);
}

void TInfoColonneOVListeEtudiant::EditerEmail(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    QString texte = L.Affiche().Etudiant.Email;
    bool abandon = false;
    const bool validee = FMonde.SaisirTexteCellule(E, Limites.Email, false, false, texte, abandon);
    // The continuation is settled before the service is called: a refusal further down can then
    // only turn it off.
    E.ContinuerEdition = validee;
    RegleDeContinuation(E, Rang(E.Row), abandon);
    if (!validee)
        return;
    // A refusal is told; the row is read again after the edit.
    if (!AppelerService(E, [&](IServiceEleve& S) {
            S.ModifierEmail(L.Numero, RognerSaisieEleve(texte));
            return TStatut::Succes();
        }))
        E.ContinuerEdition = false;
}

void TInfoColonneOVListeEtudiant::EditerMotDePasse(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    QString texte = L.Affiche().MotDePasse;
    bool abandon = false;
    const bool validee = FMonde.SaisirTexteCellule(E, Limites.MotDePasse, false, true, texte, abandon);
    // The final key is set to Return whether the input was validated or abandoned, and again after
    // the call, because a refusal in between resets it.
    E.ToucheFinale = TypeToucheDeValidation::tvRetour;
    E.ContinuerEdition = !abandon;
    if (!validee)
        return;
    const int32_t reglee = FMonde.LongueurMotDePasse();
    // The length set in the base comes first; 0 means that none is set and the built-in minimum
    // applies. With a setting of 8, a text of 7 characters is turned down and the service is not
    // called.
    const int32_t minimum = reglee != 0 ? reglee : Limites.MotDePasseMinimum;
    if (texte.size() < minimum) {
        FMonde.Message(Txt_(u"EcrProfMotDePasseMini").replace(QStringLiteral("%d"), QString::number(minimum)),
                       QString());
        return;
    }
    (void)AppelerService(E, [&](IServiceEleve& S) {
        // Sent exactly as typed, unlike the names and the e-mail: a space at either end is part of
        // the password and counts in its length.
        S.ModifierMotDePasse(L.Numero, texte);
        return TStatut::Succes();
    });
    E.ToucheFinale = TypeToucheDeValidation::tvRetour;
}

void TInfoColonneOVListeEtudiant::EditerIdentifiantConnexion(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    QString texte = L.Affiche().Etudiant.IdentifiantConnexion;
    bool abandon = false;
    const bool validee = FMonde.SaisirTexteCellule(E, Limites.IdentifiantConnexion, false, false, texte, abandon);
    E.ContinuerEdition = validee;
    RegleDeContinuation(E, Rang(E.Row), abandon);
    if (!validee)
        return;
    const IPtr<IServiceEleve> service = FMonde.ServiceEleve();
    // A missing service is treated as a refusal, so the user is not left believing that the
    // identifier was changed.
    bool refuse = !service;
    try {
        if (service)
            service->ModifierIdentifiantConnexion(L.Numero, RognerSaisieEleve(texte));
    } catch (const std::exception&) {
        refuse = true;
    }
    if (refuse) {
        FMonde.Message(QStringLiteral("Cet identifiant est déjà utilisé"),
                       Txt_(u"EcrArchivageEtSauvegardeModificationImpossible"));
        E.ContinuerEdition = false;
    }
}

void TInfoColonneOVListeEtudiant::EditerCivilite(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    // Civility needs an existing student and the modification right; both are checked before the
    // choice is offered.
    if (SurLigneCreation() || !FMonde.Droit(TypeDroitListeEtudiants::Modification)) {
        E.ContinuerEdition = false;
        return;
    }
    uint32_t civilite = 0;
    if (!FMonde.ChoisirCivilite(civilite)) {
        E.ContinuerEdition = false;
        return;
    }
    // A refused civility leaves the student as he was; the row shows it.
    if (const IPtr<IServiceEleve> service = FMonde.ServiceEleve()) {
        try {
            service->ModifierCivilite(L.Numero, civilite);
        } catch (const std::exception&) {
        }
    }
    // Set whether or not the service accepted: editing goes on to the next row as long as there is
    // one.
    E.ContinuerEdition = uint32_t(Rang(E.Row)) < FTableAffichage.NombreArticlesVisibles();
    E.ToucheFinale = TypeToucheDeValidation::tvRetour;
}

// Reverses a yes/no value without any input, so editing never continues afterwards. The three
// columns differ in who does the change: the program for the visibility, the service for the
// publication and the SMS.
void TInfoColonneOVListeEtudiant::Basculer(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E)
{
    E.ContinuerEdition = false;
    const TypeEleve& e = L.Affiche().Etudiant;
    if (FGenre == CE::ColEleveVisible) {
        // The edit mode is left before the switch, because the list is refreshed just after it,
        // and that should not happen during an edit.
        FTableAffichage.SetModeEdition(false);
        try {
            (void)FMonde.BasculerVisibilite(L.Numero);
        } catch (const Exception& X) {
            Refuser(E, X.Message());
        }
        // Done after a refusal as well, so the list shows the state really in force.
        FMonde.ActualiserApresVisibilite();
        return;
    }
    if (FGenre == CE::ColElevePubliable) {
        (void)AppelerService(E, [&](IServiceEleve& S) {
            // The new value is the opposite of the one in the displayed row, not of a fresh
            // reading.
            S.ModifierPublication(L.Numero, !e.EstPublie);
            return TStatut::Succes();
        });
        return;
    }
    QString raison;
    bool refuse = false;
    try {
        if (const IPtr<IServiceEleve> service = FMonde.ServiceEleve()) {
            const IPtr<IResultat> r = service->ModifierReceptionSMS(L.Numero, !e.AvecReceptionSMS);
            const TStatut s = StatutDeResultat(r.get(), QString());
            refuse = !s;
            raison = s.Message();
        }
    } catch (const Exception& X) {
        refuse = true;
        raison = X.Message();
    }
    // The refusal is shown only when it comes with a reason; a message box without text would tell
    // nothing.
    if (refuse && !raison.isEmpty())
        FMonde.Message(raison, Txt_(u"SupRessourceModificationImpossible"));
}

void TInfoColonneOVListeEtudiant::ChoisirDateEtAffecter(TypeInfosEdition& E)
{
    E.ContinuerEdition = false;
    if (FMonde.Consultation())
        return;
    // Both halves of the base are asked, the extracted students and the others: the message
    // appears only when there is no student at all, not when the extraction is merely empty.
    if (FMonde.Lignes().ElevesSelonExtraction(true).empty() && FMonde.Lignes().ElevesSelonExtraction(false).empty()) {
        FMonde.Message(Txt_(u"SupAffElevePasEleve"), QString());
        return;
    }
    // The box starts from the date chosen last. The new one is remembered only if the assignment
    // was carried through, so a cancelled box leaves the displayed date alone.
    TDateTime date = FTableAffichage.DateChoisie();
    if (FMonde.ChoisirDateEtAffecter(FTableAffichage.RessourcesSelectionnees(), date)) {
        FTableAffichage.SetDateChoisie(date);
        E.ContinuerEdition = true;
    }
}

} // namespace orv
