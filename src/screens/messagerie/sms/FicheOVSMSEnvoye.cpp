/*
 * Lays out a frame that turns a product choice and a pair of dates into a request for a gateway
 * page, then shows that page inside. The controls' callbacks lead to the change handlers, which
 * bring the dates and the period combo into agreement and end in ActualiserPage, where the request
 * is built from the controls and FMonde. FEnChargement is the shared guard: while it is set the
 * handlers return at once, so values written by the code are not taken for the user's. Layout has
 * to run before a request, because the request carries the height of the view.
 */
#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/sms/FicheFacturesSMS.h"
#include "screens/messagerie/sms/MondeSMSEnvoyes.h"
#include "screens/messagerie/sms/PeriodesSMSEnvoyes.h"
#include "screens/messagerie/sms/VuePageSMS.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr int HauteurTitreSMSEnvoyes = 30;
constexpr int HauteurBoutonsSMSEnvoyes = 34;
constexpr int LargeurBoutonFacture = 160;
constexpr int LargeurComboProduit = 150;
constexpr int LargeurComboPeriode = 150;
constexpr int LargeurDate = 110;
constexpr int LargeurLabelTitre = 170;
// The period panel's gap right of the product combo.
constexpr int EcartPeriode = 20;
constexpr int HauteurControle = 22;

} // namespace

TFicheOVSMSEnvoye::TFicheOVSMSEnvoye(QWidget* AProprietaire, IMondeSMSEnvoyes& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    PanelSMSEnvoyes = ControleNomme<QWidget>(this, "PanelSMSAutorise");
    PanelTitre = ControleNomme<QWidget>(PanelSMSEnvoyes, "PanelTitre");
    LabelTitre = LibelleNomme(PanelTitre, "LabelTitre", QStringLiteral(" Liste des SMS envoyés par"));
    ComboBoxProduit = ControleNomme<TSXbsSkinComboBox>(PanelTitre, "ComboBoxProduit");
    LabelPeriode = new QLabel(Txt_(u"SupConstPériode2"), PanelTitre);
    LabelDu = new QLabel(Txt_(u"SupConstDu"), PanelTitre);
    LabelAu = new QLabel(Txt_(u"SupConstAu"), PanelTitre);
    ComboPeriode = ControleNomme<TSXbsSkinComboBox>(PanelTitre, "ComboPeriode");
    SaisieDateDebut = ControleNomme<TSXbsSkinDateEdit>(PanelTitre, "SaisieDateDebut");
    SaisieDateFin = ControleNomme<TSXbsSkinDateEdit>(PanelTitre, "SaisieDateFin");

    PanelDetail = ControleNomme<QWidget>(PanelSMSEnvoyes, "PanelDetail");
    wbServeurSMS = ControleNomme<TVuePageSMS>(PanelDetail, "wbServeurSMS");
    // The view reports the failed navigation and FMonde shows the alert, text first and title
    // second.
    wbServeurSMS->SurEchec = [this] {
        FMonde.Message(QStringLiteral("La page du serveur de SMS n'a pas pu être affichée."),
                       QStringLiteral("Erreur de communication avec le serveur de SMS"));
    };
    PanelBoutons = ControleNomme<QWidget>(PanelDetail, "PanelBoutons");
    BtnAfficherFactureSMS = ControleNomme<TSXbsSkinButton>(PanelBoutons, "BtnAfficherFactureSMS");
    BtnAfficherFactureSMS->SetCaption(Txt_(u"EcrListeArchiveSMSConsulterLesFactures"));
    BtnAfficherFactureSMS->OnClick = [this] { BtnAfficherFactureSMSClick(); };

    // The combos are filled before their callbacks exist and under the guard, so filling them asks
    // for no page. The order of the products counts: ActualiserPage takes entry 0 for this product
    // and anything else for every product.
    FEnChargement = true;
    ComboBoxProduit->addItem(FMonde.NomProduit());
    ComboBoxProduit->addItem(QStringLiteral("Tous les produits"));
    ComboBoxProduit->setCurrentIndex(0);
    // The combo lists the entries of FPeriodes in their own order, so its index goes straight to
    // Periode(). For a year from 3 September 2026 to 15 July 2027, entry 0 is the whole year and
    // entry 1 runs from 3 to 30 September.
    FPeriodes = FairePossede<TPeriodesSMSEnvoyes>(FMonde.PremiereDate(), FMonde.DerniereDate());
    ComboPeriode->addItems(FPeriodes->Textes());
    ComboPeriode->setCurrentIndex(0);
    FEnChargement = false;

    ComboBoxProduit->OnChange = [this] { ComboBoxProduitChange(); };
    ComboPeriode->OnChange = [this] { ComboPeriodeChange(); };
    SaisieDateDebut->OnDateChange = [this] { SaisieDateDebutDateChange(); };
    SaisieDateFin->OnDateChange = [this] { SaisieDateFinDateChange(); };
    // Called by hand because selecting entry 0 above ran no handler. It fills both dates with the
    // whole year and makes the first request, so FPeriodes must exist and the guard must be down
    // by now.
    ComboPeriodeChange();
}

