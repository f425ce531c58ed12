#include "screens/listes/matieres/ecran/InfoColonneOVListeMatiere.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/cellules/TitreFamilleColonne.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/selection/MatieresSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/MondeListeMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using Col = TypeColonneMatiere;

constexpr int32_t MargeTexteRubriqueMatiere = 3;
constexpr double CoeffMaximumMatiere = 100.0;

// An input ended by a key (not cancelled, nor left by a click elsewhere).
bool FinieParUneTouche(TypeToucheDeValidation ATouche)
{
    return ATouche != TypeToucheDeValidation::tvAucune;
}

TypeParametresMaxHeures ParametresMaxHeures(uint32_t APlacesParJour, uint32_t APlacesParSemaine, uint32_t APlacesParHeure)
{
    TypeParametresMaxHeures p;
    p.PlacesParJour = int32_t(APlacesParJour);
    p.PlacesParSemaine = int32_t(APlacesParSemaine);
    p.PlacesParHeure = std::max(int32_t(APlacesParHeure), 1);
    return p;
}

// The word a print says for a ticked printable flag or a visible subject.
QString TexteMarqueMatiere()
{
    return TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
}

} // namespace

QStringList LignesChoixMaxHeures(bool AJournalier, uint32_t APlacesParJour, uint32_t APlacesParSemaine,
                                 uint32_t APlacesParHeure)
{
    const TypeParametresMaxHeures p = ParametresMaxHeures(APlacesParJour, APlacesParSemaine, APlacesParHeure);
    QStringList lignes;
    const int32_t nombre = NombreLignesMaxHeures(AJournalier, p);
    for (int32_t ligne = 1; ligne <= nombre; ++ligne) {
        const int32_t places = ValeurMaxHeuresDeLigne(AJournalier, ligne, p);
        const QString texte = TexteMaxHeuresMatiere(uint32_t(places), uint32_t(p.PlacesParHeure), false, true, QString());
        lignes << (texte.isEmpty() ? QStringLiteral("-") : texte);
    }
    return lignes;
}

TInfoColonneOVListeMatiere::TInfoColonneOVListeMatiere(const TParametresColonneListeMatiere& P)
    : TColonneDescripteursGenre(P.Genre, Descripteurs(), P.Table, P.Liste, P.Monde,
                                QString::fromLatin1(NomColonneMatiere(P.Genre)), P.Largeur, P.HintCelluleTitre, P.Infos),
      FPanelBtnFamille(P.PanelBtnFamille)
{
    Editable = P.Editable;
}

bool TInfoColonneOVListeMatiere::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row, when the list creates.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

bool TInfoColonneOVListeMatiere::LigneDuRang(int32_t ARow, TypeAffichageListeMatiere& ALigne)
{
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    return rang > 0 && FTableAffichage.GetElementDeRang(uint32_t(rang), true, ALigne);
}

bool TInfoColonneOVListeMatiere::CodeVisibleEtObligatoire() const
{
    return OzmStringList && OzmStringList->ColonneAfficheeParNom(QStringLiteral("ColMatiereCode"))
           && !FMonde.CodeMatiereFacultatif();
}

// ---- drawing

void TInfoColonneOVListeMatiere::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        switch (FGenre) {
        case Col::ColMatiereCouleur:
            DessinerIconePaletteEntete(canevas, cellule);
            break;
        case Col::ColMatiereVisible:
            DessinerIconeOeilEntete(canevas, cellule);
            break;
        case Col::ColMatiereFamille:
            DessinerTitreFamilleMatiere(canevas, ARect, ARow);
            break;
        default:
            DessinerTitreColonne(canevas, ARect, FInfosColonne);
            break;
        }
    });
}

// The family button at the left of the title when it fits, then the shown family's name.
void TInfoColonneOVListeMatiere::DessinerTitreFamilleMatiere(TCanevas& ACanevas, const QRect& ARect, int32_t ARow)
{
    QString nom;
    const uint32_t rang = FMonde.RangFamilleCourante();
    const std::vector<TFamilleMatiereListe> familles = FMonde.FamillesMatieres();
    if (rang >= 1 && rang <= familles.size())
        nom = familles[rang - 1].Nom;
    DessinerTitreFamilleAvecBouton(*this, ACanevas, ARect, ARow, FPanelBtnFamille, nom);
}

