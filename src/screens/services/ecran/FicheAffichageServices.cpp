#include "screens/services/ecran/FicheAffichageServices.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/Canevas.h"
#include "business/familles/Familles.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/periode/PeriodeComboDate.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/ecran/FicheParamServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <set>

namespace orv {

namespace {

QPointer<TFicheAffichageServices>& InstanceServices()
{
    static QPointer<TFicheAffichageServices> instance;
    return instance;
}

using C = TypeColonneCleService;
using G = TypeGenreService;

// What a column of the services list shows.
enum class TypeColonneServices : uint8_t { Cle, Type, Enseignee, Placee, SurFerie, NonPlaces, Ponderee, Totale, Apport, Ecart };

constexpr int KLargeurColonne = 75;
constexpr int KLargeurType = 40;
constexpr int KHauteurTitre = 26;
constexpr int KLargeurCombo = 200;
constexpr int KHauteurCombo = 20;

class TInfoColonneServices : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneServices(TFicheAffichageServices& AFiche, const QString& ANom, const QString& ATitre, int32_t ALargeur,
                         TypeColonneServices AGenre, uint32_t ARang, bool ATotaux)
        : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche), FTitre(ATitre), FGenre(AGenre), FRang(ARang),
          FTotaux(ATotaux)
    {
        // Every cell "edits": the edit procedure unfolds or folds the row.
        Editable = !ATotaux;
    }

    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr; canevas && ARow == 0)
            AfficherTitre(*canevas, ARect, FTitre);
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        const QString texte = FTotaux ? TexteTotal() : TexteLigne(ARow - OzmStringList->FixedRows() + 1);
        AfficherChaine(*canevas, cellule, true, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        RestituerParametresCellule(ARect, cellule);
    }

    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        AContinuer = false;
        if (OzmStringList)
            FFiche.DeplierOuReplier(ARow - OzmStringList->FixedRows() + 1);
    }
    bool EditableAvecProcedureEdition() const override { return Editable; }

    QString TexteLigne(int32_t ARang) const
    {
        if (!FFiche.Positionner(ARang))
            return {};
        const TTextesServices& t = FFiche.Textes();
        const QString h;
        switch (FGenre) {
        case TypeColonneServices::Cle: {
            const TModeleServices& m = FFiche.Monde().Modele;
            const C genre = FFiche.Monde().Ordre.A(m.GenreServiceCourant, FRang);
            if (genre == C::Famille)
                return t.NomRubriqueServiceCourant();
            if (genre == C::Matiere)
                return t.NomMatiereServiceCourant();
            return t.TexteColonneRessource(int32_t(FRang) - 1, u',');
        }
        case TypeColonneServices::Type: return t.NomTypologieServiceCourant();
        case TypeColonneServices::Enseignee: return t.TexteDureeEnseignee(h, true, false);
        case TypeColonneServices::Placee: return t.TexteDureePlacee(h, true, false);
        case TypeColonneServices::SurFerie: return t.TexteDureeSurFerie(h, true, false);
        case TypeColonneServices::NonPlaces: return t.TexteDureeNonPlaces(h, true, false);
        case TypeColonneServices::Ponderee: return t.TexteDureePonderee(h, true, false);
        case TypeColonneServices::Totale: return t.TexteDureeTotale(h, true, false);
        case TypeColonneServices::Apport: return t.TexteApportDuService(h, true, false);
        case TypeColonneServices::Ecart: return t.TexteEcartApport(h, true, false);
        }
        return {};
    }

    QString TexteTotal() const
    {
        const TypeTotauxService& t = FFiche.Monde().Modele.Totaux();
        const bool feries = FFiche.Monde().Parametres.ComptabiliserJoursFeries();
        const int64_t somme = t.DureeEnsTotale + t.DureeNonPlacesTotale + t.DureePondTotale + t.DureeSurFerieTotale;
        int64_t valeur = 0;
        bool signe = false;
        switch (FGenre) {
        case TypeColonneServices::Enseignee:
        case TypeColonneServices::Placee: valeur = t.DureeEnsTotale + (feries ? 0 : t.DureeSurFerieTotale); break;
        case TypeColonneServices::SurFerie: valeur = t.DureeSurFerieTotale; break;
        case TypeColonneServices::NonPlaces: valeur = t.DureeNonPlacesTotale; break;
        case TypeColonneServices::Ponderee: valeur = t.DureePondTotale; signe = true; break;
        case TypeColonneServices::Totale: valeur = somme; break;
        case TypeColonneServices::Apport: valeur = t.DureeQuotTotal; break;
        case TypeColonneServices::Ecart: valeur = somme - t.DureeQuotTotal; signe = true; break;
        default: return {};
        }
        if (signe ? valeur == 0 : valeur <= 0)
            return {};
        return TTextesServices::TexteDuree(valeur, QString(), true, false);
    }

