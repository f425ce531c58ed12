#include "screens/impression/rapports/FicheImpModule.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "screens/impression/rapports/GestionnaireColonnesModuleListe.h"
#include "screens/impression/rapports/ImprimableListeModules.h"
#include "screens/impression/rapports/ImprimableModules.h"
#include "screens/impression/rapports/MondeImpressionModules.h"
#include "screens/impression/rapports/OptionsListeModules.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;
using TD = TypeChoixDonneesImp;

const QString KCleMode = QStringLiteral("ImpModule");
const QString KCleListe = QStringLiteral("ImpListeModule");

constexpr int32_t KHauteurFicheModule = 700;

TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* r = Controle<TSXSkinRadioButton>(AParent, ANom, AGeometrie);
    r->SetCaption(ACaption);
    return r;
}

} // namespace

TFicheImpModule::TFicheImpModule(IMondeImpressionModules& AMonde, QWidget* AProprietaire)
    : TFicheImpressionListeDe(AMonde,
                              {QStringLiteral("FicheImpModule"),
                               TxtOuDefaut(u"EcrImpModuleTitreFenetre", QStringLiteral("Impression des modules")),
                               TypeEnumereListe::ListeImpressionModule, 1, false, KHauteurFicheModule},
                              AProprietaire),
      FMonde(AMonde)
{
    const TypeDecompteDonneesImp d = FMonde.Decompte();
    Decompter(d.GetDecompteChoix(TD::impSelection).Total(), d.GetDecompteChoix(TD::impExtraction),
              d.GetDecompteChoix(TD::impTout));
    // Read when the print begins: the columns' widths in the pixels of the target then measured.
    FSourceListe.Lignes = [this] {
        DefinirColonnesImprimees();
        return FMonde.LignesListe(FChoix);
    };
    FSourceListe.Titre = [this](ColM AColonne) { return FMonde.TitreColonne(AColonne); };
    Construire();
}

TFicheImpModule::~TFicheImpModule() = default;

void TFicheImpModule::Construire()
{
    GBChoix = Groupe(this, "GBChoix", TxtOuDefaut(u"EcrImpModuleChoixImpression", QStringLiteral("Choisissez votre impression")),
                     QRect(0, 0, 515, 44));
    RBListe = Radio(GBChoix, "RBListe", TxtOuDefaut(u"EcrImpModuleListe", QStringLiteral("Liste des modules")),
                    QRect(10, 18, 220, 18));
    RBFiche = Radio(GBChoix, "RBFiche", TxtOuDefaut(u"EcrImpModuleMatieres", QStringLiteral("Matières des modules")),
                    QRect(250, 18, 220, 18));
    for (TSXSkinRadioButton* r : {RBListe, RBFiche})
        r->OnClick = [this](TSXCustomCBRB& R) {
            if (!FAffichage && R.Checked())
                ChoixImpressionClick();
        };

    GroupBoxOption = Groupe(this, "GroupBoxOption", EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                            QRect(0, 0, 515, 44));
    CheckBoxUneListeParModule =
        Case(GroupBoxOption, "CheckBoxUneListeParModule",
             TxtOuDefaut(u"EcrImpModuleUneListeParModule", QStringLiteral("Une liste par module")), QRect(10, 18, 220, 18));
    CheckBoxUneListeParModule->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneListeParModuleClick();
    };
    CheckBoxUneListeParPage =
        Case(GroupBoxOption, "CheckBoxUneListeParPage",
             TxtOuDefaut(u"EcrImpModuleUneListeParPage", QStringLiteral("Une liste par page")), QRect(250, 18, 220, 18));
    CheckBoxUneListeParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneListeParPageClick();
    };
    // The choice of the print above the data choice, as high as its group.
    QRVCLImprimante1->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, GBChoix->height());
    QRVCLImprimante1->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoix, TAlign::alClient);
    QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
}

TOptionsListeModules* TFicheImpModule::Options() const
{
    if (FImprimableListe)
        return &FImprimableListe->OptionsModules();
    if (FImprimableMatieres)
        return &FImprimableMatieres->OptionsModules();
    return nullptr;
}

Possede<TRapportListeOV> TFicheImpModule::CreerRapport(TServicesRapportListe AServices)
{
    // The mode last used, read once at the preparation.
    if (!FModeLu) {
        FModeLu = true;
        if (TProprietes* reglages = OptionsFiche())
            LireOptionImp(*reglages, KCleMode, FImpMatieresModules);
    }
    FImpMatieresRapport = FImpMatieresModules;
    FImprimableListe = nullptr;
    FImprimableMatieres = nullptr;
    auto rapport = FairePossede<TRapportListeOV>(FMonde.IdentiteRapport(), AServices);
    if (FImpMatieresModules)
        FImprimableMatieres = &rapport->CreerImprimable<TImprimableModules>(FMonde.SourceMatieres());
    else
        FImprimableListe = &rapport->CreerImprimable<TImprimableListeModules>(FSourceListe);
    return rapport;
}

