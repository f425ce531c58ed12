#include "screens/impression/cursus/FicheImpCursus.h"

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
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/cursus/GestionnaireColonnesCursusListe.h"
#include "screens/impression/cursus/ImprimableCursus.h"
#include "screens/impression/cursus/ImprimableListeCursus.h"
#include "screens/impression/cursus/Messages.h"
#include "screens/impression/cursus/Module.h"
#include "screens/impression/cursus/MondeImpressionCursus.h"
#include "screens/impression/cursus/OptionsListeCursus.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

using ColC = TypeColonneCursus;
using TD = TypeChoixDonneesImp;

const QString KCleMode = QStringLiteral("ImpCursus");
const QString KCleListe = QStringLiteral("ImpListeCursus");

constexpr int32_t KHauteurFicheCursus = 720;

// The cursus column of that catalogue name; false for a name of another list.
bool ColonneDeNom(const QString& ANom, ColC& AColonne)
{
    for (int i = 0; i <= int(ColC::ColCursusVisible); ++i)
        if (ANom == QLatin1String(NomColonneCursus(ColC(i)))) {
            AColonne = ColC(i);
            return true;
        }
    return false;
}

TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* r = Controle<TSXSkinRadioButton>(AParent, ANom, AGeometrie);
    r->SetCaption(ACaption);
    return r;
}

} // namespace

TFicheImpCursus::TFicheImpCursus(IMondeImpressionCursus& AMonde, QWidget* AProprietaire)
    : TFicheImpressionListeDe(AMonde,
                              {QStringLiteral("FicheImpCursus"),
                               TxtOuDefaut(u"EcrImpCursusTitreFenetre", QStringLiteral("Impression des cursus")),
                               TypeEnumereListe::ListeImpressionCursus, 1, false, KHauteurFicheCursus},
                              AProprietaire),
      FMonde(AMonde)
{
    InitialiserModule_screens_impression_cursus();
    const TypeDecompteDonneesImp d = FMonde.Decompte();
    Decompter(d.GetDecompteChoix(TD::impSelection).Total(), d.GetDecompteChoix(TD::impExtraction),
              d.GetDecompteChoix(TD::impTout));
    // Read when the print begins: the columns' widths in the pixels of the target then measured.
    FSourceListe.Lignes = [this] {
        DefinirColonnesImprimees();
        return FMonde.LignesListe(FChoix);
    };
    FSourceListe.Titre = [this](ColC AColonne) { return FMonde.TitreColonne(AColonne); };
    Construire();
}

TFicheImpCursus::~TFicheImpCursus() = default;

void TFicheImpCursus::Construire()
{
    GBChoix = Groupe(this, "GBChoix", LoadResString(EcrImpCursus_RS_ChoixImpression), QRect(0, 0, 515, 44));
    RBListe = Radio(GBChoix, "RBListe", LoadResString(EcrImpCursus_RS_Recapitulatif), QRect(10, 18, 220, 18));
    RBFiche = Radio(GBChoix, "RBFiche", LoadResString(EcrImpCursus_RS_Detail), QRect(250, 18, 220, 18));
    for (TSXSkinRadioButton* r : {RBListe, RBFiche})
        r->OnClick = [this](TSXCustomCBRB& R) {
            if (!FAffichage && R.Checked())
                ChoixImpressionClick();
        };

    const QString options = EntreBlancs(TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options")));
    GroupBoxOptionUnePromotionParLigne = Groupe(this, "GroupBoxOptionUnePromotionParLigne", options, QRect(0, 0, 515, 44));
    CheckBoxUnePromotionParLigne = Case(GroupBoxOptionUnePromotionParLigne, "CheckBoxUnePromotionParLigne",
                                        LoadResString(EcrImpCursus_RS_UnePromotionParLigne), QRect(10, 18, 300, 18));
    CheckBoxUnePromotionParLigne->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUnePromotionParLigneClick();
    };
    GroupBoxOption = Groupe(this, "GroupBoxOption", options, QRect(0, 0, 515, 44));
    CheckBoxUneListeParCursus = Case(GroupBoxOption, "CheckBoxUneListeParCursus",
                                     LoadResString(EcrImpCursus_RS_UneListeParCursus), QRect(10, 18, 220, 18));
    CheckBoxUneListeParCursus->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneListeParCursusClick();
    };
    CheckBoxUneListeParPage = Case(GroupBoxOption, "CheckBoxUneListeParPage", LoadResString(EcrImpCursus_RS_UneListeParPage),
                                   QRect(250, 18, 220, 18));
    CheckBoxUneListeParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneListeParPageClick();
    };
    // The choice of the print above the data choice, as high as its group.
    QRVCLImprimante1->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, GBChoix->height());
    QRVCLImprimante1->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoix, TAlign::alClient);
    QRVCLImprimante1->AffectationOptions(GroupBoxOptionUnePromotionParLigne, TAlign::alTop);
    QRVCLImprimante1->AffectationOptions2(GroupBoxOption, TAlign::alTop);
}

TOptionsListeCursus* TFicheImpCursus::Options() const
{
    if (FImprimableListe)
        return &FImprimableListe->OptionsCursus();
    if (FImprimableDetail)
        return &FImprimableDetail->OptionsCursus();
    return nullptr;
}

