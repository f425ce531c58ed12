#include "app/mondes/demandes/MondeListeDemandesProgramme.h"

#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/demandes/CompteRenduDemandesDit.h"
#include "app/mondes/demandes/TextesListeDemandesProgramme.h"
#include "business/sites/Sites.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/demandes/ExtractionDemandesParDate.h"
#include "platform/rtl/DateTime.h"
#include "operations/demandes/OperationsDemandes.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "presentation/confirmations/EcrConfi.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/destinataires/FrameDecoSelecDestinataire.h"
#include "screens/demandes/extraction/FicheExtractionDemandeReservation.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/demandes/liste/FicheParametresListeDemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <set>

namespace orv {

namespace {

using Col = TypeColonneDemandeReservation;
using E = TypeEtatDemandeReservation;

// The screen-size class whose catalogue widths the list shows and stores.

constexpr E EtatsDemandes[] = {E::tdrDemandeAttente, E::tdrDemandeAnnulee, E::tdrDemandeValidee, E::tdrDemandeRefusee};

// The column catalogue of the settings file of the world's base; null when it is no longer open.
TCatalogueColonnes* CatalogueDemandes(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

// The current display's primary list, when it is the request list.
TFicheListeDemandeReservation* ListeDemandesCourante()
{
    const IPtr<IAffichageListeOV> liste = InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].FInfosListe;
    return dynamic_cast<TFicheListeDemandeReservation*>(liste.get());
}

} // namespace

TypeEnsembleEtatDemandeReservation EtatsDemandesDeOctet(uint8_t AOctet)
{
    TypeEnsembleEtatDemandeReservation r;
    for (E etat : EtatsDemandes)
        if ((AOctet & (1u << uint32_t(etat))) != 0)
            r.Inclure(etat);
    return r;
}

uint8_t OctetDeEtatsDemandes(TypeEnsembleEtatDemandeReservation AEtats)
{
    uint8_t r = 0;
    for (E etat : EtatsDemandes)
        if (AEtats.Contient(etat))
            r = uint8_t(r | (1u << uint32_t(etat)));
    return r;
}

TMondeListeDemandesProgramme::TMondeListeDemandesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TContexteOperationsCoursProgramme& AOperations)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FOperations(AOperations),
      FTextes(FairePossede<TTextesListeDemandesProgramme>(ABase, AParametres)),
      FArticlesCourants(FairePossede<TArticlesCourantsGlobaux>(ABase))
{
}

TMondeListeDemandesProgramme::~TMondeListeDemandesProgramme() = default;

TBaseListeDemandes TMondeListeDemandesProgramme::BaseTable()
{
    return {FBase.XiDemandeReservation(), FBase.RequetesDemandeReservation(), FBase.XiCopieUtilisateur(),
            [this] { return EtatsAffiches(); }};
}

ITextesListeDemandes& TMondeListeDemandesProgramme::Textes() { return *FTextes; }

bool TMondeListeDemandesProgramme::EstAdministrateurDuProfil()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

uint32_t TMondeListeDemandesProgramme::CopieUtilisateurConnecte()
{
    return FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
}

TypeEnsembleEtatDemandeReservation TMondeListeDemandesProgramme::EtatsAffiches()
{
    return EtatsDemandesDeOctet(FParametres.AffichageEtatListeDemandeReservation());
}

void TMondeListeDemandesProgramme::DefinirEtatsAffiches(TypeEnsembleEtatDemandeReservation AEtats)
{
    FParametres.SetAffichageEtatListeDemandeReservation(OctetDeEtatsDemandes(AEtats));
}

TypeAffichageDestinataireDemandeReservation TMondeListeDemandesProgramme::AffichageDestinataire()
{
    return FParametres.AffichageDestinataireDemandeReservation();
}

void TMondeListeDemandesProgramme::DefinirAffichageDestinataire(TypeAffichageDestinataireDemandeReservation AValeur)
{
    FParametres.SetAffichageDestinataireDemandeReservation(AValeur);
}

Col TMondeListeDemandesProgramme::ColonneTri()
{
    return ColonneDemandeDeValeur(FParametres.TriAffichage.ChampsListeDemandeReservation);
}

void TMondeListeDemandesProgramme::DefinirColonneTri(Col AColonne)
{
    FParametres.TriAffichage.ChampsListeDemandeReservation = uint8_t(AColonne);
    FParametres.SetSontModifies(true);
}

Col TMondeListeDemandesProgramme::ColonneTriImpression()
{
    return ColonneDemandeDeValeur(FParametres.TriImpression.ChampsImpressionListeDemandeReservation);
}

void TMondeListeDemandesProgramme::DefinirColonneTriImpression(Col AColonne)
{
    FParametres.TriImpression.ChampsImpressionListeDemandeReservation = uint8_t(AColonne);
}

bool TMondeListeDemandesProgramme::AvecColonneSite()
{
    // The site a request names is its rooms' site.
    return TSites(FBase).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle);
}

