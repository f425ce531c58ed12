/*
 * Draws the cells of the follow-up's columns, one object per column, from the row it is handed.
 * The base class receives the naming function and the group headings, and `DessinerLigne` then
 * picks text, alignment and colour by the column's kind. The request's state comes before any
 * other colour: once processed, its text is grey in every column.
 */
#include "screens/demandes/suivi/InfoColonneOVSuiviDeDemandes.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"
#include "screens/demandes/suivi/MondeSuiviDemandes.h"

namespace orv {

namespace {

using Col = TypeColonneSuiviDeDemandes;

// The headings of the request's course and of its characteristics.
constexpr const char16_t* TitresGroupesSuivi[] = {u"EcrListeDemandeReservation_RS_CoursAssocie",
                                                   u"EcrListeDemandeReservation_RS_CaracteristiquesDemande"};

} // namespace

TInfoColonneOVSuiviDeDemandes::TInfoColonneOVSuiviDeDemandes(const TParametresColonneSuivi& P)
    : TColonneGroupeDemandesDe(NomColonneSuivi, P, TitresGroupesSuivi)
{
    // Set in the body, after the base constructor, so it holds whatever value the base gave.
    Editable = false;
}

// ---- cells

void TInfoColonneOVSuiviDeDemandes::DessinerLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeSuiviDeDemandes& L)
{
    const TypeDemandeReservation& d = L.DemandeReservation;
    const bool selectionnee = (ACellule.State & EtatCelluleSelectionnee) != 0;
    // Nothing is edited here: every cell has the non-editable fill, but in consultation.
    const bool grise = FMonde.Acces() != TypeAcces::Consultation;
    // Any state but pending counts as processed, so a refused request is grey just like a
    // validated one.
    const bool traitee = d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente;
    const auto texte = [&](const QString& ATexte, uint32_t AFormat = DT_LEFT) {
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, grise, AFormat, ATexte, traitee, CouleurDemandeTraitee);
    };
    switch (FGenre) {
    case Col::ColDureeSD:
        texte(L.StrDuree, DT_RIGHT);
        break;
    case Col::ColSalleSD:
        // Testing `traitee` first keeps a refused request with room problems grey instead of red.
        if (!traitee && d.EtatLorsDemande == TypeEtatLorsDemande::eld_Problemes)
            DessinerTexteCelluleEnCouleur(ACanevas, ACellule, grise, DT_LEFT, L.StrSalles, true,
                                          CouleurSallesNonLibres);
        else
            texte(L.StrSalles);
        break;
    case Col::ColDestinataireSD: {
        // Without recipients an empty text is still drawn, so the cell goes through the same fill
        // as its neighbours.
        if (L.ListeDestinataires.Nombre() == 0) {
            texte(QString());
            break;
        }
        // The row is const, so the grey is put on a copy and the recipients' own colours stay
        // intact in the table.
        std::vector<TypeNomEtCouleur> noms(L.ListeDestinataires.begin(), L.ListeDestinataires.end());
        if (traitee)
            for (TypeNomEtCouleur& n : noms)
                n.Couleur = CouleurDemandeTraitee;
        DessinerNomsEnCouleur(ACanevas, ACellule, grise, noms, !selectionnee);
        break;
    }
    default:
        texte(FTableAffichage.TexteColonnePublic(L, FGenre));
        break;
    }
}

} // namespace orv
