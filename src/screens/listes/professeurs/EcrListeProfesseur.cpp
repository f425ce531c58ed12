#include "screens/listes/professeurs/EcrListeProfesseur.h"

#include "business/parcours/Parcours.h"
#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace orv {

using CP = TypeColonneProf;

namespace {



TypeInfosListe& EntreeProfesseurs()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
}

std::vector<uint32_t> VersVecteurProfs(const TEMPLATE_ENSEMBLE<uint32_t>& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

TEMPLATE_ENSEMBLE<uint32_t> VersEnsembleProfs(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

std::vector<TypeColonneProf> ColonnesProfesseursVisibles(IMondeListeProfesseur& AMonde)
{
    std::vector<TypeColonneProf> r;
    TCatalogueColonnes* catalogue = AMonde.Catalogue();
    for (size_t c = 1; c < TColonnesListe<TypeColonneProf>::Nombre; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageProf,
                                                      NomColonneProf(TypeColonneProf(c))))
            r.push_back(TypeColonneProf(c));
    return r;
}

TFicheListeProfesseur::TFicheListeProfesseur(QWidget* AProprietaire, IMondeListeProfesseur& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreProfesseurs"));
    FTitre = new QLabel(Txt_(u"SupConstEnseignants1"), FPanelTitre);
    FCBOrdonnerRubriques = new QComboBox(FPanelTitre);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->hide();
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FListeProfesseurs = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeProfesseurs->setObjectName(QStringLiteral("ListeProfesseurs"));
    TOzMStringList* grille = FListeProfesseurs->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeProfesseurCliquez");
    FListeProfesseurs->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListeProfesseurs->SetNombreTris(1);
    FListeProfesseurs->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = CreerPanelBoutonImage(FListeProfesseurs, QStringLiteral("PanelBtnFamille"), DonnerImageDepuisCache(QStringLiteral("choixFamille")), [this] { BtnFamilleClick(); });
    FPanelBtnOccupationAnnuelle = CreerPanelBoutonImage(FListeProfesseurs, QStringLiteral("PanelBtnOccupationAnnuelle"), DonnerImageDepuisCache(QStringLiteral("choixFamille")), [this] {
        FMonde.ChoisirOccupation(FPanelBtnOccupationAnnuelle->mapToGlobal(QPoint(0, FPanelBtnOccupationAnnuelle->height())));
    });
    FPanelBtnOccupationPeriode = CreerPanelBoutonImage(FListeProfesseurs, QStringLiteral("PanelBtnOccupationPeriode"), DonnerImageDepuisCache(QStringLiteral("choixFamille")), [this] {
        FMonde.ChoisirOccupation(FPanelBtnOccupationPeriode->mapToGlobal(QPoint(0, FPanelBtnOccupationPeriode->height())));
    });

    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
    FSurAffichageDomainedePresence = FMonde.IdentifiantAffichage(2) == QLatin1String("PRESENCE");
    FBtnCumul = FListeProfesseurs->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };
    EvaluerBoutonCumul();

    FListeProfesseurs->SurSelection = [this](TSXSkinListe*) { ListeProfesseursSurSelection(); };
    FListeProfesseurs->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) {
        return ListeProfesseursSurRequeteCreation();
    };
    FListeProfesseurs->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeProfesseursSurRequeteModification(C.X, C.Y);
    };
    FListeProfesseurs->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeProfesseursSurRequeteSelection(C.Y);
    };
    FListeProfesseurs->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeProfesseursSurRequeteSuppression(C.Y);
    };
    FListeProfesseurs->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeProfesseursSurTrierColonnes(); };
    FListeProfesseurs->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeProfesseursSurTailleColonneChangee(ANumero);
    };
    FListeProfesseurs->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeProfesseursColumnMoved(); };
    FListeProfesseurs->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) {
        MasquerPanels();
    };
    FListeProfesseurs->SurTerminerEdition = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        FListeProfesseurs->Liste()->AfficherLigneSelectionnee();
    };
    FListeProfesseurs->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                          int32_t AY) { ListeProfesseursMouseUp(ABouton, AX, AY, false); };
    FListeProfesseurs->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeProfesseursMouseMove(AX, AY);
    };
    FListeProfesseurs->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ListeProfesseursSurAccederHint(FListeProfesseurs->ColonneGrilleDuHint(AColonne),
                                              FListeProfesseurs->LigneGrilleDuHint(ALigne), ANomCol);
    };
    FListeProfesseurs->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) { return FHintToujours; };
    FListeProfesseurs->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeProfesseurs->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeProfesseurs(); };
    FListeProfesseurs->OnBoutonCleClick = [this](TSXSkinListe*) { SButtonEditerColonnesProfesseursClick(); };
    FMonde.DefinirListe(FListeProfesseurs);
}

