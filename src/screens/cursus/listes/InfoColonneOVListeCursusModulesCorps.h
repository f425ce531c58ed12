/*
 * Draws, prints and edits the cells of one list column, with everything specific to the kind of
 * record supplied by TGenre. Drawing and editing both turn a grid row into a rank of the row table
 * through LigneDuRang, and set heading rows apart before they touch a record. What a cell shows
 * comes from a static table of descriptors shared by the columns of one kind; the constructor
 * keeps a pointer to its own entry. An edit enters by AppliquerProcedureEdition, which passes code
 * and name to their own methods and the other editable columns to FMonde. Edit mode is set on the
 * row table before a record changes and lifted once the input stops.
 */
#pragma once
// The members of TInfoColonneOVListeCursusModules<TGenre>, included by each kind's column source
// file (InfoColonneOVListeCursus.cpp, InfoColonneOVListeModule.cpp) after the kind's own headers,
// which instantiates the column there.
// Threads: the user-interface thread only.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "presentation/cellules/TexteImprimeDescripteur.h"
#include "presentation/cellules/TitreFamilleColonne.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursusModules.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include <QWidget>

#include <algorithm>
#include <optional>

namespace orv {

namespace cursusmodules {

inline constexpr int32_t MargeTexteRubrique = 3;
// The grey of an owner or profile that left the users base (0x00BBGGRR).
inline constexpr int32_t CouleurProprietaireAbsent = 0x00808080;

// An input ended by a key (not by a click elsewhere).
inline bool FinieParUneTouche(TypeToucheDeValidation ATouche) { return ATouche != TypeToucheDeValidation::tvAucune; }

} // namespace cursusmodules

// The table, the list and FMonde are kept as references, so they must outlive the column. The
// descriptor is looked up once here; its pointer stays valid because the table it points into is a
// function-local static.
template <class TGenre>
TInfoColonneOVListeCursusModules<TGenre>::TInfoColonneOVListeCursusModules(
    const TParametresColonneListeCursusModules<TGenre>& P)
    : TInfoColonneOVClientGraphique(QString::fromLatin1(TGenre::NomColonne(P.Genre)), P.Largeur, P.HintCelluleTitre),
      FInfosColonne(P.Infos), FGenre(P.Genre), FTableAffichage(P.Table), FListe(P.Liste), FMonde(P.Monde),
      FPanelBtnFamille(P.PanelBtnFamille), FMontrerElements(P.MontrerElements), FDescripteur(Descripteurs().De(P.Genre))
{
    // Editable is inherited, so it can't stand in the initialiser list and is assigned once the
    // base is built.
    Editable = P.Editable;
}

template <class TGenre>
bool TInfoColonneOVListeCursusModules<TGenre>::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row, when the list creates.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

template <class TGenre>
bool TInfoColonneOVListeCursusModules<TGenre>::LigneDuRang(int32_t ARow, TLigne& ALigne)
{
    // Ranks start at 1 on the first row below the fixed ones: with 2 fixed rows, row 2 gives 2 - 2
    // + 1 = 1, and the creation row 1 gives 0.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    // The sign is tested before the cast, since a negative rank turned into uint32_t would become
    // a huge one. False means that ALigne must not be used.
    return rang > 0 && FTableAffichage.GetElementDeRang(uint32_t(rang), true, ALigne);
}

// ---- drawing

template <class TGenre>
void TInfoColonneOVListeCursusModules<TGenre>::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        if (FGenre == TGenre::ColVisible) {
            DessinerIconeOeilEntete(canevas, cellule);
        } else if (FGenre == TGenre::ColFamille) {
            QString nom;
            // The current family is a rank from 1, not an index: rank 2 reads familles[1]. Rank 0,
            // or a rank past the end of the list, leaves the name empty, and the title is still
            // drawn with its button.
            const uint32_t rang = FMonde.RangFamilleCourante();
            const std::vector<TFamilleListeCursusModules> familles = FMonde.Familles();
            if (rang >= 1 && rang <= familles.size())
                nom = familles[rang - 1].Nom;
            DessinerTitreFamilleAvecBouton(*this, canevas, ARect, ARow, FPanelBtnFamille, nom);
        } else {
            DessinerTitreColonne(canevas, ARect, FInfosColonne);
        }
    });
}

template <class TGenre>
void TInfoColonneOVListeCursusModules<TGenre>::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    // The name cell of the creation row stays empty: the list writes its invitation elsewhere.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // The other columns paint nothing on the creation row, in line with AppliquerProcedureEdition,
    // which accepts input there for the name column alone.
    if (!canevas || FGenre != TGenre::ColLibelle)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
    RestituerParametresCellule(ARect, cellule);
}

