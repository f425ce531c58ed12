#include "screens/impression/listecours/FicheImpCoursObligatoire.h"

#include "controls/socle/Skin.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/CoursObligatoires.h"
#include "screens/impression/listecours/GestionnaireColonnesCoursObligatoire.h"
#include "screens/impression/listecours/ImprimableCoursObligatoire.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <QHideEvent>
#include <QShowEvent>

namespace orv {

namespace {

using C = TypeColonneCours;
using TDC = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListeObligatoire = TypeEnumereListe::ListeImpressionCoursPourAbsences;
constexpr int KHauteurFicheObligatoire = 640;
constexpr int KLargeurFicheObligatoire = 555;
constexpr int KHauteurColonnesObligatoire = 190;

C ColonneTriObligatoire(int32_t ANumero, C ADefaut)
{
    return ANumero > 0 && ANumero < TColonnesCours::Nombre ? C(ANumero) : ADefaut;
}

} // namespace

TFicheImpCoursObligatoire::TFicheImpCoursObligatoire(IMondeImpressionCours& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheImpCoursObligatoire"));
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
    QRVCLImprimante1->SetTailleFontMin(6);
    QRVCLImprimante1->SetTailleFontMax(20);
    SXSkinListeParametrable = FairePossede<TSXSkinListeParametrable>(QRVCLImprimante1).release(); // owned by the panel
    SXSkinListeParametrable->setObjectName(QStringLiteral("SXSkinListeParametrable"));
    SXSkinListeParametrable->SetRapportPositionHorsZone(0.8);
    SXSkinListeParametrable->SetNombreLignesTitre(1);
    SXSkinListeParametrable->SetNombreTris(2);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    SXSkinListeParametrable->resize(KLargeurFicheObligatoire - 40, KHauteurColonnesObligatoire);
    SXSkinListeParametrable->FinChargement();
    QRVCLImprimante1->SetListeParametrable(SXSkinListeParametrable);
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
    Informer = [](const QString& ATitre, const QString& AMessage) { TExceptionImpression::AfficherMessage(AMessage, ATitre); };

    const TDecompteCoursImp decompte = FMonde.DecompteCours();
    FDecompte.Vider();
    FDecompte.GetDecompteChoix(TDC::impSelection).Initialiser(decompte.Selection);
    FDecompte.GetDecompteChoix(TDC::impExtraction).Initialiser(decompte.Extraction);
    FDecompte.GetDecompteChoix(TDC::impTout).Initialiser(decompte.Tout);
    if (decompte.Total == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpCoursObligatoire::~TFicheImpCoursObligatoire()
{
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpCoursObligatoire::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpCoursObligatoire::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpCoursObligatoire::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpCoursObligatoire::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheObligatoire, KLargeurFicheObligatoire);
    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportOldListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableCoursObligatoire>(FMonde.Colonnes(), *SXSkinListeParametrable);
    FRapportListe->InitInterface(*QRVCLImprimante1);
    FRapportListe->GetOptionsImprimable().Titre = TxtOuDefaut(u"SupConstListe_des_cours3", QStringLiteral("Liste des cours"));
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TDC::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TDC::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TDC::impTout).Total(), true);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);
    FGestionnaire = CreerPartage<TGestionnaireColonnesCoursObligatoire>(FMonde.Colonnes(), FMonde.Tris(),
                                                                        QRVCLImprimante1->OzmSelection, SXSkinListeParametrable);
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    FGestionnaire->DefinirContenuColonnes({});
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
}