TFicheListeProfesseur::~TFicheListeProfesseur()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    FMonde.DefinirListe(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeProfesseurs, nullptr));
    liste.reset();
}

void TFicheListeProfesseur::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeProfesseur>(ARegistre, NomClasse, AMonde);
}

bool TFicheListeProfesseur::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IAffichageListeTitreOV::IID) {
        *AObjet = static_cast<IAffichageListeTitreOV*>(this);
        _AddRef();
        return true;
    }
    return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
}

// The screen stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
IPtr<IAffichageListeOV> TFicheListeProfesseur::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(this)));
}

bool TFicheListeProfesseur::EnConsultation()
{
    return FMonde.Colonnes().Consultation();
}

int32_t TFicheListeProfesseur::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeProfesseurs->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeProfesseur* TFicheListeProfesseur::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeProfesseurs->Liste();
    return dynamic_cast<TInfoColonneOVListeProfesseur*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

bool TFicheListeProfesseur::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

void TFicheListeProfesseur::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesDeProfesseurs().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

void TFicheListeProfesseur::MasquerPanels()
{
    for (QWidget* p : {FPanelBtnFamille, FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode})
        p->hide();
}

// ---- building

void TFicheListeProfesseur::InitialiserListe()
{
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteListesRessources>(FMonde.ContexteTable());
        TEnsembleColonnesLignes visibles;
        for (TypeColonneProf c : ColonnesProfesseursVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeProfesseur>(FMonde.ColonneTri(), visibles, *FContexteTable);
    }
    FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    CreerColonnes();
}

void TFicheListeProfesseur::AjouterColonne(TypeColonneProf AGenre, int32_t ALargeur, const QString& AHint,
                                           bool AEditable)
{
    auto colonne = FairePossede<TInfoColonneOVListeProfesseur>(TParametresColonneListeProfesseur{
        *FTableAffichage, *FListeProfesseurs, FMonde, AGenre, ALargeur, AHint, AEditable, FPanelBtnFamille,
        FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode});
    FListeProfesseurs->AjouterColonne(std::move(colonne));
}