private:
    TFicheAffichageServices& FFiche;
    QString FTitre;
    TypeColonneServices FGenre;
    uint32_t FRang;
    bool FTotaux;
};

QString TitreCle(C AGenre)
{
    switch (AGenre) {
    case C::Famille: return Txt_(u"EcrImportFamillesS");
    case C::Matiere: return Txt_(u"SupConstMatiereMin");
    case C::Professeur: return Txt_(u"SupConstEnseignantMin");
    case C::Diplome: return Txt_(u"SupConstDiplome1");
    case C::Salle: return Txt_(u"SupConstSalle");
    }
    return {};
}

QString NomCle(C AGenre)
{
    switch (AGenre) {
    case C::Famille: return QStringLiteral("Famille");
    case C::Matiere: return QStringLiteral("Matiere");
    case C::Professeur: return QStringLiteral("Professeur");
    case C::Diplome: return QStringLiteral("Diplome");
    case C::Salle: return QStringLiteral("Salle");
    }
    return {};
}

// The number of key columns of the genre: the room's fifth (diploma or teacher) included.
uint32_t NombreColonnesCles(G AGenre)
{
    return AGenre == G::ServiceSalle ? 5 : 4;
}

// The two key ranks the swap button exchanges.
std::pair<uint32_t, uint32_t> RangsPermutables(G AGenre)
{
    return AGenre == G::ServiceSalle ? std::pair<uint32_t, uint32_t>{4, 5} : std::pair<uint32_t, uint32_t>{3, 4};
}

} // namespace

TContexteServices TMondeServices::ContexteCalcul()
{
    TContexteServices c{Base, Parametres, Ordre, PeutConsulterProfesseurs, {}, {}, {}};
    return c;
}

TContexteTextesServices TMondeServices::ContexteTextes()
{
    return TContexteTextesServices{Base, Parametres, Ordre, NomRessource, {}, {}};
}

TFicheAffichageServices::TFicheAffichageServices(QWidget* AProprietaire, TMondeServices& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde), FContexteTextes(AMonde.ContexteTextes()),
      FTextes(std::make_unique<TTextesServices>(AMonde.Modele, FContexteTextes))
{
    setObjectName(QString::fromLatin1(NomClasse));
    InstanceServices() = this;
    FPanelServices = new QWidget(this);
    FPanelTitre = new QWidget(FPanelServices);
    FLabelTitre = new QLabel(Txt_(u"SupConstServices_des_enseignants_du4"), FPanelTitre);
    FComboDateDebut = std::make_unique<TSXbsSkinComboBox>(FPanelTitre).release();
    FComboDateDebut->setObjectName(QStringLiteral("ComboDateDebut"));
    FLabelAu = new QLabel(Txt_(u"SupConstAu"), FPanelTitre);
    FComboDateFin = std::make_unique<TSXbsSkinComboBox>(FPanelTitre).release();
    FComboDateFin->setObjectName(QStringLiteral("ComboDateFin"));
    FLabelDetail = new QLabel(FPanelTitre);
    FBtnParametres = std::make_unique<TSXbsSkinButton>(FPanelTitre).release();
    FBtnParametres->SetCaption(QStringLiteral("..."));
    FBtnInverser = std::make_unique<TSXbsSkinButton>(FPanelTitre).release();
    FBtnInverser->SetCaption(QStringLiteral("<->"));
    FBtnPonderation = std::make_unique<TSXbsSkinButton>(FPanelTitre).release();
    FBtnPonderation->SetCaption(Txt_(u"EcrAffServicesPond"));

    FListeServices = std::make_unique<TSXSkinListe>(FPanelServices).release();
    FListeServices->setObjectName(QStringLiteral("ListeServices"));
    FListeServices->Liste()->SetOzMOptions(AvecModification);
    FListeServices->SetDefaultRowHeight(19);
    FListeServices->SetNombreNiveaux(4);
    FListeServices->SetNiveauCourant(1);
    FListeTotaux = std::make_unique<TSXSkinListe>(FPanelServices).release();
    FListeTotaux->setObjectName(QStringLiteral("ListeTotaux"));
    FListeTotaux->SetDefaultRowHeight(23);
    FLabelTotaux = new QLabel(Txt_(u"EcrAffServicesLabelTotaux"), FPanelServices);

    FComboDateDebut->OnChange = [this] { ChangerDateDebut(); };
    FComboDateFin->OnChange = [this] { ChangerDateFin(); };
    FBtnParametres->OnClick = [this] { OuvrirParametres(); };
    FBtnInverser->OnClick = [this] { PermuterColonnes(); };
    FBtnPonderation->OnClick = [this] {
        QMenu menu(this);
        menu.addAction(Txt_(u"EcrAffServicesEcartPond"), [this] { ChoisirModePonderation(1); });
        menu.addAction(Txt_(u"EcrAffServicesPonderation"), [this] { ChoisirModePonderation(2); });
        menu.exec(FBtnPonderation->mapToGlobal(QPoint(0, FBtnPonderation->height())));
    };
    FListeServices->OnBoutonNiveauClick = [this](TSXSkinListe* AListe) { ClicNiveau(AListe->NiveauCourant()); };
    FListeServices->SurSelection = [this](TSXSkinListe*) { SignalerEtat(); };
}

