#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/colonnes/CreationRessourceSaisie.h"
#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QWidget>

namespace orv {

using CP = TypeColonneProf;

QString NomColonneProf(TypeColonneProf AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageProf);
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

bool ColonneProfDeNom(const QString& ANom, TypeColonneProf& AColonne)
{
    const TypeColonneProf c = IndiceColonneProfesseur(ANom);
    if (c == CP::ColProfBidon)
        return false;
    AColonne = c;
    return true;
}

TInfoColonneOVListeProfesseur::TInfoColonneOVListeProfesseur(const TParametresColonneListeProfesseur& P)
    : TInfoColonneOVListeRessource(NomColonneProf(P.Genre), P.Largeur, P.Monde.Colonnes(), P.Monde.Enveloppes(),
                                   P.Monde.Dialogues()),
      FGenre(P.Genre), FTableAffichage(P.Table), FListeProfesseurs(P.Liste), FMondeProfesseur(P.Monde),
      FPanelBtnFamille(P.PanelBtnFamille), FPanelBtnOccupationAnnuelle(P.PanelBtnOccupationAnnuelle),
      FPanelBtnOccupationPeriode(P.PanelBtnOccupationPeriode)
{
    DefaultHint = P.HintCelluleTitre;
    Editable = P.Editable;
    if (TCatalogueColonnes* catalogue = P.Monde.Catalogue();
        catalogue && catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageProf, Nom))
        FInfosColonne = catalogue->Courant();
    else {
        FInfosColonne.Liste = TypeEnumereListe::ListeAffichageProf;
        FInfosColonne.NomColonne = Nom;
    }
}

IMondeColonnesRessource& TInfoColonneOVListeProfesseur::Commun() const
{
    return FMondeProfesseur.Colonnes();
}