void TFicheListeProfesseur::CreerColonnes()
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    FListeProfesseurs->setVisible(false);
    TOzMStringList* grille = FListeProfesseurs->Liste();
    const bool consultation = EnConsultation();
    const bool presence = FSurAffichageDomainedePresence;
    const bool grilleOzm = FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG");
    TOzMOptions options = grille->OzMOptions() | AvecCreation | AvecSuppression;
    bool fantome = true;
    if (grilleOzm) {
        if (consultation)
            options &= ~AvecCreation;
    } else if (consultation) {
        options &= ~(AvecCreation | AvecSuppression);
        fantome = false;
    } else if (!FMonde.Droit(TypeDroitListeProfesseur::Suppression)) {
        options &= ~AvecSuppression;
    }
    // The presence display creates nothing.
    if (presence)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    // Without the creation row (consultation outside the presence display) one title row.
    const int32_t fixes = consultation && !presence ? 1 : 2;
    if (FListeProfesseurs->FixedRows() != fixes) {
        FListeProfesseurs->SetRowCount(std::max(FListeProfesseurs->RowCount(), fixes + 1));
        FListeProfesseurs->SetFixedRows(fixes);
    }
    FListeProfesseurs->SurSuppression =
        (options & AvecSuppression) != 0
            ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeProfesseursSurSuppression(); })
            : TSXSkinListe::TNotification();
    if (!fantome)
        FListeProfesseurs->SurAccederInfoFantome = nullptr;
    else
        FListeProfesseurs->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeProfesseur L;
            if (!FTableAffichage
                || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
                return QString();
            const QString nom = FMonde.NomProfesseurSelonLibelles(L.Numero);
            return nom.isEmpty() ? L.Professeur.Nom : nom;
        };

    IPtr<IRestaurationVisibilite> masque = FListeProfesseurs->SupprimerColonnes(true);
    // "yes": editable outside consultation; "always": editable even in consultation.
    const bool oui = !consultation;
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    const QString enseignant = t(u"SupConstEnseignantMin");
    const bool occupation = FMonde.Droit(TypeDroitListeProfesseur::OccupationConsultation);
    const bool cfa = occupation && FMonde.ActivationCFA();
    const QString calcul = FMonde.TexteCalculOccupation();

    AjouterColonne(CP::ColProfCivilite, 42, t(u"SupConstCivilité2"), oui);
    AjouterColonne(CP::ColProfCode, 62, QString(), oui);
    AjouterColonne(CP::ColProfNom, 92, QString(), oui);
    AjouterColonne(CP::ColProfPrenom, 92, QString(), oui);
    AjouterColonne(CP::ColProfIdentifiant, 62, t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), enseignant),
                   false);
    AjouterColonne(CP::ColProfIdentifiantCAS, 62,
                   t(u"SupConstHintListeIdentifiantCAS").replace(QStringLiteral("%s"), enseignant), false);
    AjouterColonne(CP::ColProfIdentifiantConnexion, 62, t(u"SupConstHintIdentifiantConnexion"), oui);
    if (!presence) {
        // The password is for the administrators of the current server profile only.
        if (FMonde.Droit(TypeDroitListeProfesseur::AdministrateurProfil))
            AjouterColonne(CP::ColProfMotDePasse, 92, t(u"EcrProfesseurHintMdP"), oui);
        AjouterColonne(CP::ColProfEmail, 92, QString(), oui);
        AjouterColonne(CP::ColProfFamille, 92, consultation ? QString() : t(u"EcrProfesseurHintFamilleRessource"), oui);
        if (cfa) {
            AjouterColonne(CP::ColProfT1Periode, 42, QString(), true);
            AjouterColonne(CP::ColProfT2ThPeriode, 42, t(u"EcrListeProfesseurHintT2Conventionnel"), false);
            AjouterColonne(CP::ColProfT2ThRealisePeriode, 42, QString(), true);
            AjouterColonne(CP::ColProfT3RealisePeriode, 42, QString(), true);
        }
        if (occupation) {
            AjouterColonne(CP::ColProfMHJ, 42, t(u"EcrProfesseurHintMH"), oui);
            AjouterColonne(CP::ColProfMHH, 42, t(u"EcrProfesseurHintMHH"), oui);
            AjouterColonne(CP::ColProfApportAnnuel, 42,
                           t(u"EcrProfesseurHintQuotite3") + QLatin1Char(' ') + t(u"EcrProfesseurDansAnnee"), oui);
            AjouterColonne(CP::ColProfOccAnnuel, 42, t(u"EcrProfesseurHintOcc1") + QStringLiteral("\r\n") + calcul, false);
            AjouterColonne(CP::ColProfPond, 42, t(u"EcrProfesseurHintPond"), false);
            AjouterColonne(CP::ColProfOccPond, 42, t(u"EcrProfesseurHintTotal"), false);
            AjouterColonne(CP::ColProfEcartAnnuel, 42, t(u"EcrProfesseurHintEcart1"), false);
            AjouterColonne(CP::ColProfOccPeriode, 42, t(u"EcrProfesseurHintOcc2") + QStringLiteral("\r\n") + calcul, false);
        }
    }
    AjouterColonne(CP::ColProfNbJoursPresent, 42, t(u"SupConstNombre_de_jours_de_présence6"), false);
    if (!presence) {
        AjouterColonne(CP::ColProfProprietaire, 50, t(u"EcrListeProfesseurHintProprietaire"), oui);
        AjouterColonne(CP::ColProfProfil, 250, t(u"EcrListeProfesseurHintProfilUtilisation"), false);
        AjouterColonne(CP::ColProfMatiere, 50, t(u"EcrListeProfesseurHintMatiere"), oui);
        AjouterColonne(CP::ColProfVisible, 42, t(u"EcrProfesseurHintColProfVisible"), true);
        AjouterColonne(CP::ColProfPubliable, 42, t(u"EcrProfesseurHintColProfPublie"), oui);
        AjouterColonne(CP::ColProfJoursParAnMaximum, 42, t(u"EcrListeProfesseurJoursParAnMaximum"), oui);
        AjouterColonne(CP::ColProfJoursParSemaineMaximum, 42, t(u"EcrListeProfesseurJoursParSemaineMaximum"), oui);
        AjouterColonne(CP::ColProfDemiJoursParSemaineMaximum, 42, t(u"EcrListeProfesseurDemiJoursParSemaineMaximum"),
                       oui);
        AjouterColonne(CP::ColProfDiplomes, 92, t(u"EcrListeProfesseurDiplome"), oui);
        AjouterColonne(CP::ColProfSMS, 42, t(u"EcrProfesseurHintColProfSMS"), oui);
    } else {
        AjouterColonne(CP::ColProfPresents, 480, t(u"SupConstSemainesDePresenceAnnuelle"), false);
    }
    FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // On the creation row the user types the name, then the first name.
    grille->DefinirOrdreCreation(3, 1);
    grille->DefinirOrdreCreation(4, 2);
    grille->DefinirOrdreCreation(0, 3);
    MettreAJourColonnesProfesseurs(false);
    FListeProfesseurs->setVisible(true);
}