void TInfoColonneOVListeMatiere::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    // Only the name, while it is typed.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || FGenre != Col::ColMatiereLibelle || !EstLigneCreation(ARow))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherChaine(*canevas, cellule, false, FTableAffichage.MatiereSaisie().Libelle, DT_LEFT);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeMatiere::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        DessinerCelluleSur(canevas, cellule);
    });
}

void TInfoColonneOVListeMatiere::DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule)
{
    TypeAffichageListeMatiere L;
    if (!LigneDuRang(ACellule.Row, L))
        return;
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        // One bold band across the line on the light colour: each cell draws its slice of one
        // text laid from the line's first cell.
        ACanevas.CouleurPinceau = FListe.CouleurNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        const QRect premiere = OzmStringList->CellRect(OzmStringList->FixedCols(), ACellule.Row);
        const int32_t gauche = premiere.isEmpty() ? ACellule.Rect.left() : premiere.left();
        ACanevas.Police.setBold(true);
        const QRect r(gauche + MargeTexteRubriqueMatiere, ACellule.Rect.top(),
                      std::max(OzmStringList->width(), ACellule.Rect.right()) - gauche, ACellule.Rect.height());
        ACanevas.DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.Rubriques);
        ACanevas.Police.setBold(false);
        return;
    }
    if (FDescripteur)
        DessinerSelonDescripteur(*FDescripteur, *this, ACanevas, ACellule, L, *this);
}

const TTableDescripteursMatiere& TInfoColonneOVListeMatiere::Descripteurs()
{
    using D = TTableDescripteursMatiere::TDescripteur;
    using L = TypeAffichageListeMatiere;
    using X = TInfoColonneOVListeMatiere;
    static constexpr D::TRegle HorsConsultation = [](const L&, const X& C) {
        return C.FMonde.Acces() != TypeAcces::Consultation;
    };
    static const TTableDescripteursMatiere table = [] {
        TTableDescripteursMatiere t(size_t(NombreColonnesMatiere),
                                    [](Col C) { return QString::fromLatin1(NomColonneMatiere(C)); });
        t.Dessin(Col::ColMatiereCouleur, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                           const L& R, const X& Colonne) {
            Colonne.AfficherCouleur(K, C, int32_t(R.Matiere.CouleurMatiere));
        });
        t.Texte(Col::ColMatiereCode, DT_LEFT, [](const L& R, const X&) { return R.Matiere.CodeMatiere; });
        t.Texte(Col::ColMatiereLibelle, DT_LEFT, [](const L& R, const X&) { return R.Matiere.Libelle; });
        t.Texte(Col::ColMatiereFamille, DT_LEFT, [](const L& R, const X&) { return R.Rubriques; });
        t.Dessin(Col::ColMatiereImprimable, [](const TInfoColonneOVCommun& Colonne, TCanevas& K, TypeInfosCelluleListe& C,
                                              const L& R, const X&) { Colonne.DessinerCocheVerte(K, C, !R.Matiere.NonImprimable); });
        t.Dessin(Col::ColMatiereCoeff, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                         const L& R, const X& Colonne) {
            Colonne.DessinerCelluleCoefficient(K, C, R.Matiere.CoeffCCCA, DT_RIGHT);
        });
        t.Texte(Col::ColMatiereMHJ, DT_RIGHT, [](const L& R, const X&) { return R.MaxHeuresJour; });
        t.Texte(Col::ColMatiereMHH, DT_RIGHT, [](const L& R, const X&) { return R.MaxHeuresHebdo; });
        t.Texte(Col::ColMatiereLibelleLong, DT_LEFT, [](const L& R, const X&) { return R.Matiere.NomComplet; });
        t.Texte(Col::ColMatiereProprietaire, DT_LEFT, [](const L& R, const X&) { return R.NomProprietaire; }, nullptr,
                [](const L& R, const X& Colonne) {
                    TBaseXiOV& base = Colonne.FMonde.Matieres().Base;
                    const bool absent = R.Matiere.Proprietaire != 0
                                        && !base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(
                                            R.Matiere.Proprietaire);
                    return absent ? std::optional<int32_t>(CouleurProprietaireMatiereAbsent) : std::nullopt;
                });
        // Grey once the owner's group left the users base.
        t.Texte(Col::ColMatiereProfil, DT_LEFT, [](const L& R, const X&) { return R.ProfilUtilisateur; },
                HorsConsultation, [](const L& R, const X& Colonne) {
                    TBaseXiOV& base = Colonne.FMonde.Matieres().Base;
                    TypeCopieUtilisateur copie;
                    const bool absent = !R.ProfilUtilisateur.isEmpty()
                                        && base.XiCopieUtilisateur()->TryGet(R.Matiere.Proprietaire, copie)
                                        && !base.RequetesAdministreUtilisateur()
                                                ->CopieGroupeUtilisateurExisteDansTableUtilisateur(copie.NoCopieGroupe);
                    return absent ? std::optional<int32_t>(CouleurProprietaireMatiereAbsent) : std::nullopt;
                });
        t.Dessin(Col::ColMatiereVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                           const L& R, const X& Colonne) { Colonne.DessinerIconeOeil(K, C, R.Visible); });
        t.Dessin(Col::ColMatierePubliable, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                             const L& R, const X& Colonne) {
            Colonne.DessinerCellulePubliable(K, C, R.Matiere.EstPublie);
        });
        t.Texte(Col::ColMatiereIdentifiant, DT_LEFT, [](const L& R, const X&) { return R.Matiere.Identifiant; },
                HorsConsultation);
        // What a print reads of the painted cells: the coefficient in the French form ("-" for
        // none), the printable tick, the eye and the publication as words; the colour has none.
        t.Texte(Col::ColMatiereCoeff, DT_RIGHT, [](const L& R, const X&) { return TexteCoefficientMatiere(R.Matiere.CoeffCCCA); });
        t.Texte(Col::ColMatiereImprimable, DT_CENTER,
                [](const L& R, const X&) { return R.Matiere.NonImprimable ? QString() : TexteMarqueMatiere(); });
        t.Texte(Col::ColMatiereVisible, DT_CENTER,
                [](const L& R, const X&) { return R.Visible ? TexteMarqueMatiere() : QString(); });
        t.Texte(Col::ColMatierePubliable, DT_CENTER,
                [](const L& R, const X&) { return R.Matiere.EstPublie ? QStringLiteral("X") : QString(); });
        return t;
    }();
    return table;
}