IPtr<TGestionnaireColonnes> TFicheImpModule::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesModuleListe>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                          SXSkinListeParametrable, FMonde.ActivationCFA());
}

QString TFicheImpModule::TitrePage() const
{
    return FImpMatieresModules ? TxtOuDefaut(u"SupConstModules", QStringLiteral("Modules"))
                               : TxtOuDefaut(u"EcrImpModuleListeDesModules", QStringLiteral("Liste des modules"));
}

TProprietes* TFicheImpModule::ReglagesRapport() const
{
    TProprietes* reglages = FMonde.ReglagesDeCle(FImpMatieresRapport ? KCleMode : KCleListe);
    return reglages ? reglages : OptionsFiche();
}

void TFicheImpModule::EcrireOptionsFiche(TProprietes& AReglages)
{
    EcrireOptionImp(AReglages, KCleMode, FImpMatieresModules);
}

void TFicheImpModule::ReglagesLus()
{
    MettreAJourControles();
}

void TFicheImpModule::MettreAJourControles()
{
    const TOptionsListeModules* o = Options();
    if (!o)
        return;
    FAffichage = true;
    CheckBoxUneListeParModule->InitialiserChecked(o->FUneListeParModule);
    CheckBoxUneListeParPage->InitialiserChecked(o->AutoriserSautPageAnticipe);
    RBListe->InitialiserChecked(!FImpMatieresModules);
    RBFiche->InitialiserChecked(FImpMatieresModules);
    FAffichage = false;
    GroupBoxOption->setVisible(FImpMatieresModules);
    CheckBoxUneListeParPage->setEnabled(o->FUneListeParModule);
    SXSkinListeParametrable->setVisible(!FImpMatieresModules);
    QRVCLImprimante1->SetAffichageUnDocumentParRessource(FImpMatieresModules);
    QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(FImpMatieresModules);
}

void TFicheImpModule::ChoixImpressionClick()
{
    const bool matieres = RBFiche->Checked();
    if (matieres == FImpMatieresRapport)
        return;
    FImpMatieresModules = matieres;
    RecreerRapport();
}

void TFicheImpModule::CheckBoxUneListeParModuleClick()
{
    if (TOptionsListeModules* o = Options()) {
        o->FUneListeParModule = CheckBoxUneListeParModule->Checked();
        CheckBoxUneListeParPage->setEnabled(o->FUneListeParModule);
    }
}

void TFicheImpModule::CheckBoxUneListeParPageClick()
{
    if (TOptionsListeModules* o = Options())
        o->AutoriserSautPageAnticipe = CheckBoxUneListeParPage->Checked();
}

void TFicheImpModule::DefinirColonnesImprimees()
{
    FSourceListe.Colonnes.clear();
    const std::vector<TypeInfosTailleColonneImp> catalogue =
        TInfosColonneImp::InfosColonnesImpression(FMonde.Colonnes(), TypeEnumereListe::ListeImpressionModule);
    const int32_t n = SXSkinListeParametrable->NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        SXSkinListeParametrable->NomColonneAffichee(p, nom);
        const auto c = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&nom](const TypeInfosTailleColonneImp& AInfos) { return AInfos.NomColonne == nom; });
        if (c != catalogue.end())
            FSourceListe.Colonnes.emplace_back(ColonneModuleImpDeNom(nom), c->TailleEnPixels);
    }
}

bool TFicheImpModule::LancerImpression(bool AApercu)
{
    FChoix = QRVCLImprimante1->ChoixDonnees();
    if (FImprimableMatieres)
        FImprimableMatieres->Init(FMonde.ModulesAImprimer(FChoix));
    return RapportListe()->LancementImpression(AApercu);
}

void TFicheImpModule::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    if (ColonneModuleImpDeNom(AListe->NomColonneAffichee(ACol + 1)) != ColM::ColModuleVisible) {
        TFicheImpressionListe::DessinerTitreColonne(AListe, ACol, ARow, ARect);
        return;
    }
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    canevas.RemplirRectangle(ARect);
    const QImage& oeil = DonnerImageDepuisCache(QStringLiteral("Oeil"));
    if (!oeil.isNull()) {
        const int cote = int(std::min(ARect.width(), ARect.height()) * 0.875);
        canevas.Peintre().drawImage(
            QRect(ARect.left() + (ARect.width() - cote) / 2, ARect.top() + (ARect.height() - cote) / 2, cote, cote), oeil);
    }
}

} // namespace orv