void TFicheListeProfesseur::MettreAJourColonnesProfesseurs(bool AUniquementLeTri)
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    const QString nomTri = NomColonneProf(FMonde.ColonneTri());
    const QString nomDefaut = NomColonneProf(CP::ColProfNom);
    QString tri = nomTri;
    if (catalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(*FListeProfesseurs);
        tri = AppliquerCatalogueColonnes(*catalogue, controle, TypeEnumereListe::ListeAffichageProf,
                                         TypeGenreResolution(FMonde.ClasseResolution()), nomTri, nomDefaut);
    }
    // A sort column that is not shown gives way to the name.
    if (FListeProfesseurs->NumeroColonneParNom(tri) < 1 || !TListeSkinneeCatalogue(*FListeProfesseurs).ColonneAfficheeParNom(tri))
        tri = nomDefaut;
    TypeColonneProf colonne = CP::ColProfNom;
    (void)ColonneProfDeNom(tri, colonne);
    if (colonne == CP::ColProfPresents)
        colonne = CP::ColProfNbJoursPresent;
    if (colonne != FMonde.ColonneTri())
        FMonde.DefinirColonneTri(colonne);
    FListeProfesseurs->DefinirColonneTri(1, tri);
    if (FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (TypeColonneProf c : ColonnesProfesseursVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage->SetColProfsVisibles(visibles);
        if (FTableAffichage->ColTri() != colonne)
            FTableAffichage->SetColTri(colonne);
    }
    MasquerPanels();
    AjusterLigneTitres();
}

void TFicheListeProfesseur::RemplirComboFamilles()
{
    FRemplissageCombo = true;
    FCBOrdonnerRubriques->clear();
    FTabFamilles.clear();
    const std::vector<std::pair<uint32_t, QString>> familles = FMonde.FamillesDeProfesseurs();
    int32_t index = -1;
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    for (const auto& [identFamille, nom] : familles) {
        if (identFamille == ident)
            index = int32_t(FTabFamilles.size());
        FTabFamilles.push_back(identFamille);
        FCBOrdonnerRubriques->addItem(nom);
    }
    if (index < 0) {
        index = 0;
        FMonde.DefinirIdentFamillePourCumul(familles.empty() ? 0 : familles.front().first);
    }
    FCBOrdonnerRubriques->setCurrentIndex(familles.empty() ? -1 : index);
    FRemplissageCombo = false;
}