TFicheOVSMSEnvoye::~TFicheOVSMSEnvoye()
{
    // These callbacks capture this. Clearing them keeps a change raised during teardown from
    // running a handler once members such as FPeriodes are gone.
    SaisieDateDebut->OnDateChange = nullptr;
    SaisieDateFin->OnDateChange = nullptr;
    ComboBoxProduit->OnChange = nullptr;
    ComboPeriode->OnChange = nullptr;
}

int32_t TFicheOVSMSEnvoye::GenreDeOnglet(const QString& AIdentifiant)
{
    if (AIdentifiant == u"PROFESSEURS")
        return 100;
    if (AIdentifiant == u"ETUDIANTS")
        return 102;
    if (AIdentifiant == u"PARENTS")
        return 101;
    // Any other tab, such as SALLES, still gets its page asked for, with kind 0. The comparisons
    // are exact, case included.
    return 0;
}

void TFicheOVSMSEnvoye::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    // Must come before the request, which reads the height Disposer gives the view.
    Disposer();
    // The page is asked for the new height.
    ActualiserPage();
}

void TFicheOVSMSEnvoye::Disposer()
{
    const int l = width();
    const int h = height();
    PanelSMSEnvoyes->setGeometry(0, 0, l, h);
    PanelTitre->setGeometry(0, 0, l, HauteurTitreSMSEnvoyes);
    // Centres the controls in the title bar: (30 - 22) / 2 leaves 4 pixels above and below.
    const int y = (HauteurTitreSMSEnvoyes - HauteurControle) / 2;
    LabelTitre->setGeometry(0, y, LargeurLabelTitre, HauteurControle);
    ComboBoxProduit->setGeometry(LargeurLabelTitre, y, LargeurComboProduit, HauteurControle);
    // QRect::right() is the last pixel inside, hence the + 1. The combo covers 170 to 319, so the
    // period controls start at 320 + 20 = 340.
    int x = ComboBoxProduit->geometry().right() + 1 + EcartPeriode;
    // Places controls from left to right, moving x past each one plus 4 pixels. Labels pass their
    // size hint since their translated text varies in width: one of 40 pixels puts the next
    // control at 384.
    const auto poser = [&x](QWidget* AControle, int ALargeur) {
        AControle->setGeometry(x, y, ALargeur, HauteurControle);
        x += ALargeur + 4;
    };
    poser(LabelPeriode, LabelPeriode->sizeHint().width());
    poser(ComboPeriode, LargeurComboPeriode);
    poser(LabelDu, LabelDu->sizeHint().width());
    poser(SaisieDateDebut, LargeurDate);
    poser(LabelAu, LabelAu->sizeHint().width());
    poser(SaisieDateFin, LargeurDate);
    PanelDetail->setGeometry(0, HauteurTitreSMSEnvoyes, l, std::max(0, h - HauteurTitreSMSEnvoyes));
    const int hd = PanelDetail->height();
    // A frame 400 high leaves 370 for the detail panel and 336 for the view, above the 34 of the
    // button row. The clamps keep a very short frame from giving negative heights.
    wbServeurSMS->setGeometry(0, 0, l, std::max(0, hd - HauteurBoutonsSMSEnvoyes));
    PanelBoutons->setGeometry(0, std::max(0, hd - HauteurBoutonsSMSEnvoyes), l, HauteurBoutonsSMSEnvoyes);
    BtnAfficherFactureSMS->setGeometry(std::max(0, l - LargeurBoutonFacture - 8), 5, LargeurBoutonFacture,
                                       HauteurBoutonsSMSEnvoyes - 10);
}

// The argument makes no difference here. A refresh also reads the gateway setting again, so the
// invoice button follows it.
void TFicheOVSMSEnvoye::ActualiserCadre(bool) { ActualiserPage(); }

QString TFicheOVSMSEnvoye::AdresseAffichee() const { return wbServeurSMS->AdresseAffichee(); }

QDate TFicheOVSMSEnvoye::DateDe(const TSXbsSkinDateEdit& AEdit) const { return AEdit.Date().VersQDate(); }