TFicheAffichageServices::~TFicheAffichageServices()
{
    if (InstanceServices() == this)
        InstanceServices() = nullptr;
}

void TFicheAffichageServices::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageServices>(ARegistre, NomClasse, AMonde);
}

TFicheAffichageServices* TFicheAffichageServices::Instance()
{
    return InstanceServices().data();
}

TypeGenreService TFicheAffichageServices::GenreDeOnglet(const QString& AOnglet)
{
    if (AOnglet == u"PROFESSEURS")
        return G::ServiceProf;
    if (AOnglet == u"CLASSES")
        return G::ServiceClasse;
    if (AOnglet == u"SALLES")
        return G::ServiceSalle;
    return G::ServiceMatiere;
}

TypeGenreService TFicheAffichageServices::Genre() const
{
    return FMonde.Modele.GenreServiceCourant;
}

void TFicheAffichageServices::GetTailleNecessaire(const TypeInfoRetaillage&, QPoint&, bool& AAffichageFixe)
{
    AAffichageFixe = true;
}

void TFicheAffichageServices::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    Disposer();
}

void TFicheAffichageServices::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

void TFicheAffichageServices::Disposer()
{
    FPanelServices->setGeometry(rect());
    const int largeur = width();
    FPanelTitre->setGeometry(0, 0, largeur, KHauteurTitre);
    FLabelTitre->setGeometry(5, 3, 230, KHauteurCombo);
    FComboDateDebut->setGeometry(FLabelTitre->geometry().right() + 5, 3, KLargeurCombo, KHauteurCombo);
    FLabelAu->setGeometry(FComboDateDebut->geometry().right() + 5, 3, 20, KHauteurCombo);
    FComboDateFin->setGeometry(FLabelAu->geometry().right() + 5, 3, KLargeurCombo, KHauteurCombo);
    const int droite = largeur - 5 - 3 * 50;
    FLabelDetail->setGeometry(FComboDateFin->geometry().right() + 5, 3,
                              std::max(0, droite - FComboDateFin->geometry().right() - 10), KHauteurCombo);
    FBtnPonderation->setGeometry(droite, 2, 45, 22);
    FBtnInverser->setGeometry(droite + 50, 2, 45, 22);
    FBtnParametres->setGeometry(droite + 100, 2, 45, 22);
    const bool totaux = Genre() == G::ServiceProf;
    const int hauteurTotaux = FListeTotaux->HauteurTotaleTheorique(1);
    const int hautTotaux = totaux ? hauteurTotaux + 6 : 0;
    const int hauteurListe = std::max(0, height() - KHauteurTitre - hautTotaux);
    FListeServices->setGeometry(0, KHauteurTitre, largeur, hauteurListe);
    FListeTotaux->setVisible(totaux);
    FLabelTotaux->setVisible(totaux);
    if (totaux) {
        // The totals start under the type column, after the key columns.
        const int gauche = int(NombreColonnesCles(Genre())) * KLargeurColonne;
        FLabelTotaux->setGeometry(5, KHauteurTitre + hauteurListe + 3, gauche - 10, 23);
        FListeTotaux->setGeometry(gauche, KHauteurTitre + hauteurListe + 3, std::max(0, largeur - gauche), hauteurTotaux);
    }
}