void TFicheListeProfesseur::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurActualisation = true;
    FMonde.OublierTextesPeriodeCFA();
    EvaluerBoutonCumul();
    RemplirComboFamilles();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false, FDateListe);
    FListeProfesseurs->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeProfesseurs();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(), VersVecteurProfs(entree.Selection),
                                                      true);
    FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
    FListeProfesseurs->Liste()->AfficherLigneSelectionnee();
    FSurActualisation = false;
}

void TFicheListeProfesseur::MettreAJourLignes()
{
    MettreAJourLignesDe(VersVecteurProfs(EntreeProfesseurs().Selection), true);
}

void TFicheListeProfesseur::MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FMonde.OublierTextesPeriodeCFA();
    FTableAffichage->MettreAJourLignes(ARelations);
    FListeProfesseurs->DeselectionnerLignes();
    FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
    FListeProfesseurs->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeProfesseur::Retrier()
{
    if (!FTableAffichage)
        return;
    FTableAffichage->SetColTri(FMonde.ColonneTri());
    ReconstruireLignes();
}

TypeColonneProf TFicheListeProfesseur::ColonneTri()
{
    return FMonde.ColonneTri();
}


// The title row as high as its titles, two lines when one is broken, the buttons at their left
// counted: none is cut.
void TFicheListeProfesseur::AjusterLigneTitres()
{
    if (FListeProfesseurs)
        AjusterHauteurLigneTitres(*FListeProfesseurs, {{QStringLiteral("ColProfFamille"), FPanelBtnFamille},
                                        {QStringLiteral("ColProfOccAnnuel"), FPanelBtnOccupationAnnuelle},
                                        {QStringLiteral("ColProfOccPeriode"), FPanelBtnOccupationPeriode}});
}

void TFicheListeProfesseur::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    AjusterLigneTitres();
    setGeometry(ARect);
    const int32_t haut = FTitreMasque ? 0 : Disposition.HauteurTitre;
    FPanelTitre->setGeometry(0, 0, ARect.width(), Disposition.HauteurTitre);
    FTitre->setGeometry(4, 0, ARect.width() / 2, Disposition.HauteurTitre);
    FListeProfesseurs->setGeometry(0, haut + Disposition.EcartTitre, ARect.width(),
                                   std::max(0, ARect.height() - haut - Disposition.EcartTitre));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeProfesseur::GetSelection()
{
    if (!FTableAffichage)
        return {};
    // While the rows are rebuilt the selected rows are new: nothing to bring up to date.
    if (!FSurActualisation) {
        FTableAffichage->MettreAJourLignes(FTableAffichage->GetRelationRessourcesSelectionnees());
        FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    }
    return VersEnsembleProfs(FTableAffichage->GetRelationRessourcesSelectionnees());
}

void TFicheListeProfesseur::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> relations = VersVecteurProfs(ASelection);
    if (!FSurActualisation)
        FTableAffichage->MettreAJourLignes(relations);
    TXiRelationRessources* xi = FMonde.Base().XiRelationRessources();
    std::vector<uint32_t> profs;
    for (uint32_t r : relations)
        if (xi->Existe(r))
            profs.push_back(xi->Get(r).NumeroRessource2);
    std::sort(profs.begin(), profs.end());
    profs.erase(std::unique(profs.begin(), profs.end()), profs.end());
    FTableAffichage->SetSelectionSelonProfesseurs(profs);
    FListeProfesseurs->DeselectionnerLignes();
    FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
    FListeProfesseurs->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeProfesseur::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListeProfesseurs->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesVisibles());
    for (int32_t l = 1; l <= n; ++l)
        FListeProfesseurs->AjouterSelection(uint32_t(l));
    ListeProfesseursSurSelection();
    FListeProfesseurs->Liste()->update();
}

