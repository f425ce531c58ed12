#include "controls/domaine/SXSkinCustomDomaine.h"

#include "controls/domaine/SXSkinCustomPanelDomaine.h"

#include <QEvent>
#include <QFontMetrics>

namespace orv {

namespace {

// The desktop's button face, the colour of the cells before a skin or an owner sets one.
constexpr int32_t CouleurFaceBouton = 0x00F0F0F0;
constexpr int32_t BlancLettreFerie = 0x00FFFFFF;
constexpr int32_t RougeLettreFerie = 0x000000FF;

bool EstPeriodeOuFrequence(TypeModeEditionCustomDomaine AMode)
{
    return AMode == TypeModeEditionCustomDomaine::mePeriode || AMode == TypeModeEditionCustomDomaine::meFrequence;
}

} // namespace

TSXSkinCustomDomaine::TSXSkinCustomDomaine(QWidget* AParent)
    : QWidget(AParent),
      FCouleurFondMois(CouleurFaceBouton),
      FCouleurMoisSelection(CouleurFaceBouton),
      FCouleurFond(CouleurFaceBouton),
      FCouleurInerte(CouleurFaceBouton),
      FCouleurSelection(CouleurFaceBouton),
      FCouleurNonSelection(CouleurFaceBouton),
      FStylePoliceFerie(Qt::AlignHCenter | Qt::AlignVCenter),
      FPremierJour(Date())
{
    FPanelDomaine = std::make_unique<TSXSkinCustomPanelDomaine>(*this);
    DeriverCouleurFerie();
    Disposer();
}

TSXSkinCustomDomaine::~TSXSkinCustomDomaine() = default;

void TSXSkinCustomDomaine::SetDomaine(const TypeDomaine& ADomaine)
{
    if (ADomaine == FDomaineSaisi)
        return;
    FDomaineSaisi = TypeDomaine(ADomaine.Masquee());
    FMoisSaisi = FDomaineSaisi.MoisComplets(FPremierJour);
    RepeindreCellules();
}

TypeDomaine TSXSkinCustomDomaine::DomaineMasque() const
{
    return FDomaineSaisi & FMaskDomaine;
}

void TSXSkinCustomDomaine::SetDomaineMasque(const TypeDomaine& ADomaine)
{
    SetDomaine(TypeDomaine((ADomaine.Masquee() & FMaskDomaine.Masquee()) |
                           (FDomaineSaisi.Masquee() & ~FMaskDomaine.Masquee())));
}

void TSXSkinCustomDomaine::SetMois(const TypeDomaineMensuel& AMois)
{
    if (AMois == FMoisSaisi)
        return;
    FMoisSaisi = AMois;
    FDomaineSaisi = TypeDomaine(TypeDomaine::DepuisMois(AMois, FPremierJour).Masquee());
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetMaskDomaine(const TypeDomaine& ADomaine)
{
    if (ADomaine == FMaskDomaine)
        return;
    FMaskDomaine = TypeDomaine(ADomaine.Masquee());
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetDomainePeriodes(const TypeDomaine& ADomaine)
{
    if (ADomaine == FDomainePeriodes)
        return;
    FDomainePeriodes = TypeDomaine(ADomaine.Masquee());
    RepeindreCellules();
}

int32_t TSXSkinCustomDomaine::RangPeriodeDeSemaine(int32_t ASemaine) const
{
    if (ASemaine < 1)
        return -1;
    // Week 1 always starts the first period; the other starts count once each.
    const uint32_t LHaut = uint32_t(std::min<int32_t>(ASemaine, TypeDomaine::NombreSemainesAnnee));
    TypeDomaine LDebuts(FDomainePeriodes.Masquee() & TypeDomaine::BitsIntervalle(2, LHaut));
    return int32_t(LDebuts.NombreSemaines());
}

void TSXSkinCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine AMode)
{
    if (AMode == FModeEdition)
        return;
    FModeEdition = AMode;
    if (AMode == TypeModeEditionCustomDomaine::meMois)
        FInfosMois = true;
    DeriverCouleurFerie();
    Disposer();
    RepeindreCellules();
}

void TSXSkinCustomDomaine::DeriverCouleurFerie()
{
    FCouleurPoliceFerie = EstPeriodeOuFrequence(FModeEdition) ? BlancLettreFerie : RougeLettreFerie;
    FTraitementCouleurPoliceFerie = FModeEdition == TypeModeEditionCustomDomaine::mePeriode
                                        ? TTraitementCouleur::Tc_Correspondante
                                        : TTraitementCouleur::Tc_Contrastee;
}

void TSXSkinCustomDomaine::SetOptions(TypeOptionCustomDomaine AOptions)
{
    if (AOptions == FOptions)
        return;
    FOptions = AOptions;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetNombreSemaines(int32_t ANombre)
{
    if (ANombre < 1 || ANombre == FNombreSemaines)
        return;
    FNombreSemaines = ANombre;
    FPanelDomaine->RecalculerLargeurRectangle();
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetPremierJour(const TDateTime& AJour)
{
    const TDateTime LJour = AJour.PartieDate();
    if (double(LJour) == double(FPremierJour))
        return;
    FPremierJour = LJour;
    FMoisSaisi = FDomaineSaisi.MoisComplets(FPremierJour);
    RepeindreCellules();
}

TDateTime TSXSkinCustomDomaine::DernierJour() const
{
    return TDateTime(double(FPremierJour) + 7.0 * FNombreSemaines - 1);
}

void TSXSkinCustomDomaine::SetCouleurSelection(int32_t ACouleur)
{
    FCustomCouleurSelection = true;
    EcrireCouleur(FCouleurSelection, ACouleur);
}

void TSXSkinCustomDomaine::SetCouleurNonSelection(int32_t ACouleur)
{
    FCustomCouleurNonSelection = true;
    EcrireCouleur(FCouleurNonSelection, ACouleur);
}

void TSXSkinCustomDomaine::SetColor(int32_t ACouleur)
{
    if (!FCustomCouleurSelection)
        FCouleurSelection = ACouleur;
    if (!FCustomCouleurNonSelection)
        FCouleurNonSelection = ACouleur;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetStylePoliceFerie(int32_t AStyle)
{
    EcrireCouleur(FStylePoliceFerie, AStyle);
}

void TSXSkinCustomDomaine::SetTraitementCouleurPoliceFerie(TTraitementCouleur ATraitement)
{
    if (ATraitement == FTraitementCouleurPoliceFerie)
        return;
    FTraitementCouleurPoliceFerie = ATraitement;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::SetTexteDomaine(const QString& ATexte)
{
    if (ATexte == FTexteDomaine)
        return;
    FTexteDomaine = ATexte;
    if (FOptions & Ocd_Textes)
        RepeindreCellules();
}

bool TSXSkinCustomDomaine::EnCoursDEdition() const
{
    return FPanelDomaine->Dragging();
}

int32_t TSXSkinCustomDomaine::HauteurInfos() const
{
    return FInfosMois ? 6 + QFontMetrics(font()).height() : 0;
}

bool TSXSkinCustomDomaine::GetSouhaiteAfficherCadenas() const
{
    return FAvecCouleursParametrables ? FSouhaiteAfficherCadenas : true;
}

void TSXSkinCustomDomaine::EcrireMarque(TypeDomaine& AChamp, const TypeDomaine& AValeur)
{
    if (AValeur == AChamp)
        return;
    AChamp = TypeDomaine(AValeur.Masquee());
    RepeindreCellules();
}

void TSXSkinCustomDomaine::EcrireCouleur(int32_t& AChamp, int32_t AValeur)
{
    if (AValeur == AChamp)
        return;
    AChamp = AValeur;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::EcrireBooleen(bool& AChamp, bool AValeur)
{
    if (AValeur == AChamp)
        return;
    AChamp = AValeur;
    RepeindreCellules();
}

void TSXSkinCustomDomaine::RepeindreCellules()
{
    if (FEditionDomaine)
        FPanelDomaine->update();
}

void TSXSkinCustomDomaine::Disposer()
{
    // The cell row takes the whole editor until the label, value box and strips come beside it.
    FPanelDomaine->setGeometry(0, 0, width(), height() - HauteurInfos());
    // A hidden row gets its resize event only when shown: its cells follow the new width now.
    FPanelDomaine->RecalculerLargeurRectangle();
}

void TSXSkinCustomDomaine::resizeEvent(QResizeEvent* AEvenement)
{
    QWidget::resizeEvent(AEvenement);
    Disposer();
}

void TSXSkinCustomDomaine::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            FPanelDomaine->CacherFantome();
        FPanelDomaine->update();
    }
}

} // namespace orv
