#include "screens/cursus/modules/InfoColonneOVListeModule.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/MondeListeModules.h"
#include "screens/cursus/modules/RaccourcisServiceModule.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneModule;

constexpr int32_t MargeTexteRubriqueModule = 3;

// An input ended by a key (not by a click elsewhere).
bool FinieParUneTouche(TypeToucheDeValidation ATouche) { return ATouche != TypeToucheDeValidation::tvAucune; }

} // namespace

TInfoColonneOVListeModule::TInfoColonneOVListeModule(const TParametresColonneListeModule& P)
    : TInfoColonneOVClientGraphique(QString::fromLatin1(NomColonneModule(P.Genre)), P.Largeur, P.HintCelluleTitre),
      FInfosColonne(P.Infos), FGenre(P.Genre), FTableAffichage(P.Table), FListeModules(P.Liste), FMonde(P.Monde),
      FPanelBtnFamille(P.PanelBtnFamille), FMontrerModules(P.MontrerModules)
{
    Editable = P.Editable;
}

bool TInfoColonneOVListeModule::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row, when the list creates.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

bool TInfoColonneOVListeModule::LigneDuRang(int32_t ARow, TypeAffichageListeModule& ALigne)
{
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    return rang > 0 && FTableAffichage.GetElementDeRang(uint32_t(rang), true, ALigne);
}

// ---- drawing

void TInfoColonneOVListeModule::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (FGenre == Col::ColModuleVisible) {
        DessinerIconeOeilEntete(*canevas, cellule);
    } else if (FGenre == Col::ColModuleFamille) {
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

void TInfoColonneOVListeModule::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    // The name cell of the creation row stays empty: the list writes its invitation elsewhere.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || FGenre != Col::ColModuleLibelle)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeModule::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerCelluleSur(*canevas, cellule);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeModule::DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule)
{
    TypeAffichageListeModule L;
    if (!LigneDuRang(ACellule.Row, L))
        return;
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        // One bold band across the line, on the skin's light colour, its name in the first
        // column shown.
        // Each cell of the line draws its slice of one text laid from the line's first cell.
        ACanevas.CouleurPinceau = FListeModules.CouleurNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        const QRect premiere = OzmStringList->CellRect(OzmStringList->FixedCols(), ACellule.Row);
        const int32_t gauche = premiere.isEmpty() ? ACellule.Rect.left() : premiere.left();
        ACanevas.Police.setBold(true);
        const QRect r(gauche + MargeTexteRubriqueModule, ACellule.Rect.top(),
                      std::max(OzmStringList->width(), ACellule.Rect.right()) - gauche, ACellule.Rect.height());
        ACanevas.DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.Rubriques);
        ACanevas.Police.setBold(false);
        return;
    }
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TBaseXiOV& base = FMonde.Cursus().Base;
    switch (FGenre) {
    case Col::ColModuleCode:
        DessinerTexteCellule(ACanevas, ACellule, false, DT_LEFT, L.Module.Code);
        break;
    case Col::ColModuleLibelle:
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_LEFT, L.Module.Libelle,
                                      L.AvecCouleur && (ACellule.State & EtatCelluleSelectionnee) == 0,
                                      CouleurModuleVide);
        break;
    case Col::ColModuleFamille:
        DessinerTexteCellule(ACanevas, ACellule, false, DT_LEFT, L.Rubriques);
        break;
    case Col::ColModuleDuree:
        DessinerTexteCellule(ACanevas, ACellule, !consultation, DT_CENTER, L.DureeEnString);
        break;
    case Col::ColModuleCursus:
        DessinerTexteCellule(ACanevas, ACellule, true, DT_LEFT, L.CursusDuModule);
        break;
    case Col::ColModuleProprietaire: {
        const bool absent = L.Module.Proprietaire != 0
                            && !base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(
                                L.Module.Proprietaire);
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_LEFT, L.NomProprietaire, absent,
                                      CouleurProprietaireModuleAbsent);
        break;
    }
    case Col::ColModuleProfil: {
        // Grey once the owner's group left the users base.
        TypeCopieUtilisateur copie;
        const bool absent = !L.ProfilUtilisateur.isEmpty()
                            && base.XiCopieUtilisateur()->TryGet(L.Module.Proprietaire, copie)
                            && !base.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(
                                copie.NoCopieGroupe);
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, !consultation, DT_LEFT, L.ProfilUtilisateur, absent,
                                      CouleurProprietaireModuleAbsent);
        break;
    }
    case Col::ColModuleVisible:
        DessinerIconeOeil(ACanevas, ACellule, L.Visible);
        break;
    default:
        break;
    }
}

