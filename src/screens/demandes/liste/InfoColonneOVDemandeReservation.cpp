/*
 * Draws the cells of one column of the request list and carries out the click actions of the two
 * columns that have one. The drawing method receives a row already prepared as texts, colours and
 * flags, works out once whether the cell is grey, then picks by column kind one of a few local
 * helpers that share that decision. The actions read the row again by its rank, check the right to
 * act on it and hand the request's number to the list's interface. After a validation or a
 * refusal, the callback given at construction refreshes the row.
 */
#include "screens/demandes/liste/InfoColonneOVDemandeReservation.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "operations/demandes/TextesDemandes.h"
#include "presentation/affichage/AffichageSites.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/liste/MondeListeDemandes.h"

#include <QPainter>

namespace orv {

namespace {

using Col = TypeColonneDemandeReservation;

// The picture of a match of the rooms given with those asked for; empty for none.
QString ImageComparaison(int32_t AComparaison)
{
    switch (AComparaison) {
    case ImageDemandeEgale:
        return QStringLiteral("ReservationPeriodeEtSalleOK");
    case ImageDemandeDifferente:
        return QStringLiteral("ReservationRienOK");
    // The constant names what is wrong while the picture names what still fits: a period problem
    // shows the picture for a matching room, and a room problem the one for a matching period.
    case ImageDemandePbPeriode:
        return QStringLiteral("ReservationSalleOK");
    case ImageDemandePbSalle:
        return QStringLiteral("ReservationPeriodeOK");
    default:
        return {};
    }
}

// The headings of the request's characteristics, of its processing and of its course.
constexpr const char16_t* TitresGroupesDemande[] = {u"EcrListeDemandeReservation_RS_CaracteristiquesDemande",
                                                     u"EcrListeDemandeReservation_RS_TraitementDemande",
                                                     u"EcrListeDemandeReservation_RS_CoursAssocie"};

} // namespace

TInfoColonneOVDemandeReservation::TInfoColonneOVDemandeReservation(const TParametresColonneDemande& P)
    : TColonneGroupeDemandesDe(NomColonneDemande, P, TitresGroupesDemande), FListe(P.Liste),
      FMettreAJourLignes(P.MettreAJourLignes)
{
    Editable = P.Editable;
}

bool TInfoColonneOVDemandeReservation::Consultation() const { return FMonde.Acces() == TypeAcces::Consultation; }

// ---- cells

void TInfoColonneOVDemandeReservation::DessinerLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeDemandeReservation& L)
{
    const TypeDemandeReservation& d = L.DemandeReservation;
    const bool selectionnee = (ACellule.State & EtatCelluleSelectionnee) != 0;
    // In consultation no cell is grey; otherwise every cell but the two a recipient acts on,
    // and those two when he may not process the request.
    bool grise = !Consultation();
    // In consultation grise is already false and the && keeps it so. Outside it, a state cell with
    // EstModifiable true turns white while the date cell of the same row stays grey.
    if (FGenre == Col::ColDestinataireDR || FGenre == Col::ColEtatDR)
        grise = grise && !L.EstModifiable;
    const bool attente = d.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente;
    // Every branch of the switch must paint its background, even for an empty value. A selected
    // cell keeps the brush the canvas came with, so the grey never hides the selection.
    const auto remplir = [&] {
        if (grise && !selectionnee)
            ACanevas.CouleurPinceau = FListe.CouleurNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
    };
    // The background covers the whole cell, while the drawing gets a rectangle narrowed by the
    // margin on both sides. The save and restore keep the font and whatever the drawing changes on
    // the painter from reaching the next cell.
    const auto peindre = [&](const std::function<void(QPainter&, const QRect&)>& ADessin) {
        remplir();
        ACanevas.Peintre().save();
        ACanevas.Peintre().setFont(ACanevas.Police);
        ADessin(ACanevas.Peintre(), ACellule.Rect.adjusted(MargeHorizontaleCellule, 0, -MargeHorizontaleCellule, 0));
        ACanevas.Peintre().restore();
    };
    const auto texte = [&](const QString& ATexte, uint32_t AFormat = DT_LEFT) {
        DessinerTexteCellule(ACanevas, ACellule, grise, AFormat, ATexte);
    };
    // The value's own colour is dropped on a selected row, where the cell is drawn as ordinary
    // text.
    const auto texteEnCouleur = [&](const QString& ATexte, bool ACouleur, int32_t AValeur) {
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, grise, DT_LEFT, ATexte, ACouleur && !selectionnee, AValeur);
    };
    // The font belongs to the canvas, so its underline is put back after the text; otherwise the
    // following cells would inherit it. Callers use the underline to mark a comment or reason that
    // was cut short.
    const auto souligne = [&](const QString& ATexte, bool ASouligne) {
        const bool avant = ACanevas.Police.underline();
        ACanevas.Police.setUnderline(ASouligne);
        texte(ATexte);
        ACanevas.Police.setUnderline(avant);
    };
    switch (FGenre) {
    case Col::ColDateDR:
        texte(L.StrDate);
        break;
    case Col::ColEnseignantDR:
        // A colour of 0 means that the requester has none, so pure black cannot be asked for here.
        texteEnCouleur(L.Demandeur, L.CouleurDemandeur != 0, L.CouleurDemandeur);
        break;
    case Col::ColDureeDR:
        texte(L.StrDuree, DT_RIGHT);
        break;
    case Col::ColPlaceDR:
        texte(L.StrCreneau);
        break;
    case Col::ColTypologieDR:
        // Without a name there is nothing to draw beside the colour, so the cell gets its
        // background only. The subject, site and recipient columns treat a missing value in the
        // same way.
        if (L.NomEtCouleurTypologie.Nom.isEmpty()) {
            remplir();
            break;
        }
        remplir();
        DessinerNomEtCouleur(ACanevas, ACellule.Rect, L.NomEtCouleurTypologie, DT_LEFT, 0);
        break;
    case Col::ColDiplomeDR:
        texte(L.Diplome);
        break;
    case Col::ColMatiereDR:
        if (L.NomEtCouleurMatiere.Nom.isEmpty()) {
            remplir();
            break;
        }
        peindre([&](QPainter& APeintre, const QRect& ARect) {
            DessinerUnNomEtCouleurDansCellule(APeintre, ARect, L.ParamsAffMatieres, 0, TypeGenreAffichage::GA_Liste,
                                              L.NomEtCouleurMatiere);
        });
        break;
    case Col::ColCapaciteDR:
        // A headcount of 0 is shown as an empty cell, not as the digit 0.
        texte(d.Effectif == 0 ? QString() : QString::number(d.Effectif), DT_RIGHT);
        break;
    case Col::ColFamilleDR:
        texte(L.Familles);
        break;
    case Col::ColSiteDR:
        if (d.NumeroSite == 0) {
            remplir();
            break;
        }
        peindre([&](QPainter& APeintre, const QRect& ARect) {
            AfficherSiteAvecCarreCouleur(APeintre, ARect, 0, TypeGenreAffichage::GA_Liste, false, true, false, false,
                                         L.NomEtCouleurSite);
        });
        break;
    case Col::ColCalendrierEtPeriodeDR:
        texte(L.CalendrierEtPeriode);
        break;
    case Col::ColSalleDR:
        texte(L.SallesDemandees);
        break;
    case Col::ColCompareSalleDR: {
        const QString image = ImageComparaison(L.CompareDemandeCoursSalle);
        // A comparison value without a picture gives an empty name; a null image is then passed
        // and the cache is not asked.
        AfficherImage(ACanevas, ACellule, grise, image.isEmpty() ? QImage() : DonnerImageDepuisCache(image));
        break;
    }
    case Col::ColSalleAffecteesDR:
        texte(L.SallesAffectees);
        break;
    case Col::ColDestinataireDR: {
        if (L.ListeDestinataires.Nombre() == 0) {
            remplir();
            break;
        }
        std::vector<TypeNomEtCouleur> noms(L.ListeDestinataires.begin(), L.ListeDestinataires.end());
        DessinerNomsEnCouleur(ACanevas, ACellule, grise, noms, selectionnee);
        break;
    }
    case Col::ColEtatDR:
        // Both conditions are needed for the red: a pending request that already has a course, or
        // a processed one without a course, keeps the ordinary text colour.
        texteEnCouleur(L.StrEtatDemande, attente && d.NumeroCours == 0, CouleurEtatSansCours);
        break;
    case Col::ColDateTraitement:
        // A pending request has not been processed, so whatever its date text holds is not shown.
        if (attente)
            remplir();
        else
            texte(L.StrDateTraitement);
        break;
    case Col::ColTraiterPar:
        // The name is still shown when its user is no longer in the users table, but in grey. The
        // test on the empty text avoids asking for a colour when nobody processed the request.
        texteEnCouleur(L.TraiterPar, !L.TraiterPar.isEmpty() && !L.TraiteeParExisteDansTableUtilisateur,
                       CouleurUtilisateurDisparu);
        break;
    case Col::ColCommentaireDemandeur:
        souligne(L.CommentaireDemandeur, L.CommentaireDemandeurEstTronque);
        break;
    case Col::ColMotifTransfert:
        souligne(L.MotifTransfert, L.MotifTransfertEstTronque);
        break;
    case Col::ColTransfererPar:
        texteEnCouleur(L.TransfererPar, !L.TransfererPar.isEmpty() && !L.TransfererParExisteDansTableUtilisateur,
                       CouleurUtilisateurDisparu);
        break;
    case Col::ColBidonDR:
        remplir();
        break;
    }
}

