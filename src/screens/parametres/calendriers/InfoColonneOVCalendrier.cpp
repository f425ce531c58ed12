#include "screens/parametres/calendriers/InfoColonneOVCalendrier.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/calendriers/MondeCalendriers.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneCalendrier;

QString TitreDeColonne(Col AGenre)
{
    switch (AGenre) {
    case Col::ColCalNom:
        return Txt_(u"SupConstLibellé2");
    case Col::ColCalDefaut:
        return Txt_(u"SupConstDéfaut2");
    case Col::ColCalProprio:
        return Txt_(u"SupConstPropriétaire2");
    case Col::ColCalProfil:
        return Txt_(u"SupColonProfilCourt");
    case Col::ColCalOeil:
        break;
    }
    return QString();
}

} // namespace

TInfoColonneOVCalendrier::TInfoColonneOVCalendrier(const TParametresColonneCalendrier& P)
    : TInfoColonneOVListeProprietaire(QString::fromLatin1(NomColonneCalendrier(P.Genre)), P.Largeur, P.Hint, P.Editable),
      FGenre(P.Genre), FTableAffichage(P.Table), FListe(P.Liste), FMonde(P.Monde),
      FMontrerCalendriers(P.MontrerCalendriers), FViderSelection(P.ViderSelection)
{
}

bool TInfoColonneOVCalendrier::EstColonneNom() const
{
    return FGenre == Col::ColCalNom;
}

bool TInfoColonneOVCalendrier::EstColonneOeil() const
{
    return FGenre == Col::ColCalOeil;
}

QString TInfoColonneOVCalendrier::TitreColonne() const
{
    return TitreDeColonne(FGenre);
}

// ---- drawing

void TInfoColonneOVCalendrier::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    TypeAffichageListeCalendrier L;
    if (!canevas || !FTableAffichage.GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
    switch (FGenre) {
    case Col::ColCalNom:
        DessinerTexteCellule(*canevas, cellule, !Editable, DT_LEFT, L.Nom);
        break;
    case Col::ColCalDefaut:
        if (!selectionnee && !FMonde.AdministrateurProfilServeur())
            canevas->CouleurPinceau = FListe.CouleurNonEditable();
        DessinerCocheVerte(*canevas, cellule, L.Defaut);
        break;
    case Col::ColCalOeil:
        // The default calendar cannot be hidden: its eye stands on the read-only colour.
        if (!selectionnee && L.Defaut)
            canevas->CouleurPinceau = FListe.CouleurNonEditable();
        DessinerIconeOeil(*canevas, cellule, L.EstVisible);
        break;
    case Col::ColCalProprio:
        DessinerTexteCellule(*canevas, cellule, !Editable, DT_LEFT, L.Proprietaire);
        break;
    case Col::ColCalProfil:
        DessinerTexteCellule(*canevas, cellule, true, DT_LEFT, L.Profil);
        break;
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVCalendrier::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                         bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    edition.ContinuerEdition = false;
    const bool creation = EstLigneCreation(ARow);
    const int32_t rang = RangDeLigne(ARow);
    uint32_t calendrier = 0;
    if (!creation) {
        calendrier = rang > 0 ? FTableAffichage.NumeroDuRang(uint32_t(rang)) : 0;
        // A calendar gone meanwhile: told, the display refreshed, and nothing more is done.
        if (calendrier == 0 || !FMonde.Base().XiCalendrier()->Existe(calendrier)) {
            FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            FMonde.RafraichirAffichageCourant(true);
            RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
            return;
        }
    }
    const bool consultation = FMonde.Consultation();
    switch (FGenre) {
    case Col::ColCalNom:
        if (!consultation)
            edition.ContinuerEdition = EditerNom(creation, calendrier, ACol, ARow, edition.ToucheFinale);
        break;
    case Col::ColCalDefaut:
        if (!creation && !consultation)
            EditerDefaut(calendrier);
        break;
    case Col::ColCalProprio:
        if (!creation && !consultation && FMonde.ModifierProprietaires({calendrier}))
            FTableAffichage.MettreAJourLignes({calendrier});
        break;
    case Col::ColCalOeil:
        if (!creation)
            EditerVisibilite(calendrier);
        break;
    case Col::ColCalProfil:
        break;
    }
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    if (creation)
        return;
    FTableAffichage.MettreAJourLignes({calendrier});
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
    AContinuerEdition = AContinuerEdition && rang < int32_t(FTableAffichage.NombreArticlesVisibles());
}

bool TInfoColonneOVCalendrier::EditerNom(bool ACreation, uint32_t ACalendrier, int32_t ACol, int32_t ARow,
                                         TypeToucheDeValidation& ATouche)
{
    TypeCalendrier existant;
    QString texte;
    if (!ACreation && FMonde.Base().XiCalendrier()->TryGet(ACalendrier, existant))
        texte = existant.Libelle;
    // A refused name is offered again, as typed, until it is accepted or given up.
    for (;;) {
        TStatut refus;
        const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomCalendrier, true, ATouche, texte);
        const QString nom = SansBlancsNiControles(texte).left(LongueurMaxNomCalendrier);
        if (!valide || nom.isEmpty()) {
            FMonde.Bip();
            return false;
        }
        if (ACreation) {
            const TStatutOu<uint32_t> cree = FMonde.CreerCalendrier(nom, 0);
            if (cree) {
                if (FMontrerCalendriers)
                    FMontrerCalendriers({cree.Valeur()});
                return true;
            }
            refus = cree.Statut();
        } else {
            if (nom == existant.Libelle)
                return false;
            refus = FMonde.ModifierLibelleCalendrier(ACalendrier, nom);
            if (refus) {
                if (FMontrerCalendriers)
                    FMontrerCalendriers({ACalendrier});
                return false;
            }
        }
        FMonde.Bip();
        // The service's reason, when it gave one, on its own line after the screen's text.
        const QString raison = RaisonDonnee(refus);
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")
                       + (raison.isEmpty() ? QString() : QStringLiteral("\n") + raison), QString());
        texte = nom;
    }
}

void TInfoColonneOVCalendrier::EditerDefaut(uint32_t ACalendrier)
{
    if (!FMonde.AdministrateurProfilServeur())
        return;
    const uint32_t precedent = FMonde.Base().XiCalendrier()->NumeroDuCalendrierParDefaut();
    if (const TStatut defaut = FMonde.ModifierCalendrierParDefaut(ACalendrier); !defaut) {
        const QString raison = RaisonDonnee(defaut);
        FMonde.Message(raison.isEmpty() ? Txt_(u"EcrCalenModificationDefautImpossible") : raison, QString());
    }
    FTableAffichage.MettreAJourLignes({ACalendrier, precedent});
}

void TInfoColonneOVCalendrier::EditerVisibilite(uint32_t ACalendrier)
{
    (void)FMonde.ModifierVisibiliteCalendrier(ACalendrier, !FMonde.CalendrierVisible(ACalendrier));
    if (FMonde.FiltrageActif() && FViderSelection)
        FViderSelection();
}

} // namespace orv