template <class TGenre>
void TInfoColonneOVListeCursusModules<TGenre>::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        DessinerCelluleSur(canevas, cellule);
    });
}

template <class TGenre>
void TInfoColonneOVListeCursusModules<TGenre>::DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule)
{
    TLigne L;
    // A row without a record behind it is left undrawn, as L holds nothing to show.
    if (!LigneDuRang(ACellule.Row, L))
        return;
    // Headings are handled before the descriptors, because their row stands for a group and not
    // for a record whose fields could be read.
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        // One bold band across the line, on the skin's light colour, its name in the first
        // column shown.
        // Each cell of the line draws its slice of one text laid from the line's first cell.
        ACanevas.CouleurPinceau = FListe.CouleurNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        // CellRect gives the first non-fixed cell of the row, the common origin of the text. When
        // that rectangle is empty, the cell falls back on its own left edge.
        const QRect premiere = OzmStringList->CellRect(OzmStringList->FixedCols(), ACellule.Row);
        const int32_t gauche = premiere.isEmpty() ? ACellule.Rect.left() : premiere.left();
        ACanevas.Police.setBold(true);
        // The rectangle spans the list and not the cell, so that the slices join up. With gauche
        // at 40 and a list 600 wide, every cell lays the text from x = 43 over a width of 560,
        // whatever its own position.
        const QRect r(gauche + cursusmodules::MargeTexteRubrique, ACellule.Rect.top(),
                      std::max(OzmStringList->width(), ACellule.Rect.right()) - gauche, ACellule.Rect.height());
        ACanevas.DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.Rubriques);
        // The canvas is shared with the cells drawn afterwards, so bold must be taken off before
        // leaving.
        ACanevas.Police.setBold(false);
        return;
    }
    if (FDescripteur)
        DessinerSelonDescripteur(*FDescripteur, *this, ACanevas, ACellule, L, *this);
}

template <class TGenre>
const typename TInfoColonneOVListeCursusModules<TGenre>::TTableDescripteursCellules&
TInfoColonneOVListeCursusModules<TGenre>::Descripteurs()
{
    using D = typename TTableDescripteursCellules::TDescripteur;
    using X = TInfoColonneOVListeCursusModules<TGenre>;
    // It ignores the row and depends on the access alone, so it gives the same answer for the
    // whole column. Being static, it can be named in the lambda below without a capture.
    static constexpr typename D::TRegle HorsConsultation = [](const TLigne&, const X& C) {
        return C.FMonde.Acces() != TypeAcces::Consultation;
    };
    // Built on the first call for each kind, then never changed. The lambdas capture nothing and
    // receive the column as an argument, which is what lets several columns share one table.
    static const TTableDescripteursCellules table = [] {
        // The size is the value of ColVisible plus one so that ColVisible itself has a slot. A
        // column with cells added after it in the enumeration would call for a larger size.
        TTableDescripteursCellules t(size_t(TGenre::ColVisible) + 1,
                                     [](TCol AColonne) { return QString::fromLatin1(TGenre::NomColonne(AColonne)); });
        t.Texte(TGenre::ColCode, DT_LEFT, [](const TLigne& L, const X&) { return TGenre::Element(L).Code; });
        // The name of an empty record in the kind's colour, but on a selected row.
        t.Dessin(TGenre::ColLibelle, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                        const TLigne& L, const X& Col) {
            Col.DessinerTexteCelluleEnCouleur(K, C, false, DT_LEFT, TGenre::Element(L).Libelle,
                                              L.AvecCouleur && (C.State & EtatCelluleSelectionnee) == 0,
                                              TGenre::CouleurVide);
        });
        t.Texte(TGenre::ColFamille, DT_LEFT, [](const TLigne& L, const X&) { return L.Rubriques; });
        // The alignment is read while the table is built, so a later change of DureeCentree would
        // not move the text.
        t.Texte(TGenre::ColDuree, TGenre::Faits().DureeCentree ? DT_CENTER : DT_RIGHT,
                [](const TLigne& L, const X&) { return L.DureeEnString; }, HorsConsultation);
        t.Texte(TGenre::ColAutre, DT_LEFT, [](const TLigne& L, const X&) { return TGenre::Autre(L); },
                [](const TLigne&, const X&) { return true; });
        // The owner in grey once he left the users base.
        t.Texte(TGenre::ColProprietaire, DT_LEFT, [](const TLigne& L, const X&) { return L.NomProprietaire; },
                nullptr, [](const TLigne& L, const X& Col) -> std::optional<int32_t> {
                    TBaseXiOV& base = Col.FMonde.Cursus().Base;
                    // An owner number of 0 means nobody to look for: the test stops there and the
                    // default colour stays. Any other number is grey only if the users table no
                    // longer holds that copy.
                    const bool absent = TGenre::Element(L).Proprietaire != 0
                                        && !base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(
                                            TGenre::Element(L).Proprietaire);
                    return absent ? std::optional<int32_t>(cursusmodules::CouleurProprietaireAbsent) : std::nullopt;
                });
        // The profile in grey once the owner's group left the users base.
        t.Texte(TGenre::ColProfil, DT_LEFT, [](const TLigne& L, const X&) { return L.ProfilUtilisateur; },
                HorsConsultation, [](const TLigne& L, const X& Col) -> std::optional<int32_t> {
                    TBaseXiOV& base = Col.FMonde.Cursus().Base;
                    TypeCopieUtilisateur copie;
                    // The order of the tests matters: copie is filled by TryGet, and its
                    // NoCopieGroupe means something only when TryGet succeeded. An empty profile,
                    // or an owner whose copy isn't found, keeps the default colour.
                    const bool absent =
                        !L.ProfilUtilisateur.isEmpty()
                        && base.XiCopieUtilisateur()->TryGet(TGenre::Element(L).Proprietaire, copie)
                        && !base.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(
                            copie.NoCopieGroupe);
                    return absent ? std::optional<int32_t>(cursusmodules::CouleurProprietaireAbsent) : std::nullopt;
                });
        t.Dessin(TGenre::ColVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                        const TLigne& L, const X& Col) { Col.DessinerIconeOeil(K, C, L.Visible); });
        return t;
    }();
    return table;
}