void TFicheListeProfesseur::CreerDefautPopupListe()
{
    FListeProfesseurs->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFicheListeProfesseur::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- title

void TFicheListeProfesseur::MasquerTitre()
{
    FTitreMasque = true;
    FPanelTitre->hide();
    QRect r = geometry();
    RetaillerAffichage(nullptr, r);
}

QString TFicheListeProfesseur::DonnerTitre()
{
    AfficherInfosListeProfesseurs();
    return FTitre->text();
}

QString TFicheListeProfesseur::Titre() const
{
    return FTitre->text();
}

void TFicheListeProfesseur::AfficherInfosListeProfesseurs()
{
    if (!FTableAffichage)
        return;
    const bool parFamilles = FSurAffichageCumulRubriques;
    if (FSurAffichageDomainedePresence)
        FTitre->setText(Txt_(parFamilles ? u"SupConstTitreSemainesDePrésenceOrdonnéesPar"
                                         : u"SupConstSemaines_de_présence4"));
    else
        FTitre->setText(Txt_(parFamilles ? u"EcrListeEnseignantsTitreOrdonnesPar" : u"SupConstEnseignants1"));
    if (parFamilles) {
        const int32_t apres = FTitre->x() + FTitre->fontMetrics().horizontalAdvance(FTitre->text()) + 6;
        FCBOrdonnerRubriques->setGeometry(apres, 2, 160, Disposition.HauteurTitre - 4);
        FCBOrdonnerRubriques->show();
    } else {
        FCBOrdonnerRubriques->hide();
    }
    FListeProfesseurs->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreProfesseursSelectionnes()));
    const uint32_t tous = NombreRessourcesDeGenre(TypeGenreRessource::Professeur, 1);
    FListeProfesseurs->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(FTableAffichage->NombreExtrait()).arg(tous));
}

// ---- selection

void TFicheListeProfesseur::MettreAJourSelection(bool AGererSelection)
{
    FListeProfesseurs->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeProfesseurs->AjouterSelection(rang);
    if (AGererSelection)
        MemoriserSelection(true);
    FListeProfesseurs->Liste()->update();
}

void TFicheListeProfesseur::MemoriserSelection(bool AActualiser)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = EntreeProfesseurs();
    entree.Selection = GetSelection();
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    TBaseXiOV& base = FMonde.Base();
    const uint32_t relation =
        entree.Selection.Count() == 0 ? 0 : FTableAffichage->NumeroPremiereRelationRessourceSelectionnee();
    entree.NoElementSelectionne = 0;
    if (relation != 0 && base.XiRelationRessources()->Existe(relation)) {
        (void)base.XiRelationRessources()->_Courant()->Acceder(relation);
        const uint32_t prof = base.XiRelationRessources()->Get(relation).NumeroRessource2;
        if (base.XiRessource()->Existe(prof)) {
            (void)base.XiRessource()->_Courant()->Acceder(prof);
            entree.NoElementSelectionne = prof;
        }
    }
    if (FMonde.ActivationCFA())
        FMonde.SignalerSemainesARafraichir();
    // The presence display does not follow the selection.
    if (AActualiser && !FSurAffichageDomainedePresence)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeProfesseur::ListeProfesseursSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignesProfs;
    std::vector<uint32_t> lignesCumul;
    for (int32_t i = 1; i <= FListeProfesseurs->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeProfesseurs->LigneSelectionnee(i);
        TypeAffichageListeProfesseur L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            lignesCumul.push_back(ligne);
        else
            lignesProfs.push_back(ligne);
    }
    for (uint32_t l : lignesCumul)
        FListeProfesseurs->EnleverSelection(l);
    FTableAffichage->SetSelection(lignesProfs);
    MemoriserSelection(true);
}

// ---- requests

bool TFicheListeProfesseur::ListeProfesseursSurRequeteCreation()
{
    return !EnConsultation() && FMonde.Droit(TypeDroitListeProfesseur::Creation);
}

