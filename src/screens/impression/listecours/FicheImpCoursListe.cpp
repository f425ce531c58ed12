#include "screens/impression/listecours/FicheImpCoursListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "editing/etatscours/ChoixEtatsCours.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/ChoixCoursImprimes.h"
#include "screens/impression/listecours/GestionnaireColonnesCours.h"
#include "screens/impression/listecours/ImprimableCoursListe.h"
#include "screens/impression/listecours/LignesListeCours.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

using C = TypeColonneCours;
using TDC = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListeCours = TypeEnumereListe::ListeImpressionCours;

constexpr int KHauteurFicheCours = 765;
constexpr int KLargeurFicheCours = 555;
constexpr int KHauteurColonnesCours = 190;

template <class TControle>
TControle* Controle(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    TControle* c = FairePossede<TControle>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

// A caption taken from a key: a blank before and after.
QString EntreBlancs(const QString& ATexte)
{
    return QLatin1Char(' ') + ATexte.trimmed() + QLatin1Char(' ');
}

QString LibelleEtat(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return TxtOuDefaut(u"SupConstEn_échec3", QStringLiteral("En échec"));
    case TypeEtatCours::Impose:
        return TxtOuDefaut(u"SupAffSelectionEtatsCoursALaMemePlace", QStringLiteral("à la même place"));
    case TypeEtatCours::Pose: return TxtOuDefaut(u"SupAffSelectionEtatsCoursPlace", QStringLiteral("place"));
    case TypeEtatCours::APoser: return TxtOuDefaut(u"SupConstNon_placé3", QStringLiteral("non placé"));
    case TypeEtatCours::NonPlacable: return TxtOuDefaut(u"SupConstNon_plaçable3", QStringLiteral("Non plaçable"));
    }
    return {};
}

C ColonneTri(int32_t ANumero, C ADefaut)
{
    return ANumero > 0 && ANumero < TColonnesCours::Nombre ? C(ANumero) : ADefaut;
}

} // namespace