TEnsembleColonnesLignes TMondeListeDemandesProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes* catalogue = CatalogueDemandes(FBase);
    for (int32_t c = 1; c < NombreColonnesDemandeReservation; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageDemandeReservation,
                                                      NomColonneDemande(Col(c))))
            visibles.Inclure(Col(c));
    return visibles;
}

void TMondeListeDemandesProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    (void)AppliquerCatalogueSurListe(CatalogueDemandes(FBase), AListe, TypeEnumereListe::ListeAffichageDemandeReservation,
                                     NomColonneDemande(ColonneTri()), NomColonneDemande(Col::ColEnseignantDR));
}

// A column moved or resized on the list goes to the catalogue, so the next list shows it so.
void TMondeListeDemandesProgramme::EnregistrerColonnes(TSXSkinListe& AListe)
{
    ReporterListeAuCatalogue(CatalogueDemandes(FBase), AListe, TypeEnumereListe::ListeAffichageDemandeReservation);
}

void TMondeListeDemandesProgramme::EnregistrerLargeurColonne(TSXSkinListe& AListe, int32_t ANumero)
{
    if (TCatalogueColonnes* catalogue = CatalogueDemandes(FBase))
        ReporterLargeurColonne(*catalogue, AListe, TypeEnumereListe::ListeAffichageDemandeReservation, ANumero,
                               ClasseEcranColonnes());
}

void TMondeListeDemandesProgramme::SauverArticlesCourants() { FArticlesCourants->SauverArticlesCourantsGlobaux(); }

void TMondeListeDemandesProgramme::RestaurerArticlesCourants() { FArticlesCourants->RestaurerArticlesCourantsGlobaux(); }

// The list customisation dialog over the requests list's columns.
void TMondeListeDemandesProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, TypeEnumereListe::ListeAffichageDemandeReservation);
}

void TMondeListeDemandesProgramme::ChargerFicheCours(const std::vector<uint32_t>& ACours)
{
    TContexteOperationsCours operations = FOperations.Contexte();
    SelectionnerEnsembleCoursDansFicheCours(operations, std::set<uint32_t>(ACours.begin(), ACours.end()), true, false);
}

void TMondeListeDemandesProgramme::MontrerFicheCours()
{
    TContexteOperationsCours operations = FOperations.Contexte();
    if (operations.Fiche && !operations.Fiche->Cours.empty())
        operations.Ecrans.AfficherFicheCours(false);
}

void TMondeListeDemandesProgramme::MasquerFicheCours() { FOperations.Contexte().Ecrans.MasquerFicheCours(); }