void TFicheAffichageServices::Entrer()
{
    FMontre = true;
    const QString onglet = FMonde.OngletCourant ? FMonde.OngletCourant()
                         : (Moteur() ? Moteur()->DonnerIDAffichageCourant(1) : QString());
    FMonde.Modele.GenreServiceCourant = GenreDeOnglet(onglet);
    TXiActionService& actions = FMonde.Modele.Actions();
    const bool extraits = FMonde.Parametres.CalculerServicesDesCoursExtraits();
    // Without a recorded action (the restricted one aside), the services are those of every course.
    if (actions.EstVide() || (extraits && actions.Nombre() == 1 && actions.PremiereActionSurCoursExtraits() != 0))
        orv::ExtraireTousLesServices(actions);
    AccorderActionCoursExtraits(actions, extraits);
    FListeServices->SetNiveauCourant(int(FMonde.Modele.NiveauDeploiementServices[size_t(Genre())]) + 1);
    MettreAJourHintsNiveaux();
    SignalerEtat();
}

void TFicheAffichageServices::Sortir()
{
    FMontre = false;
    SignalerEtat();
}

void TFicheAffichageServices::ActualiserCadre(bool)
{
    if (!FMontre)
        return;
    ++FNombreActualisations;
    ConstruireColonnes();
    RemplirDates(true);
    Recalculer();
}