bool TFicheListeProfesseur::ListeProfesseursSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TypeAffichageListeProfesseur L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (const TInfoColonneOVListeProfesseur* colonne = ColonneAffichee(ACol)) {
        switch (colonne->Genre()) {
        case CP::ColProfVisible:
        case CP::ColProfT1Periode:
        case CP::ColProfT2ThPeriode:
        case CP::ColProfT2ThRealisePeriode:
        case CP::ColProfT3RealisePeriode: return true;
        default: break;
        }
    }
    return !EnConsultation() && FMonde.Droit(TypeDroitListeProfesseur::Modification);
}

bool TFicheListeProfesseur::ListeProfesseursSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeProfesseur L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (!FMonde.Base().XiRessource()->Existe(L.Numero)) {
        FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFicheListeProfesseur::ListeProfesseursSurRequeteSuppression(int32_t ARow)
{
    TypeAffichageListeProfesseur L;
    const int32_t rang = RangDeLigne(ARow);
    return FTableAffichage && rang >= 1 && FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

void TFicheListeProfesseur::ListeProfesseursSurSuppression()
{
    // Rows dragged out of the list and released over a timetable grid are the grid's, in
    // consultation too: it shows the first of them, nothing is deleted.
    if (!FListeProfesseurs->Liste()->SuppressionClavier && FMonde.CurseurSurGrilleDeLaSelection()) {
        const std::vector<uint32_t> ressources = GetSelectionTriee();
        if (!ressources.empty())
            (void)FMonde.DeposerSurGrille(ressources.front());
        return;
    }
    if (EnConsultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> relations = VersVecteurProfs(GetSelection());
    if (relations.empty())
        return;
    if (FMonde.SupprimerProfesseurs(relations))
        MettreAJourLignesDe(relations, true);
}

// ---- sorting, columns

void TFicheListeProfesseur::ListeProfesseursSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    TypeColonneProf colonne = CP::ColProfNom;
    (void)ColonneProfDeNom(FListeProfesseurs->NomColonneTri(1), colonne);
    // The weeks strip sorts by the number of days of presence.
    if (FSurAffichageDomainedePresence && colonne == CP::ColProfPresents)
        colonne = CP::ColProfNbJoursPresent;
    FMonde.DefinirColonneTri(colonne);
    FTableAffichage->SetColTri(colonne);
    MettreAJourSelection(false);
    FListeProfesseurs->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeProfesseur::ListeProfesseursSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (FPoseColonnes)
        return;
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListeProfesseurs, TypeEnumereListe::ListeAffichageProf, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

void TFicheListeProfesseur::ListeProfesseursColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue(); catalogue && !FPoseColonnes) {
        TListeSkinneeCatalogue controle(*FListeProfesseurs);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageProf);
    }
    MasquerPanels();
}

// ---- mouse and buttons

void TFicheListeProfesseur::ListeProfesseursMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TBaseXiOV& base = FMonde.Base();
    const std::vector<uint32_t> selection = VersVecteurProfs(EntreeProfesseurs().Selection);
    // A teacher merely not extracted still counts: only a vanished relation stops here.
    for (uint32_t r : selection) {
        if (!base.XiRelationRessources()->Existe(r)) {
            if (selection.size() == 1)
                FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, true);
            return;
        }
    }
    if (ABouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListeProfesseurs->Liste()->MouseCoord(AX, AY);
    if (cellule.Y == 0 && cellule.X >= 0) {
        const TInfoColonneOVListeProfesseur* colonne = ColonneAffichee(cellule.X);
        const CP genre = colonne ? colonne->Genre() : CP::ColProfBidon;
        if (genre == CP::ColProfFamille || genre == CP::ColProfOccAnnuel || genre == CP::ColProfOccPeriode) {
            const QRect titre = FListeProfesseurs->Liste()->CellRect(cellule.X, 0);
            const QPoint sous = FListeProfesseurs->Liste()->viewport()->mapToGlobal(titre.bottomLeft());
            FListeProfesseurs->Liste()->ShowOzMHint = false;
            if (genre == CP::ColProfFamille)
                FMonde.ChoisirFamille(sous);
            else
                FMonde.ChoisirOccupation(sous);
            ReconstruireLignes();
            FListeProfesseurs->Liste()->ShowOzMHint = true;
            return;
        }
    }
    if (!ADoubleClic)
        (void)PloyerOuDeployerSurClic(AX, AY);
}

