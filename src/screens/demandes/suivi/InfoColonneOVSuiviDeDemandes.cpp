#include "screens/demandes/suivi/InfoColonneOVSuiviDeDemandes.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"
#include "screens/demandes/suivi/MondeSuiviDemandes.h"

#include <QPainter>

namespace orv {

namespace {

using Col = TypeColonneSuiviDeDemandes;

} // namespace

QString TitreGroupeColonnesSuivi(int32_t AGroupe)
{
    switch (AGroupe) {
    case 1:
        return Txt_(u"EcrListeDemandeReservation_RS_CoursAssocie");
    case 2:
        return Txt_(u"EcrListeDemandeReservation_RS_CaracteristiquesDemande");
    default:
        return {};
    }
}

TInfoColonneOVSuiviDeDemandes::TInfoColonneOVSuiviDeDemandes(const TParametresColonneSuivi& P)
    : TInfoColonneOVClientGraphique(NomColonneSuivi(P.Genre), P.Largeur, P.HintCelluleTitre), FInfosColonne(P.Infos),
      FGenre(P.Genre), FGroupe(P.Groupe), FTableAffichage(P.Table), FMonde(P.Monde)
{
    Editable = false;
}

bool TInfoColonneOVSuiviDeDemandes::LigneDuRang(int32_t ARow, TypeAffichageListeSuiviDeDemandes& ALigne)
{
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    return rang > 0 && FTableAffichage.GetIndexTri(uint32_t(rang), ALigne);
}

// ---- headings

QRect TInfoColonneOVSuiviDeDemandes::RectangleGroupe(int32_t ACol, const QRect& ARect) const
{
    QRect r = ARect;
    if (!OzmStringList)
        return r;
    TOzMStringList* grille = OzmStringList;
    const auto groupeDe = [grille](int32_t APosition) {
        const auto* c = dynamic_cast<const TInfoColonneOVSuiviDeDemandes*>(
            grille->Colonne(grille->NumeroColonneAffichee(APosition + 1)));
        return c ? c->Groupe() : -1;
    };
    // The neighbours of the same group shown beside this column widen the rectangle.
    for (int32_t c = ACol - 1; c >= 0 && groupeDe(c) == FGroupe; --c)
        r.setLeft(r.left() - grille->LargeurColonne(grille->NumeroColonneAffichee(c + 1)) - 1);
    for (int32_t c = ACol + 1; c < grille->ColCount() && groupeDe(c) == FGroupe; ++c)
        r.setRight(r.right() + grille->LargeurColonne(grille->NumeroColonneAffichee(c + 1)) + 1);
    return r;
}

void TInfoColonneOVSuiviDeDemandes::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                         TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (FGroupe == 0) {
        DessinerTitreColonne(*canevas, ARect, FInfosColonne, true);
    } else if (ARow == 0) {
        canevas->RemplirRectangle(ARect);
        // Each cell of the group draws its slice of one heading centred over the whole group.
        canevas->Peintre().save();
        canevas->Peintre().setClipRect(ARect);
        AfficherTitre(*canevas, RectangleGroupe(ACol, ARect), TitreGroupeColonnesSuivi(FGroupe));
        canevas->Peintre().restore();
    } else {
        DessinerTitreColonne(*canevas, ARect, FInfosColonne);
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- cells

void TInfoColonneOVSuiviDeDemandes::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerCelluleSur(*canevas, cellule);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVSuiviDeDemandes::DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule)
{
    TypeAffichageListeSuiviDeDemandes L;
    if (!LigneDuRang(ACellule.Row, L)) {
        ACanevas.RemplirRectangle(ACellule.Rect);
        return;
    }
    const TypeDemandeReservation& d = L.DemandeReservation;
    const bool selectionnee = (ACellule.State & EtatCelluleSelectionnee) != 0;
    // Nothing is edited here: every cell has the non-editable fill, but in consultation.
    const bool grise = FMonde.Acces() != TypeAcces::Consultation;
    const bool traitee = d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente;
    const auto texte = [&](const QString& ATexte, uint32_t AFormat = DT_LEFT) {
        DessinerTexteCelluleEnCouleur(ACanevas, ACellule, grise, AFormat, ATexte, traitee, CouleurDemandeTraitee);
    };
    switch (FGenre) {
    case Col::ColDureeSD:
        texte(L.StrDuree, DT_RIGHT);
        break;
    case Col::ColSalleSD:
        if (!traitee && d.EtatLorsDemande == TypeEtatLorsDemande::eld_Problemes)
            DessinerTexteCelluleEnCouleur(ACanevas, ACellule, grise, DT_LEFT, L.StrSalles, true,
                                          CouleurSallesNonLibres);
        else
            texte(L.StrSalles);
        break;
    case Col::ColDestinataireSD: {
        if (L.ListeDestinataires.Nombre() == 0) {
            texte(QString());
            break;
        }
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

void TInfoColonneOVSuiviDeDemandes::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                              TypeToucheDeValidation& AToucheFinale,
                                                              bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    // Nothing is edited in the follow-up: the edit ends at once.
    edition.ContinuerEdition = false;
    edition.ToucheFinale = TypeToucheDeValidation::tvAucune;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

} // namespace orv