int32_t TInfoColonneOVListeProfesseur::Rang(int32_t ARow) const
{
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

bool TInfoColonneOVListeProfesseur::SurLigneCreation() const
{
    return OzmStringList && OzmStringList->ModeState == AvecCreation;
}

void TInfoColonneOVListeProfesseur::MettreAJourLignesEtNombre(const std::vector<uint32_t>& ARelations)
{
    FMondeProfesseur.OublierTextesPeriodeCFA();
    FTableAffichage.MettreAJourLignes(ARelations);
    FListeProfesseurs.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

// ---- painting

void TInfoColonneOVListeProfesseur::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const int32_t rang = Rang(ARow);
    TypeAffichageListeProfesseur L;
    if (!canevas || rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    TCanevas& c = *canevas;
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        // Every column paints the same band, so that the header reads as one line.
        const TOzMStringList* grille = FListeProfesseurs.Liste();
        const QRect premiere = grille->CellRect(grille->FixedCols(), ARow);
        const QRect derniere = grille->CellRect(grille->ColCount() - 1, ARow);
        cellule.Rect = QRect(QPoint(premiere.left(), ARect.top()),
                             QPoint(std::max(derniere.right(), ARect.right()), ARect.bottom()));
        c.Police.setBold(true);
        const TJeuxCouleurs& jeu = FListeProfesseurs.JeuxCouleurs();
        c.CouleurPinceau = jeu.EstVide() ? FListeProfesseurs.CouleurNonEditable() : jeu.CouleurLight;
        DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Rubriques);
    } else {
        DessinerCelluleProfesseur(c, cellule, L);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeProfesseur::DessinerCelluleProfesseur(TCanevas& c, TypeInfosCelluleListe& cellule,
                                                              const TypeAffichageListeProfesseur& L)
{
    // Grey cells take the non-editable colour only outside consultation, where every cell is read-only.
    const bool gris = !Commun().Consultation();
    const TypeRessource& p = L.Professeur;
    const TContexteListesRessources& contexte = FTableAffichage.Contexte();
    switch (FGenre) {
    case CP::ColProfCivilite: DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Civilite); break;
    case CP::ColProfCode:
        c.CouleurPolice = 0;
        AfficherCodeRessource(c, p.Genre, p.Code, cellule, false, 0);
        break;
    case CP::ColProfNom: DessinerTexteCellule(c, cellule, false, DT_LEFT, p.Nom); break;
    case CP::ColProfPrenom: DessinerTexteCellule(c, cellule, false, DT_LEFT, p.Prenom); break;
    case CP::ColProfEmail: DessinerTexteCellule(c, cellule, false, DT_LEFT, p.Email); break;
    case CP::ColProfFamille: DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Rubriques); break;
    case CP::ColProfMHJ: DessinerTexteCellule(c, cellule, false, DT_RIGHT, L.MaxHeuresJour); break;
    case CP::ColProfMHH: DessinerTexteCellule(c, cellule, false, DT_RIGHT, L.MaxHeuresHebdo); break;
    case CP::ColProfApportAnnuel: DessinerTexteCellule(c, cellule, false, DT_RIGHT, L.ApportAnnuel); break;
    case CP::ColProfOccAnnuel: AfficherOccupationRessource(c, cellule, L.OccAnnuelle); break;
    case CP::ColProfOccPeriode: AfficherOccupationRessource(c, cellule, L.OccupationPeriodique); break;
    case CP::ColProfPond: DessinerTexteCellule(c, cellule, gris, DT_RIGHT, L.Ponderation); break;
    case CP::ColProfOccPond: DessinerTexteCellule(c, cellule, gris, DT_RIGHT, L.TotalOccupation); break;
    case CP::ColProfEcartAnnuel:
        DessinerTexteCelluleEnCouleur(c, cellule, gris, DT_RIGHT, L.EcartAnnuel, L.ValeurEcartAnnuel > 0,
                                      Couleurs.EcartPositif);
        break;
    // Always in the read-only colour: the figure follows the timetable, never typed.
    case CP::ColProfNbJoursPresent: DessinerTexteCellule(c, cellule, true, DT_RIGHT, L.StrNbJoursPresence); break;
    case CP::ColProfPresents: DessinerCellulePresence(c, cellule, L); break;
    case CP::ColProfMotDePasse: DessinerTexteCellule(c, cellule, false, DT_LEFT, L.MotDePasse); break;
    case CP::ColProfT1Periode:
    case CP::ColProfT2ThPeriode:
    case CP::ColProfT2ThRealisePeriode:
    case CP::ColProfT3RealisePeriode: {
        const TTextesPeriodeCFA textes = FMondeProfesseur.TextesPeriodeCFA(L.Numero);
        const size_t i = size_t(FGenre) - size_t(CP::ColProfT1Periode);
        DessinerTexteCellule(c, cellule, gris, DT_RIGHT, textes[i]);
        break;
    }
    case CP::ColProfProprietaire: {
        const bool disparu = p.Proprietaire != 0 && contexte.CopieUtilisateurExiste
                             && !contexte.CopieUtilisateurExiste(p.Proprietaire);
        DessinerTexteCelluleEnCouleur(c, cellule, false, DT_LEFT, L.NomProprietaire, disparu,
                                      Couleurs.UtilisateurDisparu);
        break;
    }
    case CP::ColProfProfil: {
        const bool disparu = p.Proprietaire != 0 && contexte.CopieGroupeExiste
                             && !contexte.CopieGroupeExiste(p.Proprietaire);
        DessinerTexteCelluleEnCouleur(c, cellule, gris, DT_LEFT, L.ProfilUtilisateur, disparu,
                                      Couleurs.UtilisateurDisparu);
        break;
    }
    case CP::ColProfMatiere: {
        const std::vector<TypeNomEtCouleur> noms(L.NomsEtCouleursMatieres.begin(), L.NomsEtCouleursMatieres.end());
        DessinerNomsEnCouleur(c, cellule, false, noms, false);
        break;
    }
    case CP::ColProfVisible: DessinerIconeOeil(c, cellule, L.Visible); break;
    case CP::ColProfPubliable: DessinerCellulePubliable(c, cellule, p.EstPublie); break;
    case CP::ColProfIdentifiant: DessinerTexteCellule(c, cellule, gris, DT_LEFT, p.Identifiant); break;
    case CP::ColProfIdentifiantCAS: DessinerTexteCellule(c, cellule, gris, DT_LEFT, p.IdentifiantCAS); break;
    case CP::ColProfIdentifiantConnexion:
        DessinerTexteCellule(c, cellule, false, DT_LEFT, p.IdentifiantConnexion);
        break;
    case CP::ColProfJoursParAnMaximum: DessinerTexteCellule(c, cellule, false, DT_RIGHT, L.JoursParAnMaximum); break;
    case CP::ColProfJoursParSemaineMaximum:
        DessinerTexteCellule(c, cellule, false, DT_RIGHT, L.JoursParSemaineMaximum);
        break;
    case CP::ColProfDemiJoursParSemaineMaximum:
        DessinerTexteCellule(c, cellule, false, DT_RIGHT, L.DemiJoursParSemaineMaximum);
        break;
    case CP::ColProfDiplomes: DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Promotions); break;
    case CP::ColProfSMS: DessinerCocheVerte(c, cellule, p.AvecReceptionSMS); break;
    default: break;
    }
}