// ---- actions

void TInfoColonneOVDemandeReservation::AgirSurLigne(int32_t ARow)
{
    if (FGenre == Col::ColDestinataireDR)
        EditerDestinataireDemandeReservation(ARow);
    else if (FGenre == Col::ColEtatDR)
        EditerEtatDemandeReservation(ARow);
}

void TInfoColonneOVDemandeReservation::EditerEtatDemandeReservation(int32_t ARow)
{
    // The tests run from left to right: L is filled by LigneDuRang before EstModifiable is read,
    // and consultation stops everything before the row is looked up.
    TypeAffichageListeDemandeReservation L;
    if (Consultation() || !LigneDuRang(ARow, L) || !L.EstModifiable)
        return;
    bool valider = true;
    // A false return means the question was dismissed: nothing is processed and no row is
    // refreshed, whatever valider holds.
    if (!FMonde.ConfirmerTraitement(valider))
        return;
    // The request is kept by number, not by rank, so the refresh at the end still targets it if
    // the rows moved during the question or the processing.
    const std::vector<uint32_t> demande{L.Numero};
    if (valider)
        FMonde.ValiderDemandes(demande);
    else
        FMonde.RefuserDemandes(demande);
    // Even a refused operation may have changed the request: its row is read again.
    if (FMettreAJourLignes)
        FMettreAJourLignes(demande);
}

void TInfoColonneOVDemandeReservation::EditerDestinataireDemandeReservation(int32_t ARow)
{
    TypeAffichageListeDemandeReservation L;
    if (Consultation() || !LigneDuRang(ARow, L) || !L.EstModifiable)
        return;
    // Unlike the state action, this one does not call FMettreAJourLignes once the chooser returns.
    FMonde.ChoisirDestinataires({L.Numero});
}

} // namespace orv