void TFicheAffichageServices::ConstruireColonnes()
{
    const G genre = Genre();
    const TParametresUtilisateur& p = FMonde.Parametres;
    FListeServices->SupprimerColonnes(false);
    FListeTotaux->SupprimerColonnes(false);
    FListeServices->SetFixedRows(1);
    FListeServices->SetFixedCols(0);
    FListeTotaux->SetFixedRows(0);
    auto ajouter = [&](const QString& ANom, const QString& ATitre, int32_t ALargeur, TypeColonneServices AGenre, uint32_t ARang) {
        FListeServices->AjouterColonne(
            std::make_unique<TInfoColonneServices>(*this, ANom, ATitre, ALargeur, AGenre, ARang, false));
    };
    auto totaux = [&](const QString& ANom, int32_t ALargeur, TypeColonneServices AGenre) {
        FListeTotaux->AjouterColonne(std::make_unique<TInfoColonneServices>(*this, ANom, QString(), ALargeur, AGenre, 0, true));
    };
    for (uint32_t rang = 1; rang <= NombreColonnesCles(genre); ++rang) {
        const C cle = FMonde.Ordre.A(genre, rang);
        if (cle == C::Matiere && genre == G::ServiceMatiere && !p.AfficherMatierePourServices())
            continue;
        ajouter(NomCle(cle), TitreCle(cle), KLargeurColonne, TypeColonneServices::Cle, rang);
    }
    ajouter(QStringLiteral("Type"), Txt_(u"SupConstType"), KLargeurType, TypeColonneServices::Type, 0);
    totaux(QStringLiteral("Type"), KLargeurType, TypeColonneServices::Type);
    const bool feries = p.ComptabiliserJoursFeries() && genre != G::ServiceSalle;
    if (feries) {
        ajouter(QStringLiteral("Enseignee"), Txt_(u"SupColonSurOuvresL"), KLargeurColonne, TypeColonneServices::Enseignee, 0);
        ajouter(QStringLiteral("SurFeries"), Txt_(u"SupConstComptabiliser_les_jours_fériés6"), KLargeurColonne,
                TypeColonneServices::SurFerie, 0);
        totaux(QStringLiteral("Enseignee"), KLargeurColonne, TypeColonneServices::Enseignee);
        totaux(QStringLiteral("SurFeries"), KLargeurColonne, TypeColonneServices::SurFerie);
    } else {
        ajouter(QStringLiteral("Placee"), Txt_(u"SupConstPlacés2"), 2 * KLargeurColonne, TypeColonneServices::Placee, 0);
        totaux(QStringLiteral("Placee"), 2 * KLargeurColonne, TypeColonneServices::Placee);
    }
    if (p.ComptabiliserCoursNonPlaces()) {
        ajouter(QStringLiteral("NonPlaces"), Txt_(u"SupConstComptabiliserCoursNonPlacesEtNonPlacables"), KLargeurColonne,
                TypeColonneServices::NonPlaces, 0);
        totaux(QStringLiteral("NonPlaces"), KLargeurColonne, TypeColonneServices::NonPlaces);
    }
    if (genre == G::ServiceProf || genre == G::ServiceMatiere) {
        const QString titre = FMonde.Modele.AfficherLibellesPonderation ? Txt_(u"EcrAffServicesPond") : Txt_(u"EcrAffServicesEcartP");
        ajouter(QStringLiteral("Ponderee"), titre, KLargeurColonne, TypeColonneServices::Ponderee, 0);
        totaux(QStringLiteral("Ponderee"), KLargeurColonne, TypeColonneServices::Ponderee);
    }
    ajouter(QStringLiteral("Totale"), Txt_(u"EcrAffServicesHintTotal"), KLargeurColonne, TypeColonneServices::Totale, 0);
    totaux(QStringLiteral("Totale"), KLargeurColonne, TypeColonneServices::Totale);
    if (genre == G::ServiceProf) {
        ajouter(QStringLiteral("Apport"), Txt_(u"SupConstApport1"), KLargeurColonne, TypeColonneServices::Apport, 0);
        ajouter(QStringLiteral("Ecart"), Txt_(u"SupConstEcart1"), KLargeurColonne, TypeColonneServices::Ecart, 0);
        totaux(QStringLiteral("Apport"), KLargeurColonne, TypeColonneServices::Apport);
        totaux(QStringLiteral("Ecart"), KLargeurColonne, TypeColonneServices::Ecart);
    }
    FBtnPonderation->setVisible(genre == G::ServiceProf);
    const bool continu = [&] {
        uint32_t debut = 0, fin = 0;
        bool c = false;
        p.DomaineAffichage().PremierIntervalle(debut, fin, c);
        return c;
    }();
    FLabelAu->setText(continu ? Txt_(u"SupConstAu") : QStringLiteral("-"));
    const TXiActionService& actions = FMonde.Modele.Actions();
    const uint32_t premiere = actions.PremiereActionParGenreOperation();
    const uint32_t reglage = p.CalculerServicesDesCoursExtraits() ? 1 : 0;
    const bool personnalise = premiere != 0
                           && actions.Get(premiere).GenreOperation == TypeGenreOperationService::GOS1_Remplacer
                           && (!actions.Get(premiere).TableSelection.EstVide()
                               || (actions.Nombre() != reglage && actions.Nombre() != reglage + 1));
    QString detail;
    if (personnalise)
        detail = Txt_(u"EcrAffServicesPersonnalise") + QLatin1Char(' ');
    detail += p.CalculerServicesDesCoursExtraits() ? Txt_(u"EcrAffServicesAPartirCoursExtraits")
                                                   : Txt_(u"EcrAffServicesAPartirTousCours");
    FLabelDetail->setText(detail);
    FColonnesFaites = true;
    Disposer();
}

void TFicheAffichageServices::RemplirDates(bool AEnregistrer)
{
    TParametresUtilisateur& p = FMonde.Parametres;
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = p.DomaineAffichage();
    TypeTableDateService dates = p.DatesServices();
    TypeDatesPeriode& d = dates[size_t(Genre())];
    InitialiserComboDate(*FComboDateDebut, grille, grille.JoursOuvres().RecupererLePremierJourOuvre(),
                         semaines.PremiereSemaine(), 0, d.DateDebut);
    InitialiserComboDate(*FComboDateFin, grille, grille.JoursOuvres().RecupererLeDernierJourOuvre(),
                         semaines.DerniereSemaine(), d.DateDebut, d.DateFin);
    if (AEnregistrer && !(dates == p.DatesServices()))
        p.SetDatesServices(dates);
}

bool TFicheAffichageServices::Recalculer()
{
    FListeServices->hide();
    const bool reussi = FMonde.Modele.CalculerServices(FMonde.ContexteCalcul());
    if (reussi) {
        FListeServices->DeselectionnerLignes();
        FListeServices->show();
        RafraichirListe();
    } else if (FMonde.Modele.TableServices()) {
        FListeServices->show();
    }
    return reussi;
}