// The weeks strip: one mark per week of the year, filled where the teacher teaches, crossed
// where he is wholly unavailable.
void TInfoColonneOVListeProfesseur::DessinerCellulePresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                            const TypeAffichageListeProfesseur& L)
{
    const TypeDomaine semaines = FMondeProfesseur.DomainePresence(L.Numero);
    const TypeDomaine indisponibles = FMondeProfesseur.DomaineIndisponibiliteTotale(L.Numero);
    AfficherDomaineDePresence(ACanevas, ACellule, ACellule.Row,
                              [&semaines, &indisponibles](TCanevas& C, const QRect& R, int32_t) {
                                  DessinerBandeSemainesPresence(C, R, semaines, indisponibles, CouleurTexteSecondaire);
                              });
}

void TInfoColonneOVListeProfesseur::PlacerPanel(QWidget* APanel, const QRect& ARect, bool AAGauche)
{
    if (!APanel || !OzmStringList || !APanel->parentWidget())
        return;
    const QSize taille = APanel->size();
    if (ARect.width() < taille.width()) {
        APanel->hide();
        return;
    }
    const QPoint coin = OzmStringList->viewport()->mapTo(
        APanel->parentWidget(), QPoint(AAGauche ? ARect.left() : ARect.right() - taille.width(), ARect.top()));
    APanel->move(coin);
    APanel->show();
}

