#include "screens/cursus/listes/InfoColonneOVListeCursus.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/MondeListeCursus.h"
#include "screens/cursus/textes/RaccourcisServiceCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneCursus;

constexpr int32_t MargeTexteRubriqueCursus = 3;

// An input ended by a key (not by a click elsewhere).
bool FinieParUneTouche(TypeToucheDeValidation ATouche) { return ATouche != TypeToucheDeValidation::tvAucune; }

} // namespace

TInfoColonneOVListeCursus::TInfoColonneOVListeCursus(const TParametresColonneListeCursus& P)
    : TInfoColonneOVClientGraphique(QString::fromLatin1(NomColonneCursus(P.Genre)), P.Largeur, P.HintCelluleTitre),
      FInfosColonne(P.Infos), FGenre(P.Genre), FTableAffichage(P.Table), FListeCursus(P.Liste), FMonde(P.Monde),
      FPanelBtnFamille(P.PanelBtnFamille), FMontrerCursus(P.MontrerCursus)
{
    Editable = P.Editable;
}

bool TInfoColonneOVListeCursus::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row, when the list creates.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

bool TInfoColonneOVListeCursus::LigneDuRang(int32_t ARow, TypeAffichageListeCursus& ALigne)
{
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    return rang > 0 && FTableAffichage.GetElementDeRang(uint32_t(rang), true, ALigne);
}

// ---- drawing

void TInfoColonneOVListeCursus::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (FGenre == Col::ColCursusVisible) {
        DessinerIconeOeilEntete(*canevas, cellule);
    } else if (FGenre == Col::ColCursusFamille) {
        // The family button at the left of the title when it fits, then the shown family's name.
        canevas->RemplirRectangle(ARect);
        int32_t gauche = ARect.left();
        if (FPanelBtnFamille && ARow == 0) {
            const QSize taille = FPanelBtnFamille->size();
            if (ARect.width() >= taille.width()) {
                FPanelBtnFamille->move(
                    OzmStringList->mapTo(FPanelBtnFamille->parentWidget(), QPoint(ARect.left(), ARect.top())));
                FPanelBtnFamille->show();
                gauche += taille.width();
            } else {
                FPanelBtnFamille->hide();
            }
        }
        QString nom;
        const uint32_t rang = FMonde.RangFamilleCourante();
        const std::vector<TFamilleListeCursusModules> familles = FMonde.Familles();
        if (rang >= 1 && rang <= familles.size())
            nom = familles[rang - 1].Nom;
        AfficherTitre(*canevas, QRect(gauche, ARect.top(), ARect.right() - gauche + 1, ARect.height()),
                      nom.isEmpty() ? Txt_(u"SupConstFamille1") : nom);
    } else {
        DessinerTitreColonne(*canevas, ARect, FInfosColonne);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeCursus::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    // The name cell of the creation row stays empty: the list writes its invitation elsewhere.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || FGenre != Col::ColCursusLibelle)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeCursus::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerCelluleSur(*canevas, cellule);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeCursus::DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule)
{
    TypeAffichageListeCursus L;
    if (!LigneDuRang(ACellule.Row, L))
        return;
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        // One bold band across the line, on the skin's light colour, its name in the first
        // column shown.
        // Each cell of the line draws its slice of one text laid from the line's first cell.
        ACanevas.CouleurPinceau = FListeCursus.CouleurNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        const QRect premiere = OzmStringList->CellRect(OzmStringList->FixedCols(), ACellule.Row);
        const int32_t gauche = premiere.isEmpty() ? ACellule.Rect.left() : premiere.left();
        ACanevas.Police.setBold(true);
        const QRect r(gauche + MargeTexteRubriqueCursus, ACellule.Rect.top(),
                      std::max(OzmStringList->width(), ACellule.Rect.right()) - gauche, ACellule.Rect.height());
        ACanevas.DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.Rubriques);
        ACanevas.Police.setBold(false);
        return;
    }
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TBaseXiOV& base = FMonde.Cursus().Base;
    switch (FGenre) {
    case Col::ColCursusCode:
        DessinerTexteCellule(ACanevas, ACellule, false, DT_LEFT, L.Cursus.Code);
        break;
    case Col::ColCursusLibelle:
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_LEFT, L.Cursus.Libelle,
                                      L.AvecCouleur && (ACellule.State & EtatCelluleSelectionnee) == 0,
                                      CouleurCursusVide);
        break;
    case Col::ColCursusFamille:
        DessinerTexteCellule(ACanevas, ACellule, false, DT_LEFT, L.Rubriques);
        break;
    case Col::ColCursusDuree:
        DessinerTexteCellule(ACanevas, ACellule, !consultation, DT_RIGHT, L.DureeEnString);
        break;
    case Col::ColCursusPromotions:
        DessinerTexteCellule(ACanevas, ACellule, true, DT_LEFT, L.PromotionsDuCursus);
        break;
    case Col::ColCursusProprietaire: {
        const bool absent = L.Cursus.Proprietaire != 0
                            && !base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(
                                L.Cursus.Proprietaire);
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_LEFT, L.NomProprietaire, absent,
                                      CouleurProprietaireAbsent);
        break;
    }
    case Col::ColCursusProfil: {
        // Grey once the owner's group left the users base.
        TypeCopieUtilisateur copie;
        const bool absent = !L.ProfilUtilisateur.isEmpty()
                            && base.XiCopieUtilisateur()->TryGet(L.Cursus.Proprietaire, copie)
                            && !base.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(
                                copie.NoCopieGroupe);
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, !consultation, DT_LEFT, L.ProfilUtilisateur, absent,
                                      CouleurProprietaireAbsent);
        break;
    }
    case Col::ColCursusVisible:
        DessinerIconeOeil(ACanevas, ACellule, L.Visible);
        break;
    default:
        break;
    }
}