void TFicheAffichageServices::RafraichirListe()
{
    if (!FColonnesFaites)
        ConstruireColonnes();
    FListeServices->InitialiserNombreLignes(int32_t(FMonde.Modele.NombreServicesAffiches()), 2, 1);
    if (Genre() == G::ServiceProf)
        FListeTotaux->InitialiserNombreLignes(1, 2, 1);
    FListeServices->Liste()->update();
    FListeTotaux->Liste()->update();
    SignalerEtat();
}

uint32_t TFicheAffichageServices::LigneDeRang(int32_t ARang) const
{
    const TXiAffService* table = FMonde.Modele.TableServices();
    if (!table || ARang < 1)
        return 0;
    const std::vector<uint32_t>& ordre = table->OrdreAffichage();
    if (size_t(ARang) > ordre.size() || !table->Get(ordre[size_t(ARang) - 1]).EstExtrait)
        return 0;
    return ordre[size_t(ARang) - 1];
}

bool TFicheAffichageServices::Positionner(int32_t ARang) const
{
    const uint32_t n = LigneDeRang(ARang);
    return n != 0 && FMonde.Modele.TableServices()->Acceder(n);
}

void TFicheAffichageServices::DeplierOuReplier(int32_t ARang)
{
    TXiAffService* table = FMonde.Modele.TableServices();
    const uint32_t n = LigneDeRang(ARang);
    if (!table || n == 0 || table->Get(n).NiveauAffichage >= NiveauCours)
        return;
    const std::vector<uint32_t> ordre = table->OrdreAffichage();
    const uint32_t suivante = LigneDeRang(ARang + 1);
    const bool deplie = suivante != 0 && table->Get(suivante).NoServiceMere == n;
    if (!deplie) {
        for (uint32_t l : ordre)
            if (table->Get(l).NoServiceMere == n)
                table->Modifier(l).EstExtrait = true;
    } else {
        // The children and, below them, every row under them.
        std::set<uint32_t> meres{n};
        for (bool encore = true; encore;) {
            encore = false;
            for (uint32_t l : ordre)
                if (meres.contains(table->Get(l).NoServiceMere) && !meres.contains(l)) {
                    meres.insert(l);
                    table->Modifier(l).EstExtrait = false;
                    encore = true;
                }
        }
    }
    FListeServices->DeselectionnerLignes();
    RafraichirListe();
}

void TFicheAffichageServices::ClicNiveau(int ANiveau)
{
    FMonde.Modele.DeployerJusquAuNiveau(uint32_t(std::clamp(ANiveau, 1, 4) - 1));
    FListeServices->DeselectionnerLignes();
    RafraichirListe();
}

void TFicheAffichageServices::PermuterColonnes()
{
    const auto [a, b] = RangsPermutables(Genre());
    FListeServices->DeselectionnerLignes();
    FMonde.Ordre.Permuter(Genre(), a, b);
    ConstruireColonnes();
    Recalculer();
    MettreAJourHintsNiveaux();
}

void TFicheAffichageServices::ChoisirModePonderation(int ATag)
{
    const bool libelles = ATag == 2;
    if (libelles == FMonde.Modele.AfficherLibellesPonderation)
        return;
    FMonde.Modele.AfficherLibellesPonderation = libelles;
    ConstruireColonnes();
    RafraichirListe();
}

void TFicheAffichageServices::OuvrirParametres()
{
    static constexpr TypeGenreFamilles KGenres[] = {TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Professeurs,
                                                    TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Salles};
    const bool avecSousFamilles = NombreTotalSousFamillesDeGenre(KGenres[size_t(Genre())]) > 0;
    {
        TFicheParamServices fiche({FMonde.Parametres, FMonde.Modele, Genre(), avecSousFamilles, {}});
        fiche.Afficher();
    }
    MettreAJourHintsNiveaux();
    ActualiserCadre(true);
}