Possede<TRapportListeOV> TFicheImpCursus::CreerRapport(TServicesRapportListe AServices)
{
    // The mode last used, read once at the preparation.
    if (!FModeLu) {
        FModeLu = true;
        if (TProprietes* reglages = OptionsFiche())
            LireOptionImp(*reglages, KCleMode, FImpCursus);
    }
    FImpCursusRapport = FImpCursus;
    FImprimableListe = nullptr;
    FImprimableDetail = nullptr;
    auto rapport = FairePossede<TRapportListeOV>(FMonde.IdentiteRapport(), AServices);
    if (FImpCursus)
        FImprimableDetail = &rapport->CreerImprimable<TImprimableCursus>(FMonde.SourceDetail());
    else
        FImprimableListe = &rapport->CreerImprimable<TImprimableListeCursus>(FSourceListe);
    return rapport;
}

IPtr<TGestionnaireColonnes> TFicheImpCursus::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesCursusListe>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                          SXSkinListeParametrable, FMonde.ActivationCFA());
}

QString TFicheImpCursus::TitrePage() const
{
    return FImpCursus ? TxtOuDefaut(u"SupConstCursus", QStringLiteral("Cursus")) : LoadResString(EcrImpCursus_RS_ListeCursus);
}

TProprietes* TFicheImpCursus::ReglagesRapport() const
{
    TProprietes* reglages = FMonde.ReglagesDeCle(FImpCursusRapport ? KCleMode : KCleListe);
    return reglages ? reglages : OptionsFiche();
}

void TFicheImpCursus::EcrireOptionsFiche(TProprietes& AReglages)
{
    EcrireOptionImp(AReglages, KCleMode, FImpCursus);
}

void TFicheImpCursus::ReglagesLus()
{
    MettreAJourControles();
}

void TFicheImpCursus::MettreAJourControles()
{
    const TOptionsListeCursus* o = Options();
    if (!o)
        return;
    FAffichage = true;
    CheckBoxUneListeParCursus->InitialiserChecked(o->FUneListeParCursus);
    CheckBoxUneListeParPage->InitialiserChecked(o->AutoriserSautPageAnticipe);
    CheckBoxUnePromotionParLigne->InitialiserChecked(o->FUnePromotionParLigne);
    RBListe->InitialiserChecked(!FImpCursus);
    RBFiche->InitialiserChecked(FImpCursus);
    FAffichage = false;
    GroupBoxOption->setVisible(FImpCursus);
    GroupBoxOptionUnePromotionParLigne->setVisible(!FImpCursus);
    CheckBoxUneListeParPage->setEnabled(o->FUneListeParCursus);
    SXSkinListeParametrable->setVisible(!FImpCursus);
    QRVCLImprimante1->SetAffichageUnDocumentParRessource(FImpCursus);
    QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(FImpCursus);
}

void TFicheImpCursus::ChoixImpressionClick()
{
    const bool detail = RBFiche->Checked();
    if (detail == FImpCursusRapport)
        return;
    FImpCursus = detail;
    RecreerRapport();
}

void TFicheImpCursus::CheckBoxUneListeParCursusClick()
{
    if (TOptionsListeCursus* o = Options()) {
        o->FUneListeParCursus = CheckBoxUneListeParCursus->Checked();
        CheckBoxUneListeParPage->setEnabled(o->FUneListeParCursus);
    }
}

void TFicheImpCursus::CheckBoxUneListeParPageClick()
{
    if (TOptionsListeCursus* o = Options())
        o->AutoriserSautPageAnticipe = CheckBoxUneListeParPage->Checked();
}

void TFicheImpCursus::CheckBoxUnePromotionParLigneClick()
{
    if (TOptionsListeCursus* o = Options())
        o->FUnePromotionParLigne = CheckBoxUnePromotionParLigne->Checked();
}

void TFicheImpCursus::DefinirColonnesImprimees()
{
    FSourceListe.Colonnes.clear();
    const std::vector<TypeInfosTailleColonneImp> catalogue =
        TInfosColonneImp::InfosColonnesImpression(FMonde.Colonnes(), TypeEnumereListe::ListeImpressionCursus);
    const int32_t n = SXSkinListeParametrable->NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        SXSkinListeParametrable->NomColonneAffichee(p, nom);
        ColC colonne{};
        const auto c = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&nom](const TypeInfosTailleColonneImp& AInfos) { return AInfos.NomColonne == nom; });
        if (c != catalogue.end() && ColonneDeNom(nom, colonne))
            FSourceListe.Colonnes.emplace_back(colonne, c->TailleEnPixels);
    }
}

bool TFicheImpCursus::LancerImpression(bool AApercu)
{
    FChoix = QRVCLImprimante1->ChoixDonnees();
    if (FImprimableDetail)
        FImprimableDetail->Init(FMonde.CursusAImprimer(FChoix));
    return RapportListe()->LancementImpression(AApercu);
}

void TFicheImpCursus::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    if (AListe->NomColonneAffichee(ACol + 1) != QLatin1String(NomColonneCursus(ColC::ColCursusVisible))) {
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
