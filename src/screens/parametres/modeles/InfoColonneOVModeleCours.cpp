#include "screens/parametres/modeles/InfoColonneOVModeleCours.h"

#include "business/services/ServiceModeleCours.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/cours/Administre.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/modeles/MondeModelesCours.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneModeleCours;

QString TitreDeColonne(Col AGenre)
{
    switch (AGenre) {
    case Col::ColModNom:
        return Txt_(u"SupConstNom");
    case Col::ColModProprietaire:
        return Txt_(u"SupConstPropriétaire2");
    case Col::ColModProfil:
        return Txt_(u"SupColonProfilCourt");
    case Col::ColModOeil:
        break;
    }
    return QString();
}

} // namespace

TInfoColonneOVModeleCours::TInfoColonneOVModeleCours(const TParametresColonneModeleCours& P)
    : TInfoColonneOVListeProprietaire(QString::fromLatin1(NomColonneModeleCours(P.Genre)), P.Largeur, P.Hint, P.Editable),
      FGenre(P.Genre), FTableAffichage(P.Table), FListe(P.Liste), FMonde(P.Monde), FMontrerModeles(P.MontrerModeles),
      FViderSelection(P.ViderSelection), FDefinirEnEdition(P.DefinirEnEdition)
{
}

bool TInfoColonneOVModeleCours::EstColonneNom() const
{
    return FGenre == Col::ColModNom;
}

bool TInfoColonneOVModeleCours::EstColonneOeil() const
{
    return FGenre == Col::ColModOeil;
}

QString TInfoColonneOVModeleCours::TitreColonne() const
{
    return TitreDeColonne(FGenre);
}

// ---- drawing

void TInfoColonneOVModeleCours::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    TypeAffichageListeModeleCours L;
    if (!canevas || !FTableAffichage.GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    switch (FGenre) {
    case Col::ColModNom:
        // Grey for a template the connected user may not apply.
        DessinerTexteCellule(*canevas, cellule, !Editable || !L.Accessible, DT_LEFT, L.Nom);
        break;
    case Col::ColModOeil:
        DessinerIconeOeil(*canevas, cellule, L.EstVisible);
        break;
    case Col::ColModProprietaire:
        DessinerTexteCellule(*canevas, cellule, !Editable, DT_LEFT, L.Proprietaire);
        break;
    case Col::ColModProfil:
        DessinerTexteCellule(*canevas, cellule, true, DT_LEFT, L.Profil);
        break;
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVModeleCours::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                          TypeToucheDeValidation& AToucheFinale,
                                                          bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    edition.ContinuerEdition = false;
    if (FDefinirEnEdition)
        FDefinirEnEdition(true);
    const bool creation = EstLigneCreation(ARow);
    const int32_t rang = RangDeLigne(ARow);
    uint32_t modele = 0;
    if (!creation) {
        modele = rang > 0 ? FTableAffichage.NumeroDuRang(uint32_t(rang)) : 0;
        // A template gone meanwhile: told, the display refreshed, and nothing more is done.
        if (modele == 0 || !FMonde.Base().XiModeleCours()->Existe(modele)) {
            if (FDefinirEnEdition)
                FDefinirEnEdition(false);
            FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            FMonde.RafraichirAffichageCourant(true);
            RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
            return;
        }
    }
    const bool consultation = FMonde.Consultation();
    switch (FGenre) {
    case Col::ColModNom:
        if (!consultation)
            edition.ContinuerEdition = EditerNom(creation, modele, ACol, ARow, edition.ToucheFinale);
        break;
    case Col::ColModProprietaire:
        if (!creation && !consultation && FMonde.ModifierProprietaires({modele})) {
            AjouterGroupeProprietaire(modele);
            edition.ContinuerEdition = rang < int32_t(FTableAffichage.NombreArticlesVisibles());
        }
        break;
    case Col::ColModOeil:
        if (!creation) {
            (void)FMonde.ModifierVisibiliteModele(modele, !FMonde.ModeleVisible(modele));
            if (FViderSelection && !FMonde.ModeleVisibleSelonFiltrage(modele))
                FViderSelection();
        }
        break;
    case Col::ColModProfil:
        break;
    }
    if (FDefinirEnEdition)
        FDefinirEnEdition(false);
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    if (creation)
        return;
    FTableAffichage.MettreAJourLignes({modele});
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
    AContinuerEdition = AContinuerEdition && rang < int32_t(FTableAffichage.NombreArticlesVisibles());
}

void TInfoColonneOVModeleCours::AjouterGroupeProprietaire(uint32_t AModele)
{
    TBaseXiOV& base = FMonde.Base();
    TypeModeleCours modele;
    TypeCopieUtilisateur proprietaire;
    if (!base.XiModeleCours()->TryGet(AModele, modele) || modele.ProtectionCours != TypeProtectionAcces::AccesProtege
        || FMonde.EstSuperviseur(modele.ProprietaireModele)
        || !base.XiCopieUtilisateur()->TryGet(modele.ProprietaireModele, proprietaire) || proprietaire.NoCopieGroupe == 0)
        return;
    for (uint32_t d : base.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele)) {
        const TypeAdministre a = base.XiProtectionModeleCours()->Get(d).Administre;
        if (a.Genre == TypeGenreAdministre::Grp && a.NumeroAdministre == proprietaire.NoCopieGroupe)
            return;
    }
    // The new owner's profile keeps the use of his protected template.
    const TStatut statut = StatutDeAppel(Txt_(u"EcrParamModeleCoursModificationImpossible"), [&] {
        const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(base.ListeProxies());
        if (!service)
            return TStatut::Echec(Txt_(u"EcrParamModeleCoursModificationImpossible"));
        service->AjouterAdministre(AModele, TypeGenreAdministre::Grp, proprietaire.NoCopieGroupe);
        return TStatut::Succes();
    });
    if (!statut.EstSucces())
        FMonde.Message(statut.Message(), QString());
}

bool TInfoColonneOVModeleCours::EditerNom(bool ACreation, uint32_t AModele, int32_t ACol, int32_t ARow,
                                          TypeToucheDeValidation& ATouche)
{
    TypeModeleCours existant;
    QString texte;
    if (!ACreation && FMonde.Base().XiModeleCours()->TryGet(AModele, existant))
        texte = existant.Nom;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomModeleCours, true, ATouche, texte);
    const QString nom = SansBlancsNiControles(texte).left(LongueurMaxNomModeleCours);
    if (!valide)
        return false;
    if (nom.isEmpty()) {
        FMonde.Bip();
        return false;
    }
    if (!ACreation && nom == existant.Nom)
        return false;
    uint32_t cree = 0;
    const TStatut statut = StatutDeAppel(QString(), [&] {
        const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(FMonde.Base().ListeProxies());
        if (!service)
            return TStatut::Echec(QString());
        if (ACreation)
            service->Creer(nom, cree);
        else
            service->ModifierNom(AModele, nom);
        return TStatut::Succes();
    });
    if (!statut.EstSucces() || (ACreation && cree == 0)) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
        return false;
    }
    if (FMontrerModeles)
        FMontrerModeles({ACreation ? cree : AModele});
    // Only the creation row goes on, for the next template.
    return ACreation;
}

} // namespace orv