void TMondeListeDemandesProgramme::Alerte(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

bool TMondeListeDemandesProgramme::ConfirmerTraitement(bool& AValider)
{
    bool valider = true, refuser = false;
    const int32_t r = AfficherConfirmationAvecChoix(
        &FBase, Txt_(u"InfoColonneOVDemandeReservationMessageConfirmation"),
        QStringLiteral(" ") + Txt_(u"InfoColonneOVDemandeReservationValiderDemande"),
        QStringLiteral(" ") + Txt_(u"InfoColonneOVDemandeReservationRefuserDemande"), true, true, true, valider, refuser,
        QString(), false);
    AValider = valider || !refuser;
    return r == mrYes;
}

void TMondeListeDemandesProgramme::EditerFiltre(TypeEnsembleEtatDemandeReservation& AEtats,
                                                TypeAffichageDestinataireDemandeReservation& AAffDest)
{
    TFicheParametresListeDemandeReservation fiche(AEtats, AAffDest);
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        skin->AppliquerSkinData(&fiche, 1);
    fiche.Afficher();
    AEtats = fiche.Etats();
    AAffDest = fiche.AffichageDestinataire();
}

TContexteDemandes TMondeListeDemandesProgramme::ContexteDemandes(bool AConfirmer) const
{
    TContexteDemandes c = FTextes->ContexteTextes();
    TBaseXiOV* base = &FBase;
    c.Service = [base] { return DonnerServiceDemandeReservation(base->ListeProxies()); };
    c.ConfirmerMessages = AConfirmer && FParametres.ConfirmerMessages();
    c.Confirmer = QuestionDemandesDes(DonnerDialoguesApplication());
    c.ModificationsAutorisees = AccesUtilisateurCourant() != TypeAcces::Consultation;
    c.MettreAJourLignes = [](const std::vector<uint32_t>& ADemandes) {
        if (TFicheListeDemandeReservation* liste = ListeDemandesCourante())
            liste->MettreAJourLignesDe(ADemandes, true);
    };
    c.ActualiserAffichage = [] { orv::RafraichirAffichageCourant(false, true); };
    return c;
}

void TMondeListeDemandesProgramme::ValiderDemandes(const std::vector<uint32_t>& ADemandes)
{
    DireCompteRenduDemandes(DonnerDialoguesApplication(), orv::ValiderDemandes(ContexteDemandes(false), ADemandes));
}

void TMondeListeDemandesProgramme::RefuserDemandes(const std::vector<uint32_t>& ADemandes)
{
    DireCompteRenduDemandes(DonnerDialoguesApplication(), orv::RefuserDemandes(ContexteDemandes(false), ADemandes));
}

bool TMondeListeDemandesProgramme::SupprimerDemandes(const std::vector<uint32_t>& ADemandes)
{
    const TCompteRenduDemandes compte = orv::SupprimerDemandes(ContexteDemandes(true), ADemandes);
    DireCompteRenduDemandes(DonnerDialoguesApplication(), compte);
    return compte.Envoye;
}

TDateTime TMondeListeDemandesProgramme::PremiereDateAnnee()
{
    return FBase.ParametresTemps()->PremiereDate();
}

TDateTime TMondeListeDemandesProgramme::DerniereDateAnnee()
{
    return FBase.ParametresTemps()->DerniereDate();
}

TDateTime TMondeListeDemandesProgramme::Aujourdhui() { return orv::Date(); }

bool TMondeListeDemandesProgramme::MontrerExtraction(TFicheExtractionDemandeReservation& AFiche)
{
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        skin->AppliquerSkinData(&AFiche, 1);
    return AFiche.Executer();
}

void TMondeListeDemandesProgramme::Extraire(TDateTime ADate, TypeAffichageDestinataireDemandeReservation AAffDest,
                                            const TypeEnsembleEtatDemandeReservation& AEtats)
{
    (void)ExtraireDemandesAvantDate(ContexteDemandes(false), ADate, AAffDest, AEtats);
}

TContexteDestinatairesDemandes TMondeListeDemandesProgramme::ContexteDestinataires() const
{
    TContexteDestinatairesDemandes c;
    TBaseXiOV* base = &FBase;
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    const uint32_t profil = droits ? droits->NumeroProfilServeurCourant() : 0;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    if (utilisateurs && affectations) {
        uint32_t rang = 0;
        for (uint32_t u : utilisateurs->FIndexParNom->NumerosArticles()) {
            ++rang;
            TypeUtilisateur utilisateur;
            if (!utilisateurs->TryGet(u, utilisateur)
                || !(affectations->LUtilisateurEstAdministrateurDuProfilServeur(u, profil)
                     || affectations->LUtilisateurEstModifiantDuProfilServeur(u, profil)))
                continue;
            const uint32_t copie = base->XiCopieUtilisateur()->GetCopieUtilisateurDeNoOriginal(u);
            if (copie == 0)
                continue;
            const bool superviseur = utilisateur.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
            c.Candidats.push_back({{TypeGenreAdministre::User, copie}, rang,
                                   superviseur ? 0 : affectations->NumeroGroupeDeLUtilisateurPourLeProfil(u, profil), 0,
                                   utilisateur.NomUtilisateur});
        }
    }
    if (groupes)
        for (uint32_t g : groupes->FIndexParNom->NumerosArticles()) {
            TypeGroupeUtilisateurs groupe;
            if (!groupes->TryGet(g, groupe)
                || (groupe.Autorisations != TypeGenreAutorisation::GA_Admin
                    && groupe.Autorisations != TypeGenreAutorisation::GA_Modif))
                continue;
            const uint32_t copie = base->XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(g);
            if (copie != 0)
                c.Candidats.push_back({{TypeGenreAdministre::Grp, copie}, 0, g, 0, groupe.Nom});
        }
    c.Destinataires = [base](uint32_t ADemande) {
        TypeEnsembleGenreAdministre genres;
        genres.Inclure(TypeGenreAdministre::Grp);
        genres.Inclure(TypeGenreAdministre::User);
        return base->XiRelationDemandeReservationDestinataire()->ListeDestinataire(ADemande, genres);
    };
    c.MotifTransfert = [base](uint32_t ADemande) {
        TypeDemandeReservation d;
        return base->XiDemandeReservation()->TryGet(ADemande, d) ? d.MotifTransfert : QString();
    };
    c.Service = [base] { return DonnerServiceDemandeReservation(base->ListeProxies()); };
    c.CopieUtilisateurConnecte = base->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    c.Message = [](const QString& AMessage) {
        (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    };
    return c;
}

void TMondeListeDemandesProgramme::ChoisirDestinataires(const std::vector<uint32_t>& ADemandes)
{
    IPtr<IGestionSkin> skin = DonnerGestionSkin();
    ChoisirDestinatairesDemandes(ContexteDestinataires(), ADemandes, skin ? skin->GetSkinDataParDefaut() : nullptr, [] {
        if (TFicheListeDemandeReservation* liste = ListeDemandesCourante())
            liste->MettreAJourLignesDe(
                InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.CopierVersTableau(), true);
        orv::RafraichirAffichageCourant(false, false);
    });
}

TCatalogueColonnes* TMondeListeDemandesProgramme::Catalogue() const
{
    return CatalogueDemandes(FBase);
}

} // namespace orv