void TInfoColonneOVListeProfesseur::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                         TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    TCanevas& c = *canevas;
    c.Police.setBold(true);
    switch (FGenre) {
    case CP::ColProfFamille: {
        c.RemplirRectangle(ARect);
        if (ARow == 0)
            PlacerPanel(FPanelBtnFamille, OzmStringList->CellRect(ACol, ARow), true);
        const QString nom = FMondeProfesseur.NomFamilleCourante();
        // The title begins after the family button whenever the column shows it (the button may
        // not be on screen yet the first time the title is drawn).
        const int32_t gauche =
            FPanelBtnFamille && ARect.width() >= FPanelBtnFamille->width() ? FPanelBtnFamille->width() + 1 : 0;
        c.DessinerTexte(ARect.adjusted(gauche, MargeHautCellule, 0, 0), DT_CENTER | DT_WORDBREAK,
                        TitreFamilleSelonLargeur(c.Police, ARect.width() - gauche - 4, nom));
        break;
    }
    case CP::ColProfOccAnnuel:
    case CP::ColProfOccPeriode:
    {
        // The button at the title's left, the title in the rest: neither covers the other.
        QWidget* panel = FGenre == CP::ColProfOccAnnuel ? FPanelBtnOccupationAnnuelle : FPanelBtnOccupationPeriode;
        if (ARow == 0)
            PlacerPanel(panel, OzmStringList->CellRect(ACol, ARow), true);
        QRect titre = ARect;
        if (panel && ARect.width() >= panel->width())
            titre.setLeft(titre.left() + panel->width() + 1);
        c.RemplirRectangle(ARect);
        DessinerTitreColonne(c, titre, FInfosColonne);
        break;
    }
    case CP::ColProfPresents:
        DessinerTitreColonneAvecPresence(c, cellule, FInfosColonne, [&c](const QRect& R) { c.RemplirRectangle(R); });
        break;
    case CP::ColProfVisible: DessinerIconeOeilEntete(c, cellule); break;
    default: DessinerTitreColonne(c, ARect, FInfosColonne); break;
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeProfesseur::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                            TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || (FGenre != CP::ColProfNom && FGenre != CP::ColProfPrenom))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (FGenre == CP::ColProfNom)
        AfficherCreationRessource(*canevas, cellule, FTableAffichage.ProfSaisi());
    else if (SurLigneCreation()) {
        canevas->CouleurPinceau = 0xFFFFFF;
        canevas->RemplirRectangle(cellule.Rect);
        canevas->DessinerTexte(cellule.Rect.adjusted(MargeHorizontaleCellule, MargeHautCellule, -MargeHorizontaleCellule, 0),
                               DT_LEFT, FTableAffichage.ProfSaisi().Prenom);
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVListeProfesseur::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                              TypeToucheDeValidation& AToucheFinale,
                                                              bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition,
                                 FMondeProfesseur.ColonneTri() == FGenre);
    const bool creation = SurLigneCreation();
    const auto fin = [&] {
        if (!edition.ContinuerEdition)
            FTableAffichage.SetModeEdition(false);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    };
    TypeAffichageListeProfesseur L;
    const int32_t rang = Rang(ARow);
    if (!creation) {
        if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L)) {
            edition.ContinuerEdition = false;
            fin();
            return;
        }
        // A teacher that still exists is edited even when it is not extracted.
        if (L.FNiveauCumul != NiveauEnteteRubrique && !FMondeProfesseur.Base().XiRessource()->Existe(L.Numero)) {
            Commun().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            edition.ContinuerEdition = false;
            fin();
            FMondeProfesseur.RafraichirAffichageCourant(true);
            return;
        }
        if (L.FNiveauCumul == NiveauEnteteRubrique) {
            edition.ContinuerEdition = false;
            fin();
            FListeProfesseurs.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
            return;
        }
        FTableAffichage.SetModeEdition(true);
    }
    EditerColonne(L, edition);
    if (creation) {
        // The teacher is made once his last typed cell is left: the first name, or the name
        // when the first-name column is not shown.
        const bool dernier = FGenre == CP::ColProfPrenom
                             || (FGenre == CP::ColProfNom
                                 && !(OzmStringList && OzmStringList->ColonneAfficheeParNom(NomColonneProf(CP::ColProfPrenom))));
        if (dernier)
            CreerProfesseurSaisi(edition);
        fin();
        return;
    }
    if (edition.ContinuerEdition) {
        bool suivante = uint32_t(rang) < FTableAffichage.NombreArticlesVisibles();
        TypeAffichageListeProfesseur S;
        if (suivante && FTableAffichage.GetElementDeRang(uint32_t(rang) + 1, false, S))
            suivante = S.FNiveauCumul != NiveauEnteteRubrique;
        edition.ContinuerEdition = suivante;
    }
    FListeProfesseurs.DeselectionnerLignes();
    if (!edition.ContinuerEdition)
        FTableAffichage.SetModeEdition(false);
    MettreAJourLignesEtNombre({L.NumeroRelationRessources});
    fin();
}