void TFicheAffichageServices::ChangerDateDebut()
{
    TParametresUtilisateur& p = FMonde.Parametres;
    TypeTableDateService dates = p.DatesServices();
    TypeDatesPeriode& d = dates[size_t(Genre())];
    TDateTime debut = 0;
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(std::max(0, FComboDateDebut->ItemIndex()));
    debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(p.DomaineAffichage().PremiereSemaine()),
                                                      grille.PremiereDate());
    if (d.DateFin.Valeur() != 0 && debut.Valeur() > d.DateFin.Valeur())
        debut = d.DateFin;
    d.DateDebut = debut;
    p.SetDatesServices(dates);
    Recalculer();
}

void TFicheAffichageServices::ChangerDateFin()
{
    TParametresUtilisateur& p = FMonde.Parametres;
    TypeTableDateService dates = p.DatesServices();
    TypeDatesPeriode& d = dates[size_t(Genre())];
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(std::max(0, FComboDateFin->ItemIndex()));
    TDateTime fin = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(p.DomaineAffichage().DerniereSemaine()),
                                                             grille.PremiereDate());
    if (fin.Valeur() < d.DateDebut.Valeur())
        fin = d.DateDebut;
    d.DateFin = fin;
    p.SetDatesServices(dates);
    Recalculer();
}

void TFicheAffichageServices::MettreAJourHintsNiveaux()
{
    const G g = Genre();
    const TOrdreColonnesServices& o = FMonde.Ordre;
    const QString sep = QStringLiteral(" / ");
    auto nom = [](C AGenre) {
        switch (AGenre) {
        case C::Matiere: return Txt_(u"SupConstMatiereMin");
        case C::Professeur: return Txt_(u"SupConstEnseignantMin");
        case C::Diplome: return Txt_(u"SupConstDiplome1");
        case C::Salle: return Txt_(u"SupConstSalle");
        default: return QString();
        }
    };
    const bool matiere = FMonde.Parametres.AfficherMatierePourServices();
    QString n1 = Txt_(u"EcrAffCoursDeRessourceCumulerPar") + QLatin1Char(' ') + Txt_(u"EcrImportFamillesS");
    QString n2 = g == G::ServiceProf     ? nom(C::Professeur)
               : g == G::ServiceClasse  ? nom(C::Diplome)
               : g == G::ServiceSalle   ? nom(C::Salle)
               : matiere                ? nom(C::Matiere)
                                        : nom(o.A(g, 3));
    QString n3 = g == G::ServiceSalle ? nom(C::Matiere) : nom(o.A(g, g == G::ServiceMatiere && !matiere ? 4 : 3));
    const QString h2 = n1 + sep + n2;
    const QString h3 = h2 + sep + n3;
    FListeServices->DefinirHintNiveau(1, n1);
    FListeServices->DefinirHintNiveau(2, h2);
    FListeServices->DefinirHintNiveau(3, h3);
    FListeServices->DefinirHintNiveau(4, h3 + sep + Txt_(u"SupConstDetailDesCoursMin"));
}

bool TFicheAffichageServices::LignesSelectionnees() const
{
    return FListeServices->NombreLignesSelectionnees() > 0;
}

std::vector<uint32_t> TFicheAffichageServices::CoursDesLignesSelectionnees() const
{
    const TXiAffService* table = FMonde.Modele.TableServices();
    std::set<uint32_t> cours;
    if (!table)
        return {};
    std::set<uint32_t> meres;
    for (int32_t i = 1; i <= FListeServices->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = LigneDeRang(int32_t(FListeServices->LigneSelectionnee(i))); n != 0)
            meres.insert(n);
    // The rows under the selected ones, down to the course rows.
    const std::vector<uint32_t> ordre = table->OrdreAffichage();
    for (bool encore = true; encore;) {
        encore = false;
        for (uint32_t l : ordre)
            if (!meres.contains(l) && meres.contains(table->Get(l).NoServiceMere)) {
                meres.insert(l);
                encore = true;
            }
    }
    for (uint32_t l : meres)
        if (table->Get(l).NoCours != 0)
            cours.insert(table->Get(l).NoCours);
    return {cours.begin(), cours.end()};
}

void TFicheAffichageServices::ExtraireTousLesServices()
{
    orv::ExtraireTousLesServices(FMonde.Modele.Actions());
    ActualiserCadre(true);
}

void TFicheAffichageServices::SignalerEtat()
{
    if (FMonde.EtatMenus)
        FMonde.EtatMenus(FMontre, FMontre && LignesSelectionnees());
}

} // namespace orv