// ---- editing

void TInfoColonneOVListeModule::Refuser()
{
    FMonde.Bip();
    FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), Txt_(u"SupConstCreationModificationImpossible"));
}

bool TInfoColonneOVListeModule::LigneSuivanteEstModule(int32_t ARow)
{
    TypeAffichageListeModule suivante;
    return LigneDuRang(ARow + 1, suivante) && suivante.FNiveauCumul != NiveauEnteteRubrique;
}

void TInfoColonneOVListeModule::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                          bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    edition.ContinuerEdition = false;
    const bool creation = EstLigneCreation(ARow);
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TypeAffichageListeModule L;
    if (creation) {
        if (FGenre == Col::ColModuleLibelle && !consultation)
            edition.ContinuerEdition = EditerLibelle(L, true, ACol, ARow, edition.ToucheFinale);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    if (!LigneDuRang(ARow, L) || L.FNiveauCumul == NiveauEnteteRubrique)
        return;
    TBaseXiOV& base = FMonde.Cursus().Base;
    if (!base.XiModule()->Existe(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    // The line keeps its place while its values change under it.
    FTableAffichage.SetModeEdition(true);
    switch (FGenre) {
    case Col::ColModuleCode:
        if (!consultation)
            edition.ContinuerEdition = EditerCode(L, ACol, ARow, edition.ToucheFinale);
        break;
    case Col::ColModuleLibelle:
        if (!consultation)
            edition.ContinuerEdition = EditerLibelle(L, false, ACol, ARow, edition.ToucheFinale);
        break;
    case Col::ColModuleFamille:
        if (!consultation && FMonde.ChoisirSousFamilles(FListeModules, ACol, ARow))
            edition.ContinuerEdition = !FTableAffichage.AffichageParCumul() && LigneSuivanteEstModule(ARow);
        break;
    case Col::ColModuleProprietaire:
        if (!consultation && FMonde.ChoisirProprietaire(FListeModules))
            edition.ContinuerEdition = LigneSuivanteEstModule(ARow);
        break;
    case Col::ColModuleVisible:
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
    FListeModules.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

bool TInfoColonneOVListeModule::EditerCode(const TypeAffichageListeModule& L, int32_t ACol, int32_t ARow,
                                           TypeToucheDeValidation& ATouche)
{
    QString texte = L.Module.Code;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxCodeModule, ATouche, texte))
        return false;
    texte = texte.trimmed();
    const bool parUneTouche = FinieParUneTouche(ATouche);
    if (!ModifierCodeModule(L.Numero, texte)) {
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    ATouche = TypeToucheDeValidation::tvRetour;
    FMonde.Cursus().Parametres.MarquerExtrait(TypeEnsembleExtraits::Modules, L.Numero, true);
    if (FMontrerModules)
        FMontrerModules({L.Numero});
    return parUneTouche && LigneSuivanteEstModule(ARow);
}

bool TInfoColonneOVListeModule::EditerLibelle(const TypeAffichageListeModule& L, bool ACreation, int32_t ACol,
                                              int32_t ARow, TypeToucheDeValidation& ATouche)
{
    QString texte = ACreation ? QString() : L.Module.Libelle;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleModule, ATouche, texte);
    texte = texte.trimmed();
    if (!valide || texte.isEmpty()) {
        FMonde.Bip();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    if (ACreation) {
        // An input left by a click elsewhere creates nothing.
        if (!FinieParUneTouche(ATouche))
            return false;
        uint32_t cree = 0;
        if (!CreerModule(texte, cree)) {
            // A module is one name and one code: a second one without code is refused.
            Refuser();
            ATouche = TypeToucheDeValidation::tvAucune;
            return true;
        }
        FMonde.Cursus().Parametres.MarquerExtrait(TypeEnsembleExtraits::Modules, cree, true);
        if (FMontrerModules)
            FMontrerModules({cree});
        return true;
    }
    // The input goes on by how it ended, whether or not the name was taken.
    const bool continuer = FinieParUneTouche(ATouche) && LigneSuivanteEstModule(ARow);
    if (ModifierLibelleModule(L.Numero, texte)) {
        ATouche = TypeToucheDeValidation::tvRetour;
    } else {
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
    }
    return continuer;
}

} // namespace orv