void TFicheOVSMSEnvoye::MontrerDates(const QDate& ADebut, const QDate& AFin)
{
    // The previous guard value is put back rather than false, so a call made while loading does
    // not lift the guard early.
    const bool avant = std::exchange(FEnChargement, true);
    SaisieDateDebut->InitDate(TDateTime::DepuisQDate(ADebut));
    SaisieDateFin->InitDate(TDateTime::DepuisQDate(AFin));
    FEnChargement = avant;
}

void TFicheOVSMSEnvoye::MontrerEntreeDesDates()
{
    const bool avant = std::exchange(FEnChargement, true);
    // Dates that match no entry, such as 1 to 15 October, give -1 and leave the combo without a
    // selection. Unguarded, a change event would reach ComboPeriodeChange, which reads -1 as entry
    // 0 and would overwrite the user's dates with the whole year.
    ComboPeriode->setCurrentIndex(FPeriodes->EntreeDesDates(DateDe(*SaisieDateDebut), DateDe(*SaisieDateFin)));
    FEnChargement = avant;
}

void TFicheOVSMSEnvoye::ComboBoxProduitChange()
{
    if (!FEnChargement)
        ActualiserPage();
}

void TFicheOVSMSEnvoye::ComboPeriodeChange()
{
    if (FEnChargement)
        return;
    // An empty selection (-1) falls back to entry 0, the whole year.
    const auto [debut, fin] = FPeriodes->Periode(std::max(0, ComboPeriode->currentIndex()));
    MontrerDates(debut, fin);
    ActualiserPage();
}

void TFicheOVSMSEnvoye::SaisieDateDebutDateChange()
{
    if (FEnChargement)
        return;
    // A start moved past the end pulls the end along: with an end of 30 September, a start of 20
    // October makes both 20 October. This precedes the combo's update, which must match the
    // corrected dates.
    if (DateDe(*SaisieDateDebut) > DateDe(*SaisieDateFin))
        MontrerDates(DateDe(*SaisieDateDebut), DateDe(*SaisieDateDebut));
    MontrerEntreeDesDates();
    ActualiserPage();
}

void TFicheOVSMSEnvoye::SaisieDateFinDateChange()
{
    if (FEnChargement)
        return;
    // The mirror case: with a start of 1 October, an end of 20 September makes both 20 September.
    // The date just edited is the one kept.
    if (DateDe(*SaisieDateFin) < DateDe(*SaisieDateDebut))
        MontrerDates(DateDe(*SaisieDateFin), DateDe(*SaisieDateFin));
    MontrerEntreeDesDates();
    ActualiserPage();
}

void TFicheOVSMSEnvoye::ActualiserPage()
{
    // Without a gateway there is no page to ask, nor invoices.
    const bool passerelle = FMonde.PasserelleDefinie();
    BtnAfficherFactureSMS->setEnabled(passerelle);
    if (!passerelle) {
        // Loading an empty address also drops the page of an earlier gateway from the address
        // shown.
        wbServeurSMS->Charger(QString());
        return;
    }
    TDemandePageSMSEnvoyes demande;
    demande.Produit = ComboBoxProduit->currentIndex() == 0 ? FMonde.NomProduit() : QString();
    demande.NumeroClient = FMonde.NumeroClient();
    demande.Debut = DateDe(*SaisieDateDebut);
    demande.Fin = DateDe(*SaisieDateFin);
    demande.Genre = GenreDeOnglet(FMonde.IdentifiantOngletCourant());
    demande.Hauteur = wbServeurSMS->height();
    demande.Couleurs = FMonde.CouleursGroupeCourant();
    wbServeurSMS->Charger(FMonde.URLPourEtats(demande));
}

void TFicheOVSMSEnvoye::BtnAfficherFactureSMSClick()
{
    // The window lives on the stack, so MontrerFacturesSMS must be finished with it when it
    // returns.
    TFicheFacturesSMS fiche(FMonde, window());
    // Surrounding spaces are dropped, so a number stored as blanks counts as absent. The alert
    // does not stop the opening: the window follows with an empty number.
    const QString numero = FMonde.NumeroEtablissementPrincipal().trimmed();
    if (numero.isEmpty())
        FMonde.Message(Txt_(u"EcrListeArchiveSMSNoRNENonRenseigne"), QString());
    // The number goes in first, as the loading uses the one the window holds.
    fiche.SetNumeroEtab(numero);
    fiche.ChargerFacturesSMS();
    FMonde.MontrerFacturesSMS(fiche);
}

} // namespace orv