// ---- editing

void TInfoColonneOVListeMatiere::Refuser()
{
    FMonde.Bip();
    FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), Txt_(u"SupConstCreationModificationImpossible"));
}

bool TInfoColonneOVListeMatiere::LigneSuivanteEstMatiere(int32_t ARow)
{
    TypeAffichageListeMatiere suivante;
    return LigneDuRang(ARow + 1, suivante) && suivante.FNiveauCumul != NiveauEnteteRubrique;
}

void TInfoColonneOVListeMatiere::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                           TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    if (EstLigneCreation(ARow)) {
        // Only the code and the name are typed on the creation row.
        if (!consultation && FGenre == Col::ColMatiereLibelle)
            edition.ContinuerEdition = EditerLibelle(0, true, ACol, ARow, edition.ToucheFinale);
        else if (!consultation && FGenre == Col::ColMatiereCode)
            edition.ContinuerEdition = EditerCode(0, true, ACol, ARow, edition.ToucheFinale);
        else
            edition.ContinuerEdition = false;
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    TypeAffichageListeMatiere L;
    if (!LigneDuRang(ARow, L) || L.FNiveauCumul == NiveauEnteteRubrique) {
        AContinuerEdition = false;
        FTableAffichage.SetModeEdition(false);
        return;
    }
    if (!FMonde.Matieres().Base.XiMatiere()->Existe(L.Numero)) {
        AContinuerEdition = false;
        FTableAffichage.SetModeEdition(false);
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    // In consultation only the eye changes; the list's keys stand.
    if (consultation && FGenre != Col::ColMatiereVisible) {
        if (!AContinuerEdition)
            FTableAffichage.SetModeEdition(false);
        return;
    }
    // The line keeps its place while its values change under it.
    FTableAffichage.SetModeEdition(true);
    edition.ContinuerEdition = EditerColonne(L, ACol, ARow, edition.ToucheFinale);
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    FListe.DeselectionnerLignes();
    if (!AContinuerEdition)
        FTableAffichage.SetModeEdition(false);
    FTableAffichage.MettreAJourLignes({L.Numero});
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()),
                                           OzmStringList ? OzmStringList->FixedRows() : 2);
}