// ---- editing

template <class TGenre>
void TInfoColonneOVListeCursusModules<TGenre>::Refuser()
{
    // The message is the same whatever made the service refuse. The final key is left alone here,
    // so each caller sets it to tvAucune itself.
    FMonde.Bip();
    FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), Txt_(u"SupConstCreationModificationImpossible"));
}

template <class TGenre>
bool TInfoColonneOVListeCursusModules<TGenre>::LigneSuivanteEstElement(int32_t ARow)
{
    TLigne suivante;
    // False after the last row and in front of a heading, which keeps continued input from landing
    // on a row that can't be edited.
    return LigneDuRang(ARow + 1, suivante) && suivante.FNiveauCumul != NiveauEnteteRubrique;
}

template <class TGenre>
void TInfoColonneOVListeCursusModules<TGenre>::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                          bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    // Stopping is the default; a branch below must ask explicitly for the input to go on.
    edition.ContinuerEdition = false;
    const bool creation = EstLigneCreation(ARow);
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TLigne L;
    // The creation row has to be treated before LigneDuRang, which finds no record for a fixed row
    // and would end the edit.
    if (creation) {
        if (FGenre == TGenre::ColLibelle && !consultation)
            edition.ContinuerEdition = EditerLibelle(L, true, ACol, ARow, edition.ToucheFinale);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    if (!LigneDuRang(ARow, L) || L.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // The row table can still show a record that has since been deleted, so its existence is
    // checked before any change. The display is then refreshed to drop the stale row.
    if (!TGenre::Existe(FMonde, L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    // The line keeps its place while its values change under it.
    FTableAffichage.SetModeEdition(true);
    // Columns without a case, such as the duration, change nothing but still go through the
    // restitution and the refresh below.
    switch (FGenre) {
    case TGenre::ColCode:
        if (!consultation)
            edition.ContinuerEdition = EditerCode(L, ACol, ARow, edition.ToucheFinale);
        break;
    case TGenre::ColLibelle:
        if (!consultation)
            edition.ContinuerEdition = EditerLibelle(L, false, ACol, ARow, edition.ToucheFinale);
        break;
    case TGenre::ColFamille:
        // The choice of families comes first, and a cancelled one stops the input. When the list
        // is shown by cumul the input stops too, a condition that the owner column doesn't have.
        if (!consultation && FMonde.ChoisirSousFamilles(FListe, ACol, ARow))
            edition.ContinuerEdition = !FTableAffichage.AffichageParCumul() && LigneSuivanteEstElement(ARow);
        break;
    case TGenre::ColProprietaire:
        if (!consultation && FMonde.ChoisirProprietaire(FListe))
            edition.ContinuerEdition = LigneSuivanteEstElement(ARow);
        break;
    case TGenre::ColVisible:
        // The user's own display: open in consultation too.
        FMonde.BasculerVisibilite(L.Numero);
        break;
    default:
        break;
    }
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    // AContinuerEdition is tested after the restitution, which carries the branch's answer back to
    // it. While input continues, edit mode stays on for the next line.
    if (!AContinuerEdition)
        FTableAffichage.SetModeEdition(false);
    // Done after refused or abandoned input as well, so the row shows what is stored and not what
    // was typed.
    FTableAffichage.MettreAJourLignes({L.Numero});
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

template <class TGenre>
bool TInfoColonneOVListeCursusModules<TGenre>::EditerCode(const TLigne& L, int32_t ACol, int32_t ARow,
                                                         TypeToucheDeValidation& ATouche)
{
    QString texte = TGenre::Element(L).Code;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, TGenre::LongueurMaxCode, ATouche, texte))
        return false;
    // Unlike a name, a code that is empty after trimming is passed on, and ModifierCode decides.
    texte = texte.trimmed();
    // Read now because ATouche is overwritten below. After a click elsewhere the code is still
    // saved and ATouche becomes tvRetour, yet the method returns false and the input stays off the
    // next line.
    const bool parUneTouche = cursusmodules::FinieParUneTouche(ATouche);
    if (!TGenre::ModifierCode(FMonde.Cursus().Base, L.Numero, texte)) {
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    ATouche = TypeToucheDeValidation::tvRetour;
    TGenre::MarquerExtrait(FMonde, L.Numero);
    // The callback may be unset, and calling an empty std::function throws.
    if (FMontrerElements)
        FMontrerElements({L.Numero});
    return parUneTouche && LigneSuivanteEstElement(ARow);
}

template <class TGenre>
bool TInfoColonneOVListeCursusModules<TGenre>::EditerLibelle(const TLigne& L, bool ACreation, int32_t ACol,
                                                            int32_t ARow, TypeToucheDeValidation& ATouche)
{
    QString texte = ACreation ? QString() : TGenre::Element(L).Libelle;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, TGenre::LongueurMaxLibelle, ATouche, texte);
    texte = texte.trimmed();
    // Abandoned input and a name made only of spaces end alike: "   " trims to nothing, so neither
    // a creation nor a renaming is attempted.
    if (!valide || texte.isEmpty()) {
        FMonde.Bip();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    if (ACreation) {
        // An input left by a click elsewhere creates nothing.
        if (!cursusmodules::FinieParUneTouche(ATouche))
            return false;
        // The result holds either the new record's number or a failure, so it is tested before
        // Valeur is read.
        const TStatutOu<uint32_t> creation = TGenre::Creer(FMonde.Cursus().Base, texte);
        if (!creation) {
            // A record is one name and one code: a second one without code is refused.
            Refuser();
            ATouche = TypeToucheDeValidation::tvAucune;
            // A refused creation also returns true, so the input goes on as it does after a
            // success; the key set to tvAucune is what tells the two apart.
            return true;
        }
        const uint32_t cree = creation.Valeur();
        TGenre::MarquerExtrait(FMonde, cree);
        // AppliquerProcedureEdition returns early for a creation and skips its own row update, so
        // this callback is what brings the new record into view.
        if (FMontrerElements)
            FMontrerElements({cree});
        return true;
    }
    // The input goes on by how it ended, whether or not the name was taken.
    const bool continuer = cursusmodules::FinieParUneTouche(ATouche) && LigneSuivanteEstElement(ARow);
    // The choice to continue was made above, before ATouche is replaced here. A refused name can
    // therefore still lead to the next line, whereas a refused code stops. The renamed row is
    // updated by AppliquerProcedureEdition, with no call to FMontrerElements.
    if (TGenre::ModifierLibelle(FMonde.Cursus().Base, L.Numero, texte)) {
        ATouche = TypeToucheDeValidation::tvRetour;
    } else {
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
    }
    return continuer;
}

template <class TGenre>
QString TInfoColonneOVListeCursusModules<TGenre>::TexteImprime(int32_t ARang) const
{
    // ARang is already a rank of the row table and not a grid row, so the fixed rows are not
    // subtracted as in LigneDuRang. Printing reads the same descriptor as the screen, which keeps
    // the two in step.
    return TexteImprimeSelonDescripteur(FDescripteur, FTableAffichage, ARang, *this);
}

} // namespace orv