TFicheImpCoursListe::TFicheImpCoursListe(IMondeImpressionCours& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheImpCoursListe"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    SetCaption(TxtOuDefaut(u"EcrImpCoursListeTitreFenetre", QStringLiteral("Impression de la liste des cours")));

    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetContenu_Affichage(true);
    QRVCLImprimante1->SetOptions_Affichage(true);
    QRVCLImprimante1->SetTailleFontMin(6);
    QRVCLImprimante1->SetTailleFontMax(20);
    SXSkinListeParametrable = FairePossede<TSXSkinListeParametrable>(QRVCLImprimante1).release(); // owned by the panel
    SXSkinListeParametrable->setObjectName(QStringLiteral("SXSkinListeParametrable"));
    SXSkinListeParametrable->SetRapportPositionHorsZone(0.8);
    SXSkinListeParametrable->SetNombreLignesTitre(1);
    SXSkinListeParametrable->SetNombreTris(2);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    SXSkinListeParametrable->resize(KLargeurFicheCours - 40, KHauteurColonnesCours);
    SXSkinListeParametrable->FinChargement();
    QRVCLImprimante1->SetListeParametrable(SXSkinListeParametrable);
    CreerOptions();
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
    Informer = [](const QString& ATitre, const QString& AMessage) { TExceptionImpression::AfficherMessage(AMessage, ATitre); };
    ChoisirEtats = [this](TOptionsImpCoursListe::TypeEtats& AEtats) { return ChoisirEtatsCours(AEtats, this); };

    const TDecompteCoursImp decompte = FMonde.DecompteCours();
    FDecompte.Vider();
    FDecompte.GetDecompteChoix(TDC::impSelection).Initialiser(decompte.Selection);
    FDecompte.GetDecompteChoix(TDC::impExtraction).Initialiser(decompte.Extraction);
    FDecompte.GetDecompteChoix(TDC::impTout).Initialiser(decompte.Tout);
    if (decompte.Total == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpCoursListe::~TFicheImpCoursListe()
{
    // The panel forgets the manager before it goes, then the report with its printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpCoursListe::CreerOptions()
{
    PanelGroupBox = Controle<QWidget>(this, "PanelGroupBox", QRect(0, 0, 500, 150));
    GroupBoxDetaillerCours = Controle<TSXSkinGroupBox>(PanelGroupBox, "GroupBoxDetaillerCours", QRect(0, 0, 245, 62));
    CheckBoxCoursParPeriode = Controle<TSXSkinCheckBox>(GroupBoxDetaillerCours, "CheckBoxCoursParPeriode", QRect(10, 18, 230, 18));
    CheckBoxCoursParSeance = Controle<TSXSkinCheckBox>(GroupBoxDetaillerCours, "CheckBoxCoursParSeance", QRect(10, 38, 230, 18));
    GroupBoxContenuCours = Controle<TSXSkinGroupBox>(PanelGroupBox, "GroupBoxContenuCours", QRect(250, 0, 250, 90));
    CheckBoxRedondance = Controle<TSXSkinCheckBox>(GroupBoxContenuCours, "CheckBoxRedondance", QRect(10, 18, 235, 18));
    LabelTexteEtatsCours = Controle<TSXLabel>(GroupBoxContenuCours, "LabelTexteEtatsCours", QRect(10, 38, 140, 18));
    PanelChoixEtats = Controle<TSXLabel>(GroupBoxContenuCours, "PanelChoixEtats", QRect(150, 38, 40, 18));
    BoutonChoixEtat = Controle<TSXFlatBoutonImage>(GroupBoxContenuCours, "BoutonChoixEtat", QRect(195, 38, 22, 18));
    BoutonChoixEtat->SetCaption(QStringLiteral("..."));
    PanelImageEtats = Controle<QWidget>(GroupBoxContenuCours, "PanelImageEtats", QRect(10, 58, 100, 28));
    PanelSigneCapacite = Controle<QWidget>(PanelGroupBox, "PanelSigneCapacite", QRect(0, 94, 500, 22));
    LabelSalle = Controle<TSXLabel>(PanelSigneCapacite, "LabelSalle", QRect(10, 2, 50, 18));
    CheckBoxImprimerSigneCapacite =
        Controle<TSXSkinCheckBox>(PanelSigneCapacite, "CheckBoxImprimerSigneCapacite", QRect(60, 2, 130, 18));
    LabelSigneCapacite = Controle<TSXLabel>(PanelSigneCapacite, "LabelSigneCapacite", QRect(190, 2, 20, 18));
    LabelCapaciteInsuffisante = Controle<TSXLabel>(PanelSigneCapacite, "LabelCapaciteInsuffisante", QRect(212, 2, 288, 18));
    PanelGroupBox->resize(500, 118);

    GroupBoxDetaillerCours->SetCaption(
        EntreBlancs(TxtOuDefaut(u"EcrImpCoursListeGBDetaillerCours", QStringLiteral("Détailler les cours"))));
    CheckBoxCoursParPeriode->SetCaption(
        TxtOuDefaut(u"EcrImpCoursListeDetailCoursParPeriode", QStringLiteral("par période")));
    CheckBoxCoursParSeance->SetCaption(TxtOuDefaut(u"EcrImpCoursListeDetailCoursParSeanceEnseignement",
                                                   QStringLiteral("par séance d'enseignement")));
    GroupBoxContenuCours->SetCaption(
        EntreBlancs(TxtOuDefaut(u"EcrImpCoursListeCoursAImprimer", QStringLiteral("Cours à imprimer"))));
    CheckBoxRedondance->SetCaption(
        TxtOuDefaut(u"EcrImpCoursListeRepeterInfosRedondantes", QStringLiteral("Répéter les informations redondantes")));
    LabelSalle->setText(TxtOuDefaut(u"EcrImpCoursListeSalle", QStringLiteral("Salle : ")));
    CheckBoxImprimerSigneCapacite->SetCaption(
        TxtOuDefaut(u"EcrImpCoursListeImprimerSigne", QStringLiteral("Imprimer le signe ")));
    LabelSigneCapacite->setText(QStringLiteral("\"<\""));
    LabelCapaciteInsuffisante->setText(TxtOuDefaut(u"EcrImpCoursListeCapaciteInsuffisante",
                                                   QStringLiteral("indiquant que la capacité de la salle est insuffisante")));
    LabelTexteEtatsCours->setText(
        TxtOuDefaut(u"EcrImpCoursListeEtatsCours", QStringLiteral("Etats des cours imprimés :")));

    CheckBoxCoursParPeriode->OnClick = [this](TSXCustomCBRB& ACase) {
        FOptions.SetAvecCoursParPeriode(ACase.Checked());
        CocherCaseSansClic(*CheckBoxCoursParSeance, FOptions.AvecCoursParSeance);
    };
    CheckBoxCoursParSeance->OnClick = [this](TSXCustomCBRB& ACase) {
        FOptions.SetAvecCoursParSeance(ACase.Checked());
        CocherCaseSansClic(*CheckBoxCoursParPeriode, FOptions.AvecCoursParPeriode);
    };
    CheckBoxRedondance->OnClick = [this](TSXCustomCBRB& ACase) { FOptions.AvecRedondance = ACase.Checked(); };
    CheckBoxImprimerSigneCapacite->OnClick = [this](TSXCustomCBRB& ACase) { FOptions.AvecSigneCapacite = ACase.Checked(); };
    BoutonChoixEtat->OnClick = [this] { ButtonChoixEtatClick(); };
}

void TFicheImpCoursListe::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpCoursListe::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpCoursListe::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpCoursListe::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheCours, KLargeurFicheCours);
    SetCaption(TxtOuDefaut(u"EcrImpCoursListeTitreFenetre", QStringLiteral("Impression de la liste des cours")));

    // The report keeps the rights it is handed: they live here.
    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportOldListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableCoursListe>(FMonde.Colonnes(), *SXSkinListeParametrable);
    FRapportListe->InitInterface(*QRVCLImprimante1);
    FRapportListe->GetOptionsImprimable().Titre = TxtOuDefaut(u"SupConstListe_des_cours3", QStringLiteral("Liste des cours"));
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TDC::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TDC::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TDC::impTout).Total(), true);
    QRVCLImprimante1->AffectationOptions(PanelGroupBox, TAlign::alTop);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);

    FGestionnaire = CreerPartage<TGestionnaireColonnesCours>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                             SXSkinListeParametrable, FMonde.DroitsColonnes());
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->SurColonnesChangees = [this] { ActualiserSigneCapacite(); };
    FGestionnaire->Initialiser();
    DefinirTitresColonnes();
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
    LireOptions();
}