bool TInfoColonneOVListeMatiere::EditerColonne(const TypeAffichageListeMatiere& L, int32_t ACol, int32_t ARow,
                                               TypeToucheDeValidation& ATouche)
{
    const uint32_t n = L.Numero;
    const TypeMatiere& m = L.Matiere;
    switch (FGenre) {
    case Col::ColMatiereCouleur: {
        TColor couleur = m.CouleurMatiere;
        if (!FMonde.ChoisirCouleur(couleur) || !FMonde.ModifierValeur(n, TypeValeurMatiere::Couleur, int32_t(couleur)))
            return false;
        ATouche = TypeToucheDeValidation::tvRetour;
        return LigneSuivanteEstMatiere(ARow);
    }
    case Col::ColMatiereCode:
        return EditerCode(n, false, ACol, ARow, ATouche);
    case Col::ColMatiereLibelle:
        return EditerLibelle(n, false, ACol, ARow, ATouche);
    case Col::ColMatiereFamille:
        if (!FMonde.ChoisirSousFamilles(FListe, ACol, ARow))
            return false;
        return !FTableAffichage.AffichageParCumul() && LigneSuivanteEstMatiere(ARow);
    case Col::ColMatiereImprimable:
        if (FMonde.ModifierValeur(n, TypeValeurMatiere::NonImprimable, m.NonImprimable ? 0 : 1))
            ATouche = TypeToucheDeValidation::tvRetour;
        return false;
    case Col::ColMatiereCoeff: {
        double valeur = double(m.CoeffCCCA) / 100.0;
        bool continuer = false;
        if (FMonde.SaisirReel(OzmStringList, ACol, ARow, Txt_(u"EcrMatiereCoeffCompris0Et100"), 0.0,
                              CoeffMaximumMatiere, ATouche, valeur)) {
            const bool parUneTouche = FinieParUneTouche(ATouche);
            if (FMonde.ModifierValeur(n, TypeValeurMatiere::Coeff, int32_t(std::lround(valeur * 100.0))))
                ATouche = TypeToucheDeValidation::tvRetour;
            continuer = parUneTouche && LigneSuivanteEstMatiere(ARow);
        }
        // The occupation rates count the coefficients: computed again once the input stops.
        if (!continuer || !LigneSuivanteEstMatiere(ARow))
            FMonde.MettreAJourTauxOccupation();
        return continuer;
    }
    case Col::ColMatiereMHJ:
    case Col::ColMatiereMHH:
        return EditerMaxHeures(L, ARow, ATouche);
    case Col::ColMatiereLibelleLong: {
        QString texte = m.NomComplet;
        if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomCompletMatiere, false, ATouche, texte))
            return false;
        const bool parUneTouche = FinieParUneTouche(ATouche);
        ATouche = FMonde.ModifierTexte(n, TypeChampMatiere::NomComplet, texte.trimmed()) ? TypeToucheDeValidation::tvRetour
                                                                                         : TypeToucheDeValidation::tvAucune;
        return parUneTouche && LigneSuivanteEstMatiere(ARow);
    }
    case Col::ColMatiereProprietaire: {
        const bool confirme = FMonde.ChoisirProprietaire(FListe);
        ATouche = TypeToucheDeValidation::tvRetour;
        return confirme && LigneSuivanteEstMatiere(ARow);
    }
    case Col::ColMatiereVisible:
        FMonde.BasculerVisibilite(n);
        return false;
    case Col::ColMatierePubliable:
        if (FMonde.ModifierValeur(n, TypeValeurMatiere::Publication, m.EstPublie ? 0 : 1))
            ATouche = TypeToucheDeValidation::tvRetour;
        return false;
    default:
        // The profile and the identifier are not edited here.
        return false;
    }
}