void TInfoColonneOVListeProfesseur::EditerColonne(const TypeAffichageListeProfesseur& L, TypeInfosEdition& E)
{
    const bool creation = SurLigneCreation();
    const uint32_t prof = creation ? 0 : L.Numero;
    // The common editors read the record typed on the creation row, else a copy of the row's teacher.
    TypeRessource copie = L.Professeur;
    TypeRessource& saisie = creation ? FTableAffichage.ProfSaisi() : copie;
    switch (FGenre) {
    case CP::ColProfCivilite: EditerCiviliteProfesseur(prof, E, copie); break;
    case CP::ColProfCode: EditerCodeRessource(prof, E, saisie); break;
    case CP::ColProfNom: EditerNomRessource(prof, E, saisie); break;
    case CP::ColProfPrenom: EditerPrenomProfesseur(prof, E, saisie); break;
    case CP::ColProfEmail: EditerEmailProfesseur(prof, E, saisie); break;
    case CP::ColProfFamille:
        EditerFamilleRessource(prof, E, copie);
        // Listed by families, the row may move under another header.
        if (L.FNiveauCumul != NiveauLigneSimple)
            E.ContinuerEdition = false;
        break;
    case CP::ColProfMHJ: EditerMaxHeuresRessource(prof, E, true); break;
    case CP::ColProfMHH: EditerMaxHeuresRessource(prof, E, false); break;
    case CP::ColProfApportAnnuel: EditerQuotiteProfesseur(prof, E, saisie); break;
    case CP::ColProfMotDePasse: EditerMotDePasseProfesseur(prof, E, saisie); break;
    case CP::ColProfT1Periode: EditerCoursDeTx(prof, E, QStringLiteral("T1")); break;
    case CP::ColProfT3RealisePeriode: EditerCoursDeTx(prof, E, QStringLiteral("T3")); break;
    case CP::ColProfProprietaire: EditerProprioRessource(prof, E, copie); break;
    case CP::ColProfMatiere: EditerMatiereRessource(prof, E, copie); break;
    case CP::ColProfVisible:
        FTableAffichage.SetModeEdition(false);
        EditerVisibiliteRessource(prof, E, copie);
        break;
    case CP::ColProfPubliable: EditerPublicationRessource(prof, E, copie); break;
    case CP::ColProfIdentifiantConnexion: EditerIdentifiantConnexionProfesseur(prof, E, saisie); break;
    case CP::ColProfJoursParAnMaximum: EditerJoursParAnMaximumProfesseur(prof, E, saisie); break;
    case CP::ColProfJoursParSemaineMaximum: EditerJoursParSemaineMaximumProfesseur(prof, E, saisie); break;
    case CP::ColProfDemiJoursParSemaineMaximum: EditerDemiJoursParSemaineMaximumProfesseur(prof, E, saisie); break;
    case CP::ColProfDiplomes: EditerDiplome(prof, E, copie); break;
    case CP::ColProfSMS: EditerReceptionSMSRessource(prof, E, copie); break;
    default: E.ContinuerEdition = false; break;
    }
}

void TInfoColonneOVListeProfesseur::CreerProfesseurSaisi(TypeInfosEdition& E)
{
    // An input abandoned or left by a click elsewhere creates nothing.
    const bool abandon = E.ToucheFinale == TypeToucheDeValidation::tvAucune;
    if (!abandon && SurLigneCreation()) {
        TypeRessource& saisie = FTableAffichage.ProfSaisi();
        // A teacher of that name, first name and code is refused with the list's own text. The
        // typed values stay for another try.
        if (const TStatutOu<uint32_t> cree = CreerRessourceSaisie(
                Commun(), *FMondeProfesseur.Base().XiRessource(), TypeGenreRessource::Professeur, saisie,
                Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"),
                [&] {
                    return FMondeProfesseur.CreerProfesseur(saisie.Code, saisie.Nom, saisie.Prenom,
                                                            FMondeProfesseur.ApportParDefaut());
                })) {
            const uint32_t prof = cree.Valeur();
            const uint32_t relation =
                FMondeProfesseur.Base().XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(prof, prof);
            MettreAJourLignesEtNombre({relation});
            saisie = TypeRessource();
        }
    }
    E.ContinuerEdition = !abandon;
}

} // namespace orv