std::vector<uint32_t> TFicheImpCoursObligatoire::CoursDesDonnees()
{
    const TContexteAffichageListeCours& monde = FMonde.ContexteCours();
    TBaseXiOV& base = monde.Base;
    std::vector<uint32_t> cours;
    const TDC choix = QRVCLImprimante1->ChoixDonnees();
    if (choix == TDC::impSelection) {
        cours = FMonde.CoursSelectionnes();
    } else {
        TContexteAffichageListeCours contexte(base, monde.Parametres);
        TAffichageListeCours liste(contexte, C::ColCoursBidon, C::ColCoursBidon, {});
        liste.Initialiser(0, 0, false, choix == TDC::impTout);
        const uint32_t n = liste.NombreArticlesVisibles();
        for (uint32_t r = 1; r <= n; ++r)
            if (const uint32_t c = liste.NumeroDuRang(r); c != 0)
                cours.push_back(c);
    }
    return RassemblerCoursObligatoires(cours, [&base](uint32_t ACours) {
        TypeCours c;
        if (!base.XiCours()->TryGet(ACours, c) || c.ParenteCours != TypeParenteCours::CoursFils)
            return uint32_t(0);
        return base.RequetesCours()->NumeroPere(ACours);
    });
}

void TFicheImpCoursObligatoire::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    struct TArret
    {
        TRapportOldListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    struct TLiberation
    {
        Possede<TTableImpressionCours>& Table;
        ~TLiberation() { Table.reset(); }
    } liberation{FTable};
    FTable = FairePossede<TTableImpressionCours>();
    FRapportListe->RecupereInfosBande();

    TEnsembleColonnesLignes colonnes;
    for (int32_t c = 1; c < TColonnesCours::Nombre; ++c) {
        TypeInfosColonne infos;
        if (ColonneAutoriseeCoursObligatoire(C(c)) &&
            TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListeObligatoire, QString::fromLatin1(TColonnesCours::Noms[size_t(c)]),
                                       infos) &&
            infos.Attributs.Contient(TypeAttributColonne::ColVisible))
            colonnes.Inclure(C(c));
    }
    TEnsembleColonnesLignes calculees = colonnes;
    for (const C c : {C::ColCoursDuree, C::ColCoursJourHeure, C::ColCoursTypologie, C::ColCoursMatiere, C::ColCoursProf,
                      C::ColCoursClasse, C::ColCoursPeriode})
        calculees.Inclure(c);

    const TReglagesListeCoursImp reglages = FMonde.Reglages();
    const TTriColonnesImpression& tris = FMonde.Tris()[KListeObligatoire];
    const C tri1 = ColonneTriObligatoire(tris.Tri1, reglages.ColonneTri1);
    const C tri2 = ColonneTriObligatoire(tris.Tri2, reglages.ColonneTri2);
    const TDC choix = QRVCLImprimante1->ChoixDonnees();
    TContexteAffichageListeCours contexte = FMonde.ContexteCours();
    contexte.RubriquesDeployees = nullptr;
    TAffichageListeCours affichage(contexte, tri1, tri2, calculees);
    affichage.Initialiser(CoursDesDonnees(), reglages.IdentFamillePourCumul, reglages.RangFamilleCourante,
                          reglages.AfficherParCumul && choix != TDC::impSelection, false);
    if (affichage.AffichageParCumul())
        affichage.DeployerToutesLesRubriques(false);

    TypeReglagesSourceLignesCours reglagesSource;
    reglagesSource.NoirEtBlanc = FImprimable->EstNoirEtBlanc();
    reglagesSource.Colonnes = colonnes;
    reglagesSource.ColonneTri1 = tri1;
    reglagesSource.CoursProtege = contexte.CoursProtege;
    TSourceLignesCoursAffichage source(affichage, contexte.Base, contexte.Parametres, reglagesSource);
    for (const TypeElementListeCours& e : source.Elements()) {
        if (e.Cumul) {
            AjouterLigneCumulCours(*FTable, e.Intitule);
            continue;
        }
        TypeImpressionCours& ligne = FTable->Fenetre();
        ViderLigneImpressionCours(ligne, false);
        ligne.NumeroLigne += 1;
        source.RemplirLigneUnique(ligne, e.Cours);
        FTable->Creer();
    }
    FImprimable->Init(*FTable, uint32_t(CouleurClaireSkinCourant()));
    if (FRapportListe->LancementImpression(ANumeroBouton == 1, FTable->Nombre())) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpCoursObligatoire::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpCoursObligatoire::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListeObligatoire);
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    FGestionnaire->InitialiserTriListe();
    FGestionnaire->DefinirContenuColonnes({});
    (void)FRapportListe->LireOptions(*OptionsFiche());
}

} // namespace orv