bool TInfoColonneOVListeMatiere::EditerMaxHeures(const TypeAffichageListeMatiere& L, int32_t ARow,
                                                 TypeToucheDeValidation& ATouche)
{
    const bool journalier = FGenre == Col::ColMatiereMHJ;
    const TParametresTemps* temps = FMonde.Matieres().Base.ParametresTemps();
    const uint32_t parHeure = temps && temps->PlacesParHeureValides() ? temps->PlacesParHeure() : 1;
    const QStringList lignes = LignesChoixMaxHeures(journalier, temps ? temps->PlacesParJour() : 0,
                                                    temps ? temps->PlacesParSemaine() : 0, parHeure);
    const std::optional<int32_t> choix =
        FMonde.ChoisirLigne(Txt_(journalier ? u"SupConstMhj3" : u"SupConstMhh3"), lignes, FListe.geometry());
    if (!choix)
        return false;
    if (*choix < 0 || *choix >= lignes.size()) {
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    TypeParametresMaxHeures p;
    p.PlacesParHeure = int32_t(parHeure);
    const int32_t places = ValeurMaxHeuresDeLigne(journalier, *choix + 1, p);
    if (!FMonde.ModifierValeur(L.Numero, journalier ? TypeValeurMatiere::MaxHeuresJour : TypeValeurMatiere::MaxHeuresHebdo,
                               places)) {
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    ATouche = TypeToucheDeValidation::tvRetour;
    return LigneSuivanteEstMatiere(ARow);
}

bool TInfoColonneOVListeMatiere::CreerMatiereSaisie(const QString& ACode)
{
    TypeMatiere& saisie = FTableAffichage.MatiereSaisie();
    const uint32_t cree = FMonde.CreerMatiere(ACode, saisie.Libelle);
    if (cree == 0)
        return false;
    FMonde.Matieres().Parametres.MarquerExtrait(TypeEnsembleExtraits::Matieres, cree, true);
    FTableAffichage.MettreAJourLignes({cree});
    FTableAffichage.SetSelectionSelonMatieres({cree});
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()),
                                           OzmStringList ? OzmStringList->FixedRows() : 2);
    FTableAffichage.ReinitialiserMatiereSaisie();
    return true;
}

bool TInfoColonneOVListeMatiere::EditerCode(uint32_t AMatiere, bool ACreation, int32_t ACol, int32_t ARow,
                                            TypeToucheDeValidation& ATouche)
{
    TypeMatiere& saisie = FTableAffichage.MatiereSaisie();
    if (!ACreation && !FMonde.Matieres().Base.XiMatiere()->TryGet(AMatiere, saisie))
        return false;
    // With an optional code the creation row has no code to type.
    if (ACreation && FMonde.CodeMatiereFacultatif())
        return false;
    QString texte = saisie.CodeMatiere;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxCodeMatiere, false, ATouche, texte))
        return false;
    texte = texte.trimmed();
    const bool parUneTouche = FinieParUneTouche(ATouche);
    const bool reussi =
        ACreation ? CreerMatiereSaisie(texte) : FMonde.ModifierTexte(AMatiere, TypeChampMatiere::Code, texte);
    if (!reussi) {
        // The code typed is dropped: the subject keeps its former one.
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    if (!ACreation)
        saisie.CodeMatiere = texte;
    ATouche = TypeToucheDeValidation::tvRetour;
    return parUneTouche && (ACreation || LigneSuivanteEstMatiere(ARow));
}

bool TInfoColonneOVListeMatiere::EditerLibelle(uint32_t AMatiere, bool ACreation, int32_t ACol, int32_t ARow,
                                               TypeToucheDeValidation& ATouche)
{
    TypeMatiere& saisie = FTableAffichage.MatiereSaisie();
    if (ACreation) {
        FTableAffichage.ReinitialiserMatiereSaisie();
    } else {
        if (!FMonde.Matieres().Base.XiMatiere()->TryGet(AMatiere, saisie))
            return false;
        // The empty subject stands for courses without subject: its name stays empty.
        if (!FMonde.Matieres().Base.XiMatiere()->EstModifiable(AMatiere)) {
            FMonde.Message(Txt_(u"EcrMatiereMatiereDefaut"), QString());
            return false;
        }
    }
    QString texte = ACreation ? QString() : saisie.Libelle;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleMatiere, true, ATouche, texte))
        return false;
    texte = texte.trimmed();
    if (texte.isEmpty()) {
        FMonde.Bip();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    const bool parUneTouche = FinieParUneTouche(ATouche);
    if (ACreation) {
        saisie.Libelle = texte;
        if (!FMonde.CodeMatiereFacultatif())
            saisie.CodeMatiere = saisie.CodeMatiere.toUpper();
        // A mandatory code that is shown is typed next: the code column creates the subject.
        if (CodeVisibleEtObligatoire())
            return parUneTouche;
        if (!CreerMatiereSaisie(saisie.CodeMatiere)) {
            Refuser();
            ATouche = TypeToucheDeValidation::tvAucune;
            return false;
        }
        ATouche = TypeToucheDeValidation::tvRetour;
        return parUneTouche;
    }
    if (!FMonde.ModifierTexte(AMatiere, TypeChampMatiere::Libelle, texte)) {
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
        return false;
    }
    saisie.Libelle = texte;
    ATouche = TypeToucheDeValidation::tvRetour;
    return parUneTouche && LigneSuivanteEstMatiere(ARow);
}

} // namespace orv