void TFicheImpCoursListe::LireOptions()
{
    if (TProprietes* reglages = OptionsFiche())
        FOptions.Lire(*reglages);
    CocherCaseSansClic(*CheckBoxCoursParPeriode, FOptions.AvecCoursParPeriode);
    CocherCaseSansClic(*CheckBoxCoursParSeance, FOptions.AvecCoursParSeance);
    CocherCaseSansClic(*CheckBoxRedondance, FOptions.AvecRedondance);
    CocherCaseSansClic(*CheckBoxImprimerSigneCapacite, FOptions.AvecSigneCapacite);
    AfficherEtats();
    ActualiserSigneCapacite();
}

void TFicheImpCoursListe::AfficherEtats()
{
    PanelChoixEtats->setText(TexteNombreEtatsImprimes(FOptions.EtatsCoursImprimes));
    QStringList libelles;
    qDeleteAll(PanelImageEtats->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    int32_t position = 1;
    for (const TypeEtatCours e : EtatsImprimesEnOrdre(FOptions.EtatsCoursImprimes)) {
        libelles << LibelleEtat(e);
        auto* image = FairePossede<QLabel>(PanelImageEtats).release(); // owned by the panel
        image->setObjectName(QStringLiteral("ImageEtat%1").arg(position));
        image->setGeometry(18 * (position - 1) + 2, 6, 16, 16);
        image->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(NomImageEtatCours(e)).scaled(16, 16)));
        image->setToolTip(LibelleEtat(e));
        image->show();
        ++position;
    }
    PanelChoixEtats->setToolTip(libelles.join(QStringLiteral(", ")));
}

