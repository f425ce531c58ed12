#include "screens/impression/ical/FrameImpDomaine.h"

#include "screens/impression/ical/Messages.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ParametrageDomaines.h"

#include <QResizeEvent>

namespace orv {

namespace {

// The panel inside the frame: 5 pixels from the left, 10 narrower than the frame; the week row
// 40 pixels in.
constexpr int GauchePanneau = 5;
constexpr int LeftDomaines = 40;
constexpr int HauteurTraitPeriode = 0;

} // namespace

TFrameImpDomaine::TFrameImpDomaine(IPeriodeImpression& APeriode, QWidget* AParent)
    : TSXSkinFrame(AParent), FPeriode(APeriode), FDomaineImp(FairePossede<TSXSkinObjetDomaine>(this).release())
{
    setObjectName(QStringLiteral("FrameImpDomaine"));
    resize(740, 70);
    FDomaineImp->setObjectName(QStringLiteral("DomaineImp"));
    // The program's week colours first: they set the panel's fonts.
    AppliquerCouleursObjetDomaine(1, *FDomaineImp, HauteurTraitPeriode, CouleurDomaineRessource, nullptr,
                                  ImageDomaineRessource);
    FDomaineImp->SetNombreDomaines(1);
    FDomaineImp->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    FDomaineImp->SetOrientationBoutons(TypeOrientationBoutons::ObDroite);
    FDomaineImp->SetLibelleDomaines({LoadResString(ExportIcalDialogues_RS_Periode)});
    FDomaineImp->SetAfficherTotal(true);
    FDomaineImp->SetCellHint(true);

    FDomaineImp->SurAccederInfoFantome = [this](TSXSkinObjetDomaine&, TSXSkinCustomDomaine&, int32_t ASemaine) {
        return ASemaine >= 1 ? FPeriode.TexteSemaine(ASemaine) : QString();
    };
    FDomaineImp->SurChangeCalendrier = [this](TSXSkinObjetDomaine& APanneau, int32_t ARang) {
        if (ARang >= 0)
            FPeriode.ChoisirCalendrier(APanneau, ARang);
    };
    FDomaineImp->SurClickBoutonCalendrier2 = [this](TSXFlatBoutonImage&) { ParametrerCalendriers(); };
    FDomaineImp->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) {
        if (FProcPostModif)
            FProcPostModif();
    };
}

TFrameImpDomaine::~TFrameImpDomaine()
{
    // The panel's handlers reach this frame: none once it goes.
    FDomaineImp->SurAccederInfoFantome = nullptr;
    FDomaineImp->SurChangeCalendrier = nullptr;
    FDomaineImp->SurClickBoutonCalendrier2 = nullptr;
    FDomaineImp->SurPostModificationDomaine = nullptr;
}

void TFrameImpDomaine::Init(const TypeDomaine& ADomaineInitial, bool AAvecNoSemainesCalendaires,
                            TProcPostModif AProcPostModif)
{
    FProcPostModif = std::move(AProcPostModif);
    FDomaineImp->SetLeftDomaines(LeftDomaines);
    // No label before the week row: the frame's group says what the weeks are for.
    FDomaineImp->SetLibelleDomaines({QString()});
    FDomaineImp->SetPremierJourTexte(DateToStr(FPeriode.PremierJour(), FormatSettingsFrancais()));
    if (FPeriode.NombreSemaines() > 0)
        FDomaineImp->SetNombreSemaines(FPeriode.NombreSemaines());
    FDomaineImp->SetSur1Chiffre(true);
    TSXSkinCustomDomaine& ligne = FDomaineImp->DonnerDomaine(1);
    ligne.SetOptions(ligne.Options() | Ocd_Nombres);
    RemplirCalendriers();
    FDomaineImp->SetItemIndexDomaines(1);
    ActualiserAffichageAvecOptions(ADomaineInitial, AAvecNoSemainesCalendaires);
    resizeEvent(nullptr);
}

void TFrameImpDomaine::ActualiserAffichageAvecOptions(const TypeDomaine& ADomaineInitial, bool AAvecNoSemainesCalendaires)
{
    FDomaineImp->SetSemainesCalendaires(AAvecNoSemainesCalendaires);
    SetDomaine(ADomaineInitial);
}

TypeDomaine TFrameImpDomaine::Domaine() const
{
    return FDomaineImp->DonnerDomaine(1).Domaine();
}

void TFrameImpDomaine::SetDomaine(const TypeDomaine& ADomaine)
{
    FDomaineImp->DonnerDomaine(1).SetDomaine(ADomaine);
}

void TFrameImpDomaine::RemplirCalendriers()
{
    const QStringList libelles = FPeriode.LibellesCalendriers();
    // The handler is kept out while the list is refilled: the current calendar is chosen once,
    // below (choosing an index runs the handler).
    auto surChange = std::move(FDomaineImp->SurChangeCalendrier);
    FDomaineImp->SurChangeCalendrier = nullptr;
    FDomaineImp->SetNombreCalendriers(0);
    FDomaineImp->SetNombreCalendriers(int32_t(libelles.size()));
    TSXbsSkinComboBox& liste = FDomaineImp->ListeCalendrier();
    for (int rang = 0; rang < libelles.size() && rang < liste.count(); ++rang)
        liste.setItemText(rang, libelles[rang]);
    FDomaineImp->SurChangeCalendrier = std::move(surChange);
    if (!libelles.isEmpty()) {
        const int32_t courant = FPeriode.RangCalendrierCourant();
        FDomaineImp->SetItemIndexCalendriers(courant >= 0 && courant < libelles.size() ? courant : 0);
    }
}

void TFrameImpDomaine::ParametrerCalendriers()
{
    if (!FPeriode.ParametrerCalendriers())
        return;
    // The settings may have added or removed calendars: the list again, on the same calendar when
    // it is still there.
    const int32_t avant = FDomaineImp->ItemIndexCalendriers();
    RemplirCalendriers();
    if (avant >= 0 && avant < FDomaineImp->NombreCalendriers() && avant != FDomaineImp->ItemIndexCalendriers())
        FDomaineImp->SetItemIndexCalendriers(avant);
}

void TFrameImpDomaine::resizeEvent(QResizeEvent* AEvenement)
{
    if (AEvenement)
        TSXSkinFrame::resizeEvent(AEvenement);
    FDomaineImp->setGeometry(GauchePanneau, 0, width() - 2 * GauchePanneau, height());
}

} // namespace orv