bool TFicheListeProfesseur::PloyerOuDeployerSurClic(int32_t AX, int32_t AY)
{
    const TListCoord cellule = FListeProfesseurs->Liste()->MouseCoord(AX, AY);
    const int32_t rang = RangDeLigne(cellule.Y);
    TypeAffichageListeProfesseur L;
    if (rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul != NiveauEnteteRubrique)
        return false;
    FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
    FListeProfesseurs->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    MettreAJourSelection(true);
    return true;
}

QString TFicheListeProfesseur::ListeProfesseursSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol)
{
    FHintToujours = false;
    if (!FTableAffichage)
        return {};
    const TInfoColonneOVListeProfesseur* colonne = ColonneAffichee(AColonne);
    if (colonne)
        ANomCol = colonne->Nom;
    if (colonne && colonne->Genre() == CP::ColProfPresents)
        return IndicationSemaineSousPointeur(AColonne, ALigne);
    bool toujours = false;
    const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, RangDeLigne(ALigne))), toujours);
    FHintToujours = toujours;
    if (toujours || hint.isEmpty())
        return hint;
    const int32_t numero = FListeProfesseurs->NumeroColonneParNom(ANomCol);
    if (FListeProfesseurs->LargeurColonne(numero) - 4 >= FListeProfesseurs->fontMetrics().horizontalAdvance(hint))
        return {};
    return hint;
}

// The presence strip tells the week under the pointer; moving along the strip asks again.
QString TFicheListeProfesseur::IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow)
{
    TypeAffichageListeProfesseur L;
    if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    const uint32_t semaine = SemaineSousPointeurHint(*FListeProfesseurs, ACol, ARow);
    if (semaine == 0)
        return {};
    FHintToujours = true;
    return FMonde.TexteSemainePresence(L.Numero, semaine);
}

void TFicheListeProfesseur::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !(FTableAffichage && FTableAffichage->AffichageParCumul());
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    FBtnCumul->SetDown(FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FSurAffichageCumulRubriques ? u"EcrListeAffichageParListeSimple"
                                                           : u"EcrListeAffichageParCumulRubrique"));
    ReconstruireLignes();
}

void TFicheListeProfesseur::ListeProfesseursMouseMove(int32_t AX, int32_t AY)
{
    TOzMStringList* grille = FListeProfesseurs->Liste();
    QWidget* zone = grille->viewport();
    const TListCoord cellule = grille->MouseCoord(AX, AY);
    if (cellule.X < 0 || cellule.Y < 0)
        return;
    const QString nom = grille->NomColonneAffichee(cellule.X + 1);
    if (cellule.Y >= grille->FixedRows()) {
        // The period's T1 and realised T3 cells open the courses of those hours on a double click.
        const bool ouvreLesCours = nom == NomColonneProf(TypeColonneProf::ColProfT1Periode)
                                   || nom == NomColonneProf(TypeColonneProf::ColProfT3RealisePeriode);
        zone->setCursor(ouvreLesCours ? CurseurPartage(CurseurDoubleClic) : QCursor(Qt::ArrowCursor));
        return;
    }
    const TInfoColonne* colonne = grille->Colonne(grille->NumeroColonneAffichee(cellule.X + 1));
    if (!colonne || colonne->HintCelluleTitre().isEmpty())
        zone->setCursor(QCursor(Qt::ArrowCursor));
}

void TFicheListeProfesseur::BtnFamilleClick()
{
    (void)TerminerSaisie();
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ReconstruireLignes();
}

void TFicheListeProfesseur::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ReconstruireLignes();
}

void TFicheListeProfesseur::SButtonEditerColonnesProfesseursClick()
{
    if (!TerminerSaisie())
        FMonde.PersonnaliserColonnes(*FListeProfesseurs);
    MettreAJourColonnesProfesseurs(true);
    MasquerPanels();
}

} // namespace orv