std::vector<TypeColonneCours> TFicheImpCoursListe::ColonnesImprimees() const
{
    std::vector<TypeColonneCours> r;
    for (int32_t c = 1; c < TColonnesCours::Nombre; ++c) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListeCours, QString::fromLatin1(TColonnesCours::Noms[size_t(c)]),
                                       infos) &&
            infos.Attributs.Contient(TypeAttributColonne::ColVisible))
            r.push_back(C(c));
    }
    return r;
}

void TFicheImpCoursListe::ActualiserSigneCapacite()
{
    const bool salle = SigneCapaciteDisponible(ColonnesImprimees());
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSigneCapacite, LabelSalle, CheckBoxImprimerSigneCapacite,
                                                      LabelSigneCapacite, LabelCapaciteInsuffisante})
        w->setEnabled(salle);
}

void TFicheImpCoursListe::ButtonChoixEtatClick()
{
    TOptionsImpCoursListe::TypeEtats etats = FOptions.EtatsCoursImprimes;
    if (ChoisirEtats && ChoisirEtats(etats))
        FOptions.EtatsCoursImprimes = etats;
    AfficherEtats();
}

void TFicheImpCoursListe::DefinirTitresColonnes()
{
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonneCours(AListe, ACol, ARow, ARect);
        });
}

void TFicheImpCoursListe::DessinerTitreColonneCours(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    const QString nom = AListe->NomColonneAffichee(ACol + 1);
    // The colour column and a visibility column show their picture, centred.
    const QString image = TBaseColonneCoursHelper::ChercherTypeColonne(nom) == C::ColCoursCouleur ? QStringLiteral("PaletteDesCouleurs")
                          : nom == QLatin1String("ColCoursVisible")                             ? QStringLiteral("Oeil")
                                                                                                : QString();
    if (!image.isEmpty()) {
        const QImage& dessin = DonnerImageDepuisCache(image);
        canevas.RemplirRectangle(ARect);
        canevas.DessinerImage(ARect.left() + (ARect.width() - dessin.width()) / 2,
                              ARect.top() + (ARect.height() - dessin.height()) / 2, dessin);
        return;
    }
    QString libelle;
    const QString famille = TBaseColonneCoursHelper::ChercherTypeColonne(nom) == C::ColCoursFamille
                                ? FMonde.Reglages().NomFamilleCourante
                                : QString();
    TypeInfosColonne infos;
    if (!famille.isEmpty())
        libelle = famille;
    else if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListeCours, nom, infos)) {
        libelle = infos.LibelleLong;
        if (QFontMetrics(canevas.Metriques()).horizontalAdvance(libelle) > ARect.width() - 8)
            libelle = infos.LibelleCourt;
    }
    canevas.RemplirRectangle(ARect);
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER, libelle);
}

std::vector<uint32_t> TFicheImpCoursListe::CoursDesDonnees()
{
    const TContexteAffichageListeCours& monde = FMonde.ContexteCours();
    TBaseXiOV& base = monde.Base;
    std::vector<uint32_t> cours;
    const TDC choix = QRVCLImprimante1->ChoixDonnees();
    if (choix == TDC::impSelection) {
        cours = FMonde.CoursSelectionnes();
    } else {
        // The courses the list would show, extracted or all, read from a table of their own.
        TContexteAffichageListeCours contexte(base, monde.Parametres);
        TAffichageListeCours liste(contexte, C::ColCoursBidon, C::ColCoursBidon, {});
        liste.Initialiser(0, 0, false, choix == TDC::impTout);
        const uint32_t n = liste.NombreArticlesVisibles();
        for (uint32_t r = 1; r <= n; ++r)
            if (const uint32_t c = liste.NumeroDuRang(r); c != 0)
                cours.push_back(c);
    }
    auto etat = [&base](uint32_t ACours) {
        TypeCours c;
        return base.XiCours()->TryGet(ACours, c) ? c.Etat : TypeEtatCours::EnEchec;
    };
    auto pere = [&base](uint32_t ACours) {
        TypeCours c;
        if (!base.XiCours()->TryGet(ACours, c) || c.ParenteCours != TypeParenteCours::CoursFils)
            return uint32_t(0);
        return base.RequetesCours()->NumeroPere(ACours);
    };
    return ChoisirCoursImprimes(cours, FOptions.EtatsCoursImprimes, etat, pere);
}