// ---- editing

void TInfoColonneOVListeCursus::Refuser()
{
    FMonde.Bip();
    FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), Txt_(u"SupConstCreationModificationImpossible"));
}

bool TInfoColonneOVListeCursus::LigneSuivanteEstCursus(int32_t ARow)
{
    TypeAffichageListeCursus suivante;
    return LigneDuRang(ARow + 1, suivante) && suivante.FNiveauCumul != NiveauEnteteRubrique;
}

void TInfoColonneOVListeCursus::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                          bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    edition.ContinuerEdition = false;
    const bool creation = EstLigneCreation(ARow);
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TypeAffichageListeCursus L;
    if (creation) {
        if (FGenre == Col::ColCursusLibelle && !consultation)
            edition.ContinuerEdition = EditerLibelle(L, true, ACol, ARow, edition.ToucheFinale);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    if (!LigneDuRang(ARow, L) || L.FNiveauCumul == NiveauEnteteRubrique)
        return;
    TBaseXiOV& base = FMonde.Cursus().Base;
    if (!base.XiCursus()->Existe(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    // The line keeps its place while its values change under it.
    FTableAffichage.SetModeEdition(true);
    switch (FGenre) {
    case Col::ColCursusCode:
        if (!consultation)
            edition.ContinuerEdition = EditerCode(L, ACol, ARow, edition.ToucheFinale);
        break;
    case Col::ColCursusLibelle:
        if (!consultation)
            edition.ContinuerEdition = EditerLibelle(L, false, ACol, ARow, edition.ToucheFinale);
        break;
    case Col::ColCursusFamille:
        if (!consultation && FMonde.ChoisirSousFamilles(FListeCursus, ACol, ARow))
            edition.ContinuerEdition = !FTableAffichage.AffichageParCumul() && LigneSuivanteEstCursus(ARow);
        break;
    case Col::ColCursusProprietaire:
        if (!consultation && FMonde.ChoisirProprietaire(FListeCursus))
            edition.ContinuerEdition = LigneSuivanteEstCursus(ARow);
        break;
    case Col::ColCursusVisible:
        // The user's own display: open in consultation too.
        FMonde.BasculerVisibilite(L.Numero);
        break;
    default:
        break;
    }
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    if (!AContinuerEdition)
        FTableAffichage.SetModeEdition(false);
    FTableAffichage.MettreAJourLignes({L.Numero});
    FListeCursus.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

bool TInfoColonneOVListeCursus::EditerCode(const TypeAffichageListeCursus& L, int32_t ACol, int32_t ARow,
                                           TypeToucheDeValidation& ATouche)
{
    QString texte = L.Cursus.Code;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxCodeCursus, ATouche, texte))
        return false;
    texte = texte.trimmed();
    if (!ModifierCodeCursus(L.Numero, texte)) {
        Refuser();
        return false;
    }
    FMonde.Cursus().Parametres.MarquerExtrait(TypeEnsembleExtraits::Cursus, L.Numero, true);
    if (FMontrerCursus)
        FMontrerCursus({L.Numero});
    return FinieParUneTouche(ATouche) && LigneSuivanteEstCursus(ARow);
}

bool TInfoColonneOVListeCursus::EditerLibelle(const TypeAffichageListeCursus& L, bool ACreation, int32_t ACol,
                                              int32_t ARow, TypeToucheDeValidation& ATouche)
{
    QString texte = ACreation ? QString() : L.Cursus.Libelle;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleCursus, ATouche, texte);
    texte = texte.trimmed();
    if (!valide || texte.isEmpty()) {
        FMonde.Bip();
        return false;
    }
    if (ACreation) {
        // An input left by a click elsewhere creates nothing.
        if (!FinieParUneTouche(ATouche))
            return false;
        uint32_t cree = 0;
        if (!CreerCursusEtLeRendreCourant(texte, QString(), cree)) {
            Refuser();
            return true;
        }
        FMonde.Cursus().Parametres.MarquerExtrait(TypeEnsembleExtraits::Cursus, cree, true);
        if (FMontrerCursus)
            FMontrerCursus({cree});
        return true;
    }
    if (!ModifierLibelleCursus(L.Numero, texte))
        Refuser();
    return FinieParUneTouche(ATouche) && LigneSuivanteEstCursus(ARow);
}

} // namespace orv