void TFicheImpCoursListe::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // Stopped before an error reaches the panel.
    struct TArret
    {
        TRapportOldListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    // The rows of this run only.
    struct TLiberation
    {
        Possede<TTableImpressionCours>& Table;
        ~TLiberation() { Table.reset(); }
    } liberation{FTable};
    FTable = FairePossede<TTableImpressionCours>();
    FRapportListe->RecupereInfosBande();

    const std::vector<C> imprimees = ColonnesImprimees();
    TEnsembleColonnesLignes colonnes;
    for (const C c : imprimees)
        colonnes.Inclure(c);
    // The values the lines read whatever is printed: the family's sharing, state and colours.
    TEnsembleColonnesLignes calculees = colonnes;
    for (const C c : {C::ColCoursDuree, C::ColCoursTypologie, C::ColCoursEff, C::ColCoursPond, C::ColCoursPondT2,
                      C::ColCoursMemo, C::ColCoursMatiere, C::ColCoursJourHeure})
        calculees.Inclure(c);

    const TReglagesListeCoursImp reglages = FMonde.Reglages();
    const TTriColonnesImpression& tris = FMonde.Tris()[KListeCours];
    const C tri1 = ColonneTri(tris.Tri1, reglages.ColonneTri1);
    const C tri2 = ColonneTri(tris.Tri2, reglages.ColonneTri2);
    const TDC choix = QRVCLImprimante1->ChoixDonnees();

    TContexteAffichageListeCours contexte = FMonde.ContexteCours();
    // Every heading unfolded for the extraction and all, without touching the user's record.
    if (choix != TDC::impSelection)
        contexte.RubriquesDeployees = nullptr;
    TAffichageListeCours affichage(contexte, tri1, tri2, calculees);
    affichage.Initialiser(CoursDesDonnees(), reglages.IdentFamillePourCumul, reglages.RangFamilleCourante,
                          reglages.AfficherParCumul && choix != TDC::impSelection, choix == TDC::impTout);
    if (choix != TDC::impSelection && affichage.AffichageParCumul())
        affichage.DeployerToutesLesRubriques(false);

    TypeReglagesSourceLignesCours reglagesSource;
    reglagesSource.NoirEtBlanc = FImprimable->EstNoirEtBlanc();
    reglagesSource.Colonnes = colonnes;
    reglagesSource.ColonneTri1 = tri1;
    reglagesSource.CoursProtege = contexte.CoursProtege;
    TSourceLignesCoursAffichage source(affichage, contexte.Base, contexte.Parametres, reglagesSource);

    TypeReglagesLignesCours reglagesLignes;
    reglagesLignes.LignesParPage = std::max(1, FImprimable->OptionsOldListe().NombreLignesParPage);
    reglagesLignes.Options = FOptions;
    reglagesLignes.SemainesTraitement = contexte.Parametres.DomaineAffichage() & DomainePlein;
    (void)TLignesListeCours::Construire(*FTable, reglagesLignes, source.Elements(), source);
    FImprimable->Init(*FTable, FOptions, reglages.NomFamilleCourante);
    if (FRapportListe->LancementImpression(ANumeroBouton == 1, FTable->Nombre())) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpCoursListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
    FOptions.Ecrire(*reglages);
}

void TFicheImpCoursListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListeCours);
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    FGestionnaire->InitialiserTriListe();
    DefinirTitresColonnes();
    (void)FRapportListe->LireOptions(*OptionsFiche());
    LireOptions();
}

} // namespace orv
